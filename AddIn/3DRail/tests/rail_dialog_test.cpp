// The parameter dialog 手摺 as the user meets it: the kinds and the members the template styles,
// an unknown kind shown as the round bar, the number checks as an edit loses the focus, R
// following M, 配置's checks of the widths and heights, Cancel copying nothing, and its picture.
#include "AddIn/3DRail/dialog/rail_dialog.h"

#include "AddIn/3DRail/dialog/rail_dialog_template.h"
#include "AddIn/3DRail/dialog/rail_sketch.h"
#include "AddIn/3DRail/settings/rail_settings.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/ui/canvas.h"
#include "host/ui/draw_op.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

namespace rail {
namespace {

namespace ids = rail_ids;
using steel3d::test::SteelTest;
namespace fs = std::filesystem;

// Drives C3DRailDlg with the messages and actions a user's input would cause, then compares its
// Values(), its controls and the recorded message boxes with what is expected. Most tests open it
// modeless, so that they can look at the controls between two steps, and close it with End. The
// modal test must queue its actions before RunModal, which takes them while it runs. What the
// dialog holds reaches the caller's RailParams only when it closes with OK, so the tests read
// Values() while it is open and the parameters afterwards.
class RailDialogTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        // The transcript and the input queue are shared by the whole process; without clearing
        // them, a box or an action of an earlier test would count in this one.
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
        // The catalogues list more than the template styles: φ16 and 40A have no entry in
        // m_styles, so the member lists are expected to hold φ13 and 32A alone.
        m_catalogues.rodNames = {L"φ13", L"φ16"};
        m_catalogues.pipeNames = {L"32A", L"40A"};
        m_catalogues.pipeDiameters = {L"42.7", L"48.6"};
        // The six numbers all differ, so a value landing in the wrong field would show, and all
        // lie above zero, so 配置 finds a width and a height.
        m_params.middleWidthMm = 2000;
        m_params.leftWidthMm = 1000;
        m_params.rightWidthMm = 500;
        m_params.postSpacingMm = 800;
        m_params.upperHeightMm = 1100;
        m_params.lowerHeightMm = 550;
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        SteelTest::TearDown();
    }
    // Applies the action to this dialog at once, without the input queue. The value depends on the
    // verb: an index for Select, nothing for a click. Callers assert on the result so that an
    // action not applied stops the test.
    static bool Act(C3DRailDlg& dialog, int id, host::UiVerb verb,
                    std::variant<std::monostate, int, std::wstring> value = {})
    {
        return dialog.ApplyAction(host::UiAction{
            .windowId = ids::kResource, .controlId = id, .verb = verb, .value = value});
    }
    // Types into the edit and moves the focus away from it.
    static void Type(C3DRailDlg& dialog, int id, const std::wstring& text)
    {
        // A failed ASSERT here leaves only Type, not the test that called it. The number check
        // hangs on the kill-focus notification, which is therefore sent by hand, with the control
        // id and the notification code packed into one parameter.
        ASSERT_TRUE(dialog.Item(id).SetText(text));
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id),
                                          static_cast<unsigned>(host::notify::kEditKillFocus)),
                         0);
    }
    // Reads the list through the combo's own messages, so it returns what the control shows and in
    // its order, not what the dialog keeps in Values().
    static host::StringList Items(const C3DRailDlg& dialog, int id)
    {
        host::StringList items;
        const host::WindowHandle combo = dialog.Item(id);
        const int count = static_cast<int>(host::Send(combo, host::msg::kComboGetCount, 0, 0));
        for (int i = 0; i < count; ++i) {
            // The text is written through a bare pointer with no length, so an item and its
            // terminator must fit into these 256 characters.
            std::wstring text(256, L'\0');
            (void)host::Send(combo, host::msg::kComboGetItemText, i,
                             host::LParamFromPointer(text.data()));
            // Cuts the buffer at the terminator: φ13 leaves 3 of the 256 characters. With the
            // trailing nulls kept, no item would equal its literal.
            text.resize(text.find(L'\0'));
            items.push_back(text);
        }
        return items;
    }
    static int Selection(const C3DRailDlg& dialog, int id)
    {
        return static_cast<int>(host::Send(dialog.Item(id), host::msg::kComboGetCurSel, 0, 0));
    }
    // Gives the texts of the boxes since the last Clear, in order. Comparing the whole list also
    // proves that no second box appeared, which is why the looping tests clear the transcript for
    // each case.
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    // An OK close writes back into the object given to the dialog, so that object must outlive it;
    // a fixture member outlives the dialogs local to a test.
    RailParams m_params;
    steel3d::SteelCatalogues m_catalogues;
    // The support template styles φ13 and 32A only.
    host::StringList m_styles = {L"32A", L"φ13", L"L50x50x6"};
};

