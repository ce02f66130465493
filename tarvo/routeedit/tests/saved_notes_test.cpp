// The notes of a route part remembered before its block is replaced, and the look-up that places
// a note again: as it stood, or rescaled when the drawing scale changes (the offset from the
// route's edge and the height follow the scale).
#include "tarvo/common/rebuild/saved_notes.h"

#include "tarvo/common/drawing_scale.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/common/routines/shared_values.h"
#include "tarvo/app/tests/hide_fixture.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/entities/text.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Draws ducts with notes in their blocks, gathers the notes with BuildRouteSizeNoteText, and asks
// LookupSavedNote for the text, place and height to use when a note is written again. The look-up
// takes no list and reads the shared SavedNotes(), so the build has to come first. A scale change
// is switched on between the two calls, so that notes are saved as they stood and rescaled only
// when fetched. TearDown resets the list, the flags and the scale factors, which all outlive a
// test.
class SavedNotesTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        for (const std::wstring& layer : {KXANNOSIZE_LAYER, KXANNOFL_LAYER, KXRTSIGN_LAYER})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
        routeedit::SavedNotes().clear();
    }
    void TearDown() override
    {
        scaleChangeRunning = 0;
        routeedit::RescaleNotes = 0;
        ScaleChange() = {};
        ResetSharedRoutineValues();
        routeedit::SavedNotes().clear();
        HideDrawingTest::TearDown();
    }
    // A rectangular duct piece 400 wide from a to b.
    host::ObjectId Duct(const host::Point3d& a, const host::Point3d& b)
    {
        HidePartSpec spec;
        spec.lines = {{a, b}};
        spec.connects = {a, b};
        spec.lengths = spec.connects;
        spec.link = L"2|0|0|0|01|0";
        // With S121 at 400 the edges of the duct lie 200 from its axis, and the offsets in the
        // tests are counted from there.
        spec.attributes = {{L"S121", L"400"}, {L"S016", L"KAKU"}, {L"S120", L"250"}};
        return Part(spec);
    }
    void AddNote(host::ObjectId part, const std::wstring& layer, const std::wstring& text,
                 const host::Point3d& at, const host::Point3d* alignment = nullptr)
    {
        auto note = std::make_unique<host::Text>(at, text, 100);
        (void)note->SetLayer(layer);
        // A centred text is placed by its alignment point. The test passes 0,0,0 as the plain
        // position, so it can tell which of the two was saved.
        if (alignment != nullptr) {
            (void)note->SetHorizontalMode(host::TextHorzMode::Center);
            (void)note->SetAlignmentPoint(*alignment);
        }
        // The block id is fetched first, and the reference is closed again before the block record
        // is opened for writing.
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(part))
            block = reference->BlockRecordId();
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        ASSERT_TRUE(record);
        ASSERT_TRUE(record->AppendEntity(std::move(note)));
    }
    // A change from 1:50 to 1:100 whose size notes (kind 2) are 1.2 times larger at 1:100.
    static void ChangeFrom50To100()
    {
        ScaleChange().registered = 50;
        ScaleChange().current = 100;
        scaleChangeRunning = 1;
        // Row 1 serves kind 2. Its last two values are the factors for 1:50 and 1:100, so a height
        // of 100 becomes 100 * 2 * 1.2 / 1.0 = 240.
        SharedRoutineValues().annoScaleFactors[1] = {1, 1, 1, 1.0, 1.2};
    }
};

TEST_F(SavedNotesTest, TheNotesOfThePartAreRememberedWithTheirOffsetFromTheRoutesEdge)
{
    const host::ObjectId duct = Duct({0, 0, 0}, {1000, 0, 0});
    AddNote(duct, KXANNOSIZE_LAYER, L"400x250", {300, 250, 0});
    AddNote(duct, KXANNOFL_LAYER, L"FL+2500", {600, -300, 0});
    AddNote(duct, KXRTSIGN_LAYER, L"SA", {800, 250, 0});
    const host::Point3d centre(450, 320, 0);
    AddNote(duct, KXANNOSIZE_LAYER, L"second", {0, 0, 0}, &centre);
    // This blank entry is put in beforehand to show that the build empties the list: with it left
    // in there would be four notes.
    routeedit::SavedNotes().push_back({});

    ASSERT_EQ(BuildRouteSizeNoteText(duct, 2, routeedit::SavedNotes(), 2), 1);

    const auto& notes = routeedit::SavedNotes();
    ASSERT_EQ(notes.size(), 3u) << "the list starts empty; route signs are no size notes";
    EXPECT_EQ(notes[0].text, L"400x250");
    EXPECT_DOUBLE_EQ(notes[0].halfSize, 200) << "a rectangular duct's width S121";
    EXPECT_NEAR(notes[0].offset, 50, 1e-9) << "250 from the axis, 50 from the edge";
    EXPECT_TRUE(notes[0].side);
    EXPECT_EQ(notes[1].layer, KXANNOFL_LAYER);
    EXPECT_FALSE(notes[1].side);
    // The position is the text's baseline, so below the route it is the top of the text that faces
    // the edge: 300 - 200 - 100 = 0.
    EXPECT_NEAR(notes[1].offset, 0, 1e-9) << "below: 100 from the edge less the text height";
    // The route sign was skipped, so the centred note, added fourth, is the third one saved.
    EXPECT_NEAR(notes[2].position.x, 450, 1e-9) << "a justified text by its alignment point";
    EXPECT_NEAR(notes[2].position.y, 320, 1e-9);

    routeedit::SavedNotes().clear();
    ASSERT_EQ(BuildRouteSizeNoteText(duct, 2, routeedit::SavedNotes(), 0), 1);
    EXPECT_NEAR(routeedit::SavedNotes()[0].offset, 250, 1e-9) << "mode 0 measures from the axis";

    HidePartSpec tee;
    tee.lines = {{{0, 0, 0}, {100, 0, 0}}};
    tee.connects = {{0, 0, 0}, {100, 0, 0}, {50, 50, 0}};
    // The tee is refused with -1, and the notes saved by the call before are gone as well.
    EXPECT_EQ(BuildRouteSizeNoteText(Part(tee), 2, routeedit::SavedNotes(), 2), -1);
    EXPECT_TRUE(routeedit::SavedNotes().empty());
}

