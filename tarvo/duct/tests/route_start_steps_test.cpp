// The route start's preparations on a located object and on the first route since the load: the
// elbow's extra connection marks thinned to its two ports, the view-direction table read once,
// the base angle shown for a section start seen from direction "F", and the palette's lists
// mirrored in a shown main dialog bar.
#include "route_drag_harness.h"
#include "route_preview_fixture.h"

#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/app/bar/palette_copy.h"
#include "tarvo/common/windows/palette_registry.h"

#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/route/route_start_elbow_trim.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/xdata_core.h"
#include "tarvo/duct/linked/linked_records.h"

#include "kxcomn/data/part_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Compares by distance under 0.01 rather than by equality, so coordinates that went through the
// drawing still match. An empty list gives false.
bool HasPointNear(const std::vector<host::Point3d>& points, const host::Point3d& p)
{
    return std::any_of(points.begin(), points.end(),
                       [&](const host::Point3d& q) { return q.DistanceTo(p) < 0.01; });
}

// Each test loops over cases on one shared drag, so a case calls Restart first to drop what the
// case before it left behind.
class RouteStartStepsTest : public RoutePreviewTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only returns from that function. The macro stops here
        // too, before Restart dereferences a drag that may not have been set up.
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        KxComn_SetScale(100.0);
        Restart();
    }
    // Prepares the engine, empties both the drag and the list of route objects, then builds the
    // drag data anew and points it back at its drag. The next pick is then a route start and not a
    // further step of an earlier route.
    void Restart()
    {
        DuctCore_PrepareRouteEngine();
        drag->RemoveAll(1);
        routeObjects.clear();
        (void)DuctCore_MakeDragLine({}, {}, &drag->Data(), &Palette());
        drag->Data().drag = drag.get();
    }
    // The harness lives for this one event. What the pick changes stays in the drag, the palette
    // and routeObjects, where the tests can look at it afterwards.
    int Pick(host::ObjectId object, host::Point3d at)
    {
        RouteDragHarness harness(*drag, Palette(), routeObjects);
        return harness.Run(PickAt(object, at)).lastResult;
    }

    host::ObjectIdList routeObjects;
};

TEST_F(RouteStartStepsTest, AStartOnAnLJD121KElbowKeepsOnlyItsTwoFarthestPorts)
{
    struct Case {
        const char* what;
        const wchar_t* program;
        const wchar_t* vsNo;
        bool withCorner;  // a third mark at the elbow's corner (its position)
        std::size_t kept;
    };
    const Case cases[] = {
        {"LJD121K in VsNo 1: the corner goes", L"LJD121K", L"1", true, 2},
        {"LJD121K in VsNo 2: the corner goes", L"LJD121K", L"2", true, 2},
        {"LJD121K in VsNo 3: kept", L"LJD121K", L"3", true, 3},
        {"another program: kept", L"LJD120", L"1", true, 3},
        {"two ports only: nothing to trim", L"LJD121K", L"1", false, 2},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // Elbows stand 1000 apart while their ports reach only 200 from the corner, so a pick near
        // one elbow stays well away from those of earlier cases.
        const double x = 6000.0 + 1000.0 * serial;
        // The ports are about 283 apart (200 by 200 on the diagonal) and each is 200 from the
        // corner, so the two ports are the farthest pair and the corner is the mark to go.
        std::vector<host::Point3d> ports{{x - 200, 0, 0}, {x, 200, 0}};
        if (c.withCorner)
            ports.push_back({x, 0, 0});
        const host::ObjectId elbow =
            duct->Fitting(L"RBL-TRIM" + std::to_wstring(serial++), {x, 0, 0}, ports,
                          {L"角エルボ", std::wstring(L"VsNo:") + c.vsNo, L"複線角度:0",
                           std::wstring(L"複線PG:") + c.program},
                          400, 300, 2500);
        // The pick lies on the straight line between the ports, about 71 from the nearer port and
        // 158 from the corner.
        EXPECT_EQ(Pick(elbow, {x - 150, 50, 0}), 0);
        const std::vector<host::Point3d> left = duct::ConnectPointsOf(elbow);
        EXPECT_EQ(left.size(), c.kept);
        EXPECT_TRUE(HasPointNear(left, {x - 200, 0, 0}));
        EXPECT_TRUE(HasPointNear(left, {x, 200, 0}));
        // The corner is expected only where three marks stay. The two-port case never had one, so
        // it fits the same condition.
        EXPECT_EQ(HasPointNear(left, {x, 0, 0}), c.kept == 3);
    }
}

