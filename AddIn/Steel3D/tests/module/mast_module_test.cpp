// 3DMast.arx as the host loads it: into this process without Tarvo.arx (its three LADDER
// commands, the catalogue message of KX_3DMast with nothing opened, the empty KX_3DMast_GETELEV,
// the unload taking the commands back), and by hostcad after the real Tarvo.arx on a copy of the
// sample data (the support template found, the settings dialog opened and confirmed, the
// placement window and drag, Enter and Esc at the placement prompt, no stand-in listed).
#include "tools/testing/hostcad_run.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/dxf/dxf_file.h"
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

std::size_t CountLines(const std::wstring& line)
{
    std::size_t count = 0;
    for (const std::wstring& said : host::Transcript::Get().Lines())
        count += said == line ? 1 : 0;
    return count;
}

class MastModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        ASSERT_TRUE(host::DocumentManager::Get().New());
        (void)host::MainFrame();
        ASSERT_FALSE(host::FindPlugIn(L"Tarvo.arx"));
        ASSERT_TRUE(host::LoadPlugIn(KX_MAST_MODULE_PATH));
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        (void)host::UnloadPlugIn(L"3DMast.arx");
        host::DocumentManager::Get().CloseAll();
    }
};

TEST_F(MastModule, ItsThreeCommandsAreInTheLadderGroupWithTheirFlags)
{
    struct Row {
        const wchar_t* name;
        host::CommandFlags flags;
    };
    const Row rows[] = {
        {L"KX_3DMast", host::CommandFlags::Transparent},
        {L"KX_3DMast_DRAG", host::CommandFlags::Transparent | host::CommandFlags::NoHistory},
        {L"KX_3DMast_GETELEV", host::CommandFlags::Transparent | host::CommandFlags::NoHistory},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(host::ToUtf8(row.name));
        const host::CommandSpec* command = host::CommandStack::Get().Find(row.name);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->group, L"LADDER");
        EXPECT_EQ(command->localName.empty() ? command->globalName : command->localName, row.name);
        EXPECT_EQ(command->flags, row.flags);
    }
}

