// The flexible-duct engine's elbow, round reducer and tee calculators over recording fake
// generators: representation, placement, the record the dispatch received, refusals, and the
// groups handed back (freed by the fixture on every path).
#include "tarvo/flexduct/kduct/kduct_calculators.h"

#include "fake_dispatch_checks.h"
#include "fake_fitting_generators.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/fitting/straight_fitting_geometry.h"
#include "tarvo/flexduct/kduct/kduct_calculator_entries.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::FittingCalcResult;
using duct::kNotGiven;
using duct::flex::FlexCalcValues;
using duct::flex::FlexTeeRequest;
using tarvo_test::FakeFittingGenerators;

using Held = tarvo_test::MemberValues;
using tarvo_test::ExpectMembers;

// The record's first members hold values, in order.
void ExpectLeading(const duct::FittingSizeRecord& record, std::initializer_list<double> values)
{
    // The comparison is exact, with no tolerance, and stops at the end of the list: members past
    // it go unchecked, and a list longer than the record would index beyond it. Use ExpectMembers
    // for members that are not at the front.
    int member = 0;
    for (const double value : values) {
        EXPECT_EQ(value, record[member]) << "member " << member;
        ++member;
    }
}

// Shared state for the calculator tests. A test adjusts values, calls a calculator directly or
// through Elbow or Tee, then reads out and the calls the fake recorded. Since out is reused by the
// calls of a test, its groups must be freed between them, which is the job of Clear.
class KductCalculators : public TarvoTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the fake generators are installed, and TearDown runs
        // the other way round, freeing the groups before the base is torn down.
        TarvoTest::SetUp();
        fake = FakeFittingGenerators::Install();
        // Palette-shown size 200 x 200 (D 200), current size 400 x 300 (D 300).
        values = duct::flex::FlexValues({200, 200, 200, 400, 300, 300});
        // Both round elbow layouts repeat this radius: position 5 in LJD420 and position 3 in
        // LJD421. The rectangular LJD120 does not take it; its radius at position 6 comes from the
        // widths.
        values.bendRadius = 150;
    }
    void TearDown() override
    {
        KXFreeGroupAll(&out.groups);
        TarvoTest::TearDown();
    }
    // Needed before each direct calculator call whose dispatches are counted, because the call log
    // otherwise keeps growing. It resets only the groups and the log: changes made to values, and
    // an answer set on fake->fallback, stay in force for the rest of the test.
    void Clear()
    {
        KXFreeGroupAll(&out.groups);
        fake->calls.clear();
    }
    // Clears first, so that the log holds this call alone. The return value is the calculator's
    // result code; everything else is read from out.
    int Elbow(double a1, double a2, bool rectangular = true, int kind = 0)
    {
        Clear();
        return duct::flex::CalcElbowGeometry(rectangular, kind, a1, a2, values, out);
    }
    // The arms travel in a local array, so a test that wants to see them after the call needs an
    // array of its own, as the cross and X tee tests have.
    int Tee(FlexTeeRequest request, double a1, double a2, double a3)
    {
        Clear();
        double arms[3] = {a1, a2, a3};
        return duct::flex::CalcTeeGeometry(request, arms, values, out);
    }
    // A refusal is more than its result code: no fitting type, no generator called and no groups.
    // The argument is normally the calculator call itself, which is evaluated before this body
    // reads out. The log must have been empty before that call, or an earlier successful dispatch
    // fails the check.
    void ExpectRefused(int result, int expected = duct::kArmsRejected)
    {
        EXPECT_EQ(expected, result);
        EXPECT_EQ(duct::kNoFitting, out.type);
        EXPECT_TRUE(fake->calls.empty());
        EXPECT_EQ(nullptr, out.groups);
    }
    // The record the one dispatch of the call handed to its generator.
    duct::FittingSizeRecord Dispatched()
    {
        // Differs from out.record where the construction type enlarges what is drawn: a 300 round
        // elbow of type 2 keeps 300 in out.record while the generator receives 350. Members the
        // fake did not record stay zero.
        duct::FittingSizeRecord record{};
        EXPECT_EQ(1u, fake->calls.size());
        // EXPECT_EQ does not end the function, so an empty log still reaches this line and must
        // not be indexed; the caller then gets an all-zero record along with the failure.
        if (!fake->calls.empty())
            std::copy_n(fake->calls[0].record.begin(),
                        std::min(record.size(), fake->calls[0].record.size()), record.begin());
        return record;
    }

    // Kept by the fixture so that tests can read the recorded calls and change the answer the
    // generators give.
    std::shared_ptr<FakeFittingGenerators> fake;
    FlexCalcValues values;
    FittingCalcResult out;
};

