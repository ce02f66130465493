// Side-note editing: the nearest note of a part (ties to the earlier text), the size the dialog
// shows and the height it places, the angle and base position written into the part's block,
// the dialog's Esc refused while a note follows the cursor, and "一括" turning the notes to read
// horizontally about their centres, stopped by a user break. KX_ANNO_NOTEMOD runs directly with
// its input queued.
#include "anno_placement_fixture.h"

#include "tarvo/annotation/note_modify_dialog.h"
#include "tarvo/annotation/side_notes.h"

#include "host/base/paths.h"
#include "host/db/entities/text.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <variant>

namespace tarvo::testing {
namespace {

namespace annotation = tarvo::annotation;
using NoteInput = std::variant<host::EnterKey, host::EscapeKey, host::CursorMove, host::PickAtPoint,
                               host::UiAction>;
// Radians per degree: multiply to turn degrees into radians, divide to go back, as Degrees() does.
constexpr double kNoteDeg = std::numbers::pi / 180.0;

// Tests queue all input first and then call the command, which takes it from the queue as if a
// user were typing. Queue, transcript, drawing scale and open dialog are shared between tests, so
// SetUp and TearDown put them into a known state.
class SideNoteTest : public AnnoPlacementTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AnnoPlacementTest::SetUp());
        // The scale enters each size calculation: paper size = height x block scale / 50. Another
        // value would change both the 5.00 shown and the 75 placed below.
        KxComn_SetScale(50.0);
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // Input that a failed test left behind is dropped first, and the editing state is reset
        // while the base fixture is still up.
        host::InputQueue::Get().Clear();
        ResetSideNoteEditing();
        AnnoPlacementTest::TearDown();
    }
    // An equipment part at (1000, 1000), block scale 2, rotation 30, with two side notes of
    // height 125 at (10, 0) and (-10, 0) in its block, equally far from its origin.
    host::ObjectId Part(const std::wstring& name = L"KK-101", bool twinOfA = false)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = {1000, 1000, 0};
        spec.rotationDeg = 30;
        spec.linkKind = 0;
        spec.attributes = {{L"S401", L"2500"}};
        spec.texts = {{L"0", {10, 0, 0}, L"A"}, {L"0", {-10, 0, 0}, L"B"}};
        if (twinOfA)
            spec.texts.push_back({L"0", {10, 0, 0}, L"A"});  // at A's place: one distance from anywhere
        const host::ObjectId part = builder->Place(spec);
        // Scale and text height are set after placing. The scale of 2 and the turn of 30 degrees
        // are there so that a missed conversion between block and drawing shows up in the results.
        auto reference = host::OpenForWrite<host::BlockReference>(part);
        (void)reference->SetScaleFactors(host::Scale3d(2, 2, 2));
        for (const host::ObjectId id : LiveIds(reference->ReferencedBlockId()))
            if (auto text = host::OpenForWrite<host::Text>(id))
                (void)text->SetHeight(125.0);
        return part;
    }
    // Texts are listed in block order, so the first is A and the second B; with twinOfA the third
    // is the copy lying on A.
    std::vector<host::ObjectId> Notes(host::ObjectId part)
    {
        std::vector<host::ObjectId> notes;
        auto reference = host::OpenForRead<host::BlockReference>(part);
        for (const host::ObjectId id : LiveIds(reference->ReferencedBlockId()))
            if (host::OpenForRead<host::Text>(id))
                notes.push_back(id);
        return notes;
    }
    static void Queue(const std::vector<NoteInput>& inputs)
    {
        // Clearing first keeps events left by an earlier command in the same test from being read
        // ahead of the new ones.
        host::InputQueue::Get().Clear();
        for (const NoteInput& input : inputs)
            std::visit([](const auto& event) { host::InputQueue::Get().Push(event); }, input);
    }
    static host::UiAction Set(int id, const std::wstring& text)
    {
        return {.windowId = note_dialog::kResource, .controlId = id, .verb = host::UiVerb::Set,
                .value = text};
    }
    static host::UiAction Check(int id)
    {
        return {.windowId = note_dialog::kResource, .controlId = id, .verb = host::UiVerb::Check,
                .value = 1};
    }
    static host::PickAtPoint At(double x, double y) { return {{x, y, 0}, std::nullopt}; }
    static host::PickAtPoint At(const host::Point3d& p) { return {{p.x, p.y, 0}, std::nullopt}; }
    // The centre of a note's extents in the drawing.
    static host::Point3d CentreInDrawing(host::ObjectId part, host::ObjectId note)
    {
        // The extents are in block coordinates. Their centre is found first and then carried into
        // the drawing in one step by the block's scale, turn and insertion point.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        const auto extents = host::OpenForRead<host::Text>(note)->GeomExtents();
        const host::Point3d local{(extents->Min().x + extents->Max().x) / 2,
                                  (extents->Min().y + extents->Max().y) / 2, 0};
        return reference->BlockTransform() * local;
    }
    static double Degrees(double radians)
    {
        // Brings an angle into -180 to 180, so that full turns do not matter: 370 becomes 10 and
        // 330 becomes -30.
        return std::remainder(radians / kNoteDeg, 360.0);
    }
};

