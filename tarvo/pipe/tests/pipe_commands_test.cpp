// The pipe palette opened by route kind and the pipe drawing command: the palette set made once,
// the draw button pressed by the viewing commands, the kind switched, the hidden palette of the
// main dialog bar still drawing, and what KX_MAKE_PIPE prepares before its drag and clears after.
#include "tarvo/pipe/commands/pipe_commands.h"

#include "hostutil/drag/drag.h"
#include "hostutil/palette_dialog.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/ui/j_combo_box.h"
#include "pipe_palette_fixture.h"
#include "tarvo/annotation/auto_anno.h"
#include "tarvo/app/annotation_defaults.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/pipe/engine/drag_start.h"
#include "tarvo/pipe/engine/drag_callbacks.h"

#include "host/db/block_record.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/ui/control_bar.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/menu.h"
#include "host/ui/view.h"
#include "host/ui/pump.h"

#include <optional>
#include <variant>

namespace tarvo::testing {
namespace {

namespace ids = pipe_ids;

// What the drawing command's drag looked like to the route engine's callback.
struct DragSeen {
    int calls = 0;
    // The start value -1 differs from both expected angles, 30 and 45, so a drag that never
    // reached the callback cannot pass for a prepared one.
    double snapAngle = -1;
    std::vector<std::wstring> keywords;
    bool menuHooked = false;
    std::size_t gasRows = 0;
    std::wstring prompt;
    // Empty until a drag has been seen, which lets a test tell "no drag" from "a drag with a
    // default font".
    std::optional<host::FontSpec> font;
};
// The callback is set as a plain function pointer and cannot capture anything, so it reports
// through this global. Tests that read it assign {} just before Run, otherwise they would read the
// values of an earlier run.
DragSeen g_seen;

// Takes the place of the real route drawing and only records, so no pieces are drawn while it is
// set. The values are taken inside the call because the command clears the menu hook, the gas rows
// and the palette's drag pointer before Run returns. On several calls the counter adds up while
// the other fields hold the latest values.
int SeeingCallback(dragdata* drag, host::ObjectIdList*, CPipeView* palette, int)
{
    ++g_seen.calls;
    if (drag != nullptr && drag->drag != nullptr) {
        g_seen.snapAngle = drag->drag->m_snapAngle;
        // One drag can call back more than once. Without the clearing the keywords would pile up
        // to M, M and no longer equal the expected single M.
        g_seen.keywords.clear();
        for (const DragOption& option : drag->drag->Options())
            g_seen.keywords.push_back(option.keyword);
        g_seen.prompt = drag->prompt;
        g_seen.font = drag->drag->m_pDispFont;
    }
    // Read on every call, even one without a drag, so the last call decides.
    g_seen.menuHooked = KxGetCmdMenu() != nullptr;
    if (palette != nullptr)
        g_seen.gasRows = palette->m_gasRows.size();
    return 2;
}

// Adds to the palette fixture a way to run commands by name. Both the command group and the
// palette outlive a single Run, so a test can run several commands on one palette; TearDown
// removes them before the next test.
class PipeCommandsTest : public PipePaletteTest {
protected:
    void TearDown() override
    {
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        // The palette is shared by the whole process. Left alive, it would make the next test's
        // ShowPipeViewOnce give 0 instead of 1.
        pipe::ResetPipePalette();
        PipePaletteTest::TearDown();
    }
    // Runs the pipe command by its name as the host runs it, the input given first; Esc ends
    // whatever prompt is left.
    void Run(const wchar_t* name, std::vector<host::InputEvent> input = {})
    {
        // An unknown name gives null. The assertions in this helper leave only Run, not the
        // calling test, which goes on with the failure recorded.
        const pipe::PipeCommandRoutine routine = pipe::PipeCommandHandler(name);
        ASSERT_NE(routine, nullptr);
        // The prefix keeps the name apart from a command registered under its plain name:
        // KX_VIEW_PIPE runs as KXTEST_KX_VIEW_PIPE.
        const std::wstring local = std::wstring(L"KXTEST_") + name;
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        // The group is removed just before this, so the same command can be added again when a
        // test runs it twice, as the viewing test does with KX_VIEW_PIPE.
        ASSERT_EQ(host::CommandStack::Get().Add(L"KXTEST", local, L"", {}, routine, nullptr),
                  host::Status::Ok);
        // All input has to be queued before the command starts, because the command reads it while
        // RunCommand is still running.
        for (auto& item : input)
            host::InputQueue::Get().Push(std::move(item));
        host::InputQueue::Get().Push(host::EscapeKey{});
        (void)host::RunCommand(local);
        // A command that ends before reading everything leaves input behind, at least the Esc.
        // Left in the queue, that Esc would cancel the first prompt of the next Run.
        host::InputQueue::Get().Clear();
        // Work the command has posted is done here, so the checks after Run see its result.
        host::PumpUntilIdle();
    }
    // Counts the model space entities that carry KX_LINK data, so drawn pipe parts are told from
    // other entities by their data and not by their type.
    int PipePieces()
    {
        int count = 0;
        auto space = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            count += hostutil::HasXData(id, L"KX_LINK") ? 1 : 0;
        return count;
    }
};

// Viewing does not draw by itself: it sends the text of the drawing command to the host, and the
// test reads that text back. Taking the commands must also empty the list, since the second
// opening is expected to show one entry and not two.
TEST_F(PipeCommandsTest, ViewingPipeMakesThePaletteSetOnceAndPressesDraw)
{
    Run(L"KX_VIEW_PIPE");
    CPipeView* palette = pipe::LivePipePalette();
    ASSERT_NE(palette, nullptr);
    CPaletteDialog* set = pipe::PipePaletteSet();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->Handle().Text(), L"配管");
    EXPECT_EQ(PaletteWindow(PaletteKind::Pipe), palette->Handle());
    EXPECT_EQ(palette->m_strKind, L"配管");
    EXPECT_FALSE(Visible(ids::kPlanSectionButton)) << "hidden by the opener";
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_MAKE_PIPE "}));
    Run(L"KX_VIEW_PIPE");
    EXPECT_EQ(pipe::LivePipePalette(), palette) << "made once";
    EXPECT_EQ(pipe::PipePaletteSet(), set);
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_MAKE_PIPE "}));
    // The same palette is switched to plant piping rather than replaced: the pointer taken at the
    // start is still the one checked.
    Run(L"KX_VIEW_PLANT");
    EXPECT_EQ(palette->m_strKind, L"プラント");
    EXPECT_TRUE(palette->m_bPlant);
    EXPECT_TRUE(TakeSentCommands().empty()) << "plant piping starts no drawing";
}

// An entry that no system list contains is planted in the list as a marker. If the list is filled
// again the marker is lost, so its presence tells whether the systems were read anew.
TEST_F(PipeCommandsTest, TheKindSwitchesOnlyWhenItChanges)
{
    Run(L"KX_VIEW_WPIPE");
    CPipeView* palette = pipe::LivePipePalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->m_strKind, L"電線管");
    // A second conduit opening leaves the system list as it is.
    (void)palette->m_classificationList->AddItem(L"目印", 0);
    // Counted after the marker is added. A refill on the second opening would drop the marker and
    // change this number.
    const int count = duct::controls::Count(Control(ids::kClassificationList));
    Run(L"KX_VIEW_WPIPE");
    EXPECT_EQ(duct::controls::Count(Control(ids::kClassificationList)), count);
    Run(L"KX_VIEW_PIPE");
    EXPECT_EQ(duct::controls::FindExact(Control(ids::kClassificationList), L"目印"), -1)
        << "another kind reads its systems";
}

