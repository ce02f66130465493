// A route part placed on a pipe piece shown in a section drawing: the section piece is cut, the
// plan part is made where the section's plane puts it, the plan pipe is cut there too and both
// drawings' parts and pieces are linked; without a plan object nothing leaves the section; a
// plan part that cannot be made takes the placement back to its undo mark with a message.
#include "tarvo/equipment/engine/section_placement.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/equipment/engine/tests/placement_test_parts.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/common/records/current_project.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/ui/frame_window.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/windows.h"
#include "host/db/undo_history.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <optional>

namespace tarvo::testing {
namespace {

using host::Point3d;

TEST(PlanPartPositionTest, EachPlaneMapsTheSectionPartOntoThePlanPipe)
{
    const Point3d part{800, 1000, 0};
    const std::vector<Point3d> sectionEnds{{200, 1000, 0}, {2200, 1000, 0}};
    const std::vector<Point3d> alongX{{0, 300, 0}, {2000, 300, 0}};
    const std::vector<Point3d> alongYUp{{500, 100, 0}, {500, 2500, 0}};
    const std::vector<Point3d> alongYDown{{500, 2500, 0}, {500, 100, 0}};
    const struct {
        const char* what;
        const wchar_t* letter;
        std::vector<Point3d> counterpart;
        double slope;
        Point3d expected;
        double planeAngle = 0;
    } cases[] = {
        {"A keeps the section x", L"A", alongX, 0, {800, 300, 0}},
        {"C mirrors it", L"C", alongX, 0, {-800, 300, 0}},
        {"D from the lower first end, 600 from the first section end", L"D", alongYUp, 0,
         {500, 700, 0}},
        {"B from the lower second end, 1400 from the second section end", L"B", alongYDown, 0,
         {500, 1500, 0}},
        {"a sloped pipe (0.75) goes 0.8 of the way", L"D", alongYUp, 0.75, {500, 580, 0}},
        {"F goes the section x along its angle (90) from the first point", L"F", alongX, 0,
         {0, 1100, 0}, 90},
        {"F at 30 degrees", L"F", alongX, 0, {800 * std::sqrt(3.0) / 2, 700, 0}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Point3d got =
            equipment::PlanPartPosition(c.letter, part, sectionEnds, c.counterpart, c.slope,
                                        c.planeAngle);
        EXPECT_LT(got.DistanceTo(c.expected), 1e-9) << got.x << "," << got.y;
    }
    EXPECT_LT(equipment::PlanPartPosition(L"A", part, sectionEnds, {}).DistanceTo(part), 1e-9);
}

class SectionPlacementTest : public LinkedDrawingsTest {
protected:
    struct Pipe {
        host::ObjectId piece, group;
    };
    static Pipe PipeFrom(kxcomn_test::RouteDrawingBuilder& parts, const wchar_t* name, Point3d a,
                         Point3d b)
    {
        Pipe pipe;
        pipe.piece = parts.Piece(name, a, b, kPipeKind,
                                 {{L"S401", L"1000"}, {L"S120", L"50"}, {L"S501", L"KX02"}});
        pipe.group = parts.Group(L"*", {pipe.piece});
        return pipe;
    }
    static host::ObjectId ValveAt(kxcomn_test::RouteDrawingBuilder& parts, Point3d at,
                                  const wchar_t* level = L"1000")
    {
        return parts.PartAt(L"RBV-V01", at, {{at.x - 50, at.y, 0}, {at.x + 50, at.y, 0}},
                            kPipeKind, {{L"S401", level}, {L"S120", L"50"}});
    }
    // A plan pipe from 0 to 2000 and its section on plane A (or "C", mirrored) with a valve on it
    // at section x 800 (-800 on "C").
    void BuildPair(const wchar_t* letter, const wchar_t* sectionName = L"RT-S01")
    {
        const EditLocks locks(*this);
        const bool mirrored = std::wstring(letter) == L"C";
        planPipe = PipeFrom(*planParts, L"RT-P01", {0, 0, 0}, {2000, 0, 0});
        sectionPipe = mirrored ? PipeFrom(*partsA, sectionName, {0, 1000, 0}, {-2000, 1000, 0})
                               : PipeFrom(*partsA, sectionName, {0, 1000, 0}, {2000, 1000, 0});
        const host::StringList extras{letter};
        ASSERT_EQ(KxceComn_SetPlane(planPipe.piece, sectionPipe.piece, nullptr, kPlaneLinkApp),
                  0);
        ASSERT_EQ(KxceComn_SetPlane(sectionPipe.piece, planPipe.piece, &extras, kPlaneLinkApp),
                  0);
        // The section piece carries its plane letter as the placement reads it.
        ASSERT_EQ(hostutil::WriteXDataStrings(
                      sectionPipe.piece, kPlaneLinkApp,
                      {KxceComn_GetHandleStringById(planPipe.piece), letter}),
                  hostutil::XDataWrite::Written);
    }
    host::ObjectId PlaceValveInSection(Point3d at)
    {
        const host::DocumentLock lock(*sectionA);
        return ValveAt(*partsA, at, L"500");
    }
    equipment::SectionPlacementResult Place(host::ObjectId sectionPart)
    {
        equipment::SectionPlacementRequest request;
        request.sectionPiece = sectionPipe.piece;
        request.sectionPart = sectionPart;
        request.viewCode = L"03";
        request.planAngleDeg = 0;
        request.planLinkText = planLink;
        request.makeAccompanyingParts = makeAccompanying;
        request.makePlanPart = [this](const equipment::PlanPartSpec& spec) {
            ++madeCalls;
            madeIn = host::DocumentManager::Get().Current();
            lastSpec = spec;
            return makeNothing ? host::ObjectId{} : ValveAt(*planParts, spec.position, L"0");
        };
        const host::DocumentLock lock(*sectionA);
        return equipment::PlaceRoutePartOnSection(request);
    }

    Pipe planPipe, sectionPipe;
    std::wstring planLink;
    equipment::AccompanyingPartsMaker makeAccompanying;
    int madeCalls = 0;
    bool makeNothing = false;
    host::Document* madeIn = nullptr;
    equipment::PlanPartSpec lastSpec;
};

TEST_F(SectionPlacementTest, AValveOnAPlaneASectionIsMadeInThePlanAndCutsBothPipes)
{
    BuildPair(L"A");
    MakeCurrent(*sectionA);
    const host::ObjectId sectionValve = PlaceValveInSection({800, 1000, 0});

    const equipment::SectionPlacementResult result = Place(sectionValve);

    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    EXPECT_EQ(madeIn, plan);
    EXPECT_LT(lastSpec.position.DistanceTo({800, 0, 0}), 1e-9);
    EXPECT_EQ(lastSpec.viewCode, L"03");
    ASSERT_EQ(result.sectionPieces.size(), 2u);
    ASSERT_EQ(result.planPieces.size(), 2u);
    // Both pipes now run from their ends to the valve's connection points.
    bool planLeft = false, planRight = false;
    for (const host::ObjectId piece : result.planPieces) {
        planLeft = planLeft || (EndsAt(piece, {0, 0, 0}) && EndsAt(piece, {750, 0, 0}));
        planRight = planRight || (EndsAt(piece, {850, 0, 0}) && EndsAt(piece, {2000, 0, 0}));
    }
    EXPECT_TRUE(planLeft && planRight);
    for (const host::ObjectId piece : result.sectionPieces)
        EXPECT_TRUE(EndsAt(piece, {750, 1000, 0}) || EndsAt(piece, {850, 1000, 0}));
    EXPECT_TRUE(InGroup(result.planPart, planPipe.group));
    // The plan part's records: the section part's, its level the section height, the plan
    // pipe's system.
    EXPECT_EQ(Attribute(result.planPart, L"S401"), L"1000");
    EXPECT_EQ(Attribute(result.planPart, L"S120"), L"50");
    EXPECT_EQ(Attribute(result.planPart, L"S501"), L"KX02");
    EXPECT_TRUE(InGroup(sectionValve, sectionPipe.group));
    EXPECT_EQ(Attribute(sectionValve, L"S501"), L"KX02")
        << "the section valve, not split, takes the plan part's attribute list";
    EXPECT_EQ(Record(result.planPart, L"KX_LINK"), Record(sectionValve, L"KX_LINK"))
        << "without a link of its own the plan part takes the section part's";
    // Parts and pieces linked both ways, the plan side with the plane letter.
    EXPECT_EQ(PlaneHandleOf(result.planPart), KxceComn_GetHandleStringById(sectionValve));
    EXPECT_EQ(PlaneHandleOf(sectionValve), KxceComn_GetHandleStringById(result.planPart));
    const host::StringList planRecord = Record(result.planPart, kPlaneLinkApp);
    ASSERT_GE(planRecord.size(), 2u);
    EXPECT_EQ(planRecord[1], L"A");
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(PlaneHandleOf(result.planPieces[i]),
                  KxceComn_GetHandleStringById(result.sectionPieces[i]));
        EXPECT_EQ(PlaneHandleOf(result.sectionPieces[i]),
                  KxceComn_GetHandleStringById(result.planPieces[i]));
    }
    // The section is current again, its drawing the working one, the plan not left locked.
    EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
    EXPECT_EQ(host::WorkingDatabase(), &sectionA->GetDatabase());
    EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
}

// With elevations shown on routes and the pipe palette open on floor B1F (level -2500), the plan
// valve's elevation items follow its level of 1000: SELV -1500, SFLN B1F, SELD -2500.
TEST_F(SectionPlacementTest, ThePlanPartsElevationItemsFollowItsLevelOnThePipePalettesFloor)
{
    // Put back on every way out: the settings file, the project and the pipe palette.
    struct PutBack {
        std::wstring settings = KXCE_INIFILE;
        ~PutBack()
        {
            (void)pipe::SetPipePalette(nullptr);
            CurrentProjectName().clear();
            KxComn_SetIniFile(L"");
            KXCE_INIFILE = settings;
        }
    } putBack;
    UseSettingsText("区切り記号=|", "EL_ROUTE=ON");
    KXCE_INIFILE = Settings().settingsFile;
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    std::filesystem::create_directories(Installation() / "Projects");
    WriteBytes(SystemDir() / "KxConfig.ini", "[ﾌﾟﾛｼﾞｪｸﾄ管理]\n保管場所=C:\\kx\\Projects\n");
    WriteBytes(Installation() / "Projects" / "PF.prj",
               "[PROJECT]\nNAME=PF\n[KIKI-001]\nFLOOR=B1F\nELEV=3000\n"
               "[KIKI-002]\nFLOOR=EL\nELEV=500\n[KIKI-003]\nFLOOR=1F\nELEV=4000\n");
    CurrentProjectName() = L"PF";
    CPipeView* pipePalette = pipe::SetPipePalette(std::make_unique<CPipeView>());
    ASSERT_TRUE(pipePalette->CreateModeless(&host::MainFrame()));
    BuildPair(L"A");
    MakeCurrent(*sectionA);
    const host::ObjectId sectionValve = PlaceValveInSection({800, 1000, 0});

    const equipment::SectionPlacementResult result = Place(sectionValve);

    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    {
        const host::DocumentLock planLock(*plan);
        EXPECT_EQ(Attribute(result.planPart, L"S401"), L"1000");
        EXPECT_EQ(Attribute(result.planPart, L"SELV"), L"-1500");
        EXPECT_EQ(Attribute(result.planPart, L"SFLN"), L"B1F");
        EXPECT_EQ(Attribute(result.planPart, L"SELD"), L"-2500");
    }
}

// A section valve without attribute records (no table): the user is told, and the plan valve keeps
// its link without attributes.
TEST_F(SectionPlacementTest, ASectionPartWithoutAttributesGivesAPlanPartWithItsLinkOnly)
{
    BuildPair(L"A");
    planLink = L"1|給水|SGP|||03|0|";
    MakeCurrent(*sectionA);
    host::ObjectId bare;
    {
        const host::DocumentLock lock(*sectionA);
        bare = partsA->PartAt(L"RBV-V02", {800, 1000, 0}, {{750, 1000, 0}, {850, 1000, 0}},
                              kPipeKind);
        ASSERT_EQ(hostutil::RemoveXData(bare, L"KX_ATTR"), hostutil::XDataWrite::Written);
    }
    host::Transcript::Get().Clear();

    const equipment::SectionPlacementResult result = Place(bare);

    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    EXPECT_NE(host::Transcript::Get().Text().find(L"CSVファイルが見つかりません。"),
              std::wstring::npos);
    const host::DocumentLock lock(*plan);
    EXPECT_EQ(Record(result.planPart, L"KX_LINK"), (host::StringList{L"1|給水|SGP|||03|0|"}));
    EXPECT_EQ(Attribute(result.planPart, L"S501"), L"") << "no attributes from the plan pipe";
}

TEST_F(SectionPlacementTest, APlaneCSectionMirrorsThePartOntoThePlan)
{
    BuildPair(L"C");
    planLink = L"1|給水|SGP|||03|0|";  // the plan part's own link, its view code the plan view
    MakeCurrent(*sectionA);
    const host::ObjectId sectionValve = PlaceValveInSection({-800, 1000, 0});

    const equipment::SectionPlacementResult result = Place(sectionValve);

    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    EXPECT_LT(lastSpec.position.DistanceTo({800, 0, 0}), 1e-9);
    EXPECT_DOUBLE_EQ(lastSpec.rotationDeg, 180.0);
    EXPECT_EQ(result.planPieces.size(), 2u);
    const host::DocumentLock lock(*plan);
    EXPECT_EQ(Record(result.planPart, L"KX_LINK"), (host::StringList{L"1|給水|SGP|||03|0|"}));
}

TEST_F(SectionPlacementTest, TheCutSectionPiecesAreNamedFromItsNameAndKeepItsRecords)
{
    // A section piece named without "-": its pieces are named from the name less its last four
    // characters.
    BuildPair(L"A", L"RTSEC0001");
    {
        const EditLocks locks(*this);
        ASSERT_EQ(hostutil::WriteXDataStrings(sectionPipe.piece, L"KX_REPORT", {L"R1", L"系統A"}),
                  hostutil::XDataWrite::Written);
        ASSERT_EQ(hostutil::WriteXDataStrings(sectionPipe.piece, L"KX_DUCTPARA",
                                              {L"W1:400", L"H1:300"}),
                  hostutil::XDataWrite::Written);
    }
    MakeCurrent(*sectionA);
    const host::ObjectId sectionValve = PlaceValveInSection({800, 1000, 0});

    const equipment::SectionPlacementResult result = Place(sectionValve);

    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    ASSERT_EQ(result.sectionPieces.size(), 2u);
    ASSERT_EQ(result.planPieces.size(), 2u);
    const host::DocumentLock lock(*sectionA);
    std::vector<std::wstring> names;
    for (const host::ObjectId piece : result.sectionPieces) {
        const std::wstring name = duct::PartNameOf(piece);
        names.push_back(name);
        EXPECT_TRUE(name.starts_with(L"RTSEC-")) << host::ToUtf8(name);
        EXPECT_EQ(Record(piece, L"KX_REPORT"), (host::StringList{L"R1", L"系統A"}));
        EXPECT_EQ(Record(piece, L"KX_DUCTPARA"), (host::StringList{L"W1:400", L"H1:300"}));
    }
    EXPECT_NE(names[0], names[1]) << "each under a name of its own";
    // The plane link then names the new plan piece beside it.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(PlaneHandleOf(result.sectionPieces[i]),
                  KxceComn_GetHandleStringById(result.planPieces[i]));
}

// A flanged valve: split in whichever drawing is current into its body and two flanges 50 either
// side (turned 0 and 180), the composite gone; the section's far flange marked for erasing.
TEST_F(SectionPlacementTest, AFlangedValveIsSplitOnBothSidesAndItsPartsAreLinkedInPairs)
{
    BuildPair(L"A");
    int splits = 0;
    host::ObjectIdList farFlanges;
    makeAccompanying = [this, &splits, &farFlanges](host::ObjectId part) {
        ++splits;
        const bool inPlan = host::DocumentManager::Get().Current() == plan;
        kxcomn_test::RouteDrawingBuilder& parts = inPlan ? *planParts : *partsA;
        Point3d at;
        if (auto reference = host::OpenForRead<host::BlockReference>(part))
            at = reference->Position();
        (void)RuleComn_eraseAll(part);
        host::ObjectIdList made{ValveAt(parts, at, L"0")};
        for (const double side : {-50.0, 50.0}) {
            const Point3d flangeAt{at.x + side, at.y, 0};
            const host::ObjectId flange = parts.PartAt(
                L"RBF-F01", flangeAt, {{flangeAt.x - 5, at.y, 0}, {flangeAt.x + 5, at.y, 0}},
                kPipeKind, {{L"S120", L"50"}});
            if (side > 0) {
                farFlanges.push_back(flange);
                if (auto reference = host::OpenForWrite<host::BlockReference>(flange))
                    (void)reference->SetRotationRad(std::numbers::pi);
                if (!inPlan)
                    (void)hostutil::WriteXDataStrings(flange, L"KX_ERASE", {L"1"});
            }
            made.push_back(flange);
        }
        return made;
    };
    MakeCurrent(*sectionA);
    const host::ObjectId sectionValve = PlaceValveInSection({800, 1000, 0});

    const equipment::SectionPlacementResult result = Place(sectionValve);

    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    EXPECT_EQ(splits, 2) << "once in the section, once in the plan";
    EXPECT_TRUE(IsErased(sectionValve));
    EXPECT_NE(result.sectionPart, sectionValve) << "the body stands for the split valve";
    // Body with body, near flange with near flange; the marked far flange went with its partner.
    ASSERT_EQ(result.sectionAccompanying.size(), 2u);
    ASSERT_EQ(result.planAccompanying.size(), 2u);
    EXPECT_EQ(result.sectionAccompanying[0], result.sectionPart);
    const double expectedX[] = {800, 750};
    for (std::size_t i = 0; i < 2; ++i) {
        const host::ObjectId sectionItem = result.sectionAccompanying[i];
        const host::ObjectId planItem = result.planAccompanying[i];
        EXPECT_DOUBLE_EQ(host::OpenForRead<host::BlockReference>(sectionItem)->Position().x,
                         expectedX[i]);
        EXPECT_DOUBLE_EQ(host::OpenForRead<host::BlockReference>(planItem)->Position().x,
                         expectedX[i]);
        EXPECT_EQ(PlaneHandleOf(sectionItem), KxceComn_GetHandleStringById(planItem));
        EXPECT_EQ(PlaneHandleOf(planItem), KxceComn_GetHandleStringById(sectionItem));
        EXPECT_EQ(Record(sectionItem, L"KX_PORIGIN").size(), 2u);
    }
    ASSERT_EQ(farFlanges.size(), 2u);
    for (const host::ObjectId flange : farFlanges)
        EXPECT_TRUE(IsErased(flange)) << "the far flanges of both sides are gone";
    EXPECT_EQ(result.planPieces.size(), 2u) << "the plan pipe was cut at the plan valve first";
    EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
    EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
}

// A plan pipe noted with slope 0.02 from 1000 and its section on plane A rising from (0,1000) to
// (2000,1020), drawn from the start (or from the far end); a valve at section (800,1008) cuts
// both. Each plan piece takes the slope values of the section piece beside it (measured to the
// valve's centre), whichever way the section runs.
class SlopedSectionPlacementTest : public SectionPlacementTest {
protected:
    void BuildSlopedPair(bool backwards)
    {
        const EditLocks locks(*this);
        planPipe.piece = planParts->Piece(L"RT-P01", {0, 0, 0}, {2000, 0, 0}, kPipeKind,
                                          {{L"S401", L"1000"}, {L"S402", L"0.02"},
                                           {L"S120", L"50"}, {L"S501", L"KX02"}});
        planPipe.group = planParts->Group(L"*", {planPipe.piece});
        const Point3d low{0, 1000, 0}, high{2000, 1020, 0};
        sectionPipe.piece = partsA->Piece(L"RT-S01", backwards ? high : low,
                                          backwards ? low : high, kPipeKind,
                                          {{L"S401", L"1000"}, {L"S402", L"0.01"},
                                           {L"S120", L"50"}});
        sectionPipe.group = partsA->Group(L"*", {sectionPipe.piece});
        ASSERT_EQ(KxceComn_SetPlane(planPipe.piece, sectionPipe.piece, nullptr, kPlaneLinkApp),
                  0);
        ASSERT_EQ(hostutil::WriteXDataStrings(
                      sectionPipe.piece, kPlaneLinkApp,
                      {KxceComn_GetHandleStringById(planPipe.piece), L"A"}),
                  hostutil::XDataWrite::Written);
    }
    void PlaceAndExpectSlopeValues(bool backwards)
    {
        ASSERT_NO_FATAL_FAILURE(BuildSlopedPair(backwards));
        MakeCurrent(*sectionA);
        const host::ObjectId sectionValve = PlaceValveInSection({800, 1008, 0});
        const equipment::SectionPlacementResult result = Place(sectionValve);
        ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
        ASSERT_EQ(result.planPieces.size(), 2u);
        ASSERT_EQ(result.sectionPieces.size(), 2u);
        const host::DocumentLock lock(*plan);
        struct Expected {
            Point3d end;  // the plan piece's far end
            double rise, length, level;
        };
        const Expected expected[] = {{{0, 0, 0}, 8, 800, 1004}, {{2000, 0, 0}, 12, 1200, 1014}};
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.end.x);
            host::ObjectId piece;
            for (const host::ObjectId p : result.planPieces)
                if (EndsAt(p, e.end))
                    piece = p;
            ASSERT_FALSE(piece.IsNull());
            EXPECT_NEAR(host::WtoF(Attribute(piece, L"S402")), e.rise / e.length, 1e-5);
            EXPECT_NEAR(host::WtoF(Attribute(piece, L"$SHT")), e.rise, 1e-9);
            EXPECT_NEAR(host::WtoF(Attribute(piece, L"S304")), e.length, 0.01);
            EXPECT_NEAR(host::WtoF(Attribute(piece, L"S401")), e.level, 0.01);
        }
        // Each plan piece is linked with the section piece on its own side of the valve.
        for (const host::ObjectId p : result.planPieces) {
            const std::wstring partner = PlaneHandleOf(p);
            host::ObjectId section;
            for (const host::ObjectId s : result.sectionPieces)
                if (KxceComn_GetHandleStringById(s) == partner)
                    section = s;
            ASSERT_FALSE(section.IsNull());
            EXPECT_EQ(EndsAt(p, {0, 0, 0}), EndsAt(section, {0, 1000, 0}));
        }
        // The plan valve on the sloped pipe carries the slope angle only with the option on.
        EXPECT_TRUE(Attribute(result.planPart, L"$3SA").empty());
    }
};

