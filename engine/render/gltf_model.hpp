#pragma once
// Reading glTF files safely. A model file is untrusted input: every count, offset and stride is checked, with
// overflow-checked arithmetic, before a byte of its buffers is read, and data the format forbids (misaligned
// components, joints or indices stored as floats) is refused. Faults throw std::runtime_error saying what is wrong.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace tinygltf {
class Model;
}  // namespace tinygltf

namespace ink::gltf {

// Parses a .gltf or .glb file (by extension). Images are not decoded: the engine reads its textures itself.
void readModel(const std::filesystem::path& file, tinygltf::Model& model);

// A checked view of one accessor's elements.
class Accessor {
 public:
  // `use` names what the data is for in errors ("POSITION", "animation input").
  Accessor(const tinygltf::Model& model, int index, std::string use);

  size_t count() const { return count_; }
  int components() const { return components_; }
  int type() const { return type_; }  // TINYGLTF_TYPE_*
  // Throws unless the accessor has `type` (TINYGLTF_TYPE_*) and one of `componentTypes`.
  void require(int type, std::initializer_list<int> componentTypes) const;
  // Component `c` of element `i`: floats as stored, normalised integers mapped to 0..1, plain integers as is.
  float asFloat(size_t i, int c) const;
  // Component `c` of element `i` of an unsigned integer accessor.
  uint32_t asUint(size_t i, int c) const;

 private:
  [[noreturn]] void fail(const std::string& what) const;

  std::string use_;
  const unsigned char* data_ = nullptr;
  size_t count_ = 0;
  size_t stride_ = 0;
  int components_ = 0;
  int type_ = 0;
  int componentType_ = 0;
  bool normalized_ = false;
};

}  // namespace ink::gltf
