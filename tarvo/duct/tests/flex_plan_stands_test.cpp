// The plan side of flexible-duct section parts: the flexible stand drawn at the part's size with
// its own parameter list (and nothing left behind when the drawing refuses it), the plan symbol
// angle by the view letter, the plan counterpart (a plan symbol where a view applies, else a
// styled stand linked both ways), taking a route over as the current one, and the switches the
// route drag sets around a linked step.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_properties.h"
#include "linked_mirror_fixture.h"
#include "tarvo/app/tests/current_line_settings.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/flexduct/linked/flex_linked_update.h"
#include "tarvo/flexduct/linked/flex_plan_counterparts.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace tarvo::testing {
namespace {

std::wstring StandParaValue(const host::StringList& para, const std::wstring& key)
{
    for (const std::wstring& item : para)
        if (item.starts_with(key))
            return item.substr(key.size());
    return L"<none>";
}

// Parts are built in the section drawing and their stands in the plan, so each test handles two
// drawings: BuildLocks guards the building, and RunIn makes the calls with the plan as its
// document.
class FlexPlanStandsTest : public SectionMirrorTest {
protected:
    // A vertical section piece 2350.4 to 3349.6 of the given shape and sizes, material 3.
    host::ObjectId VerticalPiece(const std::wstring& shape, const std::wstring& diameter,
                                 const std::wstring& width, const std::wstring& height)
    {
        // Held until the helper returns, because the attribute and parameter records are written
        // after the piece itself has been made.
        const BuildLocks locks(*this);
        // The piece is drawn on whole units along y. The fractional ends reach the engine as
        // arguments of the insert call in the round-stand test, which needs them to show the
        // rounding.
        const host::ObjectId piece = SectionPiece(L"RT-S01", {0, 2350, 0}, {0, 3350, 0});
        host::StringList attrs = Record(piece, L"KX_ATTR");
        // The caller fills the sizes its shape uses and passes the others empty: MARU comes with
        // S120, KAKU with S121 and S122. The list is edited in memory here and written back whole
        // below.
        for (const auto& [id, value] : {std::pair{L"S016", shape}, std::pair{L"S120", diameter},
                                        std::pair{L"S121", width}, std::pair{L"S122", height}})
            duct::SetOrAppendAttr(attrs, id, value, L"%s|%s|2|1|99|1|");
        EXPECT_EQ(hostutil::WriteXDataStrings(piece, L"KX_ATTR", attrs),
                  hostutil::XDataWrite::Written);
        // Material 3 goes with the flexible stand that the tests expect, and the single-placement
        // item is there to be found again in the stand's own list.
        sectionDuct->SetDuctPara(piece, {L"丸ﾀﾞｸﾄ", L"材質:3", L"単独配置:1"});
        return piece;
    }

    // A section fitting seen in representation 2 at 90 degrees (view 4 at 270) or, with vsNo 7,
    // in no view at all.
    host::ObjectId SectionFitting(const std::wstring& name, const std::wstring& vsNo)
    {
        // The two kinds of fitting differ in vsNo alone, so whatever a test sees differ between
        // them comes from the view lookup and not from size, level or angle.
        const BuildLocks locks(*this);
        return sectionDuct->Fitting(
            name, {0, 2500, 0}, {{-200, 2500, 0}, {200, 2500, 0}},
            {L"角T管", L"VsNo:" + vsNo, L"複線角度:90", L"複線PG:LJD140", L"材質:0"}, 400, 300,
            2500);
    }

