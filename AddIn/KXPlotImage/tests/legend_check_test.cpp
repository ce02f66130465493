// The legend check over a drawing group: legends coloured by their state, the wiring kinds
// without a legend, the messages, the mark files, the layout rows and the legend line length.
#include "AddIn/KXPlotImage/tests/wiring_fixture.h"

#include "AddIn/KXPlotImage/legend/legend_check.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"

#include "host/base/paths.h"
#include "host/ui/transcript.h"

#include <filesystem>

namespace kxplot::test {
namespace {

namespace fs = std::filesystem;

class LegendCheckTest : public WiringFixture {
protected:
    void SetUp() override
    {
        WiringFixture::SetUp();
        host::Transcript::Get().Clear();
        LegendState().wireCountTextsWanted = true;
        LegendState().drawingScale = 100.0;
        m_marks = fs::path(KX_TEST_OUTPUT_DIR) / "legend_check" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_marks);
        fs::create_directories(m_marks);
        LegendState().wireCountFolder = host::PathToText(m_marks);
    }
    host::ObjectId Wire(double y, int strokes, double x0 = 0)
    {
        const host::ObjectId piece = Piece({x0, y, 0}, {x0 + 1000, y, 0});
        for (int i = 0; i < strokes; ++i)
            Stroke(piece, {490.0 + 50 * i, -20, 0}, {510.0 + 50 * i, 20, 0});
        auto reference = host::OpenForWrite<host::Entity>(piece);
        (void)reference->SetLinetype(L"Continuous");
        return piece;
    }
    host::ObjectId Legend(double y, int strokes, const wchar_t* first = L"x", const wchar_t* flag = L"0")
    {
        const host::ObjectId piece = Wire(y, strokes);
        Record(piece, L"KX_WIREHANREI", {first, L"Continuous", flag, L"10"});
        return piece;
    }
    std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    int Colour(host::ObjectId id) { return host::OpenForRead<host::Entity>(id)->ColorIndex(); }
    LegendCheckOutcome Run() { return RunLegendCheck(L"C:\\plans", {L"cur.dxf"}); }
    fs::path m_marks;
};

TEST_F(LegendCheckTest, AllKindsWithLegendsGiveTheOneConsistencyMessage)
{
    const host::ObjectId legend = Legend(0, 2);
    (void)Wire(500, 2);
    const LegendCheckOutcome found = Run();
    EXPECT_EQ(found.kindsWithoutLegend, 0u);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"図面はすべて整合性がとれています。　"});
    EXPECT_EQ(Colour(legend), 6) << "the legend colour";
    EXPECT_TRUE(LegendState().legendLayout.empty());
    EXPECT_TRUE(fs::is_empty(m_marks)) << "no mark file wanted";
    EXPECT_DOUBLE_EQ(LegendState().legendLineLength, 1000.0) << "the legend's own length";
}

TEST_F(LegendCheckTest, KindsWithoutALegendGetRowsAndMarkFilesButUKindsNever)
{
    const host::ObjectId unused = Legend(0, 4);
    (void)Wire(500, 3);
    (void)Wire(800, 3);
    kxcomn_test::PartSpec stub;
    stub.name = L"EQ-STUB";
    stub.at = {3000, 1100, 0};
    stub.connectMarks = {{0, 0, 0}};
    stub.linkKind = 0;
    stub.attributes = {{L"SBNM", L"突き出し配管"}};
    (void)m_builder.Place(stub);
    (void)Wire(1100, 2, 2000);  // "U-2": at the stub-out part

    const LegendCheckOutcome found = Run();
    EXPECT_TRUE(found.legendWithoutWiring);
    EXPECT_FALSE(found.duplicateLegend);
    EXPECT_EQ(Colour(unused), 7) << "the warning colour";
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"図面に作図されていない凡例情報があります。　"});
    ASSERT_EQ(LegendState().legendElements.size(), 1u);
    ASSERT_EQ(LegendState().legendLayout.size(), 1u);
    const LegendLayoutRow& row = LegendState().legendLayout[0];
    EXPECT_EQ(row.rowText, L"未定義");
    EXPECT_EQ(row.kindText, L"3");
    EXPECT_EQ(row.symbolFile, L"3.dxf");
    EXPECT_EQ(row.wireName, L"Continuous");
    EXPECT_TRUE(fs::exists(m_marks / "3.dxf")) << "the missing mark file is made";
}

TEST_F(LegendCheckTest, LegendsNotJudgedAreNeverWarnedAndDuplicatesAre)
{
    const host::ObjectId marked = Legend(0, 4, L"U-4");
    const host::ObjectId flagged = Legend(300, 5, L"x", L"1");
    const host::ObjectId first = Legend(600, 2);
    const host::ObjectId second = Legend(900, 2);
    (void)Wire(1200, 2);
    const LegendCheckOutcome found = Run();
    EXPECT_FALSE(found.legendWithoutWiring);
    EXPECT_TRUE(found.duplicateLegend);
    EXPECT_EQ(Colour(marked), 6);
    EXPECT_NE(Colour(flagged), 7) << "element 2 reading 1: not surveyed, not judged";
    EXPECT_EQ(Colour(first), 5);
    EXPECT_EQ(Colour(second), 5);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"重複する凡例情報があります。　"});
}

TEST_F(LegendCheckTest, WithoutLegendsTheLineLengthComesFromTheScale)
{
    (void)Wire(0, 2);
    (void)Run();
    EXPECT_DOUBLE_EQ(LegendState().legendLineLength, 2000.0) << "100 x 20.0";
    LegendState().settings.wiringLength = 0.4;
    EXPECT_DOUBLE_EQ(ComputeLegendLineLength(), 2000.0) << "100 x 20";
    LegendState().drawingScale = 0.3;
    EXPECT_DOUBLE_EQ(ComputeLegendLineLength(), 2000.0);
    LegendState().drawingScale = 50.0;
    LegendState().settings.wiringLength = 30.0;
    EXPECT_DOUBLE_EQ(ComputeLegendLineLength(), 1500.0);
}

TEST_F(LegendCheckTest, TheLayoutTableGrowsPastTwoHundredRows)
{
    for (int i = 0; i < 250; ++i)
        LegendState().legendElements.push_back({L"k" + std::to_wstring(i), L"w"});
    BuildLegendLayoutTable();
    ASSERT_EQ(LegendState().legendLayout.size(), 250u);
    EXPECT_EQ(LegendState().legendLayout[249].kindText, L"k249");
}

}  // namespace
}  // namespace kxplot::test
