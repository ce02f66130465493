// The dispatcher's patterns through the real main plug-in loaded into the test program: the
// two fittings of a horizontal offset, reducers, chambers, round elbows and dampers as the
// program parts the main plug-in made from them.
#include "AddIn/KXIfc/rebuild/display_refresh.h"
#include "AddIn/KXIfc/rebuild/duct_fitting_rebuild.h"
#include "AddIn/KXIfc/rebuild/duct_rebuild_dispatch.h"
#include "AddIn/KXIfc/tests/rebuild_fixture.h"
#include "AddIn/KXIfc/values/parameter_list.h"
#include "AddIn/KXIfc/values/piece_data.h"

#include "host/base/encoding.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>

namespace {

using host::StringList;
using ifc_rebuild_fixture::IfcDuctRebuild;

// The program fittings in model space, in drawing order.
std::vector<host::ObjectId> DuctPiecesInDrawing()
{
    std::vector<host::ObjectId> pieces;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return pieces;
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return pieces;
    for (const host::ObjectId id : space->EntityIds())
        if (kxifc::RouteKind(id) == 2)
            pieces.push_back(id);
    return pieces;
}

// The number of a key of the piece's parameter list; NaN when the list has no such key.
double ParaNumber(host::ObjectId id, const wchar_t* key)
{
    std::wstring text;
    if (kxifc::ValueOfKeyInParameterList(kxifc::DuctParaItems(id), key, text) != 0)
        return std::nan("");
    return std::wcstod(text.c_str(), nullptr);
}

std::wstring ParaText(host::ObjectId id, const wchar_t* key)
{
    std::wstring text;
    (void)kxifc::ValueOfKeyInParameterList(kxifc::DuctParaItems(id), key, text);
    return text;
}

// A round elbow's property list as the rewrite orders it: its fitting set first, so that
// element 6 holds the value of its angle "ra".
StringList RoundElbow(const wchar_t* angle, const wchar_t* cp1, const wchar_t* main)
{
    return {L"Pset_BE-Bridge_DuctRoundFitting",
            L"da",
            L"200",
            L"db",
            L"200",
            L"ra",
            angle,
            L"Pset_BE-Bridge_DuctCommon",
            L"large_pattern_number",
            L"11",
            L"small_pattern_number",
            L"1",
            L"use",
            L"1",
            L"Pset_BE-Bridge_Common",
            L"setting_basis_point",
            L"500,0,3000",
            L"connecting_point_1",
            cp1,
            L"connecting_point_2",
            L"500,500,3000",
            L"main_vecter",
            main,
            L"sub_vecter",
            L"0,1,0"};
}

const StringList kLevelRun{
    L"setting_basis_point", L"0,0,3000",   L"connecting_point_1", L"0,0,3000",
    L"connecting_point_2",  L"600,0,3000", L"main_vecter",        L"1,0,0",
    L"sub_vecter",          L"0,1,0"};

TEST_F(IfcDuctRebuild, HorizontalOffsetMakesTwoFittingsAndGivesTheSecond)
{
    const host::ObjectId id = kxifc::RebuildDuctObject(
        Object(2, 1, kLevelRun,
               {L"wa", L"400", L"ha", L"300", L"wb", L"400", L"hb", L"300", L"wc", L"400",
                L"hc", L"200", L"na", L"100", L"nb", L"100", L"nc", L"200", L"la", L"150"}));
    const std::vector<host::ObjectId> pieces = DuctPiecesInDrawing();
    ASSERT_EQ(pieces.size(), 2u);
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(kxifc::FittingCode(pieces[0]), L"LJD112");
    EXPECT_EQ(pieces[1], id);
    EXPECT_EQ(kxifc::FittingCode(id), L"LJD113D");
}

TEST_F(IfcDuctRebuild, HorizontalOffsetWithoutAMiddleSectionGivesTheOffset)
{
    const host::ObjectId id =
        kxifc::RebuildDuctObject(Object(2, 1, kLevelRun,
                                        {L"wa", L"400", L"ha", L"300", L"wb", L"400", L"hb", L"300",
                                         L"na", L"100", L"nb", L"100", L"la", L"600"}));
    const std::vector<host::ObjectId> pieces = DuctPiecesInDrawing();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(id, pieces[0]);
    EXPECT_EQ(kxifc::FittingCode(id), L"LJD112");
}

TEST_F(IfcDuctRebuild, ReducerIsMadeAlongItsConnectionPoints)
{
    const host::ObjectId id =
        kxifc::RebuildDuctObject(Object(3, 2, kLevelRun,
                                        {L"wa", L"400", L"ha", L"300", L"wb", L"300", L"hb", L"200",
                                         L"na", L"100", L"nb", L"100"}));
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(kxifc::RouteKind(id), 2);
    EXPECT_EQ(kxifc::FittingCode(id), L"LJD110");
    // A level sub vector less than half a turn from the main vector.
    EXPECT_EQ(kxifc::GetDuctParaVsNo(id), 2);
}

TEST_F(IfcDuctRebuild, ReducerWithoutCollarsIsRefusedAndLeavesNothing)
{
    // The main plug-in's reducer needs collars at least as long as its flanges.
    const host::ObjectId id = kxifc::RebuildDuctObject(
        Object(3, 2, kLevelRun, {L"wa", L"400", L"ha", L"300", L"wb", L"300", L"hb", L"200"}));
    EXPECT_TRUE(id.IsNull());
    EXPECT_TRUE(DuctPiecesInDrawing().empty());
}

TEST_F(IfcDuctRebuild, ChamberTakesItsTableByTheFourthValueAndStandsOnItsBottom)
{
    struct Case {
        const wchar_t* fourth;
        const wchar_t* name;  // the part name of the table's attribute template
    };
    const Case cases[] = {{L"0", L"分岐チャンバー"}, {L"1", L"消音チャンバー"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.fourth));
        const host::ObjectId id = kxifc::RebuildDuctObject(
            Object(7, 3,
                   {L"setting_basis_point", L"1000,500,1500", L"main_vecter", L"1,0,0",
                    L"sub_vecter", L"0,1,0"},
                   {L"la", L"1000", L"wa", L"600", L"ha", L"400", L"fg", c.fourth}));
        ASSERT_FALSE(id.IsNull());
        EXPECT_EQ(kxifc::RouteKind(id), 0);
        EXPECT_EQ(kxifc::AttrText(id, L"SSNM"), c.name);
        EXPECT_EQ(kxifc::AttrText(id, L"SH01"), L"400");
        // Given at its middle, 1500, a chamber 400 high stands at 1300.
        EXPECT_EQ(kxifc::AttrText(id, L"S401"), L"1300");
    }
}

