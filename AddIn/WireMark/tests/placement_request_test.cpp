// A symbol button's checks before a placement: every refusal with its message and the hand-over
// untouched, and what a passing mark or size text writes.
#include "AddIn/WireMark/palette/placement_request.h"

#include <gtest/gtest.h>

namespace {

using wiremark::RowControls;
using wiremark::WireCountHandover;

// The linetypes that a row's index picks from: 1 gives HIDDEN, and -1 means that no linetype is
// picked. The tests pass this list with the row's controls and the typed number to the two prepare
// functions, which return an empty string when they have filled the hand-over and the message to
// show when they refuse.
const host::StringList kNames = {L"Continuous", L"HIDDEN"};

TEST(PlacementRequest, EveryRefusalHasItsMessageAndWritesNothing)
{
    // The size flag picks the function under test. The field is the number as typed: the scale for
    // a mark, the text height for a size.
    struct Case {
        const char* sentence;
        bool size;
        RowControls row;
        const wchar_t* field;
        const wchar_t* message;
    };
    // Each row breaks one condition and leaves the others valid, so the message shows which check
    // refused. The empty symbol names are not a fault: a mark may have none, and a size text uses
    // none.
    const Case cases[] = {
        {"mark without a linetype",
         false,
         {L"IV", -1, L"J2.dxf"},
         L"1.0",
         L"線種が選択されていません。"},
        {"mark with scale 0",
         false,
         {L"IV", 0, L"J2.dxf"},
         L"0",
         L"条数スケールの指定が不正です。"},
        {"mark with a scale that is no number",
         false,
         {L"IV", 0, L""},
         L"x",
         L"条数スケールの指定が不正です。"},
        {"size without size text",
         true,
         {L"", 0, L"J2.dxf"},
         L"2.5",
         L"サイズ文字列が設定されていません。"},
        {"size without a linetype", true, {L"IV", -1, L""}, L"2.5", L"線種が選択されていません。"},
        {"size with a height below 0",
         true,
         {L"IV", 1, L""},
         L"-1",
         L"文字サイズの指定が不正です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        WireCountHandover handover;
        // A marker value: a refusal that wrote or cleared the text would show in the comparison
        // below.
        handover.sizeText = L"before";
        const std::wstring message =
            c.size ? wiremark::PrepareSizePlacement(c.row, c.field, kNames, handover)
                   : wiremark::PrepareMarkPlacement(c.row, c.field, L"sym", kNames, handover);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(handover.sizeText, L"before");
    }
}

TEST(PlacementRequest, AMarkWithoutASymbolFilePlacesWithAnEmptyPath)
{
    WireCountHandover handover;
    // A path left from an earlier placement must be replaced by the empty one, not kept.
    handover.symbolPath = L"old";
    EXPECT_EQ(wiremark::PrepareMarkPlacement({L"IV1.6", 1, L""}, L"2", L"sym", kNames, handover),
              L"");
    EXPECT_EQ(handover.symbolPath, L"");
    EXPECT_EQ(handover.linetypeName, L"HIDDEN");
    EXPECT_EQ(handover.linetypeIndex, 1);
    EXPECT_DOUBLE_EQ(handover.markScale, 2.0);
    // The same hand-over is used again, so the path has to go from empty to folder, backslash and
    // file name.
    EXPECT_EQ(
        wiremark::PrepareMarkPlacement({L"IV1.6", 0, L"J2.dxf"}, L"1", L"sym", kNames, handover),
        L"");
    EXPECT_EQ(handover.symbolPath, L"sym\\J2.dxf");
}

TEST(PlacementRequest, ASizeTextKeepsTheSymbolPathAndTakesTheHeight)
{
    WireCountHandover handover;
    // Set beforehand because a size placement must leave the path as it finds it.
    handover.symbolPath = L"sym\\J2.dxf";
    EXPECT_EQ(wiremark::PrepareSizePlacement({L"IV2.0", 0, L""}, L"3.5", kNames, handover), L"");
    EXPECT_EQ(handover.symbolPath, L"sym\\J2.dxf");
    EXPECT_EQ(handover.sizeText, L"IV2.0");
    EXPECT_DOUBLE_EQ(handover.textHeight, 3.5);
}

}  // namespace
