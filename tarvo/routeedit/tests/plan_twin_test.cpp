// The plan twins of parts and route pieces moved in a section drawing: a plan document and its
// section document, linked through the section controller, each section object naming its twin
// in KX_PLANE with the view direction; the section is current and locked as inside a drag.
#include "tarvo/routeedit/edit/plan_twin.h"
#include "tarvo/routeedit/edit/plan_twin_heights.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "tarvo/app/tests/linked_section_fixture.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/routeedit/tests/locked_section_fixture.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/app/process_state.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/commands/duct_commands.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/section/section_control.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace tarvo::routeedit;
using host::Point3d;
using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Each test places a twin in the plan and an object in the section, links the two with Link, then
// passes the new place or the old end points to the call under test. Most tests close with
// ExpectSectionBack, because a call that changes the plan has to leave the documents as it found
// them, whether it succeeds or fails.
class PlanTwinTest : public tarvo::testing::LockedSectionTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the registration below uses the plan and section it
        // provides.
        LockedSectionTest::SetUp();
        // All tests share this one registration with "C", yet they link with A, B, C or D and
        // expect different moves. The direction of a move therefore comes from the link on the
        // section object, not from this entry.
        CSecCtrl::RegisterPlan({plan, {L"C"}, {section}});
    }
    // The section object names its plan twin and the view direction.
    static void Link(host::ObjectId sectionObject, host::ObjectId twin, const wchar_t* direction)
    {
        // The order of the strings matters: the twin's handle first, the direction second. A
        // failed ASSERT leaves only this helper, so the test itself goes on and fails at its later
        // checks.
        ASSERT_EQ(hostutil::WriteXDataStrings(sectionObject, L"KX_PLANE",
                                              {twin.GetHandle().ToText(), direction}),
                  hostutil::XDataWrite::Written);
    }
    // Places a plan object with a single connect mark at its insertion point and no length marks.
    // A test that needs a twin with two ends has to use the builder directly.
    host::ObjectId PlanPart(const std::wstring& name, Point3d at, int kind, Attributes attributes,
                            std::vector<kxcomn_test::PartSpec::TextSpec> texts = {})
    {
        // The lock lasts only for this call. The plan must be unlocked again before the call under
        // test, or ExpectSectionBack would find it writable.
        const host::DocumentLock lock(*plan);
        return planBuilder->Place({.name = name,
                                   .connectMarks = {{0, 0, 0}},
                                   .at = at,
                                   .linkKind = kind,
                                   .attributes = std::move(attributes),
                                   .texts = std::move(texts)});
    }
    // Takes no lock of its own, because the section stays locked for the whole test.
    host::ObjectId SectionPart(const std::wstring& name, Point3d at, int kind,
                               Attributes attributes)
    {
        return sectionBuilder->Place({.name = name,
                                      .connectMarks = {{0, 0, 0}},
                                      .at = at,
                                      .linkKind = kind,
                                      .attributes = std::move(attributes)});
    }
    // An object that cannot be opened gives a point far from every expected place, so the
    // comparison fails instead of the test crashing.
    static Point3d PositionOf(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->Position() : Point3d(-1e9, -1e9, -1e9);
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* name)
    {
        return tarvo::pipe::PartAttribute(id, name);
    }
    // The note is a text inside the block definition, so the search goes from the reference to its
    // block record and takes the first text on the note layer. "(none)" tells a missing note from
    // an empty one.
    static std::wstring HeightText(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId member : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(member);
                text && text->Layer() == KXANNOFL_LAYER)
                return text->TextString();
        return L"(none)";
    }
    // The section is current again, its drawing the working one, locked as before; the plan
    // holds no lock.
    void ExpectSectionBack() const
    {
        EXPECT_EQ(host::DocumentManager::Get().Current(), section);
        EXPECT_EQ(host::WorkingDatabase(), &section->GetDatabase());
        EXPECT_EQ(section->CurrentLock(), host::LockMode::Write);
        // Asks only that the plan is not writable, so a lock mode that merely allows reading would
        // pass as well.
        EXPECT_FALSE(host::AllowsWrite(plan->CurrentLock()));
    }
};

