// The pipe option dialog opened over a stand-in pipe palette: what it copies from the palette in
// both layouts, the radius switch, the action codes, the insulation thickness list and button,
// and the bar's OK and action paths through the registered dialog.
#include "tarvo/pipe/palette/pipe_option_dialog.h"

#include "tarvo/common/windows/option_dialog_registry.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/app/tests/bar_palette_fixture.h"

#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace tarvo::testing {
namespace {

using namespace notice;

// Sets controls on a palette kept by the fixture, opens the option dialog over it and reads back
// the dialog's controls, its m_values or its end code. State checks open the dialog modeless
// through OpenedPipeOption. Modal runs need their input pushed into the host's input queue
// beforehand, because DoModal returns only once the dialog has ended. The last test goes through
// the bar's option button instead and looks at what comes back to the palette.
constexpr wchar_t kCaption[] = L"ｵﾌﾟｼｮﾝ";

class PipeOptionDialogTest : public BarPaletteTest {
protected:
    void SetUp() override
    {
        BarPaletteTest::SetUp();
        palette = &AddPalette(PaletteKind::Pipe, PipePaletteControls());
        // Starts each test inside a project. The name is shared state, so a test that empties it
        // relies on this line to restore it for the next.
        CurrentProjectName() = L"PF";
    }

    host::WindowHandle P(int id) const { return palette->Item(id); }
    // Changes the palette itself, so it has to run before the dialog opens and copies the
    // selection.
    void PaletteSelect(int id, int index) const
    {
        (void)host::Send(P(id), host::msg::kComboSetCurSel, static_cast<host::WParam>(index));
    }
    void PaletteCheck(int id, int state) const
    {
        (void)host::Send(P(id), host::msg::kButtonSetCheck, static_cast<host::WParam>(state));
    }
    static int Selection(host::WindowHandle list)
    {
        return static_cast<int>(host::Send(list, host::msg::kComboGetCurSel));
    }
    static int Count(host::WindowHandle list)
    {
        return static_cast<int>(host::Send(list, host::msg::kComboGetCount));
    }
    static int CheckOf(host::WindowHandle box)
    {
        return static_cast<int>(host::Send(box, host::msg::kButtonGetCheck));
    }
    // Pushes one answer for the dialog with this caption. The value goes with the verb: nothing
    // for a click, an int for a check state, the entry's text for a selection. Pushes are taken in
    // order, so OK goes last.
    static void Queue(int id, host::UiVerb verb,
                      std::variant<std::monostate, int, std::wstring> value = {})
    {
        host::InputQueue::Get().Push(host::UiAction{
            .windowCaption = kCaption, .controlId = id, .verb = verb, .value = std::move(value)});
    }
    void ClickOptions() { Click(12140); }

