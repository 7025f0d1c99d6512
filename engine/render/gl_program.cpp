/*
 * Builds a GL program from two sources: withDefines() puts in the variant's defines, compile()
 * makes each stage and the constructor links them. A failure at either step is logged with the
 * driver's message and leaves the id at 0, which valid() reports.
 */
#include "engine/render/gl_program.h"

#include <vector>

#include "engine/core/log.h"

namespace ks::gl {
namespace {

// The length GL reports counts the closing zero. With no log the buffer is still one zero
// character, so the result is an empty string.
std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

/// `source` with `defines` after its first line (the `#version` line).
std::string withDefines(const char* source, const std::string& defines) {
    // GLSL wants `#version` ahead of the defines. A source without a line break gets them at its
    // end.
    std::string text = source;
    size_t line = text.find('\n');
    text.insert(line == std::string::npos ? text.size() : line + 1, defines);
    return text;
}

GLuint compile(const char* name, GLenum type, const std::string& text) {
    GLuint shader = glCreateShader(type);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log::error("shader '{}' does not compile: {}", name, infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

// Both stages are compiled before either is checked, so one run logs the errors of both.
Program::Program(const char* name, const char* vertex, const char* fragment, const std::string& defines) {
    GLuint vs = compile(name, GL_VERTEX_SHADER, withDefines(vertex, defines));
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, withDefines(fragment, defines));
    if (vs && fs) {
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        glLinkProgram(id_);
        GLint ok = 0;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (!ok) {
            log::error("shader '{}' does not link: {}", name, infoLog(id_, true));
            glDeleteProgram(id_);
            id_ = 0;
        }
    }
    // An attached shader lives on until its program is deleted, so this only gives up our own hold
    // on it. When the other stage failed, it frees the one that did compile.
    if (vs)
        glDeleteShader(vs);
    if (fs)
        glDeleteShader(fs);
}

Program::~Program() {
    if (id_)
        glDeleteProgram(id_);
}

} // namespace ks::gl
