#pragma once
// Field reflection: a type declares its configurable fields once, in a static `reflect` template:
//
//   template <class F> static void reflect(F& f) {
//     Base::reflect(f);
//     f.field("m_DoorOpenClip", &DoorController::m_DoorOpenClip);
//   }
//
// Scene files set those fields by name, and copies of objects copy them (remapping references into the copy).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/field_codecs.hpp"

namespace ink {

class FieldBase {
 public:
  explicit FieldBase(std::string name) : name_(std::move(name)) {}
  virtual ~FieldBase() = default;
  const std::string& name() const { return name_; }
  virtual void read(void* owner, const DataValue& value, LoadContext& ctx) const = 0;
  virtual void copy(const void* source, void* target, CloneContext& ctx) const = 0;

 private:
  std::string name_;
};

template <class Owner, class V>
class MemberField final : public FieldBase {
 public:
  MemberField(std::string name, V Owner::*member) : FieldBase(std::move(name)), member_(member) {}
  void read(void* owner, const DataValue& value, LoadContext& ctx) const override {
    FieldCodec<V>::read(static_cast<Owner*>(owner)->*member_, value, ctx);
  }
  void copy(const void* source, void* target, CloneContext& ctx) const override {
    FieldCodec<V>::copy(static_cast<const Owner*>(source)->*member_, static_cast<Owner*>(target)->*member_, ctx);
  }

 private:
  V Owner::*member_;
};

// The list of reflected fields of one type.
template <class Owner>
class Fields {
 public:
  // `member` may belong to a base class of Owner, so one base `reflect` serves every derived type.
  template <class C, class V>
    requires std::is_base_of_v<C, Owner>
  Fields& field(std::string name, V C::*member) {
    V Owner::*own = member;
    list_.push_back(std::make_unique<MemberField<Owner, V>>(std::move(name), own));
    return *this;
  }
  const FieldBase* find(std::string_view name) const {
    for (const auto& f : list_)
      if (f->name() == name) return f.get();
    return nullptr;
  }
  const std::vector<std::unique_ptr<FieldBase>>& all() const { return list_; }

 private:
  std::vector<std::unique_ptr<FieldBase>> list_;
};

template <class T>
concept Reflected = requires(Fields<T>& f) { T::reflect(f); };

template <class T>
const Fields<T>& fieldsOf() {
  static const Fields<T> fields = [] {
    Fields<T> f;
    if constexpr (Reflected<T>) T::reflect(f);
    return f;
  }();
  return fields;
}

// Reads the members of `value` into the fields of `target`; an unknown member is an error.
template <class T>
void readFields(T& target, const DataValue& value, LoadContext& ctx, std::initializer_list<std::string_view> skip = {}) {
  const Fields<T>& fields = fieldsOf<T>();
  value.forEachMember([&](std::string_view key, DataValue member) {
    for (std::string_view s : skip)
      if (s == key) return;
    const FieldBase* field = fields.find(key);
    if (!field) ctx.fail("unknown field '" + std::string(key) + "'");
    ctx.pushField(key);
    field->read(&target, member, ctx);
    ctx.popField();
  });
}

template <class T>
void copyFields(const T& source, T& target, CloneContext& ctx) {
  for (const auto& field : fieldsOf<T>().all()) field->copy(&source, &target, ctx);
}

// Plain records (structs with a `reflect`) nested in fields, alone or in lists.
template <class T>
  requires(Reflected<T> && !std::is_base_of_v<Object, T>)
struct FieldCodec<T> {
  static void read(T& v, const DataValue& d, LoadContext& ctx) {
    if (!d.isObject()) ctx.fail("expected an object, got " + d.kindName());
    readFields(v, d, ctx);
  }
  static void copy(const T& s, T& d, CloneContext& ctx) {
    if constexpr (std::is_copy_assignable_v<T>) d = s;
    copyFields(s, d, ctx);
  }
};

}  // namespace ink
