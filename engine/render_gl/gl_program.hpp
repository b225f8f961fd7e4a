#pragma once
// A linked GLSL program (internal to the GL renderer). Building reports the program's name, the failing stage and
// the driver's log, so a broken shader is found at start and not as a black frame.
#include <string>

#include <epoxy/gl.h>

namespace ink::gl {

class Program {
 public:
  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  // False with `error` as "<name> (fragment stage): <log>" when a stage does not compile or the program not link.
  bool build(const std::string& name, const char* vertex, const char* fragment, std::string& error);
  void use() const { glUseProgram(id_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

}  // namespace ink::gl
