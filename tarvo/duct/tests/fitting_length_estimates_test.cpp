// The fitting length estimates: the record each one hands to the recording generator, the
// measure of the connection points the generator returned, and the fallbacks of refused sizes,
// failed draws and modes that draw nothing.
#include "tarvo/duct/core/piece_end_points.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"

#include "fake_dispatch_checks.h"
#include "symbol_block_fixture.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/fitting/fitting_shares.h"
#include "tarvo/duct/fitting/rvm_reducer_length.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using tarvo_test::FakeFittingGenerators;
using EstimateMembers = tarvo_test::RecordMembers;

// A generated fitting with connection points at the given places and one outline line.
KXGroup* FittingWithPorts(std::initializer_list<std::pair<double, double>> ports)
{
    // The append call returns the node it added. For the first entity that node is also the head;
    // for the points it must go into a separate variable, or the start of the list would be lost.
    KXGroup* head = nullptr;
    KXEntity line{};
    line.kind = ductform::kKindLine;
    line.value[3] = 10.0;
    head = KXGrpAppendEntity(head, &line);
    // The outline line has a different meaning from the points, so a measure that took in every
    // node would give a wrong length. With no ports at all the list still has this one node and is
    // not null.
    head->meaning = ductform::kMeanOutline;
    for (const auto& [x, y] : ports) {
        KXEntity point{};
        point.kind = ductform::kKindPoint;
        point.value[0] = x;
        point.value[1] = y;
        KXGroup* node = KXGrpAppendEntity(head, &point);
        node->meaning = ductform::kMeanConnection;
    }
    return head;
}

// An estimate takes the current sizes, has a generator draw the fitting and measures the
// connection points that come back. A fake stands in for the generators here: it records the type
// and size record of each call and answers with ports fixed by the test. Measured lengths
// therefore follow from those ports and not from the sizes, while the record shows what was made
// of the sizes. Most methods return 0 even when the draw fails, so the length itself carries the
// outcome.
class FittingLengthEstimates : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fake = FakeFittingGenerators::Install();
        // A factor other than 1 makes a fallback length that was not scaled show up in the checks.
        UseDisplayFactor(2.0);
        for (const wchar_t* code : {L"LJD110", L"LJD410", L"LJD11E", L"LJD411", L"LJD111",
                                    L"LJD140", L"LJD141", L"LJD440"})
            fake->scripts[tarvo_test::DuctGeneratorName(code)].groups = [] {
                // Measured from the origin the three ports lie at 0, 500 and 100, so a length
                // tells which port was used.
                return FittingWithPorts({{0, 0}, {300, 400}, {-60, 80}});
            };
    }

    void Answer(const wchar_t* code, FakeFittingGenerators::Answer answer)
    {
        // This changes the answer alone; the ports scripted for the code stay as they are.
        fake->scripts[tarvo_test::DuctGeneratorName(code)].answer = answer;
    }
    // The rectangular and round elbows reach 300 and 400 from their origin; the symbol length
    // is 150.
    void ScriptElbows()
    {
        // With the display factor of 2 this makes the fallback reach 2 x 150 = 300. The farthest
        // port is at 400, so the two can't be confused in the elbow tests.
        DuctCore_SetSymbolLength(150);
        for (const wchar_t* code : {L"LJD120", L"LJD420"})
            fake->scripts[tarvo_test::DuctGeneratorName(code)].groups = [] {
                return FittingWithPorts({{-300, 0}, {0, -400}});
            };
    }
    void ExpectCall(const wchar_t* code, int type, EstimateMembers members) const
    {
        // The members pair a record position with its expected value, and a test may list just the
        // positions it is about. One call is expected, so fake->calls has to be emptied before the
        // estimate runs.
        tarvo_test::ExpectSingleCall(*fake, code, type, members);
    }

    std::shared_ptr<FakeFittingGenerators> fake;
    // Shared by all calls of a test and not reset between them. Where an old value could pass for
    // a new one, the test overwrites it first.
    double length = 0.0;
};

