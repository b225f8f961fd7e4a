/*
 * Parses glTF files and gives bounds-checked access to their binary data. The Accessor constructor
 * does the range checks once, following accessor to buffer view to buffer, and keeps a start
 * pointer, stride and count. asFloat() and asUint() then compute addresses from these without
 * checking the element or component number again. An Accessor points into the model's buffers, so
 * the model must outlive it and keep them unchanged.
 */
#include "engine/render/gltf_model.hpp"

#include <cstring>
#include <stdexcept>

#include <tiny_gltf.h>

namespace ink::gltf {

namespace {

// True when the sum doesn't fit in size_t; out then holds the wrapped value and must not be used.
bool addOverflows(size_t a, size_t b, size_t& out) { return __builtin_add_overflow(a, b, &out); }
bool mulOverflows(size_t a, size_t b, size_t& out) { return __builtin_mul_overflow(a, b, &out); }

// Reports success without storing pixels, so that the parser carries on past each image.
bool skipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
  return true;
}

template <class T>
T load(const unsigned char* p) {
  // Copying the bytes avoids reading the buffer through a pointer of another type, which C++
  // leaves undefined.
  T value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

}  // namespace

void readModel(const std::filesystem::path& file, tinygltf::Model& model) {
  tinygltf::TinyGLTF reader;
  reader.SetImageLoader(skipImage, nullptr);
  std::string err, warn;
  const bool ok = file.extension() == ".glb" ? reader.LoadBinaryFromFile(&model, &err, &warn, file.string())
                                             : reader.LoadASCIIFromFile(&model, &err, &warn, file.string());
  if (!ok) throw std::runtime_error("glTF: " + (err.empty() ? std::string("cannot read the file") : err));
}

Accessor::Accessor(const tinygltf::Model& model, int index, std::string use) : use_(std::move(use)) {
  if (index < 0 || size_t(index) >= model.accessors.size()) fail("names accessor " + std::to_string(index) + ", which does not exist");
  const tinygltf::Accessor& a = model.accessors[size_t(index)];
  if (a.sparse.isSparse) fail("is sparse, which is not supported");
  if (a.bufferView < 0 || size_t(a.bufferView) >= model.bufferViews.size()) fail("has no buffer view");
  const tinygltf::BufferView& view = model.bufferViews[size_t(a.bufferView)];
  if (view.buffer < 0 || size_t(view.buffer) >= model.buffers.size()) fail("has a buffer view without a buffer");
  const auto& buffer = model.buffers[size_t(view.buffer)].data;
  const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
  components_ = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
  // tinygltf's size helpers return a negative number for codes they don't know; this must be
  // caught before the product below is taken as size_t.
  if (componentSize <= 0 || components_ <= 0) fail("has an unknown type or component type");
  type_ = a.type;
  componentType_ = a.componentType;
  normalized_ = a.normalized;
  count_ = a.count;
  const size_t element = size_t(componentSize) * size_t(components_);
  // A stride of 0 means tightly packed: float VEC3 elements are then 4 * 3 = 12 bytes apart.
  stride_ = view.byteStride ? view.byteStride : element;
  if (stride_ < element) fail("has a stride smaller than its elements");
  // glTF requires components aligned to their size; reading them otherwise would be undefined.
  size_t start = 0;
  if (addOverflows(view.byteOffset, a.byteOffset, start) || start % size_t(componentSize) || stride_ % size_t(componentSize))
    fail("is not aligned to its component size");
  size_t viewEnd = 0, span = 0;
  if (addOverflows(view.byteOffset, view.byteLength, viewEnd) || viewEnd > buffer.size())
    fail("has a buffer view that runs past its buffer");
  // The last element needs no padding after it: 3 elements of 12 bytes at stride 16 span 2 * 16 +
  // 12 = 44 bytes. An empty accessor skips this, as count_ - 1 would wrap. The offset is compared
  // first so that the final subtraction can't wrap either.
  if (count_ > 0 && (mulOverflows(count_ - 1, stride_, span) || addOverflows(span, element, span) ||
                     a.byteOffset > view.byteLength || span > view.byteLength - a.byteOffset))
    fail("holds " + std::to_string(count_) + " elements, more than its buffer view holds");
  data_ = buffer.data() + start;
}

void Accessor::fail(const std::string& what) const { throw std::runtime_error("glTF: " + use_ + " accessor " + what); }

void Accessor::require(int type, std::initializer_list<int> componentTypes) const {
  bool known = false;
  for (int t : componentTypes) known = known || t == componentType_;
  if (type_ != type || !known) fail("has a type or component type glTF does not allow here");
}

// The caller keeps i below count() and c below components(). A normalised byte of 51 gives 51 /
// 255 = 0.2, a plain one 51.
float Accessor::asFloat(size_t i, int c) const {
  const unsigned char* p = data_ + i * stride_;
  switch (componentType_) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return load<float>(p + 4 * c);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return p[c] / (normalized_ ? 255.0f : 1.0f);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return load<uint16_t>(p + 2 * c) / (normalized_ ? 65535.0f : 1.0f);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return float(load<uint32_t>(p + 4 * c));
    default: fail("has a component type that is not supported");
  }
}

// Ignores the normalised flag, since joint numbers and indices need the stored integer. Floats are
// refused rather than rounded.
uint32_t Accessor::asUint(size_t i, int c) const {
  const unsigned char* p = data_ + i * stride_;
  switch (componentType_) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return p[c];
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return load<uint16_t>(p + 2 * c);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return load<uint32_t>(p + 4 * c);
    default: fail("must hold unsigned integers");
  }
}

}  // namespace ink::gltf
