// The small routines over generated fitting groups: counting by kind, connection points, the
// 45-degree elbow arm, the reducer on a sloped section and the symbol kinds by block name.
#include "tarvo/duct/fitting/elbow45_arm.h"
#include "tarvo/duct/symbols/fitting_group_helpers.h"

#include "duct_route_builder.h"
#include "group_list_builder.h"
#include "ductform/gen/generators.h"
#include "fake_fitting_generators.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/fitting/fitting_generators.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Counting and connection points are tested on chains built by hand. The elbow arm is tested once
// with a fake generator, which records what it was asked for, and once with the shape library. The
// reducer test works through the section slope in the engine state.
class FittingGroupHelpers : public TarvoTest {};

TEST_F(FittingGroupHelpers, CountsEachKindAndReportsAnUnknownOne)
{
    GroupList list;
    list.Point(0, 0);
    list.Line(0, 0, 1, 1);
    list.Line(1, 1, 2, 2);
    list.Add(ductform::kKindCircle, {0, 0, 0, 5});
    list.Arc(0, 90);
    list.Add(ductform::kKindEllipse, {0, 0, 0, 5, 2, 0, 0, 360});
    list.Add(ductform::kKindText, {});
    list.Line(3, 3, 4, 4).hatchRole = 1;  // done: the total only
    // The message about the unknown kind goes to the transcript, so it is emptied first; the text
    // found below then comes from this call.
    host::Transcript::Get().Clear();
    // Starting at 9 shows that the counts are set by the call and not added to what was there.
    int points = 9, lines = 9, circles = 9, arcs = 9, ellipses = 9;
    // The chain has eight groups but the total is 7: six of known kinds and the done line. The
    // text is reported and left out of the total.
    EXPECT_EQ(DuctCore_CountFittingElements(list.Head(), points, lines, circles, arcs, ellipses),
              7);
    EXPECT_EQ(points, 1);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(circles, 1);
    EXPECT_EQ(arcs, 1);
    EXPECT_EQ(ellipses, 1);
    EXPECT_NE(host::Transcript::Get().Text().find(L"不明要素(type:9)"), std::wstring::npos);
}

TEST_F(FittingGroupHelpers, AChainWhollyDoneCountsEachGroupOnceAndNoKind)
{
    GroupList list;
    list.Point(0, 0).hatchRole = 1;
    list.Line(0, 0, 1, 1).hatchRole = 1;
    list.Add(ductform::kKindText, {}).hatchRole = 1;  // done, so not even reported
    host::Transcript::Get().Clear();
    int points = 0, lines = 0, circles = 0, arcs = 0, ellipses = 0;
    // The done mark is looked at before the kind. A done text is therefore in the total, unlike
    // the text in the test above, which is not done and is left out.
    EXPECT_EQ(DuctCore_CountFittingElements(list.Head(), points, lines, circles, arcs, ellipses),
              3);
    EXPECT_EQ(points + lines + circles + arcs + ellipses, 0);
    EXPECT_TRUE(host::Transcript::Get().Text().empty());
    // An empty chain is no error here and gives 0, whereas DuctCore_GetGroupConnectPoints answers
    // -1 for one.
    EXPECT_EQ(DuctCore_CountFittingElements(nullptr, points, lines, circles, arcs, ellipses), 0);
}

TEST_F(FittingGroupHelpers, ConnectionPointsAreThePointsOnTheConnectionLayer)
{
    GroupList list;
    list.Point(1, 1, ductform::kMeanConnection);
    list.Point(2, 2, ductform::kMeanOrigin);
    list.Point(3, 3, ductform::kMeanOutline);
    list.Line(0, 0, 9, 9, ductform::kMeanConnection);
    list.Point(4, 4, ductform::kMeanConnection);
    // The point put in beforehand must be gone afterwards: a successful call replaces the contents
    // and does not append.
    std::vector<Point3d> points{{7, 7, 7}};
    // 0 means success and is not a count. The line on the connection layer is passed over because
    // it is no point, and the two that qualify keep the order of the chain.
    EXPECT_EQ(DuctCore_GetGroupConnectPoints(list.Head(), points), 0);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(points[0].IsEqualTo(Point3d(1, 1, 0)));
    EXPECT_TRUE(points[1].IsEqualTo(Point3d(4, 4, 0)));
}

TEST_F(FittingGroupHelpers, AnEmptyChainGivesMinusOneAndLeavesThePoints)
{
    std::vector<Point3d> points{{7, 7, 7}};
    // On failure the old points remain, so a caller that skips the result could take them for new
    // ones.
    EXPECT_EQ(DuctCore_GetGroupConnectPoints(nullptr, points), -1);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_TRUE(points[0].IsEqualTo(Point3d(7, 7, 7)));
}

