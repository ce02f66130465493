// 3DRungs.arx as the host loads it: into this process without Tarvo.arx (its three LADDER
// commands, loaded and unloaded twice, beside the tower plug-in of the same group, the catalogue
// message of KX_3DRUNGS, the silent KX_3DRUNGS_GETELEV), and by hostcad after the real Tarvo.arx
// on a copy of the sample data (the support template found or missing, the ladder dialog, the
// placement window and drag with its base corner and angle, Enter back to the ladder dialog, no
// stand-in listed).
#include "AddIn/Steel3D/tests/module/steel_module_support.h"

#include "host/base/encoding.h"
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
#include <numbers>
#include <string>

namespace {

namespace fs = std::filesystem;

using steel3d::test::CountLines;
using steel3d::test::kNoCatalogueLine;
constexpr const wchar_t* kLadderCommands[] = {L"KX_3DRUNGS", L"KX_3DRUNGS_DRAG",
                                              L"KX_3DRUNGS_GETELEV"};
constexpr const wchar_t* kTowerCommands[] = {L"KX_3DMast", L"KX_3DMast_DRAG", L"KX_3DMast_GETELEV"};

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

class RungsModule : public steel3d::test::SteelModuleTest {
protected:
    RungsModule() : SteelModuleTest(KX_RUNGS_MODULE_PATH, {L"3DRungs.arx", L"3DMast.arx"}) {}
    static void ExpectLadderCommands()
    {
        const steel3d::test::CommandRow rows[] = {
            {L"KX_3DRUNGS", host::CommandFlags::Transparent},
            {L"KX_3DRUNGS_DRAG", host::CommandFlags::Transparent | host::CommandFlags::NoHistory},
            {L"KX_3DRUNGS_GETELEV",
             host::CommandFlags::Transparent | host::CommandFlags::NoHistory},
        };
        steel3d::test::ExpectGroupCommands(L"LADDER", rows,
                                           steel3d::test::CommandNameShown::Global);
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
        EXPECT_EQ(CountLines(kNoCatalogueLine), run)
            << host::ToUtf8(host::Transcript::Get().Text());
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
class RungsHostcad : public steel3d::test::SteelHostcadTest {
protected:
    RungsHostcad() : SteelHostcadTest({KX_RUNGS_MODULE_PATH}) {}
};

TEST_F(RungsHostcad, TheLadderCommandFindsTheSupportTemplateThroughTheMainSettings)
{
    ExpectTheTemplateGivesTheCatalogue("KX_3DRUNGS\nKX_3DRUNGS_GETELEV\n", "KX_3DRUNGS\n");
}

// The ladder dialog through the real load: the picture is taken, Cancel ends the command.
TEST_F(RungsHostcad, TheLadderCommandShowsTheLadderDialogAndCancelEndsIt)
{
    const auto run = Run("KX_3DRUNGS\n@picture #200 ladder-dialog.png\n@ui #200 2 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(m_root / "ladder-dialog.png")) << run.out;
    EXPECT_EQ(run.out.find(host::ToUtf8(L"配置点を指定して下さい")), std::string::npos)
        << "cancelled: no placement\n"
        << run.out;
}

// The ladder dialog's values the placement scripts type: rungs at 300, 600, 900 and 1200, rails
// 2300 high, 500 apart; without the top extension the footprint is 500 by 100.
constexpr char kLadderValues[] =
    "@ui #200 212 set \"300\"\n@ui #200 213 set \"300\"\n@ui #200 214 set \"1100\"\n"
    "@ui #200 220 set \"500\"\n";

// A placed ladder as the saved drawing holds it.
struct PlacedLadder {
    host::Point3d position;
    double rotationRad = 0;
    std::vector<std::wstring> elements;  // the KX_STEEL elements, the application name left out
};

std::vector<PlacedLadder> PlacedLadders(const fs::path& saved)
{
    std::vector<PlacedLadder> ladders;
    auto drawing = host::dxf::Read(saved);
    if (!drawing)
        return ladders;
    host::Database& db = drawing->db;
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return ladders;
    for (const host::ObjectId& id : space->EntityIds()) {
        auto reference = db.OpenForRead<host::BlockReference>(id);
        if (!reference || reference->XData(L"KX_STEEL").empty())
            continue;
        PlacedLadder ladder{reference->Position(), reference->RotationRad(), {}};
        const host::CodedList data = reference->XData(L"KX_STEEL");
        for (std::size_t i = 1; i < data.size(); ++i)
            if (const auto* text = std::get_if<std::wstring>(&data[i].value))
                ladder.elements.push_back(*text);
        ladders.push_back(std::move(ladder));
    }
    return ladders;
}

// The field of a KX_STEEL element, counted from 1.
std::wstring FieldOf(const std::wstring& element, int field)
{
    std::size_t at = 0;
    for (int f = 1; f < field; ++f) {
        at = element.find(L'|', at);
        if (at == std::wstring::npos)
            return {};
        ++at;
    }
    return element.substr(at, element.find(L'|', at) - at);
}

// 配置 shows the placement window and runs the drag; two Ctrl-clicks move the base corner to the
// back of the second rail, so the click at 1000,1000 puts the origin at 500,900; the angle typed
// as -90 turns the next ladder by 270 degrees about its corner. The drawing has no frame: every
// element carries the typed height as its height and its EL.
TEST_F(RungsHostcad, ThePlacementBuildsALadderAtEachClickFromTheBaseCornerTurnedByTheAngle)
{
    const fs::path saved = m_root / "placed.dxf";
    const auto run = Run(std::string("KX_3DRUNGS\n") + kLadderValues +
                             "@ui #200 201 click\n@picture #201 ladder-placement.png\n"
                             "@ui #201 227 set \"1000\"\n"
                             "@click 1000,1000 ctrl\n@click 1000,1000 ctrl\n@click 1000,1000\n"
                             "@ui #201 200 set \"-90\"\n@click 3000,1000\n@esc\n",
                         {"--save-as", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find(host::ToUtf8(L"配置点を指定して下さい[基点変更(Ctrl+左ｸﾘｯｸ)]")),
              std::string::npos)
        << run.out;
    EXPECT_TRUE(fs::exists(m_root / "ladder-placement.png")) << run.out;
    const std::vector<PlacedLadder> ladders = PlacedLadders(saved);
    ASSERT_EQ(ladders.size(), 2u) << run.out;
    EXPECT_NEAR(ladders[0].position.x, 500, 1e-9);
    EXPECT_NEAR(ladders[0].position.y, 900, 1e-9);
    EXPECT_EQ(ladders[0].position.z, 1000);
    EXPECT_NEAR(ladders[0].rotationRad, 0, 1e-12);
    // Corner 2 turned by 270: the origin's offset (-500, -100) becomes (-100, 500).
    EXPECT_NEAR(ladders[1].position.x, 2900, 1e-9);
    EXPECT_NEAR(ladders[1].position.y, 1500, 1e-9);
    EXPECT_NEAR(ladders[1].rotationRad, 3 * std::numbers::pi / 2, 1e-12);
    for (const PlacedLadder& ladder : ladders) {
        ASSERT_FALSE(ladder.elements.empty());
        for (const std::wstring& element : ladder.elements) {
            EXPECT_EQ(FieldOf(element, 3), L"1000") << host::ToUtf8(element);
            EXPECT_EQ(FieldOf(element, 4), L"1000") << "no project: the height as the EL";
        }
    }
}

// Four Ctrl-clicks bring the base corner back to the origin and place nothing; Enter (after a move
// without Ctrl, as the last mouse event carries the held keys) closes
// the window and opens the ladder dialog again, with the values KxConfig.ini holds: none were
// saved, as no ladder was built, so the dialog's 配置 refuses the empty spacings.
TEST_F(RungsHostcad, FourCtrlClicksPlaceNothingAndEnterReopensTheLadderDialogWithTheSavedValues)
{
    const fs::path saved = m_root / "nothing.dxf";
    auto run = Run(std::string("KX_3DRUNGS\n") + kLadderValues +
                       "@ui #200 201 click\n"
                       "@click 1000,1000 ctrl\n@click 1000,1000 ctrl\n@click 1000,1000 ctrl\n"
                       "@click 1000,1000 ctrl\n@move 1200,1000\n\n"
                       "@picture #200 ladder-again.png\n"
                       "@ui #200 201 click\n@ui #200 2 click\n",
                   {"--save-as", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(m_root / "ladder-again.png")) << "Enter: the ladder dialog\n" << run.out;
    EXPECT_TRUE(PlacedLadders(saved).empty()) << run.out;
    EXPECT_NE(run.out.find(host::ToUtf8(L"を正しく入力して下さい。")), std::string::npos)
        << "the reopened dialog holds no spacings\n"
        << run.out;

    // One ladder placed saves its values: the dialog opened by Enter places the same ladder.
    run = Run(std::string("KX_3DRUNGS\n") + kLadderValues +
                  "@ui #200 201 click\n@click 1000,1000\n\n@ui #200 201 click\n"
                  "@click 3000,1000\n\n@ui #200 2 click\n",
              {"--save-as", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::vector<PlacedLadder> ladders = PlacedLadders(saved);
    ASSERT_EQ(ladders.size(), 2u) << run.out;
    EXPECT_EQ(ladders[0].elements.size(), ladders[1].elements.size());
    for (const PlacedLadder& ladder : ladders) {
        ASSERT_GE(ladder.elements.size(), 6u);
        EXPECT_EQ(FieldOf(ladder.elements[0], 9), L"0,0,2300") << "the rail's top";
        EXPECT_EQ(FieldOf(ladder.elements[1], 8), L"500,0,0") << "the second rail";
        EXPECT_EQ(FieldOf(ladder.elements[5], 8), L"0,0,1200") << "the fourth rung";
    }
    const auto config = host::ReadTextFile(m_root / "data" / "System" / "KxConfig.ini");
    ASSERT_TRUE(config);
    EXPECT_NE(config->text.find(L"梯子幅=500.00"), std::wstring::npos);
}

TEST_F(RungsHostcad, ItListsNoStandIn)
{
    ExpectNoStandInOf("3DRungs.arx");
}

}  // namespace
