// The rubber band and the fitting preview of the flexible-duct drag on pointer moves, the census
// of its previews, and a frame of the drag pictured.
#include "tarvo/flexduct/route/kduct_drag_preview.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kduct_drag_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"
#include "tarvo/flexduct/flex_drag_forms.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/symbol_table.h"
#include "host/editor/canvas_world_draw.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"

#include "tarvo/flexduct/core/flex_drag_utils.h"
#include "tarvo/flexduct/core/flex_symbol_tally.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace flex = tarvo::duct::flex;
using Pick = KDuctFittingPreview;

// Previews are built here as a drag holds them: block references in the drag's list whose block
// name tells the kind and whose marks give the connection points. The rubber band has to be
// appended after them, because RubberBand() takes the last entity of the list.
class KDuctDragPreviewTest : public KDuctDragTest {
protected:
    // A symbol preview: a reference (outside the drawing) to block name with connection points.
    std::unique_ptr<host::BlockReference> Symbol(const std::wstring& name,
                                                 const std::vector<host::Point3d>& ports,
                                                 const host::Point3d& at = {})
    {
        // The marks go on the KXCONECT_LAYER layer as point entities, the same form AddMarkBlock
        // uses for blocks in the drawing.
        auto record = std::make_unique<host::BlockRecord>(name);
        for (const host::Point3d& port : ports) {
            auto mark = std::make_unique<host::PointEntity>();
            (void)mark->SetPosition(port);
            (void)mark->SetLayer(KXCONECT_LAYER);
            (void)record->AppendEntity(std::move(mark));
        }
        // Adding must report Added, so a block name can be used only once within a test. That is
        // why the names in the tables below carry running numbers.
        EXPECT_EQ(hostutil::AddBlockRecord(std::move(record)), hostutil::BlockAdding::Added);
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        EXPECT_TRUE(table);
        // The record was moved into the drawing above, so its id has to be looked up by name.
        const auto id = table->GetId(name);
        EXPECT_TRUE(id);
        // The checks above are EXPECTs because a function that returns a value cannot use ASSERT.
        // After a failed lookup the code therefore still gets here, and the null id avoids reading
        // an empty result.
        return std::make_unique<host::BlockReference>(at, id ? *id : host::ObjectId{});
    }
    // release() gives the reference up to the drag's list, so the test keeps no pointer to it. The
    // tag is the text stored with the entity; only the start fitting test depends on its value,
    // and it appends its symbols itself.
    void AppendSymbol(const std::wstring& name, const std::vector<host::Point3d>& ports,
                      const wchar_t* tag = L"HXX name")
    {
        (void)drag->Append(Symbol(name, ports).release(), tag);
    }
    int Update(const host::Point3d& point, const host::ObjectIdList& parts)
    {
        // The point has to be set before the call: the band's new end comes from the drag data,
        // not from the line that is passed in.
        drag->Data().point = point;
        return KDuctCore_UpdateRubberBandPiece(&drag->Data(), palette, RubberBand(), parts);
    }
};