// The result tells whether this call made the palette, not whether the kind fits. A pipe opening
// after a conduit opening gives 0 and leaves the kind at conduit, so a caller cannot count on the
// kind it asked for.
TEST_F(PipeCommandsTest, OpeningOnceGivesZeroWhileThePaletteExistsOfAnyKind)
{
    EXPECT_EQ(ShowConduitViewOnce(), 1);
    EXPECT_EQ(ShowPipeViewOnce(), 0);
    EXPECT_EQ(ShowConduitViewOnce(), 0);
    EXPECT_EQ(pipe::LivePipePalette()->m_strKind, L"電線管");
    EXPECT_TRUE(CPipeView_Exists());
    pipe::ResetPipePalette();
    EXPECT_FALSE(CPipeView_Exists());
    EXPECT_EQ(ShowPipeViewOnce(), 1);
}

TEST_F(PipeCommandsTest, AHiddenPaletteStillDrawsTheRootCommandsRoute)
{
    // This test needs the real route drawing, since it counts pieces in the model space;
    // SeeingCallback would draw none.
    PipeComn_InstallRouteDrawing();
    Run(L"KX_ROOT_PIPE",
        {host::TypedText{L"0,0"}, host::TypedText{L"1000,0"}, host::TypedText{L"1000,500"}});
    ASSERT_NE(pipe::PipePaletteSet(), nullptr);
    EXPECT_FALSE(pipe::PipePaletteSet()->IsShown()) << "SPA_ROUTE_DIALOG is off";
    // Three points make two legs, 0,0 to 1000,0 and 1000,0 to 1000,500, hence two pieces and two
    // route parts.
    EXPECT_EQ(PipePieces(), 2);
    EXPECT_EQ(pipe::LivePipePalette()->m_routeParts.size(), 2u);
    EXPECT_EQ(KxGetCmdMenu(), nullptr) << "the drag's menu hook goes with the drag";
    // With the option on, the next opening of the hidden palette shows it.
    UseOptions("SPA_ROUTE_DIALOG=ON");
    // The plant opening sends no drawing command, so the only effect to look for is the palette
    // being shown.
    Run(L"KX_VIEW_PLANT");
    EXPECT_TRUE(pipe::PipePaletteSet()->IsShown());
}

