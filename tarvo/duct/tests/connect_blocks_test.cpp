// Route-edit connection searches on the builder's run: parts at a point with the level search of
// a height change, parts connected at a part's points, tee points, the point away from a point,
// and id lists without repeats.
#include "tarvo/duct/core/connect_blocks.h"

#include "duct_run_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

namespace {

using tarvo::testing::DuctRunTest;
using tarvo::testing::SamePoint;

class ConnectBlocksTest : public DuctRunTest {
protected:
    host::ObjectIdList All() const
    {
        return {run.fan, run.piece1, run.elbow, run.piece2, run.tee, run.branch};
    }
    void SetLevel(host::ObjectId part, const wchar_t* level)
    {
        host::StringList record;
        ASSERT_EQ(hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, record),
                  hostutil::XDataRead::Found);
        for (std::wstring& item : record) {
            if (item.starts_with(L"S401|"))
                item = std::wstring(L"S401|") + level + L"|1|0|99|1|";
        }
        ASSERT_EQ(hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, record),
                  hostutil::XDataWrite::Written);
    }
};

TEST_F(ConnectBlocksTest, PartsAtAPointKeepTheLevelOfTheSearchWhileHeightsChange)
{
    host::ObjectIdList out;
    int count = -1;
    EXPECT_EQ(RouteEdit_GetConnectBlocksAtLevel(All(), run.tee, {2200, 2000, 0}, out, count, 0, 0), 0);
    EXPECT_EQ(out, (host::ObjectIdList{run.piece2}));
    EXPECT_EQ(count, 1);

    SetLevel(run.piece2, L"2800");
    // No height change runs (both levels equal): the level does not matter.
    RouteEdit_SetConnectLevelSearch(0, 2500, 2500);
    out.clear();
    (void)RouteEdit_GetConnectBlocksAtLevel(All(), run.tee, {2200, 2000, 0}, out, count, 0, 0);
    EXPECT_EQ(count, 1);

    struct Case {
        int mode;
        int expected;
    };
    // Mode 0 the tee's own level (2500), 1 the first (old) level, 2 the second (new).
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 1}}) {
        SCOPED_TRACE(c.mode);
        RouteEdit_SetConnectLevelSearch(c.mode, 2500, 2800);
        out.clear();
        (void)RouteEdit_GetConnectBlocksAtLevel(All(), run.tee, {2200, 2000, 0}, out, count, 0, 0);
        EXPECT_EQ(count, c.expected);
        EXPECT_EQ(out.size(), static_cast<std::size_t>(c.expected));
    }
    tarvo::duct::ResetDuctEngineState();
    EXPECT_EQ(tarvo::duct::DuctEngine().connectLevelSearch.secondLevel, 0.0);
}

