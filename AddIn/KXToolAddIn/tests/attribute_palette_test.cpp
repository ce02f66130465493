// The attribute palette: its rows, the display-order column numbering rows in the order they
// were selected, and the context menu handing over the selected rows in placement order (last
// row first without the column) and closing the palette; with no rows the menu does nothing.
#include "AddIn/KXToolAddIn/placeatt/attribute_palette.h"

#include "host/base/paths.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using kxtool::AttributeRow;

std::vector<AttributeRow> EightRows()
{
    std::vector<AttributeRow> rows;
    const wchar_t* titles[] = {L"機器番号", L"名称", L"流量", L"揚程",
                               L"電源",     L"出力", L"重量", L"備考"};
    const wchar_t* values[] = {L"P-1",    L"給水ポンプ", L"120", L"30",
                               L"3φ200V", L"5.5",        L"85",  L"防振"};
    for (int i = 0; i < 8; ++i)
        rows.push_back({titles[i], values[i]});
    return rows;
}

class AttributePaletteTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        if (m_frame && !m_frame->Handle().IsNull())
            m_frame->Handle().Destroy();
        host::PumpUntilIdle();
    }
    CAttributeView& Open(bool displayOrder)
    {
        m_frame = std::make_unique<CAttributeFrame>(m_rows, displayOrder, m_choice);
        EXPECT_FALSE(m_frame->Make({}).IsNull());
        return m_frame->View();
    }
    void Select(CAttributeView& view, int row, bool on)
    {
        view.List().SetItemState(row, on ? host::kListStateSelected : 0u, host::kListStateSelected);
    }
    void ChooseFromMenu(CAttributeView& view, int item)
    {
        host::InputQueue::Get().Push(host::MenuAnswer{item});
        view.ContextMenu({10, 10});
        host::PumpUntilIdle();
    }

    std::vector<AttributeRow> m_rows = EightRows();
    kxtool::PaletteChoice m_choice;
    std::unique_ptr<CAttributeFrame> m_frame;
};

TEST_F(AttributePaletteTest, WithoutTheDisplayOrderTheRowsAreHandedOverLastFirst)
{
    CAttributeView& view = Open(false);
    ASSERT_EQ(view.List().Count(), 8);
    EXPECT_EQ(view.List().GetColumnCount(), 2);
    EXPECT_EQ(view.List().ItemText(4, 1), L"3φ200V");
    for (const int row : {2, 5, 7})
        Select(view, row, true);
    const std::filesystem::path png =
        std::filesystem::path(KX_TEST_OUTPUT_DIR) / "attribute_palette.png";
    ASSERT_EQ(host::RenderWindowToPng(m_frame->Handle(), host::PathToText(png)), host::Status::Ok);
    ChooseFromMenu(view, kxtool::kPlaceWithLeader);
    EXPECT_EQ(m_choice.leaderMode, 1);
    EXPECT_EQ(m_choice.values, (std::vector<std::wstring>{L"防振", L"5.5", L"120"}));
    EXPECT_EQ(m_choice.titles, (std::vector<std::wstring>{L"備考", L"出力", L"流量"}));
    EXPECT_FALSE(m_frame->Handle().Exists());  // the palette closed
}

TEST_F(AttributePaletteTest, TheDisplayOrderNumbersRowsInTheOrderOfSelection)
{
    CAttributeView& view = Open(true);
    EXPECT_EQ(view.List().GetColumnCount(), 3);
    for (const int row : {5, 2, 7})
        Select(view, row, true);
    EXPECT_EQ(view.List().ItemText(5, 2), L"1");
    EXPECT_EQ(view.List().ItemText(2, 2), L"2");
    EXPECT_EQ(view.List().ItemText(7, 2), L"3");
    Select(view, 5, false);
    EXPECT_EQ(view.List().ItemText(5, 2), L"");
    EXPECT_EQ(view.List().ItemText(2, 2), L"1");
    EXPECT_EQ(view.List().ItemText(7, 2), L"2");
    ChooseFromMenu(view, kxtool::kPlaceWithoutLeader);
    EXPECT_EQ(m_choice.leaderMode, -1);
    EXPECT_EQ(m_choice.values, (std::vector<std::wstring>{L"120", L"防振"}));
}

TEST_F(AttributePaletteTest, AnEmptyPaletteOrNoSelectionLeavesTheMenuInert)
{
    m_rows.clear();
    CAttributeView& view = Open(false);
    EXPECT_EQ(view.List().Count(), 0);
    host::InputQueue::Get().Push(host::MenuAnswer{kxtool::kPlaceWithLeader});
    view.ContextMenu({10, 10});
    host::PumpUntilIdle();
    EXPECT_EQ(m_choice.leaderMode, 0);
    EXPECT_TRUE(m_choice.values.empty());
    EXPECT_TRUE(m_frame->Handle().Exists());
}

}  // namespace
