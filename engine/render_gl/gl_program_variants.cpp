/*
 * Edits the define lines that tell shader variants apart: one function puts them into the source,
 * the other shortens them to a label.
 */
#include "engine/render_gl/gl_program_variants.hpp"

namespace ink::gl {

std::string withDefines(const char* source, std::string_view defines) {
  std::string text(source);
  const size_t lineEnd = text.find('\n');
  // GLSL wants #version ahead of the defines, so they go after the first newline, or at the end
  // without one.
  text.insert(lineEnd == std::string::npos ? text.size() : lineEnd + 1, defines);
  return text;
}

std::string compactDefines(const std::string& defines) {
  std::string out;
  size_t at = 0;
  while ((at = defines.find("#define ", at)) != std::string::npos) {
    at += 8;
    const size_t end = defines.find('\n', at);
    if (!out.empty()) out += ' ';
    out += defines.substr(at, end - at);
    if (end == std::string::npos) break;
    at = end;
  }
  return out;
}

}  // namespace ink::gl