TEST_F(SlopedSectionPlacementTest, ThePlanPiecesTakeTheSlopeOfTheSectionPiecesBesideThem)
{
    PlaceAndExpectSlopeValues(false);
}

TEST_F(SlopedSectionPlacementTest, ASectionDrawnTheOtherWayPairsThePlanPiecesCrosswise)
{
    PlaceAndExpectSlopeValues(true);
}

// A plan riser at (500,500) from 1000 with its length text, shown on plane A as a pipe rising
// from (500,1000) to (500,4000); a valve placed on it at section height 2500.
class RiserSectionPlacementTest : public SectionPlacementTest {
protected:
    void BuildRiserPair(const wchar_t* length, int riserKind = kPipeKind)
    {
        const EditLocks locks(*this);
        riser = planParts->PartAt(L"RBS-S01", {500, 500, 0}, {{500, 500, 0}}, riserKind,
                                  {{L"S401", L"1000"}, {L"S304", length}, {L"S120", L"50"}});
        riserGroup = planParts->Group(L"*", {riser});
        sectionPipe = PipeFrom(*partsA, L"RT-S01", {500, 1000, 0}, {500, 4000, 0});
        ASSERT_EQ(KxceComn_SetPlane(riser, sectionPipe.piece, nullptr, kPlaneLinkApp), 0);
        ASSERT_EQ(hostutil::WriteXDataStrings(sectionPipe.piece, kPlaneLinkApp,
                                              {KxceComn_GetHandleStringById(riser), L"A"}),
                  hostutil::XDataWrite::Written);
    }
    equipment::SectionPlacementResult PlaceUpright()
    {
        MakeCurrent(*sectionA);
        host::ObjectId valve;
        {
            const host::DocumentLock lock(*sectionA);
            valve = partsA->PartAt(L"RBV-V01", {500, 2500, 0},
                                   {{500, 2450, 0}, {500, 2550, 0}}, kPipeKind,
                                   {{L"S401", L"2500"}, {L"S120", L"50"}});
        }
        return Place(valve);
    }
    // The section piece the plan object is linked with, and whether that piece lies above the
    // part.
    std::optional<bool> LinkedPieceAbove(const equipment::SectionPlacementResult& result,
                                         host::ObjectId planObject)
    {
        for (const host::ObjectId piece : result.sectionPieces)
            if (KxceComn_GetHandleStringById(piece) == PlaneHandleOf(planObject) &&
                PlaneHandleOf(piece) == KxceComn_GetHandleStringById(planObject))
                return EndsAt(piece, {500, 4000, 0});
        return std::nullopt;
    }

