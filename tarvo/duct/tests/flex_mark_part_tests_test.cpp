// The flexible-duct mark and the route engine's tests on a part a route meets: the part against
// the current settings, the parallel test, the level step,
// the level difference by reference, the connection point at a point, the rectangular piece and
// the duplicate with its parameter list.
#include "tarvo/flexduct/flex_connect_tests.h"
#include "tarvo/duct/core/flex_duct_part.h"

#include "hostutil/xdata_core.h"
#include "kduct_fixture.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

// Each record is checked twice: first for the raw text taken from the mark's element, then for
// whether that text equals "1", which is what makes a part flexible. The search compares only the
// start of an element and stops at the first hit, so in the row with two marks the 1 of the head
// wins over the 0 behind it.
TEST(KDuctMarkValue, ReadsTheSecondFieldOfTheFirstElementBeginningWithTheMark)
{
    struct Case {
        host::StringList record;
        const wchar_t* value;
        bool flexible;
    };
    const Case cases[] = {
        {{L"2|RT-001|1.00|", L"$P0K|1|1|0|99|0|"}, L"1", true},
        {{L"2|RT-001|1.00|", L"$P0K|1  |1|0|99|0|"}, L"1", true},   // trailing blanks go
        {{L"2|RT-001|1.00|", L"$P0K|0|1|0|99|0|"}, L"0", false},
        {{L"2|RT-001|1.00|", L"$P0K||1|0|99|0|"}, L"", false},
        {{L"2|RT-001|1.00|", L"$P0K1"}, L"$P0K1", false},            // no bar: the whole item
        {{L"2|RT-001|1.00|", L"S016|KAKU|1|1|99|1|"}, L"", false},   // no mark
        {{L"2|RT-001|1.00|", L"$P0KX|1|1|0|99|0|"}, L"1", true},     // a longer ID counts
        {{L"2|RT-001|1.00|", L"$p0k|1|1|0|99|0|"}, L"", false},      // the name's case counts
        {{L"$P0K|1|", L"$P0K|0|"}, L"1", true},                      // the head is read too
        {{}, L"", false},
    };
    for (const Case& c : cases) {
        // back() on an empty list is undefined, so the empty record gets a fixed label.
        SCOPED_TRACE(host::ToUtf8(c.record.empty() ? L"(empty)" : c.record.back()));
        EXPECT_EQ(KDuctCore_GetMarkValue(c.record), c.value);
        // Equality with "1" is stricter than finding the mark: the item without a bar comes back
        // whole as "$P0K1" and so counts as not flexible.
        EXPECT_EQ(host::EqualCaseless(KDuctCore_GetMarkValue(c.record), L"1"), c.flexible);
    }
}

// The functions under test read the current route settings from the state behind KDuctEngine() and
// KDuctDragSetupState(), not from arguments. The fixture resets that state before each test, and
// Current() writes the values a case needs.
class FlexPartTests : public KDuctTest {
protected:
    void SetUp() override
    {
        KDuctTest::SetUp();
        duct::flex::KDuctEngine() = {};
        // The shape kind lives in a separate object that the engine reset above does not reach. 0
        // is the round shape, 1 the rectangular one.
        duct::flex::KDuctDragSetupState().drag.shapeKind = 0;
    }
    // Places a part at the origin and writes the given strings as its KX_ATTR record. The write is
    // checked with EXPECT because gtest's ASSERT macros return void and cannot be used in a
    // function that returns a value.
    host::ObjectId WithRecord(const host::StringList& record)
    {
        const host::ObjectId part = builder->Place({.name = L"RT-001", .at = {0, 0, 0}});
        EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_ATTR", record),
                  hostutil::XDataWrite::Written);
        return part;
    }
    // Sets the current shape, level and heights. The two heights are separate engine fields, and
    // leaving out height2 sets current.height to 0 instead of keeping its old value. Width,
    // diameter and cross-section area are not touched, so a test that depends on them must set
    // them itself.
    static void Current(int shape, double level, int height, int height2 = 0)
    {
        duct::flex::KDuctDragSetupState().drag.shapeKind = shape;
        auto& engine = duct::flex::KDuctEngine();
        engine.currentLevel = level;
        engine.shown.height = height;
        engine.current.height = height2;
    }
};