TEST_F(IfcDuctRebuild, RoundElbowTakesItsAngleFromElementSix)
{
    struct Case {
        const wchar_t* angle;
        double fittingAngle;
    };
    for (const Case& c : {Case{L"45", 45.0}, Case{L"90", 90.0}}) {
        SCOPED_TRACE(host::ToUtf8(c.angle));
        const host::ObjectId id =
            kxifc::RebuildDuctObject(RoundElbow(c.angle, L"0,0,3000", L"1,0,0"));
        ASSERT_FALSE(id.IsNull());
        EXPECT_EQ(kxifc::FittingCode(id), L"LJD420");
        EXPECT_EQ(ParaNumber(id, L"A2:"), c.fittingAngle);
        EXPECT_EQ(kxifc::GetDuctParaVsNo(id), 2);
    }
}

TEST_F(IfcDuctRebuild, RoundElbowOfViewFourteenIsMadeAsItsVariant)
{
    // A falling main vector with a level sub vector a quarter turn from it: view 14.
    const host::ObjectId id = kxifc::RebuildDuctObject(RoundElbow(L"90", L"0,0,3500", L"1,0,-1"));
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(kxifc::FittingCode(id), L"LJD420Y");
    EXPECT_EQ(kxifc::GetDuctParaVsNo(id), 2);
    EXPECT_EQ(kxifc::AttrText(id, L"SVNO"), L"14");
}

