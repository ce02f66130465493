// The size rules of the duct fitting parts dialog and the sizes completed before a drawing.
#include "tarvo/duct/parts/size_rules.h"

#include "tarvo/app/process_state.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Sizes = std::vector<std::pair<std::wstring, std::wstring>>;

// The dialog's shown edits by label.
class FakeShownSizes final : public tarvo::duct::ShownSizes {
public:
    // The name is looked up exactly as given. A missing label returns false and leaves the
    // caller's text alone, which tells the rules that the dialog does not show this size.
    bool GetShownText(std::wstring_view name, std::wstring& text) const override
    {
        const auto it = edits.find(std::wstring(name));
        if (it == edits.end())
            return false;
        text = it->second;
        return true;
    }
    // Writes only to a label that already exists. Adding it here would make a size held only in
    // the table look shown, and the checks would then read the wrong place.
    bool SetShownText(std::wstring_view name, const std::wstring& text) override
    {
        const auto it = edits.find(std::wstring(name));
        if (it == edits.end())
            return false;
        it->second = text;
        return true;
    }
    std::map<std::wstring, std::wstring> edits;
};

// The size table and the duct options are process-wide, so the state is reset before and after
// each test. The shown edits are the only part a test holds itself.
class VarPartSizeRulesTest : public ::testing::Test {
protected:
    void SetUp() override { tarvo::ResetProcessState(); }
    void TearDown() override { tarvo::ResetProcessState(); }

    static void FillTable(const Sizes& rows)
    {
        auto& table = tarvo::duct::PartState().sizeTable;
        // The header row comes first and has an empty name, so a table with one size has two rows.
        table = {{L"", L"P000", L"part"}};
        // The third cell is the row's shown flag. With 0 the row is kept in the table but would
        // not be offered in the dialog.
        for (const auto& [name, value] : rows)
            table.push_back({name, value, L"0"});
    }
    // The shown edit, else the table row of exactly that name ("R2" and "r2" are two sizes).
    static std::wstring Value(const FakeShownSizes& shown, const std::wstring& name)
    {
        std::wstring text;
        // The size functions return 0 for success and 1 for a size that is not there, so 0 means
        // the dialog had the edit.
        if (DuctParts_GetShownSize(&shown, name, text) == 0)
            return text;
        for (const host::StringList& row : tarvo::duct::PartState().sizeTable)
            if (row.size() >= 2 && row[0] == name)
                return row[1];
        // A marker instead of an empty text, so that a missing size cannot pass for a size whose
        // value is empty.
        return L"(none)";
    }
};

// One focus change in the dialog. Expected values are compared as text: a trailing ".0" shows that
// a rule wrote the size, while "1000" shows that the entered text was left as it was.
struct RuleCase {
    const char* what;
    const wchar_t* code;
    bool rvm;
    Sizes shown;  // the dialog's edits
    Sizes table;  // the sizes held only in the table
    // The size whose edit lost focus. It decides which rules run: a tee recomputes after W2 but
    // not after A2.
    const wchar_t* edited;
    Sizes expected;
};

