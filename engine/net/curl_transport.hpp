#pragma once
// HttpTransport over libcurl: one worker thread drives every transfer; results wait in a mailbox until the owner's
// thread takes them.
#include <chrono>
#include <memory>
#include <string>

#include "engine/net/http_transport.hpp"

namespace ink::net {

struct CurlTransportOptions {
  std::chrono::milliseconds connectTimeout{5000};  // capped at 5 s
  std::chrono::milliseconds totalTimeout{15000};   // capped at 15 s
  std::chrono::milliseconds shutdownWait{1000};    // capped at 1 s; transfers still running then are abandoned
  std::string caFile;                              // extra trust anchor (tests); empty: the system's store
  size_t maxBodyBytes = 1 << 20;                   // a longer answer fails rather than filling memory
};

std::unique_ptr<HttpTransport> makeCurlTransport(CurlTransportOptions options = {});

}  // namespace ink::net
