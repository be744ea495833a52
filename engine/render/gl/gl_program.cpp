/*
 * Turns a vertex and a fragment source into one linked GL program. Build passes both through
 * Compile, links them and returns an error text, empty on success; program_ changes only once
 * linking has succeeded.
 */
#include "engine/render/gl/gl_program.h"

#include <vector>

namespace legion {

namespace {

// The reported length counts the closing zero and is 0 without a log, so the buffer keeps at least
// one zero byte and always reads as a string.
std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

// Returns 0 on failure, with the log in error and the shader already deleted; otherwise the caller
// owns the shader.
GLuint Compile(GLenum stage, const char* source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = ShaderLog(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_)
        glDeleteProgram(program_);
}

std::string GlProgram::Build(const char* name, const char* vertexSource,
                             const char* fragmentSource) {
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vs)
        return std::string("shader '") + name + "' vertex stage: " + log;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fs) {
        glDeleteShader(vs);
        return std::string("shader '") + name + "' fragment stage: " + log;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here and goes away with the program, so no
    // later path has to free it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
        glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
        glDeleteProgram(program);
        return std::string("shader '") + name + "' link: " + text.data();
    }
    // Reached only after a good link: a failed rebuild leaves the earlier program in use.
    if (program_)
        glDeleteProgram(program_);
    program_ = program;
    return {};
}

}  // namespace legion
