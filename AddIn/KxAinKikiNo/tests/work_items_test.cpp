// Work-item codes looked up both ways in the attribute table's rows, and the category switch an
// item's S501 code asks for.
#include "AddIn/KxAinKikiNo/attributes/work_items.h"

#include <gtest/gtest.h>

namespace {

using kikino::Category;

// The rows carry the awkward cases: a name with blanks around it, one name under two codes, and a
// row with only its id. That short row stands before A01, so a look-up of A01 has to pass over it.
const kikino::TableRows kRows = {
    {L"S501", L"E01", L" 電灯設備 "},
    {L"S501", L"P01", L"給水設備"},
    {L"S501", L"P02", L"給水設備"},
    {L"S501"},
    {L"S501", L"A01", L"空調設備"},
};

TEST(WorkItems, CodesAndItemsLookedUpInTheFirstMatchingRow)
{
    EXPECT_EQ(kikino::WorkItemCode(kRows, L"電灯設備"), L"E01") << "field 3 trimmed";
    // P02 has the same name, so the order of the rows decides which code is written for it.
    EXPECT_EQ(kikino::WorkItemCode(kRows, L"給水設備"), L"P01") << "the first row";
    EXPECT_EQ(kikino::WorkItemCode(kRows, L"衛生"), std::nullopt);
    EXPECT_EQ(kikino::WorkItemOfCode(kRows, L"A01"), L"空調設備");
    // The unset mark matches no row's code and so gives no item, just as an unknown code does.
    EXPECT_EQ(kikino::WorkItemOfCode(kRows, L"－"), std::nullopt);
    EXPECT_EQ(kikino::WorkItemCode({}, L"給水設備"), std::nullopt);
}

TEST(WorkItems, TheCodesFirstLetterPicksTheCategory)
{
    struct Case {
        const wchar_t* code;
        Category current;
        // Empty means that the category stays as it is.
        std::optional<Category> switched;
    };
    // A and P belong to Mechanical and E to Electrical. A switch is reported only when it differs
    // from the current category, so P01 gives one from Electrical and none from Mechanical. M01
    // and the empty code leave Mechanical in place.
    const Case cases[] = {
        {L"A01", Category::Electrical, Category::Mechanical},
        {L"P01", Category::Electrical, Category::Mechanical},
        {L"P01", Category::Mechanical, std::nullopt},
        {L"E01", Category::Mechanical, Category::Electrical},
        {L"E01", Category::Electrical, std::nullopt},
        {L"M01", Category::Mechanical, std::nullopt},
        {L"", Category::Mechanical, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.current));
        EXPECT_EQ(kikino::CategoryForCode(c.code, c.current), c.switched);
    }
}

}  // namespace
