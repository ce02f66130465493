// The hover-tip text: the list of the block's route kind, the rows that apply to its name cut at
// its first "-", the values found in its extended data by "|" or ":" fields, coded values shown
// by the parameter table (each ID looked up once), and short rows passed over.
#include "AddIn/KXToolAddIn/tooltips/hover_text.h"

#include <gtest/gtest.h>

namespace {

using kxtool::HoverBlock;
using kxtool::HoverTables;

HoverTables Tables()
{
    HoverTables tables;
    tables.tipLists[0] = {{L"K101,K102", L"名称:,口径:", L"KK,PM"},
                          {L"S401", L"高さ:", L"KK"},
                          {L"K101", L"short row"},  // fewer than three fields: passed over
                          {L"K101", L"他:", L"ZZ"}};
    tables.tipLists[1] = {{L"S120,USE", L"口径:,用途:", L"RT"}};
    tables.tipLists[2] = {{L"S120", L"ダクト:", L"RT"}};
    tables.tipLists[3] = {{L"S120", L"電気:", L"RT"}};
    tables.attributeParameters = {{L"K102", L"50", L"50A"}, {L"K102", L"65", L"65A"}};
    return tables;
}

TEST(HoverTextTest, TheRowsForTheBlocksNameGiveALineEachWithTheValuesFound)
{
    const HoverTables tables = Tables();
    kxtool::ParameterTexts parameters(tables.attributeParameters);
    const host::StringList pump = {L"0|||01|", L"1|KK123|1|", L"K101|ポンプ|1|0|1|1|",
                                   L"K102|50|9|0|1|1|", L"S401|1200|1|0|1|1|"};
    struct Case {
        const char* name;
        HoverBlock block;
        std::wstring text;
    } const cases[] = {
        {"a pump whose name is cut at its dash",
         {0, L"KK123-01", pump},
         L"名称:ポンプ  口径:50A\n高さ:1200"},
        {"another prefix of the first row", {0, L"PM9", pump}, L"名称:ポンプ  口径:50A"},
        {"a name no row names", {0, L"AB1", pump}, L""},
        {"a coded value the table lacks", {0, L"PM9", {L"K102|80|9|"}}, L""},
        {"a key and value item",
         {1, L"RT-P", {L"1|配管|", L"USE:給水", L"S120|25|1|"}},
         L"口径:25  用途:給水"},
        {"a duct", {2, L"RT-D", {L"S120|300|1|"}}, L"ダクト:300"},
        {"a fabricated duct, listed with the pipes",
         {2, L"RT-D", {L"S120|300|1|", L"$P0K|1|"}},
         L"口径:300"},
        {"a rack", {4, L"RT-R", {L"S120|200|1|"}}, L"電気:200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kxtool::HoverTipText(tables, parameters, c.block), c.text);
    }
}

TEST(HoverTextTest, TheParameterTableIsSearchedOncePerId)
{
    kxtool::TableRows table = {{L"K102", L"50", L"50A"}};
    kxtool::ParameterTexts parameters(table);
    EXPECT_EQ(parameters.Text(L"K102", L"50"), L"50A");
    table.front()[2] = L"changed";  // the kept rows answer from now on
    EXPECT_EQ(parameters.Text(L"K102", L"50"), L"50A");
    EXPECT_EQ(parameters.Text(L"K102", L"65"), L"");
    EXPECT_EQ(parameters.Text(L"K999", L"50"), L"");
}

}  // namespace
