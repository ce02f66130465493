// The spec editor's combo boxes: a material picked in a material cell sets only its row's
// attribute cells, and the drop-down list is widened to its longest entry, never narrowed.
#include "kxspec/grids/spec_combos.h"

#include "kxspec/tables/table_readers.h"
#include "kxspec/tests/spec_test_support.h"

#include "host/ui/controls.h"
#include "host/ui/messages.h"

namespace kxspec::testing {
namespace {

class SpecCombosTest : public SpecTest {
protected:
    void SetUp() override
    {
        SpecTest::SetUp();
        folder = FreshFolder("combos");
        WriteCp932(folder / "Material.csv", L"継手|1|SGP|継手/SGP\n継手|1|SUS|継手/SUS\n");
        ASSERT_TRUE(SpecTable_ReadMaterials(Text(folder / "Material.csv"), State().materials));
        WriteCp932(folder / "SPJT.csv", L"SGP|N,W\nSUS|W\n");
        WriteCp932(folder / "Params.csv", L"SPJT|N|ねじ込み\nSPJT|W|溶接\n");
        params = AttrParamTable::Read(Text(folder / "Params.csv"));
        ASSERT_TRUE(params);
        WriteCp932(folder / "tRow.odr", L"1\n継手|継手|2\n");
        WriteCp932(folder / "t.odr",
                   L"1\n品目||1\nサイズ||2|0|FromTo\n材質||1|0|Material\n接合||1|0|SPJT\n");
        ASSERT_TRUE(top.Create({L"", L"", host::style::kPopup | host::style::kVisible, 0,
                                {0, 0, 600, 300}, {}, 0, 0}));
    }

    fs::path folder;
    std::optional<AttrParamTable> params;
    host::Window top;
};

TEST_F(SpecCombosTest, PickingAMaterialChangesOnlyThatRowsAttributeCells)
{
    CObjGridCtrl grid;
    ASSERT_TRUE(grid.Create({L"", L"", host::style::kChild | host::style::kVisible, 0,
                             {0, 0, 500, 100}, top.Handle(), 999, 0}));
    ASSERT_EQ(BuildSpecGrid(grid, Text(folder / "tRow.odr"), Text(folder / "t.odr"), 1, State(),
                            ChoiceListOf({L"15A"})),
              GridBuild::Built);
    COwnerDrawnComboBox combo(grid, {Text(folder) + L"/", &*params});
    ASSERT_TRUE(combo.CreateIn(kSpecComboControl,
                               host::style::kVScroll | host::style::kComboDropList));
    grid.SetValue(1, 1, L"15A");
    grid.SetValue(2, 4, L"keep");

    // Row 2's material cell: column 3, y 40 … 60.
    host::Send(grid.Handle(), host::msg::kLeftButtonDown, 0, host::MakeLParam(3 * 80 + 5, 45));
    ASSERT_EQ(combo.Row(), 2);
    combo.SetSelection(combo.FindStringExact(-1, L"SUS"));
    host::Send(grid.Handle(), host::msg::kCommand,
               host::MakeWParam(kSpecComboControl, host::notify::kComboSelChange),
               combo.Handle().AsLParam());
    EXPECT_EQ(grid.ValueOf(2, 3), L"SUS");
    const auto joint = grid.CellOf(2, 4);
    EXPECT_TRUE(joint.enabled);
    EXPECT_EQ(joint.choiceList, L"\r\n溶接\r\n");
    EXPECT_EQ(joint.value, L"");  // "keep" is no choice of SUS
    EXPECT_FALSE(grid.CellOf(1, 4).enabled);  // row 1 as built
    EXPECT_EQ(grid.ValueOf(1, 1), L"15A");

    // A selection in a size cell leaves the attribute cells alone.
    host::Send(grid.Handle(), host::msg::kLeftButtonDown, 0, host::MakeLParam(85, 25));
    ASSERT_EQ(combo.Col(), 1);
    combo.SetSelection(1);
    host::Send(grid.Handle(), host::msg::kCommand,
               host::MakeWParam(kSpecComboControl, host::notify::kComboSelChange),
               combo.Handle().AsLParam());
    EXPECT_FALSE(grid.CellOf(1, 4).enabled);
}

TEST_F(SpecCombosTest, TheListIsWidenedToItsLongestEntryButNeverNarrowed)
{
    CComboBoxExt combo;
    ASSERT_TRUE(combo.Create({std::wstring(host::kComboBoxClass), L"",
                              host::style::kChild | host::style::kComboDropList, 0,
                              {0, 0, 120, 200}, top.Handle(), 300, 0}));
    // The width set is a lower bound, so a bound under the box's width leaves the list as wide
    // as the box.
    ComboBox_FitDropWidth(combo);  // empty: the width of "0" and 3 px
    const int emptyBound = combo.DroppedWidth();
    EXPECT_GT(emptyBound, 3);
    EXPECT_LT(emptyBound, 120);
    combo.AddString(L"SGP");
    ComboBox_FitDropWidth(combo);
    EXPECT_GT(combo.DroppedWidth(), emptyBound + host::kScrollBarPx);
    EXPECT_LT(combo.DroppedWidth(), 120);
    combo.AddString(L"継手/SGP白の長い長い要素の名前");
    host::Send(top.Handle(), host::msg::kCommand,
               host::MakeWParam(300, host::notify::kComboDropDown), combo.Handle().AsLParam());
    EXPECT_GT(combo.DroppedWidth(), 120 + host::kScrollBarPx);
}

}  // namespace
}  // namespace kxspec::testing