TEST_F(PlanTwinTest, DirectionCMovesTheTwinToTheNegatedSectionX)
{
    // Section x 100 matches plan x -100 in this direction, so moving to 120 must give -120. Plan y
    // 700 has no counterpart in the section and stays. Section y is the height, unchanged here at
    // 1000.
    const host::ObjectId twin = PlanPart(L"KK-001", {-100, 700, 0}, 0, {{L"S401", L"1000"}});
    const host::ObjectId part = SectionPart(L"KK-001", {100, 1000, 0}, 0, {{L"S401", L"1000"}});
    Link(part, twin, L"C");

    EXPECT_EQ(MovePlanTwinOfPart(part, {120, 1000, 0}), 0);

    EXPECT_TRUE(PositionOf(twin).IsEqualTo(Point3d(-120, 700, 0)));
    EXPECT_EQ(Attr(twin, L"S401"), L"1000") << "no vertical move";
    // Comparing with a list of one also shows that the section part itself is not recorded, only
    // its twin.
    EXPECT_EQ(PlanTwinStateValue().changedParts, host::ObjectIdList{twin});
    // The state holds the direction as a number, 3 for C and 4 for D, with 0 when none is set,
    // while viewPlane keeps the letter.
    EXPECT_EQ(PlanTwinStateValue().direction, 3);
    EXPECT_EQ(RouteEditStateValue().viewPlane, L'C');
    ExpectSectionBack();
}

TEST_F(PlanTwinTest, DirectionBMovesTheTwinAlongPlanYAndSmallMovesLeaveIt)
{
    // The twin's y of 700 is deliberately unlike the section x of 100, so the test can tell a
    // shift from a copied coordinate.
    const host::ObjectId twin = PlanPart(L"KK-001", {300, 700, 0}, 0, {{L"S401", L"1000"}});
    const host::ObjectId part = SectionPart(L"KK-001", {100, 1000, 0}, 0, {{L"S401", L"1000"}});
    Link(part, twin, L"B");

    // A shift of 0.4 on both axes counts as no move, but the call still returns 0. A caller cannot
    // read 0 as proof that the twin changed.
    EXPECT_EQ(MovePlanTwinOfPart(part, {100.4, 1000.4, 0}), 0);
    EXPECT_TRUE(PositionOf(twin).IsEqualTo(Point3d(300, 700, 0)));
    EXPECT_EQ(Attr(twin, L"S401"), L"1000");

    // The shift is still counted from x 100, not 100.4, so the ignored move left nothing behind:
    // 150 - 100 = 50 and 700 + 50 = 750.
    EXPECT_EQ(MovePlanTwinOfPart(part, {150, 1000, 0}), 0);
    EXPECT_TRUE(PositionOf(twin).IsEqualTo(Point3d(300, 750, 0))) << "50 right: plan y + 50";
    ExpectSectionBack();
}

TEST_F(PlanTwinTest, ARectangularDuctMovedUpRaisesItsTwinsStartHeight)
{
    // The same attributes go to both objects, so twin and section part start from equal heights
    // and the checks can show that both are updated.
    const Attributes duct{{L"S016", L"KAKU"}, {L"S121", L"600"}, {L"S122", L"400"},
                          {L"S401", L"2000"}, {L"SELV", L"2000"}};
    const host::ObjectId twin = PlanPart(L"RB-D01", {0, 0, 0}, 2, duct,
                                         {{KXANNOFL_LAYER, {0, 100, 0}, L"FL+2000"}});
    const host::ObjectId part = SectionPart(L"RB-D01", {0, 2200, 0}, 2, duct);
    Link(part, twin, L"A");

    // The expected height is the old one plus the rise, not the new section y: 2500 - 2200 = 300,
    // and 2000 + 300 = 2300.
    EXPECT_EQ(MovePlanTwinOfPart(part, {0, 2500, 0}), 0);

    EXPECT_EQ(Attr(twin, L"S401"), L"2300");
    EXPECT_EQ(Attr(part, L"S401"), L"2300");
    EXPECT_EQ(HeightText(twin), L"FL+2300") << "no EL option: the start height is noted";
    EXPECT_EQ(Attr(twin, L"SELV"), L"2000") << "neither EL_ROUTE nor RVM: no elevation";
    ExpectSectionBack();
}

