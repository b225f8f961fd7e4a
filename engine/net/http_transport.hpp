#pragma once
// Asynchronous HTTP GET behind an interface, so the trophy client can run over libcurl or over a stand-in.
#include <cstdint>
#include <string>
#include <vector>

namespace ink::net {

struct HttpRequest {
  std::string url;
};

struct HttpResult {
  uint64_t id = 0;
  long status = 0;    // HTTP status of the answer; 0 when none came
  std::string body;
  std::string error;  // why no answer came (timeout, refused, TLS...); empty when one did

  bool answered() const { return error.empty(); }
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  // Starts a request and returns its id at once; it never completes inside this call.
  virtual uint64_t send(HttpRequest request) = 0;
  // The requests that finished since the last call, handed over on the calling thread.
  virtual std::vector<HttpResult> takeFinished() = 0;
};

}  // namespace ink::net
