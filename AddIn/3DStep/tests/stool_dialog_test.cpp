// The parameter dialog 踏み台 as the user meets it: what it opens with, the kind and size lists,
// the tread depth of one step, 配置's checks in order with their messages and focus, Enter doing
// nothing, and the line drawing for one, two and three steps with the dialog's pictures.
#include "AddIn/3DStep/dialog/stool_dialog.h"

#include "AddIn/3DStep/dialog/stool_dialog_template.h"
#include "AddIn/3DStep/dialog/stool_sketch.h"
#include "AddIn/3DStep/settings/stool_settings.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/ui/canvas.h"
#include "host/ui/combo_box.h"
#include "host/ui/draw_op.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

namespace step {
namespace {

namespace ids = stool_ids;
using steel3d::test::SteelTest;

// The tests drive a real CStoolDlg without a user. Most open it modeless, send actions through
// Act() and read the controls back with window messages; the Enter test instead queues its input
// and runs the dialog modally. The outcome is read from m_params, the transcript's message boxes
// and the focus. The transcript and the input queue are shared by the process, so they are cleared
// for each test.
class StoolDialogTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        // An action left in the queue could be taken by a later test's modal dialog.
        host::InputQueue::Get().Clear();
        SteelTest::TearDown();
    }
    // Addresses one control by the dialog's resource id and its own id. The value stays empty for
    // a click, is an index for a selection and a string for typed text; the result tells whether
    // the action was accepted.
    static bool Act(CStoolDlg& dialog, int id, host::UiVerb verb,
                    std::variant<std::monostate, int, std::wstring> value = {})
    {
        return dialog.ApplyAction(host::UiAction{
            .windowId = ids::kResource, .controlId = id, .verb = verb, .value = value});
    }
    static host::StringList Items(const CStoolDlg& dialog, int id)
    {
        host::StringList items;
        const host::WindowHandle combo = dialog.Item(id);
        const int count = static_cast<int>(host::Send(combo, host::msg::kComboGetCount, 0, 0));
        for (int i = 0; i < count; ++i) {
            // The message writes into this zero-filled buffer and the text is then cut at the
            // first null character, so an item's text has to be shorter than 256 characters.
            std::wstring text(256, L'\0');
            (void)host::Send(combo, host::msg::kComboGetItemText, i,
                             host::LParamFromPointer(text.data()));
            text.resize(text.find(L'\0'));
            items.push_back(text);
        }
        return items;
    }
    // Gives the zero-based index, or -1 when nothing is selected.
    static int Selection(const CStoolDlg& dialog, int id)
    {
        return static_cast<int>(host::Send(dialog.Item(id), host::msg::kComboGetCurSel, 0, 0));
    }

    // The dialog copies its fields back into this object when 配置 succeeds, so the tests look here
    // for the result. The stored size is the second entry of m_angles, which tells a restored
    // selection from a default to the first.
    StoolParams m_params{1, 30, 0, L"L-50x50x6", 1000, 500, 400, 600};
    host::StringList m_angles = {L"L-40x40x5", L"L-50x50x6"};
    host::StringList m_tubes = {L"100x50x3.2", L"60x3.2"};
};

