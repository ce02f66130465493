// The duct option dialog opened over a stand-in duct palette: what it copies from the palette
// for each page and variant, the riser and single-line elbow reactions, the connection shapes,
// the mirrored button states, the layout cut at the separator, the action codes, the bar's OK
// and action paths with the real dialog, the refusal without a palette, and its picture.
#include "tarvo/duct/palette/duct_option_dialog.h"

#include "tarvo/common/windows/option_dialog_registry.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/app/tests/bar_palette_fixture.h"
#include "tarvo/duct/palette/duct_option_dialog_template.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace tarvo::testing {
namespace {

namespace option_ids = duct::duct_option;
using namespace notice;

constexpr wchar_t kOptionDialogCaption[] = L"ｵﾌﾟｼｮﾝ";

// Gives the palette the control ids that the dialog reads and the bar presses. List 265 needs five
// entries because one test selects index 4.
StandInControls OptionStandInDuctPalette()
{
    StandInControls c;
    c.combos = {{443, {L"1F", L"2F", L"3F"}}, {407, {L"均等", L"1:2:1"}},
                {403, {L"無", L"有"}},        {404, {L"直付", L"二又"}},
                {436, {L"斜線", L"網"}},      {265, {L"A", L"B", L"C", L"D", L"E"}}};
    c.checks = {277, 412, 421, 446, 448, 449, 458, 459, 498};
    c.edits = {269, 270};
    c.buttons = {415, 416, 417, 418, 419, 422, 432, 433, 434, 437, 441, 447, 453};
    return c;
}

class DuctOptionDialogTest : public BarPaletteTest {
protected:
    void SetUp() override
    {
        BarPaletteTest::SetUp();
        palette = &AddPalette(PaletteKind::Duct, OptionStandInDuctPalette());
        // A project name is set by default because the dialog disables its floor list without one.
        CurrentProjectName() = L"PF";
    }

    host::WindowHandle P(int id) const { return palette->Item(id); }
    void PaletteSelect(int id, int index) const
    {
        (void)host::Send(P(id), host::msg::kComboSetCurSel, static_cast<host::WParam>(index));
    }
    void PaletteCheck(int id, int state) const
    {
        (void)host::Send(P(id), host::msg::kButtonSetCheck, static_cast<host::WParam>(state));
    }
    // Empties the list before adding, so entries of an earlier case do not pile up. Select an
    // entry after this call, not before it.
    void PaletteFill(int id, const std::vector<std::wstring>& items) const
    {
        (void)host::Send(P(id), host::msg::kComboResetContent);
        for (const std::wstring& item : items)
            (void)host::Send(P(id), host::msg::kComboAddString, 0,
                             host::LParamFromPointer(item.c_str()));
    }
    static std::vector<std::wstring> Items(host::WindowHandle list)
    {
        std::vector<std::wstring> items;
        const int count = static_cast<int>(host::Send(list, host::msg::kComboGetCount));
        for (int i = 0; i < count; ++i) {
            // The length is asked for first, so that the string has room before the text is copied
            // into its buffer.
            std::wstring text(
                static_cast<std::size_t>(host::Send(list, host::msg::kComboGetItemTextLength,
                                                    static_cast<host::WParam>(i))),
                L'\0');
            (void)host::Send(list, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                             host::LParamFromPointer(text.data()));
            items.push_back(text);
        }
        return items;
    }
    static int Selection(host::WindowHandle list)
    {
        return static_cast<int>(host::Send(list, host::msg::kComboGetCurSel));
    }
    static int CheckOf(host::WindowHandle box)
    {
        return static_cast<int>(host::Send(box, host::msg::kButtonGetCheck));
    }
    // Adds one user action for the window with the option dialog's caption. Actions are taken in
    // the order queued, so the one that ends the dialog must come last. A click needs no value; a
    // check takes an int and a list selection takes the entry's text.
    static void Queue(int id, host::UiVerb verb,
                      std::variant<std::monostate, int, std::wstring> value = {})
    {
        host::InputQueue::Get().Push(host::UiAction{.windowCaption = kOptionDialogCaption,
                                                    .controlId = id,
                                                    .verb = verb,
                                                    .value = std::move(value)});
    }
    // Presses the bar button that opens the option dialog; queue the dialog's answers before
    // calling it.
    void ClickOptions() { Click(12140); }

