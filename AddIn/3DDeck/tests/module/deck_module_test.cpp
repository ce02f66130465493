// 3DDeck.arx as the host loads it: into this process without Tarvo.arx (its three STAGE
// commands, the catalogue message of KX_3DDECK, the silent KX_3DDECK_GETELEV and KX_3DDECK_DRAG,
// the unload taking the commands back and a second load bringing them again), and by hostcad
// after the real Tarvo.arx on a copy of the sample data (the support template found or missing,
// the stage dialog and its placement placing stages from the corner Ctrl+clicks choose, Enter
// and Esc ending it, the handrail button putting handrails on the decks picked, the stairs
// button building flights beside them or, refused, showing the stairs dialog again, and no
// stand-in listed).
#include "AddIn/Steel3D/tests/module/steel_module_support.h"

#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/opaque_entity.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/geom/extents.h"
#include "host/ui/frame_window.h"
#include "host/ui/modeless_dialogs.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using steel3d::test::CountLines;
using steel3d::test::kNoCatalogueLine;
constexpr const wchar_t* kStageCommands[] = {L"KX_3DDECK", L"KX_3DDECK_DRAG", L"KX_3DDECK_GETELEV"};

class DeckModule : public steel3d::test::SteelModuleTest {
protected:
    DeckModule() : SteelModuleTest(KX_DECK_MODULE_PATH, {L"3DDeck.arx"}) {}
    static void ExpectStageCommands()
    {
        const steel3d::test::CommandRow rows[] = {
            {L"KX_3DDECK", host::CommandFlags::Transparent},
            {L"KX_3DDECK_DRAG", host::CommandFlags::Transparent | host::CommandFlags::NoHistory},
            {L"KX_3DDECK_GETELEV", host::CommandFlags::Transparent | host::CommandFlags::NoHistory},
        };
        steel3d::test::ExpectGroupCommands(L"STAGE", rows);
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
class DeckHostcad : public steel3d::test::SteelHostcadTest {
protected:
    DeckHostcad() : SteelHostcadTest({KX_DECK_MODULE_PATH}) {}
};

TEST_F(DeckHostcad, TheStageCommandFindsTheSupportTemplateThroughTheMainSettings)
{
    ExpectTheTemplateGivesTheCatalogue("KX_3DDECK\nKX_3DDECK_GETELEV\n", "KX_3DDECK\n");
}

// The stage dialog's 配置 opens the placement window; three Ctrl+clicks put the base corner at the
// stage's lower right, a click there builds a stage, a fourth Ctrl+click brings the corner back
// to the lower left for the next one, Esc ends the placement. The sample settings give a stage of
// 2000 x 1500 on two levels of 1500 and 1000 with a 6 thick deck.
TEST_F(DeckHostcad, CtrlClicksChooseTheCornerEachStageIsBuiltFrom)
{
    const fs::path saved = m_root / "placed.dxf";
    const auto run = Run("KX_3DDECK\n@picture #102 stage-dialog.png\n@ui #102 130 click\n"
                         "@picture #128 stage-placement.png\n"
                         "@hold CTRL\n@click 5000,4000\n@click 5000,4000\n@click 5000,4000\n"
                         "@release CTRL\n@click 5000,4000\n"
                         "@hold CTRL\n@click 9000,4000\n@release CTRL\n@click 9000,4000\n@esc\n",
                         {"--save-as", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(m_root / "stage-dialog.png")) << run.out;
    EXPECT_TRUE(fs::exists(m_root / "stage-placement.png")) << run.out;
    auto drawing = host::dxf::Read(saved);
    ASSERT_TRUE(drawing) << run.out;
    host::Database& db = drawing->db;
    struct Deck {
        double left, bottom, right, top, underside;
        std::wstring level;
    };
    std::vector<Deck> decks;
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    ASSERT_TRUE(space);
    for (const host::ObjectId& id : space->EntityIds()) {
        auto solid = db.OpenForRead<host::Solid3d>(id);
        if (!solid)
            continue;
        const host::CodedList record = solid->XData(L"KX_STAGE");
        if (record.size() < 2)
            continue;
        const auto box = solid->GeomExtents();
        ASSERT_TRUE(box);
        decks.push_back({box->Min().x, box->Min().y, box->Max().x, box->Max().y, box->Min().z,
                         std::get<std::wstring>(record[1].value)});
    }
    ASSERT_EQ(decks.size(), 4u) << "two stages of two levels\n" << run.out;
    std::sort(decks.begin(), decks.end(), [](const Deck& a, const Deck& b) {
        return std::tie(a.left, a.underside) < std::tie(b.left, b.underside);
    });
    const Deck want[] = {{3000, 4000, 5000, 5500, 1494, L"1"},
                         {3000, 4000, 5000, 5500, 2494, L"2"},
                         {9000, 4000, 11000, 5500, 1494, L"1"},
                         {9000, 4000, 11000, 5500, 2494, L"2"}};
    for (std::size_t i = 0; i < decks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(decks[i].left, want[i].left, 1e-6);
        EXPECT_NEAR(decks[i].bottom, want[i].bottom, 1e-6);
        EXPECT_NEAR(decks[i].right, want[i].right, 1e-6);
        EXPECT_NEAR(decks[i].top, want[i].top, 1e-6);
        EXPECT_NEAR(decks[i].underside, want[i].underside, 1e-6);
        EXPECT_EQ(decks[i].level, want[i].level);
    }
    // The settings are written back after each stage, in the file's own encoding.
    const fs::path config = m_root / "data" / "System" / "KxConfig.ini";
    EXPECT_EQ(host::ReadProfileString(config, L"ステージ作図", L"ステージ幅", L"<none>"),
              L"2000.00");
}

// Enter at the placement prompt closes the window and opens the stage dialog again; Esc closes
// it and opens nothing, after which the drag command finds no window and starts no drag.
TEST_F(DeckHostcad, EnterOpensTheStageDialogAgainAndEscEndsThePlacement)
{
    const std::string prompt = host::ToUtf8(L"配置点を指定して下さい");
    auto run = Run("KX_3DDECK\n@ui #102 130 click\n\n@picture #102 stage-again.png\n"
                   "@ui #102 2 click\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(m_root / "stage-again.png")) << "Enter: the dialog again\n" << run.out;

    run = Run("KX_3DDECK\n@ui #102 130 click\n@esc\nKX_3DDECK_DRAG\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t cancelled = run.out.find("*Cancel*");
    ASSERT_NE(cancelled, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(prompt, cancelled), std::string::npos)
        << "after Esc, KX_3DDECK_DRAG finds no window and starts no drag\n"
        << run.out;
}

// 手摺作図 of the stage dialog, accepted in the handrail dialog, closes the stage dialog; both decks
// of the stage picked, a point below the front side opens the handrail there. The sample settings
// give rails at 1000 and 500 and 1 + 2 + 1 + 2 posts along sides A to D besides the corners and
// the opening edge.
TEST_F(DeckHostcad, TheHandrailButtonPutsAHandrailOnEveryDeckPicked)
{
    const fs::path saved = m_root / "handrails.dxf";
    const auto run = Run("KX_3DDECK\n@ui #102 130 click\n@click 5000,4000\n@esc\n"
                         "KX_3DDECK\n@ui #102 132 click\n@ui #131 130 click\n"
                         "ALL\n\n6000,3950\n",
                         {"--save-as", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("not available yet"), std::string::npos) << run.out;
    auto drawing = host::dxf::Read(saved);
    ASSERT_TRUE(drawing) << run.out;
    host::Database& db = drawing->db;
    std::vector<host::Point3d> railStarts;
    std::vector<host::Point3d> postFeet;
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    ASSERT_TRUE(space);
    for (const host::ObjectId& id : space->EntityIds()) {
        auto member = db.OpenForRead<host::AecStructuralMember>(id);
        if (!member)
            continue;
        const host::Point3d a = member->Start();
        const host::Point3d b = member->End();
        const auto near = [](double u, double v) { return std::abs(u - v) < 1e-3; };
        const bool railLevel = near(a.z, 2000) || near(a.z, 2500) || near(a.z, 3000) ||
                               near(a.z, 3500);
        const bool onDeck = near(a.z, 1500) || near(a.z, 2500);
        if (near(a.z, b.z) && railLevel)
            railStarts.push_back(a);
        else if (near(a.x, b.x) && near(a.y, b.y) && onDeck && near(b.z, a.z + 1000))
            postFeet.push_back(a);
    }
    EXPECT_EQ(railStarts.size(), 16u) << "eight rails on each deck\n" << run.out;
    EXPECT_EQ(postFeet.size(), 22u) << "eleven posts on each deck\n" << run.out;
    for (const host::Point3d& p : postFeet) {
        EXPECT_GE(p.x, 5050 - 1e-6);
        EXPECT_LE(p.x, 6950 + 1e-6);
        EXPECT_GE(p.y, 4050 - 1e-6) << "inset from the deck edge";
        EXPECT_LE(p.y, 5450 + 1e-6);
    }
    const fs::path config = m_root / "data" / "System" / "KxConfig.ini";
    EXPECT_EQ(host::ReadProfileString(config, L"ステージ手摺作図", L"開口幅", L"<none>"),
              L"1000.00")
        << "the handrail values written back";
}

// The entities of the model space of a saved drawing, by kind: structural members, solids, others.
struct SpaceCounts {
    std::size_t members = 0, solids = 0, others = 0;
    std::vector<host::Extents3d> solidBoxes;
};

SpaceCounts CountSpace(const fs::path& saved)
{
    SpaceCounts counts;
    auto drawing = host::dxf::Read(saved);
    if (!drawing)
        return counts;
    host::Database& db = drawing->db;
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return counts;
    for (const host::ObjectId& id : space->EntityIds()) {
        if (db.OpenForRead<host::AecStructuralMember>(id)) {
            ++counts.members;
        } else if (auto solid = db.OpenForRead<host::Solid3d>(id)) {
            ++counts.solids;
            if (const auto box = solid->GeomExtents())
                counts.solidBoxes.push_back(*box);
        } else {
            ++counts.others;
        }
    }
    return counts;
}

constexpr char kPlaceTwoLevelStage[] = "KX_3DDECK\n@ui #102 130 click\n@click 5000,4000\n@esc\n";

// 階段作図 of the stage dialog opens the stairs dialog; the run typed into its grid and 配置 close
// both dialogs, both decks of the stage picked and a point below the front side near its right
// end make each deck's flight rise along that side towards the right. Decks at 1500 and 2500
// with a run of 1700 and risers of 200: 7 treads and the landing plate for the lower flight, 4
// and the landing plate for the upper one; per flight 2 stringers, 2 landing beams and the
// handrail's 16 members (2 posts between the ends).
TEST_F(DeckHostcad, TheStairsButtonBuildsAFlightBesideEveryDeckPicked)
{
    const fs::path stage = m_root / "stage.dxf";
    auto run = Run(kPlaceTwoLevelStage, {"--save-as", stage.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const SpaceCounts before = CountSpace(stage);
    ASSERT_GT(before.solids, 0u) << run.out;

    const fs::path saved = m_root / "stairs.dxf";
    run = Run(std::string(kPlaceTwoLevelStage) + "KX_3DDECK\n@ui #102 133 click\n" +
                  host::ToUtf8(L"@ui #130 201 select \"階段長さ\"\n") +
                  "@key \"1700\"\n@key enter\n@ui #130 205 click\nALL\n\n6800,3900\n",
              {"--save-as", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("not available yet"), std::string::npos) << run.out;
    const SpaceCounts after = CountSpace(saved);
    EXPECT_EQ(after.solids - before.solids, 8u + 5u) << "treads and landing plates\n" << run.out;
    EXPECT_EQ(after.members - before.members, 2u * 20u) << run.out;
    EXPECT_EQ(after.others, before.others);
    std::size_t beside = 0;
    for (const host::Extents3d& box : after.solidBoxes)
        if (box.Max().y < 4000 - 50 + 1e-6 && box.Min().x > 4500 - 1e-6 &&
            box.Max().x < 7000 + 1e-6)
            ++beside;
    EXPECT_EQ(beside, 13u) << "every tread outside the front side, the gap away, under the run";
    const fs::path config = m_root / "data" / "System" / "KxConfig.ini";
    EXPECT_EQ(host::ReadProfileString(config, L"ステージ階段作図", L"階段長さ", L"<none>"),
              L"1700.00")
        << "the stairs values written back";
}

// Only the upper deck picked, with the run shortened to 2490: its flight would rise 2500 from the
// floor, a slope of 45.1 degrees, steeper than the stairs build (45 itself is built), refused
// before anything is built; the stairs dialog opens again with the values as they were, and its
// cancel ends the flow with the drawing as it was.
TEST_F(DeckHostcad, AStairsRunTooSteepShowsTheStairsDialogAgainAndLeavesTheDrawingAsItWas)
{
    const fs::path stage = m_root / "stage.dxf";
    auto run = Run(kPlaceTwoLevelStage, {"--save-as", stage.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const SpaceCounts before = CountSpace(stage);
    ASSERT_GT(before.solids, 0u) << run.out;

    const fs::path saved = m_root / "refused.dxf";
    run = Run(std::string(kPlaceTwoLevelStage) +
                  "KX_3DDECK\n@ui #102 133 click\n@ui #130 201 select \"階段長さ\"\n"
                  "@key \"2490\"\n@key enter\n@ui #130 205 click\n@pick 6000,4750\n\n"
                  "6800,3900\n@picture #130 stairs-again.png\n@ui #130 2 click\n",
              {"--save-as", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(
        run.out.find(host::ToUtf8(L"2段目のステージ下側階段の角度 ( 45.1°) が適用外です。　")),
        std::string::npos)
        << run.out;
    EXPECT_TRUE(fs::exists(m_root / "stairs-again.png")) << "the stairs dialog again\n" << run.out;
    const SpaceCounts after = CountSpace(saved);
    EXPECT_EQ(after.members, before.members) << run.out;
    EXPECT_EQ(after.solids, before.solids) << run.out;
    EXPECT_EQ(after.others, before.others) << run.out;
    const fs::path config = m_root / "data" / "System" / "KxConfig.ini";
    EXPECT_EQ(host::ReadProfileString(config, L"ステージ階段作図", L"階段長さ", L"<none>"),
              L"<none>")
        << "nothing saved";
}

TEST_F(DeckHostcad, ItListsNoStandIn)
{
    ExpectNoStandInOf("3DDeck.arx");
}

}  // namespace
