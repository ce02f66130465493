// The route attribute pane: made floating on the first show and kept, hidden and shown again,
// and the merge of the route attribute file the user edited back into a palette's list.
#include "tarvo/common/windows/route_attr_pane.h"

#include "tarvo/common/windows/palette_registry.h"

#include "kxcomn/ui/up_att_frame.h"

#include "host/base/paths.h"
#include "host/ui/canvas.h"
#include "host/ui/draw_op.h"
#include "host/ui/frame_window.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"
#include "host/ui/pump.h"
#include "host/ui/window_handle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;

const host::StringList kPaneRecords = {
    L"00000000|0000|S401|2700|0|1|1|1|0|取付高",
    L"00000000|0000|S120|200|0|1|1|1|0|口径",
};

class RouteAttrPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DestroyPalette(PaletteKind::RouteAttribute);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_file = host::PathToText(m_folder / "RootAttr.dat");
    }
    void TearDown() override
    {
        host::StringList none;
        MergeRouteAttrFile(none, {});  // forgets any pending file
        DestroyPalette(PaletteKind::RouteAttribute);
        host::PumpUntilIdle();
    }
    // The route attribute file as the pane's entity view saves it.
    void WriteRouteFile(const host::StringList& records) const
    {
        const auto bytes = kxcomn::RecordFileBytes(records, true);
        ASSERT_TRUE(bytes);
        std::ofstream(host::NormalizePath(m_file), std::ios::binary) << *bytes;
    }
    fs::path m_folder;
    std::wstring m_file;
};

TEST_F(RouteAttrPaneTest, TheFirstShowMakesAFloatingPaneThatLaterShowsReuse)
{
    HideRouteAttrPane();  // no pane yet: nothing happens
    EXPECT_EQ(RouteAttrPane(), nullptr);

    ShowRouteAttrPane(kPaneRecords, m_file, L"ダクト経路", L"ダクト経路属性編集");
    CRootAttrView* pane = RouteAttrPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->Handle().Text(), L"経路属性編集");
    EXPECT_TRUE(pane->IsFloating());
    EXPECT_EQ(pane->DockSides(), host::dock_side::kNone);
    EXPECT_TRUE(pane->IsShown());
    EXPECT_EQ(PendingRouteAttrFile(), m_file);
    ASSERT_NE(pane->FloatingRect(), std::nullopt);
    EXPECT_EQ(pane->FloatingRect()->TopLeft(), (host::PointPx{100, 100}));
    // The frame sits below the bar's 6-pixel strip and fills the rest.
    const host::RectPx client = pane->Handle().ClientRect();
    const host::RectPx frame = pane->Frame().Handle().PlacedRect();
    EXPECT_EQ(frame.top, client.top + 6);
    EXPECT_EQ(frame.Height(), client.Height() - 6);
    EXPECT_EQ(frame.Width(), client.Width());
    // The record frame is the bar's child window named ﾃﾞﾊﾞｯｸ.
    EXPECT_EQ(pane->Frame().Handle().Text(), L"ﾃﾞﾊﾞｯｸ");
    EXPECT_EQ(pane->Frame().Handle().Parent(), pane->Handle());
    // The floating pane as the user sees it.
    const fs::path picture = m_folder / "route_attr_pane.png";
    EXPECT_EQ(host::RenderWindowToPng(pane->Handle(), host::PathToText(picture)),
              host::Status::Ok);
    EXPECT_GT(fs::exists(picture) ? fs::file_size(picture) : 0u, 1000u);

    CUPEntView* view = pane->Frame().GetLeftPane();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Grid().Count(), 2);
    EXPECT_EQ(view->Grid().ItemText(0), L"ダクト経路属性編集");
    EXPECT_EQ(view->Grid().ItemText(1), L"ダクト経路");
    EXPECT_EQ(view->Records(), kPaneRecords);

    HideRouteAttrPane();
    EXPECT_FALSE(pane->IsShown());

    ShowRouteAttrPane({kPaneRecords[1]}, L"", L"配管経路", L"配管経路属性編集");
    EXPECT_EQ(RouteAttrPane(), pane);
    EXPECT_TRUE(pane->IsShown());
    EXPECT_TRUE(PendingRouteAttrFile().empty());
    EXPECT_EQ(view->Grid().ItemText(0), L"配管経路属性編集");
    EXPECT_EQ(view->Records(), (host::StringList{kPaneRecords[1]}));
}

