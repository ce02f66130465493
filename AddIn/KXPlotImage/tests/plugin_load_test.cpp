// KXPlotImage.arx loaded into this process as the host loads a plug-in: the refusal without the
// main plug-in, the command table with its flags and local names, and the variable commands run
// through the command loop, the image output's queued commands typed into the command line.
#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"
#include "host/editor/tests/document_fixture.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using host::CommandFlags;

using UseSettingsFn = void (*)(const wchar_t*);

// Loads KXPlotImage.arx into the test process, types its commands and reads the outcome from the
// command stack, the system variables and the transcript. The fixture gives the running test an
// emptied folder with a main.ini, and LoadStub passes that file to a stub of the main plug-in. The
// stub has to be in place before the load, which is refused without it. Commands go through Run,
// which also drains what they queue, so a test sees the state after the whole chain.
class PlotPlugInTest : public host::testing::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "plugin" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The folder carries the name of the running test and is emptied first, so files of an
        // earlier run cannot sway the result.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the stub is told of it. The System folder is named here but not created, which the
        // legend test counts on.
        std::ofstream(m_root / "main.ini") << "[環境設定]\nｼｽﾃﾑ=" << (m_root / "System").string() << "\n";
    }
    void TearDown() override
    {
        // The plug-in goes before the stub it was loaded on top of. The lookup covers the tests
        // where the load was refused or the test has already unloaded it.
        if (host::FindPlugIn(L"KXPlotImage.arx"))
            (void)host::UnloadPlugIn(L"KXPlotImage.arx");
        if (m_stub)
            (void)host::UnloadModule(m_stub);
        DocumentFixture::TearDown();
    }
    void LoadStub()
    {
        auto stub = host::LoadModule(KX_MAIN_STUB_PATH);
        ASSERT_TRUE(stub) << host::ToUtf8(stub.error().message);
        // Stored before the export is looked up, so TearDown unloads the stub even when that
        // lookup fails.
        m_stub = *stub;
        const auto use = host::FindExportAs<UseSettingsFn>(m_stub, "MainStubUseSettings");
        ASSERT_NE(use, nullptr);
        use(host::PathToText(m_root / "main.ini").c_str());
    }
    // A command may queue others on the command line. Running the prompt until it is idle carries
    // those out too, so the caller checks the final state.
    void Run(const wchar_t* typed)
    {
        (void)host::RunCommand(typed);
        (void)host::RunCommandPromptUntilIdle();
    }
    fs::path m_root;
    host::ModuleHandle m_stub;
};

TEST_F(PlotPlugInTest, WithoutTheMainPlugInTheLoadIsRefusedWithoutAMessage)
{
    // LoadStub is left out on purpose: its absence is the case under test.
    const auto loaded = host::LoadPlugIn(KX_PLOTIMAGE_MODULE_PATH);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().status, host::Status::Refused);
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_EQ(host::CommandStack::Get().Find(L"KX_BGPLOT"), nullptr) << "the commands went back";
}

TEST_F(PlotPlugInTest, TenCommandsInTheirGroupWithTheirFlags)
{
    LoadStub();
    ASSERT_TRUE(host::LoadPlugIn(KX_PLOTIMAGE_MODULE_PATH));
    const CommandFlags transparentNoHistory = CommandFlags::Transparent | CommandFlags::NoHistory;
    // The two file dialog commands have a local name spelt differently from the global one
    // (FILEIDA against FILEDIA). Both spellings are part of what is checked, so keep them as they
    // are.
    struct Row {
        const wchar_t* global;
        const wchar_t* local;
        CommandFlags flags;
    } rows[] = {
        {L"KX_PLOTIMAGE", L"KX_PLOTIMAGE", CommandFlags::Transparent},
        {L"KX_OUTPUTIMAGE", L"KX_OUTPUTIMAGE", transparentNoHistory},
        {L"KX_MAKEIMAGE", L"KX_MAKEIMAGE", transparentNoHistory},
        {L"KX_OUTPUTPICKUP", L"KX_OUTPUTPICKUP", transparentNoHistory},
        {L"KX_FILEDIA0", L"KX_FILEIDA0", CommandFlags::NoHistory},
        {L"KX_FILEDIA1", L"KX_FILEIDA1", CommandFlags::NoHistory},
        {L"KX_BGPLOT", L"KX_BGPLOT", CommandFlags::NoHistory},
        {L"KX_CONFWIREINFO", L"KX_CONFWIREINFO", CommandFlags::NoHistory},
        {L"KX_DRAWHANREI", L"KX_DRAWHANREI", CommandFlags::NoHistory},
        {L"KX_WIREHANREI", L"KX_WIREHANREI", CommandFlags::Modal},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(host::ToUtf8(row.global));
        const host::CommandSpec* spec = host::CommandStack::Get().Find(row.global);
        // Fatal, because the checks below dereference the pointer.
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->group, L"KXPLOTIMAGE");
        // A spec may leave its local name empty, in which case the global name counts as the local
        // one.
        EXPECT_EQ(spec->localName.empty() ? spec->globalName : spec->localName, row.local);
        EXPECT_EQ(spec->flags, row.flags);
        // Compares pointers: the local name has to lead to the same entry as the global one, not
        // to an equal copy.
        EXPECT_EQ(host::CommandStack::Get().Lookup(row.local), spec);
    }
    ASSERT_EQ(host::UnloadPlugIn(L"KXPlotImage.arx"), host::Status::Ok);
    EXPECT_EQ(host::CommandStack::Get().Find(L"KX_PLOTIMAGE"), nullptr);
}

