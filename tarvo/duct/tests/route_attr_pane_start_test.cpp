// What the route start shows the user besides the route: the route attribute pane is hidden once
// a start is taken (and not before), and a plan start gives the connect-shape picture of the
// palette's shape.
#include "route_drag_harness.h"
#include "drag_update_fixture.h"

#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/common/windows/route_attr_pane.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/route/route_engine_setup.h"
#include "tarvo/duct/route/route_start.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class RouteStartPaneTest : public RoutePreviewTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        KxComn_SetScale(100.0);
        DuctCore_PrepareRouteEngine();
        (void)DuctCore_MakeDragLine({}, {}, &drag->Data(), &Palette());
        drag->Data().drag = drag.get();
    }
    void TearDown() override
    {
        DestroyPalette(PaletteKind::RouteAttribute);
        host::PumpUntilIdle();
        RoutePreviewTest::TearDown();
    }
    RouteDragHarness Harness() { return RouteDragHarness(*drag, Palette(), routeObjects); }
    // The connect-shape combo the palette makes at run time, its last entry chosen.
    host::WindowHandle AddConnectShapeCombo()
    {
        const host::WindowHandle combo =
            AddRunTimeList(ids::kConnectShapeList, {L"Shape1", L"Shape2", L"Shape4"});
        Choose(ids::kConnectShapeList, 2);
        return combo;
    }

    host::ObjectIdList routeObjects;
};

TEST_F(RouteStartPaneTest, TheRouteAttributePaneIsHiddenWhenTheStartIsTaken)
{
    ShowRouteAttrPane({L"00000000|0000|S401|2700|0|1|1|1|0|取付高"}, L"", L"ダクト経路",
                      L"ダクト経路属性編集");
    ASSERT_NE(RouteAttrPane(), nullptr);
    RouteDragHarness harness = Harness();
    (void)harness.Run(MoveTo({50, 50, 0}));
    EXPECT_TRUE(RouteAttrPane()->IsShown()) << "no start before a pick";

    const auto accepted = harness.Run(AcceptAt({1000, 500, 0}));
    EXPECT_EQ(accepted.lastResult, 0);
    EXPECT_EQ(duct::RouteCallbacks().front(), &DuctCore_ContinueRoute);
    EXPECT_FALSE(RouteAttrPane()->IsShown());
}

TEST_F(RouteStartPaneTest, APlanStartOnAPieceShowsThePictureOfThePaletteShape)
{
    ASSERT_EQ(hostutil::RemoveXData(run.piece2, L"KX_ROTATE3D"), hostutil::XDataWrite::Written);
    struct Case {
        const char* what;
        bool round;
        int entry;
        const wchar_t* shape;
        bool enabled;
    };
    const Case cases[] = {
        {"rectangular: the choice stays, the combo is offered", false, 2, L"before", true},
        {"round: the first shape, fixed", true, 0, L"Shape1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The piece has the palette's shape: the palette takes the picked piece's shape over.
        host::StringList attrs;
        ASSERT_EQ(hostutil::ReadXDataStrings(run.piece2, L"KX_ATTR", attrs),
                  hostutil::XDataRead::Found);
        for (std::wstring& row : attrs)
            if (row.starts_with(L"S016|"))
                row = c.round ? L"S016|MARU|1|0|99|1|" : L"S016|KAKU|1|0|99|1|";
        ASSERT_EQ(hostutil::WriteXDataStrings(run.piece2, L"KX_ATTR", attrs),
                  hostutil::XDataWrite::Written);
        DuctCore_PrepareRouteEngine();
        routeObjects.clear();
        UseRound(c.round);
        const host::WindowHandle combo = AddConnectShapeCombo();
        (void)combo.Enable(!c.enabled);
        Palette().m_strConnectShape = L"before";
        RouteDragHarness harness = Harness();
        const auto round = harness.Run(PickAt(run.piece2, {2200, 1000, 0}));
        EXPECT_EQ(round.lastResult, 0);
        EXPECT_EQ(static_cast<int>(host::Send(combo, host::msg::kComboGetCurSel)), c.entry);
        EXPECT_EQ(Palette().m_strConnectShape, c.shape);
        EXPECT_EQ(combo.IsEnabled(), c.enabled);
        (void)combo.Destroy();
    }
}

}  // namespace
}  // namespace tarvo::testing
