#pragma once
// Programs specialised by #define lines (internal to the GL renderer). A software rasteriser runs both sides of every
// branch, uniform or not, so an effect that is off is compiled out instead of skipped by a flag.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render_gl/gl_program.hpp"

namespace ink::gl {

// `source` with `defines` inserted after its first line (the #version line).
std::string withDefines(const char* source, std::string_view defines);
// "#define A\n#define B\n" as "A B", to name a variant in errors.
std::string compactDefines(const std::string& defines);

// The variants of one program, built on first use. `T` holds a built program's uniform locations; `fragmentPrelude`
// follows the defines in the fragment stage (functions the variants choose between).
template <class T>
class ProgramVariants {
 public:
  struct Variant {
    Program program;
    T at{};
  };
  using Locate = std::function<T(const Program&)>;

  ProgramVariants(std::string name, const char* vertex, const char* fragment, Locate locate, const char* fragmentPrelude = "")
      : name_(std::move(name)), vertex_(vertex), fragment_(fragment), prelude_(fragmentPrelude), locate_(std::move(locate)) {}

  // Null when the variant does not build; `error` names it, and a failed variant is not tried again.
  const Variant* get(const std::string& defines, std::string& error) {
    auto [it, fresh] = variants_.try_emplace(defines);
    if (!fresh) return it->second.get();
    auto v = std::make_unique<Variant>();
    const std::string label = defines.empty() ? name_ : name_ + " [" + compactDefines(defines) + "]";
    if (!v->program.build(label, withDefines(vertex_, defines).c_str(), withDefines(fragment_, defines + prelude_).c_str(), error))
      return nullptr;
    v->at = locate_(v->program);
    it->second = std::move(v);
    return it->second.get();
  }
  size_t size() const { return variants_.size(); }

 private:
  std::string name_;
  const char* vertex_;
  const char* fragment_;
  std::string prelude_;
  Locate locate_;
  std::map<std::string, std::unique_ptr<Variant>> variants_;
};

}  // namespace ink::gl