TEST_F(RouteAttrPaneTest, TheHostNeverMovesTheKeyboardFocusIntoThePane)
{
    // The window of the host's frame where the user is typing.
    host::Window typing;
    ASSERT_TRUE(typing.Create({.style = host::style::kChild | host::style::kVisible,
                               .rect = {0, 0, 200, 40},
                               .parent = host::MainFrame().Handle()}));
    typing.Handle().TakeFocus();
    ASSERT_EQ(host::FocusedWindow(), typing.Handle());

    ShowRouteAttrPane(kPaneRecords, m_file, L"ダクト経路", L"ダクト経路属性編集");
    CRootAttrView* pane = RouteAttrPane();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->IsShown());
    ASSERT_NE(pane->FloatingFrame(), nullptr);
    const host::WindowHandle tool = pane->FloatingFrame()->Handle();
    EXPECT_FALSE(pane->CanFrameworkTakeFocus());
    const auto inPane = [&tool] {
        const host::WindowHandle focus = host::FocusedWindow();
        return focus == tool || focus.IsDescendantOf(tool);
    };
    EXPECT_FALSE(inPane()) << "first show";
    EXPECT_EQ(host::FocusedWindow(), host::MainWindow()) << "the record frame hands it to the host";

    // The user brings the floating pane to the front: the typing goes on where it was.
    typing.Handle().TakeFocus();
    ASSERT_TRUE(tool.Activate());
    EXPECT_EQ(host::FocusedWindow(), typing.Handle());

    HideRouteAttrPane();
    typing.Handle().TakeFocus();
    ShowRouteAttrPane(kPaneRecords, m_file, L"ダクト経路", L"ダクト経路属性編集");
    ASSERT_TRUE(pane->IsShown());
    EXPECT_FALSE(inPane()) << "shown again";

    // Given the focus itself, the bar hands it back.
    typing.Handle().TakeFocus();
    pane->Handle().TakeFocus();
    EXPECT_EQ(host::FocusedWindow(), typing.Handle());
}

TEST_F(RouteAttrPaneTest, EditedValuesAreMergedIntoTheListAndTheFileIsDeleted)
{
    WriteRouteFile({
        L"00000000|0000|S401|3100|0|1|1|1|0|取付高",
        L"00000000|0000|S120|250|0|1|1|1|0|口径",
        L"00000000|0000|SNEW|1|0|1|1|1|0|新規",
        L"00000000|0000|SPP1|P20|0|1|1|1|0|配管",
    });
    ShowRouteAttrPane(kPaneRecords, m_file, L"ダクト経路", L"ダクト経路属性編集");
    host::StringList attrs = {L"head|1|", L"S401|2700|6|1|99|1|", L"S120|200|0|1|1|1|",
                              L"SPP1|X10|0|1|1|1|", L"SPP1|X11|0|1|1|1|"};
    MergeRouteAttrFile(attrs, {L"S120"});
    // S120 is excluded, SNEW has no row; only the first SPP1 row takes the value.
    EXPECT_EQ(attrs, (host::StringList{L"head|1|", L"S401|3100|6|1|99|1|", L"S120|200|0|1|1|1|",
                                       L"SPP1|P20|0|1|1|1|", L"SPP1|X11|0|1|1|1|"}));
    EXPECT_FALSE(fs::exists(m_folder / "RootAttr.dat"));
    EXPECT_TRUE(PendingRouteAttrFile().empty());

    // Nothing pending any more: a second merge leaves the list.
    const host::StringList before = attrs;
    MergeRouteAttrFile(attrs, {});
    EXPECT_EQ(attrs, before);
}

TEST_F(RouteAttrPaneTest, AMissingFileLeavesTheListAndThePendingPath)
{
    ShowRouteAttrPane(kPaneRecords, m_file, L"ダクト経路", L"ダクト経路属性編集");
    host::StringList attrs = {L"S401|2700|6|1|99|1|"};
    MergeRouteAttrFile(attrs, {});
    EXPECT_EQ(attrs, (host::StringList{L"S401|2700|6|1|99|1|"}));
    EXPECT_EQ(PendingRouteAttrFile(), m_file);

    // Written later, the same pending file is merged.
    WriteRouteFile({L"00000000|0000|S401|2900|0|1|1|1|0|取付高"});
    MergeRouteAttrFile(attrs, {});
    EXPECT_EQ(attrs, (host::StringList{L"S401|2900|6|1|99|1|"}));
}

