// Single-line pipes crossing at one height: a right-angled crossing of two sizes gets a cross of
// the larger size, the smaller route split at it and a reducer with a filler of the larger size
// at each of its ports; a slanted crossing gets nothing.
#include "pipe_route_builder.h"
#include "level_library_fixture.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/crossing_fittings.h"
#include "tarvo/pipe/engine/preview_moves.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarvo::testing {
namespace {

using host::Point3d;
using pipe::testing::PipeRouteBuilder;

class CrossingCrossTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        InstallLevelLibrary(Installation());
        InstallWeldedTables(Installation());
        UseSettingsText(kLevelLibrarySetting);
        KxComn_SetScale(100.0);  // a 1:100 drawing: single-line parts at their drawn size
        pipes = std::make_unique<PipeRouteBuilder>(Db());
    }
    void TearDown() override
    {
        KxComn_SetScale(1.0);
        pipes.reset();
        RouteDrawingTest::TearDown();
    }
    static std::wstring Attribute(host::ObjectId part, const std::wstring& id)
    {
        return AttributeValue(AttributesOf(part), id).value_or(L"(none)");
    }
    static bool IsGone(host::ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id, true);
        return !entity || entity->IsErased();
    }
    host::ObjectIdList PartsNamed(const std::wstring& prefix)
    {
        host::ObjectIdList found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (!IsGone(id) && pipe::PartNameOfId(id).starts_with(prefix))
                found.push_back(id);
        return found;
    }
    host::ObjectIdList PiecesOfSize(const std::wstring& size)
    {
        host::ObjectIdList found;
        for (const host::ObjectId id : PartsNamed(L"RT"))
            if (Attribute(id, L"S120") == size)
                found.push_back(id);
        return found;
    }
    // A single-line piece a-b at 1000 of the size.
    host::ObjectId Piece(Point3d a, Point3d b, const wchar_t* size)
    {
        return pipes->PieceWith(a, b, L"RT-001",
                                {{L"S401", L"1000"}, {L"S120", size}, {L"S330", L"SGP"}});
    }
    // The end of the piece nearer the point.
    static Point3d NearEnd(host::ObjectId piece, const Point3d& point)
    {
        Point3d a, b;
        EXPECT_EQ(RuleComn_rootPoint(piece, a, b, false), 0);
        return a.DistanceTo(point) <= b.DistanceTo(point) ? a : b;
    }

    std::unique_ptr<PipeRouteBuilder> pipes;
};

TEST_F(CrossingCrossTest, TwoSizesAtRightAnglesGetACrossOfTheLargerWithReducersOnTheSmaller)
{
    const host::ObjectId main = Piece({0, 0, 0}, {2000, 0, 0}, L"80");
    const host::ObjectId branch = Piece({1000, -1000, 0}, {1000, 1000, 0}, L"50");
    host::ObjectIdList candidates{branch};
    CPipeRoot root;
    pipe::ConnectCrossingRoutes(root, main, candidates);

    const host::ObjectIdList crosses = PartsNamed(L"RBC");
    ASSERT_EQ(crosses.size(), 1u);
    const host::ObjectId cross = crosses.front();
    EXPECT_EQ(Attribute(cross, L"SSP1"), L"80x80x80x80") << "made in the larger size";
    EXPECT_EQ(CPipeRoot().GetLinkItem5(cross), L"01");
    auto placed = host::OpenForRead<host::BlockReference>(cross);
    ASSERT_TRUE(placed);
    EXPECT_NEAR(placed->Position().DistanceTo({1000, 0, 0}), 0.0, 1e-6);
    placed.Close();

    // The smaller route split at the cross, its two pieces kept apart from it by the reducers.
    const host::ObjectIdList smaller = PiecesOfSize(L"50");
    ASSERT_EQ(smaller.size(), 2u);
    for (const host::ObjectId piece : smaller)
        EXPECT_NE(std::find(candidates.begin(), candidates.end(), piece), candidates.end())
            << "the new pieces are crossing candidates too";
    const host::ObjectIdList reducers = PartsNamed(L"RBRD");
    ASSERT_EQ(reducers.size(), 2u);
    for (const host::ObjectId reducer : reducers)
        EXPECT_EQ(Attribute(reducer, L"SSP1"), L"80x50");
    // Fillers of 80 from the cross's two branch ports to the reducers; the main route is in two
    // pieces of 80 on either side of the cross.
    const host::ObjectIdList large = PiecesOfSize(L"80");
    ASSERT_EQ(large.size(), 4u);
    int fillers = 0;
    for (const host::ObjectId piece : large) {
        Point3d a, b;
        ASSERT_EQ(RuleComn_rootPoint(piece, a, b, false), 0);
        if (std::fabs(a.x - 1000) < 1e-6 && std::fabs(b.x - 1000) < 1e-6) {
            ++fillers;
            EXPECT_NEAR(std::min(std::fabs(a.y), std::fabs(b.y)), 1.5, 1e-6)
                << "from the cross's port";
            EXPECT_GT(std::max(std::fabs(a.y), std::fabs(b.y)), 1.5 + 24.0) << "past the gap";
        }
    }
    EXPECT_EQ(fillers, 2);
    for (const host::ObjectId piece : smaller)
        EXPECT_GT(std::fabs(NearEnd(piece, {1000, 0, 0}).y), 25.0) << "starts at its reducer";
    EXPECT_TRUE(IsGone(branch) ||
                std::find(smaller.begin(), smaller.end(), branch) != smaller.end());
}

TEST_F(CrossingCrossTest, ASlantedCrossingAtOneHeightIsLeftAlone)
{
    const host::ObjectId main = Piece({0, 0, 0}, {2000, 0, 0}, L"80");
    const host::ObjectId slanted = Piece({500, -500, 0}, {1500, 500, 0}, L"50");
    host::ObjectIdList candidates{slanted};
    CPipeRoot root;
    pipe::ConnectCrossingRoutes(root, main, candidates);
    EXPECT_TRUE(PartsNamed(L"RBC").empty());
    EXPECT_TRUE(PartsNamed(L"RBRD").empty());
    EXPECT_FALSE(IsGone(main));
    EXPECT_FALSE(IsGone(slanted));
    EXPECT_EQ(candidates, host::ObjectIdList{slanted});
}

}  // namespace
}  // namespace tarvo::testing
