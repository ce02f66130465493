/*
 * Checks that highlighting a frame recolours the entities in it and that switching it off gives
 * each its own colour back. The colour from before is stored on the entity itself as extended
 * data, and this mark also tells a highlighted entity from others. SetUp places four entities with
 * different colours in the first frame and one in the next, so that the tests can see both what
 * changes and what must not.
 */
#include "AddIn/KXOStdInfo/frames/frame_marks.h"

#include "AddIn/KXOStdInfo/frames/sheet_numbers.h"
#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"
#include "hostutil/xdata_core.h"

namespace kxostd_test {
namespace {

class FrameMarksTest : public StdInfoFixture {
protected:
    void SetUp() override
    {
        StdInfoFixture::SetUp();
        ASSERT_TRUE(kxostd::StdDwg_ReadLayerSettings());
        sheetNo = AddText(100, 100, L"A-1", L"5", 3);
        // 256 and 0 mean by layer and by block; they must come back as such and not as the colour
        // they resolve to.
        byLayer = AddLine(200, 200, 300, 300, L"0", 256);
        byBlock = AddLine(200, 300, 300, 400, L"0", 0);
        red = AddLine(200, 400, 300, 500, L"0", 1);
        // Frames are 28000 wide, so x 30000 lies in the second column.
        otherFrame = AddLine(30000, 100, 30100, 100, L"0", 5);
    }
    static bool Marked(host::ObjectId id) { return hostutil::HasXData(id, kxostd::kCheckApp); }

    host::ObjectId sheetNo, byLayer, byBlock, red, otherFrame;
};

TEST_F(FrameMarksTest, OnTwiceThenOffRestoresTheColoursOfBeforeTheFirstOn)
{
    SetStd(L"変更色", L"6");
    kxostd::StdDwg_MarkFrames({sheetNo}, true);
    for (const host::ObjectId id : {sheetNo, byLayer, byBlock, red}) {
        EXPECT_EQ(ColorOf(id), 6);
        EXPECT_TRUE(Marked(id));
    }
    host::StringList kept;
    ASSERT_EQ(hostutil::ReadXDataStrings(byLayer, kxostd::kCheckApp, kept),
              hostutil::XDataRead::Found);
    EXPECT_EQ(kept, (host::StringList{L"256"}));
    EXPECT_EQ(ColorOf(otherFrame), 5);
    EXPECT_FALSE(Marked(otherFrame));

    // A second run must not store the highlight colour 6 as the original; the stored 256 would be
    // lost and the restore below would give 6.
    kxostd::StdDwg_MarkFrames({sheetNo}, true);
    kxostd::StdDwg_MarkFrames({sheetNo}, false);
    EXPECT_EQ(ColorOf(sheetNo), 3);
    EXPECT_EQ(ColorOf(byLayer), 256);
    EXPECT_EQ(ColorOf(byBlock), 0);
    EXPECT_EQ(ColorOf(red), 1);
    for (const host::ObjectId id : {sheetNo, byLayer, byBlock, red})
        EXPECT_FALSE(Marked(id));
}

TEST_F(FrameMarksTest, WithoutADataFolderTheHighlightIsRed)
{
    UnsetDataFolder();
    kxostd::StdDwg_MarkFrames({sheetNo}, true);
    EXPECT_EQ(ColorOf(byLayer), 1);
    kxostd::StdDwg_MarkFrames({sheetNo}, false);
    EXPECT_EQ(ColorOf(byLayer), 256);
}

TEST_F(FrameMarksTest, AnEntityOnALockedLayerKeepsItsColourAndTheRestIsHighlighted)
{
    const host::ObjectId locked = AddLine(500, 500, 600, 600, L"LOCKED", 4);
    {
        auto table = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
        auto record = host::OpenForWrite<host::LayerRecord>(*table->GetId(L"LOCKED"));
        ASSERT_TRUE(record);
        ASSERT_EQ(record->SetLocked(true), host::Status::Ok);
    }
    kxostd::StdDwg_MarkFrames({sheetNo}, true);
    EXPECT_EQ(ColorOf(locked), 4);
    EXPECT_FALSE(Marked(locked));
    EXPECT_EQ(ColorOf(red), 1);
    EXPECT_TRUE(Marked(red));
    EXPECT_EQ(ColorOf(byLayer), 1);
    kxostd::StdDwg_MarkFrames({sheetNo}, false);
    EXPECT_EQ(ColorOf(locked), 4);
    EXPECT_EQ(ColorOf(byLayer), 256);
}

TEST_F(FrameMarksTest, AnEntityStillMarkedFromBeforeKeepsItsStoredColour)
{
    // The colour is 1 but the mark says 2, so the result shows which is used: switching on keeps
    // the old mark, and switching off restores 2.
    ASSERT_EQ(hostutil::WriteXDataStrings(red, kxostd::kCheckApp, {L"2"}),
              hostutil::XDataWrite::Written);
    kxostd::StdDwg_MarkFrames({sheetNo}, true);
    EXPECT_EQ(ColorOf(red), 1);  // left alone: its colour is 1 already
    kxostd::StdDwg_MarkFrames({sheetNo}, false);
    EXPECT_EQ(ColorOf(red), 2);
}

TEST_F(FrameMarksTest, TextsThatAreNoTextsOrLieInNoFrameAreSkipped)
{
    const host::ObjectId outside = AddText(-500, 100, L"X");
    // None of the three leads to a frame: a line is no text, x -500 lies left of the grid, and the
    // last id is null.
    kxostd::StdDwg_MarkFrames({byLayer, outside, host::ObjectId{}}, true);
    EXPECT_EQ(ColorOf(byLayer), 256);
    EXPECT_FALSE(Marked(byLayer));
}

}  // namespace
}  // namespace kxostd_test