TEST_F(FlexPartTests, TheMarkOfAPlacedPart)
{
    EXPECT_EQ(IsFlexibleDuctPart(WithRecord({L"2|RT-001|1.00|", L"$P0K|1  |1|0|99|0|"})), 1);
    EXPECT_EQ(IsFlexibleDuctPart(WithRecord({L"2|RT-001|1.00|", L"$P0KLONG|1|"})), 1);
    EXPECT_EQ(IsFlexibleDuctPart(WithRecord({L"2|RT-001|1.00|", L"$P0K|0|1|0|99|0|"})), 0);
    EXPECT_EQ(IsFlexibleDuctPart(builder->Place({.name = L"RT-002", .at = {0, 0, 0}})), 0)
        << "no attribute record";
    EXPECT_EQ(IsFlexibleDuctPart(host::ObjectId{}), 0);
}

// The distance counts the same upwards and downwards: a part at 700 is 300 below the level and
// gives a near step just as one at 1300 does. From 700 apart, as at 1700 or 300, neither flag is
// set.
TEST_F(FlexPartTests, TheLevelStepBandFollowsTheCurrentHeight)
{
    struct Case {
        double partLevel;
        int overlap;
        int nearStep;
    };
    // Level 1000, height 300: overlap below 300 apart, near step in [300, 700).
    const Case cases[] = {{1000, 1, 0}, {1299, 1, 0}, {1300, 0, 1}, {700, 0, 1},
                          {1699, 0, 1}, {1700, 0, 0}, {300, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partLevel);
        // The shape must be rectangular here, since a round one leaves both flags alone.
        Current(1, 1000, 300);
        int overlap = 0;
        int nearStep = 0;
        KDuctCore_ClassifyLevelStep(c.partLevel, overlap, nearStep);
        EXPECT_EQ(overlap, c.overlap);
        EXPECT_EQ(nearStep, c.nearStep);
    }
    Current(0, 1000, 300);
    // 7 is neither 0 nor 1, so a write of either flag value would show.
    int overlap = 7;
    int nearStep = 7;
    KDuctCore_ClassifyLevelStep(1100, overlap, nearStep);
    EXPECT_EQ(overlap, 7) << "a round current shape sets nothing";
    EXPECT_EQ(nearStep, 7);
}

// A rectangular level is the bottom of the duct and a round level its centre, so heights are added
// before comparing. With the top reference, 1000 + 300 and 900 + 400 both give 1300. With the
// bottom reference the heights drop out, so 300 against 400 makes no difference.
TEST_F(FlexPartTests, TheLevelDifferenceByHeightReference)
{
    CKDuctView palette;
    palette.m_heightReference.items = {L"上端", L"中心", L"下端"};
    struct Case {
        int shape;
        int reference;  // selection + 1
        int partShape;
        int partHeight;
        int partLevel;
        bool different;
    };
    // In the third row 401 / 2 is cut to 200, giving 950 + 200 = 1150, the same as 1000 + 150; an
    // uncut 200.5 would report a difference. In the round against rectangular row, 850 + 300 / 2
    // meets the round centre at 1000.
    const Case cases[] = {
        {1, 1, 1, 400, 900, false},  // tops 1300 both
        {1, 1, 1, 400, 1000, true},
        {1, 2, 1, 401, 950, false},  // 150 + 1000 against 200 + 950: halves cut
        {1, 3, 1, 400, 1000, false},
        {0, 1, 0, 0, 1001, true},
        {0, 1, 1, 300, 850, false},  // the rectangular part's centre
        {1, 1, 0, 0, 1100, false},   // 1000 against 1100 - 200 / 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.shape << c.reference << c.partShape << c.partLevel);
        // The two heights differ on purpose. The last row only comes out equal with
        // current.height: 1100 - 100 is 1000, while half of the shown 300 would give 950.
        Current(c.shape, 1000, 300, 200);
        palette.m_heightReference.selection = c.reference - 1;
        EXPECT_EQ(KDuctCore_IsLevelDifferent(palette, c.partShape, c.partHeight, c.partLevel),
                  c.different);
    }
    // The levels are 4000 apart, so only the unknown shape can explain the false result.
    Current(1, 1000, 300);
    EXPECT_FALSE(KDuctCore_IsLevelDifferent(palette, 2, 300, 5000)) << "an unknown shape pair";
}