TEST_F(FittingGroupHelpers, TheRoundArmIsTheTangentOfHalfTheAngle)
{
    // Shape 0 is round. The arm is 400 x tan(22.5 degrees) = 400 x 0.41421 = 165.685.
    EXPECT_NEAR(DuctCore_Get45ElbowOffset(0, 400), 165.685424949, 1e-6);
    EXPECT_NEAR(DuctCore_Get45ElbowArm(0, 400), 165.685424949, 1e-6);
    EXPECT_EQ(DuctCore_Get45ElbowOffset(0, 0), 0.0);
}

TEST_F(FittingGroupHelpers, TheRectangularArmIsMeasuredOnAGeneratedElbow)
{
    // A failing generation gives the size; the record is the square elbow's.
    auto fake = tarvo_test::FakeFittingGenerators::Install();
    // The refusal is scripted before the call. The fake still records what it was asked, so the
    // fallback size and the record can be checked together.
    fake->scripts["LJD120"].answer = tarvo_test::FakeFittingGenerators::Answer::Refused;
    EXPECT_EQ(DuctCore_Get45ElbowOffset(1, 400), 400.0);
    ASSERT_EQ(fake->calls.size(), 1u);
    EXPECT_EQ(fake->calls[0].name, "LJD120");
    EXPECT_EQ(fake->calls[0].type, 1);
    // This refers into the fake's list of calls, so it must not be used once fake is replaced
    // further down.
    const std::vector<double>& r = fake->calls[0].record;
    ASSERT_GE(r.size(), 13u);
    EXPECT_EQ(r[0], 400);
    EXPECT_EQ(r[3], 400);
    EXPECT_EQ(r[4], 25);
    EXPECT_EQ(r[6], 200);  // the default radius of a 400 square: half of it
    EXPECT_EQ(r[7], 45);
    EXPECT_EQ(r[9], -99999);
    EXPECT_EQ(r[11], 25);
    EXPECT_EQ(r[12], 0);

    // The shape library's elbow: the arm is the distance to its first connection point, found
    // here on the generator's own list.
    duct::SetFittingGenerators(nullptr);
    const double arm = DuctCore_Get45ElbowArm(1, 400);
    // The generator takes a pointer to non-const values, so it gets a copy of the recorded sizes.
    std::vector<double> writable = r;
    KXGroup* groups = nullptr;
    ASSERT_EQ(LJD120(1, writable.data(), &groups), 0);
    // -1 means not found yet. A distance is never negative, so the loop ends at the first
    // connection point, and the check for more than 0 fails if there was none.
    double expected = -1;
    for (const KXGroup* n = groups; n != nullptr && expected < 0; n = n->next)
        if (n->meaning == ductform::kMeanConnection && n->item->kind == ductform::kKindPoint)
            expected = std::hypot(n->item->value[0], n->item->value[1], n->item->value[2]);
    // This list came straight from the generator and is the test's to free, which has to wait
    // until the distance has been read.
    KXFreeGroupAll(&groups);
    ASSERT_GT(expected, 0.0);
    EXPECT_NEAR(arm, expected, 1e-9);
    // 400 would be the fallback for a failed generation, so this proves that the arm was really
    // measured.
    EXPECT_NE(arm, 400.0);

    // The customer variant fills R1, SL and EL.
    duct::DuctOptions().rvmEngineVariant = true;
    fake = tarvo_test::FakeFittingGenerators::Install();
    fake->scripts["LJD120"].answer = tarvo_test::FakeFittingGenerators::Answer::Refused;
    EXPECT_EQ(DuctCore_Get45ElbowOffset(1, 300), 300.0);
    ASSERT_EQ(fake->calls.size(), 1u);
    // Position 12 was 0 in the record without the variant.
    EXPECT_EQ(fake->calls[0].record[12], -99999);
    EXPECT_EQ(fake->calls[0].record[14], -99999);
}

