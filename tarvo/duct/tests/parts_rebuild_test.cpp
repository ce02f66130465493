// The single-line rebuild of placed duct fittings: the routine each kind chooses with its rules,
// the list reading, and what a rebuild leaves on the part and in the engine.
#include "parts_rebuild_fixture.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/fitting_kind_rebuild.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::SingleLineRoutine;

duct::SingleLineItems Read(const host::StringList& list, bool flexible = false)
{
    duct::SingleLineItems items;
    duct::ReadSingleLineItems(list, items, flexible);
    return items;
}

class FittingKindRebuild : public PlacedPartTest {
protected:
    const host::Point3d kAt{1000.0, 500.0, 0.0};

    // A part at kAt whose block name is stem with a fresh number (one block per part).
    host::ObjectId FreshPart(const std::wstring& stem)
    {
        return PlacePart(stem + std::to_wstring(++m_parts), kAt);
    }
    int m_parts = 0;

    // A riser symbol standing at position, single placed when placed is set.
    host::ObjectId Riser(const std::wstring& name, const host::Point3d& position, bool placed)
    {
        const host::ObjectId riser = PlacePart(name, position);
        SetPara(riser, {L"角立ﾀﾞｸﾄ", placed ? L"単独配置:1" : L"単独配置:0"});
        return riser;
    }
};

