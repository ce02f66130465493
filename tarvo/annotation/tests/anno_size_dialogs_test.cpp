// The note dialogs: their columns, the leader check and direction radios, the values taken over
// when the mouse enters the drawing, Enter and Esc, the remembered positions; and the settings
// dialog 3500 with the values it keeps.
#include "anno_placement_fixture.h"

#include "tarvo/annotation/size_config_dialog.h"
#include "tarvo/annotation/size_dialogs.h"

#include "hostutil/drag/drag_data.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {
namespace {

namespace size_ids = tarvo::anno_size;
using ActionValue = std::variant<std::monostate, int, std::wstring>;

// Two ways of driving dialogs are needed. The note dialogs are modeless, so a test opens one and
// acts on it directly. The settings dialog is modal and its RunModal returns only after closing,
// so its input has to be queued beforehand.
class AnnoSizeDialogsTest : public AnnoPlacementTest {
protected:
    template <class D>
    std::unique_ptr<D> Open()
    {
        auto dialog = std::make_unique<D>(&host::MainFrame());
        // An expectation, not an assertion, because gtest's fatal assertions need a function that
        // returns void and this one returns the dialog.
        EXPECT_TRUE(dialog->CreateModeless(&host::MainFrame()));
        (void)dialog->Handle().Show(host::ShowCommand::Normal);
        return dialog;
    }
    static void Queue(int id, host::UiVerb verb, ActionValue value = {})
    {
        // Addressed to window 3500, the modal settings dialog. The events wait in the queue until
        // RunModal reads them.
        host::InputQueue::Get().Push(host::UiAction{
            .windowId = 3500, .controlId = id, .verb = verb, .value = std::move(value)});
    }
    static void Act(host::Dialog& dialog, int id, host::UiVerb verb, ActionValue value = {})
    {
        // A failing assertion here returns from this helper alone, and the calling test goes on.
        ASSERT_TRUE(dialog.ApplyAction(
            host::UiAction{.controlId = id, .verb = verb, .value = std::move(value)}));
        // Messages that the action posted are handled now, so the caller can check the result
        // straight away.
        host::PumpUntilIdle();
    }
    static bool Enabled(const host::Dialog& dialog, int id) { return dialog.Item(id).IsEnabled(); }
    struct Config {
        double textSize, gap, angle;
        int shape;
        double scale;
    };
    // Reads the values the settings dialog keeps after closing, not the contents of its controls.
    // That lets a test tell what was saved from what was merely typed.
    static Config Saved()
    {
        Config c{};
        GetAnnotationSizeConfig(c.textSize, c.gap, c.angle, c.shape, c.scale);
        return c;
    }
};

TEST_F(AnnoSizeDialogsTest, ThreePipesFillThreeEnabledColumns)
{
    const host::ObjectId pipes[] = {Pipe(0, L"100"), Pipe(600, L"125"), Pipe(1200, L"150")};
    // Picking fills the shared placement state in pick order, and the index of an item there is
    // also the number of its column in the dialog.
    for (const host::ObjectId pipe : pipes)
        ASSERT_EQ(AnnoPlace_TakePick(pipe, false), AnnoPick::Added);
    auto dialog = Open<AnnotationSize1>();
    // The reset comes before the columns are set: it brings all ten to the unused state, and
    // SetColumn then enables and fills those that have an item.
    dialog->ResetColumns();
    for (int i = 0; i < 3; ++i)
        dialog->SetColumn(i, AnnoPlace_State().items[static_cast<std::size_t>(i)]);
    const size_ids::SizeDialogIds& c = size_ids::PipeSizeIds();
    const wchar_t* shown[] = {L"100", L"125", L"150"};
    // The loop covers all ten columns, so with three pipes it also proves that columns 3 to 9 are
    // disabled and empty. A column that stayed enabled would invite values for an item that does
    // not exist.
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const bool used = i < 3;
        EXPECT_EQ(Enabled(*dialog, c.values[i]), used);
        EXPECT_EQ(Enabled(*dialog, c.suffixes[i]), used);
        EXPECT_EQ(dialog->Item(c.values[i]).Text(), used ? shown[i] : L"");
    }
    // The direction radios depend on the leader check, not on the number of columns, and that
    // check has not been clicked here.
    EXPECT_FALSE(Enabled(*dialog, c.vertical));
    EXPECT_FALSE(Enabled(*dialog, c.horizontal));
    // Counts the entries offered in the first suffix list.
    EXPECT_EQ(host::Send(dialog->Item(c.suffixes[0]), host::msg::kComboGetCount), 4);
}