TEST_F(PlanTwinTest, WithElevationsOnAPipesNoteShowsItsNewElevation)
{
    // The option has to be on before the move, because it decides whether SELV is written at all.
    // The duct test above runs without it and its SELV stays at 2000.
    UseSettingsText("", "EL_ROUTE=ON\n");
    AutoAnno_Settings().pipe.heightPrefix = L"EL";
    // SELV starts 500 above S401. A rise of 200 takes S401 to 1200, and 1200 + 500 gives the 1700
    // expected below.
    const host::ObjectId twin =
        PlanPart(L"RT-P01", {0, 0, 0}, 1, {{L"S401", L"1000"}, {L"SELV", L"1500"}},
                 {{KXANNOFL_LAYER, {0, 10, 0}, L"old"}});
    const host::ObjectId part = SectionPart(L"RT-P01", {0, 1000, 0}, 1, {{L"S401", L"1000"}});
    Link(part, twin, L"A");

    ASSERT_EQ(MovePlanTwinOfPart(part, {0, 1200, 0}), 0);

    EXPECT_EQ(Attr(twin, L"S401"), L"1200");
    EXPECT_EQ(Attr(twin, L"SELV"), L"1700") << "the elevation keeps its distance above S401";
    // With the prefix "EL" the note shows SELV. Had it followed S401, it would read 1200.
    EXPECT_EQ(HeightText(twin), L"EL+1700");

    // Outside the switch the plan is not locked: the refused write is no success.
    EXPECT_EQ(SetElevation(twin, 1750), -1);
    EXPECT_EQ(Attr(twin, L"SELV"), L"1700");

    // Held to the end of the test, so the results that follow depend on the settings alone and not
    // on a missing lock.
    const host::DocumentLock lock(*plan);
    EXPECT_EQ(SetElevation(twin, 1750), 0);
    AutoAnno_Settings().pipe.heightPrefix = L"FL";
    // Here -1 does not mean that nothing was written: SELV does become 1800, and only the note is
    // left alone. With the options cleared further down, -1 comes with SELV unchanged, so the
    // return value alone does not tell the two apart.
    EXPECT_EQ(SetElevation(twin, 1800), -1) << "the note shows the start height";
    EXPECT_EQ(Attr(twin, L"SELV"), L"1800");
    UseSettingsText("", "");
    EXPECT_EQ(SetElevation(twin, 1900), -1);
    EXPECT_EQ(Attr(twin, L"SELV"), L"1800") << "neither EL_ROUTE nor RVM: nothing written";
}

TEST_F(PlanTwinTest, HeightNotesTakeThePipesReferenceAndThePlusMinusAtZero)
{
    // SetHeightNoteText is called directly here, without the switch to the plan, so the test holds
    // the plan's lock itself. PlanPart locks again inside it.
    const host::DocumentLock lock(*plan);
    const host::ObjectId pipe =
        PlanPart(L"RT-P01", {0, 0, 0}, 1, {{L"$TCB", L"TOP"}, {L"$P04", L"30"}},
                 {{KXANNOFL_LAYER, {0, 10, 0}, L"old"}});
    const host::ObjectId duct = PlanPart(L"RT-D01", {0, 500, 0}, 2, {{L"S401", L"0"}},
                                         {{KXANNOFL_LAYER, {0, 10, 0}, L"old"}});
    // Without $TCB and $P04 the note has no reference word and nothing is taken off the height.
    const host::ObjectId plain =
        PlanPart(L"RT-P02", {0, 900, 0}, 1, {}, {{KXANNOFL_LAYER, {0, 10, 0}, L"old"}});

    SetHeightNoteText(pipe, 2530.7);
    SetHeightNoteText(duct, 0.0);
    SetHeightNoteText(plain, -250.6);

    // 2530.7 - 30 = 2500.7, which is cut to 2500, where rounding would give 2501.
    EXPECT_EQ(HeightText(pipe), L"TOP FL+2500") << "lowered by $P04, cut to a whole number";
    EXPECT_EQ(HeightText(duct), L"FL±0");
    // The cut goes towards zero: -250.6 becomes -250, not -251.
    EXPECT_EQ(HeightText(plain), L"FL-250");
}

