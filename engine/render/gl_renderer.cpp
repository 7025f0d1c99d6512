/*
 * Draws a world in two steps per frame: render() draws the enabled cameras, then afterGui() adds
 * the 2D quads and shows the result. render() must come first, since it picks the target and
 * resets the statistics that afterGui() adds to. Within it the sun's shadow map is drawn once and
 * shared; then each camera culls the renderers into a common queue and draws opaque items, sky,
 * transparent items and sprites. The passes rely on a common depth function, depth mask and
 * winding, so drawSky() and drawItems() put these back when they finish.
 */
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl_cache.h"
#include "engine/render/gl_lit_programs.h"
#include "engine/render/gl_overlay.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_shaders.h"
#include "engine/render/gl_sprites.h"
#include "engine/render/light.h"
#include "engine/render/png_file.h"
#include "engine/render/render_queue.h"
#include "engine/render/shadow_fit.h"
#include "engine/render/untracked_allocations.h"
#include "engine/render/window.h"

namespace ks {
namespace {

using Clock = std::chrono::steady_clock;

/// How far from the camera shadows are drawn, metres.
constexpr float kShadowDistance = 60.0f;
// Sizes the arrays in Lighting and is also the element count useVariant() uploads, however many
// lights are in use.
constexpr int kMaxPointLights = 4;

float secondsSince(Clock::time_point t) {
    return std::chrono::duration<float>(Clock::now() - t).count();
}

/// CPU time this thread has used, seconds: time spent waiting for the GPU does not count.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// The light state shared by every lit draw of one camera.
struct Lighting {
    Vec3 ambient{0, 0, 0};
    Vec3 sunDirection{0, -1, 0};
    // Black means no sun: prepareSun() leaves these defaults when no directional light is enabled,
    // and the lit shader still gets valid values.
    Vec3 sunColour{0, 0, 0};
    // Same values as LitFeatures::shadows: 0 none, 1 hard, 2 soft.
    int shadowMode = 0;
    float shadowStrength = 1.0f;
    Mat4 lightViewProjection{1.0f};
    int pointCount = 0;
    // Position in xyz, range in w. Only the first `pointCount` entries of the two arrays are
    // filled.
    Vec4 pointPositionRange[kMaxPointLights];
    Vec3 pointColour[kMaxPointLights];
};

/// A switched-off light, camera or emitter takes no part in the frame.
template <class T> std::vector<T*> enabledOnly(std::vector<T*> all) {
    // The order found in the world is kept. It decides which directional light becomes the sun and
    // which of two cameras of equal depth draws first.
    std::erase_if(all, [](const T* c) { return !c->enabled(); });
    return all;
}

/// A sky variant (gradient or textured) and its uniforms.
struct SkyProgram {
    gl::Program program;
    GLint inverseViewProjection, zenith, horizon, ground, texture;
    explicit SkyProgram(bool textured)
        : program("sky", gl::shaders::kSkyVertex, gl::shaders::kSkyFragment,
                  textured ? "#define TEXTURED 1\n" : "#define TEXTURED 0\n"),
          inverseViewProjection(program.uniform("uInverseViewProjection")),
          zenith(program.uniform("uZenith")), horizon(program.uniform("uHorizon")),
          ground(program.uniform("uGround")), texture(program.uniform("uTexture")) {}
};

} // namespace

// The GL objects and the state of the current frame. Its members create and delete GL objects, so
// the GL context must be current when it is made and when it is destroyed.
struct GlRenderer::Impl {
    Window& window;
    int fixedWidth, fixedHeight;
    gl::Cache cache;
    gl::LitPrograms lit;
    gl::Program depth{"depth", gl::shaders::kDepthVertex, gl::shaders::kDepthFragment};
    /// Gradient and textured, made when first drawn.
    std::unique_ptr<SkyProgram> skies[2];
    // Members initialise in order of declaration, so these must stay below `depth`, whose program
    // they query.
    GLint depthModel = depth.uniform("uModel"), depthViewProjection = depth.uniform("uViewProjection");
    gl::OverlayPass overlay;
    gl::SpritePass sprites;
    /// The frame's own buffer, when frames are kept (see setKeepFrames) or the window is hidden.
    gl::GpuTarget frame;
    /// What the screen cameras draw into this frame: `frame`, or the window's own framebuffer.
    gl::GpuTarget screen;
    bool keepFrames = false;
    /// The last frame was drawn straight into the window.
    bool drewDirect = false;
    // `emptyVao` has no attributes. The sky is drawn without vertex data, but a core profile still
    // needs a vertex array bound to draw.
    GLuint shadowFbo = 0, shadowMap = 0, emptyVao = 0;
    // Side of the shadow map's present storage in texels; 0 only until the constructor allocates
    // it.
    int shadowSize = 0;
    std::shared_ptr<Material> fallback = Material::create("fallback", Vec4(0.8f, 0.8f, 0.8f, 1.0f));
    RenderQueue queue, casters;
    // These lists hold plain pointers into the world. render() collects them anew each frame, and
    // they are not to be used after the world changes.
    std::vector<MeshRenderer*> renderers;
    std::vector<ParticleSystem*> particles;
    std::vector<Light*> lights;
    RenderStats stats;
    /// The sun and its shadow map, shared by every camera of the frame.
    Lighting sun;
    bool submit = true;

