// The duct walk on routes drawn in the test with the real Tarvo.arx: parents sized only after
// their last child, and the reducers a long piece gets along it where the size it needs grows at
// the outlets it feeds.
#include "AddIn/KxKXCAL/tests/cal_route_fixture.h"
#include "AddIn/KxKXCAL/toolbox/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/db/group.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using kxcal_test::Attributes;

// A calculation object whose main plug-in offers no reducer.
class WithoutReducers : public cKXCAL_ComFunc {
public:
    WithoutReducers() : cKXCAL_ComFunc(3) {}
    int CreateReducer(host::ObjectId, const host::Point3d&, const std::array<int, 3>&,
                      const std::array<int, 3>&, host::ObjectId&, host::ObjectId&,
                      host::ObjectId&) override
    {
        ++calls;
        return 0;
    }
    int calls = 0;
};

class DuctWalksTest : public kxcal_test::CalRouteFixture {
protected:
    DuctSizingParams Defaults()
    {
        DuctSizingParams params;
        cKXCAL_ComFunc(3).GetDefaultDuctParams(params);
        return params;
    }
    host::ObjectId Outlet(host::Point3d at, const wchar_t* airVolume)
    {
        return Builder().PartAt(L"KK-" + std::to_wstring(++m_count), at, {at}, 0,
                                {{L"S100", airVolume}});
    }
    // A piece of 10 m from x 0 to 10000 fed from its end, with outlets at x 2000, 5000 and 8000
    // (a takeoff on the piece and a branch of 100 upwards, 300 m³/h each) and the piece it feeds
    // before its start (150, 300 m³/h) already sized; the piece and its takeoffs are one route
    // group.
    struct LongPiece {
        host::ObjectId piece, next;
        host::ObjectIdList takeoffs;
    };
    LongPiece Build(cKXCAL_ComFunc& calc, double y = 0)
    {
        LongPiece route;
        route.piece = MadeRoundDuct({0, y, 0}, {10000, y, 0}, 300);
        // A joint keeps the piece below out of the long piece's route group.
        route.next = Pipe(L"RD-" + std::to_wstring(++m_count), {-1000, y, 0}, {-5, y, 0}, 2,
                          {{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S304", L"1000"}});
        EXPECT_TRUE(calc.AddElement(route.piece, {}));
        EXPECT_TRUE(calc.AddElement(route.next, route.piece));
        calc.ElementOf(route.next)->width = 150;
        calc.ElementOf(route.next)->airVolume = 300;
        for (const double x : {2000.0, 5000.0, 8000.0}) {
            const host::ObjectId takeoff =
                Builder().PartAt(L"RBT-" + std::to_wstring(++m_count), {x, y, 0}, {{x, y, 0}}, 2,
                                 {{L"S016", L"MARU"}});
            const host::ObjectId branch =
                Pipe(L"RD-" + std::to_wstring(++m_count), {x, y, 0}, {x, y + 1000, 0}, 2,
                     {{L"S016", L"MARU"}, {L"S120", L"100"}, {L"S304", L"1000"}});
            EXPECT_TRUE(calc.AddElement(takeoff, route.piece));
            EXPECT_TRUE(calc.AddElement(branch, takeoff));
            calc.ElementOf(takeoff)->airVolume = 300;
            calc.ElementOf(branch)->width = 100;
            route.takeoffs.push_back(takeoff);
        }
        // The main plug-in grouped the piece as it made it: its takeoffs join that group.
        host::ObjectIdList groups;
        EXPECT_TRUE(RuleComn_getOwnerGroupIDs(route.piece, groups));
        for (const host::ObjectId takeoff : route.takeoffs)
            if (!groups.empty())
                EXPECT_EQ(host::OpenForWrite<host::Group>(groups.front())->Append(takeoff),
                          host::Status::Ok);
        calc.ElementOf(route.piece)->airVolume = 1200;
        calc.ElementOf(route.piece)->width = 300;
        return route;
    }
    // The widths of the duct pieces in the table along the x axis, by their start x.
    std::map<double, double> WidthsAlongX(const cKXCAL_ComFunc& calc, host::ObjectId skip)
    {
        std::map<double, double> widths;
        for (const CalElement& element : calc.Elements()) {
            host::Point3d start, end;
            if (element.id == skip || !CalComn_GetPieceEndsWorld(element.id, start, end) ||
                std::abs(start.y) > 1e-6 || std::abs(end.y) > 1e-6 || start.x == end.x)
                continue;
            widths[std::min(start.x, end.x)] = element.width;
        }
        return widths;
    }

    int m_count = 0;
};

TEST_F(DuctWalksTest, AParentIsSizedOnlyAfterItsLastChild)
{
    cKXCAL_ComFunc calc(3);
    const DuctSizingParams params = Defaults();
    const host::ObjectId root = MadeRoundDuct({0, 0, 0}, {0, 1000, 0}, 100);
    const host::ObjectId left = MadeRoundDuct({0, 1000, 0}, {-1000, 1000, 0}, 100);
    const host::ObjectId right = MadeRoundDuct({0, 1000, 0}, {1000, 1000, 0}, 100);
    const host::ObjectId leftOutlet = Outlet({-1000, 1000, 0}, L"450");
    const host::ObjectId rightOutlet = Outlet({1000, 1000, 0}, L"450");
    ASSERT_TRUE(calc.AddElement(root, {}));
    ASSERT_TRUE(calc.AddElement(left, root));
    ASSERT_TRUE(calc.AddElement(right, root));
    ASSERT_TRUE(calc.AddElement(leftOutlet, left));
    ASSERT_TRUE(calc.AddElement(rightOutlet, right));

    host::ObjectId stopped;
    ASSERT_TRUE(calc.WalkDuctBranch(leftOutlet, params, stopped));
    EXPECT_EQ(stopped, left) << "the root waits for its other branch";
    EXPECT_EQ(calc.ElementOf(left)->airVolume, 450);
    EXPECT_GT(calc.ElementOf(left)->width, 0);
    EXPECT_EQ(calc.ElementOf(root)->processed, 0);
    EXPECT_EQ(calc.ElementOf(root)->width, 0);

    ASSERT_TRUE(calc.WalkDuctBranch(rightOutlet, params, stopped));
    EXPECT_EQ(stopped, root);
    EXPECT_EQ(calc.ElementOf(root)->airVolume, 900);
    EXPECT_EQ(calc.ElementOf(root)->processed, 1);
    EXPECT_GE(calc.ElementOf(root)->width, calc.ElementOf(left)->width);

    const host::ObjectId dry = Outlet({5000, 0, 0}, L"");
    ASSERT_TRUE(calc.AddElement(dry, root));
    EXPECT_FALSE(calc.WalkDuctBranch(dry, params, stopped)) << "an outlet without air volume";
    EXPECT_EQ(stopped, dry);
}

TEST_F(DuctWalksTest, ALongPieceGetsAReducerWhereverItsSizeGrowsAndNeverShrinksToTheSource)
{
    cKXCAL_ComFunc calc(3);
    const LongPiece route = Build(calc);
    host::Transcript::Get().Clear();
    ASSERT_TRUE(calc.CheckDuctReducer(route.piece, Defaults())) << Said();

    const std::map<double, double> widths = WidthsAlongX(calc, route.piece);
    ASSERT_EQ(widths.size(), 5u) << "the piece below and four parts of the cut piece";
    double previous = 0;
    int growths = 0;
    for (const auto& [x, width] : widths) {
        SCOPED_TRACE(x);
        EXPECT_GE(width, previous) << "no part smaller than the one on its terminal side";
        growths += width > previous && previous > 0 ? 1 : 0;
        previous = width;
    }
    EXPECT_EQ(growths, 3) << "a reducer at each outlet: 300, 600, 900 and 1200 m³/h";
    EXPECT_EQ(widths.begin()->second, 150);
    EXPECT_EQ(std::next(widths.begin())->second, 150) << "the terminal part keeps the size below";
    // Each reducer lies between its outlet and the terminal side, past half the branch, 500 and
    // its own length.
    const std::vector<double> starts = [&] {
        std::vector<double> xs;
        for (const auto& entry : widths)
            xs.push_back(entry.first);
        return xs;
    }();
    EXPECT_LT(starts[2], 2000 - 550);
    EXPECT_GT(starts[2], 2000 - 550 - 300);
    EXPECT_LT(starts[3], 5000 - 550);
    EXPECT_LT(starts[4], 8000 - 550);
    EXPECT_GT(starts[4], 5000);
    EXPECT_TRUE(calc.ElementOf(route.piece)->children.empty()) << "the cut piece leaves the tree";
}

TEST_F(DuctWalksTest, NoReducerWhenTheNextElementHasTheSameSizeOrTheExportIsMissing)
{
    {
        SCOPED_TRACE("the same size as the next");
        cKXCAL_ComFunc calc(3);
        const LongPiece route = Build(calc);
        calc.ElementOf(route.next)->width = 300;
        const std::size_t before = calc.Elements().size();
        EXPECT_TRUE(calc.CheckDuctReducer(route.piece, Defaults()));
        EXPECT_EQ(calc.Elements().size(), before);
    }
    {
        SCOPED_TRACE("no reducer export");
        WithoutReducers calc;
        const LongPiece route = Build(calc, 5000);
        const std::size_t before = calc.Elements().size();
        host::Transcript::Get().Clear();
        EXPECT_TRUE(calc.CheckDuctReducer(route.piece, Defaults()));
        EXPECT_GT(calc.calls, 0);
        EXPECT_EQ(calc.Elements().size(), before);
        EXPECT_EQ(Said(), "") << "silently";
    }
}

}  // namespace