TEST_F(IfcDuctRebuild, DamperIsMadeFromTheTableOfItsKind)
{
    struct Case {
        const wchar_t* kind;
        const wchar_t* symbol;  // S001 of the table the code of the kind names
    };
    // 3 gives "LMDP001_FVD" and the fire volume damper's table; a kind without a suffix takes the
    // plain damper's, which has no symbol.
    const Case cases[] = {{L"3", L"FVD"}, {L"11", L""}, {L"0", L""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.kind));
        const host::ObjectId id = kxifc::RebuildDuctObject(
            Object(6, 1, kLevelRun, {L"wa", L"400", L"ha", L"300", L"fg", c.kind}));
        ASSERT_FALSE(id.IsNull());
        EXPECT_EQ(kxifc::FittingCode(id), L"LMDP001");
        EXPECT_EQ(kxifc::AttrText(id, L"S001"), c.symbol);
        EXPECT_EQ(ParaNumber(id, L"W1:"), 400.0);
    }
}

TEST_F(IfcDuctRebuild, SuffixedDamperTakesTheStraightDistanceOfItsEnds)
{
    // The second end lies 80 beside the main line: 600 along it, 605.3 away.
    const StringList aside{
        L"setting_basis_point", L"0,0,3000",    L"connecting_point_1", L"0,0,3000",
        L"connecting_point_2",  L"600,80,3000", L"main_vecter",        L"1,0,0",
        L"sub_vecter",          L"0,1,0"};
    struct Case {
        const wchar_t* kind;
        const wchar_t* symbol;
        double length;
    };
    // "LMDP001_VD" is placed as a fitting of two legs and measured end to end; "LMDP001" as a
    // straight fitting along its main vector.
    const Case cases[] = {{L"1", L"VD", std::hypot(600.0, 80.0)}, {L"0", L"", 600.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.kind));
        const host::ObjectId id = kxifc::RebuildDuctObject(
            Object(6, 1, aside, {L"wa", L"400", L"ha", L"300", L"fg", c.kind}));
        ASSERT_FALSE(id.IsNull());
        EXPECT_EQ(kxifc::AttrText(id, L"S001"), c.symbol);
        EXPECT_NEAR(ParaNumber(id, L"L2:"), c.length, 0.05);
    }
}