    // The members of the reference's block.
    static host::ObjectIdList BlockMembers(host::ObjectId reference)
    {
        // Stays null when the id does not open as a block reference. An empty list then makes a
        // loop over the members run zero times, which is why the size tests also count what they
        // met.
        host::ObjectId block;
        if (auto opened = host::OpenForRead<host::BlockReference>(reference))
            block = opened->BlockRecordId();
        auto record = host::OpenForRead<host::BlockRecord>(block);
        return record ? record->EntityIds() : host::ObjectIdList{};
    }
    static double RotationDeg(host::ObjectId id)
    {
        // Rounded to whole degrees so that the tests can compare with plain equality after the
        // conversion from radians. The -1 for an id that does not open matches none of the angles
        // expected here.
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? std::round(reference->RotationRad() * 180.0 / 3.141592653589793) : -1.0;
    }
    static std::size_t BlockCount(host::Document& document)
    {
        // Counts the records of the whole table, so the number means something only as a before
        // and after comparison within one drawing.
        auto table = host::OpenForRead<host::BlockTable>(document.GetDatabase().BlockTableId());
        return table ? table->RecordCount() : 0;
    }
};

TEST_F(FlexPlanStandsTest, ARoundStandOfMaterialThreeIsTheFlexibleStandAtThePartsSize)
{
    // A round part carries its size in S120 alone; the two rectangular sizes stay empty.
    const host::ObjectId part = VerticalPiece(L"MARU", L"200", L"", L"");
    auto& engine = duct::flex::KDuctEngine();
    // A marker value: a stand drawn from the engine's own text would have radius 38.5 instead of
    // 100. The engine object is shared, so the insert has to put this text back after borrowing
    // it.
    engine.standDiameterText = L"77";
    host::ObjectId stand;
    // Neither 0 nor -1, the two results the insert gives in these tests, so a call that never ran
    // cannot pass for either.
    int result = -2;
    // The part belongs to the section database while the plan is the document run in; the stand
    // must land in the plan, which the database check below confirms.
    RunIn(*plan, [&] {
        result = KDuctCore_InsertStandSymbol(30.0, {500, 500, 0}, part, 2350.4, 3349.6, &stand);
    });
    ASSERT_EQ(result, 0);
    ASSERT_FALSE(stand.IsNull());
    EXPECT_EQ(stand.GetDatabase(), &plan->GetDatabase());
    EXPECT_TRUE(duct::PartNameOf(stand).starts_with(L"RBS"))
        << host::ToUtf8(duct::PartNameOf(stand));
    // The flexible stand's kind detail, expected again for the counterpart made by copying a part
    // to the plane.
    EXPECT_EQ(DuctCore_GetPartKindDetail(stand), 5);
    EXPECT_TRUE(NearPoint(InsertionOf(stand), {500, 500, 0}));
    EXPECT_EQ(RotationDeg(stand), 30.0);
    // Drawn at the part's diameter, not at what the engine's stand text held; that comes back.
    int circles = 0;
    // The members are in block coordinates, so the radius is plainly 200 / 2 = 100. The count
    // afterwards keeps a block without circles from passing.
    for (const host::ObjectId member : BlockMembers(stand))
        if (auto circle = host::OpenForRead<host::Circle>(member)) {
            ++circles;
            EXPECT_NEAR(circle->Radius(), 100.0, 1e-9);
        }
    EXPECT_GE(circles, 1);
    EXPECT_EQ(engine.standDiameterText, L"77");
    // Both ends rounded: 2350 up to 3350.
    EXPECT_EQ(Attr(stand, L"S401"), L"2350");
    // The height is the difference of the rounded ends: 2350.4 becomes 2350, 3349.6 becomes 3350,
    // giving 1000. Rounding the raw difference 999.2 would give 999 and no longer agree with the
    // two ends.
    EXPECT_EQ(Attr(stand, L"S304"), L"1000");
    EXPECT_EQ(Attr(stand, L"S120"), L"200");
    // The link record is the same on both, item for item, while the parameter list checked next is
    // the stand's own.
    EXPECT_EQ(Record(stand, L"KX_LINK"), Record(part, L"KX_LINK"));
    const host::StringList para = Record(stand, L"KX_DUCTPARA");
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(para.empty());
    EXPECT_EQ(para.front(), L"丸立ﾀﾞｸﾄ");
    EXPECT_EQ(StandParaValue(para, L"単独配置:"), L"1") << "the part's single placement stays";
    EXPECT_EQ(StandParaValue(para, L"材質:"), L"3");
    EXPECT_EQ(StandParaValue(para, L"複線PG:"), L"立ﾀﾞｸﾄ");
    // The rise adds half a turn to the insertion angle: 30 + 180 = 210. The angle item checked
    // next keeps the plain 30.
    EXPECT_EQ(StandParaValue(para, L"ARM1:"), L"210.000000") << "a rise turns the arm round";
    EXPECT_EQ(StandParaValue(para, L"複線角度:"), L"30.000000");
}

TEST_F(FlexPlanStandsTest, ARectangularStandIsItsHeightAlongXByItsWidthAlongY)
{
    // Unequal sizes, so that a stand drawn with its axes exchanged shows up in the extents.
    const host::ObjectId part = VerticalPiece(L"KAKU", L"", L"400", L"300");
    host::ObjectId stand;
    RunIn(*plan, [&] {
        // The levels are given start first, and 3000 down to 2000 makes this a drop.
        EXPECT_EQ(KDuctCore_InsertStandSymbol(0.0, {0, 0, 0}, part, 3000, 2000, &stand), 0);
    });
    ASSERT_FALSE(stand.IsNull());
    // Largest distances from the block origin along each axis. The outline lies centred on it, so
    // they are half sizes: S122 gives 300 / 2 = 150 along x and S121 gives 400 / 2 = 200 along y.
    double maxX = 0.0, maxY = 0.0;
    int lines = 0;
    for (const host::ObjectId member : BlockMembers(stand))
        if (auto line = host::OpenForRead<host::Line>(member)) {
            ++lines;
            for (const Point3d& p : {line->Start(), line->End()}) {
                maxX = std::max(maxX, std::abs(p.x));
                maxY = std::max(maxY, std::abs(p.y));
            }
        }
    EXPECT_GE(lines, 4);
    EXPECT_NEAR(maxX, 150.0, 1e-9);
    EXPECT_NEAR(maxY, 200.0, 1e-9);
    EXPECT_EQ(Record(stand, L"KX_DUCTPARA").front(), L"角立ﾀﾞｸﾄ");
    // The height keeps its sign, end minus start: 2000 - 3000 = -1000. The sign is what tells a
    // drop from a rise.
    EXPECT_EQ(Attr(stand, L"S304"), L"-1000");
    EXPECT_EQ(StandParaValue(Record(stand, L"KX_DUCTPARA"), L"ARM1:"), L"0.000000")
        << "a drop keeps the arm along the rotation";
}

TEST_F(FlexPlanStandsTest, AStandTheDrawingRefusesLeavesNoBlockBehind)
{
    const host::ObjectId part = VerticalPiece(L"MARU", L"200", L"", L"");
    // Both counts are taken before the attempt, since a stand consists of a definition in the
    // block table and a reference in model space, and either could be left over.
    const std::size_t blocks = BlockCount(*plan);
    const std::size_t entities = ModelSpaceOf(*plan).size();
    // Starts as a valid id, and the result below as 0, so that the null id and the -1 can come
    // only from the failing call.
    host::ObjectId stand = part;
    int result = 0;
    RunIn(*plan, [&] {
        // Model space held open elsewhere: the drawing cannot take the new reference.
        auto held = host::OpenForRead<host::BlockRecord>(plan->GetDatabase().ModelSpaceId());
        // A fatal check leaves just the lambda, not the test. The result would then still be 0 and
        // the checks after it would fail too. The open itself ends with the lambda, before model
        // space is counted.
        ASSERT_TRUE(held);
        result = KDuctCore_InsertStandSymbol(0.0, {0, 0, 0}, part, 2000, 3000, &stand);
    });
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(stand.IsNull());
    EXPECT_EQ(BlockCount(*plan), blocks) << "the stand's definition is gone with it";
    EXPECT_EQ(ModelSpaceOf(*plan).size(), entities);
    // A part without attributes makes nothing.
    {
        // The attributes are emptied in the section drawing, and the locks are given up at the end
        // of this block, before the plan is run in again.
        const BuildLocks locks(*this);
        ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_ATTR", {}), hostutil::XDataWrite::Written);
    }
    // Model space is no longer held open, so this refusal comes from the empty attribute record
    // alone.
    RunIn(*plan, [&] {
        EXPECT_EQ(KDuctCore_InsertStandSymbol(0.0, {0, 0, 0}, part, 2000, 3000, &stand), -1);
    });
    EXPECT_EQ(BlockCount(*plan), blocks);
}

TEST_F(FlexPlanStandsTest, ThePlanSymbolAngleIsTheViewsTurnedByTheLetter)
{
    const host::ObjectId fitting = SectionFitting(L"RBT-T01", L"2");
    // Each letter adds a quarter turn to the view's own 270 degrees, taken within one full turn: A
    // adds 0, B gives 360 and so 0, C gives 450 and so 90, D gives 540 and so 180.
    struct Case {
        const wchar_t* letter;
        double angle;
    };
    // View 4 at 270 degrees.
    const Case cases[] = {{L"A", 270}, {L"B", 0}, {L"C", 90}, {L"D", 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.letter));
        double angle = -1;
        int view = -1;
        std::wstring code;
        // The letter changes the angle but not the view: view 4 is reported for all four letters.
        EXPECT_EQ(KDuctCore_GetPlanSymbolAngle(fitting, c.letter, angle, view, code, nullptr), 0);
        EXPECT_DOUBLE_EQ(angle, c.angle);
        EXPECT_EQ(view, 4);
    }
    // Declared once for the two calls that follow and not reset between them, so -1 at the end
    // means that the stand's call supplied neither an angle nor a view.
    double angle = -1;
    int view = -1;
    std::wstring code;
    EXPECT_EQ(KDuctCore_GetPlanSymbolAngle(SectionFitting(L"RBT-T02", L"7"), L"A", angle, view,
                                           code, nullptr),
              -1)
        << "no view for the representation";
    host::ObjectId stand;
    {
        const BuildLocks locks(*this);
        stand = SectionSymbol(L"RBS-S01", {0, 2500, 0});
    }
    // Success with nothing filled in. A caller therefore has to be ready for a result of 0 with
    // its angle and view as they were before.
    EXPECT_EQ(KDuctCore_GetPlanSymbolAngle(stand, L"C", angle, view, code, nullptr), 0);
    EXPECT_EQ(angle, -1) << "a stand needs no view";
    EXPECT_EQ(view, -1);
}

