/*
 * Checks how a takeoff line gets its code: first the expansion of a code template by itself, then
 * the columns filled from the code tables. The fixture points the settings at the test data and
 * loads the tables; Derived then builds a row from a few fields, makes its list line and fills in
 * what the tables give. Row fields and line columns are not numbered alike: a row's field 18 shows
 * in column 17, its field 22 in column 20.
 */
#include "AddIn/KXOStdInfo/takeoff/code_assignment.h"

#include "AddIn/KXOStdInfo/takeoff/code_template.h"
#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"

namespace kxostd_test {
namespace {

using kxostd::InfoRecord;
using kxostd::TakeoffLine;

// Fields 6, 8 and 10 feed the pieces SSL0, SSW0 and SSH0, so 100, 50 and 30 joined by quoted x
// pieces give 100x50x30.
InfoRecord Sizes(const std::wstring& d1, const std::wstring& d2 = L"", const std::wstring& d3 = L"")
{
    InfoRecord row;
    row[6] = d1;
    row[8] = d2;
    row[10] = d3;
    return row;
}

TakeoffLine LineOf(const InfoRecord& row)
{
    return kxostd::TakeoffRowSet::LineOf({host::ObjectId{}, row});
}

TEST(CodeTemplates, ExpandByTheTemplateRules)
{
    // One template has two expected results because the sources differ. With 25.5 and two quoted
    // letters the row gives 25A25A, cutting the fraction and repeating the size before the second
    // letter, while the list gives 25.5AA, its text as shown and no repetition.
    struct Case {
        const char* what;
        std::wstring codeTemplate;
        InfoRecord sizes;
        std::wstring fromRow;
        std::wstring fromList;
    };
    // Fourteen characters, so an & added to it is the 15th and marks a template. The 16th
    // character is then dropped and the pieces start at the 17th: &X7,mm ends as &7mm.
    const std::wstring code = L"12345678901234";
    const Case cases[] = {
        {"a code and its mark: unchanged", code + L"&", Sizes(L"25"), code + L"&", code + L"&"},
        {"16 characters: the first 15", code + L"&X", Sizes(L"25"), code + L"&", code + L"&"},
        {"14 characters without a mark: a finished code", code, Sizes(L"25"), code, code},
        {"no mark at the 15th character: a finished code", code + L"X,SSL0", Sizes(L"25"),
         code + L"X,SSL0", code + L"X,SSL0"},
        {"a size and a quoted letter", code + L"&XSSL0,\"A\"", Sizes(L"25"), code + L"&25A",
         code + L"&25A"},
        {"two quoted letters after a size", code + L"&XSSL0,\"A\",\"A\"", Sizes(L"25.5"),
         code + L"&25A25A", code + L"&25.5AA"},
        {"the three sizes", code + L"&XSSL0,\"x\",SSW0,\"x\",SSH0", Sizes(L"100", L"50", L"30"),
         code + L"&100x50x30", code + L"&100x50x30"},
        {"a size token's later letters in any case", code + L"&XSsl0", Sizes(L"40"), code + L"&40",
         code + L"&40"},
        {"a small s is no size token", code + L"&Xssl0", Sizes(L"40"), code + L"&ssl0",
         code + L"&ssl0"},
        {"another S piece ends the repetition", code + L"&XSSL0,\"A\",SX,\"B\",\"C\"", Sizes(L"9"),
         code + L"&9ASXBC", code + L"&9ASXBC"},
        {"a digit piece and a text piece", code + L"&X7,mm", Sizes(L""), code + L"&7mm",
         code + L"&7mm"},
        {"empty pieces add nothing; an empty size is 0 from the row", code + L"&XSSL0,,\"\",",
         Sizes(L""), code + L"&0", code + L"&"},
        {"a quoted comma stays in its piece", code + L"&X\"a,b\"", Sizes(L""), code + L"&a,b",
         code + L"&a,b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TakeoffLine line = LineOf(c.sizes);
        // Exactly one of the two source pointers is set in each call, and that choice decides how
        // sizes are read: an empty size becomes 0 from the row and nothing from the line.
        EXPECT_EQ(kxostd::ExpandCodeTemplate(c.codeTemplate, {&c.sizes, nullptr}), c.fromRow);
        EXPECT_EQ(kxostd::ExpandCodeTemplate(c.codeTemplate, {nullptr, &line}), c.fromList);
    }
}

TEST(CodeTemplates, ADigitPieceCarryingACodeMarkIsSetApartByABlank)
{
    const std::wstring code = L"12345678901234&X";
    const InfoRecord row = Sizes(L"");
    const TakeoffLine line = LineOf(row);
    // Row source: "&" as the 15th character of a piece over 14; list source: the 16th of one
    // over 16.
    EXPECT_EQ(kxostd::ExpandCodeTemplate(code + L"55555555555555&A", {&row, nullptr}),
              L"12345678901234& 55555555555555&A");
    EXPECT_EQ(kxostd::ExpandCodeTemplate(code + L"555555555555555&A", {nullptr, &line}),
              L"12345678901234& 555555555555555&A");
    // Fourteen fives and &A make 16 characters with the mark at the 15th. That sets the piece
    // apart for the row source, but the list source needs more than 16, so no blank is added.
    EXPECT_EQ(kxostd::ExpandCodeTemplate(code + L"55555555555555&A", {nullptr, &line}),
              L"12345678901234&55555555555555&A");
}

class CodeAssignmentTest : public StdInfoFixture {
protected:
    void SetUp() override
    {
        StdInfoFixture::SetUp();
        const fs::path system = fs::path(KX_TEST_DATA_DIR) / "stdinfo";
        SetMain(L"環境設定", L"ｼｽﾃﾑ", host::PathToText(system));
        SetMain(L"環境設定", L"標準部品", host::PathToText(system / "Parts"));
        // Must follow both settings, since the folders are read from the file they were written
        // to; without ｼｽﾃﾑ the folder would be empty and so would the tables.
        tables = kxostd::LoadCodeTables(kxostd::TakeoffFoldersOf(host::PathToText(MainFile())));
    }
    // The line the list shows for a row of these fields (others empty), and the row after it.
    TakeoffLine Derived(std::initializer_list<std::pair<int, std::wstring>> fields,
                        kxostd::TakeoffRow* out = nullptr)
    {
        kxostd::TakeoffRow row;
        for (const auto& [field, text] : fields)
            row.fields[field] = text;
        // The line is made from the bare row first. DeriveListValues then fills the line and may
        // write to the row too, so out gets its copy only after that.
        TakeoffLine line = kxostd::TakeoffRowSet::LineOf(row);
        kxostd::DeriveListValues(tables, row, line);
        if (out != nullptr)
            *out = row;
        return line;
    }
    kxostd::TakeoffCodeTables tables;
};

// 鋼管 has the template 1234567890ABCD&XSSL0,"A", which with size 25 becomes 1234567890ABCD&25A. The
// use is the 給水 of the member's settings, although the work item 配管 by itself would give 給湯.
TEST_F(CodeAssignmentTest, BRowsTakeTheirMembersSettingsAndTemplate)
{
    kxostd::TakeoffRow row;
    const TakeoffLine line = Derived({{2, L"配管"}, {3, L""}, {5, L"鋼管"}, {6, L"25"}}, &row);
    EXPECT_EQ(line[12], L"SGP");
    EXPECT_EQ(line[13], L"白");
    EXPECT_EQ(line[17], L"1234567890ABCD&25A");
    EXPECT_EQ(row.fields[18], L"1234567890ABCD&25A") << "the code is the row's at once";
    EXPECT_EQ(row.fields[12], L"") << "the others only when the list is copied back";
    EXPECT_EQ(line[18], L"給水");
    EXPECT_EQ(line[19], L"ＰＳ");
    EXPECT_EQ(line[20], L"支給");
    EXPECT_EQ(line[21], L"昼間");
    EXPECT_EQ(line[22], L"内張あり");
}

// Filled fields win over the settings one by one: the material CU stays, yet the empty field 13
// still gets 白 from 鋼管. Fields 18, 19, 22 and 21 show in columns 17, 18, 20 and 21.
TEST_F(CodeAssignmentTest, RowsOwnValuesAreKept)
{
    const TakeoffLine line = Derived(
        {{5, L"鋼管"}, {12, L"CU"}, {18, L"OWN"}, {19, L"給湯"}, {22, L"支給なし"}, {21, L"夜間"}});
    EXPECT_EQ(line[12], L"CU");
    EXPECT_EQ(line[13], L"白");
    EXPECT_EQ(line[17], L"OWN");
    EXPECT_EQ(line[18], L"給湯");
    EXPECT_EQ(line[20], L"支給なし");
    EXPECT_EQ(line[21], L"夜間");
}

// 弁 has no settings, so the use comes from the work item, and without one it is a dash. The code
// gets the placeholder, while columns 12 and 19 stay empty.
TEST_F(CodeAssignmentTest, UseFallsBackToTheWorkItemAndThenToADash)
{
    EXPECT_EQ(Derived({{2, L"配管"}, {5, L"弁"}})[18], L"給湯") << "the work item's use";
    EXPECT_EQ(Derived({{2, L""}, {5, L"弁"}})[18], L"-") << "no settings, no work item";
    const TakeoffLine none = Derived({{5, L"弁"}});
    EXPECT_EQ(none[17], kxostd::kNoCinetCode);
    EXPECT_EQ(none[12], L"");
    EXPECT_EQ(none[19], L"");
}

TEST_F(CodeAssignmentTest, ARowsShowTheDisplayTextsOfCodeZero)
{
    for (const wchar_t* mark : {L"A", L"a", L"1"}) {
        SCOPED_TRACE(host::ToUtf8(mark));
        const TakeoffLine line = Derived({{2, L"配管"}, {3, mark}, {5, L"ポンプ"}});
        EXPECT_EQ(line[12], L"");
        EXPECT_EQ(line[17], L"P0000000000002");
        EXPECT_EQ(line[18], L"なし");
        EXPECT_EQ(line[19], L"標準");
        EXPECT_EQ(line[20], L"支給なし");
        EXPECT_EQ(line[21], L"昼間");
        EXPECT_EQ(line[22], L"内張なし");
    }
    EXPECT_EQ(Derived({{3, L"A"}, {5, L"送風機"}})[17], L"") << "an empty A code stays empty";
}

TEST_F(CodeAssignmentTest, AnotherFieldThreeTextIsDerivedAsBButGetsNoMemberList)
{
    kxostd::TakeoffRow row;
    const TakeoffLine line = Derived({{3, L"別途"}, {5, L"鋼管"}, {6, L"25"}}, &row);
    EXPECT_EQ(line[12], L"SGP");
    EXPECT_EQ(line[17], L"1234567890ABCD&25A");
    const kxostd::MemberChoices choices = kxostd::MemberChoicesOf(tables, line, row);
    // A member without choices is told by one empty item, not by an empty list.
    EXPECT_EQ(choices.items, (host::StringList{L""}));
    EXPECT_EQ(row.fields[24], L"鋼管") << "the member name became the key";
}

TEST_F(CodeAssignmentTest, MemberChoicesComeFromTheMembersList)
{
    kxostd::TakeoffRow row;
    const TakeoffLine line = Derived({{5, L"鋼管"}}, &row);
    const kxostd::MemberChoices choices = kxostd::MemberChoicesOf(tables, line, row);
    EXPECT_EQ(choices.items, (host::StringList{L"鋼管(白)", L"鋼管(黒)", L"鋼管(短)"}));
    kxostd::TakeoffRow insulated;
    const TakeoffLine noList = Derived({{5, L"保温材"}}, &insulated);
    EXPECT_EQ(kxostd::MemberChoicesOf(tables, noList, insulated).items, (host::StringList{L""}))
        << "its settings say it has no list";
    kxostd::TakeoffRow aRow;
    const TakeoffLine aLine = Derived({{3, L"A"}, {5, L"鋼管"}}, &aRow);
    EXPECT_EQ(kxostd::MemberChoicesOf(tables, aLine, aRow).items, (host::StringList{L""}));
}

TEST_F(CodeAssignmentTest, ChoosingOrTypingAMemberSetsItsMaterialAndCode)
{
    kxostd::TakeoffRow row;
    TakeoffLine line = Derived({{5, L"鋼管"}, {6, L"32"}}, &row);
    const kxostd::MemberChoices choices = kxostd::MemberChoicesOf(tables, line, row);
    line[12] = L"";
    EXPECT_EQ(kxostd::ChooseMember(tables, choices.list, L"鋼管(白)", line), L"1234567890ABCD&32A");
    EXPECT_EQ(line[5], L"鋼管(白)");
    EXPECT_EQ(line[12], L"SGP");
    EXPECT_EQ(line[17], L"1234567890ABCD&32A");

    // An empty template: the member's own settings, none here, so no code.
    EXPECT_EQ(kxostd::ChooseMember(tables, choices.list, L"鋼管(黒)", line), L"");
    EXPECT_EQ(line[12], L"STPG");
    EXPECT_EQ(line[17], L"");
    // Typed: a member that gives no code puts the placeholder into an empty column 17.
    EXPECT_EQ(kxostd::TypeMember(tables, choices.list, L"何か", line), kxostd::kNoCinetCode);
    line[17] = L"OLD";
    EXPECT_EQ(kxostd::TypeMember(tables, choices.list, L"何か", line), L"");
    EXPECT_EQ(line[17], L"") << "a code held before is emptied";
    // The lookup ignores case, and a template of 14 characters has no mark, so it is used as the
    // code unchanged.
    EXPECT_EQ(kxostd::TypeMember(tables, choices.list, L"abc", line), L"ABCDEFGHIJKLMN")
        << "the settings' finished code";
    // An A line takes the typed member but no code is worked out, which nullopt tells apart from
    // an empty code.
    line[3] = L"A";
    EXPECT_EQ(kxostd::TypeMember(tables, choices.list, L"鋼管(白)", line), std::nullopt);
    EXPECT_EQ(line[5], L"鋼管(白)");
}

TEST_F(CodeAssignmentTest, CodeCombosListTheDisplayTextsInFileOrder)
{
    EXPECT_EQ(kxostd::CodeComboItems(tables, L"SC01"),
              (host::StringList{L"なし", L"給水", L"給湯"}));
    EXPECT_EQ(kxostd::CodeComboItems(tables, L"SC05"), (host::StringList{L"昼間", L"夜間"}));
    EXPECT_EQ(kxostd::CodeComboItems(kxostd::TakeoffCodeTables{}, L"SC01"),
              (host::StringList{L""}));
}

}  // namespace
}  // namespace kxostd_test