    host::ObjectId riser, riserGroup;
};

TEST_F(RiserSectionPlacementTest, APlanRiserMetAtThePartsHeightIsCutAndContinuedAboveIt)
{
    BuildRiserPair(L"3000");
    const equipment::SectionPlacementResult result = PlaceUpright();
    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    ASSERT_EQ(result.sectionPieces.size(), 2u);
    ASSERT_FALSE(result.newPlanRiser.IsNull());
    const host::DocumentLock lock(*plan);
    EXPECT_LT(lastSpec.position.DistanceTo({500, 500, 0}), 1e-9) << "made where the riser stands";
    EXPECT_EQ(Attribute(riser, L"S401"), L"1000");
    EXPECT_EQ(Attribute(riser, L"S304"), L"1500");
    EXPECT_EQ(Attribute(result.newPlanRiser, L"S401"), L"2500");
    EXPECT_EQ(Attribute(result.newPlanRiser, L"S304"), L"1500");
    EXPECT_TRUE(InGroup(result.planPart, riserGroup));
    EXPECT_TRUE(InGroup(result.newPlanRiser, riserGroup));
    EXPECT_EQ(LinkedPieceAbove(result, riser), std::optional<bool>(false));
    EXPECT_EQ(LinkedPieceAbove(result, result.newPlanRiser), std::optional<bool>(true));
    EXPECT_TRUE(result.planPieces.empty()) << "a riser is no pipe to cut";
}