TEST_F(FlexPlanStandsTest, ACounterpartIsThePlanSymbolWhereAViewAppliesElseAStyledStand)
{
    const host::ObjectId viewed = SectionFitting(L"RBT-T01", L"2");
    const host::ObjectId unseen = SectionFitting(L"RBT-T02", L"7");
    // The last id starts as a real part, so the test can see that a counterpart not made leaves
    // the output alone and does not clear it.
    host::ObjectId symbol, stand, untouched = viewed;
    int made = -1, notMade = -1;
    // The route engine works in the section drawing; its counterparts are made in the plan.
    const host::DocumentLock sectionCommand(*section);
    RunIn(*plan, [&] {
        // The result is 1 for a symbol made and 0 where no view applies, which is not an error.
        // Copying the part to the plane is the call that falls back to a stand in that case.
        made = KDuctCore_MakePlanSymbol(viewed, {}, {}, {100, 200, 0}, L"C", &symbol);
        notMade = KDuctCore_MakePlanSymbol(unseen, {}, {}, {0, 0, 0}, L"C", &untouched);
        KDuctCore_CopyPartToPlane(unseen, {}, {}, L"C", {300, 400, 0}, &stand);
    });
    EXPECT_EQ(made, 1);
    ASSERT_FALSE(symbol.IsNull());
    // Letter C turns view 4 from 270 by 180 degrees, to 450 and so 90, the same angle the lookup
    // gives.
    EXPECT_EQ(RotationDeg(symbol), 90.0);
    EXPECT_EQ(Record(symbol, L"KX_PLANE"), host::StringList{HandleOf(viewed)});
    // The links are not symmetrical: the section part stores the symbol's handle and the letter,
    // the symbol just the part's handle. Code reading the record has to allow for both lengths.
    EXPECT_EQ(Record(viewed, L"KX_PLANE"), (host::StringList{HandleOf(symbol), L"C"}));
    EXPECT_EQ(notMade, 0);
    EXPECT_EQ(untouched, viewed);

    // No view: the flexible stand at the part's rotation with levels 0, linked without a
    // letter, on the part's layer in CONTINUOUS, colour 1, 0.35 mm, nothing on the stand layer.
    ASSERT_FALSE(stand.IsNull());
    EXPECT_EQ(DuctCore_GetPartKindDetail(stand), 5);
    EXPECT_TRUE(NearPoint(InsertionOf(stand), {300, 400, 0}));
    EXPECT_EQ(Attr(stand, L"S401"), L"0");
    EXPECT_EQ(Attr(stand, L"S304"), L"0");
    EXPECT_EQ(Record(stand, L"KX_PLANE"), host::StringList{HandleOf(unseen)});
    EXPECT_EQ(Record(unseen, L"KX_PLANE"), host::StringList{HandleOf(stand)});
    std::wstring layer, linetype;
    int weight = 0, colour = 0;
    // The expected layer is read from the part itself, so the check does not depend on which layer
    // the fixture draws on.
    ASSERT_EQ(RootComn_GetRootLineInfo(unseen, nullptr, layer, linetype, weight, colour), 0);
    auto styled = host::OpenForRead<host::Entity>(stand);
    ASSERT_TRUE(styled);
    EXPECT_EQ(styled->Layer(), layer);
    EXPECT_TRUE(host::EqualCaseless(styled->Linetype(), L"CONTINUOUS"));
    EXPECT_EQ(styled->ColorIndex(), 1);
    // Line weights count in hundredths of a millimetre, so 35 is 0.35 mm.
    EXPECT_EQ(static_cast<int>(styled->GetLineWeight()), 35);
    // Styling the reference alone would not be enough, as the entities inside its block have
    // layers of their own.
    for (const host::ObjectId member : BlockMembers(stand))
        if (auto entity = host::OpenForRead<host::Entity>(member))
            EXPECT_NE(entity->Layer(), STANDPIPE_LAYER);
}