TEST_F(AnnoSizeDialogsTest, TheLeaderCheckEnablesTheDirectionsAndTheRadiosSetTheDirection)
{
    auto dialog = Open<AnnotationSize1>();
    const size_ids::SizeDialogIds& c = size_ids::PipeSizeIds();
    // The first click switches the leader on and the second one below switches it off again, so
    // the radios are seen both enabled and disabled. No piece is picked, as this part of the
    // dialog works without items.
    Act(*dialog, c.leader, host::UiVerb::Click);
    EXPECT_TRUE(Enabled(*dialog, c.vertical));
    EXPECT_TRUE(Enabled(*dialog, c.horizontal));
    Act(*dialog, c.horizontal, host::UiVerb::Click);
    // The radio writes straight into the shared placement state, without waiting for the cursor to
    // enter the drawing.
    EXPECT_EQ(AnnoPlace_State().direction, 1);
    EXPECT_TRUE(AnnoPlace_State().leaderOn);
    Act(*dialog, c.leader, host::UiVerb::Click);
    EXPECT_FALSE(Enabled(*dialog, c.vertical));
    EXPECT_FALSE(Enabled(*dialog, c.horizontal));
}

TEST_F(AnnoSizeDialogsTest, EnteringTheDrawingTakesTheTypedValuesOver)
{
    ASSERT_EQ(AnnoPlace_TakePick(Pipe(0, L"100"), false), AnnoPick::Added);
    auto dialog = Open<AnnotationSize1>();
    dialog->ResetColumns();
    dialog->SetColumn(0, AnnoPlace_State().items[0]);
    const size_ids::SizeDialogIds& c = size_ids::PipeSizeIds();
    // Typing changes the controls alone. The piece was picked with 100, so reading 125A afterwards
    // shows that the values went from the dialog into the item.
    Act(*dialog, c.values[0], host::UiVerb::Set, std::wstring(L"125"));
    Act(*dialog, c.suffixes[0], host::UiVerb::Set, std::wstring(L"A"));
    // Sent, not posted, so the values have been taken over when the call returns. The message
    // number is also passed as the first parameter, and the dialog answers 0.
    EXPECT_EQ(host::Send(dialog->Handle(), DRAGMSG_FOCUS, DRAGMSG_FOCUS, 0), 0);
    EXPECT_EQ(AnnoPlace_ItemText(AnnoPlace_State().items[0]), L"125A");
}

TEST_F(AnnoSizeDialogsTest, TheElevationDialogStartsWithFLAndTakesLevels)
{
    // The second argument makes this an elevation item, which takes its value from the pipe's
    // level 2500 and not from its size 100.
    ASSERT_EQ(AnnoPlace_TakePick(Pipe(0, L"100", L"2500"), true), AnnoPick::Added);
    auto dialog = Open<AnnotationElev>();
    dialog->ResetColumns();
    dialog->SetColumn(0, AnnoPlace_State().items[0]);
    const size_ids::SizeDialogIds& c = size_ids::ElevationIds();
    EXPECT_EQ(dialog->Item(c.values[0]).Text(), L"2500");
    EXPECT_EQ(dialog->Item(c.suffixes[0]).Text(), L"FL");
    // The tenth column has no item and still shows FL, so the default belongs to the dialog and
    // not to the picked piece.
    EXPECT_EQ(dialog->Item(c.suffixes[9]).Text(), L"FL");
    Act(*dialog, c.values[0], host::UiVerb::Set, std::wstring(L"-300"));
    (void)host::Send(dialog->Handle(), DRAGMSG_FOCUS, DRAGMSG_FOCUS, 0);
    // The sign comes from the number itself: -300 with the suffix FL gives FL-300, with no plus
    // added between them.
    EXPECT_EQ(AnnoPlace_ItemText(AnnoPlace_State().items[0]), L"FL-300");
}

TEST_F(AnnoSizeDialogsTest, EnterEscAndTheCloseBoxLeaveTheDialogOpenAndItKeepsTheFocus)
{
    // The dialog accompanies a drag in the drawing, so the usual closing keys must not end it.
    auto dialog = Open<AnnotationSize3>();
    EXPECT_EQ(host::Send(dialog->Handle(), host::msg::kKeepFocus), 1);
    // 0x0D is Enter and 0x1B is Esc. They are posted and then pumped, so they take the way of real
    // key presses through the message loop.
    for (const int key : {0x0D, 0x1B}) {
        (void)host::Post(dialog->Handle(), host::msg::kKeyDown, key, 0);
        host::PumpUntilIdle();
        EXPECT_TRUE(dialog->Handle().Exists()) << key;
    }
    // Covers closing with either answer. The return value is ignored because what counts is that
    // the window still exists after the pump.
    for (const auto& verb : {ActionValue(std::wstring(L"ok")), ActionValue(std::wstring(L"cancel"))})
        (void)dialog->ApplyAction(host::UiAction{.verb = host::UiVerb::Close, .value = verb});
    host::PumpUntilIdle();
    EXPECT_TRUE(dialog->Handle().Exists());
}

