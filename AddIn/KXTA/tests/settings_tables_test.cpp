// The add-in's settings and tables: the line reader and field splitter, the sleeve allowance and
// size look-ups with their passes and wildcards, round sizes, the template, material tables, the
// dialog tables and their messages, and the settings paths with and without a system folder.
#include "AddIn/KXTA/settings/ta_settings.h"
#include "AddIn/KXTA/settings/ta_tables.h"
#include "AddIn/KXTA/tests/ta_main_plugin_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/data_warnings.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/ui/transcript.h"

#include <functional>

#include <gtest/gtest.h>

#include <vector>

namespace {

using kxta::SleeveAllowance;
using kxta_test::fs::path;

TEST(KxtaSplitFields, SpacesQuotesAndTheTrailingSeparator)
{
    struct Case {
        const wchar_t* line;
        const wchar_t* separator;
        std::vector<std::wstring> fields;
    };
    const Case cases[] = {
        {L"a|b|c|d|e|f", L"|", {L"a", L"b", L"c", L"d", L"e", L"f"}},
        {L"a|b|c|d|e|f|", L"|", {L"a", L"b", L"c", L"d", L"e", L"f", L""}},
        {L"  S120|x", L"|", {L"S120", L"x"}},           // a pair of spaces in front goes
        {L"S1  20|x", L"|", {L"S120", L"x"}},           // and between
        {L"a b | c", L"|", {L"a b", L"c"}},             // a single space inside stays
        {L"a   b|c", L"|", {L"a b", L"c"}},             // three spaces leave one
        {L"\"x|y\"|z", L"|", {L"\"x|y\"", L"z"}},       // a quoted separator stays
        {L"\"x|y|w\"|z", L"|", {L"\"x|y|w\"", L"z"}},
        {L"\"|a", L"|", {L"\"", L"a"}},                 // a lone quote opens none
        {L"a|b", L"", {L"a|b"}},
        {L"P,SP,", L",", {L"P", L"SP", L""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.line));
        std::vector<std::wstring> fields{L"left over"};
        EXPECT_EQ(kxta::SplitFields(c.line, c.separator, fields),
                  static_cast<int>(c.fields.size()));
        EXPECT_EQ(fields, c.fields);
    }
}

class KxtaTablesTest : public kxta_test::TaMainPlugInFixture {
protected:
    static void Attributes(host::ObjectId id, const std::wstring& s475)
    {
        const host::StringList record{L"1|PIPE|1|", L"S475|" + s475 + L"|1|0|99|1|"};
        ASSERT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR", record),
                  hostutil::XDataWrite::Written);
    }
    host::ObjectId PipeWithS475(const std::wstring& s475)
    {
        host::DocumentLock lock(Doc());
        host::Database& db = Doc().GetDatabase();
        host::ObjectId id;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            auto added = space->AppendEntity(std::make_unique<host::Line>(
                host::Point3d{0, 0, 0}, host::Point3d{1000, 0, 0}));
            EXPECT_TRUE(added);
            id = added ? *added : host::ObjectId{};
        }
        Attributes(id, s475);
        return id;
    }
};

TEST_F(KxtaTablesTest, ReadTableLinesDropsEmptyAndHashLinesOnly)
{
    WriteTable(L"any.csv", L"a|1\r\n\r\n#note\r\n   #indented\r\n b|2 \r\n");
    std::vector<std::wstring> lines;
    ASSERT_TRUE(kxta::ReadTableLines(host::PathToText(TaFolder() / "any.csv"), lines));
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"a|1", L"   #indented", L" b|2 "}));
    EXPECT_FALSE(kxta::ReadTableLines(host::PathToText(TaFolder() / "none.csv"), lines));
}

