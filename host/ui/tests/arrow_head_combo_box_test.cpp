// The arrowhead combo box: the host's arrowhead names in standard order with the user's
// arrowhead last, selection by exact text and rows taken out.
#include "host/ui/arrow_head_combo_box.h"

#include "host/db/entities/arrow_blocks.h"
#include "host/db/entities/arrowhead_names.h"
#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

using ArrowHeadComboBoxTest = ControlsTest;

TEST_F(ArrowHeadComboBoxTest, ListsEveryStandardArrowheadByItsNameThenTheUsersOwn)
{
    ArrowHeadComboBox combo;
    ASSERT_TRUE(combo.Create(m_parent, 21, {10, 10, 160, 200}));
    EXPECT_EQ((combo.Handle().Style() & style::kComboTypeMask), style::kComboDropList);
    const auto standard = arrowhead::StandardNames();
    ASSERT_EQ(combo.Count(), static_cast<int>(standard.size()) + 1);
    for (std::size_t i = 0; i < standard.size(); ++i) {
        SCOPED_TRACE(i);
        // Every row converts to the standard name of its place.
        EXPECT_EQ(L"_" + arrowhead::GlobalName(combo.ItemText(static_cast<int>(i))), standard[i]);
    }
    EXPECT_EQ(combo.ItemText(combo.Count() - 1), arrowhead::kUserArrowheadName);
    EXPECT_EQ(combo.SelectedArrowHead(), L"塗り潰し矢印");
    combo.FillArrowHeads();  // filling again replaces, never appends
    EXPECT_EQ(combo.Count(), static_cast<int>(standard.size()) + 1);
}

TEST_F(ArrowHeadComboBoxTest, SelectsByExactTextAndKeepsTheSelectionForAnUnknownName)
{
    ArrowHeadComboBox combo;
    ASSERT_TRUE(combo.Create(m_parent, 21, {10, 10, 160, 200}));
    EXPECT_TRUE(combo.SelectArrowHead(L"黒丸"));
    EXPECT_EQ(combo.SelectedArrowHead(), L"黒丸");
    EXPECT_FALSE(combo.SelectArrowHead(L"30度開矢印"));  // without the blank it is no name
    EXPECT_FALSE(combo.SelectArrowHead(L"黒"));
    EXPECT_EQ(combo.SelectedArrowHead(), L"黒丸");
}

TEST_F(ArrowHeadComboBoxTest, TakesARowOutAndKeepsTheOthersIndexes)
{
    ArrowHeadComboBox combo;
    ASSERT_TRUE(combo.Create(m_parent, 21, {10, 10, 160, 200}));
    const int count = combo.Count();
    ASSERT_TRUE(combo.SelectArrowHead(L"黒丸"));
    EXPECT_TRUE(combo.RemoveArrowHead(arrowhead::kUserArrowheadName));
    EXPECT_FALSE(combo.RemoveArrowHead(arrowhead::kUserArrowheadName));
    EXPECT_EQ(combo.Count(), count - 1);
    EXPECT_EQ(combo.SelectedArrowHead(), L"黒丸");
    EXPECT_TRUE(combo.RemoveArrowHead(L"黒丸"));  // the selected row: nothing stays selected
    EXPECT_EQ(combo.SelectedArrowHead(), L"");
    EXPECT_EQ(combo.ItemData(3), 4);
}

TEST(ArrowheadNames, ConvertsLocalNamesAndPassesOtherNamesThrough)
{
    EXPECT_EQ(arrowhead::GlobalName(L"黒丸"), L"Dot");
    EXPECT_EQ(arrowhead::GlobalName(L"30 度開矢印"), L"Open30");
    EXPECT_EQ(arrowhead::GlobalName(L"30度開矢印"), L"30度開矢印");
    EXPECT_EQ(arrowhead::GlobalName(L"Dot"), L"Dot");
    EXPECT_EQ(arrowhead::GlobalName(arrowhead::kUserArrowheadName), arrowhead::kUserArrowheadName);
}

}  // namespace
}  // namespace host::test