// The lookup returns the number of the connection point near the given position, or -1 when there
// is none. The checks ask only for two different non-negative numbers, so they do not fix how the
// points are numbered.
TEST_F(FlexPartTests, TheConnectionPointAtAPoint)
{
    const host::ObjectId part =
        builder->PartAt(L"RBL-1", {0, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, 3);
    const int second = KDuctCore_GetConnectNoAt(part, {1000.05, 0, 0});
    EXPECT_GE(second, 0);
    EXPECT_NE(KDuctCore_GetConnectNoAt(part, {0, 0.09, 0}), second);
    EXPECT_GE(KDuctCore_GetConnectNoAt(part, {0, 0.09, 0}), 0);
    EXPECT_EQ(KDuctCore_GetConnectNoAt(part, {1000.1, 0, 0}), -1) << "0.1 away is too far";
    // The middle of the part lies between its connection points but is not one itself.
    EXPECT_EQ(KDuctCore_GetConnectNoAt(part, {500, 0, 0}), -1);
}

TEST_F(FlexPartTests, TheDuplicateTakesTheParameterListWhenThereIsOne)
{
    const host::ObjectId with = builder->PartAt(L"RBL-1", {0, 0, 0}, {{0, 0, 0}}, 3);
    ASSERT_EQ(hostutil::WriteXDataStrings(with, L"KX_DUCTPARA", {L"D1:150", L"VsNo:2"}),
              hostutil::XDataWrite::Written);
    host::ObjectId copy;
    KDuctCore_DuplicatePartWithPara(with, copy);
    ASSERT_FALSE(copy.IsNull());
    EXPECT_NE(copy, with);
    EXPECT_EQ(hostutil::XDataStrings(copy, L"KX_DUCTPARA"),
              (std::optional<host::StringList>{{L"D1:150", L"VsNo:2"}}));

    const host::ObjectId without = builder->PartAt(L"RBL-2", {0, 0, 0}, {{0, 0, 0}}, 3);
    KDuctCore_DuplicatePartWithPara(without, copy);
    ASSERT_FALSE(copy.IsNull());
    // The variable still held the first copy, which has a parameter list, so the missing list also
    // proves that a new part was returned.
    EXPECT_FALSE(hostutil::HasXData(copy, L"KX_DUCTPARA"));

    // The variable holds a valid id at this point, so the null result shows that a null source
    // clears the output.
    KDuctCore_DuplicatePartWithPara(host::ObjectId{}, copy);
    EXPECT_TRUE(copy.IsNull());
}

TEST_F(FlexPartTests, AConnectedPartAgainstTheCurrentSettings)
{
    using Items = std::vector<std::pair<std::wstring, std::wstring>>;
    // For KAKU parts S121 is read as the width, S122 as the height and S401 as the level. MARU
    // parts take their diameter from S120.
    const Items square{{L"S016", L"KAKU"}, {L"S121", L"500"}, {L"S122", L"400"}, {L"S401", L"900"}};
    const Items round{{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"}};
    struct Case {
        const char* what;
        Items items;
        int shape;       // the current shape
        int reference;   // 1 top, 2 centre, 3 bottom
        double level;    // the current level
        int w, h, d;     // the current sizes
        KDuctConnectComparison expected;
    };
    // The caller's initial values are all -9, so that an untouched member shows.
    constexpr int u = -9;
    // In the near step row the tops are 1400 + 300 = 1700 and 900 + 400 = 1300, so the level has
    // changed, and the levels are 500 apart, inside [300, 700). In the overlap row the bottoms
    // 1100 and 900 are 200 apart, less than the height of 400. Only the flag that applies is
    // written; the other keeps -9. The inclined part reports the sign of S402 and leaves the level
    // result unwritten.
    const Case cases[] = {
        {"tops at 1300 both: no level change", square, 1, 1, 1000, 500, 300, 0,
         {0, 1, 500, 400, u, u, 200000, 1, 0, u, u, u}},
        {"a near step", square, 1, 1, 1400, 500, 300, 0,
         {0, 1, 500, 400, u, u, 200000, 1, 1, u, 1, u}},
        {"a step below the current height overlaps", square, 1, 3, 1100, 500, 400, 0,
         {0, 0, 500, 400, u, u, 200000, 1, 1, 1, u, u}},
        {"the shape changes: no level test", square, 0, 1, 2500, 0, 0, 150,
         {1, 1, 500, 400, u, 1, 200000, 1, u, u, u, u}},
        {"a round part on a rectangular route", round, 1, 2, 2500, 500, 400, 0,
         {1, 1, u, u, 150, 0, u, 0, u, u, u, u}},
        {"round at another level: no step on a round route", round, 0, 2, 2300, 0, 0, 150,
         {0, 0, u, u, 150, u, u, 0, 1, u, u, u}},
        {"an inclined part gives its sign",
         {{L"S016", L"MARU"}, {L"S120", L"200"}, {L"S401", L"2500"}, {L"S402", L"-0.5"}}, 0, 2,
         2300, 0, 0, 150, {0, 1, u, u, 200, u, u, 0, u, u, u, -1}},
        {"the level from the palette when S401 is empty",
         {{L"S016", L"MARU"}, {L"S120", L"150"}}, 0, 2, 2500, 0, 0, 150,
         {0, 0, u, u, 150, u, u, 0, 0, u, u, u}},
    };
    // This is the fallback level for a part without S401. In the last row it equals the current
    // 2500, hence no level change.
    palette.m_strFL = L"2500";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId part = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1, c.items);
        Current(c.shape, c.level, c.h);
        // Current() covers only shape, level and height, so the remaining sizes are set here. The
        // area is derived from the same width and height to keep the three consistent; it is 0 for
        // the round cases.
        auto& engine = duct::flex::KDuctEngine();
        engine.shown.width = c.w;
        engine.shown.diameter = c.d;
        engine.crossSectionArea = static_cast<double>(c.w) * c.h;
        palette.m_heightReference.selection = c.reference - 1;
        KDuctConnectComparison out{u, u, u, u, u, u, u, u, u, u, u, u};
        ASSERT_EQ(KDuctCore_CompareConnectPart(nullptr, {part}, palette, 0, out), 0);
        const KDuctConnectComparison& e = c.expected;
        EXPECT_EQ(out.shapeChanged, e.shapeChanged);
        EXPECT_EQ(out.sizeChanged, e.sizeChanged);
        EXPECT_EQ(out.width, e.width);
        EXPECT_EQ(out.height, e.height);
        EXPECT_EQ(out.diameter, e.diameter);
        EXPECT_EQ(out.partShape, e.partShape);
        EXPECT_EQ(out.area, e.area);
        EXPECT_EQ(out.rectangular, e.rectangular);
        EXPECT_EQ(out.levelChanged, e.levelChanged);
        EXPECT_EQ(out.overlap, e.overlap);
        EXPECT_EQ(out.nearStep, e.nearStep);
        EXPECT_EQ(out.inclineSign, e.inclineSign);
    }
    // A round part whose S120 is 0 takes D1 of its parameter list; an empty list writes nothing.
    const host::ObjectId listed = builder->Piece(L"RT-002", {0, 0, 0}, {1000, 0, 0}, 1,
                                                 {{L"S016", L"MARU"}, {L"S120", L"0"}});
    // D1 stands second in the list, so the value has to be found by its name and not by its
    // position.
    ASSERT_EQ(hostutil::WriteXDataStrings(listed, L"KX_DUCTPARA", {L"VsNo:1", L"D1:200"}),
              hostutil::XDataWrite::Written);
    KDuctConnectComparison out;
    ASSERT_EQ(KDuctCore_CompareConnectPart(nullptr, {listed}, palette, 0, out), 0);
    EXPECT_EQ(out.diameter, 200);
    KDuctConnectComparison untouched;
    untouched.sizeChanged = 7;
    // The return value is 0 for an empty list as well, so it does not tell whether a comparison
    // took place; the kept 7 does.
    EXPECT_EQ(KDuctCore_CompareConnectPart(nullptr, {}, palette, 0, untouched), 0);
    EXPECT_EQ(untouched.sizeChanged, 7);
}

// The part's angle comes from its parameter list in degrees and is compared with the direction
// between the other part's connection points, here 45. Half turns do not matter: 225 - 180, -135 +
// 180 and 405 - 360 all give 45. Half a degree off is already not parallel, and neither is a part
// without an angle entry.
TEST_F(FlexPartTests, APartIsParallelWhenItsDoubleLineAngleRunsAlongTheOther)
{
    const host::ObjectId along = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 1000, 0}, 1);
    // With a single connection point there is no direction to compare, so even the angles that
    // match the other part give false.
    const host::ObjectId single = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 0, 0}}, 1);
    struct Case {
        const wchar_t* angle;
        bool parallel;
    };
    const Case cases[] = {{L"複線角度:45", true}, {L"複線角度:225", true},
                          {L"複線角度:-135", true}, {L"複線角度:405", true},
                          {L"複線角度:45.5", false}, {L"複線角度:135", false},
                          {L"VsNo:1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.angle));
        const host::ObjectId part = builder->Place({.name = L"RB-001", .at = {0, 0, 0}});
        ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_DUCTPARA", {c.angle}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(KDuctCore_IsParallelToPart(part, along), c.parallel);
        EXPECT_FALSE(KDuctCore_IsParallelToPart(part, single)) << "one connection point";
    }
}

}  // namespace
}  // namespace tarvo::testing
