// 3DDeck.arx as the host loads it: into this process without Tarvo.arx (its three STAGE
// commands, the catalogue message of KX_3DDECK, the silent KX_3DDECK_GETELEV and KX_3DDECK_DRAG,
// the unload taking the commands back and a second load bringing them again), and by hostcad
// after the real Tarvo.arx on a copy of the sample data (the support template found or missing,
// the stage command's stand-in listed with its owner).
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
constexpr const wchar_t* kStageCommands[] = {L"KX_3DDECK", L"KX_3DDECK_DRAG", L"KX_3DDECK_GETELEV"};

std::size_t CountLines(const std::wstring& line)
{
    std::size_t count = 0;
    for (const std::wstring& said : host::Transcript::Get().Lines())
        count += said == line ? 1 : 0;
    return count;
}

class DeckModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        ASSERT_TRUE(host::DocumentManager::Get().New());
        (void)host::MainFrame();
        ASSERT_FALSE(host::FindPlugIn(L"Tarvo.arx"));
        ASSERT_TRUE(host::LoadPlugIn(KX_DECK_MODULE_PATH));
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        (void)host::UnloadPlugIn(L"3DDeck.arx");
        host::DocumentManager::Get().CloseAll();
    }
    static void ExpectStageCommands()
    {
        struct Row {
            const wchar_t* name;
            host::CommandFlags flags;
        };
        const Row rows[] = {
            {L"KX_3DDECK", host::CommandFlags::Transparent},
            {L"KX_3DDECK_DRAG", host::CommandFlags::Transparent | host::CommandFlags::NoHistory},
            {L"KX_3DDECK_GETELEV", host::CommandFlags::Transparent | host::CommandFlags::NoHistory},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(host::ToUtf8(row.name));
            const host::CommandSpec* command = host::CommandStack::Get().Find(row.name);
            ASSERT_NE(command, nullptr);
            EXPECT_EQ(command->group, L"STAGE");
            EXPECT_EQ(command->localName.empty() ? command->globalName : command->localName,
                      row.name);
            EXPECT_EQ(command->flags, row.flags);
        }
    }
};

TEST_F(DeckModule, ItsThreeCommandsAreInTheStageGroupWithTheirFlags)
{
    ExpectStageCommands();
}

TEST_F(DeckModule, WithoutTheMainPlugInTheStageCommandSaysTheCatalogueIsMissingAndOpensNothing)
{
    ASSERT_EQ(host::RunCommand(L"KX_3DDECK"), host::Status::Ok);
    EXPECT_EQ(CountLines(kNoCatalogueLine), 1u) << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_TRUE(host::ModelessDialogs().empty());
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    // The module stays usable after the message.
    ASSERT_EQ(host::RunCommand(L"KX_3DDECK"), host::Status::Ok);
    EXPECT_EQ(CountLines(kNoCatalogueLine), 2u);
}

TEST_F(DeckModule, TheElevationAndDragCommandsSayNothing)
{
    ASSERT_EQ(host::RunCommand(L"KX_3DDECK_GETELEV"), host::Status::Ok);
    ASSERT_EQ(host::RunCommand(L"KX_3DDECK_DRAG"), host::Status::Ok);
    EXPECT_TRUE(host::Transcript::Get().Lines().empty())
        << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_TRUE(host::ModelessDialogs().empty());
}

TEST_F(DeckModule, TheUnloadTakesTheThreeCommandsBackAndAReloadBringsThemAgain)
{
    ASSERT_EQ(host::UnloadPlugIn(L"3DDeck.arx"), host::Status::Ok);
    for (const wchar_t* name : kStageCommands) {
        EXPECT_EQ(host::CommandStack::Get().Find(name), nullptr) << host::ToUtf8(name);
        EXPECT_EQ(host::RunCommand(name), host::Status::KeyNotFound) << host::ToUtf8(name);
    }
    ASSERT_TRUE(host::LoadPlugIn(KX_DECK_MODULE_PATH));
    ExpectStageCommands();
    ASSERT_EQ(host::RunCommand(L"KX_3DDECK"), host::Status::Ok);
    EXPECT_EQ(CountLines(kNoCatalogueLine), 1u);
}

// hostcad with the real main plug-in on a copy of the sample data.
class DeckHostcad : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
    }
    host::test::HostcadRun Run(const std::string& script,
                               const std::vector<std::string>& extra = {})
    {
        // The launcher's hand-over, which the main plug-in takes at every start.
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        std::vector<std::string> args = {
            "--root", (m_root / "data").string(), "--load",   KX_TARVO_MODULE_PATH,
            "--load", KX_DECK_MODULE_PATH,        "--script", (m_root / "job.scr").string()};
        args.insert(args.end(), extra.begin(), extra.end());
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

TEST_F(DeckHostcad, TheStageCommandFindsTheSupportTemplateThroughTheMainSettings)
{
    const std::string message = host::ToUtf8(kNoCatalogueLine);
    auto run = Run("KX_3DDECK\nKX_3DDECK_GETELEV\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(message), std::string::npos) << run.out;

    fs::remove(Template());
    run = Run("KX_3DDECK\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find(message), std::string::npos) << "no template, no catalogue\n" << run.out;
}

TEST_F(DeckHostcad, ItListsTheStageCommandAsAStandInWithItsOwner)
{
    const fs::path listing = m_root / "stand-ins.tsv";
    const auto run = Run("", {"--stand-ins", listing.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::ifstream in(listing, std::ios::binary);
    ASSERT_TRUE(in) << "the listing is written";
    std::vector<std::string> ours;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("3DDeck.arx\t", 0) == 0)
            ours.push_back(line);
    ASSERT_EQ(ours.size(), 1u);
    EXPECT_NE(ours[0].find("\tKX_3DDECK\t"), std::string::npos) << ours[0];
    EXPECT_NE(ours[0].find("3D steel structures: stage dialogs and drawing"), std::string::npos)
        << ours[0];
}

}  // namespace