TEST_F(RailDialogTest, ItOffersTheTemplatesMembersOfEachKindAndShowsAnUnknownKindAsRoundBar)
{
    // Each entry reaches another fallback: 角鋼 is no kind the list offers, the handrail's member is
    // missing, and 50A is neither in the catalogue nor in the styles.
    WriteConfig(
        L"[手摺作図]\r\n手摺鋼材種類=角鋼\r\n支持鋼材種類=パイプ\r\n"
        L"支持鋼材メンバー名=50A\r\n中手摺幅=1500\r\n");
    RailParams stored = ReadRailParams(Text(SystemFolder() / "KxConfig.ini"));
    C3DRailDlg dialog(stored, m_catalogues, m_styles);
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(Items(dialog, ids::kHandrailKind), (host::StringList{L"丸鋼", L"パイプ"}));
    EXPECT_EQ(Selection(dialog, ids::kHandrailKind), 0) << "an unknown kind shows 丸鋼";
    EXPECT_EQ(Items(dialog, ids::kHandrailMember), (host::StringList{L"φ13"}));
    EXPECT_EQ(dialog.Values().handrailMember, L"φ13") << "an empty name takes the first item";
    // パイプ is the second kind, hence index 1. Its list shows 32A as selected although the value
    // behind it is still 50A: a name that is not listed is kept, while the empty one above was
    // replaced.
    EXPECT_EQ(Selection(dialog, ids::kSupportKind), 1);
    EXPECT_EQ(Items(dialog, ids::kSupportMember), (host::StringList{L"32A"}));
    EXPECT_EQ(Selection(dialog, ids::kSupportMember), 0);
    EXPECT_EQ(dialog.Values().supportMember, L"50A") << "a stale name stays until a pick";
    EXPECT_EQ(dialog.Item(ids::kMiddleWidth).Text(), L"1500");
    EXPECT_FALSE(dialog.Item(ids::kUnused).IsVisible());
    // Choosing another kind counts as a pick: the member list changes to the round bars, and the
    // stale 50A gives way to their first item.
    ASSERT_TRUE(Act(dialog, ids::kSupportKind, host::UiVerb::Select, 0));
    EXPECT_EQ(dialog.Values().supportKindName, L"丸鋼");
    EXPECT_EQ(dialog.Values().supportMember, L"φ13");
    dialog.End(host::kIdCancel);
}

TEST_F(RailDialogTest, ANumberIsCheckedAsItsEditLosesTheFocus)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* message;  // null: taken
        double stored;
    };
    // A sign is refused even when it is a plus, and so is a second decimal point; an empty edit
    // has a message of its own. The wide space ending each message is part of the compared text.
    const Case cases[] = {
        {L"-5", L"数値を正しく入力して下さい。　", 1000},
        {L"1.2.3", L"数値を正しく入力して下さい。　", 1000},
        {L"+5", L"数値を正しく入力して下さい。　", 1000},
        {L"", L"数値を入力して下さい。　", 1000},
        {L"750.5", nullptr, 750.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        host::Transcript::Get().Clear();
        // A new dialog for each case starts from the 1000 of m_params, so a refused entry must
        // leave exactly 1000. Cancel at the end keeps m_params unchanged for the next case.
        C3DRailDlg dialog(m_params, m_catalogues, m_styles);
        ASSERT_TRUE(dialog.CreateModeless());
        Type(dialog, ids::kLeftWidth, c.typed);
        if (c.message != nullptr) {
            EXPECT_EQ(Boxes(), std::vector<std::wstring>{c.message});
            EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].icon,
                      host::MessageBoxIcon::Warning);
            // After a refusal the focus is back in the faulty edit, although the notification said
            // it had left.
            EXPECT_EQ(host::FocusedWindow(), dialog.Item(ids::kLeftWidth));
        } else {
            EXPECT_TRUE(Boxes().empty());
        }
        EXPECT_EQ(dialog.Values().leftWidthMm, c.stored);
        dialog.End(host::kIdCancel);
    }
}

TEST_F(RailDialogTest, ZeroInTheMiddleWidthDisablesTheRightWidthUntilAnotherWidthIsTyped)
{
    C3DRailDlg dialog(m_params, m_catalogues, m_styles);
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_TRUE(dialog.Item(ids::kRightWidth).IsEnabled());
    // A zero middle width leaves the right leg nothing to join: its 500 is overwritten with 0 both
    // in the edit and in the value, not merely greyed out.
    Type(dialog, ids::kMiddleWidth, L"0");
    EXPECT_FALSE(dialog.Item(ids::kRightWidth).IsEnabled());
    EXPECT_EQ(dialog.Item(ids::kRightWidth).Text(), L"0");
    EXPECT_EQ(dialog.Values().rightWidthMm, 0);
    // The new width only enables the edit again. The former 500 is not remembered, so the right
    // width stays 0 until it is typed anew.
    Type(dialog, ids::kMiddleWidth, L"1200");
    EXPECT_TRUE(dialog.Item(ids::kRightWidth).IsEnabled());
    EXPECT_EQ(dialog.Item(ids::kRightWidth).Text(), L"0");
    EXPECT_EQ(dialog.Values().rightWidthMm, 0);
    dialog.End(host::kIdCancel);
}

