// The rows of the capacity table and its measures.
#include "AddIn/KXEC/table/capacity_layout.h"
#include "AddIn/KXEC/table/capacity_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace kxec {
namespace {

// The texts as they stand in an appliance's record: a leading text that is no item, then name,
// capacity, number, voltage and power kind at indexes 1 to 5. Tests remove items by index, so the
// order matters.
host::StringList ApplianceItems(const std::wstring& number, const std::wstring& capacity,
                           const std::wstring& name = L"照明")
{
    return {L"3|EQ|", L"SNAM|" + name + L"|6|0|1|1|", L"S728|" + capacity + L"|6|0|2|1|",
            L"S007|" + number + L"|6|0|3|1|", L"S308|100|6|0|4|1|", L"S306|A|6|0|5|1|"};
}

// The result of each call is dropped on purpose: a target that is turned away simply leaves no
// row, which the callers see from the row count.
std::vector<CapacityRow> RowsOf(const std::vector<host::StringList>& targets)
{
    std::vector<CapacityRow> rows;
    for (const host::StringList& items : targets)
        (void)AddToRows(rows, items);
    return rows;
}

// All targets of a case have the same keys and must fall into one row. The sum is shown as a whole
// number: 100 + 60 + 60 gives 220 and 0.6 is rounded up to 1. An empty capacity adds 0, yet its
// appliance is still counted.
TEST(CapacityRows, ARowTotalsTheCapacitiesOfItsAppliances)
{
    struct Case {
        std::vector<const wchar_t*> capacities;
        const wchar_t* text;
    };
    const Case cases[] = {
        {{L"100", L"100", L"100"}, L"300ＶＡ"},
        {{L"100", L"60", L"60"}, L"220ＶＡ"},
        {{L"0.6"}, L"1ＶＡ"},
        {{L""}, L"0ＶＡ"},
    };
    for (const Case& c : cases) {
        std::vector<host::StringList> targets;
        for (const wchar_t* capacity : c.capacities)
            targets.push_back(ApplianceItems(L"1-1", capacity));
        const auto rows = RowsOf(targets);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].count, static_cast<int>(c.capacities.size()));
        EXPECT_EQ(CapacityText(rows[0]), c.text);
    }
}

// Seven calls leave four rows. The order is that of first appearance and not sorted, so 1-2 stays
// ahead of 1-1, and the same number under another name opens a new row.
TEST(CapacityRows, RowsAreToldByNumberNameKindAndVoltageInFirstSeenOrder)
{
    host::StringList noVoltage = ApplianceItems(L"1-3", L"10");
    // Index 4 is the voltage item S308. Removing the whole text is not the same as emptying its
    // value.
    noVoltage.erase(noVoltage.begin() + 4);
    std::vector<CapacityRow> rows;
    EXPECT_TRUE(AddToRows(rows, ApplianceItems(L"1-2", L"10", L"A")));
    EXPECT_TRUE(AddToRows(rows, ApplianceItems(L"1-1", L"10", L"A")));
    EXPECT_TRUE(AddToRows(rows, ApplianceItems(L"1-2", L"10", L"B")));
    // The full-width and the ASCII dash both mean that the appliance has no number and is left
    // out. An empty number is accepted and gets its own row.
    EXPECT_FALSE(AddToRows(rows, ApplianceItems(L"－", L"10")));
    EXPECT_FALSE(AddToRows(rows, ApplianceItems(L"-", L"10")));
    EXPECT_FALSE(AddToRows(rows, noVoltage));
    EXPECT_TRUE(AddToRows(rows, ApplianceItems(L"", L"10")));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].number, L"1-2");
    EXPECT_EQ(rows[1].number, L"1-1");
    EXPECT_EQ(rows[2].name, L"B");
    EXPECT_EQ(rows[3].number, L"");
}

TEST(CapacityLayout, DefaultsAtScale100AndOneRow)
{
    // A text is as wide as its characters at the height times the factor.
    const TextWidth widthOf = [](std::wstring_view text, double height, double factor) {
        return static_cast<double>(text.size()) * height * factor;
    };
    const auto rows = RowsOf({ApplianceItems(L"1-1", L"1500", L"ダウンライト器具")});
    const CapacityLayout layout = LayOutTable(TableSettings{}, 100.0, rows, widthOf);
    EXPECT_DOUBLE_EQ(layout.textHeight, 200.0);
    EXPECT_DOUBLE_EQ(layout.widthFactor, 0.8);
    EXPECT_DOUBLE_EQ(layout.rowHeight, 400.0);
    EXPECT_DOUBLE_EQ(layout.height, 800.0);
    EXPECT_DOUBLE_EQ(layout.RowLine(0), 400.0);
    EXPECT_DOUBLE_EQ(layout.RowMiddle(0), 200.0);
    // Each column is its widest text times a margin factor. The header 回路番号 has 4 characters,
    // giving 1.2 × 640 = 768; the capacity column comes to 1.5 × 960 = 1440 and the name column to
    // 1.4 × 1280 = 1792, so the table is 4000 wide.
    EXPECT_DOUBLE_EQ(layout.c0, 1.2 * 4 * 160);
    EXPECT_DOUBLE_EQ(layout.c1, 1.5 * 6 * 160);  // "1500ＶＡ" is wider than "容　量"
    EXPECT_DOUBLE_EQ(layout.c2, 1.4 * 8 * 160);
    EXPECT_DOUBLE_EQ(layout.width, layout.c0 + layout.c1 + layout.c2);

    // With the first and third settings at zero the results must be exactly zero. An infinite or
    // undefined width factor from a division by zero would fail these comparisons.
    const CapacityLayout flat = LayOutTable({0.0, 1.6, 0.0}, 100.0, rows, widthOf);
    EXPECT_EQ(flat.widthFactor, 0.0);
    EXPECT_EQ(flat.height, 0.0);
}

}  // namespace
}  // namespace kxec