// A flanged valve on the upright section pipe (1000 to 4000) split into its body and flanges
// 50 below and above it: the plan riser linked with the lower section piece ends at the lowest
// flange.
TEST_F(RiserSectionPlacementTest, APlanRiserEndsAtTheLowestFlangeOfASplitPart)
{
    BuildRiserPair(L"3000");
    {
        const EditLocks locks(*this);
        ASSERT_EQ(DuctCore_SetEntityAttr(riser, L"SELD", L"30"), 0);
        ASSERT_EQ(DuctCore_SetEntityAttr(sectionPipe.piece, L"S304", L"3000"), 0);
    }
    makeAccompanying = [this](host::ObjectId part) {
        const bool inPlan = host::DocumentManager::Get().Current() == plan;
        kxcomn_test::RouteDrawingBuilder& parts = inPlan ? *planParts : *partsA;
        Point3d at;
        if (auto reference = host::OpenForRead<host::BlockReference>(part))
            at = reference->Position();
        (void)RuleComn_eraseAll(part);
        host::ObjectIdList made{ValveAt(parts, at, L"0")};
        for (const double side : {-50.0, 50.0}) {
            const Point3d flangeAt{at.x, at.y + side, 0};
            made.push_back(parts.PartAt(L"RBF-F01", flangeAt,
                                        {{at.x, flangeAt.y - 5, 0}, {at.x, flangeAt.y + 5, 0}},
                                        kPipeKind, {{L"S120", L"50"}}));
        }
        return made;
    };
    const equipment::SectionPlacementResult result = PlaceUpright();
    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    ASSERT_EQ(result.sectionAccompanying.size(), 3u);
    ASSERT_EQ(result.sectionPieces.size(), 2u);
    const host::DocumentLock lock(*plan);
    const host::ObjectId linked = IdOfHandleText(plan->GetDatabase(),
                                                 PlaneHandleOf(result.sectionPieces.front()));
    ASSERT_FALSE(linked.IsNull());
    EXPECT_EQ(linked, riser) << "the old riser stays with the lower piece";
    // Level 1000 up to the lowest flange at 2450; its elevation the level plus its SELD.
    EXPECT_EQ(Attribute(riser, L"S401"), L"1000");
    EXPECT_EQ(Attribute(riser, L"S304"), L"1450");
    EXPECT_EQ(Attribute(riser, L"SELV"), L"1030");
}