TEST_F(AnnoSizeDialogsTest, EachClassReopensAtItsOwnLastPosition)
{
    auto pipe = Open<AnnotationSize1>();
    // The default position is read, not assumed, and the later checks are offsets from it. This
    // keeps the test independent of the screen.
    const host::RectPx first = pipe->Handle().PlacedRect();
    (void)pipe->Handle().Place({first.left + 300, first.top + 120, first.right + 300,
                                first.bottom + 120});
    // The dialog is destroyed before the next one opens, so its position has to be kept outside
    // the object.
    pipe.reset();
    auto elevation = Open<AnnotationElev>();
    // The elevation dialog opens at the same default left edge the pipe dialog had, not 300
    // further right. One position shared by the classes would fail here.
    EXPECT_EQ(elevation->Handle().PlacedRect().left, first.left) << "a position of its own";
    (void)elevation->Handle().Place({40, 50, 40 + 100, 50 + 30});
    elevation.reset();
    auto again = Open<AnnotationSize1>();
    const host::RectPx placed = again->Handle().PlacedRect();
    // Both offsets survive, 300 across and 120 down, although another class was opened and moved
    // in between.
    EXPECT_EQ(placed.left, first.left + 300);
    EXPECT_EQ(placed.top, first.top + 120);
    EXPECT_EQ(placed.right - placed.left, first.right - first.left) << "the size is kept";
    // Its 100 by 30 rectangle is not compared. The left and top edges are enough to show that the
    // two classes remember separate positions.
    auto elevationAgain = Open<AnnotationElev>();
    EXPECT_EQ(elevationAgain->Handle().PlacedRect().left, 40);
    EXPECT_EQ(elevationAgain->Handle().PlacedRect().top, 50);
}

TEST_F(AnnoSizeDialogsTest, TheSettingsBeforeAnyCloseAreThoseAtLoad)
{
    // These values apply until a settings dialog has been closed. The arrow shape exists twice,
    // here as 1 and in the placement state as 0, so a change to one must not be assumed to reach
    // the other.
    const Config c = Saved();
    EXPECT_EQ(c.textSize, 2.0);
    EXPECT_EQ(c.gap, 0.5);
    EXPECT_EQ(c.angle, 30.0);
    EXPECT_EQ(c.shape, 1) << "while the placement state starts at 0";
    EXPECT_EQ(c.scale, 1.0);
    EXPECT_EQ(AnnoPlace_State().arrowShape, 0);
}

TEST_F(AnnoSizeDialogsTest, TheAngleTakes35999AndRefuses360)
{
    namespace cfg = size_ids::size_config;
    struct Case {
        const wchar_t* angle;
        double saved;
    };
    // An angle is accepted from 0 up to but not including 360. A refused entry leaves the 30.0
    // from the reset in place, so 30.0 in the second column also marks the refused cases.
    const Case cases[] = {{L"359.99", 359.99}, {L"360", 30.0}, {L"-1", 30.0}, {L"0", 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.angle));
        // Without the reset, the 359.99 saved by the first case would still be there when 360 is
        // refused, and the comparison with 30.0 would fail.
        ResetAnnotationSizeConfig();
        // An accepted angle leaves two events unread, the message box answer and the Cancel. They
        // must not reach the next case's dialog.
        host::InputQueue::Get().Clear();
        Queue(cfg::kAngle, host::UiVerb::Set, std::wstring(c.angle));
        Queue(host::kIdOk, host::UiVerb::Click);
        // The same script serves both outcomes. After a refusal the message box takes this answer
        // and the Cancel closes the dialog, while an accepted OK closes it before either is read.
        host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
        Queue(host::kIdCancel, host::UiVerb::Click);
        AnnotationSizeConfig dialog(&host::MainFrame());
        (void)dialog.RunModal();
        EXPECT_DOUBLE_EQ(Saved().angle, c.saved);
        // Works because no accepted case enters 30 itself.
        const bool refused = c.saved == 30.0;
        // The queue tells which way the dialog went: empty when the answer and the Cancel were
        // used up, not empty when OK closed it at once. With 359.99 two events remain, with 360
        // none.
        EXPECT_EQ(host::InputQueue::Get().Peek() == nullptr, refused)
            << "a refused OK keeps the dialog open for the answer and the Cancel";
    }
}