TEST_F(KductCalculators, PlanElbowByTurn)
{
    const struct {
        const char* what;
        double a1, a2;
        // 1 is a right turn, 2 a left turn and 0 a refusal.
        int type;
        // The angle is 180 less the angle between the arms: 0 / 225 lie 135 apart and give 45, 200
        // / 350 lie 150 apart and give 30. Placement is the first arm turned by 180, so 200
        // becomes 380 and wraps to 20.
        double angle, placement;
    } cases[] = {
        {"0 / 90: turn 270, a right turn", 0, 90, 1, 90, 180},
        {"0 / 270: turn 90, a left turn", 0, 270, 2, 90, 180},
        {"0 / 225: a left turn of 45", 0, 225, 2, 45, 180},
        {"200 / 350: a right turn of 30", 200, 350, 1, 30, 20},
        {"arms rounded to whole degrees first", 0, 270.4, 2, 90, 180},
        {"0 / 300: turn 120 refused", 0, 300, 0, 0, 180},
        {"straight on refused", 0, 180, 0, 0, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int result = Elbow(c.a1, c.a2);
        EXPECT_EQ(c.type, out.type);
        // Checked ahead of the refusal branch because a refused plan elbow still reports its
        // placement, 180 for both refused rows here. A failed dispatch, by contrast, resets it to
        // 0.
        EXPECT_EQ(c.placement, out.rotationDeg);
        if (c.type == 0) {
            ExpectRefused(result);
            continue;
        }
        EXPECT_EQ(0, result);
        EXPECT_EQ(L"LJD120", out.code);
        // The current size comes first, then the shown one. Position 6 is the inner radius: half
        // the smaller width is min(400, 200) / 2 = 100, which is raised to the minimum of 200.
        ExpectLeading(out.record, {400, 300, 200, 200, 25, 25, 200, c.angle, 0, kNotGiven, 25, 25});
        EXPECT_EQ(c.type, fake->calls.at(0).type);
        EXPECT_NE(nullptr, out.groups);
    }
}

TEST_F(KductCalculators, ElbowSizesOffsetAndRadiusByView)
{
    // The end offset keeps its sign in a right turn and is negated in a left one: 40 for 0 / 90,
    // -40 for 0 / 270.
    values.endOffset = 40;
    Elbow(0, 90);
    ExpectLeading(out.record, {400, 300, 200, 200});
    ExpectMembers(out.record, {{8, 40}});
    Elbow(0, 270);
    EXPECT_EQ(-40.0, out.record[8]);
    // Once set, the height reference offset replaces the end offset, which is still 40 here, so
    // position 8 becomes 15.
    values.heightReferenceOffsetSet = true;
    values.heightReferenceOffset = 15;
    Elbow(0, 90);
    EXPECT_EQ(15.0, out.record[8]);

    // Section mode swaps width and height of the current end and forces the offset to 0, although
    // both offsets above are still set. The shown end is square, so its order does not show here.
    values.sectionMode = true;
    Elbow(0, 90);
    ExpectLeading(out.record, {300, 400, 200, 200});
    ExpectMembers(out.record, {{8, 0}});
    // On top of section mode, the turned flag brings the current end back to width first.
    values.turnedSection = true;
    Elbow(0, 90);
    ExpectLeading(out.record, {400, 300, 200, 200});

    // Inner radius: half the smaller of positions 0 and 2, at least 200.
    values = duct::flex::FlexValues({800, 100, 0, 600, 100, 0});
    // The fresh values replace the section and offset settings as well. Widths 600 and 800 land at
    // positions 0 and 2, and min(600, 800) / 2 = 300 lies above the minimum of 200, so it is used
    // as it is.
    Elbow(0, 90);
    EXPECT_EQ(300.0, out.record[6]);
}

TEST_F(KductCalculators, RoundElbowsByConstructionType)
{
    const struct {
        // The construction type picks the layout: 0 and 3 give LJD420, with the radius at 5 and
        // the angle at 6; 1 and 2 give LJD421, with the angle at 2 and the radius at 3.
        int kind;
        const wchar_t* code;
        Held record;
        // What the generator received. Only type 2 differs from the stored record: both diameters
        // grow by 50, from 300 to 350. Both ends use the current diameter, not the shown 200.
        Held dispatched;
    } cases[] = {
        {0, L"LJD420", {{0, 300}, {1, 300}, {2, 0}, {5, 150}, {6, 90}}, {{0, 300}}},
        {3, L"LJD420", {{0, 300}, {1, 300}, {5, 150}, {6, 90}}, {{1, 300}}},
        {1, L"LJD421", {{0, 300}, {1, 300}, {2, 90}, {3, 150}, {4, 0.01}}, {{0, 300}}},
        {2, L"LJD421", {{0, 300}, {1, 300}, {2, 90}, {3, 150}, {4, 0.01}}, {{0, 350}, {1, 350}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(0, Elbow(0, 90, false, c.kind));
        EXPECT_EQ(c.code, out.code);
        ExpectMembers(out.record, c.record);
        ExpectMembers(Dispatched(), c.dispatched);
    }
    ExpectRefused(Elbow(0, 90, false, 4));
    // Construction type 1 is accepted for a round elbow but refused for a rectangular one at the
    // same arms.
    ExpectRefused(Elbow(0, 90, true, 1));
}

TEST_F(KductCalculators, RoundReducerRecord)
{
    const struct {
        // The collar follows the larger diameter, not the difference: 75 at 125, 95 at 126 and at
        // 300, 115 at 400. The last row differs by 99, less than the 100 of the first, yet has the
        // longer collar. It also has d1 above d2, to show that the larger diameter goes first
        // whichever end it comes from.
        double d1, d2, collar;
    } cases[] = {{200, 300, 95}, {100, 126, 95}, {100, 125, 75}, {400, 301, 115}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d2);
        values.input.sizes.d1 = c.d1;
        values.input.sizes.d2 = c.d2;
        Clear();
        EXPECT_EQ(0, duct::flex::CalcRoundHopperGeometry(0, values, out));
        const double larger = std::max(c.d1, c.d2), smaller = std::min(c.d1, c.d2);
        ExpectLeading(out.record, {larger, smaller, c.collar, 0});
        // Length is 1.4 times the difference plus the collar; for 400 / 301 that is 99 * 1.4 + 115
        // = 253.6.
        ExpectMembers(out.record, {{6, 0}, {7, (larger - smaller) * 1.4 + c.collar}});
        EXPECT_EQ(L"LJD410", out.code);
        EXPECT_EQ(1, out.type);
    }
    values.input.sizes.d1 = 200;
    values.input.sizes.d2 = 300;
    Clear();
    duct::flex::CalcRoundHopperGeometry(0, values, out);
    // The same rule in literal numbers, independent of the formula in the loop: 100 * 1.4 + 95 =
    // 235.
    ExpectMembers(out.record, {{0, 300}, {1, 200}, {2, 95}, {7, 235}});
    Clear();
    // Construction type 2 adds 50 to both diameters on the way to the generator, so 300 / 200 is
    // drawn as 350 / 250.
    duct::flex::CalcRoundHopperGeometry(2, values, out);
    ExpectMembers(Dispatched(), {{0, 350}, {1, 250}});
    // Equal diameters leave nothing to reduce, and the call is refused before any dispatch.
    values.input.sizes.d1 = 300;
    Clear();
    ExpectRefused(duct::flex::CalcRoundHopperGeometry(0, values, out));
}

TEST_F(KductCalculators, RoundTeeArrangements)
{
    const struct {
        // The gaps g1, g2 and g3 run from each arm to the next, the last one back to the first: 0,
        // 90, 270 gives 90, 180, 90.
        double a1, a2, a3;
        int type;
        // Placement is the arm named in the row comment turned by 180: in the first row g1 + g2 =
        // 270, which gives 90. The collar is 25 for a right-angled branch and 30 for one of 45.
        double collar, branch, placement;
    } cases[] = {
        {0, 90, 270, 1, 25, 90, 90},    // 90, 180, 90: the arm after g1 + g2
        {0, 90, 180, 1, 25, 90, 180},   // 90, 90, 180: arm 1
        {0, 180, 270, 1, 25, 90, 0},    // 180, 90, 90: the arm after g1
        {0, 135, 180, 1, 30, 45, 180},  // 135, 45, 180
        {0, 45, 180, 2, 30, 45, 0},     // 45, 135, 180: the arm after g1 + g2
        {0, 120, 240, 0, 0, 0, 0},      // refused
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a2 << " " << c.a3);
        const int result = Tee({}, c.a1, c.a2, c.a3);
        EXPECT_EQ(c.type, out.type);
        // A refused tee reports placement 0, unlike the refused plan elbow, which keeps the first
        // arm's 180.
        EXPECT_EQ(c.placement, out.rotationDeg);
        if (c.type == 0) {
            ExpectRefused(result);
            continue;
        }
        EXPECT_EQ(L"LJD440", out.code);
        // The current diameter 300 is the run, at positions 0 and 8; the shown 200 is the branch.
        ExpectMembers(out.record,
                      {{0, 300}, {1, 200}, {5, c.collar}, {6, c.collar}, {7, c.branch}, {8, 300}});
    }
}

TEST_F(KductCalculators, RectangularBranchTeeSlotsAndOffsetsByHeightReference)
{
    // In order: rectangular, style flag, construction type, a flag left clear throughout these
    // tests, and tee kind.
    const FlexTeeRequest request{true, true, 0, false, 1};
    const struct {
        int reference;
        // Slot 9 is half the height difference, (300 - 200) / 2 = 50: positive for reference 1,
        // zero for 2, negative for 3 and 0. Slot 10 stays 0 for all four references.
        double slot2, slot3;
    } cases[] = {{3, -50, 0}, {1, 50, 0}, {2, 0, 0}, {0, -50, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        values.heightReference = c.reference;
        // The arms need not be in rising order: the third, at 90, is the branch between the run
        // arms at 0 and 180.
        EXPECT_EQ(0, Tee(request, 0, 180, 90));
        EXPECT_EQ(L"LJD140", out.code);
        EXPECT_EQ(1, out.type);
        EXPECT_EQ(180.0, out.rotationDeg);
        // The run size stands twice, at 0 and 4, because both ends of the run keep the current
        // size; the branch between them has the shown one.
        ExpectLeading(out.record, {400, 300, 200, 200, 400, 300, kNotGiven, 0});
        ExpectMembers(out.record, {{9, c.slot2}, {10, c.slot3}, {11, 90}, {13, 25}, {18, 25}});
        // Share of 400 by 200 x 200 against 400 x 300 is 200 (floor); run from 90 degrees.
        EXPECT_EQ(175.0, out.record[12]);
        EXPECT_EQ(600.0, out.record[8]);
    }
}

TEST_F(KductCalculators, RectangularTeeVariants)
{
    // Style clear: LJD141; arm 3 the branch takes the shown size, a run arm does not.
    Tee({true, false, 0, false, 1}, 0, 180, 90);
    EXPECT_EQ(L"LJD141", out.code);
    EXPECT_EQ(1, out.type);
    EXPECT_EQ(180.0, out.rotationDeg);
    ExpectLeading(out.record, {400, 300, 200, 200});
    ExpectMembers(out.record, {{7, 350}, {8, 300}, {9, 75}, {11, 225}, {12, 25}});
    // Here the branch is the second arm, at 90, so it keeps the current 400 x 300; the shown size
    // belongs to the third arm, which is now part of the run.
    Tee({true, false, 0, false, 1}, 0, 90, 180);
    ExpectLeading(out.record, {400, 300, 400, 300});

    // Style set, tee kind 0: representation 2 from the right run arm; kind 2: LJD150 from the
    // branch.
    Tee({true, true, 0, false, 0}, 0, 180, 90);
    EXPECT_EQ(L"LJD140", out.code);
    EXPECT_EQ(2, out.type);
    // Placement is again an arm turned by 180. Tee kind 0 starts from the run arm at 180 and gives
    // 0, where kind 1 above started from the arm at 0 and gave 180.
    EXPECT_EQ(0.0, out.rotationDeg);
    Tee({true, true, 0, false, 2}, 0, 180, 90);
    EXPECT_EQ(L"LJD150", out.code);
    EXPECT_EQ(1, out.type);
    EXPECT_EQ(270.0, out.rotationDeg);
    // LJD150 starts from the branch, so the shown size comes first and the run second. The branch
    // arm at 90 turned by 180 gives the placement of 270.
    ExpectLeading(out.record, {200, 200, 400, 300});
    ExpectMembers(
        out.record,
        {{6, kNotGiven}, {8, kNotGiven}, {11, 90}, {12, 90}, {15, 0}, {16, 25}, {21, 25}});

    // An acute branch needs the style flag.
    EXPECT_EQ(0, Tee({true, true, 0, false, 1}, 0, 120, 180));
    // The branch angle is measured to the nearer run arm: 180 - 120 = 60.
    EXPECT_EQ(60.0, out.record[11]);
    ExpectRefused(Tee({true, false, 0, false, 1}, 0, 120, 180));
    // Two arms in the same direction give result 1 instead of kArmsRejected, but leave out in the
    // same refused state.
    ExpectRefused(Tee({true, true, 0, false, 1}, 0, 0, 180), 1);

    // Construction type 4 draws nothing, right-angled or acute.
    ExpectRefused(Tee({true, true, 4, false, 1}, 0, 180, 90));
    ExpectRefused(Tee({true, true, 4, false, 1}, 0, 120, 180));
    ExpectRefused(Tee({true, false, 4, false, 1}, 0, 180, 90));
}

// The arms used here are accepted elsewhere, so the failure comes from the generator.
// ExpectRefused does not fit, because it also demands that no generator was called.
TEST_F(KductCalculators, FailedDispatchLeavesNoFittingAndNoGroups)
{
    // Clear does not reset this answer, so it holds for the elbow further down as well.
    fake->fallback.answer = FakeFittingGenerators::Answer::Refused;
    EXPECT_NE(0, Tee({true, true, 0, false, 1}, 0, 180, 90));
    EXPECT_EQ(duct::kNoFitting, out.type);
    // With a working generator the same tee is placed at 180; the failure has to take that back.
    EXPECT_EQ(0.0, out.rotationDeg);
    EXPECT_EQ(nullptr, out.groups);
    EXPECT_NE(0, Elbow(0, 90));
    EXPECT_EQ(duct::kNoFitting, out.type);
}

TEST_F(KductCalculators, EntryPointsReadTheEngineState)
{
    // The entry points have no parameter for the sizes, so these must be written into the engine
    // object itself. The reference matters: a copy would leave the engine unchanged.
    auto& engine = duct::flex::KDuctEngine();
    engine.shown = {200, 200, 200};
    engine.current = {400, 300, 300};
    engine.bendRadius = 150;
    // Starting from -1, here and for placement, shows that the call really wrote its outputs.
    int rep = -1, repCopy = -1;
    // These groups are held in a local that TearDown does not know, so the test frees them itself
    // after each successful call.
    KXGroup* groups = nullptr;
    duct::FittingSizeRecord record{};
    std::wstring code;
    double a1 = 0, a2 = 90.2, placement = -1;
    EXPECT_EQ(0, KDuctCore_CalcElbowGeometry(1, 0, rep, groups, repCopy, record, code, a1, a2,
                                             placement));
    EXPECT_EQ(1, rep);
    EXPECT_EQ(1, repCopy);
    EXPECT_EQ(L"LJD120", code);
    EXPECT_EQ(180.0, placement);
    EXPECT_EQ(90.0, a2) << "the arm comes back in whole degrees";
    ExpectLeading(record, {400, 300, 200, 200});
    ExpectMembers(record, {{7, 90}});
    EXPECT_NE(nullptr, groups);
    KXFreeGroupAll(&groups);

    double t1 = 0, t2 = 120, t3 = 240;
    EXPECT_EQ(-1, KDuctCore_CalcTeeGeometry(0, 0, 0, 0, rep, groups, repCopy, record, code, t1, t2,
                                            t3, placement, 0, 0));
    // rep still held 1 from the elbow, so 0 shows that a refused tee overwrites the earlier
    // representation.
    EXPECT_EQ(0, rep);
    EXPECT_EQ(nullptr, groups);
    // Gaps of 90, 90 and 180 are an accepted round tee, where the 120 / 120 / 120 just before was
    // not.
    t2 = 90, t3 = 180;
    EXPECT_EQ(0, KDuctCore_CalcTeeGeometry(0, 0, 0, 0, rep, groups, repCopy, record, code, t1, t2,
                                           t3, placement, 0, 0));
    EXPECT_EQ(L"LJD440", code);
    ExpectMembers(record, {{0, 300}, {1, 200}, {7, 90}, {8, 300}});
    KXFreeGroupAll(&groups);
}

TEST_F(KductCalculators, XYElbowOnlyAtRightAnglesWithViewNumbers)
{
    const struct {
        double a1, a2;
        // side selects the suffix of the code, X when clear and Y when set. The eight rows run
        // through each combination of turn, side and second.
        bool side, second;
        int type;
        double placement;
        const wchar_t* code;
        // The view number differs in each row, while types 1 and 2 occur twice; type and code must
        // be read together with it to tell the cases apart.
        int view;
    } cases[] = {
        {0, 270, false, false, 5, 180, L"LJD420X", 11},
        {0, 270, true, false, 3, 90, L"LJD420Y", 15},
        {0, 270, true, true, 2, 180, L"LJD420Y", 14},
        {0, 270, false, true, 2, 180, L"LJD420X", 8},
        {0, 90, false, false, 1, 180, L"LJD420X", 7},
        {0, 90, true, false, 1, 180, L"LJD420Y", 13},
        {0, 90, true, true, 4, 90, L"LJD420Y", 16},
        {0, 90, false, true, 6, 0, L"LJD420X", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a2 << c.side << c.second);
        Clear();
        double a1 = c.a1, a2 = c.a2;
        EXPECT_EQ(0,
                  duct::flex::CalcXYElbowGeometry(false, 0, c.side, c.second, a1, a2, values, out));
        EXPECT_EQ(c.type, out.type);
        EXPECT_EQ(c.placement, out.rotationDeg);
        EXPECT_EQ(c.code, out.code);
        EXPECT_EQ(c.view, out.xyView);
        ExpectMembers(out.record, {{0, 300}, {1, 300}, {5, 150}, {6, 90}});
    }
    Clear();
    // The plan elbow accepts 0 / 225 as a left turn of 45; the X/Y elbow takes right angles only.
    double a1 = 0, a2 = 225;
    ExpectRefused(duct::flex::CalcXYElbowGeometry(false, 0, false, false, a1, a2, values, out));
    a2 = 270;
    // The arms are now a valid right angle, so it is the rectangular flag that causes the refusal.
    // No Clear is needed in between, since the refused call before it dispatched nothing.
    ExpectRefused(duct::flex::CalcXYElbowGeometry(true, 0, false, false, a1, a2, values, out));
    Clear();
    EXPECT_EQ(0, duct::flex::CalcXYElbowGeometry(false, 2, false, false, a1, a2, values, out));
    EXPECT_EQ(L"LJD421X", out.code);
    // Type 2 uses the LJD421 layout, angle before radius, and enlarges both diameters from 300 to
    // 350 for the generator.
    ExpectLeading(Dispatched(), {350, 350, 90, 150, 0.01});
}

TEST_F(KductCalculators, RoundCrossNeedsFourRightAngles)
{
    // Starting at 10 shows that the gaps count, not the absolute directions. Placement is the
    // first arm turned by 180, hence 190.
    double square[4] = {10, 100, 190, 280};
    Clear();
    EXPECT_EQ(0, duct::flex::CalcCrossGeometry(false, 0, square, values, out));
    EXPECT_EQ(L"LJD470", out.code);
    EXPECT_EQ(1, out.type);
    EXPECT_EQ(190.0, out.rotationDeg);
    ExpectLeading(out.record, {300, 300, 25, 25, 0});
    ExpectMembers(out.record, {{7, 0}, {8, 300}, {9, 300}});
    // The gaps are 90, 80, 100 and 90; two of them off the right angle are enough for a refusal.
    double skew[4] = {0, 90, 170, 270};
    Clear();
    ExpectRefused(duct::flex::CalcCrossGeometry(false, 0, skew, values, out));
    // Right angles again, so the refusal can only come from construction type 1.
    double again[4] = {0, 90, 180, 270};
    Clear();
    ExpectRefused(duct::flex::CalcCrossGeometry(false, 1, again, values, out));
}

TEST_F(KductCalculators, XTeeRightAnglesOnly)
{
    const struct {
        double a2, a3;
        // Setting the side flag changes three outputs for the same arms: type 1 becomes 6, view 7
        // becomes 8, and the arm is used without the half turn, so 180 becomes 0.
        bool side;
        int type;
        double placement;
        int view;
    } cases[] = {
        {90, 180, false, 1, 180, 7},  // 90, 90, 180: arm 1 - 180
        {90, 180, true, 6, 0, 8},     // with the side flag arm 1 itself
        {90, 270, false, 1, 90, 7},   // 90, 180, 90: the arm after g1 + g2, less 180
        {180, 270, false, 1, 0, 7},   // 180, 90, 90: the arm after g1, less 180
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a2 << " " << c.a3 << c.side);
        Clear();
        double arms[3] = {0, c.a2, c.a3};
        EXPECT_EQ(0, duct::flex::CalcXTeeGeometry(false, 0, c.side, arms, values, out));
        EXPECT_EQ(c.type, out.type);
        EXPECT_EQ(c.placement, out.rotationDeg);
        EXPECT_EQ(c.view, out.xyView);
        EXPECT_EQ(L"LJD440X", out.code);
        ExpectMembers(out.record, {{0, 300}, {1, 200}, {5, 25}, {6, 25}, {7, 90}, {8, 300}});
    }
    // The plan tee accepts these arms with a 45 degree branch; the X tee refuses them.
    double acute[3] = {0, 135, 180};
    Clear();
    ExpectRefused(duct::flex::CalcXTeeGeometry(false, 0, false, acute, values, out));
}

TEST_F(KductCalculators, RouteJointFillsTheRecordOnly)
{
    Clear();
    // The result is -1 even though type, code and record are filled in, so the result alone does
    // not tell a joint from a refusal. Both diameters are the shown 200, not the current 300.
    EXPECT_EQ(-1, duct::flex::CalcRouteJointGeometry(false, values, out));
    EXPECT_EQ(1, out.type);
    EXPECT_EQ(L"RTTORTM1", out.code);
    ExpectMembers(out.record, {{0, 200}, {1, 200}, {2, 30}});
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_EQ(nullptr, out.groups);
}

TEST_F(KductCalculators, TeePlacedIntoARoute)
{
    // The shown diameter is now larger than the current 300, yet position 1 of the record holds
    // 300: the branch does not come out wider than the run.
    values.input.sizes.d1 = 400;
    Clear();
    EXPECT_EQ(0,
              duct::flex::CalcRouteTeeGeometry({false, false, 0, false, 0}, 0, true, values, out));
    EXPECT_EQ(3, out.type);
    ExpectMembers(out.record, {{0, 300}, {1, 300}, {2, 0}, {5, 25}, {6, 25}, {7, 90}, {8, 300}});
    Clear();
    duct::flex::CalcRouteTeeGeometry({false, false, 2, false, 0}, 0, true, values, out);
    // Type 2 enlarges the run at both positions, 0 and 8, and the branch by the same 50.
    ExpectMembers(Dispatched(), {{0, 350}, {1, 350}, {8, 350}});
    Clear();
    EXPECT_EQ(0,
              duct::flex::CalcRouteTeeGeometry({false, false, 4, false, 0}, 0, true, values, out));
    // The result above is 0 although no fitting was made, so a caller has to look at the type as
    // well.
    EXPECT_EQ(0, out.type);

    // Rectangular without the style flag: LJD141 along X and across it.
    Clear();
    duct::flex::CalcRouteTeeGeometry({true, false, 0, false, 1}, 0, true, values, out);
    EXPECT_EQ(L"LJD141", out.code);
    EXPECT_EQ(3, out.type);
    ExpectLeading(out.record, {400, 300, 200, 200});
    ExpectMembers(out.record, {{7, 350}, {8, 300}, {9, 75}, {11, 150}, {12, 25}});
    // A square shown size would hide its orientation. With 250 x 200 the record reads 200, 250,
    // which is height first.
    values.input.sizes.w1 = 250;
    Clear();
    duct::flex::CalcRouteTeeGeometry({true, false, 0, false, 3}, 0, false, values, out);
    // Across X the run turns to height first, 300 x 400, and position 8 follows the second member,
    // now 400 instead of 300.
    ExpectLeading(out.record, {300, 400, 200, 250});
    ExpectMembers(out.record, {{7, 350}, {8, 400}, {9, -75}});
    // With the style flag: LJD140, representation 4 for tee kind 1, the caller's for kind 0.
    Clear();
    duct::flex::CalcRouteTeeGeometry({true, true, 3, false, 1}, 0, true, values, out);
    EXPECT_EQ(L"LJD140", out.code);
    EXPECT_EQ(4, out.type);
    ExpectLeading(out.record, {400, 300, 200, 250, 400, 300, kNotGiven});
    ExpectMembers(out.record, {{11, 90}, {13, 25}, {18, 25}});
    Clear();
    // For tee kind 0 the representation passed in, here 5, becomes the type; passing 0, as in the
    // next call, means no fitting and no dispatch.
    duct::flex::CalcRouteTeeGeometry({true, true, 0, false, 0}, 5, true, values, out);
    EXPECT_EQ(5, out.type);
    Clear();
    duct::flex::CalcRouteTeeGeometry({true, true, 0, false, 0}, 0, true, values, out);
    EXPECT_EQ(0, out.type);
    EXPECT_TRUE(fake->calls.empty());
    Clear();
    duct::flex::CalcRouteTeeGeometry({true, true, 1, false, 1}, 0, true, values, out);
    EXPECT_EQ(0, out.type) << "rectangular tees only of construction types 0 and 3";
}

TEST_F(KductCalculators, SideViewElbowTypesAndSizes)
{
    // Shown 200 x 200 would hide the order: make it 250 x 200.
    values.input.sizes.w1 = 250;
    const struct {
        bool first, second, rise;
        // typeIn comes back unchanged in the third, fourth and fifth rows, and a typeIn of 0 then
        // draws nothing. The first two rows replace 7 with 4 and 3.
        int typeIn, sizeKind;
        int type;
        // Both ends are height first, except the current end under the rise flag, which reads 400,
        // 300. Size kind 4 runs from current to shown, 1 uses the shown size at both ends and 12
        // the current one.
        Held sizes;
    } cases[] = {
        {true, true, false, 7, 4, 4, {{0, 300}, {1, 400}, {2, 200}, {3, 250}}},
        {false, false, false, 7, 1, 3, {{0, 200}, {1, 250}, {2, 200}, {3, 250}}},
        {true, false, false, 7, 12, 7, {{0, 300}, {1, 400}, {2, 300}, {3, 400}}},
        {true, true, true, 6, 2, 6, {{0, 400}, {1, 300}, {2, 200}, {3, 250}}},
        {false, false, true, 0, 2, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << c.second << c.rise << c.sizeKind);
        values.riseFlag = c.rise;
        Clear();
        EXPECT_EQ(0, duct::flex::CalcElbowGeometryEx(true, 0, c.first, c.second, c.sizeKind,
                                                     c.typeIn, values, out));
        EXPECT_EQ(c.type, out.type);
        if (c.type == 0) {
            // ExpectRefused would fail here: the result is 0, not kArmsRejected, though nothing is
            // drawn.
            EXPECT_TRUE(fake->calls.empty());
            continue;
        }
        ExpectMembers(out.record, c.sizes);
        ExpectMembers(out.record, {{4, 25}, {5, 25}, {7, 90}, {8, 0}, {9, kNotGiven}, {10, 25}});
        EXPECT_EQ(L"LJD120", out.code);
    }
    // The last row left the rise flag set, and values carry over into the calls below.
    values.riseFlag = false;
    // Kind 0 under the alternate flag takes the shown size at both ends; round takes D1.
    Clear();
    duct::flex::CalcElbowGeometryAlt(true, 0, true, false, 0, 5, values, out);
    ExpectLeading(out.record, {200, 250, 200, 250});
    Clear();
    duct::flex::CalcElbowGeometryAlt(false, 0, true, false, 0, 5, values, out);
    EXPECT_EQ(6, out.type);
    ExpectMembers(out.record, {{0, 200}, {1, 200}});
    Clear();
    duct::flex::CalcElbowGeometryEx(false, 0, false, true, 0, 0, values, out);
    EXPECT_EQ(5, out.type);
    // With size kind 0 this function takes the current diameter 300 at both ends, where the
    // alternate one above took the shown 200.
    ExpectMembers(out.record, {{0, 300}, {1, 300}, {5, 150}, {6, 90}});
}

TEST_F(KductCalculators, FortyFiveElbow)
{
    const struct {
        // The type depends on whether the two flags agree: 5 when they are equal, 6 when they
        // differ.
        bool flag, side;
        // k alone does not settle the sizes: with k 2 the last two rows differ in side and give
        // current to current in one, current to shown in the other.
        int k, type;
        Held sizes;
    } cases[] = {
        {true, false, 0, 6, {{0, 200}, {1, 200}, {2, 200}, {3, 200}}},
        {true, true, 1, 5, {{0, 300}, {1, 400}, {2, 200}, {3, 200}}},
        {false, true, 2, 6, {{0, 300}, {1, 400}, {2, 300}, {3, 400}}},
        {false, false, 2, 5, {{0, 400}, {1, 300}, {2, 200}, {3, 200}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.flag << c.side << c.k);
        Clear();
        EXPECT_EQ(
            0, duct::flex::Calc45ElbowGeometry(true, 0, c.flag, c.side, c.k, 30, 30, values, out));
        EXPECT_EQ(c.type, out.type);
        ExpectMembers(out.record, c.sizes);
        EXPECT_EQ(45.0, out.record[7]);
    }
    Clear();
    // The two values before the last arguments must match: 30 / 30 draws an elbow, 30 / 31 leaves
    // type 0 and no dispatch, still with result 0.
    EXPECT_EQ(0, duct::flex::Calc45ElbowGeometry(true, 0, true, false, 0, 30, 31, values, out));
    EXPECT_EQ(0, out.type);
    EXPECT_EQ(0.0, out.rotationDeg);
    EXPECT_TRUE(fake->calls.empty());
    Clear();
    duct::flex::Calc45ElbowGeometry(false, 1, false, false, 0, 0, 0, values, out);
    EXPECT_EQ(L"LJD421", out.code);
    // LJD421 keeps its angle at position 2, where the rectangular LJD120 has it at 7.
    EXPECT_EQ(45.0, out.record[2]);
}

TEST_F(KductCalculators, InclineElbowTable)
{
    // A width of 250 against a height of 200 makes the order at the shown end visible.
    values.input.sizes.w1 = 250;
    const struct {
        bool side, down, rise;
        int arm;
        // Section mode swaps width and height but leaves the type alone. The first two rows swap
        // both ends; the third and fourth swap the first end only, 200, 250 becoming 250, 200.
        bool section;
        int type;
        Held sizes;
    } cases[] = {
        {true, false, false, 2, false, 6, {{0, 300}, {1, 400}, {2, 300}, {3, 400}}},
        {true, false, false, 2, true, 6, {{0, 400}, {1, 300}, {2, 400}, {3, 300}}},
        {true, false, true, 0, false, 3, {{0, 200}, {1, 250}, {2, 200}, {3, 250}}},
        {true, false, true, 0, true, 3, {{0, 250}, {1, 200}, {2, 200}, {3, 250}}},
        {true, true, false, 1, false, 4, {{0, 300}, {1, 400}, {2, 200}, {3, 250}}},
        {false, true, false, 2, false, 5, {{0, 300}, {1, 400}, {2, 300}, {3, 400}}},
        {false, true, true, 2, true, 4, {{0, 300}, {1, 400}, {2, 250}, {3, 200}}},
        {false, false, false, 2, true, 3, {{0, 400}, {1, 300}, {2, 250}, {3, 200}}},
        {false, false, false, 0, false, 3, {{0, 200}, {1, 250}, {2, 200}, {3, 250}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.side << c.down << c.rise << c.arm << c.section);
        // Both flags are written for each row, so no row inherits them from the one before.
        values.riseFlag = c.rise;
        values.sectionMode = c.section;
        Clear();
        EXPECT_EQ(0, duct::flex::CalcInclineElbowGeometry(true, 0, c.side, c.down, c.arm, false,
                                                          values, out));
        EXPECT_EQ(c.type, out.type);
        ExpectMembers(out.record, c.sizes);
    }
    values.sectionMode = false;
    Clear();
    duct::flex::CalcInclineElbowGeometry(false, 0, true, true, 0, true, values, out);
    EXPECT_EQ(4, out.type);
    // Round elbows take the diameter at both ends; here it is the shown 200.
    ExpectMembers(out.record, {{0, 200}, {1, 200}});
    Clear();
    duct::flex::CalcInclineElbowGeometry(true, 2, true, true, 0, false, values, out);
    EXPECT_EQ(0, out.type) << "rectangular elbows of construction types 0 and 3 only";
}

TEST_F(KductCalculators, RectangularReducerRecord)
{
    // Shown 200 x 200 to current 400 x 300: enlarging.
    const struct {
        const char* what;
        int alignment, reference;
        // offset is half the width difference, (400 - 200) / 2 = 100, with its sign set by the
        // alignment. rise is half the height difference, (300 - 200) / 2 = 50, with its sign set
        // by the height reference, unless an end offset is given: 40 then gives -40.
        double endOffset, offset, rise;
    } cases[] = {
        {"centred, bottom reference", 0, 3, 0, 0, 50},
        {"side 1, top reference", 1, 1, 0, 100, -50},
        {"the other side, centre reference", 2, 2, 0, -100, 0},
        {"an end offset wins, negated when enlarging", 1, 3, 40, 100, -40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        values.heightReference = c.reference;
        values.endOffset = c.endOffset;
        // A new marker for each row, so that pointSet cannot be left over from an earlier call.
        // The argument is optional, and the calls after the loop omit it.
        duct::HopperMarker marker;
        Clear();
        EXPECT_EQ(
            0, duct::flex::CalcHopperGeometry(true, 0, c.alignment, 0, 0, 0, values, out, &marker));
        EXPECT_EQ(L"LJD110", out.code);
        EXPECT_EQ(1, out.type);
        ExpectLeading(out.record, {200, 200, 400, 300, c.offset, 450, 25, 25, c.rise, 25, 25});
        EXPECT_EQ(c.offset, marker.offset);
        // The distance combines a fixed 138.564 with the side offset: an offset of 100 gives about
        // 170.88. The constant is rounded to nine decimals, hence the tolerance.
        EXPECT_NEAR(std::hypot(138.564064606, c.offset), marker.distance, 1e-9);
        EXPECT_TRUE(marker.pointSet);
    }
    // Odd width differences drop the half millimetre; given offset and length in mode 1.
    values.endOffset = 0;
    values.input.sizes.w1 = 401;
    values.input.sizes.w2 = 250;
    Clear();
    duct::flex::CalcHopperGeometry(true, 0, 1, 0, 0, 0, values, out);
    // The narrower end comes first, now the current 250. Half of 401 - 250 is 75.5, cut to 75, and
    // the sign is the reverse of the enlarging case with the same alignment.
    ExpectMembers(out.record, {{0, 250}, {2, 401}, {4, -75}});
    Clear();
    duct::flex::CalcHopperGeometry(true, 3, 1, 1, 600, 33, values, out);
    // In mode 1 the given 33 and 600 replace the computed offset and length.
    ExpectMembers(out.record, {{4, 33}, {5, 600}});
    values.sectionMode = true;
    Clear();
    duct::flex::CalcHopperGeometry(true, 0, 1, 0, 0, 0, values, out);
    // Section mode changes the representation from 1 to 5.
    EXPECT_EQ(5, out.type);
    Clear();
    ExpectRefused(duct::flex::CalcHopperGeometry(true, 1, 1, 0, 0, 0, values, out));
}

TEST_F(KductCalculators, OffsetPieceAndTransitions)
{
    values.endOffset = 60;
    Clear();
    EXPECT_EQ(0, duct::flex::CalcSModelGeometry(true, 0, false, values, out));
    EXPECT_EQ(L"LJD11E", out.code);
    // Going from 200 x 200 to 400 x 300 negates the end offset, as in the reducer, so 60 is stored
    // as -60.
    ExpectLeading(out.record,
                  {200, 200, 400, 300, 25, 25, kNotGiven, kNotGiven, 900, 0, -60, 25, 25});
    Clear();
    duct::flex::CalcSModelGeometry(true, 0, true, values, out);
    // With the flag set both ends take the shown size, and the offset keeps its sign.
    ExpectLeading(out.record, {200, 200, 200, 200});
    ExpectMembers(out.record, {{10, 60}});
    Clear();
    duct::flex::CalcSModelGeometry(false, 0, false, values, out);
    // A round offset piece is drawn as the round reducer, which is why equal diameters are refused
    // just below.
    EXPECT_EQ(L"LJD410", out.code);
    values.input.sizes.d1 = 300;
    Clear();
    ExpectRefused(duct::flex::CalcSModelGeometry(false, 0, false, values, out));

    // The two transition offsets get different values so that each can be traced: 12 appears at
    // position 4 of LJD411 and -8 at position 5 of LJD111.
    values.transitionToRect = 12;
    values.transitionToRound = -8;
    Clear();
    duct::flex::CalcSquareCircleGeometry(true, false, 0, values, out);
    EXPECT_EQ(L"LJD411", out.code);
    EXPECT_EQ(1, out.type);
    ExpectLeading(out.record, {300, 200, 200, 0, 12, 200});
    Clear();
    duct::flex::CalcSquareCircleGeometry(false, false, 2, values, out);
    EXPECT_EQ(L"LJD111", out.code);
    ExpectLeading(out.record, {400, 300, 300, 175, 0, -8, 25, 0, 25, 0});
    Clear();
    duct::flex::CalcSquareCircleGeometry(false, true, 2, values, out);
    ExpectMembers(out.record, {{0, 600}, {1, 300}, {2, 300}, {4, 150}, {9, -150}});
    Clear();
    duct::flex::CalcSquareCircleGeometry(false, true, 3, values, out);
    // Going from 2 to 3 in the last argument swaps the signs at positions 4 and 9 and changes
    // nothing else checked here.
    ExpectMembers(out.record, {{4, -150}, {9, 150}});
    fake->fallback.answer = FakeFittingGenerators::Answer::Refused;
    Clear();
    duct::flex::CalcSquareCircleGeometry(false, true, 1, values, out);
    EXPECT_EQ(0, out.type);
}

TEST_F(KductCalculators, RiserTees)
{
    // Both flags or neither: the inclined elbow instead, result -1 with its groups.
    for (const bool both : {true, false}) {
        SCOPED_TRACE(both);
        Clear();
        // As with the route joint, -1 does not mean that nothing was made: one generator ran, and
        // its groups still have to be freed, here by the next Clear.
        EXPECT_EQ(-1, duct::flex::CalcRiserDownTeeGeometry({true, false, 0, false, 0}, both, both,
                                                           0, values, out));
        EXPECT_EQ(L"LJD120", out.code);
        EXPECT_EQ(1u, fake->calls.size());
    }
    // Rectangular, style clear, only the first flag: LJD141 with the branch the shown size.
    Clear();
    EXPECT_EQ(0, duct::flex::CalcRiserUpTeeGeometry({true, false, 0, false, 1}, true, false, 0,
                                                    values, out));
    EXPECT_EQ(L"LJD141", out.code);
    EXPECT_EQ(6, out.type);
    EXPECT_EQ(0.0, out.rotationDeg);
    ExpectLeading(out.record, {400, 300, 200, 200});
    // The same members as the plan LJD141 except position 11, which is 150 here and 225 there.
    ExpectMembers(out.record, {{7, 350}, {8, 300}, {9, 75}, {11, 150}, {12, 25}});
    // Styled: LJD140 placed at 180 for tee kind 1 (representation 2 in plan), LJD150 at 90.
    Clear();
    duct::flex::CalcRiserUpTeeGeometry({true, true, 0, false, 1}, false, true, 0, values, out);
    EXPECT_EQ(L"LJD140", out.code);
    EXPECT_EQ(2, out.type);
    EXPECT_EQ(180.0, out.rotationDeg);
    ExpectLeading(out.record, {400, 300, 200, 200, 400, 300, kNotGiven});
    ExpectMembers(out.record, {{8, 600}, {11, 90}, {12, 175}, {18, 25}});
    Clear();
    duct::flex::CalcRiserUpTeeGeometry({true, true, 3, false, 2}, false, true, 0, values, out);
    EXPECT_EQ(L"LJD150", out.code);
    EXPECT_EQ(1, out.type);
    EXPECT_EQ(90.0, out.rotationDeg);
    // As in the plan LJD150 the branch size leads; the run size then follows twice. Construction
    // type 3 is accepted just like 0.
    ExpectLeading(out.record, {200, 200, 400, 300, 400, 300});
    ExpectMembers(out.record, {{8, kNotGiven}, {12, 90}, {15, 0}, {21, 25}});
    // In a section drawing the side view's numbers; turned with the rise flag: height first.
    values.sectionMode = values.turnedSection = values.riseFlag = true;
    Clear();
    duct::flex::CalcRiserUpTeeGeometry({true, true, 0, false, 0}, false, true, 0, values, out);
    // The same flags and arms of the riser gave representation 2 in plan for tee kind 1.
    EXPECT_EQ(5, out.type);
    ExpectMembers(out.record, {{0, 300}, {1, 400}, {4, 300}, {5, 400}});
    // All three flags are cleared again, so the round cases below are drawn in plan.
    values.sectionMode = values.turnedSection = values.riseFlag = false;
    // Round: LJD440, or LJD461 for branch kind 1.
    Clear();
    duct::flex::CalcRiserUpTeeGeometry({false, false, 2, false, 0}, true, false, 0, values, out);
    EXPECT_EQ(L"LJD440", out.code);
    EXPECT_EQ(6, out.type);
    // Type 2 adds 50 to the run at 0 and 8 and to the branch at 1; the branch angle is untouched.
    ExpectMembers(Dispatched(), {{0, 350}, {1, 250}, {7, 90}, {8, 350}});
    Clear();
    duct::flex::CalcRiserUpTeeGeometry({false, false, 2, false, 0}, false, true, 1, values, out);
    EXPECT_EQ(L"LJD461", out.code);
    EXPECT_EQ(5, out.type);
    ExpectLeading(out.record, {300, 200, 25, 400});
    ExpectMembers(out.record, {{5, 300}, {6, 400}});
    // The stored branch stays at 200 while the generator gets 250, the same enlargement under the
    // other code.
    ExpectMembers(Dispatched(), {{1, 250}});
    // Rectangular construction types other than 0 and 3 draw nothing.
    Clear();
    ExpectRefused(duct::flex::CalcRiserUpTeeGeometry({true, false, 1, false, 0}, true, false, 0,
                                                     values, out));
}

}  // namespace
}  // namespace tarvo::testing
