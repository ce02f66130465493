// The legend tables of the pick-up folder, their look-ups, WireTool.lin and the legend
// conversion file.
#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/legend/legend_lookups.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/legend/legend_tables.h"
#include "AddIn/KXPlotImage/legend/wire_linetypes.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kxplot {
namespace {

namespace fs = std::filesystem;

// Feeds small files to the readers of the legend tables, fills LegendState() by hand for the
// look-ups, and reads back the conversion file that is written from it. Each test works in a
// folder of its own, made anew in SetUp, so a file counts as missing until the test writes it. The
// table readers tested for it return 0 with rows, 1 when the file holds none they can use and -1
// when it cannot be read, while LoadWireLinetypes returns -2 for faulty or empty contents.
class LegendTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset here and again in TearDown, because the state outlives a test and filled tables
        // would otherwise reach the next one.
        ResetProcessState();
        m_dir = fs::path(KX_TEST_OUTPUT_DIR) / "legend" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run left behind, such as a WireTool.lin that would spoil the "no
        // file" check.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { ResetProcessState(); }
    std::wstring Write(const char* name, const std::string& text)
    {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before its path is returned. Binary mode keeps each "\n" as one byte.
        std::ofstream(m_dir / name, std::ios::binary) << text;
        return host::PathToText(m_dir / name);
    }
    std::wstring Data(const char* name) const
    {
        return host::PathToText(fs::path(KX_TEST_DATA_DIR) / name);
    }
    fs::path m_dir;
};

TEST_F(LegendTablesTest, TheLinetypeNamesKeepTheirFirstHundredRows)
{
    std::vector<host::StringList> rows;
    EXPECT_EQ(ReadWiringLinetypeNames(Data("wiring_linetypes_150.csv"), rows), 0);
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows.front(), (host::StringList{L"KIND0", L"LT0"}));
    EXPECT_EQ(rows.back(), (host::StringList{L"KIND99", L"LT99"}));
    // rows still holds the hundred rows of the first call, so this also shows that the reader
    // empties its output.
    EXPECT_EQ(ReadWiringLinetypeNames(Write("empty.csv", "# only a comment\n\n"), rows), 1);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(ReadWiringLinetypeNames(host::PathToText(m_dir / "missing.csv"), rows), -1);
}

TEST_F(LegendTablesTest, ExcludedTextsOfOtherKindsAreIgnored)
{
    // The index is the kind in the first column, 0 or 1. The row "21" shows that the whole number
    // is compared and not its first digit; "short" has no second column and is passed over.
    std::array<host::StringList, 2> lists;
    const auto file = Write("excluded.csv", "#kind,text\n0,凡例\n1,(仮)\n2,他\n21,も\nshort\n\n");
    EXPECT_EQ(ReadExcludedLegendTexts(file, lists), 0);
    EXPECT_EQ(lists[0], host::StringList{L"凡例"});
    EXPECT_EQ(lists[1], host::StringList{L"(仮)"});
    EXPECT_EQ(ReadExcludedLegendTexts(Write("other.csv", "2,x\n"), lists), 1);
}

TEST_F(LegendTablesTest, BoardNamesAndCategoriesAndSettings)
{
    host::StringList boards;
    EXPECT_EQ(ReadBoardPartNames(Write("boards.csv", "#c\n分電盤\n\n動力盤\n"), boards), 0);
    EXPECT_EQ(boards, (host::StringList{L"分電盤", L"", L"動力盤"})) << "an empty line an empty name";
    std::vector<std::pair<std::wstring, std::wstring>> pairs;
    // The blank after WIRE_IV is trimmed, and "lonely" gives no pair for want of a second column.
    EXPECT_EQ(ReadConstructionCategories(Write("cat.csv", "WIRE_IV ,いんぺい\nlonely\n"), pairs), 0);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].first, L"WIRE_IV");

    const auto ini = Write("KXPLOTIMAGE.INI", "[凡例チェック]\n凡例設定色=3\n凡例文字高さ=\n"
                                              "条数属性不整合経路処理=off\n");
    const LegendSettings settings = ReadLegendSettings(ini);
    EXPECT_EQ(settings.setColour, 3);
    EXPECT_EQ(settings.textHeight, 3.0) << "an empty value gives the default";
    // This key is not in the file at all, so 10 is the default.
    EXPECT_EQ(settings.defaultWiringColour, 10);
    EXPECT_FALSE(settings.handleMismatchedCounts);
}