TEST_F(RiserSectionPlacementTest, ARisingMarkStaysOnTheNewRiserAndTheOldOneTakesItsLength)
{
    BuildRiserPair(L"+");
    const equipment::SectionPlacementResult result = PlaceUpright();
    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    ASSERT_FALSE(result.newPlanRiser.IsNull());
    const host::DocumentLock lock(*plan);
    EXPECT_EQ(Attribute(riser, L"S304"), L"1500");
    EXPECT_EQ(Attribute(result.newPlanRiser, L"S401"), L"2500");
    EXPECT_EQ(Attribute(result.newPlanRiser, L"S304"), L"+");
}

// A duct riser keeps the mark in front of its new length.
TEST_F(RiserSectionPlacementTest, ARisingDuctRiserKeepsItsMarkInFrontOfItsLength)
{
    BuildRiserPair(L"+", kDuctKind);
    const equipment::SectionPlacementResult result = PlaceUpright();
    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    ASSERT_FALSE(result.newPlanRiser.IsNull());
    const host::DocumentLock lock(*plan);
    EXPECT_EQ(Attribute(riser, L"S304"), L"+1500");
    EXPECT_EQ(Attribute(result.newPlanRiser, L"S304"), L"+");
}

// A duct riser at (500,500) from 1000 (its length given) turned by 90 in its parameters and drawn
// in colour 3, shown on plane A as a section duct rising from 1000 to 4000 with its own
// parameters; a damper with its own sizes is put at 2500 on the section duct.
class DuctRiserSectionPlacementTest : public RiserSectionPlacementTest {
protected:
    void BuildDuctRiserPair(const wchar_t* length)
    {
        const EditLocks locks(*this);
        riser = planParts->PartAt(L"RBS-S01", {500, 500, 0}, {{500, 500, 0}}, kDuctKind,
                                  {{L"S401", L"1000"}, {L"S304", length}, {L"S016", L"KAKU"},
                                   {L"S121", L"400"}, {L"S122", L"300"}});
        ASSERT_EQ(hostutil::WriteXDataStrings(riser, L"KX_DUCTPARA", {L"複線角度:90"}),
                  hostutil::XDataWrite::Written);
        if (auto entity = host::OpenForWrite<host::Entity>(riser))
            ASSERT_EQ(entity->SetColorIndex(3), host::Status::Ok);
        riserGroup = planParts->Group(L"*", {riser});
        sectionPipe.piece = partsA->Piece(L"RT-S01", {500, 1000, 0}, {500, 4000, 0}, kDuctKind,
                                          {{L"S401", L"1000"}, {L"S304", L"3000"},
                                           {L"S016", L"KAKU"}, {L"S121", L"400"},
                                           {L"S122", L"300"}});
        sectionPipe.group = partsA->Group(L"*", {sectionPipe.piece});
        ASSERT_EQ(hostutil::WriteXDataStrings(sectionPipe.piece, L"KX_DUCTPARA",
                                              {L"W1:400", L"H1:300"}),
                  hostutil::XDataWrite::Written);
        ASSERT_EQ(KxceComn_SetPlane(riser, sectionPipe.piece, nullptr, kPlaneLinkApp), 0);
        ASSERT_EQ(hostutil::WriteXDataStrings(sectionPipe.piece, kPlaneLinkApp,
                                              {KxceComn_GetHandleStringById(riser), L"A"}),
                  hostutil::XDataWrite::Written);
    }
    equipment::SectionPlacementResult PlaceDamper()
    {
        MakeCurrent(*sectionA);
        host::ObjectId damper;
        {
            const host::DocumentLock lock(*sectionA);
            damper = partsA->PartAt(L"RBD-01", {500, 2500, 0}, {{500, 2450, 0}, {500, 2550, 0}},
                                    kDuctKind, {{L"S401", L"2500"}});
            EXPECT_EQ(hostutil::WriteXDataStrings(damper, L"KX_DUCTPARA", {L"W1:500", L"H1:250"}),
                      hostutil::XDataWrite::Written);
        }
        return Place(damper);
    }
    static double RotationDeg(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->RotationRad() * 180.0 / std::numbers::pi : -1.0;
    }
    static bool HasItem(const host::StringList& list, const wchar_t* item)
    {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
};

// The riser above the part is a stand symbol, not a copy of the riser: turned by the riser's
// 複線角度, in the riser's colour, with the upper section duct's parameters, from the part's level
// to the old top, in the riser's group and linked both ways with the upper section duct.
TEST_F(DuctRiserSectionPlacementTest, ACutDuctRiserContinuesAsAStandSymbolAboveThePart)
{
    BuildDuctRiserPair(L"3000");
    duct::DuctEngine().sizeTexts = {L"600", L"350", L"200"};

    const equipment::SectionPlacementResult result = PlaceDamper();

    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    ASSERT_EQ(result.sectionPieces.size(), 2u);
    ASSERT_FALSE(result.newPlanRiser.IsNull());
    const host::DocumentLock lock(*plan);
    const host::ObjectId stand = result.newPlanRiser;
    EXPECT_EQ(Attribute(riser, L"S304"), L"1500");
    EXPECT_EQ(Attribute(stand, L"S401"), L"2500");
    EXPECT_EQ(Attribute(stand, L"S304"), L"1500");
    if (auto entity = host::OpenForRead<host::Entity>(stand))
        EXPECT_EQ(entity->ColorIndex(), 3) << "the riser's line properties";
    EXPECT_EQ(Record(stand, L"KX_DUCTPARA"), (host::StringList{L"W1:400", L"H1:300"}))
        << "the section duct's parameters, not the riser's";
    EXPECT_EQ(Record(riser, L"KX_DUCTPARA"), (host::StringList{L"複線角度:90"}));
    EXPECT_TRUE(InGroup(stand, riserGroup));
    EXPECT_EQ(LinkedPieceAbove(result, riser), std::optional<bool>(false));
    EXPECT_EQ(LinkedPieceAbove(result, stand), std::optional<bool>(true));
    EXPECT_EQ(duct::DuctEngine().sizeTexts.width, L"600") << "the engine's sizes put back";
    EXPECT_EQ(duct::DuctEngine().sizeTexts.height, L"350");
}

// A rising duct riser: the stand above the part keeps the mark and its stand parameters take the
// damper's W1 and H1 (the engine's sizes only for the call); the old riser keeps the mark in
// front of its new length.
TEST_F(DuctRiserSectionPlacementTest, AMarkedDuctRiserContinuesAsAStandSizedByThePart)
{
    BuildDuctRiserPair(L"+");
    duct::DuctEngine().sizeTexts = {L"600", L"350", L"200"};

    const equipment::SectionPlacementResult result = PlaceDamper();

    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    ASSERT_FALSE(result.newPlanRiser.IsNull());
    const host::DocumentLock lock(*plan);
    const host::ObjectId stand = result.newPlanRiser;
    EXPECT_EQ(Attribute(riser, L"S304"), L"+1500");
    EXPECT_EQ(Attribute(stand, L"S401"), L"2500");
    EXPECT_EQ(Attribute(stand, L"S304"), L"+");
    const host::StringList parameters = Record(stand, L"KX_DUCTPARA");
    EXPECT_TRUE(HasItem(parameters, L"W1:500.000000")) << ::testing::PrintToString(parameters);
    EXPECT_TRUE(HasItem(parameters, L"H1:250.000000"));
    EXPECT_TRUE(InGroup(stand, riserGroup));
    EXPECT_EQ(LinkedPieceAbove(result, stand), std::optional<bool>(true));
    EXPECT_EQ(duct::DuctEngine().sizeTexts.width, L"600");
    EXPECT_EQ(duct::DuctEngine().sizeTexts.height, L"350");
}

// With elevations shown on routes, a duct part made in the plan takes its elevation items from its
// level through the duct palette: the palette's floor B1 at -3000 gives the damper at 2500 the
// elevation -500.
TEST_F(DuctRiserSectionPlacementTest, ThePlanPartsElevationItemsFollowItsLevelOnTheDuctPalette)
{
    struct PutBack {
        ~PutBack() { (void)duct::SetDuctPalette(nullptr); }
    } putBack;
    UseSettingsText("区切り記号=|", "EL_ROUTE=ON");
    DuctView_LoadOptions();
    CDuctView* palette = duct::SetDuctPalette(std::make_unique<CDuctView>(nullptr, false));
    ASSERT_TRUE(palette->CreateModeless(&host::MainFrame()));
    palette->m_dFloorLevel = -3000;
    ASSERT_TRUE(palette->Item(duct::duct_view::kFloorList).Exists());
    // The floor list is the palette's model's; the window shows it.
    palette->m_floorList.Fill({L"B1"});
    palette->m_floorList.Choose(0);
    palette->ShowField(duct::DuctPaletteField::Floor);
    BuildDuctRiserPair(L"3000");

    const equipment::SectionPlacementResult result = PlaceDamper();

    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    const host::DocumentLock lock(*plan);
    EXPECT_EQ(Attribute(result.planPart, L"S401"), L"2500");
    EXPECT_EQ(Attribute(result.planPart, L"SELV"), L"-500");
    EXPECT_EQ(Attribute(result.planPart, L"SFLN"), L"B1");
    EXPECT_EQ(Attribute(result.planPart, L"SELD"), L"-3000");
}

TEST_F(RiserSectionPlacementTest, ARiserOfNeitherLevelNorLengthDropsAndRisesFromThePart)
{
    BuildRiserPair(L"");
    {
        const EditLocks locks(*this);
        ASSERT_EQ(DuctCore_SetEntityAttr(riser, L"S401", L""), 0);
    }
    ASSERT_EQ(Attribute(riser, L"S401"), L"");
    const equipment::SectionPlacementResult result = PlaceUpright();
    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    ASSERT_FALSE(result.newPlanRiser.IsNull());
    const host::DocumentLock lock(*plan);
    EXPECT_EQ(Attribute(riser, L"S401"), L"2500");
    EXPECT_EQ(Attribute(riser, L"S304"), L"-");
    EXPECT_EQ(Attribute(result.newPlanRiser, L"S401"), L"2500");
    EXPECT_EQ(Attribute(result.newPlanRiser, L"S304"), L"+");
    EXPECT_TRUE(InGroup(result.newPlanRiser, riserGroup));
    EXPECT_EQ(LinkedPieceAbove(result, riser), std::optional<bool>(false));
    EXPECT_EQ(LinkedPieceAbove(result, result.newPlanRiser), std::optional<bool>(true));
}

TEST_F(RiserSectionPlacementTest, ANewRiserOfNoLengthIsErased)
{
    // The riser ends at the part's height: nothing is left above it.
    BuildRiserPair(L"1500");
    const equipment::SectionPlacementResult result = PlaceUpright();
    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    EXPECT_TRUE(result.newPlanRiser.IsNull());
    const host::DocumentLock lock(*plan);
    EXPECT_EQ(Attribute(riser, L"S304"), L"1500");
    host::ObjectIdList members;
    (void)RootComn_GetGroupMember(riserGroup, members);
    EXPECT_EQ(std::count_if(members.begin(), members.end(),
                            [](host::ObjectId id) { return !id.IsErased(); }),
              2)
        << "the riser and the plan part";
}

// A fitting that joins its route without cutting it, placed on the upright section pipe (1000 to
// 4000): a plan riser of its own span takes the section pipe's (from 1000, 3000 up) and is linked
// with it; a riser of neither level nor length starts at the part, rising from a part nearer the
// pipe's lower end (2000).
TEST_F(RiserSectionPlacementTest, OnASectionPipeThePartDidNotCutTheRiserTakesThePipesSpan)
{
    const struct {
        const wchar_t* level;
        const wchar_t* length;
        const wchar_t* expectedLevel;
        const wchar_t* expectedLength;
    } cases[] = {
        {L"900", L"2000", L"1000", L"3000"},
        {L"", L"0", L"2000", L"+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.length));
        BuildRiserPair(c.length);
        {
            const EditLocks locks(*this);
            ASSERT_EQ(DuctCore_SetEntityAttr(riser, L"S401", c.level), 0);
            ASSERT_EQ(DuctCore_SetEntityAttr(sectionPipe.piece, L"SELD", L"30"), 0);
            ASSERT_EQ(DuctCore_SetEntityAttr(sectionPipe.piece, L"SFLN", L"2F"), 0);
        }
        MakeCurrent(*sectionA);
        host::ObjectId joint;
        {
            const host::DocumentLock lock(*sectionA);
            joint = partsA->PartAt(L"RBV-J01", {500, 2000, 0}, {{500, 1950, 0}, {500, 2050, 0}},
                                   kPipeKind, {{L"S401", L"2000"}, {L"S120", L"50"}});
            ASSERT_EQ(hostutil::WriteXDataStrings(joint, L"KX_DUCTPARA", {L"複線PG:LJD461"}),
                      hostutil::XDataWrite::Written);
        }
        const equipment::SectionPlacementResult result = Place(joint);
        ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
        EXPECT_TRUE(result.sectionPieces.empty()) << "the joining fitting cuts nothing";
        const host::DocumentLock lock(*plan);
        EXPECT_EQ(Attribute(riser, L"S401"), c.expectedLevel);
        EXPECT_EQ(Attribute(riser, L"S304"), c.expectedLength);
        if (c.level[0] != L'\0') {
            EXPECT_EQ(Attribute(riser, L"SELV"), L"1030") << "the piece's level plus its offset";
            EXPECT_EQ(Attribute(riser, L"SFLN"), L"2F");
        }
        EXPECT_EQ(PlaneHandleOf(riser), KxceComn_GetHandleStringById(sectionPipe.piece));
        EXPECT_EQ(PlaneHandleOf(sectionPipe.piece), KxceComn_GetHandleStringById(riser));
        EXPECT_TRUE(result.newPlanRiser.IsNull());
        MakeCurrent(*plan);
    }
}

// A duct riser of neither level nor length met on a section duct drawn from the top (4000) down
// to 1000 and cut at 2500: it drops ("-") from the part and its copy rises ("+") with the section
// duct's parameters, where a pipe riser would take the marks the other way round.
TEST_F(RiserSectionPlacementTest, ADuctRiserOfNeitherLevelNorLengthDropsAndItsCopyRises)
{
    {
        const EditLocks locks(*this);
        riser = planParts->PartAt(L"RBS-S01", {500, 500, 0}, {{500, 500, 0}}, kDuctKind,
                                  {{L"S304", L"0"}, {L"S121", L"400"}, {L"S122", L"300"}});
        riserGroup = planParts->Group(L"*", {riser});
        sectionPipe.piece = partsA->Piece(L"RT-S01", {500, 4000, 0}, {500, 1000, 0}, kDuctKind,
                                          {{L"S401", L"1000"}, {L"S016", L"KAKU"},
                                           {L"S121", L"400"}, {L"S122", L"300"}});
        sectionPipe.group = partsA->Group(L"*", {sectionPipe.piece});
        ASSERT_EQ(hostutil::WriteXDataStrings(sectionPipe.piece, L"KX_DUCTPARA", {L"W1:400"}),
                  hostutil::XDataWrite::Written);
        ASSERT_EQ(KxceComn_SetPlane(riser, sectionPipe.piece, nullptr, kPlaneLinkApp), 0);
        ASSERT_EQ(hostutil::WriteXDataStrings(sectionPipe.piece, kPlaneLinkApp,
                                              {KxceComn_GetHandleStringById(riser), L"A"}),
                  hostutil::XDataWrite::Written);
    }
    MakeCurrent(*sectionA);
    host::ObjectId damper;
    {
        const host::DocumentLock lock(*sectionA);
        damper = partsA->PartAt(L"RBD-01", {500, 2500, 0}, {{500, 2450, 0}, {500, 2550, 0}},
                                kDuctKind, {{L"S401", L"2500"}});
        ASSERT_EQ(hostutil::WriteXDataStrings(damper, L"KX_DUCTPARA", {L"H1:300"}),
                  hostutil::XDataWrite::Written);
    }
    const equipment::SectionPlacementResult result = Place(damper);

    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    ASSERT_EQ(result.sectionPieces.size(), 2u);
    ASSERT_FALSE(result.newPlanRiser.IsNull());
    const host::DocumentLock lock(*plan);
    EXPECT_EQ(Attribute(riser, L"S401"), L"2500");
    EXPECT_EQ(Attribute(riser, L"S304"), L"-");
    EXPECT_EQ(Attribute(result.newPlanRiser, L"S304"), L"+");
    EXPECT_EQ(Record(result.newPlanRiser, L"KX_DUCTPARA"), (host::StringList{L"W1:400"}));
    EXPECT_EQ(Record(result.planPart, L"KX_DUCTPARA"),
              (host::StringList{L"H1:300", L"VsNo:03", L"複線角度:0.000000"}))
        << "the plan damper's view and turn";
}

TEST_F(SectionPlacementTest, OnASlopedSectionPipeTheDistanceIsTakenFromTheEndAtThePlanHeight)
{
    // The plan pipe runs up y from (500,100) at 1000; its plane-D section rises 0.75 from (0,1000)
    // to (1600,2200) but was drawn from the high end. A valve 500 along the slope from the low end
    // goes 400 (500 · cos(atan 0.75)) along the plan pipe.
    {
        const EditLocks locks(*this);
        planPipe = PipeFrom(*planParts, L"RT-P01", {500, 100, 0}, {500, 2100, 0});
        sectionPipe.piece = partsA->Piece(L"RT-S01", {1600, 2200, 0}, {0, 1000, 0}, kPipeKind,
                                          {{L"S401", L"1000"}, {L"S402", L"0.75"},
                                           {L"S120", L"50"}});
        sectionPipe.group = partsA->Group(L"*", {sectionPipe.piece});
        ASSERT_EQ(KxceComn_SetPlane(planPipe.piece, sectionPipe.piece, nullptr, kPlaneLinkApp),
                  0);
        ASSERT_EQ(hostutil::WriteXDataStrings(sectionPipe.piece, kPlaneLinkApp,
                                              {KxceComn_GetHandleStringById(planPipe.piece), L"D"}),
                  hostutil::XDataWrite::Written);
    }
    MakeCurrent(*sectionA);
    const host::ObjectId sectionValve = PlaceValveInSection({400, 1300, 0});

    const equipment::SectionPlacementResult result = Place(sectionValve);

    EXPECT_EQ(madeCalls, 1);
    EXPECT_LT(lastSpec.position.DistanceTo({500, 500, 0}), 1e-6)
        << lastSpec.position.x << "," << lastSpec.position.y;
    EXPECT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
}

TEST_F(SectionPlacementTest, ASectionPieceWithoutALivePlanObjectStaysWholeInTheSectionOnly)
{
    BuildPair(L"A");
    {
        const EditLocks locks(*this);
        if (auto gone = host::OpenForWrite<host::Entity>(planPipe.piece))
            (void)gone->Erase();
    }
    MakeCurrent(*sectionA);
    const host::ObjectId sectionValve = PlaceValveInSection({800, 1000, 0});

    const equipment::SectionPlacementResult result = Place(sectionValve);

    EXPECT_EQ(result.outcome, equipment::SectionPlacementOutcome::NoPlanCounterpart);
    EXPECT_EQ(madeCalls, 0);
    EXPECT_FALSE(IsErased(sectionPipe.piece));
    EXPECT_TRUE(result.sectionPieces.empty());
    EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
}

TEST_F(SectionPlacementTest, APlanPartThatCannotBeMadeTakesThePlacementBackToItsMarkOnly)
{
    BuildPair(L"A");
    MakeCurrent(*sectionA);
    host::Database& sectionDb = sectionA->GetDatabase();
    host::SetUndoMark(sectionDb);
    const host::ObjectId sectionValve = PlaceValveInSection({800, 1000, 0});
    makeNothing = true;
    host::Transcript::Get().Clear();

    const equipment::SectionPlacementResult result = Place(sectionValve);
    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::PlanPartMissing);
    EXPECT_EQ(result.sectionPieces.size(), 2u);
    EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
    {
        const host::DocumentLock lock(*sectionA);
        equipment::TakeBackPlacementWithoutPlanView(sectionDb, L"03");
    }

    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().text, L"視方向:03の部品が見つかりません。");
    EXPECT_EQ(boxes.front().icon, host::MessageBoxIcon::Error);
    // The valve and the cut go; the pipe built before the mark is whole again; the plan untouched.
    EXPECT_TRUE(IsErased(sectionValve));
    for (const host::ObjectId piece : result.sectionPieces)
        EXPECT_TRUE(IsErased(piece));
    ASSERT_FALSE(IsErased(sectionPipe.piece));
    EXPECT_TRUE(EndsAt(sectionPipe.piece, {0, 1000, 0}) &&
                EndsAt(sectionPipe.piece, {2000, 1000, 0}));
    EXPECT_FALSE(IsErased(planPipe.piece));
    EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
}