TEST_F(FittingKindRebuild, EachKindChoosesItsRoutineWithItsRules)
{
    const host::ObjectId standing = Riser(L"RBS-01", kAt, true);
    const host::ObjectId notPlaced = Riser(L"RBS-02", kAt, false);
    const host::ObjectId apart = Riser(L"RBS3", {kAt.x + 0.2, kAt.y, 0.0}, true);
    struct Row {
        const char* name;
        host::StringList list;
        host::ObjectIdList switchList;
        SingleLineRoutine routine;
        int ptcg;
        double teeA, teeB, incline, hle2;
        bool hint;
        bool flexible = false;
    };
    const std::vector<Row> rows = {
        {"rising elbow outside a switch", {L"角ｴﾙﾎﾞｰ", L"単線PG:SUElbow", L"ARM1:30"}, {},
         SingleLineRoutine::RiserUpElbow, 0, 0, 0, 30, 0, false},
        {"rising elbow on a single-placed riser", {L"単線PG:SUElbow", L"ARM1:30"}, {standing},
         SingleLineRoutine::InclineElbowRising, 0, 0, 0, 30, 0, false},
        {"falling elbow on a single-placed riser", {L"単線PG:SDElbow", L"ARM1:45"}, {standing},
         SingleLineRoutine::InclineElbowFalling, 0, 0, 0, 45, 0, false},
        {"riser not single placed", {L"単線PG:SUElbow"}, {notPlaced},
         SingleLineRoutine::RiserUpElbow, 0, 0, 0, 0, 0, false},
        {"riser 0.2 away", {L"単線PG:SDElbow"}, {apart}, SingleLineRoutine::RiserDownElbow, 0, 0,
         0, 0, 0, false},
        {"falling tee type 3", {L"単線PG:SDCheese", L"VsNo:3", L"ARM1:10", L"ARM2:100"}, {},
         SingleLineRoutine::InclineElbowFalling, 0, 0, 0, 100, 0, false},
        {"falling tee type 4", {L"単線PG:SDCheese", L"VsNo:4", L"ARM2:190"}, {},
         SingleLineRoutine::InclineElbowFalling, 0, 0, 0, 190, 0, false},
        {"falling tee type 5", {L"単線PG:SDCheese", L"VsNo:5", L"ARM1:10", L"ARM2:100"}, {},
         SingleLineRoutine::RiserDownTee, 0, 0, 0, 10, 0, false},
        {"LJD150 type 3", {L"単線PG:Cheese", L"複線PG:LJD150", L"VsNo:3", L"S3:80", L"PTCG:5"},
         {}, SingleLineRoutine::Tee, 2, 0, 0, 0, 0, false},
        {"ljd150 type 1", {L"単線PG:Cheese", L"複線PG:ljd150", L"VsNo:1", L"S3:80"}, {},
         SingleLineRoutine::Tee, 2, 80, 0, 0, 0, false},
        {"LJD140 type 1", {L"単線PG:Cheese", L"複線PG:LJD140", L"VsNo:1", L"S3:70"}, {},
         SingleLineRoutine::Tee, 1, 0, 70, 0, 0, true},
        {"LJD14A type 2", {L"単線PG:Cheese", L"複線PG:LJD14A", L"VsNo:2", L"S3:70", L"PTCG:3"},
         {}, SingleLineRoutine::Tee, 0, 0, 70, 0, 0, true},
        {"LJD151 type 2", {L"単線PG:Cheese", L"複線PG:LJD151", L"VsNo:2", L"S3:60", L"PTCG:3"},
         {}, SingleLineRoutine::Tee, 3, 60, 0, 0, 0, false},
        {"reducer HFLG 4 at 0.5",
         {L"単線PG:Hopper", L"単線倍率:0.5", L"HFLG:4", L"HLE2:150"}, {},
         SingleLineRoutine::Hopper, 0, 0, 0, 0, 300, false},
        {"reducer HFLG 5 at 0.5", {L"単線PG:Hopper", L"単線倍率:0.5", L"HFLG:5", L"HLE2:150"},
         {}, SingleLineRoutine::Hopper, 0, 0, 0, 0, 300, false},
        {"reducer HFLG 3 keeps HLE2", {L"単線PG:Hopper", L"単線倍率:0.5", L"HFLG:3", L"HLE2:150"},
         {}, SingleLineRoutine::Hopper, 0, 0, 0, 0, 150, false},
        {"no kind", {L"角ｴﾙﾎﾞｰ", L"単線PG:Damper"}, {}, SingleLineRoutine::None, 0, 0, 0, 0, 0,
         false},
        {"route joint", {L"単線PG:RtToRtParts"}, {}, SingleLineRoutine::RouteJoint, 0, 0, 0, 0, 0,
         false},
        {"flexible falling tee type 3 takes the tee",
         {L"単線PG:SDCheese", L"VsNo:3", L"ARM1:10", L"ARM2:100"}, {},
         SingleLineRoutine::FallingTee, 0, 0, 0, 100, 0, false, true},
        {"flexible falling tee type 6", {L"単線PG:SDCheese", L"VsNo:6", L"ARM2:100"}, {},
         SingleLineRoutine::RiserDownTee, 0, 0, 0, 0, 0, false, true},
        {"flexible rising elbow on a single-placed riser", {L"単線PG:SUElbow", L"ARM1:30"},
         {standing}, SingleLineRoutine::InclineElbowRising, 0, 0, 0, 30, 0, false, true},
        {"flexible falling elbow outside a switch", {L"単線PG:SDElbow", L"ARM1:30"}, {},
         SingleLineRoutine::RiserDownElbow, 0, 0, 0, 30, 0, false, true},
        {"flexible LJD150", {L"単線PG:Cheese", L"複線PG:LJD150", L"VsNo:1", L"S3:80"}, {},
         SingleLineRoutine::Tee, 2, 80, 0, 0, 0, false, true},
        {"flexible reducer HFLG 4 at 0.5",
         {L"単線PG:Hopper", L"単線倍率:0.5", L"HFLG:4", L"HLE2:150"}, {},
         SingleLineRoutine::Hopper, 0, 0, 0, 0, 300, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        duct::PartSwitchList() = row.switchList;
        const duct::SingleLineCall call =
            duct::PlanSingleLineCall(Read(row.list, row.flexible), kAt, row.flexible);
        EXPECT_EQ(call.routine, row.routine);
        EXPECT_EQ(call.ptcg, row.ptcg);
        EXPECT_DOUBLE_EQ(call.teeValueA, row.teeA);
        EXPECT_DOUBLE_EQ(call.teeValueB, row.teeB);
        EXPECT_DOUBLE_EQ(call.inclineAngle, row.incline);
        EXPECT_DOUBLE_EQ(call.hle2, row.hle2);
        EXPECT_EQ(call.teeMainAngleHint, row.hint);
    }
}

TEST_F(FittingKindRebuild, TheListReaderTakesTheFirstMatchingKey)
{
    struct Row {
        const char* name;
        host::StringList list;
        int shape, branch;
        bool flexible = false;
        double opening = -1.0;
        double bendRadius = 0.0;
    };
    const std::vector<Row> rows = {
        {"round-to-square transition", {L"丸角変換"}, 1, 0},
        {"square-to-round transition", {L"角丸変換"}, 0, 0},
        {"single-line shape 1 keeps the branch", {L"直付二又:二又", L"単線形状:1"}, 0, 1},
        {"single-line shape 3 replaces it", {L"直付二又:二又", L"単線形状:3"}, 0, 3},
        {"round elbow", {L"丸ｴﾙﾎﾞｰ", L"直付二又:直付"}, 0, 0},
        {"duct opening angle read, R2 not", {L"単線空角度:90", L"R2:300"}, 0, 0, false, 90.0, 0.0},
        {"flexible: shape 3 ignored", {L"直付二又:二又", L"単線形状:3"}, 0, 1, true},
        {"flexible: no opening angle, R2 read", {L"単線空角度:90", L"ARML:150", L"R2:300.7"}, 0,
         0, true, -1.0, 300.7},
        {"flexible transition", {L"丸角変換"}, 1, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        duct::DuctEngine().elbowSide = 0;
        const duct::SingleLineItems items = Read(row.list, row.flexible);
        EXPECT_EQ(items.shapeFlag, row.shape);
        EXPECT_EQ(items.branchType, row.branch);
        EXPECT_DOUBLE_EQ(items.openingAngle, row.opening);
        EXPECT_DOUBLE_EQ(items.bendRadius, row.bendRadius);
    }
    // The elbow side goes to the duct engine from a duct list only.
    (void)Read({L"ELBRL:2"}, true);
    EXPECT_EQ(duct::DuctEngine().elbowSide, 0);
    (void)Read({L"ELBRL:2"});
    EXPECT_EQ(duct::DuctEngine().elbowSide, 2);
    const duct::SingleLineItems items =
        Read({L"単線空角度:90", L"W1:300", L"H1:200", L"D1:100", L"ODIY:-25", L"単線倍率:0.8"});
    EXPECT_DOUBLE_EQ(items.openingAngle, 90.0);
    EXPECT_DOUBLE_EQ(items.w1, 300.0);
    EXPECT_DOUBLE_EQ(items.h1, 200.0);
    EXPECT_DOUBLE_EQ(items.d1, 100.0);
    EXPECT_DOUBLE_EQ(items.offset.y, -25.0);
    EXPECT_DOUBLE_EQ(items.singleLineScale, 0.8);
    EXPECT_DOUBLE_EQ(Read({}).openingAngle, -1.0);
}

TEST_F(FittingKindRebuild, TheOpenSideMarkIsTwiceTheLargestSizeOrTheShapesLeast)
{
    struct Row {
        const char* name;
        host::StringList list;
        double length;
    };
    const std::vector<Row> rows = {
        {"round diameter 100", {L"丸立ﾀﾞｸﾄ", L"D1:100"}, 200.0},
        {"rectangular 300 x 200", {L"角立ﾀﾞｸﾄ", L"W1:300", L"H1:200"}, 600.0},
        {"small rectangular", {L"角立ﾀﾞｸﾄ", L"W1:150", L"H1:100"}, 400.0},
        {"large round", {L"丸立ﾀﾞｸﾄ", L"D1:250"}, 500.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(duct::StandOpeningLength(Read(row.list)), row.length);
    }
}

TEST_F(FittingKindRebuild, TheOpenSideMarkIsDrawnRelativeToTheReferenceRotation)
{
    const host::ObjectId stand = PlacePart(L"RBSTAND", kAt, 90.0);
    {
        auto reference = host::OpenForWrite<host::Entity>(stand);
        ASSERT_EQ(DuctCore_DrawStandDuctOpening(&*reference, 90.0, 600.0, 1), 0);
    }
    auto reference = host::OpenForRead<host::BlockReference>(stand);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    const host::ObjectIdList ids = block->EntityIds();
    ASSERT_EQ(ids.size(), 2U);
    auto bar = host::OpenForRead<host::Polyline>(ids.back());
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->NumVerts(), 4);
    // Turned with the reference by 90 degrees, a mark at 90 lies along the block's own x.
    EXPECT_TRUE(Near(*bar->PointAt(1), 600.0, -50.0));
    EXPECT_TRUE(Near(*bar->PointAt(2), 600.0, 50.0));
    // A line is no block reference.
    auto line = host::OpenForWrite<host::Entity>(ids.front());
    EXPECT_EQ(DuctCore_DrawStandDuctOpening(&*line, 0.0, 100.0, 0), -1);
}

TEST_F(FittingKindRebuild, ARebuildScalesThePartWritesFlagZeroAndRestoresTheEngine)
{
    const host::ObjectId elbow = PlacePart(L"RBLELBOW", kAt);
    SetLink(elbow, L'1');
    const host::StringList para = {L"角ｴﾙﾎﾞｰ", L"単線PG:Elbow", L"単線倍率:0.5",
                                   L"ARM1:0.0", L"ARM2:90.0", L"ARML:300.0", L"W1:400",
                                   L"H1:300"};
    SetPara(elbow, para);
    UseDisplayFactor(0.8);
    DuctCore_SetSymbolLength(250.0);
    duct::PartState().blockScale = 1.5;

    EXPECT_EQ(DuctParts_RebuildFittingByKind(elbow, 7.0, para), 0);

    EXPECT_EQ(Flag(elbow), L'0');
    const host::Scale3d scale = Scale(elbow);
    EXPECT_DOUBLE_EQ(scale.sx, 0.5);
    EXPECT_DOUBLE_EQ(scale.sy, 0.5);
    EXPECT_DOUBLE_EQ(scale.sz, 0.5);
    const duct::DuctRouteState& route = duct::DuctEngine().route;
    EXPECT_DOUBLE_EQ(route.DisplayFactor, 0.8);
    EXPECT_DOUBLE_EQ(route.BaseDisplayFactor, 0.8);
    EXPECT_DOUBLE_EQ(DuctCore_GetSymbolLength(), 250.0);
    EXPECT_DOUBLE_EQ(duct::PartState().blockScale, 1.5);
    EXPECT_EQ(duct::DuctEngine().fittingRebuildMode, 0);
}

TEST_F(FittingKindRebuild, AListWithoutAKindDrawsNothingAndRestoresTheEngineAllTheSame)
{
    const host::ObjectId part = PlacePart(L"RBDAMPER", kAt);
    SetLink(part, L'1');
    const host::StringList para = {L"ダンパー", L"単線PG:Damper", L"単線倍率:0.5",
                                   L"ARML:300.0", L"ELBRL:1"};
    UseDisplayFactor(1.25);
    DuctCore_SetSymbolLength(200.0);

    EXPECT_EQ(DuctParts_RebuildFittingByKind(part, 1.0, para), 0);

    EXPECT_EQ(Flag(part), L'1');
    EXPECT_DOUBLE_EQ(Scale(part).sx, 1.0);
    EXPECT_DOUBLE_EQ(duct::DuctEngine().route.DisplayFactor, 1.25);
    EXPECT_DOUBLE_EQ(DuctCore_GetSymbolLength(), 200.0);
    // The elbow side goes to the engine and stays.
    EXPECT_EQ(duct::DuctEngine().elbowSide, 1);
    EXPECT_DOUBLE_EQ(duct::PartState().blockScale, 1.0);
}

TEST_F(FittingKindRebuild, SinglePlacementLookUps)
{
    const host::ObjectId placed = Riser(L"RBS-10", kAt, true);
    const host::ObjectId twice = PlacePart(L"RBS11", kAt);
    SetPara(twice, {L"角立ﾀﾞｸﾄ", L"単独配置:1", L"単独配置:0"});
    const host::ObjectId notRiser = PlacePart(L"RBL-12", kAt);
    SetPara(notRiser, {L"角ｴﾙﾎﾞｰ", L"単独配置:1"});
    const host::ObjectId near = Riser(L"RBS-13", {kAt.x, kAt.y + 0.05, 0.0}, true);
    const host::ObjectId far = Riser(L"RBS-14", {kAt.x, kAt.y + 0.1, 0.0}, true);

    EXPECT_EQ(DuctParts_GetSinglePlacement(placed), 1);
    EXPECT_EQ(DuctParts_GetSinglePlacement(twice), 0);
    EXPECT_EQ(DuctParts_GetSinglePlacement(PlacePart(L"RBS-15", kAt)), 0);

    host::ObjectIdList found = {far};
    EXPECT_EQ(DuctParts_CountSinglePlacedAt(kAt, {placed, twice, notRiser, near, far}, &found), 2);
    EXPECT_EQ(found, (host::ObjectIdList{placed, near}));
    EXPECT_EQ(DuctParts_CountSinglePlacedAt(kAt, {far}, nullptr), 0);
}

TEST_F(FittingKindRebuild, TheRouteEditReaderReadsOnlyTheFirstCountItems)
{
    const host::StringList list = {L"丸角変換",   L"単線PG:Hopper", L"髭有無:有", L"ARM2:45",
                                   L"ARML:212.7", L"ODIX:12",       L"ELBRL:2",  L"VsNo:2"};
    duct::SingleLineParaFields fields;
    DuctParts_ParseSingleLinePara(7, list, fields);
    EXPECT_EQ(fields.shapeFlag, 1);
    EXPECT_EQ(fields.reducer, 1);
    EXPECT_EQ(fields.elbow, 0);
    EXPECT_EQ(fields.whisker, 1);
    EXPECT_DOUBLE_EQ(fields.arm[1], 45.0);
    EXPECT_DOUBLE_EQ(fields.symbolLength, 212.0);
    EXPECT_DOUBLE_EQ(fields.offset.x, 12.0);
    EXPECT_EQ(fields.elbowSide, 2);
    EXPECT_EQ(fields.vsNo, 0);
    duct::SingleLineParaFields all;
    DuctParts_ParseSingleLinePara(99, list, all);
    EXPECT_EQ(all.vsNo, 2);
}

// The scale factors a rebuild leaves: the duct's the list's single-line scale; the flexible
// twin's 1, except a vertical duct's display factor of the drawing scale. Both leave the engines
// as they were.
TEST_F(FittingKindRebuild, TheScaleFactorsOfBothFamilies)
{
    struct Row {
        const char* name;
        bool flexible;
        host::StringList para;
        double drawingScale;
        double factor;
    };
    const host::StringList stand = {L"丸立ﾀﾞｸﾄ", L"単線PG:StandDuct", L"単線倍率:0.5",
                                    L"D1:200", L"ARM1:0"};
    const host::StringList elbow = {L"丸ｴﾙﾎﾞｰ", L"単線PG:Elbow", L"単線倍率:0.5", L"ARM1:0",
                                    L"ARM2:90", L"R2:200"};
    const std::vector<Row> rows = {
        {"duct vertical duct at 50", false, stand, 50.0, 0.5},
        {"duct elbow at 300", false, elbow, 300.0, 0.5},
        {"flexible vertical duct at 50", true, stand, 50.0, 0.625},
        {"flexible vertical duct at 100", true, stand, 100.0, 1.0},
        {"flexible vertical duct at 300", true, stand, 300.0, 2.4},
        {"flexible vertical duct at 0", true, stand, 0.0, 1.0},
        {"flexible elbow at 50", true, elbow, 50.0, 1.0},
        {"flexible elbow at 300", true, elbow, 300.0, 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KxComn_SetScale(row.drawingScale);
        const host::ObjectId part = FreshPart(L"RBSSCALE");
        SetLink(part, L'1');
        UseDisplayFactor(0.8);
        KDuctCore_SetDisplayScale(0.7);
        (void)KDuctCore_SaveDisplayScale();
        KDuctCore_SetBendRadius(400);
        DuctCore_SetSymbolLength(250.0);
        duct::PartState().blockScale = 1.5;

        EXPECT_EQ((row.flexible ? KDuctParts_RebuildFittingByKind
                                : DuctParts_RebuildFittingByKind)(part, 3.0, row.para),
                  0);

        const host::Scale3d scale = Scale(part);
        EXPECT_NEAR(scale.sx, row.factor, 1e-12);
        EXPECT_NEAR(scale.sy, row.factor, 1e-12);
        EXPECT_NEAR(scale.sz, row.factor, 1e-12);
        EXPECT_EQ(Flag(part), L'0');
        EXPECT_DOUBLE_EQ(duct::DuctEngine().route.DisplayFactor, 0.8);
        EXPECT_DOUBLE_EQ(KDuctCore_RestoreDisplayScale(), 0.7);
        EXPECT_EQ(KDuctCore_GetBendRadius(), 400);
        EXPECT_DOUBLE_EQ(DuctCore_GetSymbolLength(), 250.0);
        EXPECT_DOUBLE_EQ(duct::PartState().blockScale, 1.5);
        EXPECT_EQ(duct::DuctEngine().fittingRebuildMode, 0);
    }
    KxComn_SetScale(1.0);
}

// The bend radius of the call is the list's "R2:" (0 without one): the elbow's arms are as long
// as the radius for a right angle.
TEST_F(FittingKindRebuild, AFlexibleElbowIsDrawnWithTheListsBendRadius)
{
    struct Row {
        const char* name;
        const wchar_t* r2;
        double arm;
    };
    const std::vector<Row> rows = {{"R2 300", L"R2:300", 300.0},
                                   {"R2 150.9 truncated", L"R2:150.9", 150.0},
                                   {"no R2", nullptr, 0.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::ObjectId elbow = FreshPart(L"RBLFLEX");
        SetLink(elbow, L'1');
        host::StringList para = {L"丸ｴﾙﾎﾞｰ", L"単線PG:Elbow", L"ARM1:0", L"ARM2:90"};
        if (row.r2 != nullptr)
            para.push_back(row.r2);
        KDuctCore_SetDisplayScale(1.0);
        KDuctCore_SetBendRadius(400);

        EXPECT_EQ(KDuctParts_RebuildFittingByKind(elbow, 1.0, para), 0);

        double longest = -1.0;
        auto reference = host::OpenForRead<host::BlockReference>(elbow);
        ASSERT_TRUE(reference);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds()) {
            auto mark = host::OpenForRead<host::PointEntity>(id);
            if (mark && host::EqualCaseless(mark->Layer(), KXCONECT_LAYER))
                longest = std::max(longest, mark->Position().DistanceTo(host::Point3d()));
        }
        EXPECT_NEAR(longest, row.arm, 1e-6);
        EXPECT_EQ(KDuctCore_GetBendRadius(), 400);
    }
}

TEST_F(FittingKindRebuild, TheFlexibleFlagReaderTakesTheDigitAfterTheTenthBar)
{
    struct Row {
        const char* name;
        const wchar_t* record;
        int kind;
    };
    const std::vector<Row> rows = {
        {"double line", L"2|角ダクト|0|0|0|0|CONTINUOUS|13|DASHED|35|1|", 1},
        {"single line", L"2|角ダクト|0|0|0|0|CONTINUOUS|13|DASHED|35|0|", 0},
        {"fields after the flag", L"2|a|b|c|d|e|f|g|h|i|1|x|y|", 1},
        {"nine bars", L"2|a|b|c|d|e|f|g|h|", 0},
        {"no digit after the tenth", L"2|a|b|c|d|e|f|g|h|i|x|", 0},
        {"nothing after the tenth", L"2|a|b|c|d|e|f|g|h|i|", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::ObjectId part = FreshPart(L"RBLLINK");
        ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_LINK", {row.record}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(KDuctCore_GetLinkKind(part), row.kind);
    }
    EXPECT_EQ(KDuctCore_GetLinkKind(PlacePart(L"RBLNOLINK", kAt)), 0);
}

// Every kind of both families is drawn where the part stands and leaves the flag 0; tees and
// crosses too, whose routines move the reference to the centre they are given.
TEST_F(FittingKindRebuild, EveryKindIsDrawnWhereThePartStands)
{
    struct Row {
        const char* name;
        host::StringList para;
    };
    const std::vector<Row> rows = {
        {"elbow", {L"角ｴﾙﾎﾞｰ", L"単線PG:Elbow", L"ARM1:180", L"ARM2:90"}},
        {"rising elbow", {L"角ｴﾙﾎﾞｰ", L"単線PG:SUElbow", L"ARM1:180"}},
        {"falling elbow", {L"角ｴﾙﾎﾞｰ", L"単線PG:SDElbow", L"ARM1:180"}},
        {"tee", {L"角ﾁｰｽﾞ", L"単線PG:Cheese", L"ARM1:180", L"ARM2:0", L"ARM3:90", L"VsNo:1"}},
        {"rising tee", {L"角ﾁｰｽﾞ", L"単線PG:SUCheese", L"ARM1:180", L"ARM2:0", L"ARM3:90"}},
        {"falling tee type 1",
         {L"角ﾁｰｽﾞ", L"単線PG:SDCheese", L"ARM1:180", L"ARM2:0", L"ARM3:90", L"VsNo:1"}},
        {"falling tee type 3",
         {L"角ﾁｰｽﾞ", L"単線PG:SDCheese", L"ARM1:180", L"ARM2:0", L"ARM3:90", L"VsNo:3"}},
        {"cross",
         {L"角ｸﾛｽ", L"単線PG:Cross", L"ARM1:180", L"ARM2:0", L"ARM3:90", L"ARM4:270"}},
        {"reducer", {L"角ﾎｯﾊﾟｰ", L"単線PG:Hopper", L"ARM1:0", L"W1:400", L"H1:300", L"W2:300",
                     L"H2:200"}},
        {"transition", {L"角丸変換", L"単線PG:SquareCircle", L"ARM1:0"}},
        {"vertical duct", {L"角立ﾀﾞｸﾄ", L"単線PG:StandDuct", L"W1:400", L"H1:300"}},
        {"45-degree elbow", {L"角45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", L"ARM1:180", L"ARM2:45"}},
        {"45-degree tee", {L"角45ﾁｰｽﾞ", L"単線PG:S4Cheese", L"ARM1:180", L"ARM2:0",
                           L"ARM3:45"}},
        {"route joint", {L"角経路接続", L"単線PG:RtToRtParts", L"ARM1:0"}},
    };
    KxComn_SetScale(100.0);
    for (const bool flexible : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(flexible ? "flexible " : "duct ") + row.name);
            const host::ObjectId part = FreshPart(L"RBKIND");
            SetLink(part, L'1');
            UseDisplayFactor(1.0);
            KDuctCore_SetDisplayScale(1.0);
            EXPECT_EQ((flexible ? KDuctParts_RebuildFittingByKind
                                : DuctParts_RebuildFittingByKind)(part, 1.0, row.para),
                      0);
            EXPECT_EQ(Flag(part), L'0');
            auto reference = host::OpenForRead<host::BlockReference>(part);
            ASSERT_TRUE(reference);
            EXPECT_TRUE(Near(reference->Position(), kAt));
        }
    }
    KxComn_SetScale(1.0);
}

// A transition rebuilt in single-line draws its trapezoid at the palette's symbol sizes, and at
// the standard ones where the start-up has not fixed any: never a symbol collapsed to a point.
TEST_F(FittingKindRebuild, TheTransitionIsDrawnAtThePalettesSizesOrTheStandardOnes)
{
    struct Case {
        const char* what;
        int setSizes;  // 0 none fixed, 1 standard start-up, 2 the small variant
        double half;   // half the length: the ends' x
        double wideHalf, narrowHalf;
    };
    const Case cases[] = {
        {"no sizes fixed", 0, 100, 100, 50},
        {"standard start-up", 1, 100, 100, 50},
        {"small variant", 2, 6, 6, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::DuctSymbols() = {};
        if (c.setSizes != 0) {
            duct::DuctPaletteGlobals().ormundVariant = c.setSizes == 2;
            DuctView_SetSymbolSizes();
        }
        const host::ObjectId part = FreshPart(L"RBHK");
        {
            auto reference = host::OpenForRead<host::BlockReference>(part);
            auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
            for (int i = 0; i < 5; ++i)
                (void)block->AppendEntity(std::make_unique<host::Line>(host::Point3d(0, 0, 0),
                                                                       host::Point3d(10, 0, 0)));
        }
        SetLink(part, L'1');
        (void)DuctParts_RebuildFittingByKind(
            part, 1.0, {L"角丸変換", L"単線PG:SquareCircle", L"ARM1:0", L"CONV:0"});
        EXPECT_EQ(Flag(part), L'0');
        std::vector<std::pair<host::Point3d, host::Point3d>> lines;
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id))
                lines.emplace_back(line->Start(), line->End());
        ASSERT_EQ(lines.size(), 6u);
        const double x = c.half;
        EXPECT_TRUE(Near(lines[0].first, {-x, c.wideHalf, 0}) &&
                    Near(lines[0].second, {-x, -c.wideHalf, 0}))
            << "the wide end";
        EXPECT_TRUE(Near(lines[3].first, {x, c.narrowHalf, 0}) &&
                    Near(lines[3].second, {x, -c.narrowHalf, 0}))
            << "the narrow end";
        EXPECT_TRUE(Near(lines[4].first, {-x, 0, 0}) &&
                    Near(lines[4].second, {x, c.narrowHalf, 0}))
            << "a diagonal from the wide end's centre";
    }
    duct::DuctPaletteGlobals().ormundVariant = false;
    duct::DuctSymbols() = {};
}

}  // namespace
}  // namespace tarvo::testing
