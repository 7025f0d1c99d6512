#pragma once
// Internal to the GL renderer: the GPU copies of meshes, textures and render textures, kept while
// their CPU objects live and refreshed when their version changes.
#include <epoxy/gl.h>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace ks::gl {

/// A mesh on the GPU: one interleaved vertex buffer and every submesh's indices in one index buffer.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    /// Index offset (in indices) and count of each submesh.
    std::vector<std::pair<GLsizei, GLsizei>> submeshes;
    std::uint32_t version = 0;
    /// The CPU mesh failed validation: drawn as nothing.
    bool bad = false;
    std::weak_ptr<const Mesh> source;
};

struct GpuTexture {
    GLuint id = 0;
    std::uint32_t version = 0;
    bool smooth = true;
    bool bad = false;
    std::weak_ptr<const Texture> source;
};

/// A framebuffer with a colour texture and a depth buffer.
struct GpuTarget {
    GLuint fbo = 0, colour = 0, depth = 0;
    int width = 0, height = 0;
    std::weak_ptr<const Texture> source;
};

/// (Re)allocates a target's storage at a size; the framebuffer is complete afterwards or `false`.
bool resizeTarget(GpuTarget& t, int width, int height);
void releaseTarget(GpuTarget& t);

class Cache {
public:
    Cache();
    ~Cache();
    Cache(const Cache&) = delete;
    Cache& operator=(const Cache&) = delete;

    /// The GPU copy of a mesh, uploaded or refreshed as needed; nullptr when the mesh cannot be drawn.
    const GpuMesh* mesh(const std::shared_ptr<Mesh>& m);
    /// The GL texture to sample for `t`: its upload, a render texture's colour, or the white fallback.
    GLuint texture(const std::shared_ptr<const Texture>& t);
    /// The framebuffer of a render texture, sized to it.
    GpuTarget* target(const RenderTexture& rt);
    /// A 1 x 1 white texture.
    GLuint white() const { return white_; }
    /// Frees the copies whose CPU objects are gone.
    void purge();
    /// Mesh and texture uploads since the last purge.
    int uploads() const { return uploads_; }

private:
    void upload(GpuMesh& g, const Mesh& m);
    void upload(GpuTexture& g, const Texture& t);

    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Texture*, GpuTexture> textures_;
    std::unordered_map<const Texture*, GpuTarget> targets_;
    GLuint white_ = 0;
    int uploads_ = 0;
    std::vector<float> scratch_;
    std::vector<std::uint32_t> indexScratch_;
};

} // namespace ks::gl
