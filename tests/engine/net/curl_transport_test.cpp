/*
 * Runs the HTTP transport against small servers on the loopback interface, so real sockets,
 * timeouts and TLS are exercised without an outside network. Sending returns an id at once and
 * finished results are polled for later, in whatever order they complete, so the tests match them
 * up by id. Failures of the transport arrive as results with an error text, separate from HTTP
 * statuses such as 500, which count as answers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/curl_transport.hpp"
#include "tests/engine/net/loopback_server.hpp"
#include "tests/engine/net/tls_identity.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {
namespace {

using namespace std::chrono_literals;

// Collects results until `count` are in; gives up after a few seconds of wall time.
std::vector<net::HttpResult> collect(net::HttpTransport& t, size_t count) {
  // On giving up it returns what has arrived so far, so callers must check the size before they
  // index into the result.
  std::vector<net::HttpResult> all;
  const auto giveUp = std::chrono::steady_clock::now() + 5s;
  while (all.size() < count && std::chrono::steady_clock::now() < giveUp) {
    for (auto& r : t.takeFinished()) all.push_back(std::move(r));
    std::this_thread::yield();
  }
  return all;
}

TEST(CurlTransport, ReportsStatusBodyAndTransportFailures) {
  LoopbackServer server([](const std::string& target) -> LoopbackReply {
    if (target == "/big") return {200, std::string(2048, 'x')};
    if (target == "/fail") return {500, "broken"};
    // The third field makes the server hold its answer back, so this request can end only through
    // the client's timeout.
    if (target == "/slow") return {200, "", true};
    return {200, "fine"};
  });
  net::CurlTransportOptions options;
  options.totalTimeout = 300ms;
  // The answer to /big is 2048 bytes, twice this limit.
  options.maxBodyBytes = 1024;
  auto t = net::makeCurlTransport(options);
  const uint64_t slow = t->send({server.origin() + "/slow"});
  const uint64_t fine = t->send({server.origin() + "/ok"});
  const uint64_t fail = t->send({server.origin() + "/fail"});
  const uint64_t big = t->send({server.origin() + "/big"});
  // Nothing is expected to listen on port 1, so the connection itself is refused.
  const uint64_t refused = t->send({"http://127.0.0.1:1/"});
  const uint64_t scheme = t->send({"file:///etc/hostname"});
  auto results = collect(*t, 6);
  ASSERT_EQ(results.size(), 6u);
  EXPECT_EQ(results.back().id, slow);  // the hanging request held up none of the others
  std::map<uint64_t, net::HttpResult> byId;
  // Failures and answers finish in no fixed order; only the slow request's place at the end is
  // known.
  for (auto& r : results) byId[r.id] = r;
  EXPECT_EQ(byId[fine].status, 200);
  EXPECT_EQ(byId[fine].body, "fine");
  EXPECT_TRUE(byId[fine].answered());
  EXPECT_EQ(byId[fail].status, 500);
  EXPECT_EQ(byId[fail].body, "broken");
  EXPECT_EQ(byId[big].error, "answer too long");
  EXPECT_FALSE(byId[refused].answered());
  EXPECT_FALSE(byId[scheme].answered());  // only http and https
  EXPECT_FALSE(byId[slow].answered());
  EXPECT_NE(byId[slow].error.find("timed out"), std::string::npos) << byId[slow].error;
}

TEST(CurlTransport, AbandonsRequestsInFlightWhenDestroyed) {
  LoopbackServer server([](const std::string&) { return LoopbackReply{200, "", true}; });
  auto t = net::makeCurlTransport();
  t->send({server.origin() + "/hang"});
  t->send({server.origin() + "/hang"});
  while (server.targets().size() < 2) std::this_thread::yield();
  // Both requests have reached the server by now and neither will be answered, so the transport is
  // destroyed with work truly in flight.
  t.reset();  // returns without waiting for the 15 s timeout
  SUCCEED();
}

TEST(CurlTransport, VerifiesTheServersCertificate) {
  TempDir dir;
  // Declared before the server, which is given its address, so that it also outlives the server.
  TlsIdentity identity(dir.path());
  LoopbackServer server([](const std::string&) { return LoopbackReply{200, "secure"}; }, 8, &identity);

  // With no CA file given, the test's own certificate is unknown to this client and the handshake
  // must fail.
  auto untrusting = net::makeCurlTransport();
  untrusting->send({server.origin() + "/"});
  auto refused = collect(*untrusting, 1);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_FALSE(refused[0].answered());
  EXPECT_NE(refused[0].error.find("certificate"), std::string::npos) << refused[0].error;
  // The server saw no target, so the request was never sent over the connection that failed the
  // check.
  EXPECT_TRUE(server.targets().empty());

  net::CurlTransportOptions trusting;
  // The same server and the same request succeed once this certificate is named as trusted, which
  // shows that it alone caused the refusal above.
  trusting.caFile = identity.certificateFile().string();
  auto t = net::makeCurlTransport(trusting);
  t->send({server.origin() + "/"});
  auto accepted = collect(*t, 1);
  ASSERT_EQ(accepted.size(), 1u);
  EXPECT_EQ(accepted[0].body, "secure") << accepted[0].error;
}

}  // namespace
}  // namespace ink::test