// The tee (VsNo 1, H1 300: its height tolerance is 301) asks for the route pieces at its run port;
// piece2 ends there at the level given. A height change compares the tee with the level of the
// mode (0 its own S401); without one the piece's height at the point is compared with the tee's.
TEST_F(ConnectBlocksTest, PartsAtAPointAreThoseAtTheHeightOfThePartAsked)
{
    struct Case {
        const char* what;
        int mode;
        double first, second;
        const wchar_t* pieceLevel;
        std::size_t teeKeeps;    // piece2 among the tee's parts
        std::size_t pieceKeeps;  // the tee among piece2's parts
    };
    const Case cases[] = {
        {"no change, the same level", 0, 2500, 2500, L"2500", 1, 1},
        {"no change, within the tee's tolerance", 0, 2500, 2500, L"2800", 1, 1},
        {"no change, beyond it", 0, 2500, 2500, L"3000", 0, 0},
        {"a change in mode 0: the tee's own level", 0, 2500, 3000, L"3000", 1, 0},
        {"a change in mode 1: the first level", 1, 2500, 3000, L"3000", 1, 1},
        {"a change in mode 2: the second level", 2, 2500, 3000, L"3000", 0, 0},
        {"a change in another mode drops nothing", 3, 2500, 3000, L"3000", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLevel(run.piece2, c.pieceLevel);
        RouteEdit_SetConnectLevelSearch(c.mode, c.first, c.second);
        host::ObjectIdList out{run.fan};
        int count = -1;
        EXPECT_EQ(RouteEdit_GetConnectBlocks(All(), run.tee, {2200, 2000, 0}, out, count, 1, 0), 0);
        EXPECT_EQ(out.size(), c.teeKeeps);
        EXPECT_EQ(count, static_cast<int>(c.teeKeeps));
        (void)RouteEdit_GetConnectBlocks(All(), run.piece2, {2200, 2000, 0}, out, count, 2, 0);
        EXPECT_EQ(out.size(), c.pieceKeeps);
        if (c.pieceKeeps != 0) {
            EXPECT_EQ(out.front(), run.tee);
        }
    }
    // Equipment keeps what the common search found.
    SetLevel(run.piece1, L"9000");
    RouteEdit_SetConnectLevelSearch(0, 2500, 2500);
    host::ObjectIdList out;
    int count = -1;
    (void)RouteEdit_GetConnectBlocks(All(), run.fan, {500, 0, 0}, out, count, 1, 0);
    EXPECT_EQ(out, (host::ObjectIdList{run.piece1}));
    tarvo::duct::ResetDuctEngineState();
}

TEST_F(ConnectBlocksTest, ConnectedRoutePartsAtThePartsPoints)
{
    const host::ObjectId unlinked =
        builder->PartAt(L"RBL-C01", {2200, 2400, 0}, {{2200, 2400, 0}}, std::nullopt);
    host::ObjectIdList candidates = All();
    candidates.push_back(unlinked);
    candidates.push_back(run.piece2);  // listed twice, found once
    host::ObjectIdList out{run.fan};
    int count = -1;
    EXPECT_EQ(CollectTouchingParts(candidates, run.tee, out, count), 0);
    EXPECT_EQ(out, (host::ObjectIdList{run.piece2, run.branch}));
    EXPECT_EQ(count, 2);
    const host::ObjectId single = builder->PartAt(L"RBL-C02", {0, 0, 0}, {{0, 0, 0}}, 2);
    EXPECT_EQ(CollectTouchingParts(candidates, single, out, count), -1);
}

TEST_F(ConnectBlocksTest, TeePointsRunAndBranch)
{
    std::vector<host::Point3d> points;
    int run1 = -1, run2 = -1, branch = -1;
    EXPECT_EQ(ClassifyTeeConnectPoints(run.tee, {2000.05, 2200, 0}, points, run1, run2, branch), 2);
    EXPECT_EQ(points.size(), 3u);
    EXPECT_EQ(run1, 0);
    EXPECT_EQ(run2, 1);
    EXPECT_EQ(branch, 2);
    EXPECT_EQ(ClassifyTeeConnectPoints(run.tee, {0, 0, 0}, points, run1, run2, branch), -1);
    EXPECT_EQ(ClassifyTeeConnectPoints(run.elbow, {2000, 0, 0}, points, run1, run2, branch), -3);
    const host::ObjectId bent = duct->Fitting(
        L"RBT-C03", {0, 0, 0}, {{100, 0, 0}, {0, 100, 0}, {-70, -70, 0}}, {}, 400, 300, 0);
    EXPECT_EQ(ClassifyTeeConnectPoints(bent, {100, 0, 0}, points, run1, run2, branch), -2);

    int nearest = -1, farthest = -1, middle = -1;
    EXPECT_EQ(OrderTeeConnectPoints(run.tee, {2200, 2450, 0}, points, nearest, farthest, middle),
              1);
    EXPECT_EQ(nearest, 1);
    EXPECT_EQ(middle, 2);
    EXPECT_EQ(farthest, 0);
    EXPECT_EQ(OrderTeeConnectPoints(run.elbow, {0, 0, 0}, points, nearest, farthest, middle), -1);
}

TEST_F(ConnectBlocksTest, ConnectPointAwayFromAPoint)
{
    host::Point3d far{-1, -1, -1};
    EXPECT_EQ(GetConnectPointAwayFrom(run.tee, {2200, 1000, 0}, far, 0), 1);
    EXPECT_TRUE(SamePoint(far, {2200, 2400, 0}));
    EXPECT_EQ(GetConnectPointAwayFrom(run.tee, {3000, 2200, 0}, far, 0), 2);
    EXPECT_TRUE(SamePoint(far, {2000, 2200, 0}));
    // Every port of the elbow lies on the point's side.
    far = {-1, -1, -1};
    EXPECT_EQ(GetConnectPointAwayFrom(run.elbow, {1000, 1000, 0}, far, 0), -1);
    EXPECT_TRUE(SamePoint(far, {-1, -1, -1}));
}

TEST(IdArray, AddsEachNonNullIdOnce)
{
    const host::ObjectId a = host::ObjectId::Make(1, 11);
    const host::ObjectId b = host::ObjectId::Make(1, 12);
    host::ObjectIdList ids;
    IdArray_AddUnique(ids, a);
    IdArray_AddUnique(ids, a);
    IdArray_AddUnique(ids, host::ObjectId());
    EXPECT_EQ(ids, (host::ObjectIdList{a}));
    IdArray_AppendUnique(ids, {b, host::ObjectId(), a, b});
    EXPECT_EQ(ids, (host::ObjectIdList{a, b}));
}

}  // namespace
