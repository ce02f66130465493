// 3DBlockMake.arx as the host loads it: into this process without Tarvo.arx (never refused, its
// eight modal BLOCKCREATE commands, KX_3DCK_02 doing nothing, the unload taking back only its own
// commands), and by hostcad after the real Tarvo.arx on a copy of the sample data (the palette and
// the master dialog drawn, a palette button ending the command that waits for input first).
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

constexpr const wchar_t* kCommands[] = {
    L"KX_3DBLOCKMAKE", L"KX_3DBC_01", L"KX_3DAS_01", L"KX_3DGH_01",
    L"KX_3DCP_01",     L"KX_3DAT_01", L"KX_3DCK_01", L"KX_3DCK_02",
};

class BlockModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        ASSERT_TRUE(host::DocumentManager::Get().New());
        (void)host::MainFrame();
        ASSERT_FALSE(host::FindPlugIn(L"Tarvo.arx"));
        ASSERT_TRUE(host::LoadPlugIn(KX_BLOCK3D_MODULE_PATH)) << "the load is never refused";
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        (void)host::UnloadPlugIn(L"3DBlockMake.arx");
        (void)host::CommandStack::Get().Remove(L"BLOCKCREATE", L"OTHER_BLOCK_TOOL");
        host::DocumentManager::Get().CloseAll();
    }
};

TEST_F(BlockModule, ItsEightCommandsAreModalInTheBlockCreateGroup)
{
    for (const wchar_t* name : kCommands) {
        SCOPED_TRACE(host::ToUtf8(name));
        const host::CommandSpec* command = host::CommandStack::Get().Find(name);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->group, L"BLOCKCREATE");
        EXPECT_EQ(command->globalName, name);
        EXPECT_EQ(command->flags, host::CommandFlags::Modal);
    }
}

TEST_F(BlockModule, TheCheckEndCommandDoesNothing)
{
    ASSERT_EQ(host::RunCommand(L"KX_3DCK_02"), host::Status::Ok);
    EXPECT_TRUE(host::Transcript::Get().Lines().empty())
        << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_TRUE(host::ModelessDialogs().empty());
}

TEST_F(BlockModule, TheUnloadTakesBackItsEightCommandsAndLeavesTheGroupsOtherRows)
{
    ASSERT_EQ(host::CommandStack::Get().Add(L"BLOCKCREATE", L"OTHER_BLOCK_TOOL", L"",
                                            host::CommandFlags::Modal, [] {}),
              host::Status::Ok);
    ASSERT_EQ(host::RunCommand(L"KX_3DBLOCKMAKE"), host::Status::Ok);
    EXPECT_FALSE(host::ModelessDialogs().empty()) << "the palette is open";
    ASSERT_EQ(host::UnloadPlugIn(L"3DBlockMake.arx"), host::Status::Ok);
    for (const wchar_t* name : kCommands)
        EXPECT_EQ(host::CommandStack::Get().Find(name), nullptr) << host::ToUtf8(name);
    EXPECT_NE(host::CommandStack::Get().Find(L"OTHER_BLOCK_TOOL"), nullptr);
    EXPECT_TRUE(host::ModelessDialogs().empty()) << "the palette went with the module";
}

// hostcad with the real main plug-in and the tool on a copy of the sample data, in a folder of
// the test's own where the job runs (its pictures land there).
class BlockHostcad : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
    }
    host::test::HostcadRun Run(const std::string& script)
    {
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        const std::vector<std::string> args = {
            "--root", (m_root / "data").string(), "--load",   KX_TARVO_MODULE_PATH,
            "--load", KX_BLOCK3D_MODULE_PATH,     "--script", (m_root / "job.scr").string()};
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    fs::path m_root;
};

