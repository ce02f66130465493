// The work items of the attribute parameter table and the stored filter codes: which rows are work
// items, where the table ends, and what a shorter choice does to the keys of a longer one.
#include "AddIn/WireMark/filter/work_items.h"

#include "AddIn/WireMark/tests/wire_mark_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(ParseWorkItems, TakesS501RowsWithEcodesUpToTheEndLine)
{
    const std::wstring table =
        L"# comment\n"
        L"S501 | E01 | 電灯\r\n"
        L"\n"
        L"; another comment\n"
        L"S501|X02|not a work item\n"
        L"S502|E03|another attribute\n"
        L"S501|E04|動力\n"
        L"end\n"
        L"S501|E05|after the end\n";
    const std::vector<wiremark::WorkItem> items = wiremark::ParseWorkItems(table, L'|');
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].code, L"E01");
    EXPECT_EQ(items[0].name, L"電灯");
    EXPECT_EQ(items[1].code, L"E04");
    EXPECT_EQ(items[1].name, L"動力");
    EXPECT_EQ(wiremark::ParseWorkItems(L"S501,E01,電灯\n", L',').size(), 1u);
}

class FilterCodesTest : public wiremark_test::WireMarkFixture {
protected:
    std::wstring Config() const { return host::PathToText(SystemFolder() / "KxConfig.ini"); }
    std::wstring Key(const wchar_t* key) const
    {
        return host::ReadProfileString(Config(), wiremark::kFilterSection, key, L"(none)");
    }
};

TEST_F(FilterCodesTest, FewerCodesEmptyTheSurplusKeysUpToTheItemCount)
{
    ASSERT_TRUE(wiremark::WriteFilterCodes(Config(), {L"E01", L"E02", L"E03", L"E04"}, 4));
    ASSERT_TRUE(wiremark::WriteFilterCodes(Config(), {L"E09"}, 3));
    EXPECT_EQ(Key(L"データ数"), L"1");
    EXPECT_EQ(Key(L"001"), L"E09");
    EXPECT_EQ(Key(L"002"), L"");
    EXPECT_EQ(Key(L"003"), L"");
    EXPECT_EQ(Key(L"004"), L"E04");  // beyond the item count: kept, but データ数 limits reading
    EXPECT_EQ(wiremark::ReadFilterCodes(Config()), (host::StringList{L"E09"}));
}

TEST_F(FilterCodesTest, NothingStoredReadsNoCodes)
{
    EXPECT_TRUE(wiremark::ReadFilterCodes(Config()).empty());
}

}  // namespace
