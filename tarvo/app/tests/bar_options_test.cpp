// The main dialog bar's "OP" button: the current page's option dialog from the registry, its
// values copied into the stand-in palette in the palette's order, its action codes pressing the
// palette's buttons, and the pages without a dialog.
#include "bar_palette_fixture.h"
#include "tarvo/app/bar/line_numbers.h"
#include "tarvo/common/windows/option_dialog_registry.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/routines/rack_bend_style.h"

#include "host/db/block_record.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/ui/transcript.h"

#include <functional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using namespace notice;

// Adds the OP click and two state readers to the palette fixture. The tests register a runner for
// a page's option values, show the page, click, then compare the palette's log. A click is sent,
// so notifications the handler sends are in the log when it returns, while posted ones arrive with
// host::DispatchPosted.
class BarOptionsTest : public BarPaletteTest {
protected:
    // The tests use this one control id on whichever page is shown, so the page shown last decides
    // which dialog opens and which palette is addressed.
    void ClickOptions() { Click(12140); }
    // Reads the list index, which is independent of the combo's edit text; that is why some tests
    // check Item(...).Text() as well.
    static int Selection(host::WindowHandle combo)
    {
        return static_cast<int>(host::Send(combo, host::msg::kComboGetCurSel));
    }
    static int CheckOf(host::WindowHandle button)
    {
        return static_cast<int>(host::Send(button, host::msg::kButtonGetCheck));
    }
};

// Both palettes are registered so that an empty log means the click left them alone, not that
// there was nothing to notify.
TEST_F(BarOptionsTest, TheConduitAndSectionPagesOpenNoDialog)
{
    int runs = 0;
    // The auto& parameter lets this one counter serve the six runners, whose value structs differ
    // in type.
    const auto count = [&runs](int, auto&) {
        ++runs;
        return bar::kOptionOk;
    };
    bar::RegisterOptionDialog<bar::PipeOptionValues>(count);
    bar::RegisterOptionDialog<bar::DuctOptionValues>(count);
    bar::RegisterOptionDialog<bar::WireOptionValues>(count);
    bar::RegisterOptionDialog<bar::CrackOptionValues>(count);
    bar::RegisterOptionDialog<bar::MasuOptionValues>(count);
    bar::RegisterOptionDialog<bar::KikiOptionValues>(count);
    CommandLogPalette& conduit = AddPalette(PaletteKind::Conduit, ConduitPaletteControls());
    CommandLogPalette& pipe = AddPalette(PaletteKind::Pipe, PipePaletteControls());
    // runs is not reset between the pages, so the zero expected in the second round covers both.
    for (const bool conduitPage : {true, false}) {
        SCOPED_TRACE(conduitPage ? "conduit" : "section");
        if (conduitPage)
            bar->ShowConduitPage();
        else
            bar->ShowSectionPage();
        ClickOptions();
        EXPECT_EQ(runs, 0);
        // Has to come before DispatchPosted: FocusGivenBack counts the kActivate messages still
        // waiting in the drawing view's queue, and dispatching would use them up.
        EXPECT_EQ(FocusGivenBack(), 1);
        host::DispatchPosted();
        EXPECT_TRUE(conduit.log.empty());
        EXPECT_TRUE(pipe.log.empty());
    }
}

TEST_F(BarOptionsTest, WithoutARegisteredDialogTheButtonOpensAndSaysNothing)
{
    // Registering an empty runner replaces whatever dialog was registered for the type before, so
    // the test does not depend on what was registered earlier.
    bar::RegisterOptionDialog<bar::PipeOptionValues>({});
    CommandLogPalette& pipe = AddPalette(PaletteKind::Pipe, PipePaletteControls());
    bar->ShowPipePage(false);
    // The text and the box count are taken after the page is shown and compared after the click,
    // so earlier output does not matter.
    const std::wstring said = host::Transcript::Get().Text();
    const std::size_t boxes = host::Transcript::Get().MessageBoxes().size();
    ClickOptions();
    EXPECT_EQ(host::Transcript::Get().Text(), said);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), boxes);
    EXPECT_EQ(FocusGivenBack(), 1);
    host::DispatchPosted();
    EXPECT_TRUE(pipe.log.empty());
}