TEST_F(VarPartSizeRulesTest, EditedSizesDeriveTheirDependents)
{
    // Elbow: R2 is half of W2, so 600 gives 300.0. In the customer variant the larger width
    // counts: 1110 / 2 = 555 goes up to 600, and 300 / 2 = 150 is lifted to 200. Tee: R2 is W1
    // shared by branch area, 500 * 60000 / (60000 + 80000) = 214.3, and L3 is 214.3 + 300 = 514.3
    // rounded up to 600. Cross: 1000 * 120000 / 420000 = 285.7, and 685.7 goes up to 900. Branch
    // areas that sum to 0 cannot be divided by, so the old sizes stay.
    const RuleCase cases[] = {
        {"elbow, W1 copied to W2", L"LJD120", false, {{L"W1", L"1000"}, {L"W2", L"600"}}, {{L"R2", L"0"}},
         L"W1", {{L"W2", L"1000.0"}, {L"R2", L"500.0"}}},
        {"elbow, W2 changed alone", L"ljd120", false, {{L"W1", L"1000"}, {L"W2", L"600"}},
         {{L"R2", L"0"}}, L"W2", {{L"W1", L"1000"}, {L"R2", L"300.0"}}},
        {"elbow, H1 copied", L"LJD127", false, {{L"H1", L"300"}, {L"H2", L"200"}}, {}, L"H1",
         {{L"H2", L"300.0"}}},
        {"customer variant, larger half", L"LJD120", true, {{L"W1", L"1000"}, {L"W2", L"600"}},
         {{L"R2", L"0"}}, L"W2", {{L"R2", L"500.0"}}},
        {"customer variant, rounded up to 50", L"LJD120", true, {{L"W1", L"1110"}, {L"W2", L"650"}},
         {{L"R2", L"0"}}, L"W2", {{L"R2", L"600.0"}}},
        {"customer variant, at least 200", L"LJD120", true, {{L"W1", L"300"}, {L"W2", L"300"}},
         {{L"R2", L"0"}}, L"W2", {{L"R2", L"200.0"}}},
        {"customer variant, no radius", L"LJD121K", true, {{L"W1", L"300"}, {L"W2", L"300"}},
         {{L"R2", L"9"}}, L"W2", {{L"R2", L"0.0"}}},
        {"customer variant, shown radius", L"LJD120", true,
         {{L"W1", L"1110"}, {L"W2", L"650"}, {L"R2", L"0"}}, {}, L"W2",
         {{L"R2", L"600"}}},
        {"round hopper, small", L"LJD410", false, {{L"D1", L"125"}}, {{L"D2", L"100"}, {L"L2", L"0"}},
         L"D1", {{L"L2", L"110.0"}}},
        {"round hopper, middle", L"LJD410", false, {{L"D1", L"300"}, {L"D2", L"200"}},
         {{L"L2", L"0"}}, L"D2", {{L"L2", L"235.0"}}},
        {"round hopper, large", L"LJD410", false, {{L"D1", L"300.1"}, {L"D2", L"200"}},
         {{L"L2", L"0"}}, L"D1", {{L"L2", L"255.1"}}},
        {"tee", L"LJD140", false,
         {{L"W1", L"500"}, {L"W2", L"300"}, {L"W3", L"400"}, {L"H2", L"200"}, {L"H3", L"200"}},
         {{L"A2", L"90"}, {L"R2", L"0"}, {L"L3", L"0"}}, L"W2",
         {{L"R2", L"214.3"}, {L"L3", L"600.0"}}},
        {"tee, angle alone recomputes nothing", L"LJD140", false,
         {{L"W1", L"500"}, {L"W2", L"300"}, {L"W3", L"400"}, {L"H2", L"200"}, {L"H3", L"200"}},
         {{L"A2", L"45"}, {L"R2", L"1"}, {L"L3", L"2"}}, L"A2", {{L"R2", L"1"}, {L"L3", L"2"}}},
        {"tee, branch areas of 0 leave the sizes", L"LJD140", false,
         {{L"W1", L"500"}, {L"W2", L"0"}, {L"W3", L"0"}, {L"H2", L"200"}, {L"H3", L"200"}},
         {{L"A2", L"90"}, {L"R2", L"1"}, {L"L3", L"2"}}, L"W2", {{L"R2", L"1"}, {L"L3", L"2"}}},
        {"twin tee", L"LJD150", false,
         {{L"W1", L"1000"}, {L"W2", L"400"}, {L"W3", L"600"}, {L"H2", L"300"}, {L"H3", L"300"}},
         {{L"R2", L"0"}, {L"R3", L"0"}}, L"H3", {{L"R2", L"400.0"}, {L"R3", L"200.0"}}},
        {"twin tee, branch areas of 0", L"LJD151", false, {{L"W1", L"1000"}, {L"H2", L"0"}},
         {{L"H3", L"0"}, {L"R2", L"5"}, {L"R3", L"6"}}, L"H2", {{L"R2", L"5"}, {L"R3", L"6"}}},
        {"cross", L"LJD170", false,
         {{L"W1", L"1000"}, {L"W2", L"400"}, {L"W3", L"600"}, {L"W4", L"400"}, {L"H2", L"300"},
          {L"H3", L"300"}, {L"H4", L"300"}, {L"A2", L"90"}, {L"A4", L"90"}},
         {{L"R2", L"0"}, {L"R4", L"0"}, {L"L3", L"0"}}, L"A4",
         {{L"R2", L"285.7"}, {L"R4", L"285.7"}, {L"L3", L"900.0"}}},
        {"cross, W1 copied to every arm", L"LJD170", false, {{L"W1", L"500"}},
         {{L"W2", L"0"}, {L"W3", L"0"}, {L"W4", L"0"}, {L"H2", L"0"}, {L"R2", L"7"}}, L"W1",
         {{L"W2", L"500.0"}, {L"W3", L"500.0"}, {L"W4", L"500.0"}, {L"R2", L"7"}}},
        {"beam wrap", L"LJD113D", false, {{L"H1", L"300"}},
         {{L"H2", L"0"}, {L"H3", L"0"}, {L"l1", L"0"}, {L"l2", L"0"}, {L"l3", L"100"},
          {L"l4", L"0"}, {L"Z3", L"0"}, {L"r2", L"0"}, {L"r3", L"0"}, {L"R2", L"0"}, {L"R3", L"0"},
          {L"L2", L"0"}},
         L"H1",
         {{L"H2", L"300.0"}, {L"H3", L"300.0"}, {L"l1", L"700.0"}, {L"l2", L"700.0"},
          {L"Z3", L"-300.0"}, {L"r2", L"150.0"}, {L"r3", L"150.0"}, {L"R2", L"450.0"},
          {L"R3", L"450.0"}, {L"L2", L"2700.0"}, {L"l4", L"1350.0"}}},
        {"round elbow plate keeps the text", L"LMJD12D", false, {}, {{L"D1", L"250"}, {L"D2", L"0"}},
         L"D1", {{L"D2", L"250"}}},
        {"round elbow", L"LJD421", false, {{L"D1", L"300"}}, {{L"D2", L"0"}, {L"R2", L"0"}}, L"D1",
         {{L"D2", L"300.0"}, {L"R2", L"300.0"}}},
        {"round cross pairs", L"LJD470", false, {{L"D4", L"150"}}, {{L"D2", L"0"}}, L"D4",
         {{L"D2", L"150.0"}}},
        {"damper", L"LMDP001", false, {{L"H1", L"250"}}, {{L"H2", L"0"}}, L"H1",
         {{L"H2", L"250.0"}}},
        {"codes without rules", L"LJD141", false, {{L"W1", L"500"}}, {{L"W2", L"0"}}, L"W1",
         {{L"W2", L"0"}}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases run in one test, so the fixture's own reset is not enough here: table rows and
        // options of the previous case would still be present.
        tarvo::ResetProcessState();
        // Set after the reset and for each case, false included, so that no case depends on the
        // one before it.
        tarvo::duct::DuctOptions().rvmVariant = c.rvm;
        FillTable(c.table);
        FakeShownSizes shown;
        for (const auto& [name, value] : c.shown)
            shown.edits[name] = value;
        // Shown edits and table rows are both reachable in this call. A derived size goes to the
        // edit if the dialog shows it and otherwise to its table row, the same order in which
        // Value reads.
        DuctParts_ApplySizeRules(&shown, c.code, c.edited);
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(Value(shown, name), value) << host::ToUtf8(name);
        // The same focus change again gives the same sizes.
        DuctParts_ApplySizeRules(&shown, c.code, c.edited);
        // Leaving the same field twice must not let the sizes drift, so a rule may not build on
        // its own earlier result. The second run reads "1000.0" where the first read "600" and
        // must still end at the same texts.
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(Value(shown, name), value) << host::ToUtf8(name) << " (again)";
    }
}

TEST_F(VarPartSizeRulesTest, SizesNeitherShownNorInTheTableAreNotWritten)
{
    FillTable({{L"W1", L"500"}});
    // Without a dialog the rules work on the table alone. W1 would set W2 and R2, but neither has
    // a row, and the rules must not add one.
    DuctParts_ApplySizeRules(nullptr, L"LJD120", L"W1");
    EXPECT_EQ(tarvo::duct::PartState().sizeTable.size(), 2u);
    // Starts with a text so that the check below proves a failed read empties it.
    std::wstring text = L"x";
    EXPECT_EQ(DuctParts_GetTableSize(L"R2", text), 1);
    EXPECT_EQ(text, L"");
    EXPECT_EQ(DuctParts_SetTableSize(L"w1", L"1"), 1);  // written names compare exactly
    // Writing a shown size with no dialog fails even though W1 has a table row: this function does
    // not fall back to the table.
    EXPECT_EQ(DuctParts_SetShownSize(nullptr, L"W1", L"1"), 1);
}

// Before a drawing no single size was edited, so nothing may be copied from one end to the other.
// Only dependent sizes are computed, from the widths or diameters as they stand.
TEST_F(VarPartSizeRulesTest, CompletedSizesDeriveWithoutCopying)
{
    FillTable({{L"W1", L"1000"}, {L"W2", L"600"}, {L"R2", L"0"}});
    EXPECT_EQ(DuctParts_CompleteSizes(L"LJD120"), 0);
    std::wstring text;
    DuctParts_GetTableSize(L"R2", text);
    // Half of W2, 600 / 2. A copy of W1 to W2 would have given 500.0 instead.
    EXPECT_EQ(text, L"300.0");
    DuctParts_GetTableSize(L"W2", text);
    EXPECT_EQ(text, L"600");

    // The same diameters as the middle hopper case above, so the completion must reach the same
    // length as the dialog's rule.
    FillTable({{L"D1", L"300"}, {L"D2", L"200"}, {L"L2", L"0"}});
    DuctParts_CompleteSizes(L"LJD410");
    DuctParts_GetTableSize(L"L2", text);
    EXPECT_EQ(text, L"235.0");
}

TEST(VarPartRoundUpTest, LengthsRoundUpToMultiplesOf300)
{
    // 0 goes up to 300 instead of staying, so a length is not left at 0, and -50 goes up to 0. The
    // tee and cross lengths above, 514.3 and 685.7, are among the inputs.
    const std::pair<double, double> cases[] = {
        {514.3, 600.0}, {250.0, 300.0}, {249.9, 300.0}, {550.0, 600.0}, {0.0, 300.0},
        {685.7, 900.0}, {-50.0, 0.0}};
    for (const auto& [x, expected] : cases) {
        SCOPED_TRACE(x);
        // An exact comparison is right here because multiples of 300 have exact double values.
        EXPECT_EQ(tarvo::duct::RoundUpTo300(x), expected);
    }
}

}  // namespace