TEST_F(KxtaTablesTest, DuctAllowancesByPass)
{
    WriteTable(L"ダクトスリーブサイズ.csv",
               L"# use|S020|shape|S458|insulation|second|\r\n"
               L"SA|亜鉛鉄板|KAKU|GW25|50|0\r\n"        // six fields: ignored
               L"SA|亜鉛鉄板|KAKU|GW50|60|10|\r\n"
               L"   # a comment after blanks\r\n"
               L"―|‐|HEX|GW75|30|5|\r\n"               // pass 2 for GW75, any shape
               L"-|-|MARU|-|25|50|\r\n");              // pass 3 for MARU
    struct Case {
        const wchar_t *use, *s020, *shape, *s458;
        bool found;
        double insulation, second;
    };
    const Case cases[] = {
        {L"SA", L"亜鉛鉄板", L"KAKU", L"GW25", false, -1, -1},
        {L"SA", L"亜鉛鉄板", L"KAKU", L"GW50", true, 60, 10},
        {L"SB", L"other", L"KAKU", L"GW75", true, 30, 5},
        {L"SB", L"other", L"MARU", L"none", true, 25, 50},
        {L"SA", L"亜鉛鉄板", L"MARU", L"GW50", true, 25, 50},  // pass 1 wants KAKU
        {L"SA", L"亜鉛鉄板", L"MARU", L"GW75", true, 30, 5},   // pass 2 before pass 3
        {L"sa", L"亜鉛鉄板", L"KAKU", L"GW50", false, -1, -1},  // exact case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.use) + L" " + c.shape + L" " + c.s458));
        SleeveAllowance allowance{-1, -1};
        EXPECT_EQ(kxta::GetDuctSleeveAllowance(c.use, c.s020, c.shape, c.s458, allowance),
                  c.found);
        EXPECT_DOUBLE_EQ(allowance.insulation, c.insulation);
        EXPECT_DOUBLE_EQ(allowance.second, c.second);
    }
}

TEST_F(KxtaTablesTest, PipeAllowancesAndSizesByPass)
{
    // Without a "-" row: a "‐" row with a wildcard in column 3 is never found.
    WriteTable(L"配管スリーブサイズ.csv",
               L"SGP|50A|GW20|30|5|100|\r\n"
               L"―|25A|GW20|40|0|80|\r\n"
               L"‐|32A|‐|45|0|90|\r\n"
               L"VP|40A|GW20|10|0|60\r\n");  // six fields: ignored
    struct Case {
        const wchar_t *use, *s467, *nominal;
        bool found;
        double insulation, second;
        bool isSize;
        double size;
    };
    const Case without[] = {
        {L"SGP", L"GW20", L"50A", true, 30, 5, true, 100},
        {L"VU", L"GW20", L"25A", true, 40, 0, true, 80},
        {L"VU", L"GW20", L"32A", false, -1, -1, false, 0},
        {L"VU", L"GW25", L"32A", false, -1, -1, false, 0},
        {L"VP", L"GW20", L"40A", false, -1, -1, false, 0},
    };
    auto run = [&](const Case& c) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.use) + L" " + c.s467 + L" " + c.nominal));
        SleeveAllowance allowance{-1, -1};
        EXPECT_EQ(kxta::GetPipeSleeveAllowance(c.use, c.s467, c.nominal, {}, allowance), c.found);
        EXPECT_DOUBLE_EQ(allowance.insulation, c.insulation);
        EXPECT_DOUBLE_EQ(allowance.second, c.second);
        double size = -1;
        EXPECT_EQ(kxta::GetPipeSleeveSize(c.use, c.s467, c.nominal, size), c.isSize);
        EXPECT_DOUBLE_EQ(size, c.size);
    };
    for (const Case& c : without)
        run(c);
    // The catch-all must begin with "-" itself; it gives column 5 as an allowance, not a size.
    WriteTable(L"配管スリーブサイズ.csv",
               L"SGP|50A|GW20|30|5|100|\r\n"
               L"-|any|―|20|15|70|\r\n");
    const Case with[] = {
        {L"SGP", L"GW20", L"50A", true, 30, 5, true, 100},
        {L"VU", L"GW99", L"65A", true, 20, 15, false, 15},
    };
    for (const Case& c : with)
        run(c);
}

