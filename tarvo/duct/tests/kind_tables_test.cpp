// Kind uses, stand patterns and type numbers read from the sample duct parts library.
#include "tarvo/duct/library/kind_tables.h"

#include "duct_library_fixture.h"

#include "tarvo/duct/library/table_memo.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/data_warnings.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace tarvo::testing {
namespace {

using KindTablesTest = DuctLibraryTest;

TEST_F(KindTablesTest, TheFirstTwoDivisionsListTheirKindsAndUses)
{
    // The third division (給気) gets a kind table that would be listed if it were read.
    WriteTable("給気/消音/消音.csv", L"S303|給気\n");
    WriteTable("角ダクト/角ダクト.odr", L"# order\n排気|1\n給気|2\n給気-2|3\n一般|4\n");
    DuctCore_LoadDuctDivisions();
    const duct::KindUseLists& lists = duct::DuctEngine().kindUses;
    // In the order of the division's order file; the kind table's own S303 gives the use.
    EXPECT_EQ(lists.kindsOfDivision0, (host::StringList{L"排気", L"給気", L"給気-2", L"一般"}));
    EXPECT_EQ(lists.usesOfDivision0, (host::StringList{L"排気", L"SA", L"SA2", L"一般"}));
    EXPECT_EQ(lists.kindsOfDivision1, (host::StringList{L"一般", L"フレキ", L"給気"}));
    EXPECT_EQ(lists.usesOfDivision1, (host::StringList{L"一般", L"一般", L"SA"}));
    std::wstring use;
    EXPECT_FALSE(DuctCore_GetKindUse(1, L"消音", use));
    EXPECT_FALSE(DuctCore_GetKindUse(0, L"消音", use));
    EXPECT_TRUE(use.empty());
}

TEST_F(KindTablesTest, TheUseIsTheFieldAfterTheFirstS303)
{
    struct Case {
        const wchar_t* table;  // the 排気 kind table of 角ダクト
        const wchar_t* use;
    };
    const Case cases[] = {
        {L"X|S303|一般\n", L"一般"},
        {L"X|s303|消音|S303|排気\n", L"消音"},  // the first, in any case
        {L"X|S304|1\n", L"  "},                // no use: two blanks
        {L"X|S303\n", L"  "},                  // S303 as the last field
        {L"# nothing\n", L""},                 // a table without data
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.table));
        WriteTable("角ダクト/排気/排気.csv", c.table);
        DuctCore_LoadDuctDivisions();
        std::wstring use = L"before";
        EXPECT_TRUE(DuctCore_GetKindUse(1, L"排気", use));
        EXPECT_EQ(use, c.use);
    }
}

TEST_F(KindTablesTest, TheListsLoadOnFirstDemandAndFindKindsInAnyCase)
{
    WriteTable("丸ダクト/フレキ/フレキ.csv", L"Flex|S303|Flexible\n");
    fs::rename(DuctFolder() / "丸ダクト" / "フレキ" / "フレキ.csv",
               DuctFolder() / "丸ダクト" / "フレキ" / "FLEX.csv");
    WriteTable("丸ダクト/丸ダクト.odr", L"一般|1\nFLEX|2\n");
    fs::rename(DuctFolder() / "丸ダクト" / "フレキ", DuctFolder() / "丸ダクト" / "FLEX");
    std::wstring use;
    ASSERT_TRUE(DuctCore_GetKindUse(0, L"flex", use));
    EXPECT_EQ(use, L"Flexible");
    EXPECT_FALSE(duct::DuctEngine().kindUses.kindsOfDivision0.empty());
}

TEST_F(KindTablesTest, TheDivisionNameOfAFolderIsItsUseInTheDivisionOfTheShape)
{
    WriteTable("丸ダクト/フレキ/フレキ.csv", L"Flex|S303|Flexible\n");
    struct Case {
        int rectangular;
        const wchar_t* folder;
        const wchar_t* name;
    };
    const Case cases[] = {
        {1, L"排気", L"排気"},    {0, L"フレキ", L"Flexible"}, {0, L"排気", L""},
        {1, L"フレキ", L""},      {1, L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.folder));
        EXPECT_EQ(DuctCore_GetDivisionName(c.rectangular, c.folder), c.name);
    }
}