TEST_F(IfcDuctRebuild, ElbowRisingToItsSecondEndTakesTheRiseByItsView)
{
    struct Case {
        const wchar_t* cp2;
        const wchar_t* sub;
        int view;
        double rise;  // Z2: the second end's height over the first, negated in view 2
    };
    const Case cases[] = {{L"500,-500,3150", L"0,-1,0", 1, 150.0},
                          {L"500,500,3150", L"0,1,0", 2, -150.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        const host::ObjectId id = kxifc::RebuildDuctObject(
            Object(1, 1,
                   {L"setting_basis_point", L"500,0,3000", L"connecting_point_1", L"0,0,3000",
                    L"connecting_point_2", c.cp2, L"main_vecter", L"1,0,0", L"sub_vecter", c.sub},
                   {L"wa", L"400", L"ha", L"300", L"wb", L"400", L"hb", L"300", L"ra", L"90"}));
        ASSERT_FALSE(id.IsNull());
        EXPECT_EQ(kxifc::FittingCode(id), L"LJD120");
        EXPECT_EQ(kxifc::GetDuctParaVsNo(id), c.view);
        EXPECT_EQ(ParaNumber(id, L"Z2:"), c.rise);
    }
}

TEST_F(IfcDuctRebuild, TransitionWithoutConnectionPointsStandsBesideItsBasisPoint)
{
    // No connection points: view 1 along X, moved 100 (sb) to the left of its direction,
    // lowered 50 (zb) and turned round.
    const host::ObjectId id = kxifc::RebuildDuctObject(Object(
        8, 1,
        {L"setting_basis_point", L"1000,1000,3000", L"main_vecter", L"1,0,0", L"sub_vecter",
         L"0,-1,0"},
        {L"wa", L"400", L"ha", L"300", L"db", L"300", L"na", L"120", L"sb", L"100", L"zb", L"50"}));
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(kxifc::FittingCode(id), L"LJD111");
    EXPECT_EQ(kxifc::GetDuctParaVsNo(id), 1);
    auto reference = host::OpenForRead<host::BlockReference>(id);
    ASSERT_TRUE(reference);
    EXPECT_NEAR(reference->Position().x, 1000.0, 1e-6);
    EXPECT_NEAR(reference->Position().y, 1100.0, 1e-6);
    EXPECT_NEAR(reference->RotationRad(), 3.14159265358979323846, 1e-9);
}

TEST_F(IfcDuctRebuild, SmallEndOffsetsAreDroppedOrKeptByTheFitting)
{
    const StringList rect{L"wa", L"400", L"ha", L"300", L"wb", L"400", L"hb", L"300"};
    const auto with = [&](StringList more) {
        StringList fitting = rect;
        fitting.insert(fitting.end(), more.begin(), more.end());
        return fitting;
    };
    const auto run = [](const wchar_t* cp2) {
        return StringList{L"setting_basis_point", L"0,0,3000", L"connecting_point_1", L"0,0,3000",
                          L"connecting_point_2",  cp2,         L"main_vecter",        L"1,0,0",
                          L"sub_vecter",          L"0,1,0"};
    };
    const auto cross = [](const wchar_t* cp2) {
        return StringList{L"setting_basis_point", L"750,0,3000",
                          L"connecting_point_1",  L"0,0,3000",
                          L"connecting_point_2",  cp2,
                          L"connecting_point_3",  L"1500,0,3000",
                          L"connecting_point_4",  L"750,-750,3000",
                          L"main_vecter",         L"1,0,0",
                          L"sub_vecter",          L"0,1,0"};
    };
    const StringList crossSizes =
        with({L"wc", L"300", L"hc", L"300", L"wd", L"300", L"hd", L"300", L"rb", L"90", L"rd",
              L"90", L"rib", L"200", L"rid", L"200"});
    const StringList collars = with({L"na", L"100", L"nb", L"100"});
    const StringList transition{L"wa",  L"400", L"ha",  L"300", L"db",
                                L"300", L"na",  L"100", L"nb",  L"100"};
    struct Case {
        const char* what;
        int large, small;
        StringList placement, fitting;
        const wchar_t* key;
        double magnitude;  // of the written offset
    };
    const Case cases[] = {
        {"a cross's rise of 0.004 is dropped", 4, 1, cross(L"750,750,3000.004"), crossSizes, L"Z2:",
         0.0},
        {"a cross's rise of 0.02 is written", 4, 1, cross(L"750,750,3000.02"), crossSizes, L"Z2:",
         0.02},
        {"an S-offset's side offset of 0.004 is written", 2, 4, run(L"600,-0.004,3000"), collars,
         L"S2:", 0.004},
        {"a transition's side offset of 0.004 is dropped", 8, 1, run(L"600,-0.004,3000"),
         transition, L"S2:", 0.0},
        {"a transition's side offset of 100 is written", 8, 1, run(L"600,-100,3000"), transition,
         L"S2:", 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId id =
            kxifc::RebuildDuctObject(Object(c.large, c.small, c.placement, c.fitting));
        ASSERT_FALSE(id.IsNull());
        EXPECT_NEAR(std::fabs(ParaNumber(id, c.key)), c.magnitude, 1e-9)
            << host::ToUtf8(ParaText(id, c.key));
    }
}

TEST_F(IfcDuctRebuild, RoundPieceOfAFlexibleDuctIsMadeBetweenItsPoints)
{
    // The maker takes its height from the end points; the height text is not read.
    const host::ObjectId id = kxifc::RebuildRoundDuctPiece(0, 1, L"", {0, 0, 2500}, {1500, 0, 2500},
                                                           {200.0, 7.0}, {300, 0, 2600}, L"1");
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(kxifc::RouteKind(id), 2);
    EXPECT_EQ(kxifc::AttrText(id, L"S016"), L"MARU");
    EXPECT_EQ(kxifc::AttrText(id, L"S120"), L"200");
    EXPECT_EQ(kxifc::AttrText(id, L"S304"), L"1500");
    EXPECT_EQ(kxifc::AttrText(id, L"S401"), L"2500");
}

TEST_F(IfcDuctRebuild, RefreshDisplayFlushesAndUpdatesTheCurrentDocument)
{
    const host::GraphicsCounters before = m_doc->Counters();
    kxifc::RefreshDisplay();
    const host::GraphicsCounters after = m_doc->Counters();
    EXPECT_EQ(after.queuedFlushes, before.queuedFlushes + 1);
    EXPECT_EQ(after.flushes, before.flushes + 1);
    EXPECT_EQ(after.displayUpdates, before.displayUpdates + 1);
    host::DocumentManager::Get().CloseAll();
    kxifc::RefreshDisplay();  // without a document: nothing
}

}  // namespace
