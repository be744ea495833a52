// GlProgram: one linked GLSL program of the renderer (internal to engine/render/gl).
#pragma once

#include <epoxy/gl.h>

#include <string>

namespace legion {

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; returns an empty string on success, else the driver's log prefixed
    // with `name` and the stage that failed.
    std::string Build(const char* name, const char* vertexSource, const char* fragmentSource);

    GLuint Id() const { return program_; }
    void Use() const { glUseProgram(program_); }
    // -1 when the uniform does not exist or was optimised away (setting it is then a no-op).
    GLint Uniform(const char* uniformName) const {
        return glGetUniformLocation(program_, uniformName);
    }

  private:
    GLuint program_ = 0;
};

}  // namespace legion