// The 3D frames (Frame3d) and fills (FillBox) a drawing recorded, each with its rectangle.
std::vector<std::pair<host::DrawOpKind, host::RectPx>> BorderOps(const host::Canvas& canvas)
{
    std::vector<std::pair<host::DrawOpKind, host::RectPx>> ops;
    for (const host::DrawOp& op : canvas.Recording())
        if (op.kind == host::DrawOpKind::Frame3d || op.kind == host::DrawOpKind::FillBox)
            ops.emplace_back(op.kind, op.rect);
    return ops;
}

TEST_F(RouteAttrPaneTest, OnlyADockedPaneDrawsItsBorderAndGripper)
{
    ShowRouteAttrPane(kPaneRecords, m_file, L"配管経路", L"配管経路属性編集");
    CRootAttrView* pane = RouteAttrPane();
    ASSERT_NE(pane, nullptr);
    const host::RectPx client{0, 0, 200, 40};
    host::Canvas floating(200, 40);
    pane->DrawBorders(floating, client);
    EXPECT_TRUE(BorderOps(floating).empty());

    // Allowed to dock, the pane docks on top: the raised line and two vertical gripper bars.
    host::FrameWindow& main = host::MainFrame();
    const unsigned frameSides = main.DockingSides();
    main.AllowDocking(host::dock_side::kAny);
    pane->SetDockSides(host::dock_side::kAny);
    const bool docked = main.DockBar(*pane, host::DockSide::Top);
    main.AllowDocking(frameSides);
    ASSERT_TRUE(docked);
    ASSERT_TRUE(pane->IsDocked());
    ASSERT_EQ(pane->DockedSide(), host::DockSide::Top);
    host::Canvas onTop(200, 40);
    pane->DrawBorders(onTop, client);
    using K = host::DrawOpKind;
    const std::vector<std::pair<K, host::RectPx>> expected = {
        {K::Frame3d, {2, 15, 200, 23}}, {K::FillBox, {2, 2, 5, 38}}, {K::Frame3d, {2, 2, 5, 38}},
        {K::FillBox, {9, 2, 12, 38}},   {K::Frame3d, {9, 2, 12, 38}}};
    EXPECT_EQ(BorderOps(onTop), expected);

    // Docked on the left: the frame at the right edge and two horizontal bars at the top.
    main.AllowDocking(host::dock_side::kAny);
    const bool left = main.DockBar(*pane, host::DockSide::Left);
    main.AllowDocking(frameSides);
    ASSERT_TRUE(left);
    host::Canvas onLeft(200, 40);
    pane->DrawBorders(onLeft, client);
    const std::vector<std::pair<K, host::RectPx>> expectedLeft = {
        {K::Frame3d, {194, 0, 200, 40}}, {K::FillBox, {2, 2, 180, 5}}, {K::Frame3d, {2, 2, 180, 5}},
        {K::FillBox, {2, 9, 180, 12}},   {K::Frame3d, {2, 9, 180, 12}}};
    EXPECT_EQ(BorderOps(onLeft), expectedLeft);
}

TEST_F(RouteAttrPaneTest, AValuelessTailKeyIsDroppedAndAnUnreadableFileIsStillDeleted)
{
    // The last record stops after its ID: no value follows it, so it changes nothing.
    std::ofstream(host::NormalizePath(m_file), std::ios::binary)
        << "00000000|0000|S120|250|0|1|1|1|0|口径\r\n00000000|0000|S401\r\n";
    ShowRouteAttrPane(kPaneRecords, m_file, L"配管経路", L"配管経路属性編集");
    host::StringList attrs = {L"S401|2700|6|1|99|1|", L"S120|200|0|1|1|1|"};
    MergeRouteAttrFile(attrs, {});
    EXPECT_EQ(attrs, (host::StringList{L"S401|2700|6|1|99|1|", L"S120|250|0|1|1|1|"}));
    EXPECT_FALSE(fs::exists(m_folder / "RootAttr.dat"));

    // A file without a record opens but reads as no table: the list stays, the file goes.
    std::ofstream(host::NormalizePath(m_file), std::ios::binary) << "";
    ShowRouteAttrPane(kPaneRecords, m_file, L"配管経路", L"配管経路属性編集");
    MergeRouteAttrFile(attrs, {});
    EXPECT_EQ(attrs, (host::StringList{L"S401|2700|6|1|99|1|", L"S120|250|0|1|1|1|"}));
    EXPECT_FALSE(fs::exists(m_folder / "RootAttr.dat"));
    EXPECT_TRUE(PendingRouteAttrFile().empty());
}

}  // namespace
}  // namespace tarvo::testing