TEST_F(KxtaTablesTest, ALargePipeTableFindsItsLastRow)
{
    constexpr int kRows = 200000;
    std::wstring text;
    for (int i = 0; i < kRows; ++i)
        text += L"SGP|" + std::to_wstring(i) + L"A|GW20|" + std::to_wstring(i % 97) + L"|5|" +
                std::to_wstring(i) + L"|\r\n";
    WriteTable(L"配管スリーブサイズ.csv", text);
    SleeveAllowance allowance{-1, -1};
    ASSERT_TRUE(kxta::GetPipeSleeveAllowance(L"SGP", L"GW20", L"199999A", {}, allowance));
    EXPECT_DOUBLE_EQ(allowance.insulation, 199999 % 97);
    double size = -1;
    ASSERT_TRUE(kxta::GetPipeSleeveSize(L"SGP", L"GW20", L"199999A", size));
    EXPECT_DOUBLE_EQ(size, 199999);
    EXPECT_FALSE(kxta::GetPipeSleeveSize(L"SGP", L"GW20", L"200000A", size));
}

// A table grown by repeating its lines (50 MB of a few rows) answers as its distinct rows do.
TEST_F(KxtaTablesTest, ARepeatedPipeTableAnswersAsItsFirstRows)
{
    std::wstring text;
    for (int i = 0; i < 200000; ++i)
        text += L"SGP|20A|GW20|30|0|80|\r\nSGP|25A|GW20|35|0|90|\r\n";
    text += L"SGP|32A|GW20|40|0|100|\r\n";
    WriteTable(L"配管スリーブサイズ.csv", text);
    for (int twice = 0; twice < 2; ++twice) {
        double size = -1;
        ASSERT_TRUE(kxta::GetPipeSleeveSize(L"SGP", L"GW20", L"25A", size));
        EXPECT_DOUBLE_EQ(size, 90);
        ASSERT_TRUE(kxta::GetPipeSleeveSize(L"SGP", L"GW20", L"32A", size));
        EXPECT_DOUBLE_EQ(size, 100);
        EXPECT_FALSE(kxta::GetPipeSleeveSize(L"SGP", L"GW20", L"40A", size));
    }
}

TEST_F(KxtaTablesTest, S475AboveZeroDecidesWithoutTheTable)
{
    // No pipe table at all: only S475 can give the values.
    const host::ObjectId given = PipeWithS475(L"25");
    SleeveAllowance allowance{-1, -1};
    EXPECT_TRUE(kxta::GetPipeSleeveAllowance(L"SGP", L"GW20", L"50A", given, allowance));
    EXPECT_DOUBLE_EQ(allowance.insulation, 25);
    EXPECT_DOUBLE_EQ(allowance.second, 0);
    WriteTable(L"配管スリーブサイズ.csv", L"SGP|50A|GW20|30|5|100|\r\n");
    for (const wchar_t* s475 : {L"", L"0", L"-5"}) {
        SCOPED_TRACE(host::ToUtf8(s475));
        SleeveAllowance fromTable{-1, -1};
        EXPECT_TRUE(kxta::GetPipeSleeveAllowance(L"SGP", L"GW20", L"50A", PipeWithS475(s475),
                                                 fromTable));
        EXPECT_DOUBLE_EQ(fromTable.insulation, 30);
        EXPECT_DOUBLE_EQ(fromTable.second, 5);
    }
}

TEST_F(KxtaTablesTest, RoundSizesTakeTheFirstLargeEnough)
{
    WriteTable(L"丸スリーブサイズ.csv", L"100\r\n# note\r\n150\r\nx\r\n200\r\n");
    struct Case {
        double request;
        bool found;
        double size;
    };
    for (const Case& c : {Case{150, true, 150}, Case{120, true, 150}, Case{50, true, 100},
                          Case{201, false, 201}}) {
        SCOPED_TRACE(c.request);
        double size = c.request;
        EXPECT_EQ(kxta::RoundUpSleeveSize(size), c.found);
        EXPECT_DOUBLE_EQ(size, c.size);
    }
}

TEST_F(KxtaTablesTest, TheTemplateKeepsShortRowsAndLosesTheLastPiece)
{
    WriteTable(L"スリーブ.csv",
               L"a|b|S120|100|6|1|99|1|\r\n"
               L"c|d|SLV2\r\n"
               L"   #kept as data\r\n"
               L"#comment\r\n");
    std::vector<kxta::SleeveTemplateRow> rows;
    ASSERT_TRUE(kxta::LoadSleeveTemplate(rows));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].key, L"a|b");
    EXPECT_EQ(kxta::SleeveTemplateItem(rows[0]), L"S120|100|6|1|99|1");
    EXPECT_EQ(rows[1].key, L"c|d");
    EXPECT_EQ(rows[1].attributeId, L"SLV2");
    EXPECT_EQ(rows[1].value, L"");
    EXPECT_EQ(rows[1].tail, L"");
    EXPECT_EQ(rows[2].key, L"#kept as data|");
}

