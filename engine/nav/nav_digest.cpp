/*
 * Computes SHA-256 through OpenSSL over bytes that arrive in pieces; how they are split does not
 * change the hash. The constructor starts it, add extends it and finish closes it, so one Digest
 * gives one hash and takes no data afterwards.
 */
#include "engine/nav/nav_digest.hpp"

#include <stdexcept>

#include <openssl/evp.h>

namespace ink::nav {

struct Digest::Context {
  EVP_MD_CTX* md = EVP_MD_CTX_new();
  ~Context() { EVP_MD_CTX_free(md); }
};

Digest::Digest() : context_(std::make_unique<Context>()) {
  if (!context_->md || !EVP_DigestInit_ex(context_->md, EVP_sha256(), nullptr))
    throw std::runtime_error("SHA-256 is not available");
}

Digest::~Digest() = default;

void Digest::add(const void* data, std::size_t size) {
  if (size) EVP_DigestUpdate(context_->md, data, size);
}

void Digest::addInt(int32_t value) {
  // Unsigned shifts give two's complement bytes: -2 goes in as FE FF FF FF.
  const auto u = static_cast<uint32_t>(value);
  const uint8_t bytes[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
  add(bytes, sizeof bytes);
}

std::array<uint8_t, 32> Digest::finish() {
  std::array<uint8_t, 32> out{};
  unsigned int length = 0;
  EVP_DigestFinal_ex(context_->md, out.data(), &length);
  return out;
}

std::array<uint8_t, 32> Digest::of(const void* data, std::size_t size) {
  Digest d;
  d.add(data, size);
  return d.finish();
}

}  // namespace ink::nav
