// KX_INIT on the first drawing of a run (tiling through SYSWINDOWS, the loader list, the
// double-click module, the customisation loader by host year, the local command names) and on a
// later drawing that only needed a frame; the frame dialog and the held modification state.
#include "tarvo/app/setup/first_drawing.h"

#include "tarvo/app/document_activation.h"
#include "tarvo/standin/pending_calls.h"
#include "tarvo/common/section/section_making.h"
#include "tarvo/app/setup/setup_state.h"
#include "tarvo/common/section/section_control.h"

#include "tarvo_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document.h"
#include "host/editor/host_commands/host_commands.h"
#include "host/editor/plugin.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"

#include <memory>
#include <vector>

namespace tarvo::testing {
namespace {

using Lines = std::vector<std::wstring>;

// Kept apart from TARVO so that a command moved there by the renaming can be told from one left
// alone: KX_SHORT must still be found in this group afterwards.
constexpr wchar_t kKxInitTestGroup[] = L"KXINITTEST";

// Builds a complete installation and one drawing per test, then runs KX_INIT in one of two ways.
// RunKxInitCommand goes through the command loop and drains what was queued, so the end results
// can be checked; a direct RunKxInit leaves the queued text pending for PendingTexts to read. The
// path taken depends on DrawingSetupState and on the pending section held by CSecCtrl, so tests
// set these before the run.
class FirstDrawingTest : public TarvoTest {
protected:
    void SetUp() override { Start("QZMEAEEEE2017.ini", ""); }
    void TearDown() override
    {
        // Also runs in the middle of a test, through Restart. The commands have to be out of the
        // stack before Start adds them again and asserts Ok. Results are dropped because a test
        // need not have loaded either module.
        for (const wchar_t* name : {L"KxDClk$x$.dll", L"KxCui.dll"})
            (void)host::UnloadPlugIn(name);
        (void)host::CommandStack::Get().RemoveGroup(kKxInitTestGroup);
        (void)host::CommandStack::Get().RemoveGroup(L"TARVO");
        TarvoTest::TearDown();
    }

public:
    // A fresh root with the settings file of that name and these option lines, a drawing with one
    // line from (0,0) to (100,50) and the commands KX_INIT and KX_SAMPLE.
    void Start(const std::string& settingsName, const std::string& options)
    {
        TarvoTest::SetUp();
        host::RegisterHostCommands();
        UseSettingsText("ﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\nﾒﾆｭｰ=C:\\kx\\Menu", options,
                        host::FromUtf8(settingsName));
        fs::create_directories(Program() / "Addin");
        // The first 14 characters of "QZMEAEEEE2017.ini" are "QZMEAEEEE2017.", so the menu file
        // becomes "QZMEAEEEE2017.mni". Its rows differ on purpose: KX_SAMPLE carries a trailing
        // comma and a local name, KX_SHORT stops after four fields, and KX_UNKNOWN names a command
        // that is not registered.
        WriteBytes(Installation() / "Menu" / (settingsName.substr(0, 14) + "mni"),
                   "KX_SAMPLE,|Sample|s.bmp|0|ｻﾝﾌﾟﾙ\n"
                   "KX_SHORT|Short|s.bmp|0\n"
                   "KX_UNKNOWN|Unknown|s.bmp|0|ｱﾝﾉｳﾝ\n");
        auto& stack = host::CommandStack::Get();
        ASSERT_EQ(stack.Add(kKxInitTestGroup, L"KX_INIT", L"KX_INIT", host::CommandFlags::Modal,
                            &RunKxInit),
                  host::Status::Ok);
        ASSERT_EQ(stack.Add(kKxInitTestGroup, L"KX_SAMPLE", L"KX_SAMPLE", host::CommandFlags::Modal,
                            [] { host::Print(L"sample ran"); }),
                  host::Status::Ok);
        ASSERT_EQ(
            stack.Add(kKxInitTestGroup, L"KX_SHORT", L"KX_SHORT", host::CommandFlags::Modal, [] {}),
            host::Status::Ok);
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        // This line gives the drawing its extents: their centre, (50, 25), is where the view must
        // end up after the zoom.
        auto space = host::OpenForWrite<host::BlockRecord>(m_doc->GetDatabase().ModelSpaceId());
        ASSERT_TRUE(space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 50, 0))));
    }
    // Lets one test go through several settings files or option sets. SetUp has already started an
    // installation, so that one is torn down first, and references obtained from Doc() before the
    // call must not be used after it.
    void Restart(const std::string& settingsName, const std::string& options)
    {
        TearDown();
        Start(settingsName, options);
    }

    fs::path Program() const { return Installation() / "Program"; }
    host::Document& Doc() { return *m_doc; }
    static void AddIn(const fs::path& as)
    {
        fs::create_directories(as.parent_path());
        fs::copy_file(KX_VIEW3D_ADDIN_PATH, as);
    }
    // What the first set-up leaves: the marker, and a drawing that had no frame.
    static void AfterFirstSetUp()
    {
        DrawingSetupState().addinModules = {L""};
        DrawingSetupState().frameWasMissing = 1;
    }
    // Runs KX_INIT as the menu palette does, then what it queued.
    static void RunKxInitCommand()
    {
        // KX_INIT queues part of its work, so returning Ok is not the end of it: the prompt is run
        // until idle, and each step that reports a problem fails the test.
        ASSERT_EQ(host::RunCommand(L"KX_INIT"), host::Status::Ok);
        for (const auto& step : host::RunCommandPromptUntilIdle())
            ADD_FAILURE() << host::ToUtf8(step.problem);
    }
    static Lines Loaded()
    {
        Lines loaded;
        // Picks the load messages and the KXDCLK line out of the transcript in their original
        // order, so that comparing the lists also checks the sequence.
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.rfind(L"add-in loaded: ", 0) == 0 || line == L"KXDCLK ran")
                loaded.push_back(line);
        return loaded;
    }
    Lines PendingTexts()
    {
        Lines texts;
        for (const auto& pending : Doc().PendingStrings())
            texts.push_back(pending.text);
        return texts;
    }