// The angle 30 comes from mv.ini and applies only when the customer is モルヴァン and the R box is
// checked. With either one missing the angle is 45. The deferred 3D option takes away the M
// keyword and leaves the angle alone.
TEST_F(PipeCommandsTest, TheDrawingCommandPreparesItsDrag)
{
    struct Case {
        const char* name;
        std::string options;
        std::string custom;
        bool rPressed;
        double snapAngle;
        bool moveOffered;
    };
    // Written once for all cases, so the file is also there where 45 is expected. The customer
    // name and the R box decide, not a missing file.
    WriteBytes(SystemDir() / "Custom" / "mv.ini", "[環境設定]\n作図角度=30\n");
    const Case cases[] = {
        {"R released", "", "", false, 45.0, true},
        {"R released in the variant", "", "CUSTOMNAME=モルヴァン", false, 45.0, true},
        {"R pressed in the variant", "", "CUSTOMNAME=モルヴァン", true, 30.0, true},
        {"R pressed elsewhere", "", "", true, 45.0, true},
        {"deferred 3D", "3D=貯蓄", "", false, 45.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseOptions(c.options, c.custom);
        // Each case needs a palette of its own: ShowPipeViewOnce would give 0 on the one left by
        // the case before.
        pipe::ResetPipePalette();
        ASSERT_EQ(ShowPipeViewOnce(), 1);
        duct::controls::Enable(Control(ids::kRDrawingCheck), true);
        duct::controls::SetCheck(Control(ids::kRDrawingCheck), c.rPressed);
        pipe::SetRouteDrawingCallback(&SeeingCallback);
        g_seen = {};
        // One point is enough to start the drag and reach the callback; the Esc that Run adds then
        // ends it.
        Run(L"KX_MAKE_PIPE", {host::TypedText{L"0,0"}});
        EXPECT_GT(g_seen.calls, 0);
        EXPECT_DOUBLE_EQ(g_seen.snapAngle, c.snapAngle);
        // The whole list is compared, so M counts as offered only when it is the sole keyword.
        EXPECT_EQ(g_seen.keywords == std::vector<std::wstring>{L"M"}, c.moveOffered);
        EXPECT_TRUE(g_seen.menuHooked) << "the menu hook is set during the drag";
        EXPECT_EQ(KxGetCmdMenu(), nullptr) << "and removed after";
        EXPECT_EQ(g_seen.prompt.find(L"配管経路配置") != std::wstring::npos, true);
        EXPECT_EQ(g_seen.gasRows, 0u) << "gas rows only for ヴァルトン";
        EXPECT_EQ(pipe::LivePipePalette()->m_pickPrefixes,
                  (host::StringList{L"RT", L"RB", L"RBS"}));
        // The palette only points at the command's drag, so the pointer must be null once the
        // command is over.
        EXPECT_EQ(pipe::LivePipePalette()->m_pDrag, nullptr);
    }
}

// The rows are loaded for the length of one drag. The callback's count shows them during it, and
// the palette's own list, read after Run, shows that they are gone.
TEST_F(PipeCommandsTest, GasRowsAreReadForTheGasCustomerOnlyAndFreedAfterTheDrag)
{
    // Custom may exist already. With overwrite_existing the files are merged into it, where a
    // plain copy would throw on the first file of the same name.
    fs::copy(fs::path(KX_PIPE_TEST_DATA_DIR) / "gas" / "Custom", SystemDir() / "Custom",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    UseOptions("", "CUSTOMNAME=ヴァルトン");
    ASSERT_EQ(ShowPipeViewOnce(), 1);
    pipe::SetRouteDrawingCallback(&SeeingCallback);
    g_seen = {};
    Run(L"KX_MAKE_PIPE", {host::TypedText{L"0,0"}});
    EXPECT_GT(g_seen.calls, 0);
    EXPECT_GT(g_seen.gasRows, 0u) << "the gas customer's rows are there during the drag";
    EXPECT_TRUE(pipe::LivePipePalette()->m_gasRows.empty()) << "and freed after it";
}

// The flag is -1 only when CRANGLE is ON and PCRANGLE is not OFF; a missing key counts as ON. So
// ON with no key gives -1, while ON with OFF and OFF with ON both give 0.
TEST_F(PipeCommandsTest, TheRightAngleConnectionFollowsCrangleAndItsConfigKey)
{
    struct Case {
        const char* crangle;
        const char* config;  // KxConfig.ini [ROUTE] PCRANGLE; null: none
        int flag;
    };
    const Case cases[] = {
        {"ON", "OFF", 0},
        {"ON", nullptr, -1},
        {"ON", "ON", -1},
        {"OFF", "ON", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.crangle) + " " + (c.config ? c.config : "none"));
        // The null case still writes the section header, so the file exists and only the key is
        // missing.
        WriteBytes(SystemDir() / "KxConfig.ini",
                   c.config ? std::string("[ROUTE]\nPCRANGLE=") + c.config + "\n" : "[ROUTE]\n");
        UseOptions(std::string("CRANGLE=") + c.crangle);
        if (pipe::LivePipePalette() == nullptr)
            ASSERT_EQ(ShowPipeViewOnce(), 1);
        // 7 is neither of the two results, so a command that left the flag untouched would fail in
        // every case.
        pipe::LivePipePalette()->m_nRightAngle = 7;
        // The Esc is the only input, so the flag has to be set even when no point is given.
        Run(L"KX_MAKE_PIPE");
        EXPECT_EQ(pipe::LivePipePalette()->m_nRightAngle, c.flag);
    }
}

TEST_F(PipeCommandsTest, TheReadoutTakesTheDrawingAidFontAndTheMenusAreMadeOnce)
{
    DrawingAidValues().font.faceName = L"ＭＳ ゴシック";
    DrawingAidValues().font.height = -14;
    ASSERT_EQ(ShowPipeViewOnce(), 1);
    pipe::SetRouteDrawingCallback(&SeeingCallback);
    g_seen = {};
    Run(L"KX_MAKE_PIPE", {host::TypedText{L"0,0"}});
    ASSERT_TRUE(g_seen.font.has_value());
    EXPECT_EQ(g_seen.font->faceName, L"ＭＳ ゴシック");
    EXPECT_EQ(g_seen.font->height, -14);
    CPipeView& palette = *pipe::LivePipePalette();
    // Plain pointers are kept to compare identity after the second drawing. The palette owns the
    // menus, so it must not be reset in between.
    std::vector<const host::Menu*> menus;
    for (const auto& menu : palette.m_dragMenus) {
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->Count(), 0);
        menus.push_back(menu.get());
    }
    Run(L"KX_MAKE_PIPE", {host::TypedText{L"0,0"}});
    for (std::size_t i = 0; i < menus.size(); ++i)
        EXPECT_EQ(palette.m_dragMenus[i].get(), menus[i]) << "made on the first drawing only";
    // The drawing aid values are shared and outlast the palette, so the font set above would reach
    // later tests.
    ResetDrawingAids();
}