TEST_F(MastModule, WithoutTheMainPlugInTheTowerCommandSaysTheCatalogueIsMissingAndOpensNothing)
{
    ASSERT_EQ(host::RunCommand(L"KX_3DMast"), host::Status::Ok);
    EXPECT_EQ(CountLines(kNoCatalogueLine), 1u) << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_TRUE(host::ModelessDialogs().empty());
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_F(MastModule, TheElevationCommandDoesNothing)
{
    ASSERT_EQ(host::RunCommand(L"KX_3DMast_GETELEV"), host::Status::Ok);
    ASSERT_EQ(host::RunCommand(L"KX_3DMast_DRAG"), host::Status::Ok);
    EXPECT_TRUE(host::Transcript::Get().Lines().empty())
        << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_TRUE(host::ModelessDialogs().empty());
}

TEST_F(MastModule, TheUnloadTakesTheThreeCommandsBack)
{
    ASSERT_EQ(host::UnloadPlugIn(L"3DMast.arx"), host::Status::Ok);
    for (const wchar_t* name : {L"KX_3DMast", L"KX_3DMast_DRAG", L"KX_3DMast_GETELEV"}) {
        EXPECT_EQ(host::CommandStack::Get().Find(name), nullptr) << host::ToUtf8(name);
        EXPECT_EQ(host::RunCommand(name), host::Status::KeyNotFound) << host::ToUtf8(name);
    }
}

// hostcad with the real main plug-in on a copy of the sample data.
class MastHostcad : public ::testing::Test {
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
            "--load", KX_MAST_MODULE_PATH,        "--script", (m_root / "job.scr").string()};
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

TEST_F(MastHostcad, TheTowerCommandFindsTheSupportTemplateThroughTheMainSettings)
{
    const std::string message = host::ToUtf8(kNoCatalogueLine);
    auto run = Run("KX_3DMast\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(message), std::string::npos) << run.out;

    fs::remove(Template());
    run = Run("KX_3DMast\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find(message), std::string::npos) << "no template, no catalogue\n" << run.out;
}

TEST_F(MastHostcad, TheTowerCommandOpensTheSettingsDialogAndOnlyPlaceGoesOnToThePlacement)
{
    const std::string noPlacement = host::ToUtf8(L"配置ダイアログを作成できませんでした。");
    const std::string prompt = host::ToUtf8(L"配置点を指定して下さい");
    const fs::path opened = m_root / "tower-settings.png";
    const fs::path afterEnter = m_root / "tower-settings-after-enter.png";
    const fs::path placement = m_root / "tower-placement.png";
    // The pictures go into the job's folder, where hostcad runs.
    auto run =
        Run("KX_3DMast\n@picture #200 tower-settings.png\n@key enter\n"
            "@picture #200 tower-settings-after-enter.png\n@ui #200 201 click\n"
            "@picture #201 tower-placement.png\n@esc\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(opened)) << run.out;
    EXPECT_TRUE(fs::exists(afterEnter)) << "Enter closed the dialog\n" << run.out;
    EXPECT_TRUE(fs::exists(placement)) << "配置 opens the placement window\n" << run.out;
    EXPECT_EQ(run.out.find(noPlacement), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(prompt), std::string::npos) << "the placement drag runs\n" << run.out;

    run = Run("KX_3DMast\n@ui #200 2 click\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find(prompt), std::string::npos) << "cancelled\n" << run.out;
}

// The chain through the real load: a click places a tower, Enter at the placement prompt closes
// the window and opens the settings again; Esc closes it and opens nothing, after which the drag
// command finds no window and starts no drag.
TEST_F(MastHostcad, EnterOpensTheSettingsAgainAndEscEndsThePlacement)
{
    const std::string prompt = host::ToUtf8(L"配置点を指定して下さい");
    auto run =
        Run("@open \"data/Drawings/floor-1F.dxf\"\nKX_3DMast\n@ui #200 201 click\n"
            "@ui #201 227 set \"1000\"\n@click 5000,5000\n\n"
            "@picture #200 settings-again.png\n@ui #200 2 click\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(m_root / "settings-again.png")) << "Enter: the settings again\n"
                                                           << run.out;

    run = Run("KX_3DMast\n@ui #200 201 click\n@esc\nKX_3DMast_DRAG\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t cancelled = run.out.find("*Cancel*");
    ASSERT_NE(cancelled, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(prompt, cancelled), std::string::npos)
        << "after Esc, KX_3DMast_DRAG finds no window and starts no drag\n"
        << run.out;
}

// The height button inside the running drag: the brace (a frame member) is asked again, the
// beam gives its axis end 2700, a click on the solid its top 3000; the tower stands at 3000.
TEST_F(MastHostcad, TheHeightButtonPicksTheHeightForTheNextTower)
{
    const fs::path saved = m_root / "picked.dxf";
    const auto run =
        Run("@open \"data/Drawings/floor-1F.dxf\"\nKX_3DMast\n@ui #200 201 click\n"
            "@move 3000,3000\n@ui #201 201 click\n@pick 25\n@pick 24\n"
            "@move 3000,3000\n@ui #201 201 click\n@click 16000,8000\n"
            "@click 5000,5000\n@esc\n",
            {"--save-as", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string ask = host::ToUtf8(L"高さを設定する要素を選択");
    std::size_t asked = 0;
    for (std::size_t at = run.out.find(ask); at != std::string::npos;
         at = run.out.find(ask, at + 1))
        ++asked;
    EXPECT_EQ(asked, 3u) << "the brace asked again, the beam, the solid\n" << run.out;
    auto drawing = host::dxf::Read(saved);
    ASSERT_TRUE(drawing) << run.out;
    host::Database& db = drawing->db;
    std::vector<double> towerHeights;
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    ASSERT_TRUE(space);
    for (const host::ObjectId& id : space->EntityIds()) {
        auto reference = db.OpenForRead<host::BlockReference>(id);
        if (reference && !reference->XData(L"KX_STEEL").empty())
            towerHeights.push_back(reference->Position().z);
    }
    EXPECT_EQ(towerHeights, std::vector<double>{3000}) << run.out;
}

TEST_F(MastHostcad, ItListsNoStandIn)
{
    const fs::path listing = m_root / "stand-ins.tsv";
    const auto run = Run("", {"--stand-ins", listing.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::ifstream in(listing, std::ios::binary);
    ASSERT_TRUE(in) << "the listing is written";
    std::vector<std::string> ours;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("3DMast.arx\t", 0) == 0)
            ours.push_back(line);
    EXPECT_TRUE(ours.empty()) << ours.front();
}

}  // namespace
