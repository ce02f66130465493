// 3DMast.arx as the host loads it: into this process without Tarvo.arx (its three LADDER
// commands, the catalogue message of KX_3DMast with nothing opened, the empty KX_3DMast_GETELEV,
// the unload taking the commands back), and by hostcad after the real Tarvo.arx on a copy of the
// sample data (the support template found, the settings dialog opened and confirmed, the
// placement window and drag, Enter and Esc at the placement prompt, no stand-in listed).
#include "AddIn/Steel3D/tests/module/steel_module_support.h"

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

using steel3d::test::CountLines;
using steel3d::test::kNoCatalogueLine;

class MastModule : public steel3d::test::SteelModuleTest {
protected:
    MastModule() : SteelModuleTest(KX_MAST_MODULE_PATH, {L"3DMast.arx"}) {}
};

TEST_F(MastModule, ItsThreeCommandsAreInTheLadderGroupWithTheirFlags)
{
    const steel3d::test::CommandRow rows[] = {
        {L"KX_3DMast", host::CommandFlags::Transparent},
        {L"KX_3DMast_DRAG", host::CommandFlags::Transparent | host::CommandFlags::NoHistory},
        {L"KX_3DMast_GETELEV", host::CommandFlags::Transparent | host::CommandFlags::NoHistory},
    };
    steel3d::test::ExpectGroupCommands(L"LADDER", rows);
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
class MastHostcad : public steel3d::test::SteelHostcadTest {
protected:
    MastHostcad() : SteelHostcadTest({KX_MAST_MODULE_PATH}) {}
};

TEST_F(MastHostcad, TheTowerCommandFindsTheSupportTemplateThroughTheMainSettings)
{
    ExpectTheTemplateGivesTheCatalogue("KX_3DMast\n", "KX_3DMast\n");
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
    ExpectNoStandInOf("3DMast.arx");
}

}  // namespace
