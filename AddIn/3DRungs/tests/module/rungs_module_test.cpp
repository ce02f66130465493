// 3DRungs.arx as the host loads it: into this process without Tarvo.arx (its three LADDER
// commands, loaded and unloaded twice, beside the tower plug-in of the same group, the catalogue
// message of KX_3DRUNGS, the silent KX_3DRUNGS_GETELEV), and by hostcad after the real Tarvo.arx
// on a copy of the sample data (the support template found or missing).
#include "tools/testing/hostcad_run.h"

#include "host/base/text.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/ui/frame_window.h"
#include "host/ui/modeless_dialogs.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr wchar_t kNoCatalogueLine[] = L"鋼材ｶﾀﾛｸﾞﾃﾞｰﾀを取得できませんでした。";
constexpr const wchar_t* kLadderCommands[] = {L"KX_3DRUNGS", L"KX_3DRUNGS_DRAG",
                                              L"KX_3DRUNGS_GETELEV"};
constexpr const wchar_t* kTowerCommands[] = {L"KX_3DMast", L"KX_3DMast_DRAG",
                                             L"KX_3DMast_GETELEV"};

std::size_t CountLines(const std::wstring& line)
{
    std::size_t count = 0;
    for (const std::wstring& said : host::Transcript::Get().Lines())
        count += said == line ? 1 : 0;
    return count;
}

// The commands of the group, by their names.
std::vector<std::wstring> GroupCommands(const wchar_t* group)
{
    std::vector<std::wstring> names;
    for (const wchar_t* name : kLadderCommands)
        if (const host::CommandSpec* command = host::CommandStack::Get().Find(name))
            if (command->group == group)
                names.push_back(name);
    for (const wchar_t* name : kTowerCommands)
        if (const host::CommandSpec* command = host::CommandStack::Get().Find(name))
            if (command->group == group)
                names.push_back(name);
    return names;
}

class RungsModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        ASSERT_TRUE(host::DocumentManager::Get().New());
        (void)host::MainFrame();
        ASSERT_FALSE(host::FindPlugIn(L"Tarvo.arx"));
        ASSERT_TRUE(host::LoadPlugIn(KX_RUNGS_MODULE_PATH));
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        (void)host::UnloadPlugIn(L"3DRungs.arx");
        (void)host::UnloadPlugIn(L"3DMast.arx");
        host::DocumentManager::Get().CloseAll();
    }
    static void ExpectLadderCommands()
    {
        struct Row {
            const wchar_t* name;
            host::CommandFlags flags;
        };
        const Row rows[] = {
            {L"KX_3DRUNGS", host::CommandFlags::Transparent},
            {L"KX_3DRUNGS_DRAG", host::CommandFlags::Transparent | host::CommandFlags::NoHistory},
            {L"KX_3DRUNGS_GETELEV",
             host::CommandFlags::Transparent | host::CommandFlags::NoHistory},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(host::ToUtf8(row.name));
            const host::CommandSpec* command = host::CommandStack::Get().Find(row.name);
            ASSERT_NE(command, nullptr);
            EXPECT_EQ(command->group, L"LADDER");
            EXPECT_EQ(command->globalName, row.name);
            EXPECT_EQ(command->flags, row.flags);
        }
    }
};

TEST_F(RungsModule, LoadingAndUnloadingTwiceLeavesExactlyItsThreeCommandsAfterEachLoad)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ExpectLadderCommands();
        EXPECT_EQ(GroupCommands(L"LADDER").size(), 3u);
        ASSERT_EQ(host::UnloadPlugIn(L"3DRungs.arx"), host::Status::Ok);
        EXPECT_TRUE(GroupCommands(L"LADDER").empty());
        for (const wchar_t* name : kLadderCommands)
            EXPECT_EQ(host::RunCommand(name), host::Status::KeyNotFound) << host::ToUtf8(name);
        ASSERT_TRUE(host::LoadPlugIn(KX_RUNGS_MODULE_PATH));
    }
    ExpectLadderCommands();
}