    // Points at the palette that AddPalette returned by reference; the fixture does not delete it.
    CommandLogPalette* palette = nullptr;
};

// The dialog set up as DoModal sets it up, left open for inspection.
struct OpenedDuctOption {
    CDuctOption dialog;
    explicit OpenedDuctOption(int mode)
    {
        // The mode must be set before the dialog is created, because it decides the frame caption
        // and which controls are disabled.
        dialog.m_busDuctMode = mode;
        EXPECT_TRUE(dialog.CreateModeless());
    }
    // Ends the dialog with the scope, so a loop closes one dialog before it opens the next.
    ~OpenedDuctOption() { dialog.End(host::kIdCancel); }
    host::WindowHandle operator()(int id) const { return dialog.Item(id); }
};

TEST_F(DuctOptionDialogTest, ThePalettesStatesAreCopiedAndTheBusDuctPageDisablesEqualConnection)
{
    PaletteSelect(443, 1);
    PaletteCheck(498, 1);
    PaletteSelect(407, 1);
    // The riser must be 無 here. Another entry would switch equal connection off by itself and hide
    // the effect of the page.
    PaletteSelect(403, 0);
    PaletteCheck(412, 1);
    PaletteCheck(448, 1);
    struct Case {
        const char* what;
        int mode;
        bool project;
        const wchar_t* frame;
    };
    const Case cases[] = {
        {"duct page in a project", 0, true, L"ﾀﾞｸﾄｵﾌﾟｼｮﾝ"},
        {"bus-duct page without a project", 1, false, L"ﾊﾞｽﾀﾞｸﾄｵﾌﾟｼｮﾝ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The project name decides whether the floor list and its label are enabled. The palette's
        // selection, index 1, is copied either way.
        CurrentProjectName() = c.project ? L"PF" : L"";
        OpenedDuctOption d(c.mode);
        EXPECT_EQ(d(option_ids::kFrame).Text(), c.frame);
        EXPECT_EQ(Items(d(option_ids::kFloorList)),
                  (std::vector<std::wstring>{L"1F", L"2F", L"3F"}));
        EXPECT_EQ(Selection(d(option_ids::kFloorList)), 1);
        EXPECT_EQ(d(option_ids::kFloorList).IsEnabled(), c.project);
        EXPECT_EQ(d(option_ids::kFloorLabel).IsEnabled(), c.project);
        // The bus-duct page disables equal connection but does not clear it: the check stays 1 and
        // the list stays at index 1.
        EXPECT_EQ(CheckOf(d(option_ids::kEqualCheck)), 1);
        EXPECT_EQ(Selection(d(option_ids::kEqualList)), 1);
        EXPECT_EQ(Selection(d(option_ids::kRiserList)), 0);
        EXPECT_EQ(CheckOf(d(option_ids::kSingleDoubleCheck)), 1);
        EXPECT_EQ(CheckOf(d(option_ids::kElbowShapeCheck)), 1);
        EXPECT_EQ(d(option_ids::kElbowShapeCheck).Text(), L"単線ｴﾙﾎﾞ L");
        const bool duct = c.mode == 0;
        EXPECT_EQ(d(option_ids::kEqualCheck).IsEnabled(), duct);
        EXPECT_EQ(d(option_ids::kEqualList).IsEnabled(), duct);
        EXPECT_EQ(d(option_ids::kSwing45Button).IsEnabled(), duct);
        EXPECT_TRUE(d(option_ids::kHatchList).IsVisible()) << "duct hatching is on";
        EXPECT_EQ(Items(d(option_ids::kHatchList)), (std::vector<std::wstring>{L"斜線", L"網"}));
        EXPECT_FALSE(d(host::kIdCancel).IsVisible());
    }
}

TEST_F(DuctOptionDialogTest, APaletteListWithoutSelectionGivesItsTextAndMinusOne)
{
    // The list has text but no chosen entry, as when a ratio is typed in. The values keep both
    // facts: index -1 and the text 450.
    PaletteSelect(407, -1);
    (void)P(407).SetText(L"450");
    PaletteSelect(443, -1);
    // Queued before DoModal, which would otherwise have no answer to end on.
    Queue(host::kIdOk, host::UiVerb::Click);
    CDuctOption dialog;
    ASSERT_EQ(dialog.DoModal(0), host::kIdOk);
    EXPECT_EQ(dialog.m_values.combo407, -1);
    EXPECT_EQ(dialog.m_values.text407, L"450");
    EXPECT_EQ(dialog.m_values.combo443, -1);
}

TEST_F(DuctOptionDialogTest, ARiserOtherThanNoneTurnsEqualConnectionOffUntilNoneIsChosenAgain)
{
    PaletteSelect(403, 1);  // 有
    // The palette has equal connection on, so the 0 read below comes from the riser rule and not
    // from the copy.
    PaletteCheck(498, 1);
    OpenedDuctOption d(0);
    EXPECT_EQ(CheckOf(d(option_ids::kEqualCheck)), 0);
    EXPECT_FALSE(d(option_ids::kEqualCheck).IsEnabled());
    EXPECT_FALSE(d(option_ids::kEqualList).IsEnabled());
    // ApplyAction goes through the dialog's own reaction to a selection, which is what enables the
    // equal controls again.
    ASSERT_TRUE(d.dialog.ApplyAction({.controlId = option_ids::kRiserList,
                                      .verb = host::UiVerb::Select,
                                      .value = std::wstring(L"無")}));
    EXPECT_TRUE(d(option_ids::kEqualCheck).IsEnabled());
    EXPECT_TRUE(d(option_ids::kEqualList).IsEnabled());
    EXPECT_EQ(CheckOf(d(option_ids::kEqualCheck)), 0) << "enabled, still unchecked";
    EXPECT_EQ(d.dialog.m_values.combo403, 0);
    // Checks the box again so that the second change of riser has something to clear.
    ASSERT_TRUE(d.dialog.ApplyAction(
        {.controlId = option_ids::kEqualCheck, .verb = host::UiVerb::Check, .value = 1}));
    ASSERT_TRUE(d.dialog.ApplyAction({.controlId = option_ids::kRiserList,
                                      .verb = host::UiVerb::Select,
                                      .value = std::wstring(L"有")}));
    EXPECT_EQ(CheckOf(d(option_ids::kEqualCheck)), 0);
    EXPECT_FALSE(d(option_ids::kEqualList).IsEnabled());
    // The stored values follow the control, so a later OK would carry the cleared state and not
    // the earlier check.
    EXPECT_EQ(d.dialog.m_values.check498, 0);
}

TEST_F(DuctOptionDialogTest, TheConnectionShapesFollowThePalettesListLength)
{
    struct Case {
        const char* what;
        std::vector<std::wstring> paletteItems;
        int paletteSelection;
        bool paletteEnabled;
        std::vector<std::wstring> items;
        int selection;
    };
    const std::vector<std::wstring> two{L"直付", L"二又"};
    const std::vector<std::wstring> three{L"直付", L"二又", L"直二"};
    // The captions are the dialog's own, since the palette holds just a, b, c here. The list
    // length adds 直二 from three entries on. The selection is mapped, not copied: index 3 of four
    // shows index 1, and -1 shows index 0.
    const Case cases[] = {
        {"two entries, the second chosen", {L"a", L"b"}, 1, true, two, 1},
        {"four entries, the fourth chosen shows 二又", {L"a", L"b", L"c", L"d"}, 3, true, three, 1},
        {"three entries, none chosen shows 直付", {L"a", L"b", L"c"}, -1, true, three, 0},
        {"a disabled palette list", {L"a", L"b"}, 0, false, two, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Filling comes before selecting, because emptying the list would drop a selection made
        // earlier.
        PaletteFill(404, c.paletteItems);
        PaletteSelect(404, c.paletteSelection);
        (void)P(404).Enable(c.paletteEnabled);
        OpenedDuctOption d(0);
        EXPECT_EQ(Items(d(option_ids::kShapeList)), c.items);
        EXPECT_EQ(Selection(d(option_ids::kShapeList)), c.selection);
        EXPECT_EQ(d(option_ids::kShapeList).Text(), c.items[static_cast<std::size_t>(c.selection)]);
        // A disabled palette list disables the dialog's list, but its entries and selection are
        // still filled in.
        EXPECT_EQ(d(option_ids::kShapeList).IsEnabled(), c.paletteEnabled);
    }
}

TEST_F(DuctOptionDialogTest, TheSingleLineElbowCaptionFollowsItsCheck)
{
    PaletteCheck(448, 0);
    OpenedDuctOption d(0);
    EXPECT_EQ(d(option_ids::kElbowShapeCheck).Text(), L"単線ｴﾙﾎﾞ R");
    // A click toggles the check, and the caption and stored value change with it: 0 with R becomes
    // 1 with L, and the second click reverses both.
    ASSERT_TRUE(d.dialog.ApplyAction(
        {.controlId = option_ids::kElbowShapeCheck, .verb = host::UiVerb::Click}));
    EXPECT_EQ(d(option_ids::kElbowShapeCheck).Text(), L"単線ｴﾙﾎﾞ L");
    EXPECT_EQ(d.dialog.m_values.check448, 1);
    ASSERT_TRUE(d.dialog.ApplyAction(
        {.controlId = option_ids::kElbowShapeCheck, .verb = host::UiVerb::Click}));
    EXPECT_EQ(d(option_ids::kElbowShapeCheck).Text(), L"単線ｴﾙﾎﾞ R");
    EXPECT_EQ(d.dialog.m_values.check448, 0);
}

TEST_F(DuctOptionDialogTest, ADisabledPaletteButtonDisablesItsDialogButton)
{
    (void)P(418).Enable(false);
    (void)P(441).Enable(false);
    // The palette buttons were disabled first because the dialog takes over their states while it
    // is created. The other three staying enabled shows that each dialog button follows its own
    // palette button, not one common state.
    OpenedDuctOption d(0);
    EXPECT_FALSE(d(option_ids::kUp45Button).IsEnabled());
    EXPECT_FALSE(d(option_ids::kAttributeButton).IsEnabled());
    for (const int id :
         {option_ids::kUp90Button, option_ids::kDown90Button, option_ids::kDown45Button})
        EXPECT_TRUE(d(id).IsEnabled()) << id;
}

TEST_F(DuctOptionDialogTest, WithoutTheRvmVariantTheDialogEndsAtTheSeparator)
{
    const int rvmControls[] = {
        option_ids::kSeparator,    option_ids::kRvmFrame,        option_ids::kEnlargeRadio,
        option_ids::kShrinkRadio,  option_ids::kTrapezoidSwitch, option_ids::kReducerSwitch,
        option_ids::kHopperSwitch, option_ids::kOutletButton,    option_ids::kAdviceButton};
    OpenedDuctOption d(0);
    // Both heights are measured from the separator's top. If that were 300, the dialog would be
    // 341 high and the frame 282, while the widths stay 338 and 293.
    const int separatorTop = d(option_ids::kSeparator).PlacedRect().top;
    EXPECT_EQ(d.dialog.Handle().PlacedRect().Size(), (host::SizePx{338, separatorTop + 41}));
    EXPECT_EQ(d(option_ids::kFrame).PlacedRect().Size(), (host::SizePx{293, separatorTop - 18}));
    for (const int id : rvmControls)
        EXPECT_FALSE(d(id).IsVisible()) << id;
    // These three are outside the variant rule: they stay hidden with the RVM section shown as
    // well.
    for (const int id :
         {option_ids::kAxisCheck, option_ids::kBaseIntervalEdit, option_ids::kCornerButton})
        EXPECT_FALSE(d(id).IsVisible()) << id;
    EXPECT_TRUE(d(host::kIdOk).IsVisible());
    EXPECT_LT(d(host::kIdOk).PlacedRect().bottom, separatorTop + 41)
        << "OK stays inside the cut dialog";
    const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "duct_dialogs";
    // Does nothing when the folder already exists. The picture is not compared with another; the
    // test just requires that rendering succeeds.
    fs::create_directories(out);
    EXPECT_EQ(host::RenderWindowToPng(d.dialog.Handle(), host::PathToText(out / "duct_option.png")),
              host::Status::Ok);
}

TEST_F(DuctOptionDialogTest, TheRvmVariantShowsItsSectionAndCarriesTheAxisStates)
{
    // Must be set before the dialog is created, since the variant decides which controls it shows.
    duct::DuctOptions().rvmVariant = true;
    PaletteCheck(277, 1);
    (void)P(270).SetText(L"45.5");
    PaletteCheck(458, 1);
    PaletteCheck(446, 1);
    struct Case {
        int viewEntry;
        bool axisEnabled;
    };
    // The chosen entry of palette list 265 decides whether the axis controls are enabled: index 4
    // enables them and index 2 does not.
    for (const Case c : {Case{4, true}, Case{2, false}}) {
        SCOPED_TRACE(c.viewEntry);
        PaletteSelect(265, c.viewEntry);
        OpenedDuctOption d(0);
        for (const int id :
             {option_ids::kEqualCheck, option_ids::kEqualList, option_ids::kElbowShapeCheck,
              option_ids::kHatchList, option_ids::kHatchLabel, option_ids::kAxisCheck,
              option_ids::kBaseIntervalEdit, option_ids::kCornerButton})
            EXPECT_FALSE(d(id).IsVisible()) << id;
        for (const int id :
             {option_ids::kSeparator, option_ids::kRvmFrame, option_ids::kEnlargeRadio,
              option_ids::kTrapezoidSwitch, option_ids::kOutletButton, option_ids::kAdviceButton})
            EXPECT_TRUE(d(id).IsVisible()) << id;
        // The axis controls are hidden, and disabled for index 2, yet their states are still
        // copied, so check277 is 1 and text270 is 45.5 in both passes.
        EXPECT_EQ(d.dialog.m_values.check277, 1);
        EXPECT_EQ(d.dialog.m_values.text270, L"45.5");
        EXPECT_EQ(d(option_ids::kBaseIntervalEdit).Text(), L"45.5");
        for (const int id :
             {option_ids::kAxisCheck, option_ids::kBaseIntervalEdit, option_ids::kCornerButton})
            EXPECT_EQ(d(id).IsEnabled(), c.axisEnabled) << id;
        // The two palette checks set above come out as enlarge and reducer; shrink and trapezoid,
        // which were not set on the palette, stay off.
        EXPECT_EQ(CheckOf(d(option_ids::kEnlargeRadio)), 1);
        EXPECT_EQ(CheckOf(d(option_ids::kShrinkRadio)), 0);
        EXPECT_EQ(CheckOf(d(option_ids::kReducerSwitch)), 1);
        EXPECT_EQ(CheckOf(d(option_ids::kTrapezoidSwitch)), 0);
        // One picture is enough, so it is taken in the pass with the axis controls enabled.
        if (c.axisEnabled) {
            const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "duct_dialogs";
            fs::create_directories(out);
            EXPECT_EQ(host::RenderWindowToPng(d.dialog.Handle(),
                                              host::PathToText(out / "duct_option_rvm.png")),
                      host::Status::Ok);
        }
    }
}

TEST_F(DuctOptionDialogTest, EachActionButtonEndsTheDialogWithItsCode)
{
    duct::DuctOptions().rvmVariant = true;  // shows the two buttons of the RVM section
    struct Case {
        int button;
        int code;
    };
    const Case cases[] = {
        {option_ids::kDirectionButton, 101}, {option_ids::kDetailsButton, 102},
        {option_ids::kReplaceButton, 103},   {option_ids::kHeightButton, 104},
        {option_ids::kDimensionButton, 105}, {option_ids::kSwing45Button, 106},
        {option_ids::kUp90Button, 107},      {option_ids::kDown90Button, 108},
        {option_ids::kUp45Button, 109},      {option_ids::kDown45Button, 110},
        {option_ids::kAttributeButton, 111}, {option_ids::kOutletButton, 113},
        {option_ids::kAdviceButton, 114},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // One click has to end the dialog by itself. The empty queue afterwards shows that it was
        // used, and the returned code shows which button answered.
        Queue(c.button, host::UiVerb::Click);
        CDuctOption dialog;
        // Mode 0 is needed here, because the bus-duct page disables the swing button and code 106
        // would not come back.
        EXPECT_EQ(dialog.DoModal(0), c.code);
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    }
    // "角" is never shown; its code is the bar's 112 all the same.
    EXPECT_EQ(duct::DuctOptionActionCode(option_ids::kCornerButton), 112);
    // A control that is not an action button gives 0, which keeps it apart from the action codes.
    EXPECT_EQ(duct::DuctOptionActionCode(option_ids::kFloorList), 0);
}

TEST_F(DuctOptionDialogTest, TheBarCopiesTheEditedStatesBackAfterOk)
{
    bar->ShowDuctPage(false);
    // The entry is chosen by its text; 3F is the third of the floor list, hence index 2 on the
    // palette below.
    Queue(option_ids::kFloorList, host::UiVerb::Select, std::wstring(L"3F"));
    Queue(option_ids::kSingleDoubleCheck, host::UiVerb::Check, 1);
    Queue(host::kIdOk, host::UiVerb::Click);
    ClickOptions();
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    EXPECT_EQ(Selection(P(443)), 2);
    EXPECT_EQ(CheckOf(P(412)), 1);
    // Setting the palette's selection is not enough: the palette must also be told of it, as if
    // the user had chosen the entry. The log is searched rather than compared whole, because other
    // states copied back may leave entries too.
    EXPECT_NE(std::find(palette->log.begin(), palette->log.end(), PaletteNotification{443, kSel}),
              palette->log.end());
}

TEST_F(DuctOptionDialogTest, TheBarPressesThePaletteButtonOnlyAfterTheDialogHasClosed)
{
    struct Case {
        const char* what;
        int button;
        NotificationLog posted;
        std::vector<std::wstring> sent;
    };
    // Most actions press a palette button through a posted message, here 416 and 434. The swing
    // has no palette click and sends a command, whose trailing blank is part of the expected text.
    const Case cases[] = {
        {"U90", option_ids::kUp90Button, {{416, kClicked}}, {}},
        {"詳細設定", option_ids::kDetailsButton, {{434, kClicked}}, {}},
        {"45°振り", option_ids::kSwing45Button, {}, {L"KX_REJOB4 "}},
    };
    bar->ShowDuctPage(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops what showing the page or an earlier case logged, so that the check for an empty
        // log concerns this click alone.
        palette->log.clear();
        Queue(c.button, host::UiVerb::Click);
        ClickOptions();
        EXPECT_TRUE(palette->log.empty()) << "nothing reached the palette while the dialog was up";
        // The posted click arrives just here. Without this call the log would stay empty and the
        // comparison below would fail.
        host::DispatchPosted();
        EXPECT_EQ(palette->log, c.posted);
        EXPECT_EQ(TakeSentCommands(), c.sent);
    }
}

TEST_F(DuctOptionDialogTest, OnTheBusDuctPageTheBarOpensTheBusDuctFormWithoutTheSwing)
{
    struct Case {
        const char* what;
        bool busDuct;
        std::vector<std::wstring> sent;
    };
    // The same click is tried on both pages, so the difference comes from the page alone.
    const Case cases[] = {
        {"duct page: 45°振り sends its command", false, {L"KX_REJOB4 "}},
        {"bus-duct page: 45°振り is disabled and the dialog ends unanswered", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.busDuct)
            bar->ShowBusDuctPage();
        else
            bar->ShowDuctPage(false);
        // Cleared for each case, so that the word refused can come just from this case's click.
        host::Transcript::Get().Clear();
        Queue(option_ids::kSwing45Button, host::UiVerb::Click);
        ClickOptions();
        host::DispatchPosted();
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
        EXPECT_EQ(TakeSentCommands(), c.sent);
        // On the bus-duct page the click on the disabled button is recorded as refused. It is
        // still taken from the queue, and no command is sent.
        EXPECT_EQ(host::Transcript::Get().Text().find(L"refused") != std::wstring::npos, c.busDuct);
    }
}

TEST_F(DuctOptionDialogTest, WithoutAnOpenPaletteTheDialogIsRefused)
{
    DestroyPalette(PaletteKind::Duct);
    // This OK works as a probe: a dialog that ran would take it and return kIdOk. The result
    // kIdCancel with one action still queued shows that it never ran.
    Queue(host::kIdOk, host::UiVerb::Click);
    CDuctOption dialog;
    EXPECT_EQ(dialog.DoModal(0), host::kIdCancel);
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u) << "the dialog never showed";
    // The unused OK is removed so that it cannot answer a dialog in the second half.
    host::InputQueue::Get().Clear();

    bar->ShowDuctPage(false);
    bar::DuctOptionValues values;
    // The bar reaches the dialog through a registry keyed by the type of its values, so this half
    // checks the refusal along the bar's own path.
    const bar::OptionDialogRunner<bar::DuctOptionValues>* runner =
        bar::FindOptionDialog<bar::DuctOptionValues>();
    ASSERT_NE(runner, nullptr) << "the plug-in's load installs the dialog";
    EXPECT_EQ((*runner)(1, values), host::kIdCancel);
    // The refused call leaves the floor index at -1, which elsewhere stands for no chosen entry.
    EXPECT_EQ(values.combo443, -1);
}

}  // namespace
}  // namespace tarvo::testing