TEST_F(BlockHostcad, ThePaletteAndTheMasterDialogAreDrawn)
{
    const auto run =
        Run("KX_3DBLOCKMAKE\n@picture #102 block-palette.png\nKX_3DAS_01\n"
            "@picture #103 master-dialog.png\n@ui #103 1 click\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(m_root / "block-palette.png")) << run.out;
    EXPECT_TRUE(fs::exists(m_root / "master-dialog.png")) << run.out;
}

TEST_F(BlockHostcad, APaletteButtonEndsTheCommandWaitingForInputFirst)
{
    // The height pick waits for an object; 確認 ends it, then finds no current block.
    const auto run = Run("KX_3DBLOCKMAKE\nKX_3DGH_01\n@ui #102 113 click\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string noBlock = host::ToUtf8(L"ブロック図形が選択されていません。");
    const std::size_t cancelled = run.out.find("*Cancel*");
    ASSERT_NE(cancelled, std::string::npos) << run.out;
    EXPECT_NE(run.out.find(noBlock, cancelled), std::string::npos) << run.out;
}

// The point-editing cycle through the real commands: two points made, the first registered, a
// close refused while the second is unregistered, then confirmed; the records are saved.
TEST_F(BlockHostcad, ThePointCycleAsksBeforeClosingOverAnUnregisteredPoint)
{
    const std::string question = host::ToUtf8(L"属性が確定していない接続点があります。");
    const auto run =
        Run("KX_3DBLOCKMAKE\n@ui #102 102 click\n@ui #104 114 click\n100,100,0\n400,100,0\n\n"
            "@picture #104 point-dialog.png\n@ui #104 145 click\n@ui #104 2 click\n@msgbox no\n"
            "@ui #104 2 click\n@msgbox yes\n@save \"points.dxf\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(m_root / "point-dialog.png")) << run.out;
    const std::size_t asked = run.out.find(question);
    ASSERT_NE(asked, std::string::npos) << run.out;
    EXPECT_NE(run.out.find(question, asked + 1), std::string::npos) << "asked again\n" << run.out;
    const fs::path saved = m_root / "points.dxf";
    ASSERT_TRUE(fs::exists(saved)) << run.out;
    std::ifstream in(saved, std::ios::binary);
    const std::string dxf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t records = 0;
    for (std::size_t at = dxf.find("KX_3DCPATTR"); at != std::string::npos;
         at = dxf.find("KX_3DCPATTR", at + 1))
        ++records;
    // The application table names it once; the first point carries the only record.
    EXPECT_EQ(records, 2u) << run.out;
    const fs::path audit = m_root / "audit.txt";
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {saved.string()}, audit),
              0);
}

// Two blocks of two pipe points each: the first takes the nozzle numbers N-1 and N-2 from the main
// plug-in, the second, in a drawing whose equipment already uses them, N-3 and N-4.
TEST_F(BlockHostcad, NozzleNumbersFollowTheHighestTheDrawingUses)
{
    const std::string twoPipePoints =
        "@ui #102 102 click\n@ui #104 114 click\n%1,2300,400\n%1,2400,400\n\n"
        "@ui #104 145 click\n@ui #104 131 select \"2\"\n@ui #104 145 click\n@ui #104 2 click\n";
    const auto at = [&](const char* x) {
        std::string text = twoPipePoints;
        for (std::size_t p = text.find("%1"); p != std::string::npos; p = text.find("%1"))
            text.replace(p, 2, x);
        return text;
    };
    const auto run = Run("@open \"data/Drawings/block3d_box.dxf\"\nKX_3DBLOCKMAKE\n" + at("2000") +
                         "@ui #102 100 click\n@window 1900,1900 3100,2700\n\n2500,2300,0\n"
                         "_LINE 5000,2300,0 6000,2300,0\n\n" + at("5000") +
                         "@ui #102 100 click\n@window 4900,2200 6100,2500\n\n5500,2300,0\n"
                         "@save \"nozzles.dxf\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    std::ifstream in(m_root / "nozzles.dxf", std::ios::binary);
    const std::string dxf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(dxf.empty()) << run.out;
    for (const char* item : {"SNN1|N-1|", "SNN2|N-2|", "SNN1|N-3|", "SNN2|N-4|"})
        EXPECT_NE(dxf.find(item), std::string::npos) << item << "\n" << run.out;
}

}  // namespace