TEST_F(KindTablesTest, StandPatternsAreTheNumberAfterTheUse)
{
    EXPECT_EQ(DuctCore_GetStandPattern(L"一般"), 1);
    EXPECT_EQ(DuctCore_GetStandPattern(L"排気"), 3);
    EXPECT_EQ(DuctCore_GetStandPattern(L"給気"), 0);
    WriteTable("用途立管模様.sus", L"一般|3\n消音\n");
    EXPECT_EQ(DuctCore_GetStandPattern(L"一般"), 3);
    EXPECT_EQ(DuctCore_GetStandPattern(L"消音"), 0);  // the last field
    fs::remove(DuctFolder() / "用途立管模様.sus");
    EXPECT_EQ(DuctCore_GetStandPattern(L"一般"), 0);
    EXPECT_TRUE(host::Transcript::Get().Text().empty());
}

// Tables are kept parsed between calls; a changed file gives the answers of reading it once the
// kept table is looked at again (after the recheck interval).
TEST_F(KindTablesTest, AChangedTableGivesItsNewAnswers)
{
    const fs::path patterns = DuctFolder() / "用途立管模様.sus";
    const fs::path types = DuctFolder() / "丸ダクト" / "フレキ" / "フレキ" / "アルミ" / "アルミ.tpy";
    const auto dateBack = [](const fs::path& file, int seconds) {
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(seconds));
    };
    dateBack(patterns, 20);  // old enough for its stamp to be trusted
    dateBack(types, 20);
    ASSERT_EQ(DuctCore_GetStandPattern(L"排気"), 3);
    ASSERT_EQ(DuctCore_ReadTypeFile(L"丸ダクト", L"フレキ", L"フレキ", L"アルミ"), 1);

    // The same sizes, other times: seen once the kept tables are looked at again.
    WriteTable("用途立管模様.sus", L"# use|stand pattern\r\n一般|1\r\n排気|4\r\n");
    WriteTable("丸ダクト/フレキ/フレキ/アルミ/アルミ.tpy", L"2\r\n");
    dateBack(patterns, 10);
    dateBack(types, 10);
    ASSERT_EQ(fs::file_size(patterns), 37u);  // as the sample's
    std::this_thread::sleep_for(duct::kTableRecheckInterval * 2);
    EXPECT_EQ(DuctCore_GetStandPattern(L"排気"), 4);
    EXPECT_EQ(DuctCore_ReadTypeFile(L"丸ダクト", L"フレキ", L"フレキ", L"アルミ"), 2);

    // A file just written is read again on every call once it is looked at again, and a
    // removed one gives nothing.
    WriteTable("用途立管模様.sus", L"排気|5\n");
    // Dated ahead, so it is still just written when read, however long the machine takes.
    fs::last_write_time(patterns, fs::file_time_type::clock::now() + std::chrono::seconds(30));
    std::this_thread::sleep_for(duct::kTableRecheckInterval * 2);
    EXPECT_EQ(DuctCore_GetStandPattern(L"排気"), 5);
    WriteTable("用途立管模様.sus", L"排気|6\n");
    EXPECT_EQ(DuctCore_GetStandPattern(L"排気"), 6);  // the kept one was too fresh to trust
    fs::remove(patterns);
    std::this_thread::sleep_for(duct::kTableRecheckInterval * 2);
    EXPECT_EQ(DuctCore_GetStandPattern(L"排気"), 0);
}