// The automatic points have two ways into a route. Without a replay handler the command feeds them
// itself; with CPipeView_ReplayAutoPoint registered it leaves them to the drag. Either way the
// list must be empty afterwards, or the points would enter the next route.
TEST_F(PipeCommandsTest, AReplayingConnectionLeavesItsVerticesToTheDrag)
{
    ASSERT_EQ(ShowPipeViewOnce(), 1);
    pipe::SetRouteDrawingCallback(&SeeingCallback);
    for (const bool replaying : {false, true}) {
        SCOPED_TRACE(replaying ? "replayed by the drag" : "typed by the command");
        // Added again on each pass, since the drag of the pass before has emptied the list.
        CDrag::AddAuto({0, 0, 1500}, {});
        CDrag::AddAuto({1000, 0, 1500}, {});
        CDrag::notifyFunc(replaying ? &CPipeView_ReplayAutoPoint : nullptr, nullptr, nullptr,
                          nullptr);
        g_seen = {};
        Run(L"KX_MAKE_PIPE");
        // The handlers are static to CDrag and stay set until replaced, so they are cleared before
        // the next pass or test.
        CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
        // Typed, the points reach the route engine at once; left to the drag, they wait for the
        // drag's input, which the Esc of the run ends first.
        EXPECT_EQ(g_seen.calls > 0, !replaying);
        EXPECT_TRUE(CDrag::GetAutoPoints().empty()) << "the drag's end forgets them";
    }
}

