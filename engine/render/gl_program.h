#pragma once
// Internal to the GL renderer: compiling shader programs and finding their uniforms.
#include <epoxy/gl.h>
#include <string>

namespace ks::gl {

/// A linked program; 0 when compiling or linking failed (the reason is logged).
class Program {
public:
    Program() = default;
    /// Compiles `vertex` and `fragment` with `defines` (lines of `#define NAME VALUE`) put after their
    /// `#version` line: one source serves several variants, each without the branches it does not take.
    Program(const char* name, const char* vertex, const char* fragment, const std::string& defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool valid() const { return id_ != 0; }
    void use() const { glUseProgram(id_); }
    /// The location of a uniform (-1 when the program has none of that name: setting it is a no-op).
    GLint uniform(const char* name) const { return id_ ? glGetUniformLocation(id_, name) : -1; }

private:
    GLuint id_ = 0;
};

} // namespace ks::gl