TEST_F(SavedNotesTest, AScaleChangeFrom50To100DoublesTheOffsetAndScalesTheHeight)
{
    struct Case {
        const char* what;
        host::Point3d a, b;
        const std::wstring* layer;
        host::Point3d note;
        int type;
        host::Point3d want;
    };
    // Above the duct the offset 50 doubles to 100, and with the half width 200 the note lands at y
    // 300. Below it the offset is 0 and stays 0, so the baseline lies 200 + 240 = 440 under the
    // axis. In the last case the place (300, 300) turned by 180 degrees becomes (-300, -300).
    const Case cases[] = {
        {"above a left-to-right duct", {0, 0, 0}, {1000, 0, 0}, &KXANNOSIZE_LAYER,
         {300, 250, 0}, 2, {300, 300, 0}},
        // 100 below the edge, baseline 300 below the axis: the text's top stays at the edge
        // and the larger text hangs below it.
        {"below it", {0, 0, 0}, {1000, 0, 0}, &KXANNOFL_LAYER, {600, -300, 0}, 2,
         {600, -440, 0}},
        // Type 1 answers in the part's own direction: turned back by its 180 degrees.
        {"above a right-to-left duct", {1000, 0, 0}, {0, 0, 0}, &KXANNOSIZE_LAYER,
         {300, 250, 0}, 1, {-300, -300, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        routeedit::SavedNotes().clear();
        // The flag is still set from the case before and has to be off while the notes are
        // gathered.
        scaleChangeRunning = 0;
        const host::ObjectId duct = Duct(c.a, c.b);
        AddNote(duct, *c.layer, L"N", c.note);
        ASSERT_EQ(BuildRouteSizeNoteText(duct, 2, routeedit::SavedNotes(), 2), 1);
        ChangeFrom50To100();

        std::wstring text;
        double height = 0, width = 0, rotation = 0;
        host::Point3d at;
        // Starting at -1 shows that the 0 expected below was written by the look-up.
        int horizontal = -1, vertical = -1;
        ASSERT_EQ(LookupSavedNote(text, height, width, rotation, at, horizontal, vertical,
                                  *c.layer, 2, c.type, 2),
                  1);
        EXPECT_EQ(text, L"N");
        EXPECT_NEAR(height, 100 * 2 * 1.2 / 1.0, 1e-9) << "height x 2 G(100) / G(50)";
        EXPECT_DOUBLE_EQ(width, 1.0);
        EXPECT_EQ(horizontal, 0);
        EXPECT_NEAR(at.x, c.want.x, 1e-9);
        EXPECT_NEAR(at.y, c.want.y, 1e-9);
    }
}

TEST_F(SavedNotesTest, OutsideAScaleChangeTheNoteComesBackAsItStoodAndAMissingLayerFindsNone)
{
    const host::ObjectId duct = Duct({0, 0, 0}, {1000, 0, 0});
    AddNote(duct, KXANNOSIZE_LAYER, L"400x250", {300, 250, 0});
    ASSERT_EQ(BuildRouteSizeNoteText(duct, 2, routeedit::SavedNotes(), 2), 1);

    // None of these is a value the saved note would give, so a miss that wrote to them would show.
    // The caller's own values must survive a result of 0.
    std::wstring text = L"mine";
    double height = 7, width = 0.5, rotation = 0.25;
    host::Point3d at(1, 2, 0);
    int horizontal = 3, vertical = 3;
    EXPECT_EQ(LookupSavedNote(text, height, width, rotation, at, horizontal, vertical,
                              KXANNOFL_LAYER, 2, 2, 2),
              0);
    EXPECT_EQ(text, L"mine");
    EXPECT_EQ(height, 7);
    EXPECT_EQ(at.x, 1);
    EXPECT_EQ(horizontal, 3);

    // No change is running and RescaleNotes is 0, so the saved height and place come back without
    // any calculation.
    ASSERT_EQ(LookupSavedNote(text, height, width, rotation, at, horizontal, vertical,
                              KXANNOSIZE_LAYER, 2, 2, 2),
              1);
    EXPECT_EQ(text, L"400x250");
    EXPECT_EQ(height, 100);
    EXPECT_NEAR(at.x, 300, 1e-9);
    EXPECT_NEAR(at.y, 250, 1e-9);

    // The single/double-line switch rescales as a scale change does.
    ScaleChange().registered = ScaleChange().current = 100;
    // scaleChangeRunning stays 0 here, so this flag alone starts the rescaling. With equal scales
    // the offset 50 is multiplied by 1, and 200 + 50 gives the old y of 250.
    routeedit::RescaleNotes = 1;
    // Factors of 1 throughout keep the size table from changing the result.
    SharedRoutineValues().annoScaleFactors[1] = {1, 1, 1, 1, 1};
    ASSERT_EQ(LookupSavedNote(text, height, width, rotation, at, horizontal, vertical,
                              KXANNOSIZE_LAYER, 2, 2, 2),
              1);
    EXPECT_NEAR(at.y, 250, 1e-9) << "the same scale keeps the place";
}

}  // namespace
}  // namespace tarvo::testing