TEST_F(RailDialogTest, PlaceNeedsOneWidthAndOneHeightAboveZero)
{
    struct Case {
        const char* what;
        double m, l, r, u, d;
        const wchar_t* message;  // null: closes with OK
    };
    // With every number zero the joint message comes instead of the two single ones. One width and
    // one height are enough: the last case passes with L = 500 and D = 300 alone. The texts are
    // compared exactly, and only the first ends in a wide space.
    const Case cases[] = {
        {"all zero", 0, 0, 0, 0, 0, L"手摺の幅と高さがすべて0です。数値を入力して下さい。　"},
        {"no width", 0, 0, 0, 900, 0, L"手摺の幅がすべて0です。数値を入力して下さい。"},
        {"no height", 0, 500, 0, 0, 0, L"手摺の高さがすべて0です。数値を入力して下さい。"},
        {"the left leg alone", 0, 500, 0, 0, 300, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Transcript::Get().Clear();
        RailParams params = m_params;
        params.middleWidthMm = c.m;
        params.leftWidthMm = c.l;
        params.rightWidthMm = c.r;
        params.upperHeightMm = c.u;
        params.lowerHeightMm = c.d;
        // With an empty name the dialog takes φ13 for itself, so the caller's copy tells whether
        // the values were handed back: still empty after a refusal, φ13 after OK.
        params.handrailMember = L"";
        C3DRailDlg dialog(params, m_catalogues, m_styles);
        ASSERT_TRUE(dialog.CreateModeless());
        // The click is applied in every case; a refusal shows in the box and in the dialog staying
        // open, not in this result.
        ASSERT_TRUE(Act(dialog, host::kIdOk, host::UiVerb::Click));
        if (c.message != nullptr) {
            EXPECT_EQ(Boxes(), std::vector<std::wstring>{c.message});
            EXPECT_TRUE(dialog.Handle().Exists()) << "the dialog stays open";
            EXPECT_EQ(params.handrailMember, L"") << "the steel is not copied back";
            // Only a refused dialog is still open here and needs closing; in the other branch OK
            // has closed it already.
            dialog.End(host::kIdCancel);
        } else {
            EXPECT_TRUE(Boxes().empty());
            EXPECT_EQ(params.handrailMember, L"φ13");
            EXPECT_EQ(params.lowerHeightMm, 300);
        }
    }
}

TEST_F(RailDialogTest, CancelCopiesNothingBackAndWritesNothing)
{
    WriteConfig(L"[手摺作図]\r\n左手摺幅=1000\r\n");
    const std::wstring config = Text(SystemFolder() / "KxConfig.ini");
    const auto before = host::ReadTextFile(SystemFolder() / "KxConfig.ini");
    ASSERT_TRUE(before);
    // Both ways of closing get the same typed 2500, so only the closing button can explain a
    // difference: Cancel leaves 1000, OK gives 2500.
    for (const int close : {host::kIdCancel, host::kIdOk}) {
        SCOPED_TRACE(close);
        RailParams params = ReadRailParams(config);
        // OK needs a height above zero, and the section written above holds only a width.
        params.upperHeightMm = 900;
        const RailParams kept = params;
        // The queue is worked off in order, so the edit must come before the button; the other way
        // round the dialog would close before the text is set.
        host::InputQueue::Get().Push(host::UiAction{.windowId = ids::kResource,
                                                    .controlId = ids::kLeftWidth,
                                                    .verb = host::UiVerb::Set,
                                                    .value = std::wstring(L"2500")});
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = ids::kResource, .controlId = close});
        C3DRailDlg dialog(params, m_catalogues, m_styles);
        EXPECT_EQ(dialog.RunModal(), close);
        EXPECT_EQ(params.leftWidthMm, close == host::kIdOk ? 2500 : kept.leftWidthMm);
        EXPECT_EQ(host::ReadTextFile(SystemFolder() / "KxConfig.ini")->text, before->text)
            << "the section is written only after a handrail is placed";
    }
}

TEST_F(RailDialogTest, TheSketchIsDrawnInBlackAndTheDialogIsPictured)
{
    C3DRailDlg dialog(m_params, m_catalogues, m_styles);
    ASSERT_TRUE(dialog.CreateModeless());
    const host::RectPx client = dialog.Item(ids::kSketch).ClientRect();
    EXPECT_GE(client.right, 437) << "the frame holds the front view";
    EXPECT_GE(client.bottom, 261);
    // The canvas has the size of the sketch's frame and records each drawing operation, so the
    // test can count lines instead of comparing pixels.
    host::Canvas canvas(client.right, client.bottom);
    (void)host::Send(dialog.Item(ids::kSketch), host::msg::kPaint,
                     host::WParamFromPointer(&canvas));
    int black = 0;
    for (const host::DrawOp& op : canvas.Recording())
        if (op.kind == host::DrawOpKind::Line && op.pen.color == host::Rgb{0, 0, 0})
            ++black;
    // Equality covers both directions: a sketch line left out or in another colour lowers the
    // count, and any further black line raises it.
    EXPECT_EQ(black, static_cast<int>(RailSketchLines().size()));
    const fs::path picture = Folder() / "rail-dialog.png";
    EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), Text(picture)), host::Status::Ok);
    EXPECT_TRUE(fs::exists(picture));
    dialog.End(host::kIdCancel);
}

}  // namespace
}  // namespace rail