private:
    host::Document* m_doc = nullptr;
};

TEST_F(FirstDrawingTest, TheFirstDrawingTilesLoadsTheModulesRenamesCommandsAndZooms)
{
    WriteBytes(Program() / "acad.rx", "Tarvo.arx\n");
    AddIn(Program() / "KxDClk$x$.dll");
    AddIn(Program() / "Addin" / "KxCui.dll");
    WriteBytes(Program() / "Tarvo.cuix", "customisation\n");
    // Tiling shows only with two drawings. The first is activated again because the checks on the
    // view, the plan and the current document are made on it.
    auto second = host::DocumentManager::Get().New();
    ASSERT_TRUE(second);
    ASSERT_EQ(host::DocumentManager::Get().Activate(Doc()), host::Status::Ok);
    AfterFirstSetUp();
    // Not yet a plan: 0 here and 1 after the run show that KX_INIT did the registering.
    ASSERT_EQ(CSecCtrl::FindPlanOfDocument(nullptr, &Doc()), 0);

    RunKxInitCommand();

    EXPECT_TRUE(DrawingSetupState().addinModules.empty()) << "the marker is gone";
    EXPECT_FALSE(fs::exists(Program() / "acad.rx"));
    // KXDCLK has to run between the two loads, directly after the module that was loaded for it.
    EXPECT_EQ(Loaded(),
              (Lines{L"add-in loaded: KxDClk$x$.dll", L"KXDCLK ran", L"add-in loaded: KxCui.dll"}));
    EXPECT_EQ(host::GetVarInt(L"CMDECHO"), 1) << "echo is restored";
    // SYSWINDOWS tiled the two drawings side by side, and its end ran the rest.
    EXPECT_EQ(Doc().ViewHandle().PlacedRect().Height(),
              (*second)->ViewHandle().PlacedRect().Height());
    EXPECT_NE(Doc().ViewHandle().PlacedRect().left, (*second)->ViewHandle().PlacedRect().left);
    const host::ViewParams view = host::CurrentView();
    // Midpoint of the line from (0,0) to (100,50): 100 / 2 = 50 and 50 / 2 = 25.
    EXPECT_NEAR(view.center.x, 50.0, 1e-9);
    EXPECT_NEAR(view.center.y, 25.0, 1e-9);
    // The drawing is registered as a plan, still without sections.
    EXPECT_TRUE(PendingCalls().empty());
    EXPECT_EQ(host::DocumentManager::Get().Current(), &Doc());
    SecPlanRecord record;
    EXPECT_EQ(CSecCtrl::FindPlanOfDocument(&record, &Doc()), 1);
    EXPECT_EQ(record.plan, &Doc());
    EXPECT_TRUE(record.sections.empty());
    EXPECT_EQ(CSecCtrl::GetDocumentRole(&Doc()), 1) << "a plan, no sections yet";
    EXPECT_FALSE(CSecCtrl::HasSections(&Doc()));
    // Field 4 of the menu file is the local name, in group TARVO; short rows are skipped.
    const host::CommandSpec* sample = host::CommandStack::Get().Lookup(L"ｻﾝﾌﾟﾙ");
    // Lookup is given the local name here, while Find below takes the global one. A local name for
    // an unregistered command, as in the KX_UNKNOWN row, yields nothing.
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->globalName, L"KX_SAMPLE");
    EXPECT_EQ(sample->group, L"TARVO");
    EXPECT_EQ(host::RunCommand(L"ｻﾝﾌﾟﾙ"), host::Status::Ok);
    EXPECT_EQ(host::CommandStack::Get().Find(L"KX_SHORT")->group, kKxInitTestGroup);
    EXPECT_EQ(host::CommandStack::Get().Lookup(L"ｱﾝﾉｳﾝ"), nullptr);

    // A later drawing that had to get a frame is only zoomed.
    host::Transcript::Get().Clear();
    // Put back after the first run deleted it. It must survive this time, since the marker is gone
    // and the first-drawing work is not repeated.
    WriteBytes(Program() / "acad.rx", "Tarvo.arx\n");
    (void)host::SetCurrentView(host::ViewParams{});
    // Set without the marker. The view was reset just before, so a centre at 50 can come only from
    // a new zoom.
    DrawingSetupState().frameWasMissing = 1;
    RunKxInitCommand();
    EXPECT_TRUE(Loaded().empty());
    EXPECT_TRUE(fs::exists(Program() / "acad.rx"));
    EXPECT_NEAR(host::CurrentView().center.x, 50.0, 1e-9);
}