TEST_F(PlanTwinTest, RaisingTheUpperEndOfARisingRiserLengthensItsTwin)
{
    // The sign in S304 carries the sense of the riser, "+" for rising and "-" for falling, and
    // S401 is the height of its base.
    const host::ObjectId twin = PlanPart(L"RBS-R", {5000, 1000, 0}, 1,
                                         {{L"S401", L"1000"}, {L"S304", L"+1200"}});
    // The riser as the edit left it: its upper end raised from 4200 to 4500.
    const host::ObjectId riser = sectionBuilder->Place({.name = L"RT-P01",
                                                        .connectMarks = {{0, 0, 0}, {0, 1500, 0}},
                                                        .lengthMarks = {{0, 0, 0}, {0, 1500, 0}},
                                                        .at = {500, 3000, 0},
                                                        .linkKind = 1});
    Link(riser, twin, L"A");
    // These are the places before the edit: the insertion point, then two pairs of ends at 3000
    // and 4200. The riser itself is already drawn to 4500, so the change is found by comparing the
    // two.
    const SectionPieceBefore before{{500, 3000, 0}, {500, 3000, 0}, {500, 4200, 0},
                                    {500, 3000, 0}, {500, 4200, 0}};
    double length = 1500.0;

    // The first end did not move and the second rose by 300, so S304 goes from 1200 to 1500 and
    // S401 stays.
    EXPECT_EQ(UpdatePlanTwinOfRoutePiece(riser, length, before, {}, {}), 0);

    EXPECT_EQ(Attr(twin, L"S304"), L"1500");
    EXPECT_EQ(Attr(twin, L"S401"), L"1000") << "its base stays";
    EXPECT_TRUE(PositionOf(twin).IsEqualTo(Point3d(5000, 1000, 0)));
    EXPECT_EQ(length, 1500.0);
    // Route pieces are recorded in changedPieces, apart from the changedParts list that moved
    // parts go to.
    EXPECT_EQ(PlanTwinStateValue().changedPieces, host::ObjectIdList{twin});
    ExpectSectionBack();
}

TEST_F(PlanTwinTest, ARisersChangeFollowsItsEndsAndSense)
{
    // S304, old and new length points (y of L0, L1): expected S304 and S401 of the twin.
    struct Case {
        // Compared as text, because the sign is part of the result: an untouched riser keeps its
        // "+1200", while a rewritten rising one has no plus.
        const wchar_t* rise;
        double old0, old1, new0, new1;
        const wchar_t* s304;
        const wchar_t* s401;
    };
    // S401 follows the first length point in each row, whichever end is lower. In the last row it
    // rises by 100 to 1100, and the length grows by 200 - 100 to 1300. In the falling row the
    // first point stays at 4200, so only S304 changes.
    const Case cases[] = {
        {L"+1200", 3000, 4200, 3000, 4200, L"+1200", L"1000"},  // nothing moved
        {L"+1200", 3000, 4200, 2900, 4200, L"1300", L"900"},    // rising, lower end down
        {L"-1200", 4200, 3000, 4200, 2800, L"-1400", L"1000"},  // falling, lower end down
        {L"+1200", 3000, 4200, 3100, 4400, L"1300", L"1100"},   // both ends up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.rise) + " " + std::to_string(c.new0));
        // Each case gets a new twin and riser at the same plan place. The link goes by handle, so
        // those left from earlier cases do not interfere.
        const host::ObjectId twin = PlanPart(L"RBS-R", {5000, 1000, 0}, 1,
                                             {{L"S401", L"1000"}, {L"S304", c.rise}});
        // Marks are relative to the insertion point. For the falling case the second lies at 2800
        // - 4200 = -1400, below the first.
        const host::ObjectId riser =
            sectionBuilder->Place({.name = L"RT-P01",
                                   .connectMarks = {{0, 0, 0}, {0, c.new1 - c.new0, 0}},
                                   .lengthMarks = {{0, 0, 0}, {0, c.new1 - c.new0, 0}},
                                   .at = {500, c.new0, 0},
                                   .linkKind = 1});
        Link(riser, twin, L"A");
        const SectionPieceBefore before{{500, c.old0, 0}, {500, c.old0, 0}, {500, c.old1, 0},
                                        {500, c.old0, 0}, {500, c.old1, 0}};
        // The length is passed without a sign even for a falling riser: 1400, not -1400.
        double length = std::abs(c.new1 - c.new0);
        ASSERT_EQ(UpdatePlanTwinOfRoutePiece(riser, length, before, {}, {}), 0);
        EXPECT_EQ(Attr(twin, L"S304"), c.s304);
        EXPECT_EQ(Attr(twin, L"S401"), c.s401);
    }
}

