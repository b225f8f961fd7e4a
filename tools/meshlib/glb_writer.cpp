/*
 * Serialises a Model into the bytes of a binary glTF file. Meshes, nodes and skins are turned into
 * JSON one after another, while Buffers gathers their vertex, index and matrix data in one byte
 * string and hands back the indices the JSON refers to. Material names met in the meshes are
 * numbered on the way and become the materials array afterwards. Buffers must be finished after
 * the last writer and before the JSON is dumped, since that step adds the accessors and views.
 * Checks run during the writing, and a failed one throws before any bytes are returned.
 */
#include "tools/meshlib/glb_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace ink::meshlib {
namespace {

using json = nlohmann::json;

// All are powers of two, so a snapped value such as 3/8192 has an exact float form.
constexpr float kPositionSteps = 8192.0f, kNormalSteps = 16384.0f, kUvSteps = 8192.0f;
// These codes for component types and, below, buffer targets are the OpenGL enum values that glTF
// uses.
constexpr int kFloat = 5126, kUnsignedByte = 5121, kUnsignedShort = 5123, kUnsignedInt = 5125;
constexpr int kArrayBuffer = 34962, kElementArrayBuffer = 34963;

void requireFinite(float v, const std::string& where) {
  if (!std::isfinite(v)) throw std::invalid_argument(where + ": a value is not finite");
}

// The binary chunk and the accessors and views that describe it.
class Buffers {
 public:
  // Appends the data and returns the index of its view. Padding comes before the offset is taken,
  // because glTF wants data aligned to its component size: after three 16-bit indices, 6 bytes,
  // the next view starts at 8. A target of 0 leaves the key out.
  template <class T>
  int view(const std::vector<T>& data, int target) {
    while (bin_.size() % 4) bin_.push_back('\0');
    const size_t offset = bin_.size();
    bin_.append(reinterpret_cast<const char*>(data.data()), data.size() * sizeof(T));
    json v = {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", data.size() * sizeof(T)}};
    if (target) v["target"] = target;
    views_.push_back(std::move(v));
    return static_cast<int>(views_.size()) - 1;
  }
  // The count is in elements, not components: 24 floats of type VEC3 have a count of 8.
  int accessor(int view, int componentType, size_t count, const char* type, bool normalized = false) {
    json a = {{"bufferView", view}, {"componentType", componentType}, {"count", count}, {"type", type}};
    if (normalized) a["normalized"] = true;
    accessors_.push_back(std::move(a));
    return static_cast<int>(accessors_.size()) - 1;
  }
  // Needs at least one accessor. The reference holds only until the next accessor is added, which
  // may move the array.
  json& lastAccessor() { return accessors_.back(); }
  // Call once, after the last view. The final padding makes byteLength equal the length of the
  // binary chunk, and a buffer without a uri refers to that chunk. Empty arrays are left out
  // because glTF does not allow them.
  void finish(json& doc) {
    while (bin_.size() % 4) bin_.push_back('\0');
    if (!accessors_.empty()) doc["accessors"] = accessors_;
    if (!views_.empty()) doc["bufferViews"] = views_;
    if (!bin_.empty()) doc["buffers"] = json::array({{{"byteLength", bin_.size()}}});
  }
  const std::string& bin() const { return bin_; }

 private:
  std::string bin_;
  // The position in each array is the index that the rest of the document uses, so entries are
  // only ever appended.
  json accessors_ = json::array(), views_ = json::array();
};

float snapped(float v, float steps, const std::string& where) {
  requireFinite(v, where);
  return snap(v, steps);
}

// Does not check for non-finite values; writeNode does that before it calls this.
json vec(const float* v, int n) {
  json out = json::array();
  for (int i = 0; i < n; ++i) out.push_back(snap(v[i], kPositionSteps));
  return out;
}

// glTF requires min and max on positions. They are taken from the snapped values, so they match
// the stored numbers exactly.
int writePositions(Buffers& b, const Primitive& p, const std::string& where) {
  std::vector<float> data;
  glm::vec3 lo(0.0f), hi(0.0f);
  for (size_t i = 0; i < p.vertices.size(); ++i) {
    glm::vec3 q;
    for (int c = 0; c < 3; ++c) q[c] = snapped(p.vertices[i].position[c], kPositionSteps, where);
    // The first vertex replaces the zeros: for a mesh with x between 2 and 3 the minimum must be
    // 2, not 0.
    lo = i ? glm::min(lo, q) : q;
    hi = i ? glm::max(hi, q) : q;
    data.insert(data.end(), {q.x, q.y, q.z});
  }
  const int a = b.accessor(b.view(data, kArrayBuffer), kFloat, p.vertices.size(), "VEC3");
  b.lastAccessor()["min"] = {lo.x, lo.y, lo.z};
  b.lastAccessor()["max"] = {hi.x, hi.y, hi.z};
  return a;
}

// Writes N floats per vertex, picked by get and snapped to the grid of 1/steps.
template <int N, class Get>
int writeFloats(Buffers& b, const Primitive& p, float steps, const char* type, const std::string& where, Get get) {
  std::vector<float> data;
  data.reserve(p.vertices.size() * N);
  for (const Vertex& v : p.vertices) {
    const auto value = get(v);
    for (int c = 0; c < N; ++c) data.push_back(snapped(value[c], steps, where));
  }
  return b.accessor(b.view(data, kArrayBuffer), kFloat, p.vertices.size(), type);
}

// A missing COLOR_0 means white in glTF, so an untinted slot can do without the attribute. The
// comparison is exact: the slightest tint keeps it.
bool allWhite(const Primitive& p) {
  for (const Vertex& v : p.vertices)
    if (v.color != glm::vec4(1.0f)) return false;
  return true;
}

int writeColors(Buffers& b, const Primitive& p, const std::string& where) {
  std::vector<uint8_t> data;
  for (const Vertex& v : p.vertices)
    for (int c = 0; c < 4; ++c) {
      // Tested before the clamp, which would turn an infinity into an ordinary 0 or 1 and hide it.
      requireFinite(v.color[c], where);
      // Stored as a normalized byte: 0.5 * 255 = 127.5 rounds to 128.
      data.push_back(static_cast<uint8_t>(std::lround(std::clamp(v.color[c], 0.0f, 1.0f) * 255.0f)));
    }
  return b.accessor(b.view(data, kArrayBuffer), kUnsignedByte, p.vertices.size(), "VEC4", true);
}

int writeJoints(Buffers& b, const Primitive& p, size_t jointCount, const std::string& where) {
  std::vector<uint16_t> data;
  for (const Vertex& v : p.vertices)
    for (int c = 0; c < 4; ++c) {
      // Joints are positions in the skin's joint list, not node indices. Only influences with a
      // weight count: an unused one may hold any number and is written as 0. With a jointCount of
      // 0, any positive weight throws.
      if (v.weights[c] > 0.0f && v.joints[c] >= jointCount) throw std::invalid_argument(where + ": joint out of range");
      data.push_back(static_cast<uint16_t>(v.weights[c] > 0.0f ? v.joints[c] : 0u));
    }
  return b.accessor(b.view(data, kArrayBuffer), kUnsignedShort, p.vertices.size(), "VEC4");
}

int writeIndices(Buffers& b, const Primitive& p) {
  // With 65535 vertices the highest index is 65534. The value 65535 must not appear among 16-bit
  // indices, as it is reserved for primitive restart, so one more vertex switches to 32 bits.
  if (p.vertices.size() <= 0xffff) {
    std::vector<uint16_t> small(p.indices.begin(), p.indices.end());
    return b.accessor(b.view(small, kElementArrayBuffer), kUnsignedShort, small.size(), "SCALAR");
  }
  return b.accessor(b.view(p.indices, kElementArrayBuffer), kUnsignedInt, p.indices.size(), "SCALAR");
}

// The joint count a skinned mesh may address: that of the first skin of a node showing it.
size_t jointsFor(const Model& model, int mesh) {
  for (const Node& n : model.nodes)
    if (n.mesh == mesh && n.skin >= 0) return model.skins.at(n.skin).joints.size();
  return 0;
}

json writeMesh(Buffers& b, const Model& model, int index, std::map<std::string, int>& materials) {
  const MeshBuilder& mesh = model.meshes[index];
  json primitives = json::array();
  for (const Primitive& p : mesh.primitives()) {
    // Skipped before its material is numbered, so a slot without triangles adds neither data nor a
    // material to the file.
    if (p.indices.empty()) continue;
    const std::string where = "mesh '" + mesh.name() + "' slot '" + p.material + "'";
    // Must come before writeIndices, which may narrow the indices to 16 bits and would wrap a
    // value that is too large.
    for (uint32_t i : p.indices)
      if (i >= p.vertices.size()) throw std::invalid_argument(where + ": index out of range");
    // Entries in a braced list are evaluated from left to right, so the accessors are numbered in
    // the same order on each run.
    json attributes = {{"POSITION", writePositions(b, p, where)},
                       {"NORMAL", writeFloats<3>(b, p, kNormalSteps, "VEC3", where, [](const Vertex& v) { return v.normal; })},
                       {"TEXCOORD_0", writeFloats<2>(b, p, kUvSteps, "VEC2", where, [](const Vertex& v) { return v.uv; })}};
    if (!allWhite(p)) attributes["COLOR_0"] = writeColors(b, p, where);
    if (mesh.skinned) {
      attributes["JOINTS_0"] = writeJoints(b, p, jointsFor(model, index), where);
      attributes["WEIGHTS_0"] = writeFloats<4>(b, p, kNormalSteps, "VEC4", where, [](const Vertex& v) { return v.weights; });
    }
    // A new name gets the next number and a known one keeps its own, across all meshes: wood,
    // metal, wood gives 0, 1, 0.
    const auto slot = materials.emplace(p.material, static_cast<int>(materials.size())).first->second;
    // Mode 4 is a plain triangle list.
    primitives.push_back({{"attributes", attributes}, {"indices", writeIndices(b, p)}, {"material", slot}, {"mode", 4}});
  }
  if (primitives.empty()) throw std::invalid_argument("mesh '" + mesh.name() + "' has no triangles");
  return {{"name", mesh.name()}, {"primitives", primitives}};
}

// Transform parts equal to the glTF defaults are left out. A negative mesh or skin index means the
// node has none.
json writeNode(const Model& model, const Node& n) {
  json out = {{"name", n.name}};
  const std::string where = "node '" + n.name + "'";
  // One test covers both values, since a sum with a NaN or an infinity in it is never finite.
  for (int c = 0; c < 3; ++c) requireFinite(n.translation[c] + n.scale[c], where);
  if (n.translation != glm::vec3(0.0f)) out["translation"] = vec(&n.translation.x, 3);
  // Normalized first, so rotations that differ only in length are written alike. A NaN in any
  // component spreads through the length into w, where the next line finds it.
  const glm::quat r = glm::normalize(n.rotation);
  if (!std::isfinite(r.w)) throw std::invalid_argument(where + ": rotation is not finite");
  if (r != glm::quat(1, 0, 0, 0))
    out["rotation"] = {snap(r.x, kNormalSteps), snap(r.y, kNormalSteps), snap(r.z, kNormalSteps), snap(r.w, kNormalSteps)};
  if (n.scale != glm::vec3(1.0f)) out["scale"] = vec(&n.scale.x, 3);
  if (n.mesh >= static_cast<int>(model.meshes.size())) throw std::invalid_argument(where + ": no such mesh");
  if (n.mesh >= 0) out["mesh"] = n.mesh;
  if (n.skin >= static_cast<int>(model.skins.size())) throw std::invalid_argument(where + ": no such skin");
  if (n.skin >= 0) out["skin"] = n.skin;
  for (int c : n.children)
    if (c < 0 || c >= static_cast<int>(model.nodes.size())) throw std::invalid_argument(where + ": no such child");
  if (!n.children.empty()) out["children"] = n.children;
  return out;
}

json writeSkin(Buffers& b, const Model& model, const Skin& s) {
  json out = {{"joints", s.joints}};
  if (!s.name.empty()) out["name"] = s.name;
  for (int j : s.joints)
    if (j < 0 || j >= static_cast<int>(model.nodes.size())) throw std::invalid_argument("skin '" + s.name + "': no such joint");
  if (s.skeleton >= 0) out["skeleton"] = s.skeleton;
  // Without inverse binds glTF assumes identity matrices; otherwise the list must match the joints
  // one to one.
  if (!s.inverseBinds.empty()) {
    if (s.inverseBinds.size() != s.joints.size())
      throw std::invalid_argument("skin '" + s.name + "': one inverse bind per joint");
    // Filled column by column, which is both glm's layout and the order glTF expects.
    std::vector<float> data;
    for (const glm::mat4& m : s.inverseBinds)
      for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) data.push_back(snapped(m[c][r], kNormalSteps, "skin '" + s.name + "'"));
    out["inverseBindMatrices"] = b.accessor(b.view(data, 0), kFloat, s.inverseBinds.size(), "MAT4");
  }
  return out;
}

// The caller pads the data to a multiple of 4 beforehand, and the length written here includes
// that padding.
void appendChunk(std::string& out, const std::string& data, uint32_t type) {
  const auto length = static_cast<uint32_t>(data.size());
  out.append(reinterpret_cast<const char*>(&length), 4);
  out.append(reinterpret_cast<const char*>(&type), 4);
  out += data;
}

}  // namespace