TEST_F(FittingLengthEstimates, GroupMeasures)
{
    // The point put in here must be gone even after the call on a null list, which clears the
    // output as well as answering -1.
    std::vector<host::Point3d> points{host::Point3d(1, 1, 1)};
    EXPECT_EQ(-1.0, DuctCore_GetGroupConnectDistance(nullptr, points));
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(-1.0, DuctCore_GetGroupConnectLength(nullptr, 0, points));

    KXGroup* one = FittingWithPorts({{30, 40}});
    // A single port has no second one to measure to, so the distance is 0. The length below is
    // taken from the origin instead: (30, 40) lies at 50.
    EXPECT_EQ(0.0, DuctCore_GetGroupConnectDistance(one, points));
    EXPECT_EQ(1u, points.size());
    EXPECT_DOUBLE_EQ(50.0, DuctCore_GetGroupConnectLength(one, 0, points));
    KXFreeGroupAll(&one);

    KXGroup* three = FittingWithPorts({{0, 0}, {300, 400}, {-60, 80}});
    // 500 is the distance from (0, 0) to (300, 400); from there to (-60, 80) it would be about
    // 481.7.
    EXPECT_DOUBLE_EQ(500.0, DuctCore_GetGroupConnectDistance(three, points));
    ASSERT_EQ(3u, points.size());
    EXPECT_DOUBLE_EQ(-60.0, points[2].x);
    EXPECT_DOUBLE_EQ(80.0, points[2].y);
    // The index counts from 0. Outside the list, as with -1, 3 or 4, the length is 0, which
    // differs from the -1 for a null list and equals that of a port at the origin.
    const struct {
        int which;
        double expected;
    } cases[] = {{0, 0.0}, {1, 500.0}, {2, 100.0}, {3, 0.0}, {-1, 0.0}, {4, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.which);
        EXPECT_DOUBLE_EQ(c.expected, DuctCore_GetGroupConnectLength(three, c.which, points));
    }
    KXFreeGroupAll(&three);
}

TEST_F(FittingLengthEstimates, RectangularReducerRecordAndSide)
{
    // The side is an optional argument passed by address, with null for none, so the values need
    // variables of their own.
    const int sideOne = 1;
    const int sideTwo = 2;
    // The width goes from 400 to 300, and half that step is 50: side 1 puts 50 at position 4, side
    // 2 puts -50 there, and no side puts 0. With a side the estimate is the length at position 5,
    // which is 450, and not the 500 measured on the ports.
    const struct {
        const char* what;
        const int* side;
        double s2;
        double expected;
    } rows[] = {
        {"no side value: measured", nullptr, 0, 500},
        {"side 2: the drawn L2", &sideTwo, -50, 450},
        {"side 1", &sideOne, 50, 450},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        fake->calls.clear();
        // The order is two diameters, two widths, two heights. The record starts with the second
        // width and height, 300 and 300, followed by the first, 400 and 300.
        DuctCore_SetCurrentSizes(0, 0, 400, 300, 300, 300);
        EXPECT_EQ(0, DuctCore_CalcReducerLength(1, 0, length, row.side));
        EXPECT_DOUBLE_EQ(row.expected, length);
        ExpectCall(L"LJD110", 1,
                   {{0, 300},
                    {1, 300},
                    {2, 400},
                    {3, 300},
                    {4, row.s2},
                    {5, 450},
                    {6, 25},
                    {7, 25},
                    {8, 0},
                    {9, 25},
                    {10, 25},
                    {11, 0}});
    }
}