TEST_F(FittingGroupHelpers, TheReducerOnASlopeShortensOrLengthensByItsOffset)
{
    // len 1000, offset 100 at position 6; slope 30: sin 0.5, cos 0.866.
    struct Case {
        const char* name;
        int sloped;
        double angleDeg;
        int side;
        int type;
        double h1, h2, rise;
        double length;  // position 4 afterwards
    };
    // About 86.6. The adjusted length is 1000 x 0.5 = 500 plus or minus this, so 586.6 or 413.4.
    const double o = 100 * std::cos(std::numbers::pi / 6);
    // The first three rows leave the length alone. In the others the sign depends on the slope's
    // direction, the higher end, the side and the rise. Rising with the first end higher gives
    // plus, but a set side or a rise of 600 turns it to minus. Equal ends give minus in both
    // directions.
    const Case cases[] = {
        {"not sloped", 0, 30, 0, 1, 300, 200, 0, 1000},
        {"type 3", 1, 30, 0, 3, 300, 200, 0, 1000},
        {"flat slope", 1, 0, 0, 1, 300, 200, 0, 1000},
        {"rising, first end higher, small rise", 1, 30, 0, 1, 300, 200, 0, 500 + o},
        {"rising, first end higher, side set", 1, 30, 1, 2, 300, 200, 0, 500 - o},
        {"rising, first end higher, big rise", 1, 30, 0, 1, 300, 200, 600, 500 - o},
        {"rising, equal ends", 1, 30, 0, 1, 300, 300, 0, 500 - o},
        {"rising, first end lower, side clear", 1, 30, 0, 1, 200, 300, 0, 500 - o},
        {"rising, first end lower, side set", 1, 30, 1, 1, 200, 300, 0, 500 + o},
        {"falling, first end lower, small rise", 1, -30, 0, 1, 200, 300, 0, 500 + o},
        {"falling, first end higher, side set", 1, -30, 1, 1, 300, 200, 0, 500 + o},
        {"falling, equal ends", 1, -30, 1, 1, 300, 300, 0, 500 - o},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three values are written for each case: whether the section is sloped, the angle in
        // degrees, and the side.
        duct::DuctEngine().sectionSlope = {c.sloped, c.angleDeg, c.side};
        duct::FittingSizeRecord record{};
        record[1] = c.h1;
        record[3] = c.h2;
        record[4] = 1000;
        record[6] = 100;
        record[9] = c.rise;
        // The result is the length that was put in, 1000, even where the record changes. The
        // adjusted length has to be read from position 4.
        EXPECT_EQ(DuctCore_AdjustReducerForSlope(c.type, record), 1000);
        EXPECT_NEAR(record[4], c.length, 1e-9);
    }
}

// The kind is worked out from a block reference and the items attached to it, so these tests need
// a drawing with real blocks in it.
class SymbolKinds : public RouteDrawingTest {
protected:
    // A reference in model space to a new block of that name.
    host::ObjectId SymbolNamed(const std::wstring& name)
    {
        host::ObjectId block;
        {
            // The inner scope ends the write access to the block table before the model space is
            // opened for writing.
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(name));
            EXPECT_TRUE(added);
            block = *added;
        }
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto reference = std::make_unique<host::BlockReference>();
        (void)reference->SetBlockRecordId(block);
        auto id = space->AppendEntity(std::move(reference));
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and can't be
        // used in a function that returns one.
        EXPECT_TRUE(id);
        return *id;
    }
};

TEST_F(SymbolKinds, TheBlockNameAndItsParameterItemsGiveTheKind)
{
    tarvo_test::DuctRouteBuilder parts(Db());
    struct Case {
        const wchar_t* name;
        host::StringList para;
        int kind;
    };
    // RBS, RBSLU and RBSLD are settled by the name alone, in either letter case. RB45L and the
    // RBST names need their items: VsNo 4 or 5 gives 3, VsNo 6 gives 2, and RB45L without items
    // gives 0. With VsNo 1 the generator code decides, LJD440 giving 4 and LJD141 giving 0. The
    // number at the end of each name keeps the blocks apart in the one drawing.
    const Case cases[] = {
        {L"RBS-1", {}, 1},
        {L"rbslu-2", {}, 2},
        {L"RBSLD-3", {}, 3},
        {L"RB45L-4", {L"VsNo:4"}, 3},
        {L"RB45L-5", {L"VsNo:6"}, 2},
        {L"RB45L-6", {}, 0},
        {L"RBSTH-7", {L"VsNo:5"}, 3},
        {L"RBSTK-8", {L"VsNo:6"}, 2},
        {L"RBSTR-9", {L"VsNo:1", L"複線PG:LJD440"}, 4},
        {L"RBSTU-10", {L"VsNo:1", L"複線PG:LJD141"}, 0},
        {L"RBSTN-11", {L"複線PG:LJD461"}, 0},
        {L"KK-FAN", {}, 5},
        {L"RBHP-12", {}, 4},
        {L"RB-13", {}, 4},
        {L"RBL-14", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        const host::ObjectId part = SymbolNamed(c.name);
        parts.SetDuctPara(part, c.para);
        EXPECT_EQ(DuctCore_GetSymbolKind(part), c.kind);
    }
    // A null id is accepted and gives 0, the same answer as for a block of no known kind.
    EXPECT_EQ(DuctCore_GetSymbolKind(host::ObjectId()), 0);
}

}  // namespace
}  // namespace tarvo::testing