TEST_F(KxtaTablesTest, MaterialOuterSizeByNominalWithinTolerance)
{
    const path materials = SystemFolder() / host::ToPath(L"材質");
    kxta_test::fs::create_directories(materials);
    WriteCp932(materials / "SGP-RT.CSV",
               L"40|SGP|48.6|3.5|0|SGP40|a\r\n"
               L"50.01|SGP|55.0|3.8|0|x|y\r\n"
               L"50\r\n"                                   // no outside diameter
               L"50.000001|SGP|60.5|3.8|0|SGP50|b\r\n");
    const std::wstring folder = host::PathToText(SystemFolder());
    double outer = -1;
    EXPECT_TRUE(kxta::GetMaterialOuterSize(folder, L"SGP", L"50", outer));
    EXPECT_DOUBLE_EQ(outer, 60.5);
    EXPECT_TRUE(kxta::GetMaterialOuterSize(folder + L"\\", L"SGP", L"40A", outer));
    EXPECT_DOUBLE_EQ(outer, 48.6);
    outer = -1;
    EXPECT_FALSE(kxta::GetMaterialOuterSize(folder, L"SGP", L"65", outer));
    EXPECT_FALSE(kxta::GetMaterialOuterSize(folder, L"VU", L"50", outer));
    EXPECT_DOUBLE_EQ(outer, -1);
}

// A material table that gives no outside diameter is said with its file (and line); the piece
// then has none.
TEST_F(KxtaTablesTest, ADamagedMaterialTableIsNamed)
{
    const path materials = SystemFolder() / host::ToPath(L"材質");
    kxta_test::fs::create_directories(materials);
    struct Case {
        const char* what;
        const wchar_t* text;  // null: no table
        bool found;
        const wchar_t* said;  // empty: nothing said
    };
    const Case cases[] = {
        {"a sound table", L"50|SGP|60.5|3.8|0|SGP50|b\r\n", true, L""},
        {"no table", nullptr, false, L"SGP-RT.CSV: not found"},
        {"an empty table", L"", false, L"SGP-RT.CSV: no data row"},
        {"an outside diameter of 1e999", L"50|SGP|1e999|3.8|0|SGP50|b\r\n", false,
         L"SGP-RT.CSV:1: field 3 \"1e999\" is not a finite number"},
        {"an outside diameter of abc", L"50|SGP|abc|3.8|0|SGP50|b\r\n", false,
         L"SGP-RT.CSV:1: field 3 \"abc\" is not a finite number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kxta_test::fs::remove(materials / "SGP-RT.CSV");
        if (c.text != nullptr)
            WriteCp932(materials / "SGP-RT.CSV", c.text);
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        double outer = -1;
        EXPECT_EQ(kxta::GetMaterialOuterSize(host::PathToText(SystemFolder()), L"SGP", L"50", outer),
                  c.found);
        if (c.found)
            EXPECT_DOUBLE_EQ(outer, 60.5);
        const std::wstring text = host::Transcript::Get().Text();
        if (*c.said == L'\0')
            EXPECT_EQ(host::Trim(text), L"");
        else
            EXPECT_NE(text.find(c.said), std::wstring::npos) << host::ToUtf8(text);
    }
    kxcomn::ResetDataWarnings();
}

TEST_F(KxtaTablesTest, AttributeParameterByIdAndValue)
{
    WriteCp932(PartsFolder() / host::ToPath(L"属性IDパラメータ.csv"),
               L"S467|グラスウール25|GW25\r\nS458|x\r\nS458|グラスウール50|GW50|\r\n");
    std::wstring parameter;
    EXPECT_TRUE(kxta::GetAttrParameter(L"S458", L"グラスウール50", parameter));
    EXPECT_EQ(parameter, L"GW50");
    EXPECT_FALSE(kxta::GetAttrParameter(L"S458", L"x", parameter)) << "a short row";
    EXPECT_EQ(parameter, L"GW50");
}

TEST_F(KxtaTablesTest, DialogTablesKeepTheirRowsInOrder)
{
    WriteTable(L"経路記号テーブル.csv", L"P,SP\r\n   #kept,x\r\nshort\r\nM,MD\r\n");
    WriteTable(L"スリーブサイズテーブル.csv", L"P,100,\r\nE,150,80\r\nA,200\r\n");
    WriteTable(L"スリーブ取付け高さテーブル.csv", L"P,2500\r\n");
    std::vector<kxta::RouteSymbolRow> symbols{{L"old", L"old"}};
    ASSERT_TRUE(kxta::ReadRouteSymbolTable(symbols));
    ASSERT_EQ(symbols.size(), 3u);
    EXPECT_EQ(symbols[0].routeSymbol, L"SP");
    EXPECT_EQ(symbols[1].useSymbol, L"#kept");
    EXPECT_EQ(symbols[2].routeSymbol, L"MD");
    std::vector<kxta::SleeveSizeRow> sizes;
    ASSERT_TRUE(kxta::ReadSleeveSizeTable(sizes));
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes[0].sizeY, L"");
    EXPECT_EQ(sizes[1].sizeY, L"80");
    EXPECT_EQ(sizes[2].sizeX, L"200");
    std::vector<kxta::MountHeightRow> heights;
    ASSERT_TRUE(kxta::ReadMountHeightTable(heights));
    ASSERT_EQ(heights.size(), 1u);
    EXPECT_EQ(heights[0].height, L"2500");
}

