// The view and angle a pipe-side part takes when the reverse button turns it end for end.
#include "tarvo/equipment/engine/reverse_view_rules.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using equipment::ReverseTableRow;

TEST(ReverseViewRules, TableRowsNeedTwoFields)
{
    // Three rows go in and two come out: the row with the single field 7 is dropped, and the row
    // after it moves up to index 1.
    const auto table = equipment::ParseReverseTable({{L"3", L"6", L"45"}, {L"7"}, {L"1", L"2"}});
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].view, 3);
    EXPECT_EQ(table[0].reversedView, 6);
    EXPECT_EQ(table[0].turn, 45);
    EXPECT_EQ(table[1].turn, 0) << "no third field: no turn";
}

TEST(ReverseViewRules, ViewAndAngleByTableFamilyOrPair)
{
    const std::vector<ReverseTableRow> table = {{3, 6, 45}};
    // The base angle b is 40 in every case. Views pair up as 1 with 2 and 3 with 4. By the paired
    // rule, going to an even view adds 90 (130) and going to an odd one adds 270 (310). A table
    // row adds its own turn, 40 + 45 = 85, and an unchecked button gives b itself.
    const struct {
        const char* what;
        int view;
        bool checked;
        bool useTable, replaceDir;
        const wchar_t* family;
        int newView;
        double angle;
    } cases[] = {
        {"paired view, even: b + 90", 3, true, false, false, L"", 4, 130},
        {"paired view, odd: b + 270", 2, true, false, false, L"", 1, 310},
        {"table row 3|6|45", 3, true, true, false, L"", 6, 85},
        {"table row wins over the family", 3, true, true, true, L"RBL9", 6, 85},
        {"RBL9 at view 1", 1, true, false, true, L"RBL9", 2, 130},
        {"RBL9 unchecked: b, paired view", 1, false, false, false, L"RBL9", 2, 40},
        {"RBL9 unchecked with the option: b", 2, false, false, true, L"RBL9", 1, 40},
        {"RBL4 has no entry at view 3: paired rule", 3, true, false, true, L"RBL4", 4, 130},
        {"no family at view 5", 5, true, false, true, L"", 5, 220},
        {"unchecked without table: b", 4, false, false, false, L"", 3, 40},
    };
    // The table is passed empty when a case does not use it, which is how the choice falls to the
    // family or to the paired view.
    for (const auto& c : cases) {
        const auto choice = equipment::ChooseReverse(
            c.view, c.checked, 40, c.useTable ? table : std::vector<ReverseTableRow>{},
            c.replaceDir, c.family);
        EXPECT_EQ(choice.view, c.newView) << c.what;
        EXPECT_DOUBLE_EQ(choice.angle, c.angle) << c.what;
    }
}

TEST(ReverseViewRules, AnglesStayWithinAFullTurn)
{
    // 300 + 90 = 390 comes back as 30, by the paired rule here and by the family rule in the next
    // line.
    EXPECT_DOUBLE_EQ(equipment::ChooseReverse(3, true, 300, {}, false, L"").angle, 30);
    EXPECT_DOUBLE_EQ(equipment::ChooseReverse(1, true, 300, {}, true, L"RBL9").angle, 30);
}

}  // namespace
}  // namespace tarvo::testing