// A stored size that the kind's list lacks is left unselected and not replaced by the first:
// L-50x50x6 with kind 1 finds only 100x50x3.2 and 60x3.2, so the selection is -1. With no kind
// there is no list to search.
TEST_F(StoolDialogTest, ItOpensWithTheStoredStoolAndItsKindsSizes)
{
    struct Case {
        const char* what;
        int kind;
        const wchar_t* size;
        host::StringList sizes;
        int sizeSelection;
    };
    const Case cases[] = {
        {"the stored size selected", 0, L"L-50x50x6", {L"L-40x40x5", L"L-50x50x6"}, 1},
        {"no kind: no sizes", -1, L"L-50x50x6", {}, -1},
        {"a stale size: nothing selected", 1, L"L-50x50x6", {L"100x50x3.2", L"60x3.2"}, -1},
        {"no size stored: nothing selected", 1, L"", {L"100x50x3.2", L"60x3.2"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_params.kind = c.kind;
        m_params.size = c.size;
        CStoolDlg dialog(m_params, m_angles, m_tubes);
        // Modeless creation returns at once, so the controls can be examined while the dialog is
        // open; each case ends its dialog before the next one opens.
        ASSERT_TRUE(dialog.CreateModeless());
        EXPECT_EQ(Selection(dialog, ids::kKind), c.kind);
        EXPECT_EQ(Items(dialog, ids::kSize), c.sizes);
        EXPECT_EQ(Selection(dialog, ids::kSize), c.sizeSelection);
        EXPECT_EQ(Items(dialog, ids::kSteps), (host::StringList{L"1", L"2", L"3"}));
        // The selection is the step index, so the stored 1 shows as the entry "2".
        EXPECT_EQ(Selection(dialog, ids::kSteps), 1);
        EXPECT_EQ(dialog.Item(ids::kThickness).Text(), L"30");
        EXPECT_EQ(dialog.Item(ids::kHeight).Text(), L"1000");
        EXPECT_EQ(dialog.Item(ids::kTopDepth).Text(), L"600");
        // The OK button exists but is hidden; the Enter test below sends its id.
        EXPECT_FALSE(dialog.Item(host::kIdOk).IsVisible());
        dialog.End(host::kIdCancel);
    }
}

TEST_F(StoolDialogTest, TheSameKindKeepsTheSizeAndAnotherRefillsTheListWithItsFirst)
{
    CStoolDlg dialog(m_params, m_angles, m_tubes);
    ASSERT_TRUE(dialog.CreateModeless());
    ASSERT_TRUE(Act(dialog, ids::kSize, host::UiVerb::Select, 0));
    ASSERT_TRUE(Act(dialog, ids::kKind, host::UiVerb::Select, 0));
    EXPECT_EQ(Selection(dialog, ids::kSize), 0) << "the same kind keeps the size";
    // Changing the kind does select the first size of the new list, unlike opening with a size
    // that is not in it.
    ASSERT_TRUE(Act(dialog, ids::kKind, host::UiVerb::Select, 1));
    EXPECT_EQ(Items(dialog, ids::kSize), m_tubes);
    EXPECT_EQ(Selection(dialog, ids::kSize), 0);
    dialog.End(host::kIdCancel);
}

// Every case spoils one field of an otherwise valid stool, so the message and the focus can only
// come from that field. The size case spoils the stored parameters instead, because a size is
// chosen from a list and not typed.
TEST_F(StoolDialogTest, PlaceRefusesTheFirstBadFieldWithItsMessageAndFocus)
{
    struct Case {
        const char* what;
        int control;
        const wchar_t* text;  // null: a selection case
        const wchar_t* message;
    };
    const Case cases[] = {
        {"thickness 0", ids::kThickness, L"0", L"踏み台厚が不正です。"},
        {"height typed as text", ids::kHeight, L"x", L"踏み台高さが不正です。"},
        {"width empty", ids::kWidth, L"", L"踏み台幅が不正です。"},
        {"tread depth -1", ids::kTreadDepth, L"-1", L"踏み段奥行きが不正です。"},
        {"top depth 0", ids::kTopDepth, L"0", L"天板奥行きが不正です。"},
        {"a stale size", ids::kSize, nullptr, L"鋼材サイズを選択して下さい。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Transcript::Get().Clear();
        // A name in neither list leaves the size box without a selection when the dialog opens.
        if (c.text == nullptr)
            m_params.size = L"gone";
        // Taken after the size may have been changed, so it holds what the dialog was really
        // given.
        const StoolParams before = m_params;
        CStoolDlg dialog(m_params, m_angles, m_tubes);
        ASSERT_TRUE(dialog.CreateModeless());
        if (c.text != nullptr)
            ASSERT_TRUE(Act(dialog, c.control, host::UiVerb::Set, std::wstring(c.text)));
        ASSERT_TRUE(Act(dialog, ids::kPlace, host::UiVerb::Click));
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        // Exactly one box: the checks stop at the first refusal.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].caption, L"ERROR");
        EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
        EXPECT_EQ(host::FocusedWindow(), dialog.Item(c.control));
        EXPECT_TRUE(dialog.Handle().Exists()) << "the dialog stays open";
        EXPECT_EQ(m_params.heightMm, before.heightMm) << "nothing copied back";
        EXPECT_EQ(m_params.size, before.size);
        dialog.End(host::kIdCancel);
        // m_params is shared by all the cases, so the size is restored for whichever comes next.
        m_params.size = L"L-50x50x6";
    }
}

// Follows one bad value from the file to the refusal: "abc" is read as 0, the field shows "0", and
// 配置 refuses it like a typed 0. The keys left out take their defaults, which are valid, so the
// height is the only field that can be refused.
TEST_F(StoolDialogTest, AHeightStoredAsLettersOpensAsZeroAndIsRefusedAtPlace)
{
    WriteConfig(L"[3DSTEP]\r\nKIND=0\r\nSIZE=L-50x50x6\r\nHEIGHT=abc\r\n");
    StoolParams stored = ReadStoolParams(Text(SystemFolder() / "KxConfig.ini"));
    ASSERT_EQ(stored.heightMm, 0);
    CStoolDlg dialog(stored, m_angles, m_tubes);
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(dialog.Item(ids::kHeight).Text(), L"0");
    ASSERT_TRUE(Act(dialog, ids::kPlace, host::UiVerb::Click));
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"踏み台高さが不正です。");
    EXPECT_EQ(host::FocusedWindow(), dialog.Item(ids::kHeight));
    dialog.End(host::kIdCancel);
}

// The stored tread depth of 400 becomes 0 although the user never edits it, because a single step
// has no tread. The new height of 850 is typed as well, to show that the other fields are copied
// back by the same click.
TEST_F(StoolDialogTest, OneStepDisablesTheTreadDepthAndStoresZero)
{
    CStoolDlg dialog(m_params, m_angles, m_tubes);
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_TRUE(dialog.Item(ids::kTreadDepth).IsEnabled());
    ASSERT_TRUE(Act(dialog, ids::kSteps, host::UiVerb::Select, 0));
    EXPECT_FALSE(dialog.Item(ids::kTreadDepth).IsEnabled());
    // The line drawing follows the selection at once, without waiting for 配置.
    EXPECT_EQ(dialog.Sketch().stepIndex, 0);
    ASSERT_TRUE(Act(dialog, ids::kHeight, host::UiVerb::Set, std::wstring(L"850")));
    ASSERT_TRUE(Act(dialog, ids::kPlace, host::UiVerb::Click));
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_EQ(m_params.stepIndex, 0);
    EXPECT_EQ(m_params.treadDepthMm, 0);
    EXPECT_EQ(m_params.heightMm, 850);
    EXPECT_EQ(m_params.size, L"L-50x50x6");
}

TEST_F(StoolDialogTest, EnterDoesNothingAndCancelCopiesNothingBack)
{
    const StoolParams before = m_params;
    // Both actions are queued before RunModal(), which does not return until the dialog has ended.
    // The height is changed first so that an accepted Enter would show up as 1200 in m_params.
    host::InputQueue::Get().Push(host::UiAction{.windowId = ids::kResource,
                                                .controlId = ids::kHeight,
                                                .verb = host::UiVerb::Set,
                                                .value = std::wstring(L"1200")});
    host::InputQueue::Get().Push(
        host::UiAction{.windowId = ids::kResource, .controlId = host::kIdOk});
    CStoolDlg dialog(m_params, m_angles, m_tubes);
    // Had Enter closed the dialog, the result would not be the cancel id.
    EXPECT_EQ(dialog.RunModal(), host::kIdCancel) << "open until the inputs ran out";
    EXPECT_EQ(m_params.heightMm, before.heightMm);
}

TEST_F(StoolDialogTest, TheLineDrawingFollowsTheStepsAndTheDialogIsPictured)
{
    // The loop counts step indexes, so index 0 is the stool of one step; the picture names add 1
    // and run from 1 to 3.
    for (int steps = 0; steps <= 2; ++steps) {
        SCOPED_TRACE(steps);
        m_params.stepIndex = steps;
        CStoolDlg dialog(m_params, m_angles, m_tubes);
        ASSERT_TRUE(dialog.CreateModeless());
        const host::RectPx client = dialog.Item(ids::kPicture).ClientRect();
        EXPECT_GE(client.right, 441) << "the frame holds the plan";
        EXPECT_GE(client.bottom, 201);
        // The picture control paints onto a canvas of its own client size, handed over by pointer
        // in the paint message, and the canvas records each drawing operation for the count below.
        host::Canvas canvas(client.right, client.bottom);
        (void)host::Send(dialog.Item(ids::kPicture), host::msg::kPaint,
                         host::WParamFromPointer(&canvas));
        // Counts only pure black lines, so operations of another kind or colour do not matter.
        // Each line of the side view and of the plan must be drawn exactly once.
        int black = 0;
        for (const host::DrawOp& op : canvas.Recording())
            if (op.kind == host::DrawOpKind::Line && op.pen.color == host::Rgb{0, 0, 0})
                ++black;
        EXPECT_EQ(black, static_cast<int>(StoolSideView(steps).size() + StoolPlan().size()));
        const fs::path picture = Folder() / ("stool-dialog-" + std::to_string(steps + 1) + ".png");
        EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), Text(picture)), host::Status::Ok);
        EXPECT_TRUE(fs::exists(picture));
        dialog.End(host::kIdCancel);
    }
    // The highest board sets the top of the height dimension (its upper tick, the last but one).
    const auto upperTick = [](int steps) {
        // The tick is read by its place from the end, so adding lines after the height dimension
        // in StoolSideView would break this check.
        const std::vector<SketchLine> lines = StoolSideView(steps);
        return lines[lines.size() - 2].y1;
    };
    EXPECT_EQ(upperTick(0), 90);
    EXPECT_EQ(upperTick(1), 90);
    // y grows downwards, so 40 lies higher than 90: only the third step raises the top of the
    // drawing.
    EXPECT_EQ(upperTick(2), 40);
}

}  // namespace
}  // namespace step