    Impl(Window& w, int width, int height) : window(w), fixedWidth(width), fixedHeight(height) {
        glGenVertexArrays(1, &emptyVao);
        glGenFramebuffers(1, &shadowFbo);
        glGenTextures(1, &shadowMap);
        // One texel is enough to make the map a complete depth texture, so drawItems() can bind it
        // and useVariant() can divide by its size before any light casts shadows.
        sizeShadowMap(1);
        chooseTarget();
    }
    // `screen` is not released: it is either the window's framebuffer or a copy of the ids in
    // `frame`, which would then be deleted twice.
    ~Impl() {
        gl::releaseTarget(frame);
        glDeleteFramebuffers(1, &shadowFbo);
        glDeleteTextures(1, &shadowMap);
        glDeleteVertexArrays(1, &emptyVao);
    }

    // The fixed size counts only when both sides are positive: 640 x 0 falls back to the window's
    // width and height alike.
    int width() const { return fixedWidth > 0 && fixedHeight > 0 ? fixedWidth : window.drawableWidth(); }
    int height() const { return fixedWidth > 0 && fixedHeight > 0 ? fixedHeight : window.drawableHeight(); }

    /// A shown window whose size the frames have takes them straight into its framebuffer: no copy, no
    /// buffer of our own; else they go to `frame`.
    bool drawsDirect() const {
        return window.visible() && !keepFrames && width() == window.drawableWidth() &&
               height() == window.drawableHeight();
    }

    // Fixes the target for the whole frame. `drewDirect` keeps the answer, because the window or
    // `keepFrames` may change before the frame is presented or read back.
    void chooseTarget() {
        drewDirect = drawsDirect();
        if (drewDirect) {
            // A default target has framebuffer id 0, which is the window's own.
            screen = gl::GpuTarget{};
            screen.width = width();
            screen.height = height();
            return;
        }
        if (frame.width != width() || frame.height != height())
            gl::resizeTarget(frame, width(), height());
        // Copied after the resize, so that `screen` takes over the current ids and size.
        screen = frame;
    }

