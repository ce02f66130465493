// The ring stage: its post count, the plate, rails and angles at their heights, the posts and
// beams round the outer edge, and what is left out when a piece cannot be made.
#include "AddIn/Steel3D/ring_stage.h"

#include "AddIn/Steel3D/tests/steel_test_support.h"
#include "hostutil/entities.h"
#include "kxcomn/data/points_angles.h"

#include "host/db/entities/aec_member.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entity.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// The stage's pieces sorted by kind, each list in the order made. Entry i of postRolls belongs to
// entry i of posts.
struct StageParts {
    std::vector<host::Extents3d> solids;  // in the order made
    std::vector<std::pair<host::Point3d, host::Point3d>> posts;
    std::vector<double> postRolls;
    std::vector<std::pair<host::Point3d, host::Point3d>> beams;
};

class RingStageTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        // The handrail support section is shared state and not part of the tower parameters, so it
        // is set again for each test.
        steel3d::Steel3D_State().handrailSupport = {L"Ｌ形鋼", L"L50x50x6"};
    }
    // Builds the stage into a new block and reads the pieces back from the database, so the tests
    // see what was really stored.
    StageParts Build(const TowerParams& params)
    {
        host::ObjectId block;
        {
            auto blocks = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            // The counter keeps block names apart when one test builds more than once: TOWER1,
            // then TOWER2.
            block = *blocks->Add(
                std::make_unique<host::BlockRecord>(L"TOWER" + std::to_wstring(++m_blocks)));
        }
        {
            // The write access ends with this scope, before the same block is opened for reading
            // below.
            auto owner = host::OpenForWrite<host::BlockRecord>(block);
            Steel3D_MakeRingStage(params, &*owner);
        }
        StageParts parts;
        auto owner = host::OpenForRead<host::BlockRecord>(block);
        for (const host::ObjectId& id : owner->EntityIds()) {
            if (auto solid = host::OpenForRead<host::Solid3d>(id)) {
                parts.solids.push_back(solid->Model()->GetExtents());
                continue;
            }
            auto member = host::OpenForRead<host::AecStructuralMember>(id);
            if (!member)
                continue;
            // Posts and beams are the same entity type and are told apart by direction. Exact
            // comparison works because a post's two ends share the same x and y.
            const bool vertical =
                member->Start().x == member->End().x && member->Start().y == member->End().y;
            if (vertical) {
                parts.posts.emplace_back(member->Start(), member->End());
                parts.postRolls.push_back(member->RollRad());
            } else {
                parts.beams.emplace_back(member->Start(), member->End());
            }
        }
        return parts;
    }
    int m_blocks = 0;
};

// Gives degrees, seen from the centre of the ring, which lies half the ladder width along x and
// the inner radius along y. The ladder side is therefore at 270 degrees.
double DirectionFromCentre(const host::Point3d& point, const TowerParams& p)
{
    return RootComn_Get2PointAngle(point, host::Point3d(p.ladderWidth / 2, p.innerRadius, 0));
}

TEST(RingStageLayout, PostSpacesFollowTheOuterEdgeLengthAndPostsTurnByTheirSide)
{
    TowerParams params;
    // The ring is open over 50 degrees, so the outer edge covers 310. With an outer radius of 1200
    // that is 310 / 360 * 2 * pi * 1200 = 6492.6.
    const double edge = (360 - 50) / 360.0 * 2 * kPi * params.outerRadius;
    EXPECT_NEAR(edge, 6492.6, 0.05);
    EXPECT_EQ(Steel3D_RingStagePostSpaces(params), 8);
    params.postSpacing = 500;
    // 6492.6 / 500 is about 12.99, yet 14 spaces are expected, so the count is not a plain
    // rounding up.
    EXPECT_EQ(Steel3D_RingStagePostSpaces(params), 14);

    // Each row is a post's direction and its turn. The rows below 270 lose 90 degrees, such as 245
    // to 155, while 270 and 295 stay as they are.
    const double rotations[][2] = {{180, 90}, {295, 295}, {90, 0}, {270, 270}, {245, 155}};
    for (const auto& row : rotations)
        EXPECT_EQ(Steel3D_StagePostRotationDeg(row[0]), row[1]) << row[0];
}