TEST_F(SideNoteTest, OfTwoNotesAtOneDistanceTheEarlierIsTakenWithThePartsScaleAndRotation)
{
    const host::ObjectId part = Part(L"KK-101", true);
    const std::vector<host::ObjectId> notes = Notes(part);
    ASSERT_EQ(notes.size(), 3u);
    const host::Point3d a = CentreInDrawing(part, notes[0]);
    const host::Point3d b = CentreInDrawing(part, notes[1]);
    // The point is 50 away from the centre of A (30 across, 40 down). A and its twin share place
    // and text, so nothing but their order in the block can decide between them.
    const auto note = annotation::FindNearestSideNote(part, {a.x + 30, a.y - 40, 0});
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, notes[0]) << "the earlier of two at one distance";
    EXPECT_DOUBLE_EQ(note->blockScale, 2.0);
    EXPECT_NEAR(note->rotationRad, 30 * kNoteDeg, 1e-12);
    EXPECT_NEAR(note->height, 125.0, 1e-12);
    EXPECT_EQ(annotation::FindNearestSideNote(part, b)->string, L"B");
    EXPECT_EQ(annotation::FindNearestSideNote(part, a)->string, L"A");
    // A null part gives an empty result, so callers have to test it before reading the note.
    EXPECT_FALSE(annotation::FindNearestSideNote(host::ObjectId{}, {0, 0, 0}));
}

TEST_F(SideNoteTest, BasePositionsMapToTheirCodesAndAnyOtherTextIsLeftBaseline)
{
    // Codes run from 1 to 9, row by row from top left to bottom right. Unknown and empty text
    // share 7 with bottom left, so the code alone does not tell whether the text was recognised.
    const std::pair<const wchar_t*, int> rows[] = {{L"左上", 1}, {L"中上", 2}, {L"右上", 3},
                                                   {L"左中", 4}, {L"中中", 5}, {L"右中", 6},
                                                   {L"左下", 7}, {L"中下", 8}, {L"右下", 9},
                                                   {L"真ん中", 7}, {L"", 7}};
    for (const auto& [text, code] : rows)
        EXPECT_EQ(annotation::SideNoteBaseCode(text), code) << host::ToUtf8(text);
}

