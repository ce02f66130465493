// The texts a stool's record lines share, and a member's and a board's line, byte for byte.
#include "AddIn/3DStep/records/stool_records.h"

#include "host/base/encoding.h"
#include "host/geom/extents.h"

#include <gtest/gtest.h>

namespace step {
namespace {

// Kind 0 gives AN and drops the L in front of the size; kind 1 gives TS and keeps the size whole.
// Only the tube fills the two dimensions, from the numbers before the wall thickness. An empty
// size leaves the size and dimensions empty but still yields the section.
TEST(StoolRecords, TheSectionSizeAndDimensionsFollowTheKindAndSize)
{
    const struct {
        int kind;
        const wchar_t* size;
        const wchar_t *section, *shown, *dimension1, *dimension2;
    } cases[] = {
        {0, L"L-50x50x6", L"AN", L"-50x50x6", L"", L""},
        {1, L"100x50x3.2", L"TS", L"100x50x3.2", L"100", L"50"},
        {1, L"60x3.2", L"TS", L"60x3.2", L"60", L"60"},  // two numbers: the side twice
        {0, L"", L"AN", L"", L"", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.size));
        const StoolRecordTexts texts = MakeStoolRecordTexts(c.kind, c.size, 1200, 4700, true);
        EXPECT_EQ(texts.section, c.section);
        EXPECT_EQ(texts.size, c.shown);
        EXPECT_EQ(texts.dimension1, c.dimension1);
        EXPECT_EQ(texts.dimension2, c.dimension2);
    }
}

// A member's line holds its two end points and its roll, passed in radians and written in degrees.
// A board's line holds the axis through its middle, from the far end back: y (0 + 500) / 2 = 250,
// z (470 + 500) / 2 = 485, followed by width 500 and thickness 30.
TEST(StoolRecords, AMembersAndABoardsLinesAreWrittenFieldByField)
{
    const StoolRecordTexts texts = MakeStoolRecordTexts(0, L"L-50x50x6", 1200, 4700, true);
    EXPECT_EQ(StoolMemberLine(texts, {25, 25, 0}, {25, 25, 420}, 0),
              L"||1200|4700||AN|-50x50x6|25,25,0|25,25,420||||||||||||||||||||0|||");
    EXPECT_EQ(StoolBoardLine(texts, host::Extents3d({0, 0, 470}, {400, 500, 500})),
              L"||1200|4700||BOX||400,250,485|0,250,485||||||500|30|||||||||||||0|||");

    // Without a project the EL field stays empty although 4700 is passed in; its separators
    // remain, so later fields keep their places.
    const StoolRecordTexts noProject = MakeStoolRecordTexts(0, L"L-50x50x6", 1200, 4700, false);
    EXPECT_EQ(StoolMemberLine(noProject, {25, 25, 0}, {25, 25, 420}, 3.141592653589793 / 2),
              L"||1200|||AN|-50x50x6|25,25,0|25,25,420||||||||||||||||||||90|||");

    // Numbers keep six significant digits, so 1234567 becomes 1.23457e+06 and 12345.67 becomes
    // 12345.7.
    const StoolRecordTexts tube = MakeStoolRecordTexts(1, L"100x50x3.2", 1234567, 12345.67, true);
    EXPECT_EQ(StoolMemberLine(tube, {0, 0, 0}, {1, 2, 3}, 3 * 3.141592653589793 / 2),
              L"||1.23457e+06|12345.7||TS|100x50x3.2|0,0,0|1,2,3||||||100|50|||||||||||||270|||");
}

}  // namespace
}  // namespace step
