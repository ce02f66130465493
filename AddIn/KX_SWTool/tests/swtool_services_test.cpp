// The tool's shared services: the split and join of fields, the two settings through the real
// Tarvo.arx (and their answers without it), the data-file look-up and the list-file reader.
#include "AddIn/KX_SWTool/app/swtool_services.h"

#include "AddIn/KX_SWTool/app/main_plugin.h"
#include "AddIn/KX_SWTool/tests/swtool_fixture.h"

namespace {

using kxswtool_test::SwToolFixture;

// Each row's field count is also the expected return value. A separator inside double quotes does
// not split and the quotes stay in the field, while a lone quote does not hold back the bar after
// it. A line of nothing but blanks and tabs still gives one empty field, a separator at either end
// gives an empty field there, and an empty separator gives the whole line, trimmed.
TEST(SwToolFields, SplitKeepsQuotedRunsTrimsAndDropsTabs)
{
    const struct {
        const wchar_t* line;
        const wchar_t* separator;
        host::StringList fields;
    } cases[] = {
        {L"a|\"b|c\"|d", L"|", {L"a", L"\"b|c\"", L"d"}},
        {L"|a|\"b|c\"|d", L"|", {L"", L"a", L"\"b|c\"", L"d"}},
        {L"\t  \t ", L"|", {L""}},
        {L" x ||y|", L"|", {L"x", L"", L"y", L""}},
        {L"a::b", L"::", {L"a", L"b"}},
        {L" \"|a", L"|", {L"\"", L"a"}},
        {L"  whole | line ", L"", {L"whole | line"}},
    };
    for (const auto& c : cases) {
        host::StringList fields;
        EXPECT_EQ(SWTool_SplitFields(c.line, c.separator, fields),
                  static_cast<int>(c.fields.size()))
            << host::ToUtf8(c.line);
        EXPECT_EQ(fields, c.fields) << host::ToUtf8(c.line);
    }
}

// An empty field must keep its separator, or the later fields would shift: S401, an empty item and
// x join to S401||x, where x is still third when split again.
TEST(SwToolFields, JoinPutsTheSeparatorAfterTextSoItemsJoinBackUnchanged)
{
    EXPECT_EQ(SWTool_JoinFields({L"S401", L"", L"x"}, L"|"), L"S401||x");
    EXPECT_EQ(SWTool_JoinFields({L"S401", L"2500", L""}, L"|"), L"S401|2500|");
    EXPECT_EQ(SWTool_JoinFields({}, L"|"), L"");
    host::StringList fields;
    (void)SWTool_SplitFields(L"S401|2500|", L"|", fields);
    EXPECT_EQ(SWTool_JoinFields(fields, L"|"), L"S401|2500|");
}

TEST_F(SwToolFixture, DelimiterIsTheSettingOrABarWhenUnset)
{
    LoadTarvo();
    EXPECT_EQ(SWTool_Delimiter(), L"|");
    // The setting is changed after the first look-up, so the second expectation fails if the
    // delimiter is kept from the first call.
    SetMainSetting(L"区切り記号", L";");
    EXPECT_EQ(SWTool_Delimiter(), L";");
    EXPECT_EQ(SWTool_SystemFolder(), L"C:\\kx\\System");
}

TEST_F(SwToolFixture, WithoutTarvoValuesAreEmptyAndTheKindIsMinusOne)
{
    const host::ObjectId piece =
        Builder().Piece(L"P-001", {0, 0, 0}, {100, 0, 0}, 1, {{L"S401", L"2500"}});
    // Starts with text so that the checks below show the failed look-up clearing the output, not
    // merely leaving it.
    std::wstring value = L"old";
    EXPECT_EQ(SWTool_GetAttData(piece, L"S401", value), 0);
    EXPECT_EQ(value, L"");
    EXPECT_EQ(SWTool_GetRootKind(piece), -1);
    // The list goes in holding the piece itself and must come back empty, with a count of 0.
    host::ObjectIdList joined{piece};
    EXPECT_EQ(SWTool_GetLinkRoot(piece, joined), 0);
    EXPECT_TRUE(joined.empty());
    EXPECT_EQ(SWTool_GetConfigData(L"環境設定", L"ｼｽﾃﾑ", value), 0);
    EXPECT_EQ(SWTool_Delimiter(), L"|");
    EXPECT_TRUE(BoxTexts().empty()) << "a missing Tarvo.arx is not reported";
}

TEST_F(SwToolFixture, AnEntityThatDoesNotOpenAnswersZero)
{
    LoadTarvo();
    std::wstring value;
    EXPECT_EQ(SWTool_GetAttData(host::ObjectId{}, L"S401", value), 0);
    // With the main plug-in loaded the answer is 0, which keeps it apart from the -1 of a missing
    // plug-in.
    EXPECT_EQ(SWTool_GetRootKind(host::ObjectId{}), 0);
}

TEST_F(SwToolFixture, AnUnsetSystemFolderGivesTheInstallBoxThenTheMissingFileBox)
{
    LoadTarvo();
    SetMainSetting(L"ｼｽﾃﾑ", L"");
    EXPECT_EQ(SWTool_FindSystemFile(L"SWIDタイトル.CSV", L"見つかりません（"), L"");
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::wstring>{kxswtool::kInstallPathMessage, L"見つかりません（）"}));
    // Cleared so that the next check sees only the boxes of the call with true, which keeps the
    // install box but drops the missing-file box.
    host::Transcript::Get().Clear();
    EXPECT_EQ(SWTool_FindSystemFile(L"SWFormat.CSV", L"見つかりません（", true), L"");
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kxswtool::kInstallPathMessage});
}

TEST_F(SwToolFixture, FindsAFileInTheSystemFolderAndNamesAMissingOne)
{
    LoadTarvo();
    WriteSystemFile(L"SWAttrValue.CSV", L"A\n");
    EXPECT_EQ(SWTool_FindSystemFile(L"SWAttrValue.CSV", nullptr),
              L"C:\\kx\\System\\SWAttrValue.CSV");
    EXPECT_EQ(SWTool_FindSystemFile(L"SWFormat.CSV", nullptr), L"");
    EXPECT_TRUE(BoxTexts().empty()) << "without a head the absence is silent";
    EXPECT_EQ(SWTool_FindSystemFile(L"SWFormat.CSV", L"無し（"), L"");
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"無し（C:\\kx\\System\\SWFormat.CSV）"});
}

TEST_F(SwToolFixture, ListFileKeepsTheLinesThatAreNotComments)
{
    WriteSystemFile(L"list.csv", L"# head\n first \n\n#x\nsecond|2\n");
    host::StringList lines;
    EXPECT_TRUE(SWTool_ReadListFile(L"C:\\kx\\System\\list.csv", lines, L"L（"));
    EXPECT_EQ(lines, (host::StringList{L" first ", L"second|2"}));

    // The same list is passed again with two lines still in it, so its emptiness below shows that
    // a read replaces the contents and does not append.
    CopyFixture(L"SWIDタイトル_comments.CSV", L"comments.csv");
    EXPECT_TRUE(SWTool_ReadListFile(L"C:\\kx\\System\\comments.csv", lines, L"L（"));
    EXPECT_TRUE(lines.empty());

    EXPECT_FALSE(SWTool_ReadListFile(L"C:\\kx\\System\\none.csv", lines, L"属性値ファイル（"));
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{
                              L"属性値ファイル（C:\\kx\\System\\none.csv）のOpenが失敗しました"});
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().front().caption, L"エラー");
}

}  // namespace
