/*
 * Packs a baked tile behind a fixed header and checks it on the way back. Decoding goes from magic
 * to version to length to checksum, and each early return leaves a reason in problem. The status
 * starts as Corrupt, so only a file that passes every check becomes Ok.
 */
#include "engine/nav/navmesh_file.hpp"

#include <algorithm>
#include <cstring>

#include "engine/nav/nav_digest.hpp"

namespace ink {
namespace {

constexpr char kMagic[8] = {'I', 'N', 'K', 'N', 'A', 'V', 'M', '1'};
// Fields start at 8 (version), 12 (payload size), 16 (input hash) and 48 (checksum); the payload
// starts at 80. The decoder uses these offsets directly, so change both together.
constexpr size_t kHeaderSize = 8 + 4 + 4 + 32 + 32;

void putU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t getU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

std::vector<uint8_t> encodeNavMeshFile(const NavInputHash& inputHash, std::span<const uint8_t> tile) {
  std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
  putU32(out, kNavMeshFileVersion);
  putU32(out, static_cast<uint32_t>(tile.size()));
  out.insert(out.end(), inputHash.begin(), inputHash.end());
  const auto checksum = nav::Digest::of(tile.data(), tile.size());
  out.insert(out.end(), checksum.begin(), checksum.end());
  out.insert(out.end(), tile.begin(), tile.end());
  return out;
}

NavMeshFileContents decodeNavMeshFile(std::span<const uint8_t> bytes) {
  NavMeshFileContents c;
  using Status = NavMeshFileContents::Status;
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    c.problem = "it is not a navigation mesh file";
    return c;
  }
  if (bytes.size() < kHeaderSize) {
    c.problem = "it is truncated";
    return c;
  }
  c.version = getU32(bytes.data() + 8);
  // Checked before the remaining fields, since another version may lay them out differently.
  if (c.version != kNavMeshFileVersion) {
    c.status = Status::OtherVersion;
    c.problem = "it has format version " + std::to_string(c.version) + ", this build reads version " +
                std::to_string(kNavMeshFileVersion);
    return c;
  }
  const uint32_t size = getU32(bytes.data() + 12);
  if (bytes.size() != kHeaderSize + size) {
    c.problem = bytes.size() < kHeaderSize + size ? "it is truncated" : "it has bytes past its end";
    return c;
  }
  std::copy_n(bytes.data() + 16, 32, c.inputHash.begin());
  // A view, not a copy: the caller's bytes must outlive the returned contents.
  c.tile = bytes.subspan(kHeaderSize, size);
  const auto checksum = nav::Digest::of(c.tile.data(), c.tile.size());
  if (!std::equal(checksum.begin(), checksum.end(), bytes.data() + 48)) {
    c.problem = "its checksum does not match its contents";
    c.tile = {};
    return c;
  }
  c.status = Status::Ok;
  return c;
}

}  // namespace ink