// The frame is moved only if it lies outside the view, more than one drawing is open and 3D is not
// deferred. It then goes to the view's left edge and the main frame's top edge, and keeps its
// size.
TEST_F(PipeCommandsTest, AFloatingPaletteOutsideTheViewMovesToItWithSeveralDrawingsOpen)
{
    UseOptions("SPA_ROUTE_DIALOG=ON");
    ASSERT_EQ(ShowPipeViewOnce(), 1);
    host::MiniFrame* frame = pipe::PipePaletteSet()->FloatingFrame();
    ASSERT_NE(frame, nullptr);
    const host::View* view = host::MainFrame().ActiveView();
    ASSERT_NE(view, nullptr);
    const host::RectPx viewRect = view->Handle().ScreenRect();
    const int frameTop = host::MainFrame().Handle().ScreenRect().top;
    const host::SizePx size = frame->Handle().ScreenRect().Size();
    // 50 pixels past the right edge of the view, so the frame's left edge already lies outside
    // whatever its width.
    const host::PointPx outside{viewRect.right + 50, viewRect.top + 20};
    const host::PointPx inside{viewRect.left + 10, viewRect.top + 10};
    struct Case {
        const char* what;
        const char* options;
        host::PointPx from;
        bool secondDrawing;
        host::PointPx to;
    };
    const Case cases[] = {
        {"outside with one drawing stays", "SPA_ROUTE_DIALOG=ON", outside, false, outside},
        {"inside stays", "SPA_ROUTE_DIALOG=ON", inside, true, inside},
        {"outside with two drawings moves",
         "SPA_ROUTE_DIALOG=ON",
         outside,
         true,
         {viewRect.left, frameTop}},
        {"deferred 3D leaves it", "SPA_ROUTE_DIALOG=ON\n3D=貯蓄", outside, true, outside},
    };
    // The second drawing stays open once it is made, so the case with a single drawing has to come
    // first in the table.
    host::Document* second = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseOptions(c.options);
        if (c.secondDrawing && second == nullptr) {
            second = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
            // The fixture's drawing is made current again, and the working database with it, so
            // the command runs on the same drawing in each case.
            ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
            host::SetWorkingDatabase(&doc->GetDatabase());
        }
        // Placed anew for each case, because an earlier run may have moved the frame.
        ASSERT_TRUE(frame->Handle().Place(host::MakeRectPx(c.from, size)));
        Run(L"KX_MAKE_PIPE");
        EXPECT_EQ(frame->Handle().ScreenRect(), host::MakeRectPx(c.to, size));
    }
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