TEST_F(PlanTwinTest, APieceAlongTheSectionRedrawsItsTwinAndGivesItTheNewHeight)
{
    // Built directly because this twin needs two connect marks and two length marks. The lambda
    // ends the plan's lock before the call under test.
    const host::ObjectId twin = [&] {
        const host::DocumentLock lock(*plan);
        return planBuilder->Place({.name = L"RT-D01",
                                   .connectMarks = {{0, 0, 0}, {1000, 0, 0}},
                                   .lengthMarks = {{0, 0, 0}, {1000, 0, 0}},
                                   .at = {1000, 700, 0},
                                   .linkKind = 2,
                                   .attributes = {{L"S401", L"2000"}, {L"S304", L"1000"}}});
    }();
    // The section piece after the edit: raised by 500, its far end stretched by 300.
    const host::ObjectId piece = sectionBuilder->Place({.name = L"RT-D01",
                                                        .connectMarks = {{0, 0, 0}, {1300, 0, 0}},
                                                        .lengthMarks = {{0, 0, 0}, {1300, 0, 0}},
                                                        .at = {1000, 2500, 0},
                                                        .linkKind = 2,
                                                        .attributes = {{L"S401", L"2000"}}});
    Link(piece, twin, L"A");
    // Against the piece as now drawn, both ends rose from 2000 to 2500 and only the far end moved
    // along x, from 2000 to 2300.
    const SectionPieceBefore before{{1000, 2000, 0}, {1000, 2000, 0}, {2000, 2000, 0},
                                    {1000, 2000, 0}, {2000, 2000, 0}};
    // A fraction is passed in on purpose: the call takes the variable by reference and writes the
    // rounded value back to it.
    double length = 1300.4;

    EXPECT_EQ(UpdatePlanTwinOfRoutePiece(piece, length, before, {}, {}), 0);

    EXPECT_EQ(length, 1300.0) << "rounded half up";
    EXPECT_EQ(Attr(twin, L"S304"), L"1300");
    EXPECT_EQ(Attr(twin, L"S401"), L"2500");
    // The section piece still carried 2000 although it was already drawn at 2500. The call updates
    // it too, so both documents give the same height.
    EXPECT_EQ(Attr(piece, L"S401"), L"2500");
    // The size is checked before the ends are read by index. The points come back in plan
    // coordinates, with y still 700, because a change of height does not move the twin in the
    // plan.
    const std::vector<Point3d> ends = tarvo::ConnectPointsOf(twin);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(ends[0].IsEqualTo(Point3d(1000, 700, 0)));
    EXPECT_TRUE(ends[1].IsEqualTo(Point3d(2300, 700, 0))) << "the far end follows by 300";
    ExpectSectionBack();
}

TEST_F(PlanTwinTest, ATwinWithoutLengthPointsFailsWithTheSectionBack)
{
    // PlanPart sets no length marks, and that is the only thing missing here: the link and the
    // attributes are in place.
    const host::ObjectId twin = PlanPart(L"RT-P01", {0, 0, 0}, 1, {{L"S401", L"1000"}});
    const host::ObjectId piece = sectionBuilder->Piece(L"RT-P01", {0, 1000, 0}, {800, 1000, 0}, 1,
                                                       {{L"S401", L"1000"}});
    Link(piece, twin, L"A");
    double length = 800.0;
    const SectionPieceBefore before{{0, 1000, 0}, {0, 1000, 0}, {800, 1000, 0},
                                    {0, 1000, 0}, {800, 1000, 0}};

    EXPECT_EQ(UpdatePlanTwinOfRoutePiece(piece, length, before, {}, {}), -1);
    // The failure must also go back through the switch, or the user would be left in the plan in
    // the middle of a drag.
    ExpectSectionBack();
    EXPECT_TRUE(PlanTwinStateValue().changedPieces.empty());

    // No link is written for this piece, so neither call can find a twin, and both return -1.
    const host::ObjectId unlinked = sectionBuilder->Piece(L"RT-P01", {0, 0, 0}, {10, 0, 0}, 1);
    EXPECT_EQ(UpdatePlanTwinOfRoutePiece(unlinked, length, before, {}, {}), -1);
    EXPECT_EQ(MovePlanTwinOfPart(unlinked, {50, 0, 0}), -1);
    ExpectSectionBack();
}

TEST_F(PlanTwinTest, TheProcessResetForgetsTheDirectionAndTheChangedTwins)
{
    const host::ObjectId twin = PlanPart(L"KK-001", {0, 0, 0}, 0, {{L"S401", L"0"}});
    const host::ObjectId part = SectionPart(L"KK-001", {0, 0, 0}, 0, {{L"S401", L"0"}});
    Link(part, twin, L"D");
    // The move comes first so that the reset has something to clear. The shift of 40 along section
    // x is taken off plan y: 0 - 40 = -40.
    ASSERT_EQ(MovePlanTwinOfPart(part, {40, 0, 0}), 0);
    EXPECT_TRUE(PositionOf(twin).IsEqualTo(Point3d(0, -40, 0))) << "D: plan y, opposite sense";
    ASSERT_EQ(PlanTwinStateValue().direction, 4);

    tarvo::ResetProcessState();

    EXPECT_EQ(PlanTwinStateValue().direction, 0);
    EXPECT_TRUE(PlanTwinStateValue().changedParts.empty());
}

