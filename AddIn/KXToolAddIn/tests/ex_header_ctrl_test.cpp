// The list header with hidden columns: a hidden column goes last in the order and comes back at
// its place with its insertion width; a divider drag with full-window drag off moves a line and
// sets the width on release (never below 0); a double click on a hidden column's divider asks
// the list to autosize the visible column on its left.
#include "AddIn/KXToolAddIn/controls/ex_header_ctrl.h"

#include "AddIn/KXToolAddIn/tests/control_window.h"

#include "host/base/paths.h"
#include "host/ui/controls.h"
#include "host/ui/custom_draw.h"
#include "host/ui/header_bar.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/window_render.h"

#include <filesystem>
#include <memory>

namespace {

using kxtool_test::MakeChild;

// A test dialog: keeps the list's divider double clicks and draws the header's tracking line
// over the list's painting.
class HeaderDialog : public kxtool_test::ControlParent {
public:
    ~HeaderDialog() override;
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id != host::msg::kNotify)
            return ControlParent::OnMessage(m);
        const auto* n = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        if (n->code == host::notify::kHeaderDividerDblClick)
            doubleClicked.push_back(
                host::PointerFromParam<const host::HeaderNotify>(m.lParam)->item);
        if (n->code == host::notify::kCustomDraw && header != nullptr) {
            auto* draw = host::PointerFromParam<host::NotifyCustomDraw>(m.lParam);
            if (draw->drawStage == host::custom_draw::kPrePaint)
                return host::custom_draw::kNotifyPostPaint;
            if (draw->drawStage == host::custom_draw::kPostPaint)
                header->DrawTrackingLine(*draw->canvas, draw->rect.Height());
            return 0;
        }
        return Default(m);
    }
    std::vector<int> doubleClicked;
    const CExHeaderCtrl* header = nullptr;
};
HeaderDialog::~HeaderDialog() = default;

host::LParam At(int x, int y)
{
    return static_cast<host::LParam>(
        host::MakeWParam(static_cast<unsigned>(x), static_cast<unsigned>(y)));
}

class ExHeaderCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CExHeaderCtrl::SetFullWindowDrag(false);
        ASSERT_TRUE(m_dialog.Create({.text = L"header",
                                     .style = host::style::kPopup | host::style::kVisible,
                                     .rect = {0, 0, 420, 140}}));
        ASSERT_TRUE(m_list.Bind(MakeChild(m_dialog, host::kListViewClass.data(), 2001,
                                          host::style::kListViewReport, {0, 0, 420, 140})));
        const wchar_t* titles[] = {L"名称", L"記号", L"サイズ", L"備考"};
        for (int column = 0; column < 4; ++column) {
            ASSERT_EQ(m_list.InsertColumn(column, titles[column], 80 + 10 * column), column);
            m_header.InsertColumnRecord(column, 80 + 10 * column);
        }
        for (int row = 0; row < 3; ++row) {
            m_list.InsertItem(row, L"ポンプ" + std::to_wstring(row + 1));
            for (int column = 1; column < 4; ++column)
                m_list.SetItemText(row, column, std::to_wstring(row * 10 + column));
        }
        for (const host::WindowHandle child : m_list.Handle().Children())
            if (child.ClassName() == host::kHeaderBarClass)
                ASSERT_TRUE(m_header.Bind(child));
        ASSERT_FALSE(m_header.Handle().IsNull());
        m_dialog.header = &m_header;
    }
    void TearDown() override
    {
        m_dialog.header = nullptr;
        m_dialog.Handle().Destroy();
        host::PumpUntilIdle();
        CExHeaderCtrl::SetFullWindowDrag(false);
    }
    void Press(host::MessageId id, int x) { host::Send(m_header.Handle(), id, 0, At(x, 5)); }

    HeaderDialog m_dialog;
    host::ListView m_list;
    CExHeaderCtrl m_header;
};

