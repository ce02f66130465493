// The maker catalogue (IDX): its line rules, the records read against the header, the view
// drawing names it may give, and the attributes the batch job takes into a part's table.
#include "AddIn/KXUserParts/maker/idx_catalogue.h"
#include "AddIn/KXUserParts/table/table_rows.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace kxup_test {
namespace {

using host::StringList;

std::wstring ValueOf(const StringList& rows, const wchar_t* id)
{
    std::wstring value;
    return kxup::GetRowValue(id, rows, value) < 0 ? L"<none>" : value;
}

TEST(IdxCatalogue, LinesAreKeptByTheCatalogueRules)
{
    const auto rows = kxup::ParseIdxText(
        L"# a comment\r\nMAKERCODE,NAME1  \r\n\r\n   \r\nM01 , Valve 1\r\nend\r\nM02,after end\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (StringList{L"MAKERCODE", L"NAME1"}));
    EXPECT_EQ(rows[1], (StringList{L"M01", L" Valve 1"})) << "only trailing blanks are cut";
}

TEST(IdxCatalogue, AShortRecordLeavesItsMissingColumnsEmptyAndFixedNamesMatchInAnyCase)
{
    const StringList header = {L"makercode", L"CgryCode", L"NAME1", L"fla_file", L"RIT_FILE"};
    const kxup::CatalogueRecord read =
        kxup::ReadRecord(header, {L"M01", L"C10", L"Valve", L"dwg\\AB1.DXF"});
    EXPECT_EQ(read.values[0], L"M01");
    EXPECT_EQ(read.values[1], L"C10");
    EXPECT_EQ(read.values[3], L"") << "NAME2 absent";
    EXPECT_EQ(read.views[0], L"AB1.DXF") << "the folder part dropped";
    EXPECT_EQ(read.views[2], L"") << "beyond the record's fields";
    EXPECT_EQ(read.columns[kxup::kFirstViewColumn + 2], -1) << "not mapped";
}

TEST(IdxCatalogue, ViewNamesThatWouldLeaveTheFolderAreSkippedWithANote)
{
    host::Transcript::Get().Clear();
    EXPECT_EQ(kxup::ViewDrawingName(L"..\\..\\x.dxf"), L"x.dxf") << "the folder part is dropped";
    EXPECT_EQ(kxup::ViewDrawingName(L".."), L"");
    EXPECT_EQ(kxup::ViewDrawingName(L"a..b.dxf"), L"");
    bool noted = false;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        noted = noted || line.find(L"a..b.dxf") != std::wstring::npos;
    EXPECT_TRUE(noted);
    EXPECT_EQ(kxup::CatalogueColumnName(L"W&mm@1"), L"W");
    EXPECT_EQ(kxup::CatalogueColumnName(L"H@x&y"), L"H");
}

class CatalogueImport : public ::testing::Test {
protected:
    const std::vector<StringList> m_table = {
        {L"S401", L"WIDTH"}, {L"S402", L"HEIGHT"}, {L"1100", L"MAKERCODE"}};
    StringList m_rows = {L"00000000|0000|S401|" + std::wstring(60, L' ') + L"|1|1| 1|1|1|幅"};
};

TEST_F(CatalogueImport, KnownColumnsFillTheirRowsAndSuffixesAreDropped)
{
    StringList missing;
    kxup::ImportCatalogueAttributes(L"WIDTH&mm,HEIGHT@1,MAKERCODE\r\n300,200,M01\r\n", 1, m_table,
                                    m_rows, missing);
    EXPECT_TRUE(missing.empty());
    ASSERT_EQ(m_rows.size(), 3u);
    EXPECT_EQ(m_rows[0], L"00000000|0000|S401|300" + std::wstring(57, L' ') + L"|1|1| 1|1|1|幅");
    EXPECT_EQ(ValueOf(m_rows, L"S402"), L"200");
    EXPECT_EQ(m_rows[2], L"00000000|0000|1100|M01" + std::wstring(57, L' ') + L"|1|1| 1|1|1|");
}

TEST_F(CatalogueImport, MissingNamesGetNumberedPlaceholdersAndCaseCounts)
{
    StringList missing;
    kxup::ImportCatalogueAttributes(L"width,DEPTH,COLOR\r\n1,2,3\r\n", 1, m_table, m_rows, missing);
    EXPECT_EQ(missing, (StringList{L"width", L"DEPTH", L"COLOR"}));
    EXPECT_EQ(ValueOf(m_rows, L"---0"), L"1");
    EXPECT_EQ(ValueOf(m_rows, L"---1"), L"2");
    EXPECT_EQ(ValueOf(m_rows, L"---2"), L"3");
    EXPECT_EQ(ValueOf(m_rows, L"S401"), L"") << "untouched";
}

TEST_F(CatalogueImport, ARecordOfAnotherFieldCountImportsNothing)
{
    const StringList before = m_rows;
    StringList missing;
    kxup::ImportCatalogueAttributes(L"WIDTH,HEIGHT\r\n300\r\n", 1, m_table, m_rows, missing);
    EXPECT_EQ(m_rows, before);
    EXPECT_TRUE(missing.empty());
    kxup::ImportCatalogueAttributes(L"WIDTH,HEIGHT\r\n", 1, m_table, m_rows, missing);
    EXPECT_EQ(m_rows, before) << "no such record";
}

TEST_F(CatalogueImport, TheMakerNameAndTheConversionPairsFillTheSystemRows)
{
    StringList rows = {L"a|b|1100|M01|1|1|1|1|1|c", L"a|b|SMKR| |1|1|2|1|1|c",
                       L"a|b|X01|45|1|1|3|1|1|c", L"a|b|S120| |1|1|4|1|1|c"};
    kxup::ApplyMakerName(rows, {L"M00", L"m01"}, {L"Other", L"Maker One"});
    EXPECT_EQ(ValueOf(rows, L"SMKR"), L"Maker One") << "codes match in any case";
    kxup::ApplyAttributeConversion(rows, {L"X01", L"NONE"}, {L"S120", L"S121"});
    EXPECT_EQ(ValueOf(rows, L"S120"), L"45");
    EXPECT_EQ(ValueOf(rows, L"S121"), L"<none>");
}

}  // namespace
}  // namespace kxup_test