TEST_F(SideNoteTest, ThePickedNoteShowsItsPaperSizeAndIsPlacedWithTheDialogsValues)
{
    const host::ObjectId part = Part();
    const host::ObjectId a = Notes(part).front();
    // 125 high at block scale 2 in a 1:50 drawing: size 5.00.
    const host::Point3d onA = CentreInDrawing(part, a);
    // Escape after the pick ends the command without placing the note but leaves the dialog open,
    // which lets the test read what the pick filled in.
    Queue({At(onA), host::EscapeKey{}});
    AnnoNoteMod_Command();
    ASSERT_NE(SideNoteDialog(), nullptr);
    EXPECT_EQ(SideNoteDialog()->Item(note_dialog::kSize).Text(), L"5.00");
    EXPECT_EQ(SideNoteDialog()->Item(note_dialog::kText).Text(), L"A");

    // The order is that of a user: pick the note, change the values while it follows the cursor,
    // move, then click its place. The size box is ticked before the size is set; with it off a
    // note keeps its height.
    Queue({At(onA), Check(note_dialog::kSizeOn), Set(note_dialog::kSize, L"3"),
           Set(note_dialog::kAngle, L"90"), Set(note_dialog::kText, L"AHU-1"),
           Set(note_dialog::kBase, L"真ん中"), host::CursorMove{{1200, 1300, 0}}, At(1200, 1300)});
    AnnoNoteMod_Command();
    auto text = host::OpenForRead<host::Text>(a);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->TextString(), L"AHU-1");
    // 3 x 50 / 2 = 75: the drawing scale turns the paper size into a height, and dividing by the
    // block scale makes up for the part doubling whatever is in its block.
    EXPECT_NEAR(text->Height(), 75.0, 1e-9) << "size 3 / block scale 2 x 50";
    EXPECT_NEAR(Degrees(text->RotationRad()), 60.0, 1e-9) << "90 less the part's 30";
    EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Left);
    EXPECT_EQ(text->VerticalMode(), host::TextVertMode::Base);
    // (200, 300) from the insertion point, halved and turned back by 30 degrees.
    const double c = std::cos(-30 * kNoteDeg), s = std::sin(-30 * kNoteDeg);
    // The offset (200, 300) halves to (100, 150), and turning it by -30 degrees gives about
    // (161.6, 79.9). Scale and turn of the part are both undone because the position is stored in
    // block coordinates.
    EXPECT_NEAR(text->Position().x, 100 * c - 150 * s, 1e-9);
    EXPECT_NEAR(text->Position().y, 100 * s + 150 * c, 1e-9);
    // An empty queue shows that the command read every event, including the final click, and did
    // not end early.
    EXPECT_EQ(host::InputQueue::Get().Size(), 0u);
}

TEST_F(SideNoteTest, AnAngleBeyondTheLimitsBringsTheMessageAndIsUsedAsTyped)
{
    const host::ObjectId part = Part();
    const host::ObjectId a = Notes(part).front();
    // The size box is left alone here, so angle and position are the values this run changes.
    Queue({At(CentreInDrawing(part, a)), Set(note_dialog::kAngle, L"400"),
           host::CursorMove{{1100, 1000, 0}}, At(1100, 1000)});
    AnnoNoteMod_Command();
    // The message is a warning and does not stop the command: the note is still placed, with 400 -
    // 30 = 370 degrees, which is the same as 10.
    EXPECT_FALSE(host::Transcript::Get().MessageBoxes().empty()) << "the standard message";
    auto text = host::OpenForRead<host::Text>(a);
    // 400 reads as 40 in the drawing: 10 inside the part turned by 30.
    EXPECT_NEAR(Degrees(text->RotationRad()), 10.0, 1e-9);
}

TEST_F(SideNoteTest, ClosingTheDialogWhileANoteFollowsTheCursorDoesNothing)
{
    const host::ObjectId part = Part();
    // The close request arrives between the pick and the placing click. If it were obeyed, the
    // dialog would be gone and the note would not reach the clicked point.
    Queue({At(CentreInDrawing(part, Notes(part).front())), host::UiAction{.windowId = note_dialog::kResource,
                                          .verb = host::UiVerb::Close, .value = host::kIdCancel},
           host::CursorMove{{1100, 1000, 0}}, At(1100, 1000)});
    AnnoNoteMod_Command();
    EXPECT_NE(SideNoteDialog(), nullptr);
    auto text = host::OpenForRead<host::Text>(Notes(part).front());
    // The click is (100, 0) from the insertion point, halved to 50 and turned back by 30 degrees,
    // which gives x of about 43.3 in the block.
    EXPECT_NEAR(text->Position().x, 50 * std::cos(30 * kNoteDeg), 1e-9) << "placed all the same";
}

TEST_F(SideNoteTest, EmptyInputAtThePromptClosesTheDialog)
{
    (void)Part();
    // Enter at the pick prompt closes the dialog, whereas Escape after a pick leaves it open.
    Queue({host::EnterKey{}});
    AnnoNoteMod_Command();
    EXPECT_EQ(SideNoteDialog(), nullptr);
}