// Covers the rules for copying values to the pipe palette: which controls are notified, in what
// order, and which are skipped when nothing changes.
TEST_F(BarOptionsTest, PipeOptionsAreCopiedInThePalettesOrder)
{
    // Item 282 starts as "L-0" so that the dialog's "L-1" is a real change, and 355 starts at
    // index 1 so that a value of -1 can be seen to leave it there.
    CommandLogPalette& pipe = AddPalette(PaletteKind::Pipe, PipePaletteControls());
    (void)pipe.Item(282).SetText(L"L-0");
    (void)host::Send(pipe.Item(355), host::msg::kComboSetCurSel, 1);
    std::vector<int> modes;
    // The runner plays the dialog: it receives the mode and fills the values in place, and
    // returning kOptionOk has them copied to the palette. The assignments follow the order of the
    // expected log.
    bar::RegisterOptionDialog<bar::PipeOptionValues>([&modes](int mode, bar::PipeOptionValues& v) {
        modes.push_back(mode);
        v.combo395 = 2;
        v.combo355 = -1;  // no choice: the selection stays, the notification still goes
        v.check352 = 1;
        // The box is already unchecked, yet 351 still appears in the log: unlike 289, it is
        // notified even when the value agrees.
        v.check351 = 0;
        // "150" is not among the items A, B and C, so it can only arrive as edit text, and the
        // notification is kEditChange rather than kSel.
        v.text392 = L"150";
        v.text282 = L"L-1";
        v.combo356 = 1;
        v.check289 = 1;
        // Index and text agree here: the list is A, B, C, so index 2 is "C".
        v.combo281 = 2;
        v.text281 = L"C";
        return bar::kOptionOk;
    });

    bar->ShowPipePage(false);
    ClickOptions();
    // Compared without dispatching posted messages, so these nine notifications must be sent
    // during the click itself.
    EXPECT_EQ(pipe.log, (NotificationLog{{395, kSel},
                                         {355, kSel},
                                         {352, kClicked},
                                         {351, kClicked},
                                         {392, kEditChange},
                                         {282, kKill},
                                         {356, kSel},
                                         {289, kClicked},
                                         {281, kSel}}));
    EXPECT_EQ(Selection(pipe.Item(395)), 2);
    EXPECT_EQ(Selection(pipe.Item(355)), 1);
    EXPECT_EQ(CheckOf(pipe.Item(352)), 1);
    EXPECT_EQ(pipe.Item(392).Text(), L"150");
    EXPECT_EQ(pipe.Item(282).Text(), L"L-1");
    EXPECT_EQ(Selection(pipe.Item(356)), 1);
    EXPECT_EQ(CheckOf(pipe.Item(289)), 1);
    EXPECT_EQ(Selection(pipe.Item(281)), 2);
    EXPECT_EQ(pipe.Item(281).Text(), L"C");
    EXPECT_EQ(FocusGivenBack(), 1);

    // Again in the conduit-pipe variant: the line number and 289 already agree, so they are
    // left alone.
    pipe.log.clear();
    bar->ShowPipePage(true);
    ClickOptions();
    // Seven entries instead of nine: 282 already holds "L-1" and 289 is already checked. The
    // others are notified again although their values are the same as in the first run.
    EXPECT_EQ(pipe.log, (NotificationLog{{395, kSel},
                                         {355, kSel},
                                         {352, kClicked},
                                         {351, kClicked},
                                         {392, kEditChange},
                                         {356, kSel},
                                         {281, kSel}}));
    // The page's flag reaches the runner as its mode: false gives 0, true gives 1.
    EXPECT_EQ(modes, (std::vector<int>{0, 1}));
}