// Every reference in the drawing's model space.
std::size_t ReferenceCount(host::Database& db)
{
    std::size_t count = 0;
    auto model = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    for (const host::ObjectId id : model->EntityIds())
        if (host::OpenForRead<host::BlockReference>(id))
            ++count;
    return count;
}

TEST_F(SectionPlacementTest, ThePalettesPointOnASectionPipeWithoutAPlanViewDrawingIsUndoneToItsMark)
{
    BuildPair(L"A");
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    MakeCurrent(*sectionA);
    const host::DocumentLock lock(*sectionA);
    // A valve drawn elsewhere before the placement gives the preview its block.
    const host::ObjectId sample = ValveAt(*partsA, {5000, 5000, 0});
    host::ObjectId valveBlock;
    if (auto reference = host::OpenForRead<host::BlockReference>(sample))
        valveBlock = reference->BlockRecordId();
    ASSERT_FALSE(valveBlock.IsNull());
    const std::size_t partsBefore = ReferenceCount(sectionA->GetDatabase());

    CKikiDlg palette(KikiPartRecord{}, nullptr, 1, 0);
    ASSERT_TRUE(palette.CreateModeless(&host::MainFrame()));
    palette.m_partRecord.drawing = L"no-such-folder/RBV-01.dxf";
    CDrag drag;
    ASSERT_EQ(drag.Append(new host::BlockReference(host::Point3d{800, 1000, 0}, valveBlock)), 1);
    palette.m_drag = &drag;
    palette.m_contactKind = 4;
    dragdata data;
    data.point = {800, 1000, 0};
    data.locate.ids = {sectionPipe.piece};
    host::Transcript::Get().Clear();

    (void)palette.OnDragAccept(data);

    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().text.rfind(L"視方向:", 0), 0u);
    EXPECT_EQ(boxes.front().icon, host::MessageBoxIcon::Error);
    EXPECT_TRUE(palette.m_handlers.placedParts.empty());
    EXPECT_EQ(ReferenceCount(sectionA->GetDatabase()), partsBefore);
    ASSERT_FALSE(IsErased(sectionPipe.piece));
    EXPECT_TRUE(EndsAt(sectionPipe.piece, {0, 1000, 0}) &&
                EndsAt(sectionPipe.piece, {2000, 1000, 0}));
    EXPECT_FALSE(IsErased(sample));
    EXPECT_FALSE(IsErased(planPipe.piece));
    EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
    EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
    palette.m_drag = nullptr;
    (void)palette.DestroyWindow();
    KxComn_SetIniFile(L"");
}