    CommandLogPalette* palette = nullptr;
};

// Keeps a modeless dialog open for one scope. The mode is set before creation because it decides
// the layout, and the destructor ends the dialog with Cancel, so two loop passes never have theirs
// open together.
struct OpenedPipeOption {
    CPipeOption dialog;
    explicit OpenedPipeOption(int mode)
    {
        dialog.m_mode = mode;
        EXPECT_TRUE(dialog.CreateModeless());
    }
    ~OpenedPipeOption() { dialog.End(host::kIdCancel); }
    host::WindowHandle operator()(int id) const { return dialog.Item(id); }
};

TEST_F(PipeOptionDialogTest, ThePalettesStatesAreCopiedInBothLayouts)
{
    PaletteSelect(395, 1);
    PaletteSelect(355, 2);
    PaletteCheck(352, 1);
    PaletteCheck(351, 1);
    PaletteCheck(289, 1);
    // Only 367 is disabled, so below 644 must come up disabled while its neighbour 643 stays
    // enabled.
    P(367).Enable(false);
    struct Case {
        const char* what;
        int mode;
        bool project;
    };
    // The two cases change layout and project together, so each expectation is tied to the one
    // flag it depends on: 11122 and 11121 follow the project, the rest follow the mode.
    for (const Case& c :
         {Case{"pipe in a project", 0, true}, Case{"conduit, no project", 1, false}}) {
        SCOPED_TRACE(c.what);
        CurrentProjectName() = c.project ? L"PF" : L"";
        OpenedPipeOption d(c.mode);
        const bool pipe = c.mode == 0;
        EXPECT_EQ(d(11118).Text(), pipe ? L"配管ｵﾌﾟｼｮﾝ" : L"電線管ｵﾌﾟｼｮﾝ");
        EXPECT_EQ(Count(d(11122)), 3);
        EXPECT_EQ(Selection(d(11122)), 1);
        EXPECT_EQ(d(11122).IsEnabled(), c.project);
        EXPECT_EQ(d(11121).IsEnabled(), c.project);
        EXPECT_EQ(Selection(d(11127)), 2);
        EXPECT_EQ(CheckOf(d(637)), 1);
        EXPECT_EQ(CheckOf(d(638)), pipe ? 1 : 0) << "the conduit layout unchecks R作図";
        // The stored value has to drop to 0 along with the box. Otherwise an OK in the conduit
        // layout would still carry the palette's checked 351.
        EXPECT_EQ(d.dialog.m_values.check351, pipe ? 1 : 0);
        EXPECT_EQ(d(11133).IsEnabled(), !pipe) << "enabled in the conduit layout whatever R作図";
        EXPECT_EQ(CheckOf(d(639)), 1);
        EXPECT_TRUE(d(643).IsEnabled());
        EXPECT_FALSE(d(644).IsEnabled()) << "mirrors the palette's 367";
        EXPECT_EQ(d(11129).IsVisible(), pipe);
        EXPECT_EQ(d(649).IsVisible(), pipe);
        EXPECT_FALSE(d(host::kIdCancel).IsVisible());
    }
}

TEST_F(PipeOptionDialogTest, RadiusDrawingSwitchesBetweenTheRadiusAndTheKindList)
{
    // The palette's 351 is left alone here, so R作図 starts unchecked and the kind list 11133 is the
    // enabled one of the pair.
    OpenedPipeOption d(0);
    EXPECT_FALSE(d(11125).IsEnabled());
    EXPECT_TRUE(d(11133).IsEnabled());
    ASSERT_TRUE(d.dialog.ApplyAction({.controlId = 638, .verb = host::UiVerb::Check, .value = 1}));
    EXPECT_TRUE(d(11125).IsEnabled());
    EXPECT_FALSE(d(11133).IsEnabled());
}

TEST_F(PipeOptionDialogTest, EachButtonEndsWithItsCodeAndOkGivesTheEditedStates)
{
    // Pairs of button id and the code DoModal returns for it.
    const std::pair<int, int> buttons[] = {{11117, 101}, {11119, 102}, {11120, 103},
                                           {11126, 104}, {11128, 105}, {11130, 106},
                                           {643, 107},   {646, 110},   {660, 113}};
    // A new dialog for each button, since a press ends the dialog. The click is queued before
    // DoModal, which would otherwise have nothing to end it.
    for (const auto& [id, code] : buttons) {
        SCOPED_TRACE(id);
        Queue(id, host::UiVerb::Click);
        CPipeOption dialog;
        EXPECT_EQ(dialog.DoModal(0), code);
    }
    EXPECT_EQ(tarvo::pipe::PipeOptionActionCode(639), 0) << "スペック has no action";
    // The entry is chosen by its text: "C" is the third of the three, so combo395 reads 2 after
    // OK.
    Queue(11122, host::UiVerb::Select, std::wstring(L"C"));
    Queue(637, host::UiVerb::Check, 1);
    Queue(host::kIdOk, host::UiVerb::Click);
    CPipeOption dialog;
    ASSERT_EQ(dialog.DoModal(0), host::kIdOk);
    // Read after the dialog has ended: m_values belongs to the dialog object and outlives its
    // window.
    EXPECT_EQ(dialog.m_values.combo395, 2);
    EXPECT_EQ(dialog.m_values.check352, 1);
}

TEST_F(PipeOptionDialogTest, ThicknessesOfTheCurrentSizeAreListedOnceAndTwentyWithoutThem)
{
    const fs::path dir = SystemDir() / "干渉チェック";
    fs::create_directories(dir);
    const fs::path table = dir / "配管スリーブサイズ.csv";
    // Columns are split at the bar, size first and thickness fourth. For 50A the rows give 25, 40
    // and 25 again: blanks around a field are ignored, the repeat is dropped and the order of
    // first appearance stays, so the list is 25, 40. The 65A row is passed over.
    WriteBytes(table, " 50A|x|y| 25|\n50A|x|y|40|\n 50A|x|y|25|\n65A|x|y|30|\n");
    const std::wstring path = SystemFolder() + L"\\干渉チェック\\配管スリーブサイズ.csv";
    EXPECT_EQ(tarvo::pipe::PipeOptionThicknesses(path, L"50A"),
              (std::vector<std::wstring>{L"25", L"40"}));
    // A size without rows and, below, a path without a file both fall back to the single entry 20.
    EXPECT_EQ(tarvo::pipe::PipeOptionThicknesses(path, L"80A"), (std::vector<std::wstring>{L"20"}));
    EXPECT_EQ(tarvo::pipe::PipeOptionThicknesses(path + L"x", L"50A"),
              (std::vector<std::wstring>{L"20"}));
}

TEST_F(PipeOptionDialogTest, AThicknessThatIsNotPositiveKeepsTheDialogOpen)
{
    OpenedPipeOption d(0);
    (void)d(11132).SetText(L"0");
    // True means that the action reached the control, not that the thickness was accepted. The
    // refusal shows in the window still being there.
    ASSERT_TRUE(d.dialog.ApplyAction({.controlId = 649, .verb = host::UiVerb::Click}));
    EXPECT_TRUE(d.dialog.Handle().Exists());
    EXPECT_TRUE(d.dialog.Handle().IsVisible());
}

TEST_F(PipeOptionDialogTest, TheBarOpensTheRegisteredDialogAndCopiesOkBack)
{
    bar->ShowPipePage(false);
    // Both answers must wait in the queue before the click, because the bar runs the dialog inside
    // it.
    Queue(637, host::UiVerb::Check, 1);
    Queue(host::kIdOk, host::UiVerb::Click);
    ClickOptions();
    // An empty queue proves that the dialog did open and took both answers.
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    EXPECT_EQ(CheckOf(P(352)), 1);
    // The palette must also be notified of a click on 352. Setting the check alone would leave it
    // unaware of the change.
    EXPECT_NE(
        std::find(palette->log.begin(), palette->log.end(), PaletteNotification{352, kClicked}),
        palette->log.end());
}

}  // namespace
}  // namespace tarvo::testing
