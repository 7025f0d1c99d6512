/*
 * Keeps GPU copies of meshes, textures and render targets, keyed by the address of the CPU object
 * and made when first asked for. Each entry watches its source through an expiring reference, so a
 * reused address is recognised and purge() can free what has died. Version numbers decide when
 * mesh and texture data is uploaded again. Textures that live only on the GPU are found through
 * the target entries, so target() must have run before texture() can return their colour image.
 * All of it, destructor included, needs the GL context current.
 */
#include "engine/render/gl_cache.h"

#include "engine/core/log.h"
#include "engine/render/gl_vertex_layout.h"

namespace ks::gl {
namespace {

constexpr int kFloatsPerVertex = kMeshFloatsPerVertex;

// The names stay in `g` after deletion, so the caller must reset or erase the entry. Deleting name
// 0 does nothing.
void releaseMesh(GpuMesh& g) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
}

/// Frees and forgets the GPU copies whose CPU objects are gone.
template <class Map, class Release> void dropExpired(Map& map, Release release) {
    for (auto it = map.begin(); it != map.end();) {
        if (it->second.source.expired()) {
            release(it->second);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

// Creates the GL objects once, then gives them new storage on each call, which discards the
// earlier picture. The framebuffer is left bound.
bool resizeTarget(GpuTarget& t, int width, int height) {
    if (!t.fbo) {
        glGenFramebuffers(1, &t.fbo);
        glGenTextures(1, &t.colour);
        glGenRenderbuffers(1, &t.depth);
    }
    t.width = width;
    t.height = height;
    glBindTexture(GL_TEXTURE_2D, t.colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There is only one level, and GL's default minifying filter expects mipmaps; without this the
    // texture would be incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete)
        log::error("renderer: a {} x {} render target is not usable", width, height);
    return complete;
}

void releaseTarget(GpuTarget& t) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.colour);
    glDeleteRenderbuffers(1, &t.depth);
    // Zeroed names mark the target as not created, so resizeTarget() makes new objects next time.
    t = GpuTarget{};
}

Cache::Cache() {
    // One white pixel stands in for a missing or unusable texture: multiplying by it leaves a
    // colour unchanged.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

Cache::~Cache() {
    for (auto& [key, g] : meshes_)
        releaseMesh(g);
    for (auto& [key, g] : textures_)
        glDeleteTextures(1, &g.id);
    for (auto& [key, t] : targets_)
        releaseTarget(t);
    glDeleteTextures(1, &white_);
}

const GpuMesh* Cache::mesh(const std::shared_ptr<Mesh>& m) {
    if (!m)
        return nullptr;
    GpuMesh& g = meshes_[m.get()];
    // A dead mesh at the same address is another mesh: start over.
    if (g.vao && g.source.expired()) {
        releaseMesh(g);
        g = GpuMesh{};
    }
    // The version is recorded for bad meshes too, so a rejected mesh is checked again only after
    // its version changes.
    if (!g.vao || g.version != m->version()) {
        g.source = m;
        upload(g, *m);
    }
    return g.bad ? nullptr : &g;
}

void Cache::upload(GpuMesh& g, const Mesh& m) {
    ++uploads_;
    bool wasBad = g.bad;
    g.version = m.version();
    std::string error;
    g.bad = !m.validate(error);
    // The objects are made even for a bad mesh, because mesh() takes a zero `vao` as never
    // uploaded and would come back here on every call.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        // The vertex array remembers this index buffer binding, so it must be bound first. The
        // attribute setup likewise captures the vertex buffer bound at that moment.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        defineMeshAttributes();
    }
    if (g.bad) {
        // Warns only when the mesh turns bad, not for each further bad version.
        if (!wasBad)
            log::warn("mesh '{}' is not drawn: {}", m.name, error);
        return;
    }
    scratch_.resize(m.positions.size() * kFloatsPerVertex);
    for (size_t i = 0; i < m.positions.size(); ++i) {
        float* v = &scratch_[i * kFloatsPerVertex];
        // Absent attributes get defaults: normal up, texture coordinates zero, colour white.
        Vec3 n = m.normals.empty() ? Vec3(0, 1, 0) : m.normals[i];
        Vec2 uv = m.uvs.empty() ? Vec2(0, 0) : m.uvs[i];
        Vec4 c = m.colours.empty() ? Vec4(1, 1, 1, 1) : m.colours[i];
        // Position, normal, texture coordinates and colour take 3 + 3 + 2 + 4 = 12 floats, in the
        // order defineMeshAttributes() must describe.
        const float values[kFloatsPerVertex] = {m.positions[i].x,
                                                m.positions[i].y,
                                                m.positions[i].z,
                                                n.x,
                                                n.y,
                                                n.z,
                                                uv.x,
                                                uv.y,
                                                c.r,
                                                c.g,
                                                c.b,
                                                c.a};
        std::copy(values, values + kFloatsPerVertex, v);
    }
    indexScratch_.clear();
    g.submeshes.clear();
    for (const auto& indices : m.submeshes) {
        // Each submesh is kept as first index and count in one joined buffer: lists of 6 and 3
        // indices become (0, 6) and (6, 3).
        g.submeshes.emplace_back(static_cast<GLsizei>(indexScratch_.size()),
                                 static_cast<GLsizei>(indices.size()));
        indexScratch_.insert(indexScratch_.end(), indices.begin(), indices.end());
    }
    GLenum usage = m.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(g.vao);
    // Unlike the index buffer, this binding does not come back with the vertex array, so it is set
    // again before the data goes in.
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(),
                 usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indexScratch_.size() * sizeof(std::uint32_t)), indexScratch_.data(),
                 usage);
}

GLuint Cache::texture(const std::shared_ptr<const Texture>& t) {
    if (!t)
        return white_;
    if (t->gpuOnly) {
        // Looks up without inserting, so asking for a target that was never drawn leaves no empty
        // entry and gives white.
        auto it = targets_.find(t.get());
        return it != targets_.end() && !it->second.source.expired() ? it->second.colour : white_;
    }
    GpuTexture& g = textures_[t.get()];
    if (g.id && g.source.expired()) {
        glDeleteTextures(1, &g.id);
        g = GpuTexture{};
    }
    // Smoothness counts as a change because upload() is where the filters are set.
    if (!g.id || g.version != t->version || g.smooth != t->smooth) {
        g.source = t;
        upload(g, *t);
    }
    return g.bad ? white_ : g.id;
}

void Cache::upload(GpuTexture& g, const Texture& t) {
    ++uploads_;
    // Runs before the version, size and pixels are read, so that whatever it changes is part of
    // this upload.
    t.paintIfWaiting();
    bool wasBad = g.bad;
    g.version = t.version;
    g.smooth = t.smooth;
    // Four bytes a pixel, so 256 x 128 expects 131072. Widening before the multiplication avoids
    // int overflow, and a size of zero or less gives 0, which counts as bad.
    size_t expected =
        t.width > 0 && t.height > 0 ? static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4 : 0;
    g.bad = expected == 0 || t.pixels.size() != expected;
    if (g.bad) {
        if (!wasBad)
            log::warn("texture '{}' has no usable pixels ({} x {}, {} bytes): drawn white", t.name, t.width,
                      t.height, t.pixels.size());
        return;
    }
    if (!g.id)
        glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t.pixels.data());
    // Builds the smaller levels from the image just uploaded, so it has to follow glTexImage2D.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t.smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

GpuTarget* Cache::target(const RenderTexture& rt) {
    const auto& tex = rt.texture();
    // Keyed by the colour texture rather than the render texture, since that is the address
    // texture() searches for.
    GpuTarget& t = targets_[tex.get()];
    if (t.fbo && t.source.expired())
        releaseTarget(t);
    // Set after the release above, which clears the whole entry.
    t.source = tex;
    if (!t.fbo || t.width != rt.width() || t.height != rt.height())
        if (!resizeTarget(t, rt.width(), rt.height()))
            return nullptr;
    return &t;
}

// Restarts the upload count and frees copies whose source has died. Pointers that mesh() or
// target() returned for those entries are invalid afterwards.
void Cache::purge() {
    uploads_ = 0;
    dropExpired(meshes_, releaseMesh);
    dropExpired(textures_, [](GpuTexture& g) { glDeleteTextures(1, &g.id); });
    dropExpired(targets_, releaseTarget);
}

} // namespace ks::gl