// A valve turned 100 degrees put on a section pipe whose plan pipe slopes: with the sloped-section
// option on, the angle snaps to 135 and a pipe part the section-route table has no view for is
// looked for in view "00"; without the option no view is found at all.
TEST_F(SectionPlacementTest, OnASlopedPlanPipeThePalettesAngleSnapsAndThePlanViewIsLookedForIn00)
{
    const struct {
        const char* options;
        const wchar_t* message;
    } cases[] = {
        {"PARTS_SLOPE_SECTION=ON", L"視方向:00の部品が見つかりません。"},
        {"PARTS_SLOPE_SECTION=OFF", L"視方向:の部品が見つかりません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        UseOptions(c.options);
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        BuildPair(L"A");
        {
            const EditLocks locks(*this);
            ASSERT_EQ(DuctCore_SetEntityAttr(planPipe.piece, L"S402", L"0.02"), 0);
        }
        MakeCurrent(*sectionA);
        const host::DocumentLock lock(*sectionA);
        const host::ObjectId sample = ValveAt(*partsA, {5000, 5000, 0});
        host::ObjectId valveBlock;
        if (auto reference = host::OpenForRead<host::BlockReference>(sample))
            valveBlock = reference->BlockRecordId();
        ASSERT_FALSE(valveBlock.IsNull());
        CKikiDlg palette(KikiPartRecord{}, nullptr, 1, 0);
        ASSERT_TRUE(palette.CreateModeless(&host::MainFrame()));
        palette.m_partRecord.drawing = L"no-such-folder/RBV-01.dxf";
        palette.m_angle = 100;
        CDrag drag;
        ASSERT_EQ(drag.Append(new host::BlockReference(host::Point3d{800, 1000, 0}, valveBlock)),
                  1);
        palette.m_drag = &drag;
        palette.m_contactKind = 4;
        dragdata data;
        data.point = {800, 1000, 0};
        data.locate.ids = {sectionPipe.piece};
        host::Transcript::Get().Clear();

        (void)palette.OnDragAccept(data);

        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.front().text, c.message);
        EXPECT_FALSE(IsErased(planPipe.piece)) << "the plan pipe stays whole";
        palette.m_drag = nullptr;
        (void)palette.DestroyWindow();
    }
    KxComn_SetIniFile(L"");
}

}  // namespace
}  // namespace tarvo::testing