TEST_F(FirstDrawingTest, TheCustomisationLoaderGoesByHostYearAndNeedsItsFile)
{
    struct Case {
        const char* settings;
        const char* file;  // the customisation file present; null for none
        bool loads;
    };
    // 2008 loads nothing even with a file present, 2009 wants Tarvo.cui and 2017 wants Tarvo.cuix.
    // The file of the other year does not count.
    const Case cases[] = {
        {"QZMEAEEEE2008.ini", "Tarvo.cui", false},  {"QZMEAEEEE2009.ini", "Tarvo.cui", true},
        {"QZMEAEEEE2009.ini", "Tarvo.cuix", false}, {"QZMEAEEEE2017.ini", "Tarvo.cuix", true},
        {"QZMEAEEEE2017.ini", "Tarvo.cui", false},  {"QZMEAEEEE2017.ini", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + " " + (c.file != nullptr ? c.file : "none"));
        // A fresh installation per case keeps one case's customisation file from satisfying the
        // next.
        Restart(c.settings, "");
        AddIn(Program() / "Addin" / "KxCui.dll");
        if (c.file != nullptr)
            WriteBytes(Program() / c.file, "customisation\n");
        AfterFirstSetUp();
        RunKxInitCommand();
        EXPECT_EQ(Loaded(), c.loads ? Lines{L"add-in loaded: KxCui.dll"} : Lines{});
    }
}

