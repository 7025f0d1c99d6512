#pragma once
// Internal to the GL renderer: draws the frame's 2D quads over the scene in order, in as few draws as the
// changes of texture allow.
#include <vector>

#include "engine/render/draw2d.h"
#include "engine/render/gl_cache.h"
#include "engine/render/gl_program.h"

namespace ks::gl {

class OverlayPass {
public:
    OverlayPass();
    ~OverlayPass();
    OverlayPass(const OverlayPass&) = delete;
    OverlayPass& operator=(const OverlayPass&) = delete;

    /// False: everything but the draw calls runs (measuring our CPU work apart from the GPU's).
    bool submit = true;
    /// Draws `quads` in order onto the bound framebuffer of `width` x `height`; returns the draw calls made.
    int draw(const Draw2D& quads, Cache& cache, int width, int height);

private:
    struct Batch {
        /// 0 while the batch holds only plain quads.
        GLuint texture;
        GLsizei first, count;
    };
    void addQuad(const Quad2D& q, float mode);

    Program program_;
    GLint screen_, texture_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<float> vertices_;
    std::vector<Batch> batches_;
};

} // namespace ks::gl