TEST_F(ExHeaderCtrlTest, AHiddenColumnGoesLastAndComesBackAtItsPlaceWithItsInsertionWidth)
{
    m_list.SetColumnWidth(1, 150);  // widened after insertion
    EXPECT_TRUE(m_header.ShowColumn(1, false));
    EXPECT_EQ(m_list.ColumnOrder(), (std::vector<int>{0, 2, 3, 1}));
    EXPECT_EQ(m_list.ColumnWidth(1), 0);
    EXPECT_EQ(m_header.VisibleColumnCount(), 3);
    EXPECT_EQ(m_header.NearestVisibleColumn(1), 3);  // the last visible one left of it

    EXPECT_FALSE(m_header.ShowColumn(1, true));
    EXPECT_EQ(m_list.ColumnOrder(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(m_list.ColumnWidth(1), 90);
    EXPECT_TRUE(m_header.ShowColumn(1, true));  // already shown: nothing moves
    EXPECT_FALSE(m_header.ShowColumn(7, false));

    // Hidden columns fill the order from the end: 1 2 3 0, then 2 hidden too.
    m_header.ShowColumn(0, false);
    m_header.ShowColumn(2, false);
    EXPECT_EQ(m_list.ColumnOrder(), (std::vector<int>{1, 3, 0, 2}));
    EXPECT_EQ(m_header.ColumnVisibilities(), (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(m_header.NearestVisibleColumn(0), 3);
}

TEST_F(ExHeaderCtrlTest, ADividerDragDrawsALineAndSetsTheWidthOnRelease)
{
    // Column 0 ends at x 80: the line follows the mouse, the width waits for the release.
    Press(host::msg::kLeftButtonDown, 80);
    EXPECT_EQ(m_header.TrackedColumn(), 0);
    Press(host::msg::kMouseMove, 130);
    EXPECT_EQ(m_header.TrackingLineX(), 130);
    EXPECT_EQ(m_list.ColumnWidth(0), 80);
    const std::filesystem::path png =
        std::filesystem::path(KX_TEST_OUTPUT_DIR) / "ex_header_tracking.png";
    ASSERT_EQ(host::RenderWindowToPng(m_dialog.Handle(), host::PathToText(png)), host::Status::Ok);
    Press(host::msg::kLeftButtonUp, 130);
    EXPECT_EQ(m_list.ColumnWidth(0), 130);
    EXPECT_EQ(m_header.TrackedColumn(), -1);
    EXPECT_FALSE(m_header.TrackingLineX().has_value());
    EXPECT_NE(host::MouseCaptureWindow(), m_header.Handle());

    // Dragged far left: the line stops at the item's left edge, the width at 0.
    Press(host::msg::kLeftButtonDown, 130);
    Press(host::msg::kMouseMove, -200);
    EXPECT_EQ(m_header.TrackingLineX(), 0);
    Press(host::msg::kLeftButtonUp, -200);
    EXPECT_EQ(m_list.ColumnWidth(0), 0);
}

TEST_F(ExHeaderCtrlTest, WithFullWindowDragTheWidthFollowsAtOnceAndALostCaptureRestoresIt)
{
    CExHeaderCtrl::SetFullWindowDrag(true);
    Press(host::msg::kLeftButtonDown, 80);
    Press(host::msg::kMouseMove, 100);
    EXPECT_EQ(m_list.ColumnWidth(0), 100);
    EXPECT_FALSE(m_header.TrackingLineX().has_value());
    (void)m_list.Handle().CaptureMouse();  // another window takes the capture
    EXPECT_EQ(m_list.ColumnWidth(0), 80);
    EXPECT_EQ(m_header.TrackedColumn(), -1);
    (void)host::ReleaseMouse();
}

TEST_F(ExHeaderCtrlTest, ADoubleClickOnAHiddenDividerAsksToAutosizeTheVisibleColumnOnItsLeft)
{
    m_header.ShowColumn(3, false);                  // order 0 1 2 | 3, dividers at 80, 170, 270
    Press(host::msg::kLeftButtonDoubleClick, 271);  // right of the divider: the hidden one's
    Press(host::msg::kLeftButtonDoubleClick, 269);  // left of it: column 2's own divider
    EXPECT_EQ(m_dialog.doubleClicked, (std::vector<int>{2, 2}));

    // A drag on the hidden divider tracks column 2.
    Press(host::msg::kLeftButtonDown, 271);
    EXPECT_EQ(m_header.TrackedColumn(), 2);
    Press(host::msg::kLeftButtonUp, 281);
    EXPECT_EQ(m_list.ColumnWidth(2), 110);
    EXPECT_EQ(m_list.ColumnWidth(3), 0);
}

TEST_F(ExHeaderCtrlTest, TheSortMarkSitsOnOneColumnAtATime)
{
    m_header.SetSortMark(1, true);
    EXPECT_EQ(m_list.SortArrow(1), host::kListSortDescending);
    m_header.SetSortMark(2, false);
    EXPECT_EQ(m_list.SortArrow(1), host::kListSortNone);
    EXPECT_EQ(m_list.SortArrow(2), host::kListSortAscending);
    EXPECT_EQ(m_header.SortMarkColumn(), 2);
    m_header.ClearSortMark();
    EXPECT_EQ(m_list.SortArrow(2), host::kListSortNone);
    EXPECT_EQ(m_header.SortMarkColumn(), -1);
}

}  // namespace