    // Reallocating drops the map's contents, so the size has to be settled before drawShadowMap()
    // runs. It leaves the shadow framebuffer bound.
    void sizeShadowMap(int size) {
        if (size == shadowSize)
            return;
        shadowSize = size;
        glBindTexture(GL_TEXTURE_2D, shadowMap);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
        // Lookups outside the map read depth 1, the far plane. With the LEQUAL comparison below, a
        // reference depth up to 1 passes there, so surfaces beyond the map count as lit.
        const float border[] = {1, 1, 1, 1};
        glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
        // Sampling compares a reference depth with the stored one and returns the result of the
        // test instead of the depth itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
        // The framebuffer has depth only, so it must not expect a colour buffer to draw to or read
        // from.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }

    // One frame.
    void render(World& world, SceneLighting& scene);
    void drawCamera(const Camera& camera, SceneLighting& scene);
    void prepareSun(const Camera* shadowCamera);
    Lighting gatherLights(const Camera& camera, SceneLighting& scene);
    void drawShadowMap();
    void clearTarget(const Camera& camera, bool skyCovers);
    SkyProgram& skyProgram(bool textured);
    void drawSky(const Material& sky, const Mat4& viewProjection);
    void drawItems(const std::vector<DrawItem>& items, const Mat4& viewProjection, const Lighting& lighting);
    gl::LitProgram& useVariant(const gl::LitFeatures& f, unsigned pass, const Mat4& viewProjection,
                               const Lighting& lighting);
    void setMaterial(const Material& m, const gl::LitProgram& p);
    void present();
};

void GlRenderer::Impl::render(World& world, SceneLighting& scene) {
    stats = RenderStats{};
    chooseTarget();
    // uploads() counts from the last purge, so purging at the start of the frame makes the number
    // afterGui() stores belong to this frame alone.
    cache.purge();
    renderers = world.findAllOfType<MeshRenderer>();
    particles = enabledOnly(world.findAllOfType<ParticleSystem>());
    lights = enabledOnly(world.findAllOfType<Light>());
    std::vector<Camera*> cameras = enabledOnly(world.findAllOfType<Camera>());
    // Render-texture cameras first, so screen cameras can show their pictures; then by depth.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        // A screen camera of depth 0, a texture camera of depth 5 and a screen camera of depth -1
        // draw as: texture 5, screen -1, screen 0.
        if ((a->target != nullptr) != (b->target != nullptr))
            return a->target != nullptr;
        return a->depth < b->depth;
    });
    // The shadow map is fitted to the screen's view; pictures of other cameras share it.
    auto first = std::find_if(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->target; });
    // Must come before the camera loop: each camera copies `sun` and samples the finished shadow
    // map. It can leave the shadow framebuffer bound, so what follows binds its own target.
    prepareSun(first != cameras.end() ? *first : nullptr);
    // Black where no camera draws; the first screen camera that clears its colour covers it all anyway.
    bool covered =
        first != cameras.end() && ((*first)->clear == ClearMode::Sky || (*first)->clear == ClearMode::Colour);
    // Also taken when the first screen camera clears only depth or nothing; otherwise it would
    // draw over what an earlier frame left in the buffer.
    if (!covered) {
        glBindFramebuffer(GL_FRAMEBUFFER, screen.fbo);
        glViewport(0, 0, screen.width, screen.height);
        glClearColor(0, 0, 0, 1);
        // glClear obeys the depth mask: with writes off the depth buffer would keep its old
        // values.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* c : cameras)
        drawCamera(*c, scene);
    stats.cameras = static_cast<int>(cameras.size());
}

// Draws one camera into its render texture or the screen; a render texture without a usable
// framebuffer is skipped. The statistics are added to, not set, because several cameras share a
// frame.
void GlRenderer::Impl::drawCamera(const Camera& camera, SceneLighting& scene) {
    const gl::GpuTarget* target = camera.target ? cache.target(*camera.target) : &screen;
    if (!target)
        return;
    float aspect = static_cast<float>(target->width) / static_cast<float>(target->height);
    Mat4 view = camera.viewMatrix();
    Mat4 projection = camera.projectionMatrix(aspect);
    Mat4 viewProjection = projection * view;
    Lighting lighting = gatherLights(camera, scene);

    // The camera's own sky goes before the scene's.
    const Material* skyMaterial = camera.sky ? camera.sky.get() : scene.sky.get();
    bool drawsSky = camera.clear == ClearMode::Sky && skyMaterial;
    glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
    glViewport(0, 0, target->width, target->height);
    // Only a sky program that works may stand in for the colour clear. If it failed to compile,
    // drawSky() would draw nothing and leave the old picture showing.
    clearTarget(camera, drawsSky && skyProgram(skyMaterial->texture != nullptr).program.valid());
    Vec3 eye = camera.transform().position(), forward = camera.transform().forward();
    Clock::time_point cull = Clock::now();
    // The queue is rebuilt for each camera, so its lists must be drawn before the next camera's
    // turn.
    queue.build(renderers, Frustum::fromMatrix(viewProjection), eye, forward);
    stats.cullSortSeconds += secondsSince(cull);
    stats.culled += queue.culled();
    drawItems(queue.opaque(), viewProjection, lighting);
    // The sky goes behind what is drawn: after the opaque pass the depth test skips the covered pixels.
    if (drawsSky)
        drawSky(*skyMaterial, viewProjection);
    // Blended items write no depth, so a sky drawn after them would cover them wherever nothing
    // opaque lies behind.
    drawItems(queue.transparent(), viewProjection, lighting);
    stats.drawCalls += sprites.draw(
        particles, {viewProjection, eye, forward, camera.transform().right(), camera.transform().up()},
        cache);
}

