#pragma once
// Internal to the GL renderer: draws particle systems as camera-facing squares, farthest system first.
#include <vector>

#include "engine/render/gl_cache.h"
#include "engine/render/gl_program.h"
#include "engine/render/particle_system.h"

namespace ks::gl {

/// The camera the sprites face.
struct SpriteView {
    Mat4 viewProjection;
    Vec3 eye, forward, right, up;
};

class SpritePass {
public:
    SpritePass();
    ~SpritePass();
    SpritePass(const SpritePass&) = delete;
    SpritePass& operator=(const SpritePass&) = delete;

    /// False: everything but the draw calls runs (measuring our CPU work apart from the GPU's).
    bool submit = true;
    /// Draws the systems' live particles onto the bound framebuffer; returns the draw calls made.
    int draw(const std::vector<ParticleSystem*>& systems, const SpriteView& view, Cache& cache);

private:
    void build(const ParticleSystem& system, const SpriteView& view);

    Program program_;
    GLint viewProjection_, colour_, texture_, soft_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<float> vertices_;
    std::vector<std::pair<float, const ParticleSystem*>> order_;
};

} // namespace ks::gl
