// The hidden-line order at riser symbols: which of a riser, the symbol after it and the part
// after both is drawn under which, at the route start and while a route continues; and the
// riser's single-line angle taken from an upward slope symbol at the route start.
#include "tarvo/duct/fitting/riser_hide_order.h"

#include "hostutil/xdata_core.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/part_record_readers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::HidePair;
using duct::RiserRoutePart;

// Checks which part is drawn under which around a riser, first as a computed plan and then on the
// drawing. The fixture puts a chain of parts in the drawing, and PlanRiserHide receives their ids
// with kinds and names chosen by each case, so the plan depends on those values and not on what
// the parts were built as. Each expected pair names the lower part first and the upper part
// second. The last test runs DuctCore_HideAtRiser on real parts and reads the angle back from the
// riser's parameter list.
class RiserHideOrderTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        // The builder used below comes from the base set-up. A fatal failure inside that call
        // would only leave the base method, so it is checked here before going on.
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        // Part i runs from x = 100 i to 100 i + 100, so the parts join end to end. Seven are
        // enough for the longest case, which lists five kinds.
        for (int i = 0; i < 7; ++i) {
            const double x = 100.0 * i;
            ids.push_back(builder->PartAt(L"RT-00" + std::to_wstring(i), {x, 0, 0},
                                          {{x, 0, 0}, {x + 100, 0, 0}}, 2));
        }
    }

    // The route parts with these kinds (piece 1 where none is given) and the follower names.
    std::vector<RiserRoutePart> Parts(const std::vector<int>& kinds, const std::wstring& name)
    {
        // The ids are taken by position without a check, so kinds may hold at most seven entries.
        // Each part gets the same name, not just the follower.
        std::vector<RiserRoutePart> parts;
        for (std::size_t i = 0; i < kinds.size(); ++i)
            parts.push_back({ids[i], kinds[i], name});
        return parts;
    }

    host::ObjectIdList ids;
};

TEST_F(RiserHideOrderTest, TheRiserAndItsFollowerAreOrderedByTheFollowersKind)
{
    const host::ObjectId p0 = ids[0], p1 = ids[1], p2 = ids[2], p3 = ids[3];
    struct Case {
        const char* what;
        bool continuing;
        int index;
        std::vector<int> kinds;
        std::wstring followerName;
        std::vector<HidePair> pairs;
        bool turned;
    };
    // Kind 51 covers both slope symbols, so the follower's name settles the order: RBSLU puts p1
    // under p0, RBSLD the reverse. While continuing, index 3 finds the riser at position 1, two
    // back. Index 5 finds it at position 1, four back, where the last kind is 10. In the last case
    // position 2 holds kind 1, and the riser at position 0 is not used.
    const Case cases[] = {
        {"start, upward slope symbol: it lies under the riser and turns it",
         false,
         3,
         {5, 51, 1},
         L"RBSLU-001",
         {{p1, p0}},
         true},
        {"start, downward slope symbol: the riser lies under it and the next part",
         false,
         3,
         {5, 51, 1},
         L"RBSLD-001",
         {{p0, p1}, {p0, p2}},
         false},
        {"start at index 2: the riser lies under the symbol only",
         false,
         2,
         {5, 52, 1},
         L"RBSTD-001",
         {{p0, p1}},
         false},
        {"start, riser-top symbol",
         false,
         4,
         {5, 52, 1},
         L"RBSTU-001",
         {{p0, p1}, {p0, p2}},
         false},
        {"start, another riser symbol: nothing", false, 3, {5, 53, 1}, L"RBSX-001", {}, false},
        {"start, no riser first", false, 3, {1, 51, 1}, L"RBSLD-001", {}, false},
        {"start at index 1", false, 1, {5, 51, 1}, L"RBSLD-001", {}, false},
        {"continuing, the riser two back; the part before it lies above",
         true,
         3,
         {1, 5, 52},
         L"RBSTD-001",
         {{p1, p2}, {p1, p0}},
         false},
        {"continuing, upward slope symbol: no turn while continuing",
         true,
         3,
         {1, 5, 51},
         L"RBSLU-001",
         {{p2, p1}},
         false},
        {"continuing behind an upper symbol, the riser four back",
         true,
         5,
         {1, 5, 52, 1, 10},
         L"RBSTD-001",
         {{p1, p2}, {p1, p3}},
         false},
        {"continuing, no riser where the rule looks",
         true,
         4,
         {5, 52, 1, 1},
         L"RBSTD-001",
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const duct::RiserHidePlan plan =
            duct::PlanRiserHide(c.continuing, c.index, Parts(c.kinds, c.followerName));
        EXPECT_EQ(plan.pairs, c.pairs);
        EXPECT_EQ(plan.turnRiser, c.turned);
        // The riser and follower of the plan are compared only where a turn is expected; the other
        // cases make no demand on them.
        if (c.turned) {
            EXPECT_EQ(plan.riser, p0);
            EXPECT_EQ(plan.follower, p1);
        }
    }
}

TEST_F(RiserHideOrderTest, AtTheRouteStartTheRiserTakesTheUpwardSymbolsAngle)
{
    const host::ObjectId riser = builder->PartAt(L"RBS-001", {0, 0, 0}, {{0, 0, 0}}, 2);
    const host::ObjectId slope = builder->PartAt(L"RBSLU-001", {0, 0, 0}, {{0, 0, 0}}, 2);
    const host::ObjectId piece = builder->Piece(L"RT-100", {0, 0, 0}, {500, 0, 0}, 2);
    (void)hostutil::WriteXDataStrings(riser, L"KX_DUCTPARA",
                                      host::StringList{L"単線角度:0.000000", L"VsNo:1"});
    (void)hostutil::WriteXDataStrings(slope, L"KX_DUCTPARA",
                                      host::StringList{L"複線角度:270.000000"});

    // The first argument 0 stands for the route start and 3 is the index. The slope's double-line
    // angle of 270 plus 180 is 450, which becomes 90. It is stored under its own key, 単線空角度, which
    // the riser's list did not have before.
    DuctCore_HideAtRiser(0, 3, {riser, slope, piece});
    EXPECT_EQ(DuctCore_GetDuctParaByKey(riser, L"単線空角度:"), L"90.000000")
        << "270 + 180, normalised";

    (void)hostutil::WriteXDataStrings(riser, L"KX_DUCTPARA",
                                      host::StringList{L"単線角度:0.000000", L"VsNo:1"});
    // The riser's list was written again just before, without the 単線空角度 item, so the 90 of the
    // first call cannot be mistaken for a result of this one. The riser now stands two back from
    // the index, as in the continuing cases above.
    DuctCore_HideAtRiser(1, 3, {piece, riser, slope});
    EXPECT_EQ(DuctCore_GetDuctParaByKey(riser, L"単線空角度:"), L"")
        << "a continuing route leaves the angle";
}

}  // namespace
}  // namespace tarvo::testing
