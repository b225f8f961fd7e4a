#pragma once
// How each kind of field value is read from a file and copied between objects.
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/layers.hpp"
#include "engine/core/object.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/resources/asset.hpp"
#include "engine/scene/data_value.hpp"
#include "engine/scene/field_context.hpp"

namespace ink {

class GameObject;
class Component;

// Specialise for each field type: `static void read(T&, const DataValue&, LoadContext&)` and
// `static void copy(const T& source, T& target, CloneContext&)`.
template <class T>
struct FieldCodec;

// Names of an enumeration's members for files: specialise with
//   static constexpr std::pair<const char*, E> values[] = {{"WOOD", E::WOOD}, ...};
template <class E>
struct EnumNames;

namespace detail {
[[noreturn]] void failKind(const DataValue& d, LoadContext& ctx, const char* expected);
float readFloat(const DataValue& d, LoadContext& ctx);
// A whole number within [lo, hi]; anything else fails naming the range.
long long readInteger(const DataValue& d, LoadContext& ctx, long long lo, long long hi);
void readFloats(const DataValue& d, LoadContext& ctx, float* out, int count, const char* expected);
glm::vec4 readColor(const DataValue& d, LoadContext& ctx);
glm::quat readRotation(const DataValue& d, LoadContext& ctx);
LayerMask readLayerMask(const DataValue& d, LoadContext& ctx);
int readLayer(const DataValue& d, LoadContext& ctx);
AnimationCurve readCurve(const DataValue& d, LoadContext& ctx);
// The asset at the path (preferring one that `accepts`: "Model#Part" may name a mesh and a clip alike).
std::shared_ptr<Asset> loadAsset(const DataValue& d, LoadContext& ctx, bool (*accepts)(const Asset&));
// Reads {"ref": path[, "component": type]} (deferred until the file's objects exist) or {"template": path}.
// `assign` gets the target object and the requested component type name.
void readObjectReference(const DataValue& d, LoadContext& ctx,
                         std::function<bool(GameObject*, std::string_view)> assign);
Component* findComponent(GameObject& object, std::string_view typeName, bool (*accepts)(Component*));
}  // namespace detail

template <class T>
  requires std::is_arithmetic_v<T>
struct FieldCodec<T> {
  static void read(T& v, const DataValue& d, LoadContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!d.isBool()) detail::failKind(d, ctx, "a boolean");
      v = d.asBool();
    } else if constexpr (std::is_integral_v<T>) {
      constexpr long long hi = std::numeric_limits<T>::max() > std::numeric_limits<long long>::max()
                                   ? std::numeric_limits<long long>::max()
                                   : static_cast<long long>(std::numeric_limits<T>::max());
      v = static_cast<T>(detail::readInteger(d, ctx, std::numeric_limits<T>::min(), hi));
    } else {
      v = static_cast<T>(detail::readFloat(d, ctx));
    }
  }
  static void copy(const T& s, T& d, CloneContext&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
  static void read(std::string& v, const DataValue& d, LoadContext& ctx) {
    if (!d.isString()) detail::failKind(d, ctx, "a string");
    v = d.asString();
  }
  static void copy(const std::string& s, std::string& d, CloneContext&) { d = s; }
};

template <class E>
  requires std::is_enum_v<E>
struct FieldCodec<E> {
  static void read(E& v, const DataValue& d, LoadContext& ctx) {
    if (d.isInteger()) {
      // Only a member's value: any other would be an enumeration value no code expects.
      const long long given = d.asInteger();
      for (const auto& [n, e] : EnumNames<E>::values)
        if (static_cast<long long>(e) == given) {
          v = e;
          return;
        }
      ctx.fail("no enumeration member has the value " + std::to_string(given));
    }
    if (!d.isString()) detail::failKind(d, ctx, "an enumeration name");
    const std::string name = d.asString();
    for (const auto& [n, e] : EnumNames<E>::values)
      if (name == n) {
        v = e;
        return;
      }
    ctx.fail("unknown enumeration value '" + name + "'");
  }
  static void copy(const E& s, E& d, CloneContext&) { d = s; }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static void read(V& v, const DataValue& d, LoadContext& ctx) {
    if constexpr (N == 4) {
      v = detail::readColor(d, ctx);  // colours are vec4: [r,g,b,a] or "#RRGGBB[AA]"
    } else {
      float f[N];
      detail::readFloats(d, ctx, f, N, N == 2 ? "[x, y]" : "[x, y, z]");
      for (int i = 0; i < N; ++i) v[i] = f[i];
    }
  }
  static void copy(const V& s, V& d, CloneContext&) { d = s; }
};

