// The palette's lists made from its tables: work items by the code's exact first letter, shape
// rows without a drawing dropped whole, the spec table's symbols and the row of a typed symbol.
#include "AddIn/KxAinKikiNo/palette/palette_lists.h"

#include <gtest/gtest.h>

namespace {

using kikino::Category;
using Strings = std::vector<std::wstring>;

TEST(PaletteLists, WorkItemsOfACategoryByTheCodesFirstLetter)
{
    const kikino::TableRows rows = {
        {L"S501", L"E01", L"電灯設備 "}, {L"S501", L"e02", L"弱電設備"}, {L"S501", L"P01", L"給水設備"},
        {L"S100", L"A09", L"他の属性"},  {L"S501", L"A01", L"空調設備"}, {L"S501"},
    };
    EXPECT_EQ(kikino::WorkItemsOf(rows, Category::Electrical), (Strings{L"電灯設備"}))
        << "a lower-case e is not offered";
    EXPECT_EQ(kikino::WorkItemsOf(rows, Category::Mechanical), (Strings{L"給水設備", L"空調設備"}));
    EXPECT_TRUE(kikino::WorkItemsOf({}, Category::Mechanical).empty());
}

TEST(PaletteLists, AShapeRowWithoutADrawingIsDroppedWhole)
{
    const kikino::TableRows rows = {
        {L"丸.dxf", L"1", L"2.5"}, {L"", L"2", L"9"}, {L"角.dxf", L"2", L"3"}, {}};
    const auto shapes = kikino::ShapeRowsOf(rows);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0], (Strings{L"丸.dxf", L"1", L"2.5"}));
    EXPECT_EQ(shapes[1], (Strings{L"角.dxf", L"2", L"3"})) << "the later row keeps its fields";
}

TEST(PaletteLists, SymbolsAndTheRowOfATypedSymbol)
{
    const kikino::TableRows list = {
        {L"PAC ", L"空調機", L"10kW", L"A01"}, {L"", L"空行"}, {L"P", L"ポンプ", L"100L/min"}};
    EXPECT_EQ(kikino::SymbolsOf(list), (Strings{L"PAC", L"P"}));
    const auto row = kikino::SymbolRow(list, L" PAC");
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)[2], L"10kW");
    EXPECT_FALSE(kikino::SymbolRow(list, L"pac")) << "compared exactly";
    EXPECT_FALSE(kikino::SymbolRow(list, L"FAN"));
    EXPECT_FALSE(kikino::SymbolRow(list, L"  ")) << "an empty text finds nothing";
}

}  // namespace