// Makes the first enabled directional light the sun and, if it casts shadows, fits and draws its
// map. Starting from a fresh Lighting keeps last frame's sun from lingering. Without shadows or a
// screen camera the sun still shines, with `shadowMode` left at 0.
void GlRenderer::Impl::prepareSun(const Camera* shadowCamera) {
    sun = Lighting{};
    auto found = std::find_if(lights.begin(), lights.end(),
                              [](const Light* l) { return l->type == LightType::Directional; });
    if (found == lights.end())
        return;
    const Light& light = **found;
    sun.sunDirection = glm::normalize(light.transform().forward());
    sun.sunColour = Vec3(light.colour) * light.intensity;
    if (light.shadows == ShadowType::None || !shadowCamera)
        return;
    Clock::time_point fit = Clock::now();
    // Resized first, because fitShadow() takes the new size and the drawing uses it as its
    // viewport.
    sizeShadowMap(shadowMapSize(light.shadowResolution));
    Mat4 view = shadowCamera->viewMatrix();
    Mat4 projection =
        shadowCamera->projectionMatrix(static_cast<float>(screen.width) / static_cast<float>(screen.height));
    sun.lightViewProjection = fitShadow(sun.sunDirection, view, projection, shadowCamera->nearClip,
                                        shadowCamera->farClip, kShadowDistance, shadowSize);
    sun.shadowMode = light.shadows == ShadowType::Hard ? 1 : 2;
    sun.shadowStrength = std::clamp(light.shadowStrength, 0.0f, 1.0f);
    // Culled against the light's volume instead of the camera's, so an object out of view can
    // still throw its shadow into the picture.
    casters.build(renderers, Frustum::fromMatrix(sun.lightViewProjection), light.transform().position(),
                  sun.sunDirection, true);
    stats.cullSortSeconds += secondsSince(fit);
    drawShadowMap();
}

// Works on a copy of `sun`, so one camera's ambient and point lights do not carry over to the
// next. Lights beyond the fourth are left out for this camera.
Lighting GlRenderer::Impl::gatherLights(const Camera& camera, SceneLighting& scene) {
    Lighting l = sun;
    l.ambient = scene.ambient;
    // The point lights whose reach comes nearest the camera.
    std::vector<std::pair<float, const Light*>> points;
    Vec3 eye = camera.transform().position();
    for (const Light* light : lights)
        if (light->type == LightType::Point)
            points.emplace_back(glm::length(light->transform().position() - eye) - light->range, light);
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [reach, p] : points) {
        if (l.pointCount == kMaxPointLights)
            break;
        // The floor keeps the range above zero for the shader.
        l.pointPositionRange[l.pointCount] = Vec4(p->transform().position(), std::max(p->range, 0.001f));
        // The count moves on only here, after both arrays have filled the same slot.
        l.pointColour[l.pointCount++] = Vec3(p->colour) * p->intensity;
    }
    return l;
}

