/*
 * Turns the frame's 2D quads into one vertex stream and draws it over the bound framebuffer in
 * list order. draw() drops the quads it cannot show, has addQuad() append six vertices for each of
 * the others and groups neighbours into batches, then uploads the stream once and draws batch by
 * batch. The vectors are members so that their memory is reused from frame to frame.
 */
#include "engine/render/gl_overlay.h"

#include <cmath>

#include "engine/render/gl_shaders.h"
#include "engine/render/gl_vertex_layout.h"

namespace ks::gl {
namespace {

constexpr int kFloatsPerVertex = 9; // position 2, uv 2, colour 4, mode 1

/// How a quad uses its texture (the shader's vMode).
constexpr float kTextured = 0.0f, kAlphaMask = 1.0f, kPlain = 2.0f;

// Rejects infinite, NaN and zero sizes. A negative size passes: it flips the quad, which still
// shows because draw() turns face culling off.
bool drawable(const Quad2D& q) {
    Vec2 size = q.max - q.min;
    return std::isfinite(size.x) && std::isfinite(size.y) && size.x != 0.0f && size.y != 0.0f &&
           std::isfinite(q.rotation);
}

} // namespace

OverlayPass::OverlayPass() : program_("overlay", shaders::kOverlayVertex, shaders::kOverlayFragment) {
    screen_ = program_.uniform("uScreen");
    texture_ = program_.uniform("uTexture");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    defineFloatAttributes({2, 2, 4, 1}); // sums to kFloatsPerVertex
}

OverlayPass::~OverlayPass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
}

// Rotates in degrees around the pivot: at 90 degrees an offset of (1, 0) becomes (0, 1). The
// corners go out as the triangles 0-1-2 and 0-2-3.
void OverlayPass::addQuad(const Quad2D& q, float mode) {
    float a = glm::radians(q.rotation);
    float c = std::cos(a), s = std::sin(a);
    auto corner = [&](Vec2 p, Vec2 uv) {
        Vec2 d = p - q.pivot;
        Vec2 r = q.rotation != 0.0f ? q.pivot + Vec2(d.x * c - d.y * s, d.x * s + d.y * c) : p;
        vertices_.insert(vertices_.end(),
                         {r.x, r.y, uv.x, uv.y, q.colour.r, q.colour.g, q.colour.b, q.colour.a, mode});
    };
    Vec2 p0 = q.min, p1(q.max.x, q.min.y), p2 = q.max, p3(q.min.x, q.max.y);
    Vec2 t0 = q.uvMin, t1(q.uvMax.x, q.uvMin.y), t2 = q.uvMax, t3(q.uvMin.x, q.uvMax.y);
    corner(p0, t0);
    corner(p1, t1);
    corner(p2, t2);
    corner(p0, t0);
    corner(p2, t2);
    corner(p3, t3);
}

int OverlayPass::draw(const Draw2D& quads, Cache& cache, int width, int height) {
    if (quads.quads().empty() || !program_.valid())
        return 0;
    vertices_.clear();
    batches_.clear();
    // Plain quads draw with any texture bound, so only a change of texture starts a new batch.
    const Texture* lastTexture = nullptr;
    GLuint lastId = 0;
    for (const Quad2D& q : quads.quads()) {
        if (!drawable(q))
            continue;
        const Texture* t = q.texture.get();
        // Remembered across plain quads, so a run of quads sharing one texture asks the cache
        // once.
        if (t && t != lastTexture) {
            lastTexture = t;
            lastId = cache.texture(q.texture);
        }
        GLuint texture = t ? lastId : 0;
        auto first = static_cast<GLsizei>(vertices_.size() / kFloatsPerVertex);
        addQuad(q, !t ? kPlain : q.alphaMask ? kAlphaMask : kTextured);
        Batch* last = batches_.empty() ? nullptr : &batches_.back();
        // For plain, A, plain, B the first three share one batch of 18 vertices, which takes A's
        // id when A arrives; B starts another at vertex 18.
        if (last && (texture == 0 || last->texture == 0 || last->texture == texture)) {
            last->count += 6;
            if (texture)
                last->texture = texture;
        } else {
            batches_.push_back({texture, first, 6});
        }
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that an opaque target stays opaque: a quad of alpha 0.5
    // leaves 0.5 + 1 * 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    glUniform2f(screen_, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                 GL_STREAM_DRAW);
    for (const Batch& b : batches_) {
        glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture : cache.white());
        if (submit)
            glDrawArrays(GL_TRIANGLES, b.first, b.count);
    }
    return static_cast<int>(batches_.size());
}

} // namespace ks::gl
