/*
 * Describes interleaved float vertices to OpenGL, deriving stride and offsets from the attribute
 * sizes alone.
 */
#include "engine/render/gl_vertex_layout.h"

#include <numeric>

namespace ks::gl {

void defineFloatAttributes(std::initializer_list<GLint> sizes) {
    // For {3, 3, 2, 4} the stride is 12 floats, 48 bytes, and the attributes start at bytes 0, 12,
    // 24 and 32.
    const auto stride = static_cast<GLsizei>(std::accumulate(sizes.begin(), sizes.end(), 0) * sizeof(float));
    size_t offset = 0;
    GLuint index = 0;
    for (GLint size : sizes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<size_t>(size);
        ++index;
    }
}

void defineMeshAttributes() {
    defineFloatAttributes({3, 3, 2, 4});
}

} // namespace ks::gl
