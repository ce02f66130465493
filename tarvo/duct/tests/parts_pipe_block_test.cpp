// The pipe common functions that scale a placed part's block about its origin or turn it half a
// turn: what the entities become, and the refusals that leave the block as it was.
#include "parts_rebuild_fixture.h"
#include "tarvo/common/routines/pipe_block_edits.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/point_entity.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Builds parts whose blocks hold one line, one circle and one point with known coordinates,
// applies the block functions and reads the geometry back through Read. The coordinates are those
// inside the block, so the part's place at (1000, 500) does not enter into them, and the reference
// is checked separately.
class PipeBlockEdits : public PlacedPartTest {
protected:
    // A part at (1000, 500) whose block holds the line (0,0)-(10,0), a circle of radius 4 about
    // (5,5) and a point at (10,0).
    host::ObjectId Part()
    {
        // The counter gives each part of a test its own name, so a row of a table starts from an
        // untouched part and not from one already scaled.
        const host::ObjectId part =
            PlacePart(L"RBPIPE" + std::to_wstring(++m_parts), {1000.0, 500.0, 0.0});
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        (void)block->AppendEntity(std::make_unique<host::Circle>(host::Point3d(5, 5, 0),
                                                                 host::Vector3d::kZAxis, 4.0));
        (void)block->AppendEntity(std::make_unique<host::PointEntity>(host::Point3d(10, 0, 0)));
        return part;
    }

    // Has one slot for each kind of entity, which is enough because the block holds one of each.
    struct Drawn {
        host::Point3d lineStart, lineEnd, centre, point;
        double radius = 0.0;
        int lineColour = 0;
    };
    static Drawn Read(host::ObjectId part)
    {
        Drawn drawn;
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds()) {
            if (auto line = host::OpenForRead<host::Line>(id)) {
                drawn.lineStart = line->Start();
                drawn.lineEnd = line->End();
                // Colour is read from the line alone, which stands for the whole part in the
                // colour checks.
                drawn.lineColour = line->ColorIndex();
            } else if (auto point = host::OpenForRead<host::PointEntity>(id)) {
                drawn.point = point->Position();
            } else if (auto circle = host::OpenForRead<host::Circle>(id)) {
                drawn.centre = circle->Center();
                drawn.radius = circle->Radius();
            }
        }
        return drawn;
    }
    int m_parts = 0;
};

// Each row works on a new part. For the row twice, not exact, the factor becomes 2 × 1.25 = 2.5:
// the line ends at 25, the centre moves to (12.5, 12.5) and the radius grows to 10. A half becomes
// 0.625 in the same way, giving a line end at 6.25 and a radius of 2.5.
TEST_F(PipeBlockEdits, ScalingActsAboutTheBlockOriginOrRefusesAFactorThatIsNoSize)
{
    struct Row {
        const char* name;
        double factor;
        bool exact, pointsToo;
        int result;
        double applied;      // 1 when refused: the block unchanged
        // Kept apart from applied because the points can be left out: in the third row the line's
        // end moves to 20 while the point stays at 10.
        double pointScale;   // what the point moved by
        bool red;            // every entity turned to colour 1
    };
    const std::vector<Row> rows = {
        {"twice", 2.0, true, true, 0, 2.0, 2.0, false},
        // The inexact form enlarges by a quarter more and paints the part red.
        {"twice, not exact", 2.0, false, true, 0, 2.5, 2.5, true},
        {"twice, points kept", 2.0, true, false, 0, 2.0, 1.0, false},
        {"a half, not exact, points kept", 0.5, false, false, 0, 0.625, 1.0, true},
        {"zero", 0.0, true, true, -1, 1.0, 1.0, false},
        {"negative", -2.0, false, true, -1, 1.0, 1.0, false},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), true, true, -1, 1.0, 1.0,
         false},
        {"infinite", std::numeric_limits<double>::infinity(), true, true, -1, 1.0, 1.0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::ObjectId part = Part();
        // Taken before the call, so that rows which must not paint the part can be compared with
        // it. If it were 1 already, a part painted red would look the same as one left alone.
        const int colourBefore = Read(part).lineColour;
        ASSERT_NE(colourBefore, 1);
        EXPECT_EQ(PipeComn_ScaleBlockEntities(part, row.factor, row.exact, row.pointsToo),
                  row.result);
        const Drawn drawn = Read(part);
        EXPECT_TRUE(Near(drawn.point, 10.0 * row.pointScale, 0.0));
        EXPECT_EQ(drawn.lineColour, row.red ? 1 : colourBefore);
        // The line starts at the block's origin, the one point no scaling about that origin can
        // move. A scaling about any other centre would show here.
        EXPECT_TRUE(Near(drawn.lineStart, 0.0, 0.0));
        EXPECT_TRUE(Near(drawn.lineEnd, 10.0 * row.applied, 0.0));
        EXPECT_TRUE(Near(drawn.centre, 5.0 * row.applied, 5.0 * row.applied));
        EXPECT_NEAR(drawn.radius, 4.0 * row.applied, 1e-9);
        // The reference itself keeps its place and scale.
        EXPECT_DOUBLE_EQ(Scale(part).sx, 1.0);
    }
}

