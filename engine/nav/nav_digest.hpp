#pragma once
// SHA-256 (OpenSSL) fed piece by piece: the navigation files' input hash and payload checksum.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace ink::nav {

class Digest {
 public:
  Digest();
  ~Digest();
  Digest(const Digest&) = delete;
  Digest& operator=(const Digest&) = delete;

  void add(const void* data, std::size_t size);
  // Little-endian, so the hash is the same on every machine.
  void addInt(int32_t value);
  std::array<uint8_t, 32> finish();

  static std::array<uint8_t, 32> of(const void* data, std::size_t size);

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};

}  // namespace ink::nav