// One set of dialog answers is used for both pages, so differences between the two expected logs
// come from the page and the customer setting, not from the values.
TEST_F(BarOptionsTest, DuctOptionsAreCopiedInThePalettesOrderWithTheCustomerGroup)
{
    CommandLogPalette& duct = AddPalette(PaletteKind::Duct, DuctPaletteControls());
    std::vector<int> modes;
    bar::RegisterOptionDialog<bar::DuctOptionValues>([&modes](int mode, bar::DuctOptionValues& v) {
        modes.push_back(mode);
        v.combo443 = 1;
        // 498 is copied silently: it ends up checked but appears in neither expected log.
        v.check498 = 1;
        v.combo407 = -1;
        v.text407 = L"300";  // no index: the text goes in as typed
        v.combo403 = 2;
        // As with 355 on the pipe page, -1 still sends kSel; 436 below, also -1, is skipped
        // altogether.
        v.combo404 = -1;
        v.check448 = 1;
        v.check412 = 1;
        v.combo436 = -1;  // no index: nothing at all
        v.check277 = 1;
        v.text270 = L"45";
        v.check458 = v.check459 = v.check449 = v.check446 = v.check421 = 1;
        return bar::kOptionOk;
    });
    // sent is the log when the click returns; posted is what DispatchPosted adds after it. Keeping
    // them apart pins down which notifications are deferred, such as 448, which arrives after 412
    // although the runner sets it earlier.
    struct Case {
        bool busDuct, rvm;
        NotificationLog sent, posted;
    };
    // The cases share one palette and the plain duct page comes first. After the RVM case 277 is
    // checked, which could spoil the plain case's expectation that it is unchecked; the expected
    // modes also follow this order.
    const Case cases[] = {
        {false,
         false,
         {{443, kSel}, {407, kEditChange}, {403, kSel}, {404, kSel}, {412, kClicked}},
         {{448, kClicked}}},
        {true,
         true,
         {{443, kSel},
          {407, kEditChange},
          {403, kSel},
          {404, kSel},
          {412, kClicked},
          {270, kEditKill},
          {458, kClicked},
          {459, kClicked},
          {449, kClicked},
          {446, kClicked},
          {421, kClicked}},
         {{448, kClicked}, {277, kClicked}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rvm ? "RVM bus duct" : "duct");
        Settings().rvmCustomer = c.rvm;
        if (c.busDuct)
            bar->ShowBusDuctPage();
        else
            bar->ShowDuctPage(false);
        // Cleared after the page is shown, so anything the palette is told while the page is being
        // built does not count.
        duct.log.clear();
        ClickOptions();
        EXPECT_EQ(duct.log, c.sent);
        EXPECT_EQ(FocusGivenBack(), 1);
        host::DispatchPosted();
        // The full log is the sent part followed by the posted part, so this also checks that
        // dispatching repeats none of the sent notifications.
        NotificationLog all = c.sent;
        all.insert(all.end(), c.posted.begin(), c.posted.end());
        EXPECT_EQ(duct.log, all);
        EXPECT_EQ(CheckOf(duct.Item(498)), 1);
        EXPECT_EQ(duct.Item(407).Text(), L"300");
        EXPECT_EQ(Selection(duct.Item(403)), 2);
        // The runner sets 277 in both cases, but it reaches the palette only in the RVM case.
        EXPECT_EQ(CheckOf(duct.Item(277)), c.rvm ? 1 : 0);
    }
    EXPECT_EQ(modes, (std::vector<int>{0, 1}));
}

// Each of these palettes is notified differently: wiring not at all, box route and equipment
// partly at once and partly through posted messages.
TEST_F(BarOptionsTest, WiringBoxRouteAndEquipmentOptionsAreCopied)
{
    CommandLogPalette& wiring = AddPalette(PaletteKind::Wiring, WiringPaletteControls());
    CommandLogPalette& box = AddPalette(PaletteKind::BoxRoute, BoxPaletteControls());
    CommandLogPalette& equipment = AddPalette(PaletteKind::Equipment, EquipmentPaletteControls());
    bar::RegisterOptionDialog<bar::WireOptionValues>([](int, bar::WireOptionValues& v) {
        // The values are positional, so reordering the struct's fields changes what this assigns.
        // The text "500" ends up in edit 269 and the 2 in combo 287.
        v = {1, 1, L"500", 2, 1};
        return bar::kOptionOk;
    });
    bar::RegisterOptionDialog<bar::MasuOptionValues>([](int, bar::MasuOptionValues& v) {
        v = {L"10", L"20", 1, 2};
        return bar::kOptionOk;
    });
    bar::RegisterOptionDialog<bar::KikiOptionValues>([](int, bar::KikiOptionValues& v) {
        v = {L"90", L"45", 1, 1};
        return bar::kOptionOk;
    });

    bar->ShowWiringPage();
    ClickOptions();
    EXPECT_EQ(FocusGivenBack(), 1);
    host::DispatchPosted();
    EXPECT_TRUE(wiring.log.empty());  // copied without notifications
    EXPECT_EQ(CheckOf(wiring.Item(289)), 1);
    EXPECT_EQ(CheckOf(wiring.Item(339)), 1);
    EXPECT_EQ(wiring.Item(269).Text(), L"500");
    EXPECT_EQ(Selection(wiring.Item(287)), 2);
    EXPECT_EQ(CheckOf(wiring.Item(999)), 1);

    bar->ShowBoxRoutePage();
    ClickOptions();
    // The check box and the combo are notified during the click; the kill-focus notices of edits
    // 270 and 271 follow once posted messages are dispatched.
    EXPECT_EQ(box.log, (NotificationLog{{352, kClicked}, {356, kSel}}));
    EXPECT_EQ(FocusGivenBack(), 1);
    host::DispatchPosted();
    EXPECT_EQ(box.log,
              (NotificationLog{{352, kClicked}, {356, kSel}, {270, kEditKill}, {271, kEditKill}}));
    EXPECT_EQ(box.Item(270).Text(), L"10");
    EXPECT_EQ(box.Item(271).Text(), L"20");

    bar->ShowEquipmentPage(0);
    ClickOptions();
    EXPECT_EQ(equipment.log, (NotificationLog{{265, kSel}}));
    EXPECT_EQ(FocusGivenBack(), 1);
    host::DispatchPosted();
    // The texts go into 2009 and 2011, but the posted kill-focus notices name 2016 and 269. Check
    // box 2032 is set without a notification.
    EXPECT_EQ(equipment.log, (NotificationLog{{265, kSel}, {2016, kEditKill}, {269, kEditKill}}));
    EXPECT_EQ(equipment.Item(2009).Text(), L"90");
    EXPECT_EQ(equipment.Item(2011).Text(), L"45");
    EXPECT_EQ(Selection(equipment.Item(265)), 1);
    EXPECT_EQ(CheckOf(equipment.Item(2032)), 1);
}

// A runner may answer with an action code instead of OK. The code's meaning depends on the page:
// 101 presses 365 on the pipe palette but 11047 on the rack palette.
TEST_F(BarOptionsTest, ActionCodesPressThePalettesButtons)
{
    CommandLogPalette& pipe = AddPalette(PaletteKind::Pipe, PipePaletteControls());
    CommandLogPalette& duct = AddPalette(PaletteKind::Duct, DuctPaletteControls());
    CommandLogPalette& wiring = AddPalette(PaletteKind::Wiring, WiringPaletteControls());
    CommandLogPalette& rack = AddPalette(PaletteKind::CableRack, RackPaletteControls());
    CommandLogPalette& box = AddPalette(PaletteKind::BoxRoute, BoxPaletteControls());
    CommandLogPalette& equipment = AddPalette(PaletteKind::Equipment, EquipmentPaletteControls());
    int code = 0;
    // Leaves the values untouched and reads code at the time of the click, so the loop can change
    // the answer without registering again.
    const auto answer = [&code](int, auto&) { return code; };
    bar::RegisterOptionDialog<bar::PipeOptionValues>(answer);
    bar::RegisterOptionDialog<bar::DuctOptionValues>(answer);
    bar::RegisterOptionDialog<bar::WireOptionValues>(answer);
    bar::RegisterOptionDialog<bar::CrackOptionValues>(answer);
    bar::RegisterOptionDialog<bar::MasuOptionValues>(answer);
    bar::RegisterOptionDialog<bar::KikiOptionValues>(answer);
    using Show = void (*)(CTarvoDlgBar&);
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        Show show;
        int code;
        CommandLogPalette* palette;
        NotificationLog log;     // after the posted presses
        const wchar_t* command;  // null: none sent
    };
    // Code 106 presses no button and sends a command instead, on both the pipe and the bus duct
    // page. Cancel does neither.
    const Case cases[] = {
        {"pipe 101",
         [](CTarvoDlgBar& b) { b.ShowPipePage(false); },
         101,
         &pipe,
         {{365, kClicked}},
         nullptr},
        {"pipe 112 sets the standard size first",
         [](CTarvoDlgBar& b) { b.ShowPipePage(false); },
         112,
         &pipe,
         {{281, kSel}, {241, kClicked}},
         nullptr},
        {"pipe 106 rebuilds",
         [](CTarvoDlgBar& b) { b.ShowPipePage(false); },
         106,
         &pipe,
         {},
         L"KX_REJOB4 "},
        {"pipe cancel",
         [](CTarvoDlgBar& b) { b.ShowPipePage(false); },
         host::kIdCancel,
         &pipe,
         {},
         nullptr},
        {"duct 114",
         [](CTarvoDlgBar& b) { b.ShowDuctPage(false); },
         114,
         &duct,
         {{437, kClicked}},
         nullptr},
        {"bus duct 106",
         [](CTarvoDlgBar& b) { b.ShowBusDuctPage(); },
         106,
         &duct,
         {},
         L"KX_REJOB4 "},
        {"wiring 107",
         [](CTarvoDlgBar& b) { b.ShowWiringPage(); },
         107,
         &wiring,
         {{240, kClicked}},
         nullptr},
        {"rack 101",
         [](CTarvoDlgBar& b) { b.ShowCableRackPage(); },
         101,
         &rack,
         {{11047, kClicked}},
         nullptr},
        {"box route 103",
         [](CTarvoDlgBar& b) { b.ShowBoxRoutePage(); },
         103,
         &box,
         {{366, kClicked}},
         nullptr},
        {"equipment 104",
         [](CTarvoDlgBar& b) { b.ShowEquipmentPage(0); },
         104,
         &equipment,
         {{2033, kClicked}},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show(*bar);
        c.palette->log.clear();
        code = c.code;
        ClickOptions();
        EXPECT_EQ(FocusGivenBack(), 1);
        host::DispatchPosted();
        // Compared whole and after dispatching, so an extra notification fails the case too. Pipe
        // 101 logs just {365, kClicked}, without the combo notices that an OK answer brings.
        EXPECT_EQ(c.palette->log, c.log);
        // Without an expected command the list must be empty, so a stray command fails the case as
        // well.
        EXPECT_EQ(TakeSentCommands(),
                  c.command ? std::vector<std::wstring>{c.command} : std::vector<std::wstring>{});
    }
}

// The chosen bend style is kept in gblRackBendStyle between runs, and a cancelled dialog must not
// change it.
TEST_F(BarOptionsTest, TheRackBendStyleIsOfferedAgainInTheNextRun)
{
    CommandLogPalette& rack = AddPalette(PaletteKind::CableRack, RackPaletteControls());
    struct Run {
        int answer;
        int chosenStyle;
    };
    std::vector<int> offered;
    Run next{};
    // Records the style offered before overwriting it, so offered shows what was remembered from
    // the previous run. The style is overwritten even when the answer is Cancel, which is what
    // puts the cancel rule to the test.
    bar::RegisterOptionDialog<bar::CrackOptionValues>([&](int, bar::CrackOptionValues& v) {
        offered.push_back(v.bendStyle);
        v.bendStyle = next.chosenStyle;
        v.combo276 = 1;
        return next.answer;
    });
    bar->ShowCableRackPage();
    for (const Run run :
         {Run{bar::kOptionOk, 1}, Run{host::kIdCancel, 0}, Run{bar::kOptionOk, 0}}) {
        // The runner holds next by reference, so it has to be set before the click.
        next = run;
        ClickOptions();
    }
    // The cancelled run leaves the style chosen before.
    EXPECT_EQ(offered, (std::vector<int>{0, 1, 1}));
    // Traced: offered 0, 1 accepted; offered 1, 0 cancelled, so 1 stays; offered 1, 0 accepted.
    // The style ends at 0.
    EXPECT_EQ(gblRackBendStyle, 0);
    // Two entries for three runs: the cancelled one copies nothing, while the last one notifies
    // although 276 is already at index 1.
    EXPECT_EQ(rack.log, (NotificationLog{{276, kSel}, {276, kSel}}));
    EXPECT_EQ(Selection(rack.Item(276)), 1);
}

// Answer 104 collects the line numbers from the drawing's texts and 105 clears them; the list in
// memory, the file and the bar's combo must agree after either.
TEST_F(BarOptionsTest, CollectingLineNumbersWritesTheFileAndReloadsTheBarList)
{
    AddPalette(PaletteKind::Pipe, PipePaletteControls());
    // PipeLineNo.dat is kept in this folder, as the size check further down shows.
    fs::create_directories(SystemDir() / "経路作図");
    WriteBytes(SystemDir() / "経路属性表記.csv", "SNAME|系統\nSLNO|ﾗｲﾝ№\n");
    // Makes the line number the second item of the label, after the system name.
    WriteBytes(SystemDir() / "KxConfig.ini", "[経路属性表記]\n項目1=系統\n項目2=ﾗｲﾝ№\n");
    {
        // The inner block releases the block record opened for writing before the click reads the
        // drawing.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        // With the line number second, "P-L1-20A" gives L1 and "P-L2" gives L2. "L3" has no second
        // part and gives nothing, and "Q-L1-25A" repeats L1, which is listed once.
        for (const wchar_t* text : {L"P-L1-20A", L"P-L2", L"L3", L"Q-L1-25A"})
            ASSERT_TRUE(
                space->AppendEntity(std::make_unique<host::Text>(host::Point3d{}, text, 2.5)));
    }
    int code = 104;
    bar::RegisterOptionDialog<bar::PipeOptionValues>([&code](int, auto&) { return code; });
    bar->ShowPipePage(false);
    const host::WindowHandle combo = bar->Control(12161);
    (void)combo.SetText(L"old");

    ClickOptions();
    const std::vector<std::wstring> numbers{L"L1", L"L2"};
    EXPECT_EQ(bar::CollectedLineNumbers(), numbers);
    // Reads the numbers back from the file, to show that they were written and not just held in
    // memory.
    EXPECT_EQ(bar::ReadPipeLineNoFile(), numbers);
    ASSERT_EQ(host::Send(combo, host::msg::kComboGetCount), 2);
    EXPECT_EQ(combo.Text(), L"");  // emptied before the reload, which keeps the text it finds

    // The registered runner reads code by reference, so the same dialog now answers with the
    // clearing action.
    code = 105;
    ClickOptions();
    EXPECT_TRUE(bar::CollectedLineNumbers().empty());
    // Clearing leaves the file in place with no content; file_size would throw if it had been
    // deleted.
    EXPECT_EQ(fs::file_size(SystemDir() / "経路作図" / "PipeLineNo.dat"), 0u);
    EXPECT_EQ(host::Send(combo, host::msg::kComboGetCount), 0);
    // Covers both clicks, since the activations have not been counted since the test began.
    EXPECT_EQ(FocusGivenBack(), 2);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The equipment page's OP opens the equipment option dialog the plug-in registers at load, in
// the bar's equipment mode, and what the user typed there reaches the palette.
TEST_F(BarOptionsTest, TheEquipmentPageOpensTheEquipmentOptionDialogInItsMode)
{
    CommandLogPalette& equipment = AddPalette(PaletteKind::Equipment, EquipmentPaletteControls());
    const bar::OptionDialogRunner<bar::KikiOptionValues>* registered =
        bar::FindOptionDialog<bar::KikiOptionValues>();
    // Stops the test here on null, because the pointer is dereferenced below.
    ASSERT_NE(registered, nullptr) << "registered at load";
    std::vector<int> modes;
    bar::RegisterOptionDialog<bar::KikiOptionValues>(
        [&modes, run = *registered](int mode, bar::KikiOptionValues& v) {
            modes.push_back(mode);
            return run(mode, v);
        });
    // The input is queued before the click because the dialog runs inside it, leaving the test no
    // chance to act while it is open.
    host::UiAction angle;
    angle.windowId = 11100;
    angle.controlId = 11108;
    angle.verb = host::UiVerb::Set;
    angle.value = std::wstring(L"30");
    host::UiAction ok;
    ok.windowId = 11100;
    ok.controlId = host::kIdOk;
    // The angle has to be queued before OK, or the dialog would close without it.
    host::InputQueue::Get().Push(angle);
    host::InputQueue::Get().Push(ok);
    bar->ShowEquipmentPage(2);
    ClickOptions();
    // An action left in the queue would mean that the dialog did not open or closed too early.
    EXPECT_EQ(host::InputQueue::Get().Size(), 0u) << "the dialog took both actions";
    // The argument of ShowEquipmentPage arrives unchanged as the dialog's mode.
    EXPECT_EQ(modes, std::vector<int>{2});
    EXPECT_EQ(equipment.Item(2009).Text(), L"30");
}

}  // namespace
}  // namespace tarvo::testing
