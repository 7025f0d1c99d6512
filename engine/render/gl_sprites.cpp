/*
 * Turns live particles into world-space quads on the CPU and draws them with one call per system.
 * A draw sorts the non-empty systems by depth along the view, then for each one rebuilds the
 * shared vertex list, uploads it to the single buffer and draws before the next system overwrites
 * it. Particles within a system keep their own order. The GL context must be current from
 * construction to destruction.
 */
#include "engine/render/gl_sprites.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/gl_shaders.h"
#include "engine/render/gl_vertex_layout.h"

namespace ks::gl {
namespace {

constexpr int kFloatsPerVertex = kMeshFloatsPerVertex; // the normal is unused

// Additive leaves the background at full weight, so overlapping sprites only brighten; Opaque
// takes this branch as well.
void setBlend(Blend blend) {
    glEnable(GL_BLEND);
    if (blend == Blend::Alpha)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
}

} // namespace

SpritePass::SpritePass() : program_("sprites", shaders::kSpriteVertex, shaders::kSpriteFragment) {
    viewProjection_ = program_.uniform("uViewProjection");
    colour_ = program_.uniform("uColour");
    texture_ = program_.uniform("uTexture");
    soft_ = program_.uniform("uSoft");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // Must be bound before the attributes are defined, because each attribute pointer records the
    // buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    defineMeshAttributes();
}

SpritePass::~SpritePass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
}

// Each particle becomes two triangles: 6 vertices of 12 floats, 72 floats in all.
void SpritePass::build(const ParticleSystem& system, const SpriteView& view) {
    vertices_.clear();
    Mat4 toWorld = system.simulationToWorld();
    bool local = system.space == SimulationSpace::Local;
    for (const Particle& p : system.particles()) {
        // Only particles simulated in local space need the transform; the others already hold
        // world positions.
        Vec3 centre = local ? Vec3(toWorld * Vec4(p.position, 1.0f)) : p.position;
        Vec3 r = view.right * (p.size * 0.5f), u = view.up * (p.size * 0.5f);
        auto corner = [&](Vec3 pos, float s, float t) {
            vertices_.insert(vertices_.end(), {pos.x, pos.y, pos.z, 0, 0, -1, s, t, p.colour.r, p.colour.g,
                                               p.colour.b, p.colour.a});
        };
        // Clockwise as the camera sees it, though culling is off for sprites.
        corner(centre - r - u, 0, 0);
        corner(centre - r + u, 0, 1);
        corner(centre + r + u, 1, 1);
        corner(centre - r - u, 0, 0);
        corner(centre + r + u, 1, 1);
        corner(centre + r - u, 1, 0);
    }
}

int SpritePass::draw(const std::vector<ParticleSystem*>& systems, const SpriteView& view, Cache& cache) {
    if (!program_.valid())
        return 0;
    order_.clear();
    for (const ParticleSystem* s : systems)
        if (s->particleCount() > 0)
            order_.emplace_back(glm::dot(s->transform().position() - view.eye, view.forward), s);
    // Returns before any GL state is touched.
    if (order_.empty())
        return 0;
    // Larger depth first: a system 30 ahead of the eye is drawn before one at 5. Equal depths keep
    // the caller's order.
    std::stable_sort(order_.begin(), order_.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    glEnable(GL_DEPTH_TEST);
    // Solid geometry still hides sprites, but sprites do not hide one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    for (const auto& [depth, system] : order_) {
        build(*system, view);
        const Material* m = system->material.get();
        setBlend(m ? m->blend : Blend::Additive);
        Vec4 colour = m ? m->colour : Vec4(1, 1, 1, 1);
        glUniform4f(colour_, colour.r, colour.g, colour.b, colour.a);
        glUniform1i(soft_, m && m->texture ? 0 : 1);
        glBindTexture(GL_TEXTURE_2D, cache.texture(m ? m->texture : nullptr));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                     vertices_.data(), GL_STREAM_DRAW);
        if (submit)
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloatsPerVertex));
    }
    // Depth clears obey this mask too, so leaving it off would stop a later clear from working.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return static_cast<int>(order_.size());
}

} // namespace ks::gl
