// The variable duct part's state: its size file, the rows the dialog offers, the part-code map,
// the silencer values and the shape flag of a part table.
#include "tarvo/duct/parts/duct_part_state.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/parts/size_rules.h"

#include "host/base/paths.h"
#include "host/base/format.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvo::testing {
namespace {

std::wstring Fixture(const char* name)
{
    // The path's native bytes are taken as UTF-8 and widened, since the functions under test take
    // wide paths.
    return host::FromUtf8((fs::path(KX_DUCT_TEST_DATA_DIR) / "varparts" / name).native());
}

// Gives the tests the process-wide part state and a way to put small files into the fixture's root
// folder. Loading a size file replaces the table in that state.
class VarPartStateTest : public TarvoTest {
protected:
    duct::DuctPartState& State() { return duct::PartState(); }
    // Returns the full path of the written file in the form the loaders take. Writing the same
    // name again is harmless.
    std::wstring Write(const std::string& name, const std::string& text)
    {
        const fs::path path = Root() / name;
        WriteBytes(path, text);
        return host::FromUtf8(path.native());
    }
};

TEST_F(VarPartStateTest, TheSizeFileFillsTheTableUpToItsEndLine)
{
    // The caller passes the part table's path, and the loader reads the size file of the same name
    // with the extension .siz.
    ASSERT_EQ(duct::LoadSizeTable(Fixture("LJD120.csv")), 0);
    const duct::DuctPartSizeTable& table = State().sizeTable;
    ASSERT_EQ(table.size(), 13u);  // header, 12 sizes; the row after "END" is not read
    EXPECT_EQ(table[0], (host::StringList{L"", L"P120", L"角エルボ"}));
    EXPECT_EQ(table[10], (host::StringList{L"-9", L"-99999", L"0"}));
    // The rows whose shown flag is 0 stay in the table but are not offered.
    EXPECT_EQ(duct::OfferedSizeRows(table), (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::wstring text;
    EXPECT_EQ(DuctParts_GetTableSize(L"f1", text), 0);  // read ignoring case
    EXPECT_EQ(text, L"30");
}

TEST_F(VarPartStateTest, AMissingOrEmptySizeFileLeavesTheTableEmpty)
{
    // Rows are put in first so that the test proves a failed load clears them. Otherwise the sizes
    // of the previous part would remain in use.
    State().sizeTable = {{L"", L"P120"}, {L"W1", L"1"}};
    EXPECT_EQ(duct::LoadSizeTable(Fixture("absent.csv")), 1);
    EXPECT_TRUE(State().sizeTable.empty());
    EXPECT_EQ(duct::LoadSizeTable(Write("empty.csv", "")), 1);
    // A size file that exists but holds just a comment and a blank line yields no rows and counts
    // as a failure, like a missing one.
    Write("empty.siz", "# nothing\n\n");
    EXPECT_EQ(duct::LoadSizeTable(Write("empty.csv", "")), 1);
    EXPECT_TRUE(State().sizeTable.empty());
}

TEST_F(VarPartStateTest, OfTwentyFiveShownRowsTheFirstTwentyAreOfferedAndAllAreKept)
{
    std::string text = "|P170|角クロス\n";
    // Each row is name, value and shown flag 1. Row 1 is W1 and row 23 is W3; the others get
    // filler names such as S2, which have no part in the checks.
    for (int i = 1; i <= 25; ++i)
        text += (i == 1 ? "W1" : i == 23 ? "W3" : "S" + std::to_string(i)) + "|" + std::to_string(i * 10) + "|1\n";
    Write("cross.siz", text);
    // No cross.csv was written, so the load depends on the size file alone.
    ASSERT_EQ(duct::LoadSizeTable(host::FromUtf8((Root() / "cross.csv").native())), 0);
    // The result holds indices into the table, not copies of rows. Index 0 is the header, so
    // twenty offered sizes are rows 1 to 20.
    const auto offered = duct::OfferedSizeRows(State().sizeTable);
    ASSERT_EQ(offered.size(), 20u);
    EXPECT_EQ(offered.front(), 1u);
    EXPECT_EQ(offered.back(), 20u);
    // W3 is row 23, not offered, yet the rules write it.
    State().programCode = L"LJD170";
    DuctParts_SetTableSize(L"W1", L"800");
    // Copying W1 to the other arms of a cross must reach rows beyond the offered twenty, or the
    // hidden arm would keep its old 230.
    DuctParts_ApplySizeRules(nullptr, L"LJD170", L"W1");
    std::wstring w3;
    ASSERT_EQ(DuctParts_GetTableSize(L"W3", w3), 0);
    EXPECT_EQ(w3, L"800.0");
}

TEST_F(VarPartStateTest, SizeFilePathsDropTheExtension)
{
    // Only the last extension is exchanged. A path without one gets .siz appended.
    EXPECT_EQ(duct::SizeFilePathOf(L"C:\\kx\\Parts\\エルボ.csv"), L"C:\\kx\\Parts\\エルボ.siz");
    EXPECT_EQ(duct::SizeFilePathOf(L"C:\\kx\\Parts\\LJD120"), L"C:\\kx\\Parts\\LJD120.siz");
}

TEST_F(VarPartStateTest, PartCodesMapToShapeProgramCodes)
{
    struct Case {
        const wchar_t* partCode;
        const wchar_t* programCode;
    };
    // The prefix cannot be had from the first letters alone: P120T becomes LJD120T, but the
    // shorter P12A becomes LMJD12A. Case is ignored, and D001 maps to itself.
    const Case cases[] = {
        {L"p120", L"LJD120"},     {L"P113D", L"LJD113D"},   {L"P120T", L"LJD120T"},
        {L"P12A", L"LMJD12A"},    {L"P12D", L"LMJD12D"},    {L"P001SS", L"LMDP001SS"},
        {L"P011", L"LMDP011"},    {L"PF2A", L"LJDF2A"},     {L"PF0", L"LRDF0"},
        {L"pf1", L"LRDF1"},       {L"D001", L"D001"},       {L"P470", L"LJD470"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.partCode));
        // Filled beforehand, so a call that returned 0 without storing a code would be noticed.
        std::wstring code = L"kept";
        EXPECT_EQ(DuctParts_MapPartCode(c.partCode, code), 0);
        EXPECT_EQ(code, c.programCode);
    }
    // A program code such as LJD120 is not a part code and is refused too. On a refusal the
    // caller's code stays as it was.
    for (const wchar_t* unknown : {L"P999", L"LJD120", L"", L"PF"}) {
        SCOPED_TRACE(host::ToUtf8(unknown));
        std::wstring code = L"LJD410";
        EXPECT_EQ(DuctParts_MapPartCode(unknown, code), 1);
        EXPECT_EQ(code, L"LJD410");
    }
}

TEST_F(VarPartStateTest, AnLJD421SilencerGetsItsAllowanceAndMaterial)
{
    // The silencer is recognised from the loaded table's header row, so the table has to be in
    // place before the values are set.
    ASSERT_EQ(duct::LoadSizeTable(Fixture("LJD421.csv")), 0);
    State().programCode = L"LJD421";
    duct::SetSilencerValues(State());
    EXPECT_EQ(State().silencerAllowance, 50.0);
    EXPECT_EQ(State().materialFlag, 2);

    // With another part name in the header and the same program code, the values must go back to 0
    // and 1. Otherwise a part chosen after a silencer would inherit its allowance.
    State().sizeTable[0][2] = L"エルボ";
    duct::SetSilencerValues(State());
    EXPECT_EQ(State().silencerAllowance, 0.0);
    EXPECT_EQ(State().materialFlag, 1);

    // Other codes keep what they had.
    State().programCode = L"LJD420";
    State().materialFlag = 7;
    duct::SetSilencerValues(State());
    EXPECT_EQ(State().materialFlag, 7);
}

// The flag is 0 for MARU and 1 otherwise, so a missing file, an absent value or a text that is not
// recognised all end at 1. S041 is consulted when S016 is empty.
TEST_F(VarPartStateTest, TheShapeFlagComesFromS016BeforeS041)
{
    EXPECT_EQ(duct::ReadPartShapeFlag(Fixture("LJD421.csv")), 0);  // S016 MARU beats S041 KAKU
    EXPECT_EQ(duct::ReadPartShapeFlag(Fixture("LJD110.csv")), 0);  // S016 empty, S041 MARU
    EXPECT_EQ(duct::ReadPartShapeFlag(Fixture("LJD120.csv")), 1);
    EXPECT_EQ(duct::ReadPartShapeFlag(Fixture("absent.csv")), 1);
    // The lower-case text is not taken for MARU.
    EXPECT_EQ(duct::ReadPartShapeFlag(Write("odd.csv", "a|b|S016|maru|\n")), 1);
    EXPECT_EQ(duct::ReadPartTableValue(Fixture("LJD120.csv"), L"SPNM"), L"ダクト継手\\可変継手\\LJD120");
    // A key the table lacks gives an empty text, not an error.
    EXPECT_EQ(duct::ReadPartTableValue(Fixture("LJD120.csv"), L"S999"), L"");
}

TEST_F(VarPartStateTest, TheLibrarysVariablePartsLoad)
{
    // This reads the part library in the source tree, not the test fixtures, so renaming or
    // editing these parts there can fail the test.
    const fs::path folder = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品" / "ダクト継手" /
                            "可変継手";
    struct Case {
        const char* table;
        const wchar_t* code;
        int shape;
    };
    for (const Case& c : {Case{"LJD120.csv", L"LJD120", 1}, Case{"LJD110.csv", L"LJD110", 0},
                          Case{"LJD421.csv", L"LJD421", 0}}) {
        SCOPED_TRACE(c.table);
        const std::wstring table = host::FromUtf8((folder / c.table).native());
        ASSERT_EQ(duct::LoadSizeTable(table), 0);
        std::wstring code;
        // The part code is the second cell of the size table's header row. Loading a part's sizes
        // therefore also tells which program code draws it.
        EXPECT_EQ(DuctParts_MapPartCode(State().sizeTable[0][1], code), 0);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(duct::ReadPartShapeFlag(table), c.shape);
        // Ties the library's own names to the check below: a part whose name failed it would be
        // unusable.
        EXPECT_TRUE(duct::IsPartNameInsideLibrary(duct::ReadPartTableValue(table, L"SPNM")));
    }
}

TEST_F(VarPartStateTest, PartNamesMustStayInsideTheLibrary)
{
    EXPECT_TRUE(duct::IsPartNameInsideLibrary(L"ダクト継手\\可変継手\\LJD120"));
    // Empty names, drive letters, leading separators of either kind and parent steps are refused.
    // "a/../b" would end inside the library and is refused as well, so the parent step itself
    // counts, not where the path leads.
    for (const wchar_t* name : {L"", L"..\\System\\x", L"a\\..\\..\\b", L"C:\\x", L"\\x", L"/x",
                                L"a/../b"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        EXPECT_FALSE(duct::IsPartNameInsideLibrary(name));
    }
}

TEST_F(VarPartStateTest, ArmCountsKindsAndShapeAreTheState)
{
    // Tee and twin tee have three arms, the cross four and the elbow two.
    EXPECT_EQ(DuctParts_GetArmCount(L"LJD140"), 3);
    EXPECT_EQ(DuctParts_GetArmCount(L"LJD151"), 3);
    EXPECT_EQ(DuctParts_GetArmCount(L"LJD170"), 4);
    EXPECT_EQ(DuctParts_GetArmCount(L"LJD120"), 2);
    EXPECT_EQ(DuctParts_IsRectShape(), 1);
    DuctParts_SetRectShape(0);
    DuctParts_SetFittingKind(5);
    EXPECT_EQ(DuctParts_IsRectShape(), 0);
    EXPECT_EQ(DuctParts_GetCurrentFittingKind(), 5);
    // The shape starts as rectangular and the kind as 0, and a reset must bring both back.
    // Otherwise a round part would affect whatever runs next.
    tarvo::ResetProcessState();
    EXPECT_EQ(DuctParts_IsRectShape(), 1);
    EXPECT_EQ(DuctParts_GetCurrentFittingKind(), 0);
}

}  // namespace
}  // namespace tarvo::testing
