// The pick-up list files: the drawing list against golden lists written by hand (CP932, CR LF),
// the sheet shift, the riser rows by the riser flag, the debug rows and check list, the base
// names, the escape of characters CP932 lacks and the refusal of unsafe layout names.
#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/pickup/list_files.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

namespace kxplot::test {
namespace {

namespace fs = std::filesystem;

// Binary reading keeps CR LF and the CP932 bytes untouched. A missing file comes back as an empty
// string.
std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fills the pick-up state with a small known plan and lets the list writers work on it directly,
// without hostcad. That state belongs to the whole process, so it is reset both before and after
// each test; otherwise items and settings would carry over into the next one.
class PickupFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProcessState();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::path(KX_TEST_OUTPUT_DIR) / "pickup_files" / info->name();
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        PickupState& state = Pickup();
        state.drawingScale = 100.0;
        state.outputPath = host::PathToText(m_dir / "plan.dwg");
        Add(PipeItem(0, 0, 1000, 0));
        // A riser stands at its start point and has no end point, so the two zeros are mere
        // fillers. It climbs from the default 2500 to 4000, which matches the length of 1.5 m.
        PickupItem riser = PipeItem(1000, 0, 0, 0);
        riser.riserMark = 1;
        riser.lengthM = 1.5;
        riser.upperLevel = 4000;
        Add(riser);
        // The second kind of riser mark, running from 0 to 3000 for 3.0 m. Having both kinds in
        // the plan is what lets the riser flags give different lists.
        PickupItem shaft = PipeItem(2000, 0, 0, 0);
        shaft.riserMark = 2;
        shaft.lengthM = 3.0;
        shaft.lowerLevel = 0;
        shaft.upperLevel = 3000;
        Add(shaft);
        // One inner list per system, holding indices into items: the pipe and the riser form
        // system 0, the shaft system 1. The order of the Add() calls above must therefore stay as
        // it is.
        state.outputOrder = {{0, 1}, {2}};
    }
    void TearDown() override { ResetProcessState(); }

    // A level pipe with all three heights at 2500; the callers change only what makes their item a
    // riser.
    static PickupItem PipeItem(double x1, double y1, double x2, double y2)
    {
        PickupItem item;
        item.className = L"配管項目";
        item.constructionClass = L"給水";
        item.kindName = L"配管用炭素鋼鋼管";
        item.size1 = L"50";
        item.sc03Name = item.sc03NameAgain = L"天井内";
        item.lengthM = 1.0;
        item.routeCode = 10;
        item.typeCode = L"0";
        item.startX = x1, item.startY = y1, item.endX = x2, item.endY = y2;
        item.level = item.lowerLevel = item.upperLevel = 2500;
        return item;
    }
    static void Add(const PickupItem& item) { Pickup().items.push_back(item); }
    std::wstring ListPath() const { return host::PathToText(m_dir / "plan.csv"); }

    fs::path m_dir;
};

TEST_F(PickupFilesTest, TheDrawingListMatchesTheGoldenListForEachRiserFlag)
{
    for (int flag : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "riser flag " << flag);
        Pickup().settings.riserFlag = flag;
        ASSERT_EQ(WriteDrawingList(ListPath()), 0);
        // Flag 3 has no golden list of its own: it must give the same bytes as flag 0. Each round
        // writes to the same path, so the previous list has to be replaced entirely.
        const std::string golden = flag == 3 ? "pickup_riser_flag_0.csv"
                                             : "pickup_riser_flag_" + std::to_string(flag) + ".csv";
        EXPECT_EQ(FileBytes(m_dir / "plan.csv"), FileBytes(fs::path(KX_TEST_DATA_DIR) / golden));
    }
}

TEST_F(PickupFilesTest, EveryRowHasThirtyColumns)
{
    Pickup().settings.riserFlag = 2;
    ASSERT_EQ(WriteDrawingList(ListPath()), 0);
    std::istringstream lines(FileBytes(m_dir / "plan.csv"));
    std::string line;
    int rows = 0;
    std::getline(lines, line);  // the header
    std::getline(lines, line);  // the drawing line
    while (std::getline(lines, line)) {
        ASSERT_FALSE(line.empty());
        // getline removes the line feed only, so the carriage return remains as the last character
        // and proves the CR LF ending.
        EXPECT_EQ(line.back(), '\r');
        // 29 commas separate 30 columns; empty fields keep theirs, so a dropped column shows up
        // here.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 29) << line;
        ++rows;
    }
    EXPECT_EQ(rows, 3);
}