TEST_F(LegendTablesTest, RouteLayerKeysMatchOnlyAfterTheFirstCharacter)
{
    // Both long rows contain the same raceway path. In AT_START's row it stands at the very start
    // of the field, which does not count as a match; in _KX_RW's row it follows other folders, so
    // that layer is found.
    const auto file = Write("route.lay",
                            "経路画層テーブル\n#comment\n"
                            "AT_START|1|0|0|0||\\電路\\レースウエイ|\n"
                            "short|2|\n"
                            "_KX_RW|4|0|0|0||data\\Parts\\経路\\電路\\レースウエイ\\A|\n");
    std::wstring layer;
    // Neither the file's colour nor a likely default, so the 4 below must come from the matched
    // row.
    int colour = -5;
    EXPECT_EQ(FindRouteLayer(1, file, layer, colour), 0);
    EXPECT_EQ(layer, L"_KX_RW");
    EXPECT_EQ(colour, 4);
    EXPECT_EQ(FindRouteLayer(2, file, layer, colour), 1);
    EXPECT_TRUE(layer.empty());
    EXPECT_EQ(FindRouteLayer(0, host::PathToText(m_dir / "none.lay"), layer, colour), -1);
}

TEST_F(LegendTablesTest, LinetypesMapToWireKindsAndWireSpecsComeFromTheLegendTable)
{
    WireLegendState& state = LegendState();
    // The first element is the wire kind and those after it are linetype names. WIRE_CV finds
    // "wire_cv", so case does not matter.
    state.wiringLinetypes = {{L"IV", L"WIRE_IV", L"IV線"}, {L"CV", L"wire_cv"}};
    std::wstring kind;
    EXPECT_EQ(MapLinetypeToWireKind(L"WIRE_CV", kind), 0);
    EXPECT_EQ(kind, L"CV");
    EXPECT_EQ(MapLinetypeToWireKind(L"DASHED", kind), 1);
    EXPECT_EQ(kind, L"DASHED") << "not found: the name itself";

    // Sized to the full field count first, as the look-up reads fields by index. Field 7 holds the
    // wire-count text, 10 the wire kind, and 12 and 15 the two parts of the specification.
    host::StringList entry(kLegendInfoFields);
    entry[7] = L"3E";
    entry[10] = L"iv";
    entry[12] = L"IV1.6";
    entry[15] = L"PF16";
    host::StringList noCount(kLegendInfoFields);
    noCount[10] = L"IV";
    noCount[12] = L"IV2.0";
    state.legendInfo = {entry, noCount};
    std::wstring spec;
    // The linetype is first turned into a kind, WIRE_IV to IV, which then matches "iv" in field
    // 10. Fields 12 and 15 are joined by a blank; with 15 empty, as in noCount, no blank is left
    // at the end.
    EXPECT_EQ(FindLegendSpecification(L"3e", L"WIRE_IV", spec), 0);
    EXPECT_EQ(spec, L"IV1.6 PF16");
    EXPECT_EQ(FindLegendSpecification(L"", L"WIRE_IV", spec), 0);
    EXPECT_EQ(spec, L"IV2.0") << "an empty key matches only pieces without a wire-count text";
    EXPECT_EQ(FindLegendSpecification(L"2", L"WIRE_IV", spec), -1);
    EXPECT_TRUE(spec.empty());

    std::wstring category;
    EXPECT_EQ(FindConstructionCategory(L"IV", category), -1) << "an empty table";
    state.constructionCategories = {{L"IV", L"いんぺい"}, {L"CV", L""}};
    EXPECT_EQ(FindConstructionCategory(L"iv", category), 0);
    EXPECT_EQ(category, L"いんぺい");
    // The row is there, but an empty category counts as not found.
    EXPECT_EQ(FindConstructionCategory(L"CV", category), -1);
}