float snap(float value, float steps) { return static_cast<float>(std::round(double(value) * steps) / steps) + 0.0f; }

std::string writeGlb(const Model& model) {
  std::set<std::string> names;
  for (const Node& n : model.nodes)
    if (!names.insert(n.name).second) throw std::invalid_argument("two nodes are named '" + n.name + "'");
  Buffers buffers;
  json doc = {{"asset", {{"generator", "Inktide meshlib"}, {"version", "2.0"}}}};
  std::map<std::string, int> materialSlots;
  json meshes = json::array(), nodes = json::array(), skins = json::array();
  for (size_t m = 0; m < model.meshes.size(); ++m) meshes.push_back(writeMesh(buffers, model, int(m), materialSlots));
  for (const Node& n : model.nodes) nodes.push_back(writeNode(model, n));
  for (const Skin& s : model.skins) skins.push_back(writeSkin(buffers, model, s));
  json materials = json::array();
  // The map is sorted by name, so it is turned round into number order: with wood as 0 and metal
  // as 1, the array must list wood first for the material numbers in the primitives to hold.
  std::vector<std::string> byIndex(materialSlots.size());
  for (const auto& [name, index] : materialSlots) byIndex[index] = name;
  for (const std::string& name : byIndex) materials.push_back({{"name", name}});
  if (!meshes.empty()) doc["meshes"] = meshes;
  if (!materials.empty()) doc["materials"] = materials;
  if (!nodes.empty()) {
    doc["nodes"] = nodes;
    doc["scenes"] = json::array({{{"nodes", model.topLevelNodes()}}});
    doc["scene"] = 0;
  }
  if (!skins.empty()) doc["skins"] = skins;
  buffers.finish(doc);

  // The JSON chunk is padded with spaces, which a parser skips, whereas the binary chunk is padded
  // with zeros.
  std::string text = doc.dump();
  while (text.size() % 4) text.push_back(' ');
  std::string out = "glTF";
  const uint32_t version = 2;
  // The file header takes 12 bytes and each chunk header 8: with 400 bytes of text and 96 of
  // binary data the total is 12 + 8 + 400 + 8 + 96 = 524.
  const auto total = static_cast<uint32_t>(12 + 8 + text.size() + (buffers.bin().empty() ? 0 : 8 + buffers.bin().size()));
  out.append(reinterpret_cast<const char*>(&version), 4);
  out.append(reinterpret_cast<const char*>(&total), 4);
  appendChunk(out, text, 0x4E4F534Au);  // "JSON"
  if (!buffers.bin().empty()) appendChunk(out, buffers.bin(), 0x004E4942u);  // "BIN\0"
  return out;
}

}  // namespace ink::meshlib
