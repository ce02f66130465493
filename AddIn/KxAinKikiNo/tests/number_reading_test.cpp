// An item's number values as the palette shows them: symbol and number split, unset values
// shown empty, and the work item and category its S501 code names.
#include "AddIn/KxAinKikiNo/attributes/number_reading.h"

#include <gtest/gtest.h>

namespace {

using kikino::Category;

// Each row holds an attribute id, a code and the work item's name. P99 has no row, which the
// unknown-code case below relies on.
const kikino::TableRows kAttributeRows = {
    {L"S501", L"E01", L"電灯設備"},
    {L"S501", L"P01", L"給水設備"},
};

TEST(NumberReading, SymbolAndNumberOfTheNumberValue)
{
    struct Case {
        const wchar_t* value;
        const wchar_t* symbol;
        const wchar_t* number;
    };
    // Only the first hyphen splits, so "PAC-3-1" gives "PAC" and "3-1". A value without a hyphen
    // is all number, and a lone hyphen of either width gives two empty parts.
    const Case cases[] = {{L"PAC-3", L"PAC", L"3"}, {L"PAC-3-1", L"PAC", L"3-1"},
                          {L"12", L"", L"12"},      {L"－", L"", L""},
                          {L"-", L"", L""},         {L"", L"", L""}};
    for (const Case& c : cases) {
        const auto shown = kikino::ShownNumberOf({L"", c.value, L""}, kAttributeRows, Category::Mechanical);
        EXPECT_EQ(shown.number.symbol, c.symbol);
        EXPECT_EQ(shown.number.number, c.number);
    }
}

TEST(NumberReading, TheWorkItemCodeSwitchesTheCategoryAndSelectsItsItem)
{
    // The braces hold the S501 code, the number value and the spec, in that order.
    const auto electrical =
        kikino::ShownNumberOf({L"E01", L"PAC-3", L"10kW"}, kAttributeRows, Category::Mechanical);
    EXPECT_EQ(electrical.switchTo, Category::Electrical);
    EXPECT_EQ(electrical.workItem, L"電灯設備");
    EXPECT_EQ(electrical.spec, L"10kW");

    const auto unset = kikino::ShownNumberOf({L"－", L"PAC-3", L"－"}, kAttributeRows, Category::Mechanical);
    EXPECT_EQ(unset.switchTo, std::nullopt) << "the category stays";
    EXPECT_EQ(unset.workItem, std::nullopt) << "the work item stays";
    EXPECT_EQ(unset.spec, L"");

    // The switch and the item are found independently: the P of P99 is enough to leave Electrical
    // for Mechanical, although the code has no row to give an item.
    const auto unknown = kikino::ShownNumberOf({L"P99", L"", L""}, kAttributeRows, Category::Electrical);
    EXPECT_EQ(unknown.switchTo, Category::Mechanical);
    EXPECT_EQ(unknown.workItem, std::nullopt) << "no row names the code";
}

}  // namespace