TEST_F(RungsModule, BesideTheTowerPlugInUnloadingEitherKeepsTheOthersCommands)
{
    struct Case {
        const char* what;
        const wchar_t* unload;
        const char* reloadPath;
        const wchar_t* const* kept;
        const wchar_t* const* gone;
    };
    const Case cases[] = {
        {"the ladder goes, the tower stays", L"3DRungs.arx", KX_RUNGS_MODULE_PATH, kTowerCommands,
         kLadderCommands},
        {"the tower goes, the ladder stays", L"3DMast.arx", KX_MAST_MODULE_PATH, kLadderCommands,
         kTowerCommands},
    };
    ASSERT_TRUE(host::LoadPlugIn(KX_MAST_MODULE_PATH));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GroupCommands(L"LADDER").size(), 6u);
        ASSERT_EQ(host::UnloadPlugIn(c.unload), host::Status::Ok);
        EXPECT_EQ(GroupCommands(L"LADDER").size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(host::CommandStack::Get().Find(c.kept[i]), nullptr)
                << host::ToUtf8(c.kept[i]);
            EXPECT_EQ(host::CommandStack::Get().Find(c.gone[i]), nullptr)
                << host::ToUtf8(c.gone[i]);
        }
        // The one kept still runs.
        EXPECT_EQ(host::RunCommand(c.kept[2]), host::Status::Ok);
        ASSERT_TRUE(host::LoadPlugIn(c.reloadPath));
    }
}

TEST_F(RungsModule, WithoutTheMainPlugInTheLadderCommandSaysTheCatalogueIsMissingAndOpensNothing)
{
    for (std::size_t run = 1; run <= 2; ++run) {
        ASSERT_EQ(host::RunCommand(L"KX_3DRUNGS"), host::Status::Ok);
        EXPECT_EQ(CountLines(kNoCatalogueLine), run) << host::ToUtf8(host::Transcript::Get().Text());
        EXPECT_TRUE(host::ModelessDialogs().empty());
        EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    }
}

TEST_F(RungsModule, TheElevationAndDragCommandsSayNothing)
{
    ASSERT_EQ(host::RunCommand(L"KX_3DRUNGS_GETELEV"), host::Status::Ok);
    ASSERT_EQ(host::RunCommand(L"KX_3DRUNGS_DRAG"), host::Status::Ok);
    EXPECT_TRUE(host::Transcript::Get().Lines().empty())
        << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_TRUE(host::ModelessDialogs().empty());
}

// hostcad with the real main plug-in on a copy of the sample data.
class RungsHostcad : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
    }
    host::test::HostcadRun Run(const std::string& script)
    {
        // The launcher's hand-over, which the main plug-in takes at every start.
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        const std::vector<std::string> args = {
            "--root", (m_root / "data").string(), "--load",   KX_TARVO_MODULE_PATH,
            "--load", KX_RUNGS_MODULE_PATH,       "--script", (m_root / "job.scr").string()};
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    fs::path Template() const
    {
        return m_root / "data" / "System" / "Custom" / "ダクトサポート" / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dxf";
    }
    fs::path m_root;
};

TEST_F(RungsHostcad, TheLadderCommandFindsTheSupportTemplateThroughTheMainSettings)
{
    const std::string message = host::ToUtf8(kNoCatalogueLine);
    auto run = Run("KX_3DRUNGS\nKX_3DRUNGS_GETELEV\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(message), std::string::npos) << run.out;

    fs::remove(Template());
    run = Run("KX_3DRUNGS\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find(message), std::string::npos) << "no template, no catalogue\n" << run.out;
}

// The ladder dialog through the real load: the picture is taken, Cancel ends the command.
TEST_F(RungsHostcad, TheLadderCommandShowsTheLadderDialogAndCancelEndsIt)
{
    const auto run = Run("KX_3DRUNGS\n@picture #200 ladder-dialog.png\n@ui #200 2 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(m_root / "ladder-dialog.png")) << run.out;
    EXPECT_EQ(run.out.find("not available yet"), std::string::npos) << "cancelled: no placement";
}

}  // namespace