// Draws the depth of the items in `casters` as seen from the sun; prepareSun() must have built
// that queue and set the matrix. Only its opaque list is drawn, so items queued as transparent
// cast no shadow.
void GlRenderer::Impl::drawShadowMap() {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, shadowSize, shadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (!depth.valid())
        return;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // With culling off both sides of a surface cast, so open or single-sided meshes throw shadows
    // whichever way they face.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more on steep slopes, so that a lit surface
    // does not shadow itself through rounding.
    glPolygonOffset(1.5f, 3.0f);
    depth.use();
    glUniformMatrix4fv(depthViewProjection, 1, GL_FALSE, &sun.lightViewProjection[0][0]);
    for (const DrawItem& item : casters.opaque()) {
        const gl::GpuMesh* g = cache.mesh(item.renderer->mesh);
        // The item may name a submesh the uploaded mesh does not have; indexing with it would run
        // past the vector.
        if (!g || item.submesh >= static_cast<int>(g->submeshes.size()))
            continue;
        glBindVertexArray(g->vao);
        glUniformMatrix4fv(depthModel, 1, GL_FALSE, &(*item.model)[0][0]);
        // `first` counts indices while GL wants a byte offset: index 36 is byte 144.
        auto [first, count] = g->submeshes[static_cast<size_t>(item.submesh)];
        if (submit)
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<size_t>(first) * sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }
    // Left on, the offset would shift the depth of the cameras' own triangles.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::Impl::clearTarget(const Camera& camera, bool skyCovers) {
    switch (camera.clear) {
    case ClearMode::Sky:
        // The sky is drawn over every pixel the scene leaves at the far plane: only depth needs clearing.
        if (skyCovers) {
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Without a usable sky the camera is cleared to its background colour.
        [[fallthrough]];
    case ClearMode::Colour:
        glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    // Keeps the picture already there and draws in front of it, whatever its depth was.
    case ClearMode::Depth:
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case ClearMode::Nothing:
        break;
    }
}

// Slot 0 is the gradient, slot 1 the textured sky. A failed program stays in its slot, so
// compiling is tried once and callers check valid().
SkyProgram& GlRenderer::Impl::skyProgram(bool textured) {
    auto& slot = skies[textured ? 1 : 0];
    if (!slot)
        slot = std::make_unique<SkyProgram>(textured);
    return *slot;
}

void GlRenderer::Impl::drawSky(const Material& m, const Mat4& viewProjection) {
    const SkyProgram& sky = skyProgram(m.texture != nullptr);
    if (!sky.program.valid())
        return;
    Mat4 inverse = glm::inverse(viewProjection);
    glEnable(GL_DEPTH_TEST);
    // The sky lies at the far plane, where the cleared depth is equal to its own: LESS would
    // reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    sky.program.use();
    glUniformMatrix4fv(sky.inverseViewProjection, 1, GL_FALSE, &inverse[0][0]);
    glUniform4fv(sky.zenith, 1, &m.colour[0]);
    glUniform4fv(sky.horizon, 1, &m.horizonColour[0]);
    glUniform4fv(sky.ground, 1, &m.groundColour[0]);
    if (m.texture) {
        glUniform1i(sky.texture, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, cache.texture(m.texture));
    }
    // One triangle of three vertices, with no attributes to feed it.
    glBindVertexArray(emptyVao);
    if (submit)
        glDrawArrays(GL_TRIANGLES, 0, 3);
    // drawItems() does not set the depth function itself, so LESS has to be restored here.
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;
}

// Program `p` must already be in use, because glUniform writes to the current program. The blend
// and depth mask chosen here last until the next material, and drawItems() resets them at its end.
void GlRenderer::Impl::setMaterial(const Material& m, const gl::LitProgram& p) {
    glUniform4fv(p.colour, 1, &m.colour[0]);
    if (m.texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, cache.texture(m.texture));
    }
    switch (m.blend) {
    case Blend::Opaque:
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        break;
    case Blend::Alpha:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are tested against depth but do not write it, so they cannot hide
        // another one drawn later behind them.
        glDepthMask(GL_FALSE);
        break;
    case Blend::Additive:
        glEnable(GL_BLEND);
        // Adds the source's light to what is there without dimming it, so overlapping additive
        // surfaces give the same sum in either order.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glDepthMask(GL_FALSE);
        break;
    }
}

