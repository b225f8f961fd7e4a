#pragma once
// The stored form of a baked navigation mesh (content/Levels/<Scene>.navmesh), little-endian:
//   magic "INKNAVM1"  u32 format version  u32 payload size  32-byte SHA-256 of the bake input
//   32-byte SHA-256 of the payload  payload (Detour tile data)
// The payload checksum lets a damaged file be told apart before Detour reads it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/nav/nav_input.hpp"
#include "engine/resources/asset.hpp"

namespace ink {

inline constexpr uint32_t kNavMeshFileVersion = 1;

std::vector<uint8_t> encodeNavMeshFile(const NavInputHash& inputHash, std::span<const uint8_t> tile);

struct NavMeshFileContents {
  enum class Status { Ok, Corrupt, OtherVersion };
  Status status = Status::Corrupt;
  std::string problem;  // what is wrong, for Corrupt and OtherVersion
  uint32_t version = 0;
  NavInputHash inputHash{};
  std::span<const uint8_t> tile;  // inside the decoded bytes
};
NavMeshFileContents decodeNavMeshFile(std::span<const uint8_t> bytes);

// A .navmesh file as the resource store holds it: its bytes, read but not decoded.
class NavMeshFile : public Asset {
 public:
  std::vector<uint8_t> bytes;
};

}  // namespace ink