TEST_F(KxtaTablesTest, EachMissingFilePrintsItsOwnLine)
{
    struct Case {
        std::function<bool()> read;
        const wchar_t* message;
    };
    const Case cases[] = {
        {[] { std::vector<kxta::SleeveTemplateRow> r; return kxta::LoadSleeveTemplate(r); },
         L"\nスリーブ書式ファイルOPEN失敗"},
        {[] { std::vector<kxta::RouteSymbolRow> r; return kxta::ReadRouteSymbolTable(r); },
         L"\n経路記号テーブルファイルOPEN失敗"},
        {[] { std::vector<kxta::SleeveSizeRow> r; return kxta::ReadSleeveSizeTable(r); },
         L"\nスリーブサイズテーブルファイルOPEN失敗"},
        {[] { std::vector<kxta::MountHeightRow> r; return kxta::ReadMountHeightTable(r); },
         L"\n取付高さテーブルファイルOPEN失敗"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.message));
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        EXPECT_FALSE(c.read());
        // The message first; the sleeve template's reader names the file after it.
        const std::wstring text = host::Trim(host::Transcript::Get().Text());
        EXPECT_TRUE(text.starts_with(host::Trim(c.message))) << host::ToUtf8(text);
    }
    kxcomn::ResetDataWarnings();
    UseSystemFolder(false);
    host::Transcript::Get().Clear();
    std::vector<kxta::SleeveTemplateRow> rows;
    EXPECT_FALSE(kxta::LoadSleeveTemplate(rows));
    EXPECT_EQ(host::Trim(host::Transcript::Get().Text()), L"スリーブ書式パス取得失敗");
}