// The half turn takes (x, y) to (-x, -y), so the centre (5, 5) goes to (-5, -5) and the radius
// stays 4. A turn about the circle's own centre or about the part's place in the drawing would
// give other values.
TEST_F(PipeBlockEdits, TheHalfTurnMirrorsThroughTheOriginAndTwoGiveTheBlockBack)
{
    const host::ObjectId part = Part();
    ASSERT_EQ(PipeComn_RedrawBlockRotated(part), 0);
    Drawn drawn = Read(part);
    EXPECT_TRUE(Near(drawn.lineStart, 0.0, 0.0));
    EXPECT_TRUE(Near(drawn.lineEnd, -10.0, 0.0));
    EXPECT_TRUE(Near(drawn.centre, -5.0, -5.0));
    EXPECT_NEAR(drawn.radius, 4.0, 1e-9);
    EXPECT_DOUBLE_EQ(RotationDeg(part), 0.0) << "the reference is not turned";

    // Works on the block as the first call left it; starting from -10, the line's end has to come
    // back to 10.
    ASSERT_EQ(PipeComn_RedrawBlockRotated(part), 0);
    drawn = Read(part);
    EXPECT_TRUE(Near(drawn.lineEnd, 10.0, 0.0));
    EXPECT_TRUE(Near(drawn.centre, 5.0, 5.0));
}

// Uses the overload that takes an open reference. With the reference's own rotation a quarter turn
// takes (x, y) to (-y, x), and doubling then brings the line's end (10, 0) to (0, 20) and the
// centre (5, 5) to (-10, 10). With the half turn in its place they land at (-20, 0) and (-10,
// -10). The radius is 8 both times.
TEST_F(PipeBlockEdits, TheReferencesPlacementIsBakedIntoItsBlockKeepingTheEntities)
{
    struct Row {
        const char* name;
        bool halfTurn;
        double lineEndX, lineEndY, centreX, centreY, radius;
    };
    // The reference is turned a quarter turn and doubled; the half turn replaces its rotation.
    const std::vector<Row> rows = {
        {"its own rotation and scale", false, 0.0, 20.0, -10.0, 10.0, 8.0},
        {"half a turn, scaled", true, -20.0, 0.0, -10.0, -10.0, 8.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::ObjectId part = Part();
        // Holds the block's entity ids from before the call. Comparing the whole list afterwards
        // checks that the ids and their order are kept, so anything that refers to an entity by id
        // still finds it.
        host::ObjectIdList before;
        {
            // The reference is open for write during the call and closes with this scope, before
            // Read and the later checks open it again.
            auto reference = host::OpenForWrite<host::BlockReference>(part);
            ASSERT_EQ(reference->SetRotationRad(std::numbers::pi / 2), host::Status::Ok);
            ASSERT_EQ(reference->SetScaleFactors({2.0, 2.0, 2.0}), host::Status::Ok);
            before = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->EntityIds();
            ASSERT_EQ(PipeComn_RedrawBlockRotated(*reference, row.halfTurn), 0);
        }
        const Drawn drawn = Read(part);
        EXPECT_TRUE(Near(drawn.lineStart, 0.0, 0.0));
        EXPECT_TRUE(Near(drawn.lineEnd, row.lineEndX, row.lineEndY));
        EXPECT_TRUE(Near(drawn.centre, row.centreX, row.centreY));
        EXPECT_NEAR(drawn.radius, row.radius, 1e-9);
        auto reference = host::OpenForRead<host::BlockReference>(part);
        EXPECT_EQ(host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->EntityIds(),
                  before)
            << "each entity handed over to its redrawn self";
        EXPECT_NEAR(reference->Position().x, 1000.0, 1e-9) << "the reference stays where it was";
    }
}

// Tries both functions with a line from inside a block and with a null id. The last check makes
// sure that the refused calls did not change the line they were given.
TEST_F(PipeBlockEdits, WhatIsNoBlockReferenceIsRefused)
{
    const host::ObjectId part = Part();
    auto reference = host::OpenForRead<host::BlockReference>(part);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    const host::ObjectId line = block->EntityIds().front();
    // Both are closed before the calls, so that a refusal comes from the kind of the id and not
    // from an object still held open.
    block.Close();
    reference.Close();
    for (const host::ObjectId id : {line, host::ObjectId()}) {
        EXPECT_EQ(PipeComn_ScaleBlockEntities(id, 2.0, true, true), -1);
        EXPECT_EQ(PipeComn_RedrawBlockRotated(id), -1);
    }
    EXPECT_TRUE(Near(Read(part).lineEnd, 10.0, 0.0));
}

}  // namespace
}  // namespace tarvo::testing