TEST_F(PlanTwinTest, TheSwitchLocksOneDocumentAtATimeAndPutsTheSectionBack)
{
    auto& manager = host::DocumentManager::Get();
    {
        // The switch does its work in its constructor and undoes it in its destructor. The inner
        // block ends its life before ExpectSectionBack looks at the documents.
        const PlanDocumentSwitch inPlan(*plan);
        ASSERT_TRUE(inPlan.IsOpen());
        EXPECT_EQ(manager.Current(), plan);
        EXPECT_EQ(host::WorkingDatabase(), &plan->GetDatabase());
        EXPECT_EQ(plan->CurrentLock(), host::LockMode::Write);
        EXPECT_FALSE(host::AllowsWrite(section->CurrentLock())) << "one document locked at a time";
    }
    ExpectSectionBack();
}

}  // namespace

namespace tarvo::testing {
namespace {

// The section drawn by KX_DUCT_CONST from the plan (its section makers draw a marker per plan
// object, linked both ways with the view direction), the section then current and locked.
class PlanTwinOfDuctSectionTest : public LinkedSectionTest {
protected:
    void SetUp() override
    {
        LinkedSectionTest::SetUp();
        routeedit::ResetPlanTwinState();
        // The direction and the pick must both be set before the command runs, because the markers
        // are drawn and linked during run().
        Sections().directionCode = L"C";
        Pick({duct});
        const duct::DuctCommandRoutine run = duct::DuctCommandHandler(L"KX_DUCT_CONST");
        ASSERT_NE(run, nullptr);
        run();
        ASSERT_FALSE(markers.empty());
        auto& manager = host::DocumentManager::Get();
        // The command is finished by now, and the section is made current and locked to give the
        // state that a drag would start from.
        ASSERT_EQ(manager.SetCurrent(*section, false), host::Status::Ok);
        ASSERT_EQ(manager.Lock(*section), host::Status::Ok);
    }
    // Also runs when SetUp stopped before taking the lock, so the result of Unlock is ignored. The
    // unlocking, the state reset and the return to direction "A" come before the base class tears
    // down.
    void TearDown() override
    {
        (void)host::DocumentManager::Get().Unlock(*section);
        routeedit::ResetPlanTwinState();
        Sections().directionCode = L"A";
        LinkedSectionTest::TearDown();
    }
};

TEST_F(PlanTwinOfDuctSectionTest, TheDuctsTwinFollowsItsSectionMarker)
{
    // The marker the duct's own link names (the section may have been drawn more than once).
    const host::ObjectId marker =
        IdOfHandleText(section->GetDatabase(), PlaneHandleOf(duct));
    // The link is read from the duct to its marker here, the opposite way to the one
    // MovePlanTwinOfPart takes. A null id would mean that the command left no usable link on the
    // duct.
    ASSERT_FALSE(marker.IsNull());
    // Read before the move, since the expected y and z are the old ones. The opened reference is
    // released at the end of the statement, so the duct is not held open during the move.
    const host::Point3d at = host::OpenForRead<host::BlockReference>(duct)->Position();

    ASSERT_EQ(routeedit::MovePlanTwinOfPart(marker, {120, 300, 0}), 0);

    const host::Point3d now = host::OpenForRead<host::BlockReference>(duct)->Position();
    EXPECT_TRUE(now.IsEqualTo(host::Point3d(-120, at.y, at.z))) << "direction C: x negated";
    EXPECT_EQ(tarvo::pipe::PartAttribute(duct, L"S401"), L"3800") << "300 up from 3500";
    EXPECT_EQ(tarvo::pipe::PartAttribute(marker, L"S401"), L"3800");
    // The same conditions as ExpectSectionBack, written out because this fixture has a different
    // base class.
    EXPECT_EQ(host::DocumentManager::Get().Current(), section);
    EXPECT_EQ(host::WorkingDatabase(), &section->GetDatabase());
    EXPECT_EQ(section->CurrentLock(), host::LockMode::Write);
}

}  // namespace
}  // namespace tarvo::testing