TEST_F(RingStageTest, TheDefaultStageHasItsPlateRailsAnglesNinePostsAndNineBeams)
{
    const TowerParams p;
    const StageParts parts = Build(p);
    ASSERT_EQ(parts.solids.size(), 6u) << "plate, three rails, two angles";
    // The heights build on each other from the plate's top: handrailHeight3 up to the lower rail,
    // then handrailHeight2 to the middle one, then handrailHeight1 to the centre of the top pipe.
    const double plateTop = p.stageHeight + p.stageThickness;
    const double lowerRail = plateTop + p.handrailHeight3;
    const double pipeCentre = lowerRail + p.handrailHeight2 + p.handrailHeight1;
    const double tol = 1e-6;
    EXPECT_NEAR(parts.solids[0].Min().z, p.stageHeight, tol);
    EXPECT_NEAR(parts.solids[0].Max().z, plateTop, tol);
    EXPECT_NEAR(parts.solids[1].Min().z, lowerRail, tol);
    EXPECT_NEAR(parts.solids[1].Max().z, lowerRail + 75, tol);
    EXPECT_NEAR(parts.solids[2].Min().z, lowerRail + p.handrailHeight2, tol);
    EXPECT_NEAR(parts.solids[2].Max().z, lowerRail + p.handrailHeight2 + 50, tol);
    // The pipe is placed by its centre, unlike the two rails below it, which are placed by their
    // lower edge.
    EXPECT_NEAR((parts.solids[3].Min().z + parts.solids[3].Max().z) / 2, pipeCentre, 1e-3);
    EXPECT_NEAR(parts.solids[3].Max().z - parts.solids[3].Min().z, 32, 0.5);
    for (int angle : {4, 5}) {
        // The angles hang under the plate, with their top at its underside.
        EXPECT_NEAR(parts.solids[angle].Min().z, p.stageHeight - p.angleLeg, tol);
        EXPECT_NEAR(parts.solids[angle].Max().z, p.stageHeight, tol);
    }
    // The rails reach round the far side: up to Ro + 3 from the centre at 90 degrees.
    EXPECT_NEAR(parts.solids[1].Max().y, p.innerRadius + p.outerRadius + 3, 0.5);

    // The ring is not closed, so 8 spaces need 9 posts, one at each end of the opening.
    ASSERT_EQ(parts.posts.size(), 9u);
    ASSERT_EQ(parts.beams.size(), 9u);
    // The posts run from 295 degrees round the far side to 245, which is 25 degrees to each side
    // of the ladder at 270.
    EXPECT_NEAR(DirectionFromCentre(parts.posts.front().first, p), 295, 1e-6);
    EXPECT_NEAR(DirectionFromCentre(parts.posts.back().first, p), 245, 1e-6);
    EXPECT_DOUBLE_EQ(parts.postRolls.front(), ApiComn_ConvToRadian(295));
    EXPECT_DOUBLE_EQ(parts.postRolls.back(), ApiComn_ConvToRadian(155));
    for (std::size_t i = 0; i < parts.posts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(parts.posts[i].first.z, plateTop, tol);
        EXPECT_NEAR(parts.posts[i].second.z, pipeCentre, tol);
        const auto& [start, end] = parts.beams[i];
        // Beams start at the plate's underside and posts on its top, so they share x and y but not
        // z.
        EXPECT_EQ(start.z, p.stageHeight);
        EXPECT_NEAR(start.x, parts.posts[i].first.x, tol);
        EXPECT_NEAR(start.y, parts.posts[i].first.y, tol);
        EXPECT_NEAR(DirectionFromCentre(start, p), DirectionFromCentre(end, p), 1e-6)
            << "equal trims: radial";
    }
}

TEST_F(RingStageTest, WithUnequalTrimsTheBeamsJoinTheJthPointsOfTwoArcs)
{
    TowerParams p;
    // The inner arc now stops 40 degrees to each side of 270, at 310 and 230, while the outer one
    // keeps 295 and 245. Both are divided into the same number of spaces, so the end beams are no
    // longer radial.
    p.innerTrimRad = 40 * kPi / 180;
    const StageParts parts = Build(p);
    ASSERT_EQ(parts.beams.size(), 9u);
    EXPECT_NEAR(DirectionFromCentre(parts.beams.front().second, p), 310, 1e-6);
    EXPECT_NEAR(DirectionFromCentre(parts.beams.front().first, p), 295, 1e-6);
    EXPECT_NEAR(DirectionFromCentre(parts.beams.back().second, p), 230, 1e-6);
}

TEST_F(RingStageTest, MoreThanFiftyPostSpacesLeaveOutPostsAndBeamsButNotTheRest)
{
    TowerParams p;
    p.postSpacing = 100;
    // 6492.6 / 100 is about 65. The check makes sure that the case really lies beyond the limit of
    // 50.
    ASSERT_GT(Steel3D_RingStagePostSpaces(p), 50);
    const StageParts parts = Build(p);
    EXPECT_EQ(parts.solids.size(), 6u);
    EXPECT_TRUE(parts.posts.empty());
    EXPECT_TRUE(parts.beams.empty());
}

TEST_F(RingStageTest, AProfileThatBoundsNoRegionIsLeftOut)
{
    TowerParams p;
    p.angleThickness = 0;  // both angle profiles fold flat
    const StageParts parts = Build(p);
    // Two of the usual six solids are missing, and the posts and beams are still made, so a piece
    // that fails does not stop the rest.
    EXPECT_EQ(parts.solids.size(), 4u) << "plate and three rails";
    EXPECT_EQ(parts.posts.size(), 9u);
    EXPECT_EQ(parts.beams.size(), 9u);
}

}  // namespace
