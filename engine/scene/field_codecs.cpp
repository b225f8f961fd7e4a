/*
 * Turns file values into field values, checking the shape of each before converting it. A value of
 * the wrong kind or range ends in ctx.fail(), whereas a missing asset is a warning and yields
 * null. The FieldCodec templates call these functions, which keeps the JSON and engine headers out
 * of the template code. References to objects in the same file cannot be resolved while reading,
 * so they are handed to the context with a callback that fills the field later.
 */
#include "engine/scene/field_codecs.hpp"

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/math/mathf.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/template.hpp"

namespace ink::detail {

// Does not return, so callers go on to convert the value without an else branch.
void failKind(const DataValue& d, LoadContext& ctx, const char* expected) {
  ctx.fail(std::string("expected ") + expected + ", got " + d.kindName());
}

float readFloat(const DataValue& d, LoadContext& ctx) {
  if (!d.isNumber()) failKind(d, ctx, "a number");
  const double v = d.asNumber();
  if (!std::isfinite(v)) ctx.fail("the number is not finite");
  return static_cast<float>(v);
}

// Non-negative numbers are stored as unsigned and compared as such: 18446744073709551615 read as
// long long would be -1 and slip under `hi`. This relies on `hi` not being negative, and on `lo`
// not being above 0, as unsigned values skip the lower check.
long long readInteger(const DataValue& d, LoadContext& ctx, long long lo, long long hi) {
  if (!d.isInteger()) failKind(d, ctx, "an integer");
  const nlohmann::json& j = d.json();
  const bool above = j.is_number_unsigned() ? j.get<unsigned long long>() > static_cast<unsigned long long>(hi)
                                            : j.get<long long>() > hi;
  if (above || (!j.is_number_unsigned() && j.get<long long>() < lo))
    ctx.fail("expected an integer from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got " + j.dump());
  return j.get<long long>();
}

void readFloats(const DataValue& d, LoadContext& ctx, float* out, int count, const char* expected) {
  // The length must match exactly; `out` needs room for `count` floats.
  if (!d.isArray() || d.size() != static_cast<size_t>(count)) failKind(d, ctx, expected);
  for (int i = 0; i < count; ++i) out[i] = readFloat(d.at(static_cast<size_t>(i)), ctx);
}

glm::vec4 readColor(const DataValue& d, LoadContext& ctx) {
  if (d.isString()) {
    std::string s = d.asString();
    if (s.starts_with("#")) s = s.substr(1);
    if (s.size() != 6 && s.size() != 8) ctx.fail("a colour is \"#RRGGBB\" or \"#RRGGBBAA\"");
    char* end = nullptr;
    unsigned long bits = std::strtoul(s.c_str(), &end, 16);
    if (*end) ctx.fail("a colour is \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Six digits get an opaque alpha, so both forms unpack alike: ff8000 becomes ff8000ff, giving
    // red 1, green 128/255, blue 0 and alpha 1.
    if (s.size() == 6) bits = (bits << 8) | 0xffu;
    return {((bits >> 24) & 0xff) / 255.0f, ((bits >> 16) & 0xff) / 255.0f, ((bits >> 8) & 0xff) / 255.0f,
            (bits & 0xff) / 255.0f};
  }
  if (d.isArray() && d.size() == 3) {
    float f[3];
    readFloats(d, ctx, f, 3, "[r, g, b]");
    return {f[0], f[1], f[2], 1.0f};
  }
  float f[4];
  readFloats(d, ctx, f, 4, "[x, y, z, w] or a colour");
  return {f[0], f[1], f[2], f[3]};
}

glm::quat readRotation(const DataValue& d, LoadContext& ctx) {
  if (d.isArray() && d.size() == 4) {  // raw components x, y, z, w
    float f[4];
    readFloats(d, ctx, f, 4, "[x, y, z, w]");
    // The file order is x, y, z, w, but the glm::quat constructor takes w first. Normalising lets
    // the file hold rounded components.
    return glm::normalize(glm::quat(f[3], f[0], f[1], f[2]));
  }
  float e[3];
  readFloats(d, ctx, e, 3, "Euler angles [x, y, z] in degrees");
  return quat::euler(e[0], e[1], e[2]);
}

int readLayer(const DataValue& d, LoadContext& ctx) {
  if (d.isInteger()) {
    const long long l = d.asInteger();
    // The limit keeps the shift in readLayerMask() within its 32 bits.
    if (l < 0 || l > 31) ctx.fail("a layer index is 0 to 31");
    return static_cast<int>(l);
  }
  if (!d.isString()) failKind(d, ctx, "a layer name");
  const int l = layers::nameToLayer(d.asString());
  if (l < 0) ctx.fail("unknown layer '" + d.asString() + "'");
  return l;
}

LayerMask readLayerMask(const DataValue& d, LoadContext& ctx) {
  // A bare integer is the mask itself, while an integer inside a list is a layer index: 3 selects
  // layers 0 and 1, but [3] selects layer 3, a mask of 8.
  if (d.isInteger()) return {static_cast<uint32_t>(d.asInteger())};
  if (d.isString()) {
    if (d.asString() == "Everything") return LayerMask::everything();
    if (d.asString() == "Nothing") return {};
    return {1u << readLayer(d, ctx)};
  }
  // {"except": [names]}: every layer but those.
  if (d.isObject()) {
    const std::optional<DataValue> except = d.find("except");
    if (!except || d.size() != 1) failKind(d, ctx, "{\"except\": [layer names]}");
    // The inner value may take any form this function reads, so a single name works as well as a
    // list.
    return {~readLayerMask(*except, ctx).value};
  }
  if (!d.isArray()) failKind(d, ctx, "a list of layer names");
  LayerMask mask;
  for (size_t i = 0; i < d.size(); ++i) mask.value |= 1u << readLayer(d.at(i), ctx);
  return mask;
}

// An object without "keys" falls back to itself and then fails the list check, so the message
// names the kind found. Keys of two numbers keep Keyframe's default tangents.
AnimationCurve readCurve(const DataValue& d, LoadContext& ctx) {
  // {"keys": [[time, value, inTangent, outTangent], ...]} or the list alone; tangents optional.
  const DataValue keys = d.isObject() ? d.find("keys").value_or(d) : d;
  if (!keys.isArray()) failKind(keys, ctx, "a list of keys [time, value, inTangent, outTangent]");
  std::vector<Keyframe> out;
  for (size_t i = 0; i < keys.size(); ++i) {
    DataValue k = keys.at(i);
    if (!k.isArray() || (k.size() != 2 && k.size() != 4)) failKind(k, ctx, "a key [time, value(, in, out)]");
    Keyframe key{readFloat(k.at(0), ctx), readFloat(k.at(1), ctx)};
    if (k.size() == 4) {
      key.inTangent = readFloat(k.at(2), ctx);
      key.outTangent = readFloat(k.at(3), ctx);
    }
    out.push_back(key);
  }
  return AnimationCurve(std::move(out));
}

// Null and an empty path mean no asset and pass silently.
std::shared_ptr<Asset> loadAsset(const DataValue& d, LoadContext& ctx, bool (*accepts)(const Asset&)) {
  if (d.isNull()) return nullptr;
  if (!d.isString()) failKind(d, ctx, "a resource path");
  const std::string path = d.asString();
  if (path.empty()) return nullptr;
  Resources& resources = Engine::current().resources();
  if (!resources.exists(path)) {
    ctx.warn("missing asset '" + path + "'");
    return nullptr;
  }
  auto asset = resources.loadAny(path, accepts);
  // Reached when the path exists but nothing was loaded from it. The warning here covers paths
  // that name a part after '#'.
  if (!asset && path.find('#') != std::string::npos) ctx.warn("missing asset '" + path + "'");
  return asset;
}

// "template" is looked at before "ref" and resolved at once. For "ref", `assign` runs later and
// writes through a pointer to the field, so the field must not move until then. An empty component
// name leaves the choice to the field's type.
void readObjectReference(const DataValue& d, LoadContext& ctx, std::function<bool(GameObject*, std::string_view)> assign) {
  if (!d.isObject()) failKind(d, ctx, "{\"ref\": path} or {\"template\": path}");
  std::string component;
  if (auto c = d.find("component")) {
    if (!c->isString()) failKind(*c, ctx, "a component type name");
    component = c->asString();
  }
  if (auto t = d.find("template")) {
    if (!t->isString()) failKind(*t, ctx, "a template path");
    auto tmpl = loadTemplate(t->asString());
    if (!tmpl || !tmpl->root()) ctx.fail("no template at '" + t->asString() + "'");
    if (!assign(tmpl->root(), component)) ctx.fail("template '" + t->asString() + "' has no component of the field's type");
    return;
  }
  auto r = d.find("ref");
  if (!r || !r->isString()) failKind(d, ctx, "{\"ref\": path} or {\"template\": path}");
  ctx.deferReference(r->asString(), component, std::move(assign));
}

// Returns the first component, in the object's order, that passes both the exact name test, if a
// name is given, and `accepts`; null if there is none.
Component* findComponent(GameObject& object, std::string_view typeName, bool (*accepts)(Component*)) {
  for (const auto& c : object.components()) {
    if (!typeName.empty() && c->type().name() != typeName) continue;
    if (accepts(c.get())) return c.get();
  }
  return nullptr;
}

}  // namespace ink::detail