// Makes the variant current and gives it the shared uniforms if it has not had them in this pass.
// Uniform values stay with their program, so coming back to a variant needs only use(). A new
// variant has pass 0 and beginPass() starts at 1, so its first use sets them.
gl::LitProgram& GlRenderer::Impl::useVariant(const gl::LitFeatures& f, unsigned pass,
                                             const Mat4& viewProjection, const Lighting& l) {
    gl::LitProgram& p = lit.get(f);
    p.program.use();
    if (p.pass == pass)
        return p;
    // The camera's and the lights' uniforms, once per variant and pass.
    p.pass = pass;
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniformMatrix4fv(p.lightViewProjection, 1, GL_FALSE, &l.lightViewProjection[0][0]);
    glUniform3fv(p.ambient, 1, &l.ambient[0]);
    glUniform3fv(p.sunDirection, 1, &l.sunDirection[0]);
    glUniform3fv(p.sunColour, 1, &l.sunColour[0]);
    glUniform1f(p.shadowStrength, l.shadowStrength);
    glUniform1f(p.shadowTexel, 1.0f / static_cast<float>(shadowSize));
    glUniform1i(p.pointCount, l.pointCount);
    glUniform4fv(p.pointPositionRange, kMaxPointLights, &l.pointPositionRange[0][0]);
    glUniform3fv(p.pointColour, kMaxPointLights, &l.pointColour[0][0]);
    // These are texture units: setMaterial() binds the material's texture to 0 and drawItems()
    // binds the shadow map to 1.
    glUniform1i(p.texture, 0);
    glUniform1i(p.shadowMap, 1);
    return p;
}

// Draws the items in the order given, skipping GL calls for a program, material, vertex array or
// winding that is already set. That memory is local to the call, because other passes change the
// GL state in between.
void GlRenderer::Impl::drawItems(const std::vector<DrawItem>& items, const Mat4& viewProjection,
                                 const Lighting& l) {
    if (items.empty())
        return;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces wind clockwise as seen, in a left-handed world.
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    // Each call is a pass of its own, since the matrices and lights can differ from the last
    // one's.
    unsigned pass = lit.beginPass();
    const gl::LitProgram* program = nullptr;
    const Material* current = nullptr;
    GLuint vao = 0;
    bool mirrored = false;
    for (const DrawItem& item : items) {
        const gl::GpuMesh* g = cache.mesh(item.renderer->mesh);
        if (!g || item.submesh >= static_cast<int>(g->submeshes.size()))
            continue;
        const Material* m = item.material ? item.material : fallback.get();
        gl::LitFeatures features{m->shading == Shading::Lit, m->texture != nullptr,
                                 item.receiveShadows ? l.shadowMode : 0, l.pointCount > 0};
        // Checked before use, so that an item whose variant did not compile is skipped without
        // disturbing the current program and material.
        gl::LitProgram& p = lit.get(features);
        if (!p.program.valid())
            continue;
        if (&p != program) {
            program = &useVariant(features, pass, viewProjection, l);
            // The colour uniform belongs to the program, so the same material has to be set again
            // on the new one.
            current = nullptr;
        }
        if (m != current)
            setMaterial(*(current = m), p);
        if (g->vao != vao)
            glBindVertexArray(vao = g->vao);
        // The determinant is negative when an odd number of axes is mirrored: a scale of (-1, 1,
        // 1) gives -1, while (-1, -1, 1) gives 1 and keeps the winding.
        Mat3 linear(*item.model);
        float det = glm::determinant(linear);
        // A mirrored object turns its triangles' winding around.
        if ((det < 0.0f) != mirrored)
            glFrontFace((mirrored = det < 0.0f) ? GL_CCW : GL_CW);
        // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
        // scales the normal's x by 0.5. An object flattened to zero along an axis has no inverse
        // and uses its matrix as it is.
        Mat3 normalMatrix = det != 0.0f ? glm::transpose(glm::inverse(linear)) : linear;
        glUniformMatrix4fv(p.model, 1, GL_FALSE, &(*item.model)[0][0]);
        glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
        auto [first, count] = g->submeshes[static_cast<size_t>(item.submesh)];
        if (submit)
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<size_t>(first) * sizeof(std::uint32_t)));
        // Counted with `submit` off as well, so the statistics stay comparable.
        ++stats.drawCalls;
    }
    glFrontFace(GL_CW);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Shows the finished frame. A hidden window is not swapped; its picture stays in `frame`, where