TEST_F(KindTablesTest, TypeNumbersComeFromTheMaterialsTypeTable)
{
    struct Case {
        const wchar_t* shape;
        const wchar_t* kind;
        const wchar_t* type;
        const wchar_t* material;
        int number;
    };
    const Case cases[] = {
        {L"角ダクト", L"一般", L"低圧", L"亜鉛鉄板", 3},  // after its comment line
        {L"丸ダクト", L"フレキ", L"フレキ", L"アルミ", 1},
        {L"丸ダクト", L"一般", L"低圧", L"亜鉛鉄板", 0},
        {L"丸ダクト", L"", L"フレキ", L"アルミ", 0},  // an empty name is no folder
        {L"丸ダクト", L"フレキ", L"フレキ", L"SUS", 0},  // no such table
        {L"丸ダクト", L"..", L"フレキ", L"アルミ", 0},    // leads out of the kind folders
        {L"丸ダクト", L"フレキ", L"フレキ", L"アルミ\\..\\アルミ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.kind) + " " + host::ToUtf8(c.material));
        EXPECT_EQ(DuctCore_ReadTypeFile(c.shape, c.kind, c.type, c.material), c.number);
    }
}

TEST_F(KindTablesTest, TypeTablesSkipCommentsAndEmptyLines)
{
    WriteTable("丸ダクト/フレキ/フレキ/アルミ/アルミ.tpy", L"# 型番\n\n2\n3|\n");
    EXPECT_EQ(DuctCore_ReadTypeFile(L"丸ダクト", L"フレキ", L"フレキ", L"アルミ"), 2);
    WriteTable("丸ダクト/フレキ/フレキ/アルミ/アルミ.tpy", L"# 型番だけ\n");
    EXPECT_EQ(DuctCore_ReadTypeFile(L"丸ダクト", L"フレキ", L"フレキ", L"アルミ"), 0);
}

// A type table without a number gives type 0 and is named once: no row, a word, an overflow.
TEST_F(KindTablesTest, ATypeTableWithoutANumberIsNamed)
{
    struct Case {
        const wchar_t* table;
        const wchar_t* said;
    };
    for (const Case c : {Case{L"# 型番だけ\n", L"アルミ.tpy: no type row"},
                         {L"abc|\n", L"アルミ.tpy: first row, field 1 (type): \"abc\""},
                         {L"1e999\n", L"アルミ.tpy: first row, field 1 (type): \"1e999\""}}) {
        SCOPED_TRACE(host::ToUtf8(c.table));
        WriteTable("丸ダクト/フレキ/フレキ/アルミ/アルミ.tpy", c.table);
        host::Transcript::Get().Clear();
        EXPECT_EQ(DuctCore_ReadTypeFile(L"丸ダクト", L"フレキ", L"フレキ", L"アルミ"), 0);
        EXPECT_EQ(DuctCore_ReadTypeFile(L"丸ダクト", L"フレキ", L"フレキ", L"アルミ"), 0);
        int said = 0;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            said += line.find(c.said) != std::wstring::npos ? 1 : 0;
        EXPECT_EQ(said, 1);
        kxcomn::ResetDataWarnings();
    }
}

// A palette without a route folder reads below the one the engine used last.
TEST_F(KindTablesTest, AnEmptyRouteFolderTakesTheOneUsedLast)
{
    ASSERT_EQ(DuctCore_ReadTypeFile(L"角ダクト", L"一般", L"低圧", L"亜鉛鉄板"), 3);
    Palette().m_strRouteFolder.clear();
    EXPECT_EQ(DuctCore_ReadTypeFile(L"角ダクト", L"一般", L"低圧", L"亜鉛鉄板"), 3);
    EXPECT_EQ(duct::DuctEngine().route.RouteFolder, L"\\経路\\ダクト");
}

TEST_F(KindTablesTest, WithoutAPaletteBusDuctModeReadsTheBusDuctTree)
{
    duct::SetDuctPalette(nullptr);
    duct::DuctPaletteGlobals().busDuctMode = 1;
    EXPECT_EQ(DuctCore_GetStandPattern(L"幹線"), 2);
    EXPECT_EQ(DuctCore_ReadTypeFile(L"幹線", L"一般", L"標準", L"アルミ"), 2);
    std::wstring use;
    EXPECT_TRUE(DuctCore_GetKindUse(1, L"一般", use));
    EXPECT_EQ(use, L"幹線");
    duct::DuctPaletteGlobals().busDuctMode = 0;
    EXPECT_EQ(DuctCore_GetStandPattern(L"幹線"), 0);
    EXPECT_EQ(DuctCore_GetStandPattern(L"排気"), 3);
}

}  // namespace
}  // namespace tarvo::testing