TEST_F(FittingLengthEstimates, RoundReducerAndFallbacks)
{
    // l1 follows the larger diameter: 95 up to 300 and 115 from 301 in these rows. L2 is 1.4 times
    // the step, so 300 to 200 gives 140 and 126 to 100 gives 36.4. Going from 200 to 400 is drawn
    // as 400 to 200, since the larger diameter always goes to position 0.
    const struct {
        const char* what;
        double d1, d2;
        double l1, L2;
    } rows[] = {{"300 to 200", 300, 200, 95, 235 - 95},
                {"126 to 100", 126, 100, 95, 26 * 1.4},
                {"301 to 200", 301, 200, 115, 101 * 1.4},
                {"200 to 400", 200, 400, 115, 200 * 1.4}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        fake->calls.clear();
        DuctCore_SetCurrentSizes(row.d1, row.d2, 0, 0, 0, 0);
        EXPECT_EQ(0, DuctCore_CalcReducerLength(0, 3, length, nullptr));
        EXPECT_DOUBLE_EQ(500.0, length);
        // The dispatch takes l1 off L2 again before the generator sees it.
        ExpectCall(L"LJD410", 1,
                   {{0, std::max(row.d1, row.d2)},
                    {1, std::min(row.d1, row.d2)},
                    {2, row.l1},
                    {7, row.L2}});
    }

    // The first factor is the display factor from SetUp.
    const double fallback = 2.0 * 138.564064606;
    fake->calls.clear();
    // Equal diameters leave nothing to reduce, so the fallback is given without asking a
    // generator.
    DuctCore_SetCurrentSizes(300, 300, 0, 0, 0, 0);
    EXPECT_EQ(0, DuctCore_CalcReducerLength(0, 0, length, nullptr));
    EXPECT_DOUBLE_EQ(fallback, length);
    EXPECT_TRUE(fake->calls.empty());

    // Materials 1 and 2 draw nothing: nothing to measure.
    DuctCore_SetCurrentSizes(0, 0, 400, 300, 300, 300);
    EXPECT_EQ(0, DuctCore_CalcReducerLength(1, 2, length, nullptr));
    // This is -1 and not the fallback, although the result is 0 as for a good draw. A caller has
    // to look at the length before using it.
    EXPECT_EQ(-1.0, length);
    EXPECT_TRUE(fake->calls.empty());

    for (const auto answer :
         {FakeFittingGenerators::Answer::Refused, FakeFittingGenerators::Answer::Throws}) {
        Answer(L"LJD110", answer);
        // A side normally gives the drawn 450. When the draw fails that length is dropped as well
        // and the fallback counts. A generator that throws ends the same way as one that refuses,
        // with no exception leaving the estimate.
        const int side = 1;
        EXPECT_EQ(0, DuctCore_CalcReducerLength(1, 0, length, &side));
        EXPECT_DOUBLE_EQ(fallback, length);
    }
}

TEST_F(FittingLengthEstimates, OffsetLengthDrawsInModesZeroAndThree)
{
    const double fallback = 2.0 * 138.564064606;
    // The preset reaches the record with its sign turned: 40 becomes -40 at position 10.
    duct::DuctEngine().sideOffsetPreset = 40.0;
    // The second width and height, 300 and 200, go to positions 0 and 1, the first ones, 400 and
    // 250, to 2 and 3.
    DuctCore_SetCurrentSizes(0, 0, 400, 300, 250, 200);
    for (const int mode : {0, 3}) {
        SCOPED_TRACE(mode);
        fake->calls.clear();
        EXPECT_EQ(0, DuctCore_CalcOffsetLength(1, mode, length));
        EXPECT_DOUBLE_EQ(500.0, length);
        ExpectCall(L"LJD11E", 1,
                   {{0, 300},
                    {1, 200},
                    {2, 400},
                    {3, 250},
                    {4, 25},
                    {5, 25},
                    {6, -99999},
                    {7, -99999},
                    {8, 900},
                    {9, 0},
                    {10, -40},
                    {11, 25},
                    {12, 25}});
    }
    // Any other mode draws nothing and gives the fallback length, not -1.
    for (const int mode : {1, 2, 4}) {
        SCOPED_TRACE(mode);
        fake->calls.clear();
        EXPECT_EQ(0, DuctCore_CalcOffsetLength(1, mode, length));
        EXPECT_DOUBLE_EQ(fallback, length);
        // The round shape is tried in the same modes and must not reach a generator either.
        EXPECT_EQ(0, DuctCore_CalcOffsetLength(0, mode, length));
        EXPECT_DOUBLE_EQ(fallback, length);
        EXPECT_TRUE(fake->calls.empty());
    }
    // Round: equal diameters and failed draws fall back; 200 -> 400 is drawn as 400 -> 200.
    DuctCore_SetCurrentSizes(300, 300, 0, 0, 0, 0);
    EXPECT_EQ(0, DuctCore_CalcOffsetLength(0, 0, length));
    EXPECT_DOUBLE_EQ(fallback, length);
    DuctCore_SetCurrentSizes(200, 400, 0, 0, 0, 0);
    // Emptied here because the record of the swapped draw is checked next: L2 is 1.4 x 200 = 280,
    // and l1 is 115 for a larger diameter of 400.
    fake->calls.clear();
    EXPECT_EQ(0, DuctCore_CalcOffsetLength(0, 0, length));
    EXPECT_DOUBLE_EQ(500.0, length);
    ExpectCall(L"LJD410", 1, {{0, 400}, {1, 200}, {2, 115}, {7, 280}});
    Answer(L"LJD410", FakeFittingGenerators::Answer::Throws);
    EXPECT_EQ(0, DuctCore_CalcOffsetLength(0, 3, length));
    EXPECT_DOUBLE_EQ(fallback, length);
}