// readFrame() finds it.
void GlRenderer::Impl::present() {
    if (!window.visible())
        return;
    if (drewDirect) {
        window.swap();
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    int w = window.drawableWidth(), h = window.drawableHeight();
    // Only colour is copied. At equal sizes each pixel maps to one pixel and NEAREST copies it
    // exactly; otherwise LINEAR smooths the scaling.
    glBlitFramebuffer(0, 0, frame.width, frame.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                      frame.width == w && frame.height == h ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    window.swap();
}

GlRenderer::GlRenderer(Window& window, int width, int height)
    : impl_(std::make_unique<Impl>(window, width, height)) {}

GlRenderer::~GlRenderer() = default;

int GlRenderer::width() const {
    return impl_->width();
}

int GlRenderer::height() const {
    return impl_->height();
}

void GlRenderer::render(World& world) {
    KS_UNTRACKED_LIBRARY_ALLOCATIONS;
    double start = threadCpuSeconds();
    impl_->render(world, lighting_);
    // Stored after the call, because Impl::render() resets the statistics when it starts.
    impl_->stats.cpuSeconds = static_cast<float>(threadCpuSeconds() - start);
}

// Finishes the frame begun by render(), on the same target. The quads are cleared once drawn, so
// they have to be added again for the next frame.
void GlRenderer::afterGui(World&) {
    KS_UNTRACKED_LIBRARY_ALLOCATIONS;
    double start = threadCpuSeconds();
    const gl::GpuTarget& screen = impl_->screen;
    glBindFramebuffer(GL_FRAMEBUFFER, screen.fbo);
    glViewport(0, 0, screen.width, screen.height);
    impl_->stats.overlayQuads = static_cast<int>(overlay_.quads().size());
    impl_->stats.drawCalls += impl_->overlay.draw(overlay_, impl_->cache, screen.width, screen.height);
    overlay_.clear();
    // Taken before present(), so the time spent copying and swapping is left out.
    impl_->stats.cpuSeconds += static_cast<float>(threadCpuSeconds() - start);
    // Read after the overlay, which may upload textures of its own.
    impl_->stats.uploads = impl_->cache.uploads();
    impl_->present();
}

// Reads the last frame back from `frame` as RGBA bytes, with the bottom row first as GL delivers
// it. After a direct frame it returns an empty texture and turns `keepFrames` on, so a call after
// the next render() can succeed.
Texture GlRenderer::readFrame() {
    Texture t;
    t.name = "frame";
    // A frame that went straight to the window is gone once shown: the frames from now on are kept.
    if (impl_->drewDirect) {
        impl_->keepFrames = true;
        return t;
    }
    t.width = impl_->frame.width;
    t.height = impl_->frame.height;
    t.pixels.resize(static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->frame.fbo);
    // Rows follow each other without padding, as the size of `pixels` assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels.data());
    return t;
}

// Returns nullptr when the last frame was not kept; trying again after another frame works.
std::shared_ptr<Texture> GlRenderer::capture() {
    Texture t = readFrame();
    return t.width > 0 ? std::make_shared<Texture>(std::move(t)) : nullptr;
}

bool GlRenderer::screenshot(const std::string& path, std::string& error) {
    Texture t = readFrame();
    if (t.width == 0) {
        error = "the last frame went straight to the window and was not kept; the next frames are";
        return false;
    }
    return writePng(path, t.width, t.height, t.pixels, error);
}

// Takes effect when the next frame chooses its target; a frame already drawn stays where it is.
void GlRenderer::setKeepFrames(bool on) {
    impl_->keepFrames = on;
}

// The scene, overlay and sprite passes each hold their own flag, so all three must change
// together.
void GlRenderer::setSubmitDraws(bool on) {
    impl_->submit = impl_->overlay.submit = impl_->sprites.submit = on;
}

const RenderStats& GlRenderer::stats() const {
    return impl_->stats;
}

} // namespace ks