TEST_F(FlexPlanStandsTest, ARouteTakenOverBecomesTheCurrentRoute)
{
    host::ObjectId piece;
    {
        const BuildLocks locks(*this);
        piece = duct->DuctPiece(L"RT-P01", {0, 0, 0}, {1000, 0, 0}, 400, 300, 2700);
    }
    std::wstring layer, linetype;
    int weight = 0, colour = 0;
    // Taken from the piece before the call, as the layer that must become current in the plan.
    ASSERT_EQ(RootComn_GetRootLineInfo(piece, nullptr, layer, linetype, weight, colour), 0);
    CKDuctView palette;
    auto& engine = duct::flex::KDuctEngine();
    // Cleared first, so that 2700 can come only from the route and not from an earlier test using
    // the same engine object.
    engine.currentLevel = 0;
    int result = -1;
    RunIn(*plan, [&] { result = KDuctCore_SetCurrentFromRoute(piece, palette); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(engine.currentLevel, 2700) << "the route's level taken over";
    EXPECT_EQ(engine.rectangularRoute, 1);
    EXPECT_EQ(CurrentLayerOf(plan->GetDatabase()), layer);
    // The pieces are level, so none is a riser, and the answer is 0 just as for an empty list. A
    // caller cannot take 0 as proof of a riser, nor index an empty list with it.
    EXPECT_EQ(KDuctCore_FindRiserPieceIndex({piece, piece, piece}), 0);
    EXPECT_EQ(KDuctCore_FindRiserPieceIndex({}), 0);
}

TEST(FlexLinkedFlags, AScopeSetsItsSwitchAndGivesBackWhatItHeld)
{
    using flexduct::FlexLinkedFlags;
    // The record is shared by the whole program, so the test begins from a known state.
    flexduct::ResetFlexLinkedUpdate();
    // A reference to the live record and not a copy; the checks below see each scope change it and
    // put it back.
    auto& flags = flexduct::FlexLinkedUpdateFlags();
    {
        const flexduct::FlexLinkedFlagScope joint(&FlexLinkedFlags::creatingJoint, true);
        EXPECT_EQ(flags.creatingJoint, 1);
        EXPECT_EQ(KDuctCore_IsCreatingJoint(), 1);
        {
            // A scope opened with false changes nothing. A nested step can therefore pass its own
            // condition without switching off what an outer step set.
            const flexduct::FlexLinkedFlagScope again(&FlexLinkedFlags::creatingJoint, false);
            EXPECT_EQ(flags.creatingJoint, 1) << "off leaves what was set";
            const flexduct::FlexLinkedFlagScope size(&FlexLinkedFlags::sizeChangeJoin, false);
            EXPECT_EQ(flags.sizeChangeJoin, 0);
        }
        // The inner scopes have ended and put back what they found, which for this switch was 1
        // and not 0.
        EXPECT_EQ(flags.creatingJoint, 1);
    }
    EXPECT_EQ(flags.creatingJoint, 0);
    EXPECT_EQ(KDuctCore_IsCreatingJoint(), 0);
    // The duct engine's join counts while it joins a new duct onto a route.
    EXPECT_EQ(flexduct::FlexLinkedFlagsInEffect().ductJoinFlag, 0);
    // The join is held in the duct engine's state, and the flags in effect are worked out from
    // both on each call. Code that reads the record directly misses it.
    duct::DuctEngine().routeJoin = true;
    EXPECT_EQ(flexduct::FlexLinkedFlagsInEffect().ductJoinFlag, 1);
    EXPECT_EQ(flags.ductJoinFlag, 0) << "the record itself is not changed";
    // No scope guards this switch, so it is cleared by hand; left on, it would count as a join in
    // later tests.
    duct::DuctEngine().routeJoin = false;
}

}  // namespace
}  // namespace tarvo::testing