TEST_F(PickupFilesTest, TheDebugSwitchWritesModelCoordinatesSystemNumbersAndTheCheckList)
{
    kxcomn_test::RouteDrawingBuilder drawing;  // the check polylines go into its model space
    Pickup().settings.debugDrawing = 1;
    Pickup().settings.riserFlag = 2;
    ASSERT_EQ(WriteDrawingList(ListPath()), 0);
    const std::string bytes = FileBytes(m_dir / "plan.csv");
    // Decoded first, so that the Japanese columns can be compared as wide text instead of CP932
    // bytes.
    const auto decoded =
        host::DecodeAs(std::as_bytes(std::span(bytes.data(), bytes.size())), host::TextEncoding::Cp932);
    ASSERT_TRUE(decoded);
    const std::wstring& list = *decoded;
    EXPECT_NE(list.find(L"[0] 100,配管項目,,給水,配管用炭素鋼鋼管,50,,,天井内,1.000,1,0,0,,天井内,10,,"
                        L"0.000,0.000,1000.000,0.000,"),
              std::wstring::npos)
        << host::ToUtf8(list);
    EXPECT_NE(list.find(L"[1] 100,"), std::wstring::npos);
    ASSERT_EQ(WriteCheckList(host::PathToText(m_dir / "planT.csv")), 0);
    const std::string check = FileBytes(m_dir / "planT.csv");
    // The riser's 1.5 m appears as 1.5 here, while the drawing list writes lengths with three
    // decimals, such as 1.000.
    EXPECT_NE(check.find(",1.5,1,1,0,"), std::string::npos) << "lengths with one decimal";
    EXPECT_NE(check.find("1000.000,0.000,,,"), std::string::npos) << "a riser has no end point";
}

TEST_F(PickupFilesTest, AListThatCannotBeCreatedIsMinusOneAndLeavesNothing)
{
    // The parent directory does not exist, and the writer must report that instead of creating it.
    EXPECT_EQ(WriteDrawingList(host::PathToText(m_dir / "missing" / "plan.csv")), -1);
    EXPECT_FALSE(fs::exists(m_dir / "missing"));
}

TEST(PickupNamesTest, BaseNamesScaleTextEscapesAndLayoutNames)
{
    EXPECT_EQ(PickupBasePath(L"C:\\dwg\\A-1.dwg"), L"C:\\dwg\\A-1");
    EXPECT_EQ(PickupBaseName(L"C:\\dwg\\A-1.dwg"), L"A-1");
    // The only dot belongs to the directory, so there is no extension to cut: the base name is
    // empty, while the base path comes back unchanged.
    EXPECT_EQ(PickupBaseName(L"C:\\dwg.v2\\A"), L"");
    EXPECT_EQ(PickupBasePath(L"C:\\dwg.v2\\A"), L"C:\\dwg.v2\\A");
    // The scale is rounded to the nearest whole number; cutting off the decimals would give 99.
    EXPECT_EQ(ScaleDenominator(99.995), 100);
    EXPECT_EQ(ScaleDenominator(50.0), 50);
    // CP932 has no é, so it is written as an escape with its code point instead of being lost;
    // characters that CP932 does have become their two bytes, as the next check shows.
    EXPECT_EQ(ListFileBytes(L"a\u00e9b"), "a\\U+00E9b");
    EXPECT_EQ(ListFileBytes(L"配管"), std::string("\x94\x7a\x8a\xc7"));
    EXPECT_EQ(PerLayoutListPath(L"C:\\dwg\\A", L"S1"), std::optional<std::wstring>(L"C:\\dwg\\A-S1.csv"));
    // The layout name becomes part of a file name, so one with a separator, a colon or just ".."
    // gives no path at all, not a cleaned-up one.
    for (const wchar_t* unsafe : {L"a/../b", L"..", L"a\\b", L"c:x"})
        EXPECT_EQ(PerLayoutListPath(L"C:\\dwg\\A", unsafe), std::nullopt) << host::ToUtf8(unsafe);
}

}  // namespace
}  // namespace kxplot::test