TEST_F(PlotPlugInTest, FileDialogOffAndBack)
{
    LoadStub();
    ASSERT_TRUE(host::LoadPlugIn(KX_PLOTIMAGE_MODULE_PATH));
    Run(L"KX_FILEIDA1");
    EXPECT_EQ(host::GetVarInt(L"FILEDIA"), 0) << "nothing kept yet: 0";
    ASSERT_EQ(host::SetVarInt(L"FILEDIA", 1), host::Status::Normal);
    // KX_FILEIDA0 keeps the 1 set above and writes 0; KX_FILEDIA1 then writes the kept 1 back.
    Run(L"KX_FILEIDA0");
    EXPECT_EQ(host::GetVarInt(L"FILEDIA"), 0);
    Run(L"KX_FILEDIA1");
    EXPECT_EQ(host::GetVarInt(L"FILEDIA"), 1) << "the local and global names reach one handler";
    // FILEDIA is 1 here. The first call keeps 1 and sets 0, the second keeps that 0 over the 1, so
    // the restore yields 0.
    Run(L"KX_FILEDIA0");
    Run(L"KX_FILEDIA0");
    Run(L"KX_FILEDIA1");
    EXPECT_EQ(host::GetVarInt(L"FILEDIA"), 0) << "the second FILEDIA0 kept the 0";
}

TEST_F(PlotPlugInTest, ImageOutputPlotsInTheForegroundAndGivesBackgroundPlottingBack)
{
    LoadStub();
    ASSERT_TRUE(host::LoadPlugIn(KX_PLOTIMAGE_MODULE_PATH));
    Run(L"KX_BGPLOT");
    EXPECT_EQ(host::GetVarInt(L"BACKGROUNDPLOT"), 0) << "before any image output: 0";

    // 2 differs from the 0 that KX_BGPLOT gives with nothing kept, so finding 2 at the end proves
    // a real restore.
    ASSERT_EQ(host::SetVarInt(L"BACKGROUNDPLOT", 2), host::Status::Normal);
    // Notes the variable at the moment a command starts. The value after the run could not show
    // that the plot itself ran with 0.
    struct Watch : host::EditorReactor {
        std::vector<std::pair<std::wstring, int>> starts;
        void OnCommandWillStart(std::wstring_view name) override
        {
            starts.emplace_back(name, host::GetVarInt(L"BACKGROUNDPLOT"));
        }
    } watch;
    host::AddEditorReactor(&watch);
    Run(L"KX_OUTPUTIMAGE");
    // The reactor is a local registered by address, so it has to be taken off before it goes out
    // of scope.
    host::RemoveEditorReactor(&watch);
    // KX_OUTPUTIMAGE starts with the user's 2, sets 0 and queues the other two. KX_BGPLOT still
    // sees 0 as it starts and writes the 2 back while it runs.
    const std::vector<std::pair<std::wstring, int>> expected = {
        {L"KX_OUTPUTIMAGE", 2}, {L"KX_MAKEIMAGE", 0}, {L"KX_BGPLOT", 0}};
    EXPECT_EQ(watch.starts, expected) << "the plot runs as a command of its own, in the foreground";
    EXPECT_EQ(host::GetVarInt(L"BACKGROUNDPLOT"), 2);
}

TEST_F(PlotPlugInTest, TheLegendCheckNeedsASavedDrawingAndItsSystemFolder)
{
    LoadStub();
    ASSERT_TRUE(host::LoadPlugIn(KX_PLOTIMAGE_MODULE_PATH));
    Run(L"KX_WIREHANREI");
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text, L"図面を保存してから実行して下さい。 ");
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].icon, host::MessageBoxIcon::Warning);

    // Setting a file name is enough to pass the saved-drawing check; the test writes no drawing to
    // disk.
    Doc().SetFileName(host::PathToText(m_root / "plan.dxf"));
    Run(L"KX_WIREHANREI");
    // One box from the first run plus two from this one: the missing board names at index 1, then
    // the missing line type file at index 2.
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 3u);
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes()[1].text.starts_with(
        L"分電盤部品名称定義ファイル ( "))
        << "the board names are missing; the command goes on";
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[2].text, L"線種定義ファイルが見つかりません。");
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[2].icon, host::MessageBoxIcon::Error);

    // Rewritten while the plug-in is loaded, now without the system folder key. The different
    // outcome shows that the setting is not held over from the earlier run.
    std::ofstream(m_root / "main.ini", std::ios::trunc) << "[環境設定]\n";
    const std::size_t boxes = host::Transcript::Get().MessageBoxes().size();
    Run(L"KX_WIREHANREI");
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), boxes);
    bool said = false;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        said = said || line.find(L"ｼｽﾃﾑﾌｫﾙﾀﾞを取得できませんでした") != std::wstring::npos;
    EXPECT_TRUE(said) << "on the command line";
}

}  // namespace