TEST_F(AnnoSizeDialogsTest, TheShapeListOpensOnTheBlackDotAndCancelSavesTheShownShape)
{
    namespace cfg = size_ids::size_config;
    // The whole session is queued before RunModal, which does not return until the dialog has
    // closed.
    Queue(cfg::kArrowShape, host::UiVerb::Select, 4);
    Queue(host::kIdOk, host::UiVerb::Click);
    AnnotationSizeConfig chosen(&host::MainFrame());
    (void)chosen.RunModal();
    // OK stores the chosen entry's index, which the second half needs as a starting value other
    // than 0.
    EXPECT_EQ(Saved().shape, 4);

    host::InputQueue::Get().Clear();
    // Changes an edit value and then cancels, to set the two kinds of values apart: the typed gap
    // 1.5 is dropped, while the shape is written even on Cancel.
    Queue(cfg::kGap, host::UiVerb::Set, std::wstring(L"1.5"));
    Queue(host::kIdCancel, host::UiVerb::Click);
    AnnotationSizeConfig cancelled(&host::MainFrame());
    (void)cancelled.RunModal();
    const Config c = Saved();
    // The list does not open on the saved shape. It shows entry 0 although 4 was stored, and
    // Cancel stores what is shown, so 4 turns into 0 without the user touching the list.
    EXPECT_EQ(c.shape, 0) << "the list opened on 黒丸 and Cancel saved it";
    EXPECT_EQ(c.gap, 0.5) << "Cancel keeps the edit values";
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// Pictures of the six dialogs as a user sees them: 3100 with three pipes picked, the others
// with one item each, 3500 as it opens.
class AnnoSizeDialogPicturesTest : public AnnoSizeDialogsTest {
protected:
    static fs::path Out()
    {
        const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "anno_size_dialogs";
        // Does no harm when the folder already exists, so each picture can call this without
        // checking.
        fs::create_directories(out);
        return out;
    }
    static void Picture(const host::Dialog& dialog, const std::string& name)
    {
        const fs::path file = Out() / name;
        // The window is rendered through its handle, so the dialog must have been created and
        // still be open.
        ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(file)),
                  host::Status::Ok);
        EXPECT_GT(fs::file_size(file), 0u);
    }
    template <class D>
    void Show(const char* name, std::vector<host::ObjectId> parts, bool elevation)
    {
        // The same three pipes are used for the first and the last picture. With items left over,
        // a repeated pick would toggle a piece off, and a duct after a pipe would be refused.
        AnnoPlace_State().items.clear();
        for (const host::ObjectId part : parts)
            ASSERT_EQ(AnnoPlace_TakePick(part, elevation), AnnoPick::Added);
        auto dialog = Open<D>();
        dialog->ResetColumns();
        // Follows the number of picked items, so one function serves the picture with three
        // columns and those with a single one.
        for (std::size_t i = 0; i < AnnoPlace_State().items.size(); ++i)
            dialog->SetColumn(static_cast<int>(i), AnnoPlace_State().items[i]);
        Picture(*dialog, name);
    }
};

TEST_F(AnnoSizeDialogPicturesTest, EveryDialogRendersToAPicture)
{
    const std::vector<host::ObjectId> pipes = {Pipe(0, L"100"), Pipe(600, L"125"),
                                               Pipe(1200, L"150")};
    Show<AnnotationSize1>("anno-size-3100.png", pipes, false);
    // A duct needs the shape KAKU with S121 and S122 to be taken as rectangular. The next one is
    // MARU with the single size S120.
    Show<AnnotationSize2>(
        "anno-size-3200.png",
        {Piece(L"RTM-DUCT", {0, 2000, 0}, {6000, 2000, 0}, 2,
               {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"}})},
        false);
    Show<AnnotationSize3>("anno-size-3300.png",
                          {Piece(L"RTM-DUCT", {0, 2600, 0}, {6000, 2600, 0}, 2,
                                 {{L"S016", L"MARU"}, {L"S120", L"250"}})},
                          false);
    Show<AnnotationSize4>("anno-size-3400.png",
                          {Piece(L"RT-WIRE", {0, 3000, 0}, {6000, 3000, 0}, 3,
                                 {{L"S002", L"CV5.5-3C"}})},
                          false);
    Show<AnnotationElev>("anno-size-3600.png", pipes, true);
    host::InputQueue::Get().Clear();
    // RunModal does not return while the dialog is open, so the picture has to be taken from
    // inside, at the moment the dialog waits for input. The Cancel pushed afterwards lets it
    // close. A failed assertion in Picture returns from Picture alone, so that Cancel is still
    // sent and the test cannot hang.
    host::SetModalDialogWaitHook([](host::Dialog& dialog) {
        Picture(dialog, "anno-size-3500.png");
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = 3500, .controlId = host::kIdCancel,
                           .verb = host::UiVerb::Click});
    });
    AnnotationSizeConfig settings(&host::MainFrame());
    (void)settings.RunModal();
    // The hook is global to the host. Left in place, it would draw and cancel every later modal
    // dialog as well.
    host::SetModalDialogWaitHook({});
    EXPECT_TRUE(fs::exists(Out() / "anno-size-3500.png"));
}

}  // namespace
}  // namespace tarvo::testing
