#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 and an ephemeral port, for tests of network clients. One thread answers the
// connections one by one through a handler, and stops accepting after a bounded number of requests.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct ssl_st;

namespace ink::test {

class TlsIdentity;

struct LoopbackReply {
  int status = 200;
  std::string body;
  bool hang = false;  // never answer; the connection stays open until the server stops
};

class LoopbackServer {
 public:
  // Receives the request target ("/path?query"); runs on the server's thread.
  using Handler = std::function<LoopbackReply(const std::string& target)>;

  // With `tls`, serves HTTPS with its certificate (which must outlive the server).
  explicit LoopbackServer(Handler handler, int maxRequests = 32, const TlsIdentity* tls = nullptr);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string origin() const;  // "http://127.0.0.1:<port>" (https with TLS)
  std::vector<std::string> targets() const;
  int count(std::string_view part) const;  // requests whose target contains `part`

 private:
  void serve();
  bool waitReadable(int fd) const;  // false when the server is stopping
  void answer(int fd);
  std::string readRequest(int fd, ssl_st* tls);

  Handler handler_;
  int maxRequests_;
  const TlsIdentity* tls_;
  int listenFd_ = -1;
  int wakeFds_[2] = {-1, -1};
  int port_ = 0;
  std::vector<int> hanging_;
  mutable std::mutex mutex_;
  std::vector<std::string> targets_;
  std::thread thread_;
};

}  // namespace ink::test
