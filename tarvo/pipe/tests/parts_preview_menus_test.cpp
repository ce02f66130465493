// The parts preview pane's right-click menus and the design manager's row changes: the view
// direction of equipment parts, the menu of the rows whose every number picks its row, and the
// header band naming the selected row when rows show pictures only. The pane is pictured in icon
// and report view for a look at it (parts-icons.png, parts-report.png in the test's folder).
#include "parts_preview_fixture.h"

#include "kxcomn/ui/shell_tree.h"

#include "host/ui/input_queue.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

namespace tarvo::testing {
namespace {

using Names = std::vector<std::wstring>;

TEST_F(PartsPreviewTest, TheViewMenuOfEquipmentPartsChecksItsEntryAndListsItsDrawings)
{
    CPreView& pane = OpenPane(0, false, kFanFolder, std::nullopt, L"KX_KIKI_DESIGN");
    host::InputQueue::Get().Push(host::MenuAnswer{.itemText = L"右側面"});
    pane.OnContextMenu({50, 50});
    host::PumpUntilIdle();  // the chosen entry comes back as the pane's command
    EXPECT_EQ(pane.m_viewIndex, 3);
    EXPECT_EQ(ItemNames(pane), (Names{L"FAN-03.dxf", L"PDAMPER-03.dxf"}));

    CPreView& route = OpenPane(1, false, kRoutePartsFolder);
    host::InputQueue::Get().Push(host::MenuAnswer{.itemText = L"右側面"});
    route.OnContextMenu({50, 50});  // route parts have no view menu: the answer stays queued
    EXPECT_FALSE(host::InputQueue::Get().IsEmpty());
    host::InputQueue::Get().Clear();
}

// 200 rows of the design manager's pipe row: the hundredth and the two-hundredth row are picked
// and used as rows; the toggles have numbers of their own after them.
TEST_F(PartsPreviewTest, EveryRowNumberOfTheRowMenuPicksItsRowAndTheTogglesComeAfter)
{
    ListValveCopies(200);
    CPreView& pane = OpenPane(1, false, kRoutePartsFolder, 1);
    ASSERT_EQ(pane.List().Count(), 200);
    for (const int number : {100, 200}) {
        SCOPED_TRACE(number);
        (void)TakeSentCommands();
        host::InputQueue::Get().Push(host::MenuAnswer{.commandId = number});
        pane.OnContextMenu({50, 50});
        EXPECT_EQ(pane.List().GetNextItem(-1, host::kListNextSelected), number - 1);
        EXPECT_EQ(pane.List().SelectedCount(), 1);
        EXPECT_EQ(TakeSentCommands().back(), L"KX_PARTS_SELECT ") << "used";
    }
    host::InputQueue::Get().Push(host::MenuAnswer{.commandId = 201});
    pane.OnContextMenu({50, 50});
    EXPECT_FALSE(pane.m_doubleLine) << "201: the double-line toggle";
    host::InputQueue::Get().Push(host::MenuAnswer{.commandId = 202});
    pane.OnContextMenu({50, 50});
    EXPECT_FALSE(pane.IsIconView()) << "202: the list-style toggle";
}

TEST_F(PartsPreviewTest, PicturesOnlyRowsNameTheSelectedRowInTheHeader)
{
    UseEnvironment("", "DRAWING_MANAGER=,PCT=ON");
    CPreView& pane = OpenPane(1, false, kRoutePartsFolder, 1);
    EXPECT_EQ(pane.m_iconSize, 64);
    ASSERT_NE(m_frame->GetLeftView(), nullptr);
    EXPECT_GE(m_frame->GetLeftView()->Count(), 1) << "the library's root in the folder tree";
    EXPECT_EQ(pane.List().ItemText(0, 0), L"") << "icons without their text";
    EXPECT_EQ(Labels(pane), (Names{L"VALVE", L"CHECK"})) << "the rows keep their names";
    pane.List().SetItemState(1, host::kListStateSelected, host::kListStateSelected);
    EXPECT_EQ(pane.m_caption, L"   CHECK");
    EXPECT_EQ(pane.m_shownAttrFile, L"C:\\kx\\Parts\\索引\\CHECK.csv") << "its index table";
    ASSERT_EQ(host::RenderWindowToPng(m_frame->Handle(), host::PathToText(Root() / "parts-icons.png")),
              host::Status::Ok);

    pane.ToggleListStyle();
    EXPECT_EQ(pane.List().ItemText(0, 0), L"VALVE") << "report rows keep their text";
    ASSERT_EQ(host::RenderWindowToPng(m_frame->Handle(), host::PathToText(Root() / "parts-report.png")),
              host::Status::Ok);
}

}  // namespace
}  // namespace tarvo::testing
