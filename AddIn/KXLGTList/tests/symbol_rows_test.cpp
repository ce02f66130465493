// The row table: grouping keys of both tables, the remark rule, the order of the row order file
// and growth past the old 300-row limit.
#include "AddIn/KXLGTList/common/symboltable/symbol_rows.h"

#include "host/base/encoding.h"

#include <gtest/gtest.h>

namespace {

using symboltable::SymbolAttributes;
using symboltable::SymbolRowTable;

std::vector<std::wstring> Names(const SymbolRowTable& rows)
{
    // Keeps the table's order, so comparing the result checks the order as well as the names.
    std::vector<std::wstring> names;
    for (const auto& row : rows.Rows())
        names.push_back(row.fixtureName);
    return names;
}

SymbolRowTable RowsNamed(std::initializer_list<const wchar_t*> names)
{
    // The rows differ in name only. A repeated name would raise a count and not add a row, so
    // callers pass distinct names.
    SymbolRowTable rows;
    for (const wchar_t* name : names)
        (void)rows.Add(symboltable::ElectricalTable(), {L"照明", name, L"", L""}, {});
    return rows;
}

TEST(RemarkOf, BlanksALoneHyphenAndKeepsOtherTexts)
{
    struct Case {
        const wchar_t* s315;
        const wchar_t* shown;
    };
    // First character and length decide together: "-ab" is too long to be blanked, and "a-" does
    // not start with a hyphen. The full-width hyphen counts like the ASCII one.
    const Case cases[] = {
        {L"-", L""},      {L"－", L""},   {L"-a", L""},  // one or two characters from a hyphen
        {L"-ab", L"-ab"}, {L"a-", L"a-"}, {L"", L""},   {L"ab", L"ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.s315));
        EXPECT_EQ(symboltable::RemarkOf(c.s315), c.shown);
    }
}

TEST(SymbolRowTable, TheElectricalTableKeepsDifferentCodesApartAndTheSanitaryTableJoinsThem)
{
    // The two symbols differ in their code alone, so any difference between the tables comes from
    // how each kind groups.
    const SymbolAttributes a{L"照明", L"ダウンライト", L"A1", L""};
    const SymbolAttributes b{L"照明", L"ダウンライト", L"A2", L""};
    SymbolRowTable electrical, sanitary;
    for (const auto* symbol : {&a, &b}) {
        (void)electrical.Add(symboltable::ElectricalTable(), *symbol, {});
        (void)sanitary.Add(symboltable::SanitaryTable(), *symbol, {});
    }
    ASSERT_EQ(electrical.Count(), 2);
    EXPECT_EQ(electrical[0].count, 1);
    EXPECT_EQ(electrical[1].fixtureName, electrical[0].fixtureName);
    ASSERT_EQ(sanitary.Count(), 1);
    EXPECT_EQ(sanitary[0].count, 2);
    // A joined row stands for both codes, so it carries neither.
    EXPECT_TRUE(sanitary[0].groupingCode.empty());
}

TEST(SymbolRowTable, AsksForTheDrawingPathOnlyForANewRow)
{
    SymbolRowTable rows;
    int asked = 0;
    // Three equal symbols: the first makes the row and calls the function, the other two only
    // raise the count.
    for (int i = 0; i < 3; ++i)
        (void)rows.Add(symboltable::ElectricalTable(), {L"照明", L"A", L"", L""}, {}, [&] {
            ++asked;
            return std::wstring(L"A-01.dxf");
        });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(rows[0].drawingPath, L"A-01.dxf");
    EXPECT_EQ(rows[0].count, 3);
    // Serials start at 1, while row indexes start at 0.
    EXPECT_EQ(rows[0].serial, 1);
}

TEST(SymbolRowTable, ReordersByTheRowOrderFile)
{
    struct Case {
        std::initializer_list<const wchar_t*> rows;
        std::vector<std::wstring> lines;
        std::vector<std::wstring> ordered;
    };
    // Rows named in the file come first, in the file's order, and the rest follow in their old
    // order: B, A with the single line A gives A, B. A line that names no row, such as X, adds
    // nothing.
    const Case cases[] = {
        {{L"A", L"C", L"B"}, {L"A", L"B", L"C"}, {L"A", L"B", L"C"}},
        {{L"B", L"A"}, {L"A"}, {L"A", L"B"}},
        {{L"C", L"A", L"B"}, {}, {L"C", L"A", L"B"}},  // an empty file keeps the order
        {{L"B", L"A"}, {L"X", L"a"}, {L"B", L"A"}},    // no line matches (exact case)
    };
    for (const Case& c : cases) {
        // Built anew for each case, because Reorder changes the table in place.
        SymbolRowTable rows = RowsNamed(c.rows);
        rows.Reorder(c.lines);
        EXPECT_EQ(Names(rows), c.ordered);
    }
}

TEST(SymbolRowTable, SwapsOnlyRowsInsideTheTable)
{
    SymbolRowTable rows = RowsNamed({L"A", L"B"});
    // Index -1 lies before the first row and 2 just past the last of two. A refused swap must
    // leave the rows alone, or the single accepted swap below would not end in B, A.
    EXPECT_FALSE(rows.Swap(-1, 0));
    EXPECT_FALSE(rows.Swap(1, 2));
    EXPECT_TRUE(rows.Swap(0, 1));
    EXPECT_EQ(Names(rows), (std::vector<std::wstring>{L"B", L"A"}));
}

TEST(SymbolRowTable, GrowsPastThreeHundredKindsWithExactCounts)
{
    SymbolRowTable rows;
    // Going through all kinds before repeating one makes the later passes find rows spread over
    // the whole table: 903 additions must give 301 rows of 3.
    for (int pass = 0; pass < 3; ++pass)
        for (int kind = 0; kind < 301; ++kind)
            (void)rows.Add(symboltable::ElectricalTable(),
                           {L"照明", L"K" + std::to_wstring(kind), L"", L""}, {});
    ASSERT_EQ(rows.Count(), 301);
    for (const auto& row : rows.Rows())
        EXPECT_EQ(row.count, 3) << host::ToUtf8(row.fixtureName);
    // The last row shows that numbering goes on without a gap past 300.
    EXPECT_EQ(rows[300].serial, 301);
}

}  // namespace
