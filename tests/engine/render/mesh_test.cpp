// Primitive meshes and meshes built from vertex lists.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/primitives.h"

namespace ks {
namespace {

// Checks the geometry of meshes without drawing them. One table of shapes with their expected size
// and counts feeds two tests: one compares counts and bounds, the other checks that the triangles
// are wound to face outwards. Further tests cover flat shapes, too few segments, meshes built from
// lists with the messages validate() gives for bad ones, and the version that changed() moves on.
struct PrimitiveCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vec3 size;
    int vertices;
    int triangles;
};

std::vector<PrimitiveCase> primitiveCases() {
    // The counts follow from how the shapes are built. Round shapes repeat the first vertex of a
    // ring at the seam, so 8 segments need 9 vertices. The cylinder has two side rings of 9 and
    // two caps of 10, a ring and its centre: 38 in all. Sphere and capsule have one triangle per
    // segment at each pole and two per segment in the bands between. The capsule's height of 3
    // includes its round ends.
    return {
        {"box", [] { return primitives::box(Vec3(2, 1, 3)); }, Vec3(2, 1, 3), 24, 12},
        {"cylinder", [] { return primitives::cylinder(0.5f, 2.0f, 8); }, Vec3(1, 2, 1), 2 * 9 + 2 * 10,
         16 + 16},
        {"sphere", [] { return primitives::sphere(1.0f, 8, 4); }, Vec3(2, 2, 2), 5 * 9, 2 * 8 + 2 * 16},
        {"capsule", [] { return primitives::capsule(0.5f, 3.0f, 8, 2); }, Vec3(1, 3, 1), 6 * 9,
         2 * 8 + 3 * 16},
        {"plane", [] { return primitives::plane(Vec2(4, 6), 2); }, Vec3(4, 0, 6), 9, 8},
        {"quad", [] { return primitives::quad(Vec2(2, 1)); }, Vec3(2, 1, 0), 4, 2},
    };
}

// Three indices make a triangle. Leftover indices are dropped by the integer division, so
// validate() has to catch those.
int triangleCount(const Mesh& m) {
    int n = 0;
    for (const auto& s : m.submeshes)
        n += static_cast<int>(s.size() / 3);
    return n;
}

TEST(Primitives, CountsAndBoundsMatchTheirSize) {
    for (const auto& c : primitiveCases()) {
        SCOPED_TRACE(c.name);
        auto m = c.make();
        std::string error;
        EXPECT_TRUE(m->validate(error)) << error;
        EXPECT_EQ(m->vertexCount(), c.vertices);
        EXPECT_EQ(triangleCount(*m), c.triangles);
        EXPECT_EQ(m->normals.size(), m->positions.size());
        EXPECT_EQ(m->uvs.size(), m->positions.size());
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(m->bounds().max[axis] - m->bounds().min[axis], c.size[axis], 1e-4f);
            EXPECT_NEAR(m->bounds().center()[axis], 0.0f, 1e-4f);
        }
    }
}

// Front faces wind clockwise seen from outside (left-handed): the winding's normal, the stored
// normals and the outward direction all agree. A flipped face would be culled and lit from inside.
TEST(Primitives, TrianglesFaceOutwardsWithUnitNormals) {
    for (const auto& c : primitiveCases()) {
        SCOPED_TRACE(c.name);
        auto m = c.make();
        for (Vec3 n : m->normals)
            ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
        const auto& idx = m->submeshes[0];
        for (size_t i = 0; i < idx.size(); i += 3) {
            Vec3 a = m->positions[idx[i]], b = m->positions[idx[i + 1]], cc = m->positions[idx[i + 2]];
            Vec3 winding = glm::cross(b - a, cc - a);
            // A triangle without area has no direction, and the sign tests below would mean
            // nothing for it.
            ASSERT_GT(glm::length(winding), 0.0f) << "degenerate triangle " << i / 3;
            // The sum is not divided by three, because only the sign of the dot product matters.
            Vec3 stored = m->normals[idx[i]] + m->normals[idx[i + 1]] + m->normals[idx[i + 2]];
            ASSERT_GT(glm::dot(winding, stored), 0.0f)
                << "triangle " << i / 3 << " winds against its normals";
            Vec3 centre = (a + b + cc) / 3.0f;
            // Works for solids centred on the origin, where outwards means away from it. A plane
            // or quad contains the origin, so the dot product would be 0 and the check would fail;
            // those shapes are left to the next test.
            if (c.size.x > 0 && c.size.y > 0 && c.size.z > 0) {
                ASSERT_GT(glm::dot(winding, centre), 0.0f) << "triangle " << i / 3 << " faces inwards";
            }
        }
    }
}

TEST(Primitives, FlatShapesFaceTheirViewer) {
    EXPECT_EQ(primitives::plane()->normals[0], Vec3(0, 1, 0));
    EXPECT_EQ(primitives::quad()->normals[0], Vec3(0, 0, -1));
}

TEST(Primitives, TooFewSegmentsStillMakeAClosedShape) {
    auto m = primitives::cylinder(0.5f, 1.0f, 0);
    std::string error;
    EXPECT_TRUE(m->validate(error)) << error;
    // Zero segments are raised to three, giving 6 triangles around the side and 3 on each cap, 12
    // in all.
    EXPECT_EQ(triangleCount(*m), 3 * 2 + 3 * 2);
}

TEST(MeshFromLists, DerivesNormalsFromWindingAndKeepsGivenOnes) {
    // One triangle, clockwise as seen from -z: its normal points at that viewer.
    auto m = Mesh::fromLists("tri", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {{0, 1, 2}});
    ASSERT_EQ(m->normals.size(), 3u);
    // The edges are (0, 1, 0) and (1, 0, 0), and their cross product is (0, 0, -1).
    EXPECT_NEAR(m->normals[0].z, -1.0f, 1e-6f);
    // The given normals deliberately disagree with the winding, so a recomputed normal would show.
    auto given = Mesh::fromLists("tri", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {{0, 1, 2}},
                                 {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(given->normals[0], Vec3(1, 0, 0));
    EXPECT_EQ(m->bounds().max, Vec3(1, 1, 0));
}

TEST(MeshFromLists, ValidationNamesWhatIsWrong) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> indices;
        size_t uvCount;
        const char* message;
    };
    const Case cases[] = {
        {"index past the end", {0, 1, 3}, 0, "refers to vertex 3 of 3"},
        {"incomplete triangle", {0, 1}, 0, "incomplete triangle"},
        {"short uv list", {0, 1, 2}, 2, "different lengths"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Building from bad lists does not fail; the fault is reported only by validate(). A
        // uvCount of 0 means no texture coordinates, which is allowed, so the first two cases fail
        // for their indices alone.
        auto m = Mesh::fromLists("bad", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {c.indices}, {},
                                 std::vector<Vec2>(c.uvCount));
        std::string error;
        EXPECT_FALSE(m->validate(error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(DynamicMesh, ChangedBumpsTheVersionAndRefreshesBounds) {
    auto m = primitives::quad();
    auto before = m->version();
    m->positions.push_back(Vec3(0, 5, 0));
    m->changed();
    EXPECT_NE(m->version(), before);
    // The quad reaches only 0.5 upwards, so a maximum of 5 has to come from the added point.
    EXPECT_EQ(m->bounds().max.y, 5.0f);
}

} // namespace
} // namespace ks