template <>
struct FieldCodec<glm::quat> {
  static void read(glm::quat& v, const DataValue& d, LoadContext& ctx) { v = detail::readRotation(d, ctx); }
  static void copy(const glm::quat& s, glm::quat& d, CloneContext&) { d = s; }
};

template <>
struct FieldCodec<LayerMask> {
  static void read(LayerMask& v, const DataValue& d, LoadContext& ctx) { v = detail::readLayerMask(d, ctx); }
  static void copy(const LayerMask& s, LayerMask& d, CloneContext&) { d = s; }
};

template <>
struct FieldCodec<AnimationCurve> {
  static void read(AnimationCurve& v, const DataValue& d, LoadContext& ctx) { v = detail::readCurve(d, ctx); }
  static void copy(const AnimationCurve& s, AnimationCurve& d, CloneContext&) { d = s; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void read(std::vector<T>& v, const DataValue& d, LoadContext& ctx) {
    if (!d.isArray()) detail::failKind(d, ctx, "a list");
    v.clear();
    v.resize(d.size());  // sized first: deferred references point into the elements
    for (std::size_t i = 0; i < d.size(); ++i) {
      std::string index = "[";  // built in steps: GCC 12 warns falsely (-Wrestrict) on "[" + to_string(i)
      index += std::to_string(i);
      index += ']';
      ctx.pushField(index);
      FieldCodec<T>::read(v[i], d.at(i), ctx);
      ctx.popField();
    }
  }
  static void copy(const std::vector<T>& s, std::vector<T>& d, CloneContext& ctx) {
    d.resize(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) FieldCodec<T>::copy(s[i], d[i], ctx);
  }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
  static void read(std::array<T, N>& v, const DataValue& d, LoadContext& ctx) {
    if (!d.isArray() || d.size() != N) ctx.fail("expected a list of " + std::to_string(N) + ", got " + d.kindName());
    for (std::size_t i = 0; i < N; ++i) FieldCodec<T>::read(v[i], d.at(i), ctx);
  }
  static void copy(const std::array<T, N>& s, std::array<T, N>& d, CloneContext& ctx) {
    for (std::size_t i = 0; i < N; ++i) FieldCodec<T>::copy(s[i], d[i], ctx);
  }
};

// Assets by resource path: "Audio/SFX/Door/SFX_Door_Open_01", or one part of a file by name
// ("Levels/ChapterOne/Foyer#Walls"). A missing asset is a warning and leaves null.
template <class T>
  requires std::is_base_of_v<Asset, T>
struct FieldCodec<std::shared_ptr<T>> {
  static void read(std::shared_ptr<T>& v, const DataValue& d, LoadContext& ctx) {
    std::shared_ptr<Asset> asset =
        detail::loadAsset(d, ctx, [](const Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; });
    v = std::dynamic_pointer_cast<T>(asset);
    if (asset && !v) ctx.fail("asset '" + asset->path() + "' is not of the field's kind");
  }
  static void copy(const std::shared_ptr<T>& s, std::shared_ptr<T>& d, CloneContext&) { d = s; }
};

// References to objects and components of the same file ({"ref": "Room/Lamp"}) or to templates
// ({"template": "GamePlay/Audio/AudioObject"}).
template <class T>
  requires std::is_base_of_v<Object, T> && (!std::is_base_of_v<Asset, T>)
struct FieldCodec<Ref<T>> {
  static void read(Ref<T>& v, const DataValue& d, LoadContext& ctx) {
    v.reset();
    if (d.isNull()) return;
    Ref<T>* slot = &v;
    detail::readObjectReference(d, ctx, [slot](GameObject* target, std::string_view component) -> bool {
      if (!target) return false;
      if constexpr (std::is_same_v<T, GameObject>) {
        *slot = Ref<T>(target);
        return component.empty();
      } else {
        Component* c = detail::findComponent(*target, component,
                                             [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
        *slot = Ref<T>(dynamic_cast<T*>(c));
        return c != nullptr;
      }
    });
  }
  static void copy(const Ref<T>& s, Ref<T>& d, CloneContext& ctx) {
    T* original = s.get();
    d = Ref<T>(original ? static_cast<T*>(ctx.remap(original)) : nullptr);
  }
};

}  // namespace ink