// A sleeve table that gives no allowance, or one that is no number, is said with its file and line.
TEST_F(KxtaTablesTest, DamagedSleeveTablesAreNamedWithTheirLine)
{
    struct Case {
        const char* what;
        const wchar_t* table;  // null: no table
        bool found;
        double insulation;
        const wchar_t* said;  // empty: nothing said
    };
    const Case cases[] = {
        {"a sound table", L"SA|亜鉛鉄板|KAKU|GW50|60|10|\r\n", true, 60, L""},
        {"no table", nullptr, false, -1, L"ダクトスリーブサイズ.csv: not found"},
        {"an empty table", L"", false, -1, L"ダクトスリーブサイズ.csv: no data row"},
        {"a table cut in its row", L"SA|亜鉛鉄板|KAKU|GW50|60|10|\r\nSB|亜", true, 60,
         L"ダクトスリーブサイズ.csv:2: the last line has no line end"},
        // A short row beside whole ones is passed over without a word (the sample has one).
        {"a short row beside a whole one", L"SA|亜鉛鉄板|KAKU|GW25|50|0\r\nSA|亜鉛鉄板|KAKU|GW50|60|10|\r\n",
         true, 60, L""},
        {"only rows of too few fields", L"SA|亜鉛鉄板|KAKU|GW50|60|10\r\n", false, -1,
         L"ダクトスリーブサイズ.csv: no row of 7 fields or more"},
        {"an allowance of 1e999", L"SA|亜鉛鉄板|KAKU|GW50|1e999|10|\r\n", true, 0,
         L"ダクトスリーブサイズ.csv:1: field 5 \"1e999\" is not a finite number; 0 is taken"},
        {"an allowance of abc", L"# head\r\nSA|亜鉛鉄板|KAKU|GW50|abc|10|\r\n", true, 0,
         L"ダクトスリーブサイズ.csv:2: field 5 \"abc\" is not a finite number; 0 is taken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(TaFolder() / host::ToPath(L"ダクトスリーブサイズ.csv"));
        if (c.table != nullptr)
            WriteTable(L"ダクトスリーブサイズ.csv", c.table);
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        SleeveAllowance allowance{-1, -1};
        EXPECT_EQ(kxta::GetDuctSleeveAllowance(L"SA", L"亜鉛鉄板", L"KAKU", L"GW50", allowance),
                  c.found);
        EXPECT_DOUBLE_EQ(allowance.insulation, c.insulation);
        const std::wstring text = host::Transcript::Get().Text();
        if (*c.said == L'\0')
            EXPECT_EQ(host::Trim(text), L"");
        else
            EXPECT_NE(text.find(c.said), std::wstring::npos) << host::ToUtf8(text);
    }
    kxcomn::ResetDataWarnings();
}

// The sleeve template and the check settings name their file when they cannot be used.
TEST_F(KxtaTablesTest, AnUnusableTemplateOrCheckSettingIsNamed)
{
    struct TemplateCase {
        const char* what;
        const wchar_t* text;  // null: no template
        bool read;
        const wchar_t* said;
    };
    const TemplateCase templates[] = {
        {"a sound template", L"SLEEVE|寸法|S120|100|6|1|99|1|\r\n", true, L""},
        {"no template", nullptr, false, L"スリーブ.csv: cannot be read"},
        {"an empty template", L"# only a comment\r\n", false, L"スリーブ.csv: no data line"},
        {"a template cut in its row", L"SLEEVE|寸法|S120|100|6|1|99|1|\r\nSLEEVE|用", false,
         L"スリーブ.csv: the last line has no line end"},
        // A damaged row is said and written as it stands.
        {"a row losing its last field", L"SLEEVE|寸法|S120|100|6|1|99|1\r\n", true,
         L"スリーブ.csv: \"SLEEVE|寸法|S120|100|6|1|99|1\": 8 fields, not 9 ending in \"|\""},
        {"a row of two fields more", L"SLEEVE|寸法|S120|100|6|1|99|1||x|x\r\n", true,
         L"11 fields, not 9"},
        {"a type of abc", L"SLEEVE|寸法|S120|100|abc|1|99|1|\r\n", true,
         L"type \"abc\" is not a whole number"},
        {"a size of 1e999", L"SLEEVE|寸法|S120|1e999|6|1|99|1|\r\n", true,
         L"value \"1e999\" of a number attribute is not a finite number"},
        {"a text attribute", L"SLEEVE|用途|SLV1|P|4|1|99|1|\r\n", true, L""},
    };
    for (const TemplateCase& c : templates) {
        SCOPED_TRACE(c.what);
        fs::remove(TaFolder() / host::ToPath(L"スリーブ.csv"));
        if (c.text != nullptr)
            WriteTable(L"スリーブ.csv", c.text);
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        std::vector<kxta::SleeveTemplateRow> rows;
        EXPECT_EQ(kxta::LoadSleeveTemplate(rows), c.read);
        const std::wstring text = host::Transcript::Get().Text();
        if (*c.said == L'\0')
            EXPECT_EQ(host::Trim(text), L"");
        else
            EXPECT_NE(text.find(c.said), std::wstring::npos) << host::ToUtf8(text);
    }
    struct SettingCase {
        const char* what;
        const wchar_t* value;  // null: the key not set
        double read;
        const wchar_t* said;
    };
    const SettingCase settings[] = {
        {"a number", L"250", 250, L""},
        {"not set", nullptr, 300, L"干渉チェック.ini: [チェック] 干渉図形半径: not set; 300 is taken"},
        {"abc", L"abc", 300,
         L"干渉チェック.ini: [チェック] 干渉図形半径: \"abc\" is not a finite number; 300 is taken"},
        {"1e999", L"1e999", 300,
         L"干渉チェック.ini: [チェック] 干渉図形半径: \"1e999\" is not a finite number; 300 is taken"},
    };
    for (const SettingCase& c : settings) {
        SCOPED_TRACE(c.what);
        const std::optional<std::wstring_view> value =
            c.value != nullptr ? std::optional<std::wstring_view>(c.value) : std::nullopt;
        ASSERT_TRUE(host::WriteProfileString(SettingsFile(), L"チェック", L"干渉図形半径", value));
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        EXPECT_DOUBLE_EQ(kxta::CheckSettingOr(L"干渉図形半径", 300), c.read);
        const std::wstring text = host::Transcript::Get().Text();
        if (*c.said == L'\0')
            EXPECT_EQ(host::Trim(text), L"");
        else
            EXPECT_NE(text.find(c.said), std::wstring::npos) << host::ToUtf8(text);
    }
    kxcomn::ResetDataWarnings();
}

TEST_F(KxtaTablesTest, SettingsPathsWithAndWithoutASystemFolder)
{
    WriteCp932(SettingsFile(), L"[チェック]\r\nスラブ厚=150\r\nRC梁貫通許容寸法=\r\n"
                               L"[干渉チェック]\r\nケーブルラック加算値=40\r\n");
    EXPECT_EQ(kxta::TaSettingsPath(),
              host::PathToText(SystemFolder()) + L"\\干渉チェック\\干渉チェック.ini");
    EXPECT_DOUBLE_EQ(kxta::CheckSettingOr(L"スラブ厚", 200), 150);
    EXPECT_DOUBLE_EQ(kxta::CheckSettingOr(L"RC梁貫通許容寸法", 200), 200) << "empty: default";
    EXPECT_EQ(kxta::ReadIniValue(L"干渉チェック", L"ケーブルラック加算値", kxta::TaSettingsPath()),
              L"40");
    const std::wstring longHeight(600, L'7');
    ASSERT_TRUE(kxta::WriteIniValue(L"Custom", L"スリーブタグ文字サイズ", longHeight,
                                    kxta::TaSettingsPath()));
    EXPECT_EQ(kxta::ReadIniValue(L"Custom", L"スリーブタグ文字サイズ", kxta::TaSettingsPath()),
              longHeight) << "taken whole";

    // Without a system folder no path is formed: nothing is read, nothing written anywhere; the
    // section "チェック" falls back on the host's own system folder.
    UseSystemFolder(false);
    EXPECT_EQ(kxta::TaSettingsPath(), L"");
    EXPECT_FALSE(kxta::WriteIniValue(L"Custom", L"k", L"v", kxta::TaSettingsPath()));
    EXPECT_EQ(kxta::ReadIniValue(L"干渉チェック", L"ケーブルラック加算値", kxta::TaSettingsPath()),
              L"");
    double size = 150;
    EXPECT_FALSE(kxta::RoundUpSleeveSize(size));
    const path wasRoot = host::HostRoot();
    host::SetHostRoot(Folder() / "host");
    const path fallback = host::ToPath(kxta::DefaultSystemFolder()) / host::ToPath(L"干渉チェック");
    EXPECT_EQ(fallback.parent_path(), Folder() / "host" / "System");
    kxta_test::fs::create_directories(fallback);
    WriteCp932(fallback / host::ToPath(L"干渉チェック.ini"), L"[チェック]\r\nスラブ厚=120\r\n");
    EXPECT_DOUBLE_EQ(kxta::CheckSettingOr(L"スラブ厚", 200), 120);
    host::SetHostRoot(wasRoot);
}

}  // namespace