TEST(KDuctPendingSymbols, BlockNamesCountByTheLettersAfterRB)
{
    struct Case {
        const wchar_t* name;
        int KDuctPendingSymbols::*count;  // null: counts nothing
    };
    // The longer spelling decides: RBHPH counts as rbhh and not also as rbh, while RBHPR and RBHPW
    // count nowhere. RB45L goes to rb4 and not to rbl, RBS without a further letter counts
    // nothing, lower case is accepted, and RB must stand at the start, so XRBL is passed over.
    const Case cases[] = {
        {L"RB45L-1", &KDuctPendingSymbols::rb4},
        {L"RB9L-2", &KDuctPendingSymbols::rb9},
        {L"RBC-3", &KDuctPendingSymbols::rbc},
        {L"RBHP-4", &KDuctPendingSymbols::rbh},
        {L"RBH", &KDuctPendingSymbols::rbh},
        {L"RBHPH-5", &KDuctPendingSymbols::rbhh},
        {L"RBHPR-6", nullptr},
        {L"RBHPW-7", nullptr},
        {L"RBL-8", &KDuctPendingSymbols::rbl},
        {L"RBMS-9", &KDuctPendingSymbols::rbms},
        {L"rbt-10", &KDuctPendingSymbols::rbt},
        {L"RBV-11", &KDuctPendingSymbols::rbv},
        {L"RBSL-12", &KDuctPendingSymbols::rbsl},
        {L"RBST-13", &KDuctPendingSymbols::rbst},
        {L"RBS-14", nullptr},
        {L"RT-15", nullptr},
        {L"XRBL", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        KDuctPendingSymbols counts;
        KDuctCore_CountPendingSymbol(c.name, counts);
        // Adding up all eleven counters shows that a name raised no second counter, which the
        // check of the expected one alone would miss.
        const int total = counts.rb4 + counts.rb9 + counts.rbc + counts.rbh + counts.rbhh +
                          counts.rbl + counts.rbms + counts.rbsl + counts.rbst + counts.rbt +
                          counts.rbv;
        EXPECT_EQ(total, c.count != nullptr ? 1 : 0);
        if (c.count != nullptr) {
            EXPECT_EQ(counts.*(c.count), 1);
        }
    }
}

TEST(KDuctFittingPreviewChoice, TheFirstMatchingRuleOfTheLastPartsKindPicksTheBuilder)
{
    using S = KDuctPendingSymbols;
    // Builds a set of counters with 1 in each named member, so a row lists just the symbols that
    // are pending.
    auto with = [](std::initializer_list<int S::*> members) {
        S counts;
        for (int S::*member : members)
            counts.*member = 1;
        return counts;
    };
    struct Case {
        const char* why;
        int kind;
        S counts;
        int riser;
        int pending;
        Pick expected;
    };
    // Rows with several counters set check the order of the rules: rb4 wins although rbl and rbsl
    // are pending too. The same counters can lead elsewhere after another kind: rbv with rbt gives
    // the square-round tee after kinds 1 and 2 but kSymbolCross after kind 3. kNone means the kind
    // has rules and none gave a builder; kNoRule is the answer for kinds 4 and -1.
    const Case cases[] = {
        {"equipment riser", 0, with({&S::rbsl}), 1, 16, Pick::kEquipmentRiser},
        {"stretched riser", 0, with({&S::rbsl}), 1, 17, Pick::kEquipmentRiserStretch},
        {"equipment without riser", 0, with({&S::rbsl}), 0, 16, Pick::kNone},
        {"45 before all", 1, with({&S::rb4, &S::rbl, &S::rbsl}), 0, 0, Pick::k45Symbol},
        {"slope tee", 1, with({&S::rbsl, &S::rbt}), 0, 0, Pick::kSlopeTee},
        {"slope stand", 1, with({&S::rbsl, &S::rbst}), 0, 0, Pick::kStand},
        {"hopper step", 1, with({&S::rbhh, &S::rbl}), 0, 0, Pick::kHopperStep},
        {"offset", 1, with({&S::rbms, &S::rbl}), 0, 0, Pick::kOffset},
        {"square-round tee", 1, with({&S::rbv, &S::rbt}), 0, 0, Pick::kSquareRoundTee},
        {"square-round with offset tee", 1, with({&S::rbv, &S::rbms, &S::rbt}), 0, 0, Pick::kNone},
        {"plain elbow", 1, with({&S::rbl}), 0, 0, Pick::kRouteElbow},
        {"plain tee", 1, with({&S::rbt}), 0, 0, Pick::kRouteTee},
        {"piece, nothing pending", 1, S{}, 0, 0, Pick::kNone},
        {"elbow symbol, hopper tee", 2, with({&S::rbh, &S::rbt}), 0, 0, Pick::kSymbolHopperTee},
        {"elbow symbol, offset tee", 2, with({&S::rbms, &S::rbt}), 0, 0, Pick::kNone},
        {"elbow symbol, elbow", 2, with({&S::rbl}), 0, 0, Pick::kSymbolElbowL},
        {"elbow symbol, nothing", 2, S{}, 0, 0, Pick::kSymbolElbow},
        {"elbow symbol, square-round", 2, with({&S::rbv, &S::rbl}), 0, 0, Pick::kSquareRoundElbow},
        {"elbow symbol, slope", 2, with({&S::rbsl}), 0, 0, Pick::kSymbolElbow},
        {"tee symbol, hopper cross", 3, with({&S::rbh, &S::rbc}), 0, 0, Pick::kSymbolHopperCross},
        {"tee symbol, tee", 3, with({&S::rbt}), 0, 0, Pick::kSymbolTee},
        {"tee symbol, offset tee", 3, with({&S::rbms, &S::rbt}), 0, 0, Pick::kSymbolCross},
        {"tee symbol, square-round", 3, with({&S::rbv, &S::rbc}), 0, 0, Pick::kSquareRoundTee},
        {"tee symbol, square-round offset", 3, with({&S::rbv, &S::rbms}), 0, 0,
         Pick::kSquareRoundTee},
        {"tee symbol, square-round tee", 3, with({&S::rbv, &S::rbt}), 0, 0, Pick::kSymbolCross},
        {"elbow symbol, square-round tee", 2, with({&S::rbv, &S::rbt}), 0, 0,
         Pick::kSquareRoundTee},
        {"elbow symbol, square-round alone", 2, with({&S::rbv}), 0, 0, Pick::kSymbolElbow},
        {"riser, slope", 5, with({&S::rbsl, &S::rbst}), 0, 0, Pick::kRiserInclineElbow},
        {"riser, stand", 5, with({&S::rbst}), 0, 0, Pick::kRiserTee},
        {"riser, nothing", 5, S{}, 0, 0, Pick::kNone},
        {"cross symbol", 4, with({&S::rbl}), 0, 0, Pick::kNoRule},
        {"no part kind", -1, S{}, 0, 0, Pick::kNoRule},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(KDuctCore_PickFittingPreview(c.kind, c.counts, c.riser, c.pending), c.expected);
    }
}

TEST_F(KDuctDragPreviewTest, TheCensusCountsVisibleAndPresentPreviews)
{
    // Order matters: the RBV goes in first and is then disabled at index 0. It must still count as
    // first, but not as pending.
    AppendSymbol(L"RBV-1", {{0, 0, 0}});
    drag->SetEntEnable(0, 0);
    AppendSymbol(L"RBHP-1", {{0, 0, 0}});
    AppendSymbol(L"RBSTH-1", {{0, 0, 0}});
    AppendSymbol(L"RBSTN-1", {{0, 0, 0}});
    AppendSymbol(L"RBSL-1", {{0, 0, 0}});
    AppendSymbol(L"RB45L-1", {{0, 0, 0}});
    AppendSymbol(L"RBTD-1", {{0, 0, 0}});
    // Index 6 is the RBTD, the seventh preview added. Disabled, it stays present but is no longer
    // visible.
    drag->SetEntEnable(6, 0);
    KDuctPreviewCensus census;
    ASSERT_EQ(KDuctCore_CountPreviewKinds(drag.get(), census), 0);
    EXPECT_EQ(census.rbhpState, 1);
    EXPECT_FALSE(census.rbvPending);
    EXPECT_TRUE(census.rbvFirst);
    EXPECT_TRUE(census.rbtdPresent);
    EXPECT_FALSE(census.rbtdVisible);
    EXPECT_EQ(census.elbows45, 1);
    EXPECT_EQ(census.rbsthCount, 1);
    EXPECT_EQ(census.rbstnCount, 1);
    EXPECT_EQ(census.otherRisers, 1);
    EXPECT_TRUE(census.hopperWithRiser);

    // The other risers stand at 1 from the RBSL. This call takes them to 0, so the next RBS name
    // tests the lower limit.
    KDuctCore_ConsumePreviewKind(L"RBSTN-1", 1, census);
    EXPECT_EQ(census.rbstnCount, 1) << "an RBS preview lowers only the other risers";
    EXPECT_EQ(census.otherRisers, 0);
    KDuctCore_ConsumePreviewKind(L"RBSL-1", 1, census);
    EXPECT_EQ(census.otherRisers, 0);  // never below 0
    KDuctCore_ConsumePreviewKind(L"rbhp-1", 1, census);
    EXPECT_EQ(census.rbhpState, 0);
    // RBTD marks itself as used, and the RBMS consumed after it clears the mark. The mark
    // therefore holds only until the next other name, and the order of these calls matters.
    KDuctCore_ConsumePreviewKind(L"RBTD-1", 0, census);
    EXPECT_TRUE(census.rbtdUsed);
    KDuctCore_ConsumePreviewKind(L"RBMS-1", 1, census);
    EXPECT_FALSE(census.rbtdUsed) << "the next other name resets the used RBTD";
    // Without a drag the count gives -1 instead of reading the list.
    EXPECT_EQ(KDuctCore_CountPreviewKinds(nullptr, census), -1);
}

TEST_F(KDuctDragPreviewTest, TheTallyFollowsTheEnabledFlagsAndTheOrder)
{
    AppendSymbol(L"RBV-1", {{0, 0, 0}});
    drag->SetEntEnable(0, 0);  // disabled, yet first
    AppendSymbol(L"RBHP-1", {{0, 0, 0}});
    drag->SetEntEnable(1, 0);
    AppendSymbol(L"rbhp-2", {{0, 0, 0}});  // the last RBHP wins: enabled
    AppendSymbol(L"RBSTD-1", {{0, 0, 0}});
    drag->SetEntEnable(3, 0);  // disabled, still up/down
    AppendSymbol(L"RBSTH-1", {{0, 0, 0}});
    drag->SetEntEnable(4, 0);  // disabled: counts nowhere
    AppendSymbol(L"RBV-2", {{0, 0, 0}});  // after an enabled entity
    AppendSymbol(L"RBSTH-2", {{0, 0, 0}});
    KDuctSymbolTally tally;
    // Values the scan has to replace: rbvFirst must rise to 1 and standCount must fall from 7 to
    // 0. Results left over from an earlier scan may not be added to.
    tally.rbvFirst = 0;
    tally.standCount = 7;  // started again by the scan
    KDuctCore_CountPreviewSymbols(drag.get(), tally);
    // The hopper state is 1 from rbhp-2, although RBHP-1 is disabled. rbvFirst comes from the
    // disabled RBV-1 at index 0 and rbvEnabled from RBV-2. Of the two RBSTH previews only the
    // enabled one counts, which gives 1 and not 2.
    EXPECT_EQ(tally.hopperState, 1);
    EXPECT_EQ(tally.rbvFirst, 1);
    EXPECT_EQ(tally.rbvEnabled, 1);
    EXPECT_EQ(tally.rbstUpDown, 1);
    EXPECT_EQ(tally.standCount, 0);
    EXPECT_EQ(tally.rbsthCount, 1);
    EXPECT_EQ(tally.hopperStandTees, 1);

    // Consuming an RBTD sets the flag to 2, a value apart from plain on and off, and the next
    // other name sets it back to 0.
    KDuctCore_ConsumeSymbol(L"RBTD-1", tally);
    EXPECT_EQ(tally.rbtdEnabled, 2);
    KDuctCore_ConsumeSymbol(L"RBMS-1", tally);
    EXPECT_EQ(tally.rbtdEnabled, 0);
    // Using up the hopper also clears the stand tees counted with it, from 1 to 0, so the two
    // values have to be kept in step.
    KDuctCore_ConsumeSymbol(L"RBHP-1", tally);
    EXPECT_EQ(tally.hopperState, 0);
    EXPECT_EQ(tally.hopperStandTees, 0);

    // The flags alone do not decide: RBTD with both at 0 is no tee riser, rbth with the second at
    // 1 is one, and a plain RBT is none even with both set.
    EXPECT_FALSE(KDuctCore_IsTeeRiserSymbol(L"RBTD-1", 0, 0));
    EXPECT_TRUE(KDuctCore_IsTeeRiserSymbol(L"rbth-1", 0, 1));
    EXPECT_FALSE(KDuctCore_IsTeeRiserSymbol(L"RBT-1", 1, 1));
}

TEST_F(KDuctDragPreviewTest, TheLetterCounterCountsEveryKindInItsCounter)
{
    for (const wchar_t* name : {L"RBHPRR-1", L"RBHPW-1", L"RBHPHI-2", L"RBHP-3", L"RBX-1",
                                L"RBL-1", L"RBSL-1", L"RBST-1", L"RBMS-1", L"RB45L-1"})
        AppendSymbol(name, {{0, 0, 0}});
    // Started at 9 so that a counter the call adds to without clearing, or does not write at all,
    // shows up as wrong.
    int c[11] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(KDuctCore_CountPreviewKinds(drag.get(), c[0], c[1], c[2], c[3], c[4], c[5], c[6],
                                          c[7], c[8], c[9], c[10]),
              10)
        << "every preview is in the result, counted or not";
    // elbow, tee, cross, incline, riser tee, hopper, square-to-round, 45, 90, hidden hopper,
    // offset
    const int expected[11] = {1, 0, 0, 1, 1, 1, 0, 1, 0, 1, 1};
    // The expected counters add up to 7 while the call returned 10, so three of the ten names are
    // in the result only.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(c[i], expected[i]) << "counter " << i;
}

TEST_F(KDuctDragPreviewTest, TheReducerOffsetSignFollowsTheSideAlignmentCounter)
{
    // The reducer's port nearest the band's end at (200, 0), its other port 50 across.
    struct Case {
        const wchar_t* name;
        int counter;
        double currentWidth;
        double previousWidth;
        double expected;
    };
    // The offset is the 50 between the two ports. Counter 1 with the width going from 400 to 300
    // gives +50; counter 2 or a widening turns the sign, and both together turn it back. The
    // counter works modulo 3, so 4 acts as 1, and 0 means no offset. An RBHPRR gives 0 whatever
    // the counter says.
    const Case cases[] = {
        {L"RBHP-1", 1, 300, 400, 50},  {L"RBHP-2", 2, 300, 400, -50}, {L"RBHP-3", 0, 300, 400, 0},
        {L"RBHP-4", 1, 400, 300, -50}, {L"RBHP-5", 2, 400, 300, 50},  {L"RBHP-6", 4, 300, 400, 50},
        {L"RBHPRR-7", 1, 300, 400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        // The drag is used again for every row, so the last row's reducer and band must go first,
        // or the old reducer would be measured as well.
        drag->RemoveAll(1);
        // The reducer is appended before the band, so the band stays the last entity, where Update
        // looks for it.
        AppendSymbol(c.name, {{0, 50, 0}, {200, 0, 0}});
        ASSERT_NE(KDuctCore_AppendRubberBand({0, 0, 0}, {1000, 0, 0}, &drag->Data(), palette),
                  nullptr);
        palette.m_sideAlignCounter = c.counter;
        State().currentWidth = c.currentWidth;
        State().previousWidth = c.previousWidth;
        (void)Update({1000, 0, 0}, {});
        // The state keeps its value between rows. The rows expecting 0 come after rows that left
        // -50 or 50, so they also show that the offset is cleared and not just left unset.
        EXPECT_DOUBLE_EQ(State().reducerOffset, c.expected);
        // The narrowing flag is checked only where an offset applies: the counter is not a
        // multiple of 3, and the fifth letter of the name is the dash, which leaves out RBHPRR.
        if (c.counter % 3 != 0 && c.name[4] == L'-') {
            EXPECT_EQ(State().reducerNarrows, c.currentWidth < c.previousWidth);
        }
    }
}

TEST_F(KDuctDragPreviewTest, AnRbhprrFollowUpMovesTheBandOffAt75Or105Degrees)
{
    const host::ObjectId piece = builder->Piece(L"RT-0001", {-1000, 0, 0}, {0, 0, 0}, 2,
                                                {{L"S016", L"MARU"}, {L"S120", L"150"}});
    const host::ObjectId elbow = builder->PartAt(L"RBL-0001", {0, 0, 0}, {{0, 0, 0}}, 2,
                                                 {{L"S016", L"MARU"}, {L"S120", L"150"}});
    struct Case {
        const char* why;
        bool followUp;
        host::Point3d leftEdge;
        double turnDeg;
    };
    // A left edge at y = 75 turns the angle 15 degrees past square, one at y = -75 turns it 15
    // degrees short. Without a follow-up the edge has no such effect and the angle stays at 90.
    const Case cases[] = {
        {"no follow-up: square to the band", false, {0, 75, 0}, 90},
        {"follow-up turning back", true, {0, 75, 0}, 105},
        {"follow-up turning on", true, {0, -75, 0}, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        drag->RemoveAll(1);
        // The band starts with no length at the origin, so both of its ends checked below must
        // come from the update.
        ASSERT_NE(KDuctCore_AppendRubberBand({0, 0, 0}, {0, 0, 0}, &drag->Data(), palette),
                  nullptr);
        // The palette's mode and the remembered one are both 1, so the move sees no change of side
        // mode.
        palette.m_sideAlignMode = 1;
        State().rememberedSideMode = 1;
        State().rbhprrFollowUp = c.followUp;
        State().sideLeft = c.leftEdge;
        palette.m_dragBasePoint = {0, 0, 0};
        (void)Update({1000, 0, 0}, {piece, elbow});
        // The band moves by -75 along the turned direction, 75 being half the diameter of 150. At
        // 90 degrees the start goes to (0, -75), at 105 to about (19.4, -72.4) and at 75 to about
        // (-19.4, -72.4).
        const host::Point3d expected =
            host::PolarPoint(host::Point3d(0, 0, 0), host::DegToRad(c.turnDeg), -75.0);
        ASSERT_NE(RubberBand(), nullptr);
        EXPECT_NEAR(RubberBand()->Start().x, expected.x, 1e-9);
        EXPECT_NEAR(RubberBand()->Start().y, expected.y, 1e-9);
        // The end moves by the same step as the start, so the band keeps its direction and its
        // length of 1000.
        const host::Point3d end =
            host::PolarPoint(host::Point3d(1000, 0, 0), host::DegToRad(c.turnDeg), -75.0);
        EXPECT_NEAR(RubberBand()->End().x, end.x, 1e-9);
        EXPECT_NEAR(RubberBand()->End().y, end.y, 1e-9);
    }
}

TEST_F(KDuctDragPreviewTest, ARiserSymbolTurnsTheFittingAngleUnlessPlacedAlone)
{
    struct Case {
        const char* why;
        host::StringList para;
        double expected;
    };
    // The symbol is placed at 30 degrees. In a route it is turned by three quarters, 30 + 270 =
    // 300; the entry for a symbol placed alone keeps the 30.
    const Case cases[] = {
        {"placed in a route", {L"複線角度:0"}, 300},
        {"placed alone", {L"単独配置:1"}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        kxcomn_test::PartSpec spec;
        spec.name = L"RBS-0001";
        spec.connectMarks = {{0, 0, 0}};
        spec.rotationDeg = 30;
        spec.linkKind = 2;
        const host::ObjectId riser = builder->Place(spec);
        ASSERT_EQ(hostutil::WriteXDataStrings(riser, L"KX_DUCTPARA", c.para),
                  hostutil::XDataWrite::Written);
        // Prepared again for each row, which also gives RubberBand() a line to return.
        PrepareDrag();
        EXPECT_EQ(KDuctCore_ChooseFittingPreview(&drag->Data(), palette, RubberBand(), {riser}), 0);
        EXPECT_DOUBLE_EQ(State().fittingAngleDeg, c.expected);
        EXPECT_DOUBLE_EQ(State().symbolAngleDeg, c.expected);
    }
    // With no parts there is no last part to choose by, and the call reports -1.
    EXPECT_EQ(KDuctCore_ChooseFittingPreview(&drag->Data(), palette, RubberBand(), {}), -1);
}

TEST_F(KDuctDragPreviewTest, AStartFittingIsRebuiltOnlyForATagOfTheTable)
{
    const host::ObjectId piece = builder->Piece(L"RT-0001", {-1000, 0, 0}, {0, 0, 0}, 2,
                                                {{L"S016", L"MARU"}, {L"S120", L"150"}});
    host::Point3d a;
    host::Point3d b;
    ASSERT_EQ(RuleComn_rootPoint(piece, a, b, false), 0);
    // A rebuilt start fitting is the preview kind's pieces (by their tags) and a new band pair.
    struct Case {
        const wchar_t* tag;
        bool rebuilt;
        bool armsEndPoint;
        std::vector<std::wstring> pieceTags;
    };
    // The tag's leading letters decide. LXX and TXX are known and rebuilt; QLX is not, although it
    // has an L further on. Of these rows only LXX leaves the end-point callback waiting.
    const Case cases[] = {
        {L"ZZZ elbow", false, false, {}},
        {L"LXX elbow", true, true, {L"LXX", L"BXX"}},
        {L"TXX tee", true, false, {L"TXX"}},
        {L"QLX elbow", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.tag));
        // Needed in every row: the LXX row ends with the end-point callback in the list, and the
        // TXX row after it expects a different one there.
        PrepareDrag();
        // Clears what the set-up appended, so that the fitting comes first and the band after it.
        // The block name takes the tag's first letter, which keeps the four names different.
        drag->RemoveAll(1);
        (void)drag->Append(Symbol(std::wstring(L"RBL-S") + c.tag[0], {{0, 0, 0}}).release(), c.tag);
        ASSERT_NE(KDuctCore_AppendRubberBand({0, 0, 0}, {0, 0, 0}, &drag->Data(), palette),
                  nullptr);
        palette.m_dragBasePoint = {0, 0, 0};
        const int before = drag->Length();
        EXPECT_EQ(KDuctCore_FitStartFittingToTarget(&drag->Data(), {piece}, palette, {500, 500, 0}),
                  0);
        const int pieces = static_cast<int>(c.pieceTags.size());
        // A rebuilt fitting replaces the old entities instead of adding to them: LXX gives 2
        // pieces and the band pair, 4 in all, and TXX gives 1 + 2 = 3. An unknown tag leaves the
        // length as it was.
        EXPECT_EQ(drag->Length(), c.rebuilt ? pieces + 2 : before);
        if (c.rebuilt) {
            // The second condition stops the loop from reading past the list when the length check
            // above has already failed, as an EXPECT does not end the test.
            for (int i = 0; i < pieces && i < drag->Length(); ++i) {
                std::wstring text;
                (void)drag->At(i, nullptr, &text);
                EXPECT_EQ(text.substr(0, text.find(L' ')), c.pieceTags[static_cast<std::size_t>(i)])
                    << i;
            }
            ASSERT_NE(RubberBand(), nullptr);
            EXPECT_TRUE(Same(RubberBand()->End(), host::Point3d(500, 500, 0)));
            // Compared with the palette's base point as it stands after the call, because band and
            // palette must agree on where the route goes on.
            EXPECT_TRUE(Same(RubberBand()->Start(), palette.m_dragBasePoint));
        }
        const auto& list = flex::KDuctRouteCallbacks();
        // Has to be an ASSERT, since front() on an empty list is undefined.
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list.front() == &KDuctCore_RouteEndPointCallback, c.armsEndPoint);
    }
}

TEST_F(KDuctDragPreviewTest, ADragFrameIsPictured)
{
    PrepareDrag();
    // The accepted point starts the route at the origin; only then does the move have a piece and
    // a band to lay out towards (2000, 800).
    ASSERT_EQ(AcceptAt({0, 0, 0}), 0);
    ASSERT_EQ(MoveTo({2000, 800, 0}), 0);
    // The preview re-layout only moves the piece block's fixed content.
    auto* piece = dynamic_cast<host::BlockReference*>(drag->At(drag->Length() - 2));
    ASSERT_NE(piece, nullptr);
    {
        auto block = host::OpenForRead<host::BlockRecord>(piece->BlockRecordId());
        ASSERT_TRUE(block);
        // The block must hold just its fixed number of marks after the move; a larger count would
        // mean that each pointer move adds entities to it.
        EXPECT_EQ(static_cast<int>(block->EntityIds().size()), flex::kKDuctPieceMarkCount);
    }
    const int widthPx = 400;
    const int heightPx = 200;
    host::Canvas canvas(widthPx, heightPx);
    host::Matrix3d toPixel;
    const double scale = 0.15;
    // Pixel x is 50 + 0.15x and pixel y is 170 - 0.15y, the minus because pixel rows count
    // downwards. The route's ends fall on (50, 170) and (350, 50), inside the 400 by 200 picture.
    toPixel(0, 0) = scale;
    toPixel(0, 3) = 50;
    toPixel(1, 1) = -scale;
    toPixel(1, 3) = 170;
    host::CanvasWorldDraw draw(canvas, toPixel, &Db());
    // Set before the loop, so that every entity is drawn in its dragging state.
    draw.SetDragging(true);
    for (int i = 0; i < drag->Length(); ++i)
        draw.Draw(*drag->At(i));
    const std::filesystem::path png = Root() / "flex_drag_frame.png";
    // An ASSERT, because file_size below throws if the file is not there.
    ASSERT_TRUE(canvas.SavePng(host::PathToText(png)));
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    // The band from (0, 0) to (2000, 800) crosses the picture: a pixel on it is inked.
    const host::Bitmap picture = canvas.RenderToBitmap();
    // Pixel (200, 110) is the point (1000, 400) in the drawing, the middle of the band.
    EXPECT_NE(picture.At(50 + 150, 170 - 60), (host::Rgba{255, 255, 255, 255}));
    // The corner pixel lies at about (-300, 1100), away from the route, and must still be white.
    // Without this check a picture filled with one colour would pass.
    EXPECT_EQ(picture.At(5, 5), (host::Rgba{255, 255, 255, 255}));
}

}  // namespace
}  // namespace tarvo::testing