TEST_F(FirstDrawingTest, TheFrameDialogOpensUnlessTheWardenOptionIsOn)
{
    struct Case {
        const char* options;
        bool heldState;
        Lines sent;
    };
    // The trailing space belongs to the expected text. With both conditions met, the frame dialog
    // is queued before the erase command; FLUX_WARDEN=ON suppresses the dialog although
    // INIT_SCALE_DIALOG is ON.
    const Case cases[] = {
        {"INIT_SCALE_DIALOG=ON", false, {L"KX_MAIN_MWAKU "}},
        {"INIT_SCALE_DIALOG=ON\nFLUX_WARDEN=ON", false, {}},
        {"INIT_SCALE_DIALOG=OFF", true, {L"KX_DRAWING_ERASE "}},
        {"INIT_SCALE_DIALOG=ON", true, {L"KX_MAIN_MWAKU ", L"KX_DRAWING_ERASE "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        Restart("QZMEAEEEE2017.ini", c.options);
        if (c.heldState)
            DrawingSetupState().heldDocument = &Doc();
        // Called directly and not through the command loop, which would consume the strings
        // compared next.
        RunKxInit();
        EXPECT_EQ(PendingTexts(), c.sent);
    }
}

TEST_F(FirstDrawingTest, ASectionDrawingJustMadeHandsControlBackToItsPlan)
{
    struct Case {
        const char* options;
        const wchar_t* sent;  // to the plan when it is active again
    };
    // The option decides the tiling command placed in front; the rest is the command given to
    // SetPendingSection.
    const Case cases[] = {
        {"断面連動=MDI", L"KX_SECTILE KX_PIPE_CONST "},
        {"断面連動=MDI2", L"_SYSWINDOWS V KX_PIPE_CONST "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        Restart("QZMEAEEEE2017.ini", c.options);
        auto section = host::DocumentManager::Get().New();
        ASSERT_TRUE(section);
        CSecCtrl::SetPendingSection(&Doc(), 1, L"KX_PIPE_CONST");
        // The marker is set although this is a section drawing: finding it untouched afterwards
        // shows that the section path is taken before the first-drawing work.
        DrawingSetupState().addinModules = {L""};

        RunKxInit();

        EXPECT_EQ((*section)->ViewHandle().Text(), L"断面図");
        EXPECT_EQ(documentActivationCallback(), &ReturnToPlanDrawing);
        EXPECT_EQ(DrawingSetupState().addinModules, Lines{L""}) << "no first-drawing work";
        ASSERT_EQ(host::DocumentManager::Get().Activate(Doc()), host::Status::Ok);
        // The hand-over has two halves. KX_INIT only installs this callback; calling it with the
        // plan clears the callback, takes the request and sends the commands.
        ReturnToPlanDrawing(&Doc());
        EXPECT_EQ(documentActivationCallback(), nullptr);
        EXPECT_EQ(CSecCtrl::PendingFlag(), 0) << "the request taken";
        EXPECT_EQ(CSecCtrl::PendingSection(&Doc()), nullptr);
        EXPECT_EQ(PendingTexts(), Lines{c.sent});
    }
}

TEST_F(FirstDrawingTest, TheEndOnTheSectionPathSendsThePendingCommandToThePlanAndPopsTheState)
{
    auto section = host::DocumentManager::Get().New();
    ASSERT_TRUE(section);
    CSecCtrl::SetPendingSection(&Doc(), 2, L"KX_DUCT_CONST");
    (*section)->PushDbmod();
    // The state was pushed once on this document, so one pop by FinishFirstDrawing uses it up and
    // the test's own pop gets NotApplicable.
    DrawingSetupState().heldDocument = *section;

    FinishFirstDrawing();

    EXPECT_EQ(CSecCtrl::PendingFlag(), 0) << "the request taken";
    EXPECT_EQ(CSecCtrl::PendingPlanDocument(), nullptr);
    EXPECT_TRUE(CSecCtrl::GetPendingCommand().empty());
    EXPECT_EQ(PendingTexts(), Lines{L"KX_DUCT_CONST "});
    EXPECT_EQ(DrawingSetupState().heldDocument, nullptr);
    EXPECT_EQ((*section)->PopDbmod(), host::Status::NotApplicable) << "popped once already";
    EXPECT_TRUE(PendingCalls().empty()) << "a section drawing is no plan";
}

}  // namespace
}  // namespace tarvo::testing
