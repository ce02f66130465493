// Parts turned about a centre onto one ray with their former distances, and the edit's switch for
// re-placing the notes of replaced parts.
#include "tarvo/routeedit/edit/rebuild/block_realign.h"
#include "tarvo/routeedit/edit/rebuild/note_replace_mode.h"

#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/duct/core/route_edit_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvo::testing {
namespace {

class BlockRealignTest : public HideDrawingTest {
protected:
    // Places a part with a line of 50 along x and turns it afterwards, so the points in the spec
    // are those of the unturned part.
    host::ObjectId FittingAt(const host::Point3d& at, double rotationDeg)
    {
        HidePartSpec spec;
        spec.name = L"RBL-1";
        spec.at = at;
        spec.lines = {{at, at + host::Vector3d(50, 0, 0)}};
        spec.connects = {at, at + host::Vector3d(50, 0, 0)};
        const host::ObjectId id = Part(spec);
        if (auto reference = host::OpenForWrite<host::BlockReference>(id))
            (void)reference->SetRotationRad(rotationDeg * std::numbers::pi / 180.0);
        return id;
    }
    static host::Point3d PositionOf(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        // The fallback lies far from every position expected in the test, so a part that cannot be
        // opened fails the checks.
        return reference ? reference->Position() : host::Point3d(-1, -1, -1);
    }
};

TEST_F(BlockRealignTest, EachPartIsTurnedAndPutOnTheRayAtItsFormerDistance)
{
    // The ray is a + b, with 180 added when flipped: 45 and -30 give 15, while 0 and 90 flipped
    // give 270.
    struct Case {
        const char* what;
        double a, b;
        bool flip;
        double ray;  // degrees
    };
    const Case cases[] = {
        {"onto 90 without a turn", 90, 0, false, 90},
        {"a turn of 90 from 0", 0, 90, false, 90},
        {"a turn of 90 from 0, flipped", 0, 90, true, 270},
        {"45 and a turn of -30", 45, -30, false, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::Point3d centre(1000, 1000, 0);
        // The parts start in different directions from the centre: near 100 to the right, far 200
        // above it. Both must end on the same ray, so only the distance is carried over from the
        // old place.
        const host::ObjectId near = FittingAt({1100, 1000, 0}, 0);
        const host::ObjectId far = FittingAt({1000, 1200, 0}, 30);
        const host::ObjectId atCentre = FittingAt(centre, 10);
        host::ObjectId line;
        {
            // The inner scope closes the model space before the realignment opens the parts.
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            line = *space->AppendEntity(std::make_unique<host::Line>(host::Point3d(5, 5, 0),
                                                                     host::Point3d(9, 9, 0)));
        }
        // Both lists start with a stale entry; the size of 4 below shows that they are cleared
        // before they are filled.
        std::vector<host::Point3d> positions{{7, 7, 7}};
        std::vector<double> rotations{7};

        RealignBlocksAroundCentre({near, far, atCentre, line}, centre, c.a, c.b, positions,
                                  rotations, c.flip);

        // One entry per id in the order given, the line included, so the indexes match the input.
        // The values are those from before the move.
        ASSERT_EQ(positions.size(), 4u);
        ASSERT_EQ(rotations.size(), 4u);
        EXPECT_NEAR(positions[0].x, 1100, 1e-9);
        EXPECT_NEAR(positions[1].y, 1200, 1e-9);
        EXPECT_NEAR(rotations[0], 0, 1e-9);
        EXPECT_NEAR(rotations[1], 30, 1e-9);
        EXPECT_NEAR(rotations[2], 10, 1e-9);
        EXPECT_NEAR(rotations[3], 0, 1e-9) << "no block reference: nothing of it is read";
        const double ray = c.ray * std::numbers::pi / 180.0;
        // On the ray of 15 degrees, for example, near ends at about (1096.59, 1025.88); on 90
        // degrees it ends at (1000, 1100) and far at (1000, 1200).
        for (const auto& [id, distance] : {std::pair{near, 100.0}, std::pair{far, 200.0}}) {
            const host::Point3d now = PositionOf(id);
            EXPECT_NEAR(now.x, 1000 + distance * std::cos(ray), 1e-6);
            EXPECT_NEAR(now.y, 1000 + distance * std::sin(ray), 1e-6);
        }
        EXPECT_NEAR(PositionOf(atCentre).x, 1000, 1e-9) << "a part at the centre stays there";
        EXPECT_NEAR(PositionOf(atCentre).y, 1000, 1e-9);
        // Each turned by b from where it stood (a whole turn apart counts as the same).
        EXPECT_NEAR(std::remainder(GetBlockRotationDegrees(near) - c.b, 360.0), 0, 1e-3);
        // The part's own 30 degrees are taken off first. The flip does not enter here: it moves a
        // part to the other side of the centre but adds nothing to its rotation, which changes by
        // 90 in the flipped case too.
        EXPECT_NEAR(std::remainder(GetBlockRotationDegrees(far) - 30 - c.b, 360.0), 0, 1e-3);
        EXPECT_NEAR(std::remainder(GetBlockRotationDegrees(atCentre) - 10 - c.b, 360.0), 0, 1e-3);
        auto unchanged = host::OpenForRead<host::Line>(line);
        ASSERT_TRUE(unchanged);
        EXPECT_NEAR(unchanged->Start().x, 5, 1e-9);
        // All cases draw at the same places in one drawing, so each removes its parts before the
        // next begins.
        for (const host::ObjectId id : {near, far, atCentre, line})
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

// The switch lives in the shared route-edit state and needs no drawing. The reset comes first
// because an earlier test may have left the switch on.
TEST(NoteReplaceMode, TheSwitchIsStoredInTheEditsStateAndReadBack)
{
    routeedit::ResetRouteEditState();
    EXPECT_EQ(GetNoteReplaceMode(), 0);
    SetNoteReplaceMode(1);
    EXPECT_EQ(GetNoteReplaceMode(), 1);
    EXPECT_TRUE(routeedit::RouteEditStateValue().noteReplaceMode);
    // The state keeps a bool, so the 3 itself is lost and 1 is read back.
    SetNoteReplaceMode(3);
    EXPECT_EQ(GetNoteReplaceMode(), 1) << "any non-zero value is on";
    SetNoteReplaceMode(0);
    EXPECT_EQ(GetNoteReplaceMode(), 0);
    EXPECT_FALSE(routeedit::RouteEditStateValue().noteReplaceMode);
}

}  // namespace
}  // namespace tarvo::testing
