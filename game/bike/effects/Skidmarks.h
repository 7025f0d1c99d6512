#pragma once
// The scene's skid-mark manager on "Skidmarks": keeps the strips of marks the rear wheels lay as one
// mesh, and gives the wheel colliders of a newly built bike their emitters.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/bounds.h"

namespace ks {

class Mesh;
class MeshRenderer;

class Skidmarks : public Component {
public:
    KS_COMPONENT(Skidmarks)

    /// True once emitters were handed out through testtt; the first late pass then attaches none.
    bool skidmake = false;
    /// The ride's shadow flag, read when the manager starts: 1 lets the marks receive shadows.
    int shadow = 0;
    /// Marks kept; the oldest is overwritten by the newest.
    int maxMarks = 1024;
    /// Width of a strip, metres.
    float markWidth = 0.3f;
    /// Height of the marks above the ground, metres.
    float groundOffset = 0.02f;
    /// A mark nearer than this to the previous one of its strip is not laid, metres.
    float minDistance = 0.1f;

    /// What addSkidMark returns for "no mark": pass it to start a new strip.
    static constexpr int kNoMark = -1;

    void awake() override;
    void start() override;
    void lateUpdate() override;

    /// Adds a WheelSkidmarks emitter to every wheel collider's object that has none yet.
    void testtt();

    /// Lays a mark at a world point on ground with `normal`, with a strength of 0 to 1, joined to
    /// `lastMark` when that is still kept. Returns the mark to join the next one to.
    int addSkidMark(Vec3 position, Vec3 normal, float intensity, int lastMark);

    /// Marks kept now.
    int markCount() const;
    /// The mesh of the marks (brought up to date in the late pass after marks were added).
    const Mesh& mesh() const { return *mesh_; }

private:
    struct Mark {
        Vec3 position{0, 0, 0};
        Vec3 normal{0, 1, 0};
        float intensity = 0.0f;
        Vec3 left{0, 0, 0};
        Vec3 right{0, 0, 0};
        int parent = kNoMark;
        /// How many later marks joined this one, and the latest of them.
        int children = 0;
        int child = kNoMark;
        /// The mark's quad in the mesh (from its parent to it), or -1.
        int quad = -1;
    };

    void attachOnFirstPass();
    void attachEmitters();
    bool kept(int id) const;
    bool joinable(int id) const;
    Mark& slot(int id) { return marks_[static_cast<size_t>(id % capacity_)]; }
    const Mark& slot(int id) const { return marks_[static_cast<size_t>(id % capacity_)]; }
    void forget(int id);
    void dropQuadsJoinedTo(int parentId);
    void redrawQuadsJoinedTo(int parentId);
    void addQuad(int id);
    void writeQuad(int quad, const Mark& from, const Mark& to);
    void removeQuad(int quad);
    void rebuildMesh();

    std::shared_ptr<Mesh> mesh_;
    MeshRenderer* renderer_ = nullptr;
    std::vector<Mark> marks_;
    int capacity_ = 0;
    int added_ = 0;
    /// The mark of each quad of the mesh, in mesh order.
    std::vector<int> quadMarks_;
    /// The world-to-local matrix the mesh was written with, and the pose it belongs to.
    Mat4 toLocal_{1.0f};
    /// A box around every vertex written since the last rebuild (removed quads leave it as it is).
    Bounds bounds_;
    std::uint64_t poseVersion_ = ~std::uint64_t(0);
    bool firstPassDone_ = false;
    bool dirty_ = false;
};

} // namespace ks
