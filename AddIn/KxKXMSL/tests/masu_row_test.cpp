// The pit record's read rules and the order of the pit list.
#include "AddIn/KxKXMSL/records/masu_row.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using kxmsl::MasuRow;

// Sets just the two fields that the sort cases vary; the rest of the record keeps its defaults.
MasuRow Row(std::wstring kind, std::wstring number)
{
    MasuRow row;
    row.kind = std::move(kind);
    row.number = std::move(number);
    return row;
}

// The rows' "kind:number" texts in sorted order.
std::vector<std::wstring> Sorted(std::vector<MasuRow> rows)
{
    // rows is this function's own copy, so sorting in place leaves the case data as written.
    kxmsl::SortMasuRows(rows);
    std::vector<std::wstring> order;
    for (const MasuRow& row : rows)
        order.push_back(row.kind + L":" + row.number);
    return order;
}

TEST(MasuRows, SortByKindThenNumber)
{
    struct Case {
        const char* why;
        std::vector<MasuRow> rows;
        std::vector<std::wstring> expected;
    };
    // Sorting numbers as text would put "10" before "9", and reading "A1" as 0 would put it before
    // "10"; the first two cases rule out both. Kind is compared before number, so 7:1 stays behind
    // 3:2. The third and fourth cases hold the same four rows in opposite order and expect one
    // result.
    const Case cases[] = {
        {"numbers of one kind by value", {Row(L"2", L"10"), Row(L"2", L"9")}, {L"2:9", L"2:10"}},
        {"a number without a value by text",
         {Row(L"2", L"A1"), Row(L"2", L"10")},
         {L"2:10", L"2:A1"}},
        {"sewage first, rain water last, the rest between",
         {Row(L"2", L"1"), Row(L"3", L"1"), Row(L"", L"1"), Row(L"1", L"1")},
         {L"2:1", L":1", L"3:1", L"1:1"}},
        {"the same rows given in the other order",
         {Row(L"1", L"1"), Row(L"", L"1"), Row(L"3", L"1"), Row(L"2", L"1")},
         {L"2:1", L":1", L"3:1", L"1:1"}},
        {"a kind outside 1 to 3 among drainage pits",
         {Row(L"3", L"2"), Row(L"7", L"1"), Row(L"3", L"1")},
         {L"3:1", L"3:2", L"7:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Sorted(c.rows), c.expected);
    }
}

TEST(MasuRows, CompareIsAStrictOrderOverKinds)
{
    // Every pair of kinds answers opposite ways when swapped, and equal kinds only compare
    // equal: the order std algorithms need.
    const std::vector<std::wstring> kinds = {L"1", L"2", L"3", L"", L"4", L"x"};
    for (const std::wstring& a : kinds)
        for (const std::wstring& b : kinds) {
            SCOPED_TRACE(host::ToUtf8(a + L" vs " + b));
            const int ab = kxmsl::CompareMasuRows(Row(a, L"1"), Row(b, L"1"));
            const int ba = kxmsl::CompareMasuRows(Row(b, L"1"), Row(a, L"1"));
            // The loops also pair each kind with itself; both results are then 0 and both sides of
            // this check are false.
            EXPECT_EQ(ab<0, ba> 0);
            // Equality follows the kind's integer value, not its text. Both rows carry number "1",
            // so the kind alone decides.
            EXPECT_EQ(ab == 0, host::WtoI(a) == host::WtoI(b));
        }
}

TEST(MasuRows, ReadRulesApplyToTrimmedValues)
{
    const std::map<std::wstring, std::wstring> values = {
        {L"S001", L" 12 "},   {L"SM01", L"3"}, {L"SSL0", L"-"},    {L"SSW0", L"450"},
        {L"SSH0", L"900abc"}, {L"SM02", L"1"}, {L"SM03", L"T-25"}, {L"SM04", L"2"},
        {L"SM05", L"-150"},   {L"S315", L"-"}, {L"SM06", L"x"},
    };
    // The id alone picks the value, so a null ObjectId will do. SM07 is not in the map and comes
    // back empty, which is what brings out the odour trap's code 2 below.
    const kxmsl::AttributeReader read = [&](host::ObjectId, const wchar_t* id) {
        const auto found = values.find(id);
        return found != values.end() ? found->second : std::wstring();
    };
    const MasuRow row = kxmsl::ReadMasuRow(host::ObjectId{}, read);
    EXPECT_EQ(row.number, L"12");
    EXPECT_EQ(row.kind, L"3");
    EXPECT_EQ(row.width, 0.0) << "a dash reads as 0";
    EXPECT_EQ(row.depthInPlan, 450.0);
    EXPECT_EQ(row.depth, 900.0) << "the leading decimal value";
    EXPECT_EQ(row.odourTrap, L"2") << "a missing odour trap reads as code 2";
    EXPECT_EQ(row.loadClass, L"T-25");
    EXPECT_EQ(row.groundLevel, -150.0);
    EXPECT_EQ(row.remarks, L"") << "a dash reads as no remark";
    EXPECT_EQ(row.pipeBottom, 0.0) << "no number reads as 0";
}

// An empty reader must give the same row as a record with empty values, down to odour trap code 2.
TEST(MasuRows, WithoutAReaderEveryValueIsEmpty)
{
    const MasuRow row = kxmsl::ReadMasuRow(host::ObjectId{}, kxmsl::AttributeReader{});
    EXPECT_EQ(row.number, L"");
    EXPECT_EQ(row.kind, L"");
    EXPECT_EQ(row.width, 0.0);
    EXPECT_EQ(row.odourTrap, L"2");
}

}  // namespace