TEST_F(FittingLengthEstimates, TransitionLength)
{
    // Three sizes are enough: the first diameter, 200, and the second width and height, 400 x 300.
    // They fill positions 0 to 2 in that order.
    DuctCore_SetCurrentSizes(200, 0, 0, 400, 0, 300);
    EXPECT_EQ(0, DuctCore_CalcSquareCircleLength(1, 1, length));
    EXPECT_DOUBLE_EQ(500.0, length);
    ExpectCall(L"LJD411", 1, {{0, 200}, {1, 400}, {2, 300}});

    Answer(L"LJD111", FakeFittingGenerators::Answer::Refused);
    // Another shape argument asks another generator, the one just told to refuse. The fallback of
    // a transition is 2 x 200 = 400, larger than that of the reducers and offsets.
    EXPECT_EQ(0, DuctCore_CalcSquareCircleLength(0, 0, length));
    EXPECT_DOUBLE_EQ(2.0 * 200.0, length);
}

TEST_F(FittingLengthEstimates, TeeLength)
{
    DuctCore_SetCurrentSizes(300, 200, 500, 300, 400, 250);
    // The two rectangular tees take the branch in different order: the split tee gets 250 and 300,
    // height first, at positions 2 and 3, while the direct branch gets 300 and 250. The round tee
    // uses the diameters alone.
    const struct {
        const char* what;
        int shape, split;
        const wchar_t* code;
        EstimateMembers record;
    } rows[] = {
        {"split",
         1,
         1,
         L"LJD140",
         {{0, 500},
          {1, 400},
          {2, 250},
          {3, 300},
          {4, 500},
          {5, 400},
          {6, -99999},
          {7, 0},
          {9, 0},
          {10, 0},
          {11, 90},
          {13, 25},
          {18, 25},
          {19, 0},
          {20, 0}}},
        {"direct branch",
         1,
         0,
         L"LJD141",
         {{0, 500},
          {1, 400},
          {2, 300},
          {3, 250},
          {4, 0},
          {5, 0},
          {6, 0},
          {7, 450},
          {8, 400},
          {9, 0},
          {10, 0},
          {11, 150},
          {12, 25}}},
        {"round",
         0,
         1,
         L"LJD440",
         {{0, 300}, {1, 200}, {2, 0}, {3, 0}, {4, 0}, {5, 25}, {6, 25}, {7, 90}, {8, 300}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        fake->calls.clear();
        EXPECT_EQ(0, DuctCore_CalcTeeLength(row.shape, row.split, 0, length));
        EXPECT_DOUBLE_EQ(500.0, length);  // origin to the second connection point
        ExpectCall(row.code, 3, row.record);
    }
    // The split tee's branch span and elbow length come from the shared share rules.
    fake->calls.clear();
    EXPECT_EQ(0, DuctCore_CalcTeeLength(1, 1, 3, length));
    // Ends the test when the call is missing, because the lines below index into the list.
    ASSERT_EQ(1u, fake->calls.size());
    // Positions 8 and 12 are left out of the table above because they are worked out from shares.
    // The expected values come from the same functions as the shares themselves, so this checks
    // the arguments and the 25 taken off, not the share rules.
    EXPECT_DOUBLE_EQ(DuctCore_CalcBranchSpan(500, 250, 300, 90, 500, 400),
                     fake->calls[0].record[8]);
    EXPECT_DOUBLE_EQ(DuctCore_SplitLengthByArea(500, 250, 300, 500, 400) - 25,
                     fake->calls[0].record[12]);

    // The customer variant widens the direct branch's fourth end and rewrites the split tee's
    // elbow radius R2 and branch length L3: the main width shared by the outlet widths (500 and
    // 250), s = 333.3, radius 200, the reducer from s to 250 at its lower limit 300.
    duct::DuctOptions().rvmEngineVariant = true;
    fake->calls.clear();
    // The share s is 500 x 500 / (500 + 250) = 333.3. The step from there to 250 is small, so the
    // reducer takes its lower limit of 300, and 100 more gives the 400 at position 8.
    EXPECT_EQ(0, DuctCore_CalcTeeLength(1, 1, 0, length));
    ExpectCall(L"LJD140", 3, {{8, 300.0 + 100.0}, {12, 200.0}, {19, 0}, {20, 0}});
    fake->calls.clear();
    EXPECT_EQ(0, DuctCore_CalcTeeLength(1, 0, 0, length));
    ExpectCall(L"LJD141", 3, {{7, 600}, {8, 250}, {11, 200}});
    // Switched off again so that the calls below run under the ordinary rules.
    duct::DuctOptions().rvmEngineVariant = false;

    fake->calls.clear();
    EXPECT_EQ(0, DuctCore_CalcTeeLength(1, 0, 1, length));
    // As with the reducer, material 1 gives -1 and not the fallback, with a result of 0.
    EXPECT_EQ(-1.0, length);
    EXPECT_TRUE(fake->calls.empty());

    Answer(L"LJD440", FakeFittingGenerators::Answer::Throws);
    // The round tee was drawn with split 1 in the table and is asked for with split 0 here. Both
    // use LJD440, so the scripted failure takes effect.
    EXPECT_EQ(0, DuctCore_CalcTeeLength(0, 0, 0, length));
    EXPECT_DOUBLE_EQ(2.0 * 200.0, length);
}

TEST_F(FittingLengthEstimates, TeeArmLengthTakesTheTeeOfTheDragMode)
{
    DuctCore_SetCurrentSizes(300, 200, 500, 300, 400, 250);
    // For a rectangular tee drag mode 0 takes the direct branch, and modes 1 and 2 both take the
    // split tee.
    const struct {
        int shape, dragMode;
        const wchar_t* code;
    } rows[] = {{1, 0, L"LJD141"}, {1, 1, L"LJD140"}, {1, 2, L"LJD140"}, {0, 0, L"LJD440"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(host::ToUtf8(row.code));
        fake->calls.clear();
        // Reset because every row expects the same 500, which could otherwise be left over from
        // the row before.
        length = 0.0;
        EXPECT_EQ(0, DuctCore_GetTeeArmLength(row.shape, row.dragMode, 0, length));
        EXPECT_DOUBLE_EQ(500.0, length);
        ASSERT_EQ(1u, fake->calls.size());
        EXPECT_EQ(tarvo_test::DuctGeneratorName(row.code), fake->calls[0].name);
    }
    fake->calls.clear();
    EXPECT_EQ(0, DuctCore_GetTeeArmLength(1, 0, 2, length));
    EXPECT_EQ(-1.0, length) << "materials 1 and 2 make no tee";
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(FittingLengthEstimates, TeeReachIsTheNearestConnectionPointOfTheSplitTee)
{
    DuctCore_SetCurrentSizes(300, 200, 500, 300, 400, 250);
    DuctCore_SetSymbolLength(150);
    for (const wchar_t* code : {L"LJD140", L"LJD440"})
        fake->scripts[tarvo_test::DuctGeneratorName(code)].groups = [] {
            // The nearest port is the last one, 250 against 400 and 400, so taking the first or
            // second port would fail.
            return FittingWithPorts({{-400, 0}, {400, 0}, {0, 250}});
        };
    const struct {
        const char* what;
        int shape;
        const wchar_t* code;
        int type;  // the split tee with its branch at 90 lies on side 2, the round tee on side 1
    } rows[] = {{"rectangular", 1, L"LJD140", 2}, {"round", 0, L"LJD440", 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        fake->calls.clear();
        length = -1.0;
        EXPECT_EQ(0, DuctCore_GetTeeReach(row.shape, 0, length));
        EXPECT_DOUBLE_EQ(250.0, length);
        // Checked before the calls below, which reach the generator too and would add to the list.
        ASSERT_EQ(1u, fake->calls.size());
        EXPECT_EQ(tarvo_test::DuctGeneratorName(row.code), fake->calls[0].name);
        EXPECT_EQ(row.type, fake->calls[0].type);
        // The drag's names for the same reach.
        double other = -1.0;
        EXPECT_EQ(0, DuctCore_CalcTeeMinReach(row.shape, 0, other));
        EXPECT_DOUBLE_EQ(250.0, other);
        other = -1.0;
        EXPECT_EQ(0, DuctCore_GetTeeArmReach(row.shape, 0, other));
        EXPECT_DOUBLE_EQ(250.0, other);
    }

    // A tee without connection points reaches 0; a refused draw and an unknown material give
    // the display factor x symbol length.
    fake->scripts[tarvo_test::DuctGeneratorName(L"LJD140")].groups = [] {
        return FittingWithPorts({});
    };
    EXPECT_EQ(0, DuctCore_GetTeeReach(1, 0, length));
    // 0 is a measured answer here: the generator drew something, but it had no connection point.
    // It must not be mistaken for the failure below, which gives 300.
    EXPECT_DOUBLE_EQ(0.0, length);
    for (const auto answer : {FakeFittingGenerators::Answer::Refused,
                              FakeFittingGenerators::Answer::Throws}) {
        Answer(L"LJD140", answer);
        length = -1.0;
        EXPECT_EQ(0, DuctCore_GetTeeReach(1, 0, length));
        EXPECT_DOUBLE_EQ(2.0 * 150.0, length);
    }
    fake->calls.clear();
    // An unknown material is turned away before any generator is asked, yet it gives the fallback
    // length and not the -1 of the tee length.
    EXPECT_EQ(0, DuctCore_GetTeeReach(1, 4, length));
    EXPECT_DOUBLE_EQ(2.0 * 150.0, length);
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(FittingLengthEstimates, InclineElbowReachIsTheFarthestConnectionPoint)
{
    DuctCore_SetCurrentSizes(300, 200, 500, 300, 400, 250);
    ScriptElbows();
    // Down and up use the same generator and differ in the type alone, 3 against 6. The ports lie
    // at 300 and 400 from the origin, and the farther one is the reach.
    const struct {
        const char* what;
        int shape, upDown;
        const wchar_t* code;
        int type;
    } rows[] = {{"rectangular, down", 1, 0, L"LJD120", 3},
                {"rectangular, up", 1, 1, L"LJD120", 6},
                {"round", 0, 0, L"LJD420", 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        fake->calls.clear();
        length = -1.0;
        EXPECT_EQ(0, DuctCore_GetInclineElbowReach(row.shape, row.upDown, length));
        EXPECT_DOUBLE_EQ(400.0, length);
        ASSERT_EQ(1u, fake->calls.size());
        EXPECT_EQ(tarvo_test::DuctGeneratorName(row.code), fake->calls[0].name);
        EXPECT_EQ(row.type, fake->calls[0].type);
    }
    // The vertical elbow's name takes a material: a rectangular elbow of material 1 is none.
    fake->calls.clear();
    EXPECT_EQ(0, DuctCore_CalcVerticalElbowReach(1, 0, length));
    EXPECT_DOUBLE_EQ(400.0, length);
    EXPECT_EQ(0, DuctCore_CalcVerticalElbowReach(1, 1, length));
    EXPECT_DOUBLE_EQ(2.0 * 150.0, length);
    // Two calls were made but one reached the generator; material 1 went straight to the fallback
    // of 300.
    EXPECT_EQ(1u, fake->calls.size());
    Answer(L"LJD120", FakeFittingGenerators::Answer::Throws);
    EXPECT_EQ(0, DuctCore_GetInclineElbowReach(1, 0, length));
    EXPECT_DOUBLE_EQ(2.0 * 150.0, length);
}

TEST_F(FittingLengthEstimates, ElbowLengthDrawsThePlanElbowOfTheAngle)
{
    ScriptElbows();
    // Upright, the record starts with both widths and heights, 500 x 400 and 300 x 250. Laid flat,
    // it uses only the second pair, turned round to 250 x 300, for both ends. The round elbow
    // likewise has the first diameter, 300, at both ends and ignores the 200.
    const struct {
        const char* what;
        int shape, upright;
        double angleDeg;
        const wchar_t* code;  // none: no elbow
        EstimateMembers record;
    } rows[] = {
        {"upright", 1, 1, 90, L"LJD120", {{0, 500}, {1, 400}, {2, 300}, {3, 250}}},
        {"laid flat: both pieces H2 x W2", 1, 0, 90, L"LJD120",
         {{0, 250}, {1, 300}, {2, 250}, {3, 300}}},
        {"45 degrees", 1, 1, 45, L"LJD120", {{0, 500}, {1, 400}}},
        {"round", 0, 1, 90, L"LJD420", {{0, 300}, {1, 300}}},
        {"straight: no elbow", 1, 1, 0, nullptr, {}},
        {"beyond 90: no elbow", 1, 1, 120, nullptr, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        DuctCore_SetCurrentSizes(300, 200, 500, 300, 400, 250);
        fake->calls.clear();
        // Set to a value that no row expects, so both the measured 400 and the fallback 300 must
        // have been written by this call.
        length = -1.0;
        EXPECT_EQ(0, DuctCore_CalcElbowLength(row.shape, 0, row.angleDeg, length, row.upright));
        if (row.code == nullptr) {
            EXPECT_DOUBLE_EQ(2.0 * 150.0, length);
            EXPECT_TRUE(fake->calls.empty());
        } else {
            EXPECT_DOUBLE_EQ(400.0, length);
            ExpectCall(row.code, 1, row.record);  // the turn to the right
        }
        // Read back on every row, also on those that draw nothing. The current sizes are shared by
        // all the estimates, so a call that left them changed would alter the lengths asked for
        // afterwards.
        double d1, d2, w1, w2, h1, h2;
        DuctCore_GetSixSizes(d1, d2, w1, w2, h1, h2);
        EXPECT_EQ(std::vector<double>({300, 200, 500, 300, 400, 250}),
                  std::vector<double>({d1, d2, w1, w2, h1, h2}))
            << "the current sizes are kept";
    }
    Answer(L"LJD120", FakeFittingGenerators::Answer::Refused);
    EXPECT_EQ(0, DuctCore_CalcElbowLength(1, 0, 90, length, 1));
    EXPECT_DOUBLE_EQ(2.0 * 150.0, length);
}

// No fixture is needed, because the variant is passed as an argument and not read from the
// options.
TEST(RvmReducerLength, Rules)
{
    // Without the variant the length is 450 whatever the sizes. With it, a step of 500 at offset 0
    // gives twice the step, 1000, when enlarging and the step itself, 500, when reducing. An
    // offset of half the step makes the enlarging length four times the step: 100 gives 400.
    // Results are held between 300 and 1800, so a step of 10 gives 300 and one of 1200 gives 1800.
    const struct {
        const char* what;
        bool rvm, reducing;
        double a, b, c, d, offset;
        double expected;
    } rows[] = {
        {"without the variant", false, false, 400, 300, 300, 300, 50, 450},
        {"without the variant, any sizes", false, true, 2000, 100, 100, 900, 0, 450},
        {"enlarging, centred 400/300", true, false, 400, 300, 300, 300, 50, 400},
        {"enlarging, 400/390 raised to the lower limit", true, false, 400, 300, 390, 300, 5, 300},
        {"enlarging, 500 not centred", true, false, 900, 300, 400, 300, 0, 1000},
        {"enlarging, upper limit", true, false, 1500, 300, 300, 300, 600, 1800},
        {"reducing, one-sided", true, true, 400, 300, 300, 300, 50, 300},
        {"reducing, 500 not centred", true, true, 900, 300, 400, 300, 0, 500},
        {"reducing, height change leads", true, true, 400, 300, 400, 1000, 0, 700},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_DOUBLE_EQ(row.expected, duct::RvmReducerLength(row.rvm, row.reducing, row.a, row.b,
                                                              row.c, row.d, row.offset));
    }
}

TEST_F(FittingLengthEstimates, ConnectedEndWithoutRoutePieces)
{
    const host::Point3d a(0, 0, 0);
    const host::Point3d b(500, 0, 0);
    // With a null id the two numbers alone decide: end a is taken when x is greater than y. A tie,
    // as in 5 and 5, goes to end b.
    const struct {
        double x, y;
        bool endA;
    } cases[] = {{10, 5, true}, {5, 5, false}, {5, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x - c.y);
        // Neither end has these coordinates, so an output left unwritten would fail.
        host::Point3d out(-1, -1, -1);
        DuctCore_ChooseConnectedEnd(host::ObjectId(), a, b, c.x, c.y, out);
        EXPECT_TRUE(out.IsEqualTo(c.endA ? a : b));
    }
}

TEST_F(FittingLengthEstimates, RvmElbowOffsetLength)
{
    duct::RvmElbowOffsetSizes sizes;
    sizes.width = 600;
    sizes.secondWidth = 300;
    sizes.size = 400;
    sizes.reducerWidth = 300;
    sizes.reducerSecondWidth = 300;
    sizes.offset = 150;  // half the width step: one-sided
    double radius = -1.0;
    double elbowLength = -1.0;
    // Without the variant nothing is written.
    EXPECT_EQ(0, duct::RvmElbowOffsetLength(false, false, sizes, radius, elbowLength));
    // The result is 0 although both outputs keep their old values, so a caller without the variant
    // needs lengths of its own.
    EXPECT_EQ(-1.0, radius);
    EXPECT_EQ(-1.0, elbowLength);

    duct::DuctOptions().rvmEngineVariant = true;
    // No extents: the share is 600 x 400 / 700; the one-sided reducer of 42.9 is raised to 300.
    EXPECT_EQ(0, duct::RvmElbowOffsetLength(true, false, sizes, radius, elbowLength));
    // The share 600 x 400 / 700 is 342.9, and 300 taken off leaves the step of 42.9. In each of
    // the three lengths checked here 100 is added to the reducer's: 300 gives 400, 1400 gives 1500
    // and 700 gives 800.
    EXPECT_DOUBLE_EQ(200.0, radius);
    EXPECT_DOUBLE_EQ(400.0, elbowLength);
    // Equal extents share the width in half; a height step of 700 leads the enlarging rule.
    sizes.extent1 = sizes.extent2 = 1;
    // Half of 600 is 300, the same as the reducer's width, so no width step is left. The other
    // step, from 300 to 1000, is 700 and alone sets the length: enlarging takes it twice, 1400.
    sizes.reducerSecondWidth = 1000;
    EXPECT_EQ(0, duct::RvmElbowOffsetLength(true, false, sizes, radius, elbowLength));
    EXPECT_DOUBLE_EQ(1500.0, elbowLength);
    // The second flag selects the reducing rule, which takes the step of 700 once.
    EXPECT_EQ(0, duct::RvmElbowOffsetLength(true, true, sizes, radius, elbowLength));
    EXPECT_DOUBLE_EQ(800.0, elbowLength);
    duct::DuctOptions().rvmEngineVariant = false;
}

}  // namespace
}  // namespace tarvo::testing