// Works on a dialog it creates and owns itself, without running the command. SetUp already clicks
// the all-at-once button, so every test here starts in that mode and has only to call RunAll().
class SideNoteAllTest : public SideNoteTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SideNoteTest::SetUp());
        dialog = std::make_unique<NoteModify>(&host::MainFrame());
        ASSERT_TRUE(dialog->CreateModeless(&host::MainFrame()));
        ASSERT_TRUE(dialog->ApplyAction({.windowId = note_dialog::kResource,
                                         .controlId = note_dialog::kAllAtOnce,
                                         .verb = host::UiVerb::Click}));
    }
    void TearDown() override
    {
        // The dialog goes first, while the state that the base TearDown clears is still there.
        dialog.reset();
        SideNoteTest::TearDown();
    }
    void RunAll()
    {
        ASSERT_TRUE(dialog->ApplyAction({.windowId = note_dialog::kResource,
                                         .controlId = note_dialog::kRunAll,
                                         .verb = host::UiVerb::Click}));
    }
    std::unique_ptr<NoteModify> dialog;
};

TEST_F(SideNoteAllTest, WithSizeOffEveryTurnedNoteReadsHorizontallyAboutItsCentre)
{
    const host::ObjectId part = Part();
    const host::ObjectId a = Notes(part).front(), b = Notes(part).back();
    {
        // The inner scope closes the note before the run opens it. -30 in the block plus the
        // part's 30 makes 0 in the drawing, so this note already reads horizontally.
        auto horizontal = host::OpenForWrite<host::Text>(b);
        (void)horizontal->SetRotationRad(-30 * kNoteDeg);  // reads at 0 in the drawing
    }
    auto centre = [](host::ObjectId id) {
        const auto extents = host::OpenForRead<host::Text>(id)->GeomExtents();
        return host::Point3d{(extents->Min().x + extents->Max().x) / 2,
                             (extents->Min().y + extents->Max().y) / 2, 0};
    };
    // Taken before the run, because the turn moves the text's position and leaves the centre of
    // its extents as the one point that can be compared.
    const host::Point3d before = centre(a);
    const host::Point3d untouched = host::OpenForRead<host::Text>(b)->Position();
    EXPECT_FALSE(dialog->Item(note_dialog::kText).IsEnabled()) << "all-at-once mode";
    RunAll();
    auto turned = host::OpenForRead<host::Text>(a);
    // A stood at 0 in the block and so read at 30 in the drawing; -30 in the block cancels the
    // turn of the part.
    EXPECT_NEAR(Degrees(turned->RotationRad()), -30.0, 1e-9);
    EXPECT_NEAR(turned->Height(), 125.0, 1e-9) << "size off";
    // Closed by hand because centre() opens the same text again just below.
    turned.Close();
    EXPECT_NEAR(centre(a).x, before.x, 1e-6);
    EXPECT_NEAR(centre(a).y, before.y, 1e-6);
    const host::Point3d after = host::OpenForRead<host::Text>(b)->Position();
    // Compared exactly, without a tolerance: a note that is skipped keeps its stored numbers,
    // while one turned by zero degrees could pick up rounding.
    EXPECT_EQ(after.x, untouched.x) << "a note that reads horizontally stays";
    EXPECT_EQ(after.y, untouched.y);
}

TEST_F(SideNoteAllTest, AUserBreakStopsBeforeTheNextPart)
{
    const host::ObjectId part = Part();
    (void)Part(L"RB-201");
    host::InputQueue::Get().Clear();
    // Escape is waiting before the run starts, so the break is found before the first part and not
    // halfway through. A note that had been handled would stand at -30 degrees instead of 0.
    host::InputQueue::Get().Push(host::EscapeKey{});
    RunAll();
    EXPECT_NEAR(host::OpenForRead<host::Text>(Notes(part).front())->RotationRad(), 0.0, 1e-12);
    bool printed = false;
    // The message is searched for within each line, so other text around it or before it in the
    // transcript does not matter.
    for (const std::wstring& line : host::Transcript::Get().Lines())
        printed = printed || line.find(L"処理は中断されました。") != std::wstring::npos;
    EXPECT_TRUE(printed);
}

TEST_F(SideNoteAllTest, TheDialogRendersToAPicture)
{
    const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "anno_side_notes";
    fs::create_directories(out);
    // The check covers the status of the rendering, not the look of the picture, which is left in
    // the output folder to be viewed. An existing folder is no obstacle to create_directories.
    EXPECT_EQ(host::RenderWindowToPng(dialog->Handle(), host::PathToText(out / "5000.png")),
              host::Status::Ok);
}

}  // namespace
}  // namespace tarvo::testing
