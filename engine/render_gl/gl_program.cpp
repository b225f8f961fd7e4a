/*
 * Compiles a vertex and a fragment shader and links them into one program; on failure it frees
 * what it made and reports the stage with the driver's log.
 */
#include "engine/render_gl/gl_program.hpp"

#include <vector>

namespace ink::gl {

namespace {
std::string infoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the terminating null; at least one byte is kept so that an empty
  // log still reads as an empty string.
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, text.data())
          : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

// Returns 0 on failure, which is never a valid shader name.
GLuint compile(GLenum stage, const char* source, const std::string& name, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  error = name + (stage == GL_VERTEX_SHADER ? " (vertex stage): " : " (fragment stage): ") + infoLog(shader, false);
  glDeleteShader(shader);
  return 0;
}
}  // namespace

Program::~Program() {
  if (id_) glDeleteProgram(id_);
}

bool Program::build(const std::string& name, const char* vertex, const char* fragment, std::string& error) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertex, name, error);
  if (!vs) return false;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, name, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Attached shaders are only marked here; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  error = name + " (link): " + infoLog(id_, true);
  glDeleteProgram(id_);
  // Cleared so that the destructor does not delete the program again.
  id_ = 0;
  return false;
}

}  // namespace ink::gl
