// The import definition's lines read into start row, sheet and column order, and a read sheet
// row split into the four fields of an imported row.
#include "AddIn/KxAinKikiNo/import/import_definition.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Fields = std::vector<std::wstring>;

TEST(ImportDefinition, KeysGiveStartRowSheetAndColumnsInLineOrder)
{
    const auto definition = kikino::ParseImportDefinition(
        {L"# 機器表の読み込み", L"", L"取得開始行,3", L" シート名 , 機器表 ", L"記号,B", L"名称,C",
         L"仕様,E", L"工事区分,F", L"備考,G", L"no comma"});
    EXPECT_TRUE(definition.Valid());
    EXPECT_EQ(definition.startRow, 3);
    EXPECT_EQ(definition.sheet, L"機器表");
    EXPECT_EQ(definition.ColumnList(), L"B,C,E,F") << "other keys ignored";
}

TEST(ImportDefinition, TheLinesOrderNotTheirKeysNamesTheFields)
{
    const auto definition = kikino::ParseImportDefinition(
        {L"取得開始行,1", L"シート名,A", L"名称,C", L"記号,B", L"シート名,機器表", L"取得開始行,4x"});
    EXPECT_EQ(definition.ColumnList(), L"C,B");
    EXPECT_EQ(definition.sheet, L"機器表") << "a later sheet replaces";
    EXPECT_EQ(definition.startRow, 4) << "the leading number";
}

TEST(ImportDefinition, InvalidWithoutStartRowSheetOrColumns)
{
    EXPECT_FALSE(kikino::ParseImportDefinition({}).Valid());
    EXPECT_FALSE(kikino::ParseImportDefinition({L"シート名,機器表", L"記号,B"}).Valid());
    EXPECT_FALSE(kikino::ParseImportDefinition({L"取得開始行,3", L"記号,B"}).Valid());
    EXPECT_FALSE(kikino::ParseImportDefinition({L"取得開始行,3", L"シート名,機器表"}).Valid());
}

TEST(ImportDefinition, TheShippedFileInTheSystemsCodePage)
{
    const std::filesystem::path folder = std::filesystem::path(KX_SOURCE_ROOT) / "data" /
                                         "System" / std::filesystem::u8path("機器番号設定");
    const auto definition =
        kikino::ReadImportDefinition(folder / std::filesystem::u8path("機器番号設定.csv"));
    ASSERT_TRUE(definition);
    EXPECT_TRUE(definition->Valid());
    EXPECT_EQ(definition->startRow, 3);
    EXPECT_EQ(definition->sheet, L"機器表");
    EXPECT_EQ(definition->ColumnList(), L"B,C,E,F");
    EXPECT_FALSE(kikino::ReadImportDefinition(folder / "missing.csv")) << "no file, no definition";
}

TEST(ImportDefinition, RowTextsSplitIntoFourFields)
{
    struct Case {
        const wchar_t* text;
        Fields fields;
    };
    const Case cases[] = {
        {L"PAC,ポンプ,100L,機械", {L"PAC", L"ポンプ", L"100L", L"機械"}},
        {L",,,", {L"", L"", L"", L""}},
        // A comma inside a cell shifts the later fields; what follows the fourth is dropped.
        {L"PAC,ポンプ,1,2,機械", {L"PAC", L"ポンプ", L"1", L"2"}},
        // Once no comma is left the remaining text is every further field.
        {L"PAC,ポンプ", {L"PAC", L"ポンプ", L"ポンプ", L"ポンプ"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kikino::ImportedRowFields(c.text), c.fields);
}

}  // namespace