TEST_F(RouteStartStepsTest, TrimmingAnObjectThatIsNoElbowBlockChangesNothing)
{
    EXPECT_EQ(DuctCore_TrimElbowConnectPoints(host::ObjectId::kNull), 0);
    EXPECT_EQ(DuctCore_TrimElbowConnectPoints(run.piece1), 0);
    // Four marks this time: besides the corner, one lies halfway along the first leg, about 224
    // from the second port and so still closer than the 283 between the ports.
    const host::ObjectId elbow = duct->Fitting(
        L"RBL-TRIMX", {8000, 0, 0}, {{7800, 0, 0}, {8000, 200, 0}, {8000, 0, 0}, {7900, 0, 0}},
        {L"角エルボ", L"VsNo:1", L"複線PG:LJD121K"}, 400, 300, 2500);
    // The result is 1 although two marks go, so it tells that something was trimmed, not how many.
    EXPECT_EQ(DuctCore_TrimElbowConnectPoints(elbow), 1);
    EXPECT_EQ(duct::ConnectPointsOf(elbow).size(), 2u);
    EXPECT_EQ(DuctCore_TrimElbowConnectPoints(elbow), 0) << "a second call finds two ports";
}

TEST_F(RouteStartStepsTest, TheFirstRouteSinceTheLoadReadsTheViewDirectionTable)
{
    UseSettingsText("ﾀﾞｸﾄ部品視方向=C:\\kx\\System\\view_directions.txt",
                    "SDUCT_SYMBOL=ON\n3DRAISESPECIALLY=OFF\nREDUCER=ON");
    fs::copy_file(fs::path(KX_DUCT_TEST_DATA_DIR) / "view_directions.txt",
                  SystemDir() / "view_directions.txt");
    // Drops cached file contents so that the settings and the table just put in place are the ones
    // read. The same call at the end keeps them from reaching later tests.
    host::ClearFileCache();
    auto& table = duct::DuctEngine().viewDirections;
    struct Case {
        const char* what;
        int lastRectangular;
        int expectedView;  // entry VsNo 2, sector 2 after the start
    };
    const Case cases[] = {
        {"a route was drawn before: the table is not read", 1, 0},
        {"the first route: the table is read", -1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // The table belongs to the shared engine state. Cleared here, a view of 0 after the move
        // means that nothing was read in this case.
        table = {};
        // Set after Restart so that the engine preparation cannot replace it. The value -1 stands
        // for no route since the load.
        duct::DuctEngine().route.LastRectangular = c.lastRectangular;
        RouteDragHarness harness(*drag, Palette(), routeObjects);
        (void)harness.Run(MoveTo({50, 50, 0}));
        // Indexes are zero-based, so VsNo 2 is row 1.
        EXPECT_EQ(table[1][2].view, c.expectedView);
        // Once a start has run, the mark is no longer -1, so the next start does not count as the
        // first.
        EXPECT_NE(duct::DuctEngine().route.LastRectangular, -1);
    }
    host::ClearFileCache();
}

TEST_F(RouteStartStepsTest, ASectionStartSeenFromFShowsTheBaseAngle)
{
    ASSERT_NO_FATAL_FAILURE(MakeLinkedSection());
    // The list offers A to D only, so the F of the second case is not one of its entries.
    Fill(ids::kViewDirectionList, {L"A", L"B", L"C", L"D"});
    const host::WindowHandle angle = Palette().Item(ids::kCornerAngleEdit);
    ASSERT_TRUE(angle.Exists());
    duct::DuctEngine().baseAngleDeg = 30.0;
    // The expected text comes from the engine's own formatting of 30 degrees, so the test does not
    // depend on how the number is written.
    std::wstring expected;
    DuctCore_GetBaseAngleText(expected);
    ASSERT_FALSE(expected.empty());
    struct Case {
        const wchar_t* view;
        bool shown;
    };
    const Case cases[] = {{L"B", false}, {L"F", true}};
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.view));
        Restart();
        // A placeholder that differs from the angle text: if it is still there after the pick, the
        // start did not write to the field.
        angle.SetText(L"-");
        const double x = 6000.0 + 1000.0 * serial;
        const host::ObjectId elbow =
            duct->Fitting(L"RBL-F" + std::to_wstring(serial++), {x, 0, 0}, {{x, 0, 0}},
                          {L"角エルボ"}, 400, 300, 2700);
        // The view direction is the second string of the KX_PLANE record, and it is the only input
        // that differs between the cases apart from the elbow's name and place.
        ASSERT_EQ(hostutil::WriteXDataStrings(elbow, L"KX_PLANE", {L"1A2", c.view}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(Pick(elbow, {x, 0, 0}), 0);
        EXPECT_EQ(angle.Text(), c.shown ? expected : std::wstring(L"-"));
    }
}

