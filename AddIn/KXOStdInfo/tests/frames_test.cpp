/*
 * Checks the geometry of the sheet grid and the search for sheet numbers in it. A point leads to a
 * frame outline, the outline to its corners, the corners to the entities selected inside, and
 * these to the text that carries the sheet number. Other tests cover reading such a text and
 * collecting the ones of a whole drawing. Layer settings are read in SetUp and are read again when
 * a test changes them.
 */
#include "AddIn/KXOStdInfo/frames/frame_grid.h"
#include "AddIn/KXOStdInfo/frames/frame_selection.h"
#include "AddIn/KXOStdInfo/frames/sheet_numbers.h"
#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"
#include "hostutil/xdata_core.h"

namespace kxostd_test {
namespace {

using host::Point3d;

class FramesTest : public StdInfoFixture {
protected:
    void SetUp() override
    {
        StdInfoFixture::SetUp();
        ASSERT_TRUE(kxostd::StdDwg_ReadLayerSettings());
    }
    // Fails the test when no frame is found, but goes on and returns an empty outline.
    static std::vector<Point3d> FrameAt(double x, double y)
    {
        std::vector<Point3d> outline;
        EXPECT_TRUE(kxostd::StdDwg_FindFrame({x, y, 0}, outline));
        return outline;
    }
};

struct FrameCase {
    const char* what;
    Point3d point;
    bool found;
    // Both are 0 and unused where found is false.
    double left, bottom;  // of the frame found
};

TEST_F(FramesTest, FindFrameSearchesTheDefaultGrid)
{
    // The default grid has three columns of 28000 and three rows of 19800, thus 84000 by 59400.
    // The point 30000, 100 falls in the second column, whose left edge is 28000.
    const FrameCase cases[] = {
        {"a point in the second column of the bottom row", {30000, 100, 0}, true, 28000, 0},
        {"a point in the first frame", {100, 100, 0}, true, 0, 0},
        {"a point in the top-right frame", {84000 - 1, 59400 - 1, 0}, true, 56000, 39600},
        {"a point left of the grid", {-10, 100, 0}, false, 0, 0},
        {"a point right of the grid", {90000, 100, 0}, false, 0, 0},
        {"a point above the grid", {100, 60000, 0}, false, 0, 0},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The point already in the vector shows that a search only appends and, when it fails,
        // leaves the vector alone.
        std::vector<Point3d> outline = {{-1, -1, -1}};
        ASSERT_EQ(kxostd::StdDwg_FindFrame(c.point, outline), c.found);
        if (!c.found) {
            EXPECT_EQ(outline.size(), 1u);  // left as it was
            continue;
        }
        // One point from before and five of the outline, whose last repeats the first to close it.
        ASSERT_EQ(outline.size(), 6u);  // appended after what was there
        const std::vector<Point3d> expected = {{c.left, c.bottom, 0},
                                               {c.left + 28000, c.bottom, 0},
                                               {c.left + 28000, c.bottom + 19800, 0},
                                               {c.left, c.bottom + 19800, 0},
                                               {c.left, c.bottom, 0}};
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(outline[i + 1].IsEqualTo(expected[i])) << i;
    }
}

TEST_F(FramesTest, FrameCountsBelowOneLeaveNoFrame)
{
    for (const wchar_t* count : {L"0", L"-1"}) {
        SCOPED_TRACE(host::ToUtf8(count));
        for (const wchar_t* key : {L"縦ﾌﾚｰﾑ数", L"横ﾌﾚｰﾑ数"}) {
            // Both counts go back to 3 each time so that only the one under test is bad.
            SetStd(L"縦ﾌﾚｰﾑ数", L"3");
            SetStd(L"横ﾌﾚｰﾑ数", L"3");
            SetStd(key, count);
            std::vector<Point3d> outline;
            EXPECT_FALSE(kxostd::StdDwg_FindFrame({100, 100, 0}, outline));
            EXPECT_TRUE(outline.empty());
        }
    }
}

TEST_F(FramesTest, ATextBelongsToAFrameByItsInsertionPointAndACrossingLineToNone)
{
    // Starts 100 short of the border at 28000, so its letters run into the next frame while its
    // insertion point does not.
    const host::ObjectId text = AddText(27900, 100, L"A LONG TEXT RUNNING OVER THE BORDER", L"T");
    const host::ObjectId inside = AddLine(100, 100, 200, 200);
    (void)AddLine(27000, 100, 29000, 100);  // crosses the border
    const auto corners = kxostd::CornersOf(FrameAt(100, 100));

    host::ObjectIdList any;
    EXPECT_TRUE(kxostd::StdDwg_SelectInFrame(kxostd::FrameSelectKind::AnyEntity, corners.topLeft,
                                             corners.bottomRight, any));
    EXPECT_EQ(any, (host::ObjectIdList{text, inside}));

    host::ObjectIdList lines;
    EXPECT_TRUE(kxostd::StdDwg_SelectInFrame(kxostd::FrameSelectKind::Line, corners.topLeft,
                                             corners.bottomRight, lines));
    EXPECT_EQ(lines, (host::ObjectIdList{inside}));

    const auto next = kxostd::CornersOf(FrameAt(30000, 100));
    host::ObjectIdList none;
    // Only the end of the text and half of the line reach into this frame, so nothing is selected
    // and the result is false.
    EXPECT_FALSE(kxostd::StdDwg_SelectInFrame(kxostd::FrameSelectKind::AnyEntity, next.topLeft,
                                              next.bottomRight, none));
}

TEST_F(FramesTest, OnlyASingleLineTextOnTheLayerSpelledExactlyIsASheetNumber)
{
    const host::ObjectId mtext = AddMText(1000, 1000, L"A-1");
    const host::ObjectId good = AddText(3000, 1000, L"A-1");
    EXPECT_FALSE(kxostd::StdDwg_IsSheetNoText(mtext));
    EXPECT_TRUE(kxostd::StdDwg_IsSheetNoText(good));
    EXPECT_FALSE(kxostd::StdDwg_IsSheetNoText(host::ObjectId{}));

    host::ObjectId found;
    EXPECT_TRUE(kxostd::StdDwg_FindSheetNoText(FrameAt(100, 100), found));
    EXPECT_EQ(found, good);
    // found still holds the text from before; a failed search must set it back to null.
    EXPECT_FALSE(kxostd::StdDwg_FindSheetNoText(FrameAt(30000, 100), found));
    EXPECT_TRUE(found.IsNull());

    // The drawing's layer "sheet" differs from the setting "SHEET" only in case.
    const host::ObjectId otherCase = AddText(31000, 1000, L"A-2", L"sheet");
    SetStd(L"標準図番号ﾚｲﾔ", L"SHEET");
    // Reads the changed layer name in, so that the checks below compare with SHEET.
    ASSERT_TRUE(kxostd::StdDwg_ReadLayerSettings());
    EXPECT_FALSE(kxostd::StdDwg_IsSheetNoText(otherCase));
    EXPECT_FALSE(kxostd::StdDwg_FindSheetNoText(FrameAt(30000, 100), found));
}

TEST_F(FramesTest, AFrameWithTwoSheetNumbersUsesTheFirstInSelectionOrder)
{
    // B-2 is added first and wins although B-1 lies lower left and sorts before it: the order of
    // creation decides.
    const host::ObjectId first = AddText(5000, 5000, L"B-2");
    (void)AddText(1000, 1000, L"B-1");
    host::ObjectId found;
    ASSERT_TRUE(kxostd::StdDwg_FindSheetNoText(FrameAt(100, 100), found));
    EXPECT_EQ(found, first);
}

TEST_F(FramesTest, SheetNumbersReadInHalfWidthCharactersWhateverTheirLength)
{
    const std::wstring longNumber(100, L'Ｚ');
    const host::ObjectId fullWidth = AddText(100, 100, L"Ａ－１２");
    const host::ObjectId longText = AddText(200, 100, longNumber);
    const host::ObjectId line = AddLine(0, 0, 1, 1);
    std::wstring sheetNo = L"unchanged";
    EXPECT_TRUE(kxostd::StdDwg_GetSheetNo(fullWidth, sheetNo));
    EXPECT_EQ(sheetNo, L"A-12");
    EXPECT_TRUE(kxostd::StdDwg_GetSheetNo(longText, sheetNo));
    EXPECT_EQ(sheetNo, std::wstring(100, L'Z'));
    // A line is no text, so the call fails and must leave the string untouched.
    sheetNo = L"unchanged";
    EXPECT_FALSE(kxostd::StdDwg_GetSheetNo(line, sheetNo));
    EXPECT_EQ(sheetNo, L"unchanged");
    // Full-width イウ and １ are narrowed, and ｱ, half-width already, passes through.
    EXPECT_EQ(kxostd::StdDwg_ToHalfWidth(L"ｱイウ１"), L"ｱｲｳ1");
}

TEST_F(FramesTest, CollectAndSplitKeepTheDrawingsOrder)
{
    const host::ObjectId a1 = AddText(100, 100, L"A-1");
    const host::ObjectId a2 = AddText(30000, 100, L"A-2");
    (void)AddText(60000, 100, L"note", L"0");
    const host::ObjectId a3 = AddText(100, 20000, L"A-3");
    (void)AddMText(100, 40000, L"A-4");
    ASSERT_EQ(hostutil::WriteXDataStrings(a1, kxostd::kFirstInfoApp, {L"h1", L"h2"}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(a3, kxostd::kFirstInfoApp, {L"h1", L"h2"}),
              hostutil::XDataWrite::Written);
    // The null id put in here is gone from the result: the collection replaces what the list held.
    host::ObjectIdList ids = {host::ObjectId{}};
    ASSERT_TRUE(kxostd::StdDwg_CollectSheetNoTexts(ids));
    EXPECT_EQ(ids, (host::ObjectIdList{a1, a2, a3}));

    // Splitting drops the null id, keeps the texts with information in ids and empties uninformed
    // before filling it, so the a1 put there does not stay.
    ids.insert(ids.begin() + 1, host::ObjectId{});
    host::ObjectIdList uninformed = {a1};
    kxostd::StdDwg_SplitByInfo(ids, uninformed);
    EXPECT_EQ(ids, (host::ObjectIdList{a1, a3}));
    EXPECT_EQ(uninformed, (host::ObjectIdList{a2}));
}

TEST_F(FramesTest, ADrawingWithoutSheetNumbersCollectsNone)
{
    (void)AddText(100, 100, L"A-1", L"0");
    host::ObjectIdList ids;
    EXPECT_FALSE(kxostd::StdDwg_CollectSheetNoTexts(ids));
    EXPECT_TRUE(ids.empty());
}

}  // namespace
}  // namespace kxostd_test
