#pragma once
// A throw-away self-signed certificate for 127.0.0.1, so tests can serve HTTPS on loopback.
#include <filesystem>
#include <memory>

struct ssl_ctx_st;

namespace ink::test {

class TlsIdentity {
 public:
  // Creates the key and certificate; writes the certificate (PEM) into `dir` for clients to trust.
  explicit TlsIdentity(const std::filesystem::path& dir);
  const std::filesystem::path& certificateFile() const { return certFile_; }
  ssl_ctx_st* context() const { return ctx_.get(); }

 private:
  std::filesystem::path certFile_;
  std::shared_ptr<ssl_ctx_st> ctx_;
};

}  // namespace ink::test