TEST_F(RouteStartStepsTest, AShownDialogBarMirrorsThePalettesListsAtAStart)
{
    CTarvoDlgBar* bar = bar::MainDialogBar();
    ASSERT_NE(bar, nullptr);
    // Each pair is the bar's control first, then the palette list it mirrors.
    const int pairs[][2] = {{12107, 402}, {12106, 401}, {12162, 430},
                            {12163, 435}, {12134, 431}, {12172, 442}};
    for (const auto& pair : pairs) {
        if (!Palette().Item(pair[1]).Exists())
            AddRunTimeList(pair[1], {});
        Fill(pair[1], {L"P" + std::to_wstring(pair[1]), L"Q" + std::to_wstring(pair[1])});
        // Choosing the second of two entries, such as Q402 in list 402, makes the selection check
        // tell a copied choice from a default first entry.
        Choose(pair[1], 1);
        ASSERT_TRUE(bar->Control(pair[0]).Exists()) << pair[0];
    }
    const host::WindowHandle kept = Palette().Item(442);
    struct Case {
        const char* what;
        bool shown;
    };
    const Case cases[] = {{"hidden bar: left as it was", false}, {"shown bar: mirrored", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        bar->ShowBar(c.shown);
        ASSERT_EQ(bar->IsShown(), c.shown);
        // Emptied before every case, so entries found afterwards can only come from this start.
        for (const auto& pair : pairs)
            (void)host::Send(bar->Control(pair[0]), host::msg::kComboResetContent);
        // This text is neither P442 nor Q442, so it shows whether mirroring list 442 disturbs what
        // stands in the palette's own field.
        kept.SetText(L"kept text");
        EXPECT_EQ(Pick(run.elbow, {2250, -50, 0}), 0);
        for (const auto& pair : pairs) {
            SCOPED_TRACE(pair[0]);
            const host::WindowHandle barList = bar->Control(pair[0]);
            if (c.shown) {
                EXPECT_EQ(bar::ComboItems(barList), bar::ComboItems(Palette().Item(pair[1])));
                EXPECT_EQ(bar::ComboSelection(barList), bar::ComboSelection(Palette().Item(pair[1])));
            } else {
                EXPECT_TRUE(bar::ComboItems(barList).empty());
            }
        }
        if (c.shown) {
            EXPECT_EQ(kept.Text(), L"kept text");
        }
    }
    // The bar is taken down so that later tests do not find one shown and filled.
    DestroyPalette(PaletteKind::MainDialogBar);
}

}  // namespace
}  // namespace tarvo::testing
