// The wire linetype table read from WireTool.lin through the common library's reader, the pattern
// fields, and the painted samples: a solid line, red dashes, two raceway strokes, and patterns
// whose fields never move the pen.
#include "AddIn/WireMark/linetypes/wire_linetype_table.h"

#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/ui/canvas.h"
#include "host/ui/image.h"

#include <vector>

namespace {

using wiremark::PaintLinetypeSample;
using wiremark::ReadWireLinetypes;
using wiremark::WireLinetypeTable;
using wiremark_test::fs::path;

// The table cases place a WireTool.lin in the system folder, read it and check the parallel lists
// of names, titles, descriptions and patterns, where one index stands for one entry. The painting
// cases draw a pattern on a small canvas and count the pixels of the rendered bitmap by exact
// colour. The table is process-wide and each read fills it anew, so a reference taken after one
// read shows the result of the next.
constexpr host::Rgb kPaperWhite{255, 255, 255};
constexpr host::Rgb kPenRed{255, 0, 0};
constexpr host::Rgb kPenBlack{0, 0, 0};

class WireLinetypeTableTest : public wiremark_test::WireMarkFixture {
protected:
    void UseFile(const path& file)
    {
        // Overwriting lets a case swap in another file after an earlier read; without the option
        // copy_file fails when the target exists.
        wiremark_test::fs::copy_file(file, SystemFolder() / "WireTool.lin",
                                     wiremark_test::fs::copy_options::overwrite_existing);
    }
};

// The columns of row y that are painted in colour.
std::vector<int> ColumnsIn(const host::Bitmap& pixels, int y, host::Rgb colour)
{
    // Columns come in ascending order. Only an exact colour match counts, so a blended pixel would
    // appear neither as line nor as paper.
    std::vector<int> columns;
    for (int x = 0; x < pixels.Width(); ++x)
        if (pixels.ColorAt(x, y) == colour)
            columns.push_back(x);
    return columns;
}

TEST_F(WireLinetypeTableTest, TheSampleFileGivesItsEntriesInFileOrder)
{
    // The result tells the outcomes apart: 0 for a file that was read, -1 when there is no file,
    // and -2 for a file that is faulty or holds no entry.
    EXPECT_EQ(ReadWireLinetypes(), -1) << "no file";
    EXPECT_TRUE(WireLinetypeTable().names.empty());
    CopySample("WireTool.lin");
    ASSERT_EQ(ReadWireLinetypes(), 0);
    const kxcomn::WireLinetypes& table = WireLinetypeTable();
    const host::StringList names = {L"CONTINUOUS", L"WIRE_IV", L"WIRE_CV", L"WIRE_RED", L"RACEWAY"};
    EXPECT_EQ(table.names, names) << "the comment and the blank lines between entries are skipped";
    EXPECT_EQ(table.patterns[0], L"A,1") << "CONTINUOUS is solid whatever its pattern line says";
    // The title is the header text with name and description together, while the description is
    // only the part behind the first comma.
    EXPECT_EQ(table.titles[3], L"WIRE_RED,Red wiring (255,0,0)");
    EXPECT_EQ(table.descriptions[3], L"Red wiring (255,0,0)");
    EXPECT_EQ(table.patterns[3], L"A,.5,-.25");
    EXPECT_EQ(table.patterns[4], L"B,5,-1");
    // The colour is taken from the bracketed numbers in the description, here 255,0,0; a
    // description without them gives black.
    EXPECT_EQ(wiremark::DescriptionColour(table.descriptions[3]), kPenRed);
    EXPECT_EQ(wiremark::DescriptionColour(table.descriptions[1]), kPenBlack) << "no colour given";
}

TEST_F(WireLinetypeTableTest, HeadersWithoutCommaAndFaultyFiles)
{
    UseFile(path(KX_TEST_DATA_DIR) / "header_without_comma.lin");
    ASSERT_EQ(ReadWireLinetypes(), 0);
    const kxcomn::WireLinetypes& table = WireLinetypeTable();
    ASSERT_EQ(table.names.size(), 2u);
    EXPECT_EQ(table.descriptions[0], L"(0,0,0)");
    EXPECT_EQ(table.titles[0], table.names[0]) << "the title of a header without comma is its name";
    EXPECT_EQ(table.names[1], L"Continuous");
    EXPECT_EQ(table.patterns[1], L"A,1") << "continuous in any letter case";

    UseFile(path(KX_TEST_DATA_DIR) / "blank_before_pattern.lin");
    EXPECT_EQ(ReadWireLinetypes(), -2);
    // The list holds one name and not three: the failed read dropped the two entries of the file
    // before, then kept what it had read up to the fault.
    EXPECT_EQ(table.names, host::StringList{L"WIRE_IV"}) << "what was read before stays";

    WriteBytes(SystemFolder() / "WireTool.lin", "; only a comment\n\n");
    EXPECT_EQ(ReadWireLinetypes(), -2) << "no entry at all";
}

TEST_F(WireLinetypeTableTest, PatternFieldsAreTheTextsBetweenCommasAfterTheFirst)
{
    struct Case {
        const wchar_t* line;
        host::StringList fields;
    };
    // The blanks must survive because the painter goes by a field's first character: the last test
    // of this file relies on " -1" not being taken for a gap.
    const Case cases[] = {
        {L"A,.5,-.25", {L".5", L"-.25"}},
        {L"A, 5 ,,-1", {L" 5 ", L"", L"-1"}},  // untrimmed, empty fields kept
        {L"A", {L"A"}},                        // no comma: the whole line
        {L"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.line));
        EXPECT_EQ(wiremark::SplitPatternFields(c.line), c.fields);
    }
}

TEST_F(WireLinetypeTableTest, RedHalfAndQuarterPaintsTwoPixelDashesWithOnePixelGaps)
{
    host::Canvas canvas(40, 16, kPenBlack);
    const host::Pen pen = canvas.CurrentPen();
    PaintLinetypeSample({0, 0, 40, 16}, canvas, L"A,.5,-.25", kPenRed);
    EXPECT_EQ(canvas.CurrentPen(), pen) << "the canvas's pen is given back";
    const host::Bitmap pixels = canvas.RenderToBitmap();
    ASSERT_TRUE(canvas.SavePng(host::PathToText(Folder() / "red_dashes.png")));
    // Row 8 (bottom / 2): red at 0 1, white at 2, red at 3 4, ... to the right edge.
    host::Bitmap expected(40, 16, host::Rgba{255, 255, 255, 255});
    // The expected values fit five pixels per unit with the fraction dropped: .5 gives 2.5,
    // painted as 2, and .25 gives 1.25, left as 1. The fraction is not carried over, so the
    // pattern repeats exactly every 3 columns; at the right edge the dash starting at column 39 is
    // cut to one pixel.
    for (int x = 0; x < 40; ++x)
        if (x % 3 != 2)
            expected.Set(x, 8, host::Rgba{255, 0, 0, 255});
    host::Canvas expectedCanvas(40, 16);
    expectedCanvas.DrawBitmap(host::PointPx{0, 0}, expected);
    ASSERT_TRUE(expectedCanvas.SavePng(host::PathToText(Folder() / "red_dashes_expected.png")));
    // Differences are summed and checked once, so a wrong picture gives one message pointing to
    // the two saved images instead of up to 640.
    int differing = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 40; ++x)
            differing += pixels.ColorAt(x, y) == expected.ColorAt(x, y) ? 0 : 1;
    EXPECT_EQ(differing, 0) << "see red_dashes.png beside red_dashes_expected.png in "
                            << Folder().string();
}

TEST_F(WireLinetypeTableTest, SolidRacewayAndEmptySamples)
{
    struct Case {
        const char* what;
        const wchar_t* pattern;
        std::vector<int> paintedRows;  // rows with any colour
        int paintedPerRow;
    };
    // With a bottom of 20 the solid line lies in row 20 / 2 = 10. The raceway strokes lie in row
    // 20 / 3 = 6 and, 20 / 4 = 5 further down, in row 11. The width of 30 holds exactly one
    // raceway period, 5 units on for 25 pixels and 1 unit off for 5.
    const Case cases[] = {
        {"a solid line at half the bottom", L"A,1", {10}, 30},
        {"a raceway: a third of the bottom and a quarter further; 25 on, 5 off",
         L"B,5,-1",
         {6, 11},
         25},
        {"an empty pattern line leaves the white only", L"", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Canvas canvas(30, 20, kPenBlack);
        PaintLinetypeSample({0, 0, 30, 20}, canvas, c.pattern, kPenBlack);
        const host::Bitmap pixels = canvas.RenderToBitmap();
        std::vector<int> rows;
        for (int y = 0; y < 20; ++y) {
            const std::size_t painted = ColumnsIn(pixels, y, kPenBlack).size();
            if (painted > 0) {
                rows.push_back(y);
                EXPECT_EQ(painted, static_cast<std::size_t>(c.paintedPerRow)) << "row " << y;
            }
            // Black and white together must fill the row, which rules out any third colour. For
            // the empty pattern this is the check that counts, as no row has paint to compare.
            EXPECT_EQ(ColumnsIn(pixels, y, kPaperWhite).size() + painted, 30u) << "white elsewhere";
        }
        EXPECT_EQ(rows, c.paintedRows);
    }
}

TEST_F(WireLinetypeTableTest, FieldsThatNeverMoveThePenStillEnd)
{
    UseFile(path(KX_TEST_DATA_DIR) / "zero_advance.lin");
    // A result of 0 also means that the file gave at least one entry, since a file without any
    // gives -2; the loop below therefore cannot pass by having nothing to do.
    ASSERT_EQ(ReadWireLinetypes(), 0);
    for (const std::wstring& pattern : WireLinetypeTable().patterns) {
        SCOPED_TRACE(host::ToUtf8(pattern));
        host::Canvas canvas(50, 16, kPenBlack);
        // Painting runs towards the right edge, which these patterns never reach, so the call
        // returns only if the painter notices that a pass over the fields made no progress.
        PaintLinetypeSample({0, 0, 50, 16}, canvas, pattern, kPenRed);
        const host::Bitmap pixels = canvas.RenderToBitmap();
        EXPECT_TRUE(ColumnsIn(pixels, 8, kPenRed).empty()) << "nothing was reached";
        EXPECT_EQ(ColumnsIn(pixels, 8, kPaperWhite).size(), 50u);
    }
    // A pattern that draws and then walks back (" -1" draws backwards: it does not begin with
    // "-") keeps what it drew.
    host::Canvas canvas(50, 16, kPenBlack);
    // One unit forward paints 5 pixels, and one unit back ends where the pass began, so the net
    // advance is zero and exactly those 5 columns stay red.
    PaintLinetypeSample({0, 0, 50, 16}, canvas, L"A,1, -1", kPenRed);
    EXPECT_EQ(ColumnsIn(canvas.RenderToBitmap(), 8, kPenRed).size(), 5u);
}

}  // namespace