TEST_F(PipeCommandsTest, TheDrawingsScaleAndTheProjectsFloorsReachThePalette)
{
    ASSERT_EQ(ShowPipeViewOnce(), 1);
    CPipeView* palette = pipe::LivePipePalette();
    // A value put in by hand, which the sync has to replace with the scale read from the drawing.
    palette->m_dDrawingScale = 7.0;
    KxceComn_SyncPipePaletteScale(&doc->GetDatabase());
    EXPECT_DOUBLE_EQ(palette->m_dDrawingScale, KxceComn_GetDrawingScale(&doc->GetDatabase()));
    EXPECT_TRUE(static_cast<bool>(ProjectHandlers().pipePaletteFloors));
}

// The settings start with the B notation off, so the ordinary size list is enabled and the B list
// is not. Checking the box and pressing OK must swap the two on the palette that is already open,
// without opening it again.
TEST_F(PipeCommandsTest, TheAnnotationSettingsBNotationSwitchesTheOpenPalettesSizeList)
{
    WriteBytes(SystemDir() / "KxConfig.ini",
               "[配管注記]\r\nBｻｲｽﾞ記入=OFF\r\nｻｲｽﾞ記入=ON\r\n高さ記入=ON\r\n");
    UseOptions("PBSIZE=ON");
    // Comes after the file and the options are written, so that the notation starts from them, and
    // before the palette opens.
    InitAutoAnnoSettings();
    ASSERT_EQ(ShowPipeViewOnce(), 1);
    ASSERT_TRUE(Enabled(ids::kSizeList));
    ASSERT_FALSE(Enabled(ids::kBSizeList));

    // Builds one queued action for the annotation dialog, found by its caption. The value stays
    // empty for a verb that needs none, such as Click.
    const auto act = [](int control, host::UiVerb verb,
                        std::variant<std::monostate, int, std::wstring> value = {}) {
        return host::UiAction{.windowCaption = L"注記詳細",
                              .controlId = control,
                              .verb = verb,
                              .value = std::move(value)};
    };
    // Both actions are queued before the dialog opens, because the call returns only when the
    // dialog is closed. The check must come before OK, which ends the dialog.
    host::InputQueue::Get().Push(act(auto_anno::ids::kBNotation, host::UiVerb::Check, 1));
    host::InputQueue::Get().Push(act(host::kIdOk, host::UiVerb::Click));
    EXPECT_EQ(auto_anno::OpenAutoAnnoDialog(0), host::kIdOk);
    host::InputQueue::Get().Clear();
    EXPECT_TRUE(Enabled(ids::kBSizeList)) << "the B sizes after the notation was switched on";
    EXPECT_FALSE(Enabled(ids::kSizeList));
}

}  // namespace
}  // namespace tarvo::testing
