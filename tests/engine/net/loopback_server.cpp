/*
 * Answers HTTP or HTTPS requests on loopback from one background thread. The constructor listens
 * before it starts that thread, so a client may connect as soon as the object exists. serve()
 * accepts one connection at a time, and answer() reads its request, records the target, asks the
 * handler and writes the reply. Callers and the server's thread share targets_ under mutex_, while
 * a byte in the wake pipe tells the thread to stop.
 */
#include "tests/engine/net/loopback_server.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/ssl.h>

#include <memory>
#include <stdexcept>

#include "tests/engine/net/tls_identity.hpp"

namespace ink::test {

namespace {
const char* reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

void writeAll(int fd, SSL* tls, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    // One call may take only part of the data, hence the loop. On a plain socket MSG_NOSIGNAL
    // turns a write to a closed peer into an error instead of a SIGPIPE that would end the test
    // process.
    const ssize_t n = tls ? SSL_write(tls, data.data() + sent, static_cast<int>(data.size() - sent))
                          : ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}
}  // namespace

LoopbackServer::LoopbackServer(Handler handler, int maxRequests, const TlsIdentity* tls)
    : handler_(std::move(handler)), maxRequests_(maxRequests), tls_(tls) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port, which getsockname() reads back below.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, 16) != 0 || ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
      ::pipe2(wakeFds_, O_CLOEXEC) != 0)
    throw std::runtime_error("loopback server: cannot listen on 127.0.0.1");
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  (void)::write(wakeFds_[1], "x", 1);
  // The byte is never read, so every later waitReadable() also reports a stop. The join must
  // precede the closes, because the thread still polls these descriptors and appends to hanging_.
  thread_.join();
  for (int fd : hanging_) ::close(fd);
  if (listenFd_ >= 0) ::close(listenFd_);
  ::close(wakeFds_[0]);
  ::close(wakeFds_[1]);
}

std::string LoopbackServer::origin() const {
  return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_);
}

std::vector<std::string> LoopbackServer::targets() const {
  std::lock_guard lock(mutex_);
  return targets_;
}

int LoopbackServer::count(std::string_view part) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const auto& t : targets_) n += t.find(part) != std::string::npos;
  return n;
}

bool LoopbackServer::waitReadable(int fd) const {
  pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
  while (::poll(fds, 2, -1) < 0) {
  }
  return !(fds[1].revents & POLLIN);
}

void LoopbackServer::serve() {
  // A connection counts toward the limit even if its accept or handshake fails.
  for (int served = 0; served < maxRequests_; ++served) {
    if (!waitReadable(listenFd_)) return;
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) answer(fd);
  }
  ::close(listenFd_);  // further connections are refused
  listenFd_ = -1;
  waitReadable(wakeFds_[0]);
}

std::string LoopbackServer::readRequest(int fd, SSL* tls) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    // With TLS a poll on the socket could miss bytes that OpenSSL has already buffered.
    if (!tls && !waitReadable(fd)) break;
    const ssize_t n = tls ? SSL_read(tls, buffer, sizeof buffer) : ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    request.append(buffer, static_cast<size_t>(n));
  }
  return request;
}

void LoopbackServer::answer(int fd) {
  std::unique_ptr<SSL, decltype(&SSL_free)> tls(tls_ ? SSL_new(tls_->context()) : nullptr, SSL_free);
  if (tls && (SSL_set_fd(tls.get(), fd) != 1 || SSL_accept(tls.get()) != 1)) {
    ::close(fd);  // the client gave up on the handshake
    return;
  }
  const std::string request = readRequest(fd, tls.get());
  // "GET <target> HTTP/1.1"
  const size_t start = request.find(' ') + 1;
  // Without any space, npos + 1 wraps to 0, which the start > 0 test catches. "GET /a HTTP/1.1"
  // gives start 4, end 6 and the target "/a".
  const size_t end = request.find(' ', start);
  const std::string target = start > 0 && end != std::string::npos ? request.substr(start, end - start) : "";
  {
    // The lock ends before the handler runs, so a handler may call count() or targets().
    std::lock_guard lock(mutex_);
    targets_.push_back(target);
  }
  const LoopbackReply reply = handler_(target);
  if (reply.hang && !tls) {
    hanging_.push_back(fd);
    return;
  }
  writeAll(fd, tls.get(), "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) +
                             "\r\nContent-Type: application/json\r\nContent-Length: " +
                             std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body);
  if (tls) SSL_shutdown(tls.get());
  ::close(fd);
}

}  // namespace ink::test
