// The reducer, offset, transition and route joint calculators: each row of a family table is
// checked for code, type, record members and what the recording generator was handed; refused
// sizes and materials never reach the dispatch, and a failing dispatch clears the type.
#include "tarvo/duct/fitting/straight_fitting_geometry.h"

#include "fake_dispatch_checks.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace tarvo::testing {
namespace {

using duct::FittingCalcInput;
using duct::FittingCalcResult;
using duct::FittingCalcSizes;
using duct::HopperMarker;
using duct::HopperRequest;
using duct::StraightFittingValues;
using tarvo_test::FakeFittingGenerators;

using StraightMembers = tarvo_test::RecordMembers;

// The calculators write sizes, code and type into out and then call a generator by its code. The
// fake generators installed here stand in its place and keep the arguments of each call, so a test
// can compare the record with what was handed on.
class StraightFittingGeometry : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fake = FakeFittingGenerators::Install();
    }
    void TearDown() override
    {
        // The groups belong to out and are freed before the base fixture is taken down.
        KXFreeGroupAll(&out.groups);
        TarvoTest::TearDown();
    }

    // Clears the results and the recorded calls between rows. It leaves values and the fake's
    // scripts alone, so settings made there last until a test changes them.
    void Reset()
    {
        // Must come before out is overwritten, or the pointer to the groups is lost and they leak.
        KXFreeGroupAll(&out.groups);
        out = FittingCalcResult{};
        // ExpectDispatched wants exactly one call, so earlier ones must go.
        fake->calls.clear();
    }

    // Leaves the diameters at their defaults; the transition tests add them by hand.
    static FittingCalcInput Rect(double w1, double h1, double w2, double h2)
    {
        FittingCalcInput input;
        input.sizes.w1 = w1;
        input.sizes.h1 = h1;
        input.sizes.w2 = w2;
        input.sizes.h2 = h2;
        return input;
    }
    static FittingCalcInput Round(double d1, double d2)
    {
        FittingCalcInput input;
        input.sizes.d1 = d1;
        input.sizes.d2 = d2;
        return input;
    }

    // Checks just the members listed. A row may name only the few that set it apart from its
    // neighbours, and the rest go unchecked.
    void ExpectRecord(StraightMembers members) const
    {
        for (const auto& [member, value] : members)
            EXPECT_DOUBLE_EQ(value, out.record[member]) << "member " << member;
    }
    // The generator of code was called once with the members as given and drew groups.
    void ExpectDispatched(const wchar_t* code, int type, StraightMembers members) const
    {
        tarvo_test::ExpectSingleCall(*fake, code, type, members);
        EXPECT_NE(nullptr, out.groups);
    }

    std::shared_ptr<FakeFittingGenerators> fake;
    FittingCalcResult out;
    StraightFittingValues values;
};

