// The flexible-duct mark and the route engine's tests on a part a route meets: the level step,
// the level difference by reference, the connection point at a point, the rectangular piece and
// the duplicate with its parameter list.
#include "tarvo/flexduct/flex_connect_tests.h"
#include "tarvo/flexduct/flex_duct_part.h"

#include "hostutil/xdata_core.h"
#include "kduct_fixture.h"
#include "tarvo/duct/flex/kduct_drag_setup_state.h"
#include "tarvo/duct/flex/kduct_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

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
        SCOPED_TRACE(host::ToUtf8(c.record.empty() ? L"(empty)" : c.record.back()));
        EXPECT_EQ(KDuctCore_GetMarkValue(c.record), c.value);
        EXPECT_EQ(host::EqualCaseless(KDuctCore_GetMarkValue(c.record), L"1"), c.flexible);
    }
}

class FlexPartTests : public KDuctTest {
protected:
    void SetUp() override
    {
        KDuctTest::SetUp();
        duct::flex::KDuctEngine() = {};
        duct::flex::KDuctDragSetupState().drag.shapeKind = 0;
    }
    host::ObjectId WithRecord(const host::StringList& record)
    {
        const host::ObjectId part = builder->Place({.name = L"RT-001", .at = {0, 0, 0}});
        EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_ATTR", record),
                  hostutil::XDataWrite::Written);
        return part;
    }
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
        Current(1, 1000, 300);
        int overlap = 0;
        int nearStep = 0;
        KDuctCore_ClassifyLevelStep(c.partLevel, overlap, nearStep);
        EXPECT_EQ(overlap, c.overlap);
        EXPECT_EQ(nearStep, c.nearStep);
    }
    Current(0, 1000, 300);
    int overlap = 7;
    int nearStep = 7;
    KDuctCore_ClassifyLevelStep(1100, overlap, nearStep);
    EXPECT_EQ(overlap, 7) << "a round current shape sets nothing";
    EXPECT_EQ(nearStep, 7);
}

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
        Current(c.shape, 1000, 300, 200);
        palette.m_heightReference.selection = c.reference - 1;
        EXPECT_EQ(KDuctCore_IsLevelDifferent(palette, c.partShape, c.partHeight, c.partLevel),
                  c.different);
    }
    Current(1, 1000, 300);
    EXPECT_FALSE(KDuctCore_IsLevelDifferent(palette, 2, 300, 5000)) << "an unknown shape pair";
}

TEST_F(FlexPartTests, TheConnectionPointAtAPoint)
{
    const host::ObjectId part =
        builder->PartAt(L"RBL-1", {0, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, 3);
    const int second = KDuctCore_GetConnectNoAt(part, {1000.05, 0, 0});
    EXPECT_GE(second, 0);
    EXPECT_NE(KDuctCore_GetConnectNoAt(part, {0, 0.09, 0}), second);
    EXPECT_GE(KDuctCore_GetConnectNoAt(part, {0, 0.09, 0}), 0);
    EXPECT_EQ(KDuctCore_GetConnectNoAt(part, {1000.1, 0, 0}), -1) << "0.1 away is too far";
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
    EXPECT_FALSE(hostutil::HasXData(copy, L"KX_DUCTPARA"));

    KDuctCore_DuplicatePartWithPara(host::ObjectId{}, copy);
    EXPECT_TRUE(copy.IsNull());
}

}  // namespace
}  // namespace tarvo::testing