TEST_F(LegendTablesTest, WireToolLinetypes)
{
    fs::create_directories(m_dir / "System");
    const std::wstring system = host::PathToText(m_dir / "System");
    EXPECT_EQ(LoadWireLinetypes(system), -1) << "no file";

    fs::copy_file(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "WireTool.lin",
                  m_dir / "System" / "WireTool.lin");
    EXPECT_EQ(LoadWireLinetypes(system), 0);
    // A reference, so the checks further down see the result of each later load.
    const WireLegendState& state = LegendState();
    ASSERT_EQ(state.linetypeNames.size(), 5u);
    EXPECT_EQ(state.linetypeNames[0], L"CONTINUOUS");
    EXPECT_EQ(state.linetypePatterns[0], L"A,1") << "whatever its pattern line";
    EXPECT_EQ(state.linetypeNames[1], L"WIRE_IV");
    EXPECT_EQ(state.linetypeDescriptions[1], L"IV wiring ---- ----");
    EXPECT_EQ(state.linetypePatterns[1], L"A,5,-2.5");
    EXPECT_EQ(state.linetypeHeaders[1], L"WIRE_IV,IV wiring ---- ----");

    struct Faulty {
        const char* file;
        // How many linetypes were complete before the faulty line. The five names of the earlier
        // load are gone in either case.
        std::size_t kept;
    } faulty[] = {{"blank_after_definition.lin", 1}, {"indented_pattern.lin", 0}};
    for (const Faulty& f : faulty) {
        SCOPED_TRACE(f.file);
        fs::copy_file(fs::path(KX_TEST_DATA_DIR) / f.file, m_dir / "System" / "WireTool.lin",
                      fs::copy_options::overwrite_existing);
        EXPECT_EQ(LoadWireLinetypes(system), -2);
        EXPECT_EQ(state.linetypeNames.size(), f.kept) << "what was read before stays";
    }
    std::ofstream(m_dir / "System" / "WireTool.lin", std::ios::trunc) << ";only a comment\n";
    EXPECT_EQ(LoadWireLinetypes(system), -2) << "no linetype read";
    // Without a comma there is no description to read, and "(0,0,0)" takes its place.
    std::ofstream(m_dir / "System" / "WireTool.lin", std::ios::trunc) << "*PLAIN\nB,1\n";
    EXPECT_EQ(LoadWireLinetypes(system), 0);
    EXPECT_EQ(state.linetypeDescriptions[0], L"(0,0,0)") << "a definition without a comma";
}

TEST_F(LegendTablesTest, TheConversionFileListsEveryElementAfterFiveCommentLines)
{
    WireLegendState& state = LegendState();
    // The folder text carries its own closing separator.
    state.pickupFolder = host::PathToText(m_dir) + L"/";
    WriteLegendConversionFile();
    auto read = host::ReadTextFile(m_dir / "凡例文字列変換結果.csv");
    ASSERT_TRUE(read);
    host::StringList lines = host::Split(read->text, L"\n");
    // Each of the five lines ends in a newline, so the split yields a sixth, empty element.
    ASSERT_EQ(lines.size(), 6u) << "five lines and the end";
    EXPECT_EQ(lines[0], L"# " + std::wstring(74, L'-'));
    EXPECT_EQ(lines[1], L"# ﾌｧｲﾙ名:凡例文字列変換結果.csv");
    EXPECT_EQ(lines[3], L"# ﾌｫｰﾏｯﾄ:線種名,条数識別名,変換後の配線仕様,元の凡例文字列");
    EXPECT_EQ(lines[4], lines[0]);

    // An element holds count text, linetype, converted text and original text, while the file puts
    // the linetype first. "u-3E" loses its prefix and gains the driven-conduit remark in
    // parentheses; "2" stays as it is.
    state.legendElements = {{L"u-3E", L"WIRE_IV", L"IV1.6(PF16)", L"IV1.6 PF16"},
                            {L"2", L"WIRE_CV", L"CV", L"CV"}};
    WriteLegendConversionFile();
    read = host::ReadTextFile(m_dir / "凡例文字列変換結果.csv");
    ASSERT_TRUE(read);
    lines = host::Split(read->text, L"\n");
    // Five comment lines, two elements and the empty end. The second call replaces the file;
    // appending would have given more.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[5], L"WIRE_IV,3E(打込み配管),IV1.6(PF16),IV1.6 PF16");
    EXPECT_EQ(lines[6], L"WIRE_CV,2,CV,CV");
}

}  // namespace
}  // namespace kxplot