TEST_F(StraightFittingGeometry, RectangularReducerRows)
{
    // Member 4 is the sideways shift, half the width step: (400 - 300) / 2 = 50 for alignment 1,
    // -50 for alignment 2 and 0 when centred. The sign turns when the piece grows: 300 to 500 with
    // alignment 1 gives -100. Member 8 is the rise, (400 - 200) / 2 = 100.
    const struct {
        const char* what;
        double w1, h1, w2, h2;
        int alignment;
        bool reversed;
        StraightMembers record;
    } rows[] = {
        // 400 -> 300 is reversed: the 300 end comes first; alignment 1 shifts by half the step.
        {"reversed, alignment 1",
         400,
         300,
         300,
         300,
         1,
         true,
         {{0, 300},
          {1, 300},
          {2, 400},
          {3, 300},
          {4, 50},
          {5, 450},
          {6, 25},
          {7, 25},
          {8, 0},
          {9, 25},
          {10, 25},
          {11, 0}}},
        {"reversed, alignment 2", 400, 300, 300, 300, 2, true, {{4, -50}}},
        {"reversed, centred", 400, 300, 300, 300, 0, true, {{4, 0}}},
        // Growing 300 x 200 -> 500 x 400: the palette-less height reference 3 centres the rise.
        {"growing, heights differ",
         300,
         200,
         500,
         400,
         1,
         false,
         {{0, 300}, {1, 200}, {2, 500}, {3, 400}, {4, -100}, {8, 100}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Reset();
        // Seeded with the opposite of the expected answer, so the row fails if the calculator does
        // not write the flag. The other tables with a reversed column do the same.
        bool reversed = !row.reversed;
        HopperRequest request;
        request.alignment = row.alignment;
        // The first argument selects the rectangular family; false selects the round one.
        EXPECT_EQ(0, duct::CalcHopperGeometry(true, request, values,
                                              Rect(row.w1, row.h1, row.w2, row.h2), reversed, out));
        EXPECT_EQ(row.reversed, reversed);
        EXPECT_EQ(L"LJD110", out.code);
        EXPECT_EQ(1, out.type);
        EXPECT_EQ(0.0, out.rotationDeg);
        ExpectRecord(row.record);
        // The same members are checked again in the call, so record and dispatched values must
        // agree. The round reducer below is the case where they may differ.
        ExpectDispatched(L"LJD110", 1, row.record);
    }
}

TEST_F(StraightFittingGeometry, ReducerRiseFollowsTheHeightReference)
{
    // The rows fix an order of precedence. A vertical start gives 0 even with a side offset of 30;
    // without it the side offset replaces the rise; only then does the reference decide, giving
    // -100, 0 or 100 from half of 400 - 200. Under RVM reference 3 gives 0 instead of 100.
    const struct {
        const char* what;
        int recordedReference;
        bool verticalStart;
        bool rvm;
        double sideOffset;
        double expectedZ2;
    } rows[] = {
        {"reference 1 lowers", 1, false, false, 0, -100},
        {"reference 2 keeps the centre", 2, false, false, 0, 0},
        {"reference 3 raises", 3, false, false, 0, 100},
        {"reference 3 under RVM", 3, false, true, 0, 0},
        {"vertical start", 1, true, false, 30, 0},
        {"side offset wins", 1, false, false, 30, 30},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Reset();
        // values outlives the row, so both members are written each time and cannot leak into the
        // next.
        values.recordedHeightReference = row.recordedReference;
        values.verticalStart = row.verticalStart;
        // The input is built anew for each row, which drops the options of the row before.
        FittingCalcInput input = Rect(300, 200, 500, 400);
        input.options.customerRvm = row.rvm;
        input.options.sideOffset = row.sideOffset;
        bool reversed = false;
        EXPECT_EQ(0, duct::CalcHopperGeometry(true, HopperRequest{}, values, input, reversed, out));
        EXPECT_DOUBLE_EQ(row.expectedZ2, out.record[8]);
    }
}

TEST_F(StraightFittingGeometry, ReducerOptionsAndOverrides)
{
    bool reversed = false;
    // The explicit mode takes the caller's offset and length; the slope lengths do not apply.
    HopperRequest explicitRequest;
    // Mode 2 turns off the derived shift and length; the requests elsewhere in these tests leave
    // the mode at its default.
    explicitRequest.explicitMode = 2;
    explicitRequest.givenOffset = 12;
    explicitRequest.givenLength = 777;
    // Set only to be ignored: the length must come out as 777, not 600.
    values.slopeSecondLength = 600;
    EXPECT_EQ(0, duct::CalcHopperGeometry(true, explicitRequest, values, Rect(400, 300, 300, 300),
                                          reversed, out));
    ExpectRecord({{4, 12}, {5, 777}});

    // Otherwise the slope record's lengths replace the standard one, the third last; the slope
    // override replaces the rise; a part continued from gives type 5 or the recorded type.
    Reset();
    // The second length of 600 is still in values, so the 650 expected below shows that the third
    // one wins when both are present.
    values.slopeThirdLength = 650;
    // Both heights are 300, so the rise would otherwise be 0; the 40 in member 8 can come only
    // from the override.
    values.hopperSlopeOverride = 40;
    FittingCalcInput input = Rect(400, 300, 300, 300);
    // With no recorded type in values, a start from a part gives type 5.
    input.options.startedFromPart = true;
    EXPECT_EQ(0, duct::CalcHopperGeometry(true, HopperRequest{}, values, input, reversed, out));
    ExpectRecord({{5, 650}, {8, 40}});
    EXPECT_EQ(5, out.type);
    Reset();
    // Input and the other values are unchanged from the step before, so this member alone turns
    // type 5 into 6.
    values.recordedReducerType = 6;
    EXPECT_EQ(0, duct::CalcHopperGeometry(true, HopperRequest{}, values, input, reversed, out));
    EXPECT_EQ(6, out.type);

    // The marker outputs of an aligned reducer.
    Reset();
    // An optional last argument of the calculator; the other calls leave it out.
    HopperMarker marker;
    HopperRequest aligned;
    aligned.alignment = 1;
    // Takes fresh values, since the lengths and the override stored above would otherwise still
    // apply.
    EXPECT_EQ(0, duct::CalcHopperGeometry(true, aligned, StraightFittingValues{},
                                          Rect(400, 300, 300, 300), reversed, out, &marker));
    EXPECT_DOUBLE_EQ(50.0, marker.offset);
    EXPECT_DOUBLE_EQ(138.564064606, marker.markerLength);
    // The marker is a right triangle with legs 138.564 and 50: the distance is the root of 19200 +
    // 2500, about 147.309, and the angle is the arc tangent of 50 / 138.564, about 19.84 degrees.
    EXPECT_NEAR(147.309198627, marker.distance, 1e-6);
    EXPECT_NEAR(19.841670214, marker.angleDeg, 1e-6);
    EXPECT_TRUE(marker.pointSet);
    EXPECT_DOUBLE_EQ(50.0, marker.pointY);
}

TEST_F(StraightFittingGeometry, RoundReducerRows)
{
    // l1 steps with the larger diameter: 75 at 125, 95 from 126 to 300 and 115 at 301. L2 adds 1.4
    // times the difference of the diameters, so 300 to 200 gives 95 + 100 * 1.4 = 235.
    const struct {
        const char* what;
        double d1, d2;
        int material;
        bool reversed;
        double l1, L2;
        double dispatchedD1, dispatchedD2, dispatchedL1;
    } rows[] = {
        {"300 to 200", 300, 200, 0, true, 95, 235, 300, 200, 95},
        {"200 to 300", 200, 300, 3, false, 95, 235, 300, 200, 95},
        {"larger 126", 126, 100, 0, true, 95, 95 + 26 * 1.4, 126, 100, 95},
        {"larger 125", 125, 100, 0, true, 75, 75 + 25 * 1.4, 125, 100, 75},
        {"larger 301", 301, 200, 1, true, 115, 115 + 101 * 1.4, 301, 200, 115},
        // Material 2 enlarges the dispatched diameters only; the dispatch's own rule then takes
        // l1 from the enlarged diameter.
        {"material 2", 300, 200, 2, true, 95, 235, 350, 250, 115},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Reset();
        bool reversed = !row.reversed;
        HopperRequest request;
        request.material = row.material;
        EXPECT_EQ(0, duct::CalcHopperGeometry(false, request, values, Round(row.d1, row.d2),
                                              reversed, out));
        // The flag tells whether d1 is the larger. Unlike in the rectangular reducer, it does not
        // tell the order in the record: 200 to 300 is not reversed, yet 300 still comes first.
        EXPECT_EQ(row.reversed, reversed);
        EXPECT_EQ(L"LJD410", out.code);
        EXPECT_EQ(1, out.type);
        // The record keeps the nominal diameters and the l1 taken from them, even for material 2.
        ExpectRecord({{0, std::max(row.d1, row.d2)},
                      {1, std::min(row.d1, row.d2)},
                      {2, row.l1},
                      {3, 0},
                      {4, 0},
                      {5, 0},
                      {6, 0},
                      {7, row.L2}});
        // Checked against separate columns, because material 2 hands on 350 and 250 for 300 and
        // 200; 350 is above 300, so l1 becomes 115 in the call while the record keeps 95.
        ExpectDispatched(L"LJD410", 1,
                         {{0, row.dispatchedD1}, {1, row.dispatchedD2}, {2, row.dispatchedL1}});
    }
}

TEST_F(StraightFittingGeometry, RefusalsNeverDispatch)
{
    bool reversed = false;
    const struct {
        const char* what;
        // The lambdas capture nothing, so they convert to a plain function pointer; what they
        // change comes in as arguments.
        int (*run)(FittingCalcResult&, bool&);
    } rows[] = {
        {"round reducer, equal diameters",
         [](FittingCalcResult& r, bool& rev) {
             // A reducer needs a step in size, so 300 to 300 is turned away.
             return duct::CalcHopperGeometry(false, HopperRequest{}, StraightFittingValues{},
                                             Round(300, 300), rev, r);
         }},
        {"round reducer, material 4",
         [](FittingCalcResult& r, bool& rev) {
             HopperRequest request;
             // Materials 0 to 3 pass for the round reducer in the table above; 4 is the first
             // value beyond them.
             request.material = 4;
             return duct::CalcHopperGeometry(false, request, StraightFittingValues{},
                                             Round(300, 200), rev, r);
         }},
        {"rectangular reducer, material 1",
         [](FittingCalcResult& r, bool& rev) {
             HopperRequest request;
             // Refused here although the round reducer accepts material 1: the accepted materials
             // depend on the shape.
             request.material = 1;
             return duct::CalcHopperGeometry(true, request, StraightFittingValues{},
                                             Rect(400, 300, 300, 300), rev, r);
         }},
        {"round offset, material 1",
         [](FittingCalcResult& r, bool& rev) {
             // The round offset ends in the round reducer, which would take materials 1 and 2, so
             // the offset must turn them away by a check of its own. If that check were dropped,
             // this row and the next would dispatch.
             return duct::CalcSModelGeometry(false, 1, false, StraightFittingValues{},
                                             Round(300, 200), rev, r);
         }},
        {"round offset, material 2",
         [](FittingCalcResult& r, bool& rev) {
             return duct::CalcSModelGeometry(false, 2, false, StraightFittingValues{},
                                             Round(300, 200), rev, r);
         }},
        {"rectangular offset, material 2",
         [](FittingCalcResult& r, bool& rev) {
             // The rectangular offset does take materials 0 and 3, as other tests here use them.
             return duct::CalcSModelGeometry(true, 2, false, StraightFittingValues{},
                                             Rect(400, 300, 300, 300), rev, r);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Reset();
        // A generator that refuses also leads to -1, so the return value alone cannot tell the two
        // apart; the empty call list below does.
        EXPECT_EQ(-1, row.run(out, reversed));
        EXPECT_EQ(0, out.type);
        EXPECT_EQ(nullptr, out.groups);
        EXPECT_TRUE(fake->calls.empty());
    }
}

TEST_F(StraightFittingGeometry, OffsetRows)
{
    // Turning the ends round also turns the offset: 30 becomes -30 in member 10 when 400 to 300 is
    // reversed. With both ends taking the second size there is nothing to swap, so 400 to 300
    // gives 300 x 250 twice, no reversal and an offset of +30.
    const struct {
        const char* what;
        bool bothSecond;
        double w1, w2;
        double sideOffset;
        bool reversed;
        StraightMembers record;
    } rows[] = {
        {"narrower end first, reversed",
         false,
         400,
         300,
         30,
         true,
         {{0, 300},
          {2, 400},
          {4, 25},
          {5, 25},
          {6, -99999},
          {7, -99999},
          {8, 900},
          {9, 0},
          {10, -30},
          {11, 25},
          {12, 25}}},
        {"growing", false, 300, 400, 30, false, {{0, 300}, {2, 400}, {10, 30}}},
        {"both ends the second size",
         true,
         400,
         300,
         30,
         false,
         {{0, 300}, {1, 250}, {2, 300}, {3, 250}, {10, 30}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Reset();
        // The heights differ, 200 and 250, so the row for both ends can show that the height is
        // taken from the second size as well.
        FittingCalcInput input = Rect(row.w1, 200, row.w2, 250);
        input.options.sideOffset = row.sideOffset;
        bool reversed = !row.reversed;
        EXPECT_EQ(0,
                  duct::CalcSModelGeometry(true, 3, row.bothSecond, values, input, reversed, out));
        EXPECT_EQ(row.reversed, reversed);
        EXPECT_EQ(L"LJD11E", out.code);
        EXPECT_EQ(1, out.type);
        ExpectRecord(row.record);
        ExpectDispatched(L"LJD11E", 1, row.record);
    }
    // The round offset is the round reducer.
    Reset();
    // Material 0 is accepted, and the result matches the 300 to 200 row of the round reducer: 95 +
    // 100 * 1.4 = 235 in member 7.
    bool reversed = false;
    EXPECT_EQ(0, duct::CalcSModelGeometry(false, 0, false, values, Round(300, 200), reversed, out));
    EXPECT_EQ(L"LJD410", out.code);
    ExpectRecord({{0, 300}, {1, 200}, {2, 95}, {7, 235}});
}

TEST_F(StraightFittingGeometry, TransitionRows)
{
    // With the round end before, the second size counts: (400 - 200) / 2 = 100. With it after, the
    // first size counts and the sign turns: -(500 - 200) / 2 = -150. Seen from the round side, the
    // code stays LJD111 but the width is the second one, 400; alignment 1 shifts by 0, and
    // alignments 2 and 3 by 100 and -100, with the opposite sign in member 9.
    const struct {
        const char* what;
        bool roundBefore;
        bool fromRoundSide;
        int alignment;
        // A refresh brings in the slope's length 650 and rise 40. They land in members 5 and 4 for
        // LJD411 but in 3 and 5 for LJD111. Seen from the round side the refresh has no effect:
        // 175 and 9 stay.
        bool slopeRefresh;
        const wchar_t* code;
        StraightMembers record;
    } rows[] = {
        {"round before, alignment 1",
         true,
         false,
         1,
         false,
         L"LJD411",
         {{0, 200}, {1, 400}, {2, 300}, {3, 100}, {4, 7}, {5, 200}}},
        {"round before, alignment 2", true, false, 2, false, L"LJD411", {{3, -100}}},
        {"round before, alignment 3", true, false, 3, false, L"LJD411", {{3, -100}}},
        {"round before, centred", true, false, 0, false, L"LJD411", {{3, 0}}},
        {"round before, slope refresh", true, false, 1, true, L"LJD411", {{4, 40}, {5, 650}}},
        {"round after, alignment 1",
         false,
         false,
         1,
         false,
         L"LJD111",
         {{0, 500},
          {1, 300},
          {2, 200},
          {3, 175},
          {4, -150},
          {5, 9},
          {6, 25},
          {7, 0},
          {8, 25},
          {9, 0}}},
        {"round after, slope refresh",
         false,
         false,
         0,
         true,
         L"LJD111",
         {{3, 650}, {4, 0}, {5, 40}}},
        {"seen from the round side, alignment 1",
         false,
         true,
         1,
         true,
         L"LJD111",
         {{0, 400}, {3, 175}, {4, 0}, {5, 9}, {9, 0}}},
        {"seen from the round side, alignment 2",
         false,
         true,
         2,
         false,
         L"LJD111",
         {{0, 400}, {4, 100}, {9, -100}}},
        {"seen from the round side, alignment 3",
         false,
         true,
         3,
         false,
         L"LJD111",
         {{0, 400}, {4, -100}, {9, 100}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Reset();
        FittingCalcInput input = Rect(500, 300, 400, 300);
        // Both diameters are 200, so the expected numbers hold whichever end is the round one.
        input.sizes.d1 = 200;
        input.sizes.d2 = 200;
        StraightFittingValues transitionValues;
        // The two rises differ, 7 and 9, so a record that took the wrong one would show.
        transitionValues.transitionRiseRoundBefore = 7;
        transitionValues.transitionRiseRoundAfter = 9;
        transitionValues.slopeRefresh = row.slopeRefresh;
        // Length and override are set in every row; those without a refresh show that they are
        // then ignored.
        transitionValues.slopeThirdLength = 650;
        transitionValues.hopperSlopeOverride = 40;
        duct::CalcSquareCircleGeometry(row.roundBefore, row.fromRoundSide, row.alignment,
                                       transitionValues, input, out);
        // This calculator returns nothing; its outcome is in out.result.
        EXPECT_EQ(0, out.result);
        EXPECT_EQ(row.code, out.code);
        EXPECT_EQ(1, out.type);
        ExpectRecord(row.record);
        // The empty list limits this to one call with the right code and type; the members are
        // checked in the record only.
        ExpectDispatched(row.code, 1, {});
    }
}

TEST_F(StraightFittingGeometry, FailingDispatchClearsTheTypeAndKeepsTheRecord)
{
    const struct {
        const char* what;
        FakeFittingGenerators::Answer answer;
        // A refusal comes back as -1. An exception from the generator does not reach the caller
        // but comes back as -2.
        int result;
    } answers[] = {{"refused", FakeFittingGenerators::Answer::Refused, -1},
                   {"throws", FakeFittingGenerators::Answer::Throws, -2}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.what);
        // One code for each calculator call below. The scripts survive Reset, so one pass covers
        // all four calls, and the second answer overwrites the first.
        for (const wchar_t* code : {L"LJD110", L"LJD410", L"LJD11E", L"LJD411"}) {
            fake->scripts[tarvo_test::DuctGeneratorName(code)].answer = answer.answer;
        }
        Reset();
        bool reversed = false;
        EXPECT_EQ(answer.result, duct::CalcHopperGeometry(true, HopperRequest{}, values,
                                                          Rect(400, 300, 300, 300), reversed, out));
        EXPECT_EQ(0, out.type);
        EXPECT_EQ(L"LJD110", out.code);
        // The record is filled before the dispatch, so the narrower width is already first
        // although nothing was drawn.
        EXPECT_EQ(300.0, out.record[0]);
        EXPECT_EQ(nullptr, out.groups);
        Reset();
        EXPECT_EQ(answer.result, duct::CalcHopperGeometry(false, HopperRequest{}, values,
                                                          Round(300, 200), reversed, out));
        EXPECT_EQ(0, out.type);
        EXPECT_EQ(235.0, out.record[7]);
        Reset();
        EXPECT_EQ(answer.result, duct::CalcSModelGeometry(true, 0, false, values,
                                                          Rect(400, 300, 300, 300), reversed, out));
        EXPECT_EQ(0, out.type);
        Reset();
        // The first size is zero because the round end comes before; only d1 and the second size
        // enter, and (400 - 200) / 2 gives the 100 in member 3.
        FittingCalcInput input = Rect(0, 0, 400, 300);
        input.sizes.d1 = 200;
        duct::CalcSquareCircleGeometry(true, false, 1, values, input, out);
        EXPECT_EQ(answer.result, out.result);
        EXPECT_EQ(0, out.type);
        EXPECT_EQ(100.0, out.record[3]);
    }
}

TEST_F(StraightFittingGeometry, RouteJointFillsItsRecordAndReturnsMinusOne)
{
    FittingCalcInput input = Round(300, 250);
    // -1 comes back even when the record was filled, so a caller must look at type and code, not
    // at the return value. No generator is called either way.
    EXPECT_EQ(-1, duct::CalcRouteJointGeometry(false, 0, input, out));
    EXPECT_EQ(L"RTTORTM1", out.code);
    EXPECT_EQ(1, out.type);
    // Both ends carry the same diameter, 250, although the input has 300 and 250.
    ExpectRecord({{0, 250}, {1, 250}, {2, 30}, {3, 0}});
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_EQ(nullptr, out.groups);

    Reset();
    // With the first argument true nothing is filled: type and code keep the cleared state that
    // Reset gave them.
    EXPECT_EQ(-1, duct::CalcRouteJointGeometry(true, 0, input, out));
    EXPECT_EQ(0, out.type);
    EXPECT_TRUE(out.code.empty());
    Reset();
    EXPECT_EQ(-1, duct::CalcRouteJointGeometry(false, 4, input, out));
    // A second argument of 4 leaves the record at zero.
    EXPECT_EQ(0.0, out.record[0]);
    EXPECT_TRUE(fake->calls.empty());
}

}  // namespace
}  // namespace tarvo::testing
