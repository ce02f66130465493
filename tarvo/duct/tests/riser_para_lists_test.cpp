// The riser counterparts' parameter lists of reducers, elbows and tees, as the duct engine and
// the flexible-duct engine write them for a section view.
#include "tarvo/duct/core/riser_para_lists.h"

#include "tarvo/duct/linked/kduct_section_lists.h"

#include "host/base/format.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks how a part's list of "key:value" texts is rewritten for its riser counterpart in a
// section view. Each call takes a source list and replaces the whole output list, and nothing is
// read from a drawing. Elbows and tees are run through both the duct engine and the flexible-duct
// engine, which must agree item for item, while hoppers differ in their first arm. Whole lists are
// compared, so the order of items and the number format count as well as the values.
TEST(RiserParaLists, AHopperKeepsItsFirstArmAndTakesTheNewNumbers)
{
    // The lower-case arm1 is recognised all the same and comes back as ARM1 with six decimals.
    // ARM2 is copied as it stands.
    const host::StringList source{L"丸ﾚｼﾞｭｰｻｰ", L"単線PG:Reducer", L"arm1:45",
                                  L"ARM2:225",     L"VsNo:1",         L"複線角度:90.000000",
                                  L"D1:200"};
    // The old entry must vanish, which shows that the output is replaced and not appended to.
    host::StringList out{L"left over"};
    DuctCore_MakeHopperPara(0, 3, 1, 3, 180.0, source, out);
    EXPECT_EQ(out, (host::StringList{L"丸ﾎｯﾊﾟｰ", L"単線PG:Hopper", L"ARM1:45.000000", L"ARM2:225",
                                     L"VsNo:3", L"複線角度:180.000000", L"D1:200"}));
    // The source is still headed as a round reducer, so the new heading comes from the arguments
    // and not from the source.
    DuctCore_MakeHopperPara(1, 1, 1, 3, 0.0, source, out);
    EXPECT_EQ(out.front(), L"角ﾎｯﾊﾟｰ");

    DuctCore_MakeHopperPara(1, 1, 1, 3, 0.0, {}, out);
    EXPECT_TRUE(out.empty()) << "an empty source gives an empty list";
}

TEST(RiserParaLists, TheFlexibleHopperLeavesItsFirstArmOut)
{
    const host::StringList source{L"丸ﾚｼﾞｭｰｻｰ", L"単線PG:Reducer", L"arm1:45",
                                  L"ARM2:225",     L"VsNo:1",         L"複線角度:90.000000",
                                  L"D1:200"};
    host::StringList out{L"left over"};
    // The source is the one used for the duct engine above. Here the arm1 item is dropped and the
    // other items come out the same.
    KDuctCore_RewriteHopperParaForView(0, 1, 3, 1, {}, 3, 180.0, 0, 0, source, out);
    EXPECT_EQ(out, (host::StringList{L"丸ﾎｯﾊﾟｰ", L"単線PG:Hopper", L"ARM2:225", L"VsNo:3",
                                     L"複線角度:180.000000", L"D1:200"}));
    KDuctCore_RewriteHopperParaForView(1, 0, 1, 1, {}, 3, 0.0, 0, 0, source, out);
    EXPECT_EQ(out.front(), L"角ﾎｯﾊﾟｰ") << "the first argument is the rectangular flag";
    KDuctCore_RewriteHopperParaForView(1, 1, 1, 1, {}, 3, 0.0, 0, 0, {}, out);
    EXPECT_TRUE(out.empty());
}

TEST(RiserParaLists, ARiserElbowTurnsItsArmsByNumbersSideAndSlopes)
{
    struct Case {
        const char* what;
        int rectangular, side, oldVsNo, newVsNo;
        double a2, arm1, arm2, slopeBefore, slopeAfter;
        host::StringList expected;  // after the part name, single-line program and A2
    };
    // The expected arms stand in the order of the source arms, even when their names swap: in the
    // first case source ARM1 becomes "ARM2:0.0" and source ARM2 becomes ARM1. A cleared arm is the
    // text 0.0, while computed angles have six decimals. ARM2 300 to ARM1 30 is a quarter turn
    // past 360. The 45-degree elbows also get SWINGNO, and their UPDOWN is 0 where a neighbouring
    // slope is positive, 1 where both are level or falling.
    const Case cases[] = {
        {"right-angled, plan 1 to 4: first arm cleared, second becomes ARM1, SDElbow",
         1, 1, 1, 4, 90, 0, 90, 0, 0,
         {L"角立ｴﾙﾎﾞｰ", L"単線PG:SDElbow", L"A2:90", L"ARM2:0.0", L"ARM1:90.000000", L"UPDOWN:1",
          L"SWHTYPE:1", L"VsNo:4"}},
        {"45 degrees from a side view: S4Elbow whatever the numbers, level neighbours fall",
         0, 1, 3, 6, 45, 10, 100, 0, 0,
         {L"丸45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", L"A2:45", L"ARM1:10.000000", L"ARM2:190.000000",
          L"UPDOWN:1", L"SWHTYPE:1", L"SWINGNO:0", L"VsNo:6"}},
        {"new number 3 on side 2: ARM2 300 becomes ARM1 30, the elbow rises",
         1, 2, 2, 3, 90, 210, 300, 0, 0,
         {L"角立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", L"A2:90", L"ARM1:30.000000", L"ARM2:0.0", L"UPDOWN:0",
          L"SWHTYPE:1", L"VsNo:3"}},
        {"bent, 1 to 5 on side 3 with a rising piece after",
         1, 3, 1, 5, 45, 0, 135, 0, 0.5,
         {L"角45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", L"A2:45", L"ARM2:0.000000", L"ARM1:180.000000",
          L"UPDOWN:0", L"SWHTYPE:1", L"SWINGNO:0", L"VsNo:5"}},
        {"bent, 1 to 6 on side 4 with a rising piece before and a level one after",
         1, 4, 1, 6, 45, 30, 75, 0.2, 0,
         {L"角45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", L"A2:45", L"ARM1:165.000000", L"ARM2:345.000000",
          L"UPDOWN:0", L"SWHTYPE:1", L"SWINGNO:1", L"VsNo:6"}},
        {"bent, 2 to 4 between falling pieces",
         0, 1, 2, 4, 45, 20, 65, -0.1, -0.1,
         {L"丸45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", L"A2:45", L"ARM2:200.000000", L"ARM1:65.000000",
          L"UPDOWN:1", L"SWHTYPE:1", L"SWINGNO:0", L"VsNo:4"}},
        {"right-angled, 1 to 5: first arm cleared, second turned into ARM1, rising",
         0, 2, 1, 5, 90, 0, 90, 0, 0,
         {L"丸立ｴﾙﾎﾞｰ", L"単線PG:SDElbow", L"A2:90", L"ARM2:0.0", L"ARM1:90.000000", L"UPDOWN:0",
          L"SWHTYPE:1", L"VsNo:5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same rectangular elbow heading, so 丸 or 角 in the result
        // follows the rectangular argument, and 立 or 45 follows A2.
        const host::StringList source{L"角ｴﾙﾎﾞｰ",
                                      L"単線PG:Elbow",
                                      host::Format(L"A2:%d", static_cast<int>(c.a2)),
                                      host::Format(L"ARM1:%f", c.arm1),
                                      host::Format(L"ARM2:%f", c.arm2),
                                      host::Format(L"VsNo:%d", c.oldVsNo),
                                      L"複線角度:0.000000",
                                      L"W1:300"};
        host::StringList out;
        DuctCore_MakeStandElbowPara(c.rectangular, c.side, c.oldVsNo, c.newVsNo, 270.0,
                                    c.slopeBefore, c.slopeAfter, source, out);
        host::StringList expected = c.expected;
        // The new double-line angle replaces the source's 0 in its place, and W1 is copied behind
        // it, for each of the cases alike.
        expected.push_back(L"複線角度:270.000000");
        expected.push_back(L"W1:300");
        EXPECT_EQ(out, expected);
        // The flexible-duct engine: its elbow kind 1 or 2 takes the rows of a plan-view number.
        host::StringList flexible{L"left over"};
        // The case values are passed in the same order as to the duct engine, behind a leading 0,
        // so one expected list serves both.
        KDuctCore_RewriteElbowParaForView(0, c.rectangular, c.side, c.oldVsNo, {}, c.newVsNo,
                                          270.0, c.slopeBefore, c.slopeAfter, source, flexible);
        EXPECT_EQ(flexible, expected);
    }
}

TEST(RiserParaLists, OnlyTheFirstSecondArmOfAnElbowGetsTheRiseItems)
{
    const host::StringList source{L"角ｴﾙﾎﾞｰ", L"A2:90",   L"ARM1:0",   L"ARM2:90", L"Arm2:90",
                                  L"ARM3:5",    L"UPDOWN:0", L"SWINGNO:1", L"VsNo:1"};
    host::StringList out;
    // ARM2:90 becomes "ARM2:0.0" followed by UPDOWN and SWHTYPE, while Arm2:90 becomes "ARM2:0.0"
    // alone. UPDOWN therefore appears twice in the result. The source has no single-line program
    // or double-line angle, and none is added, although an angle is passed.
    DuctCore_MakeStandElbowPara(1, 1, 1, 3, 0.0, 0, 0, source, out);
    EXPECT_EQ(out, (host::StringList{L"角立ｴﾙﾎﾞｰ", L"A2:90", L"ARM1:90.000000", L"ARM2:0.0",
                                     L"UPDOWN:0", L"SWHTYPE:1", L"ARM2:0.0", L"UPDOWN:0",
                                     L"SWINGNO:1", L"VsNo:3"}))
        << "the third arm is dropped; the source's own rise items are copied after the new ones";
}

TEST(RiserParaLists, ARiserTeeTakesOneArmAngleFromItsDoubleLineAngle)
{
    struct Case {
        const char* what;
        int kindNo, side, vsNo, newVsNo;
        double doubleLineAngleDeg;
        host::StringList expected;  // single-line program and the arms
    };
    // All three arms share one angle, which depends on the old double-line angle, the side and the
    // numbers. At 90 degrees, kind 21 to number 3 gives 0 and kind 20 to number 4 gives 180. At 30
    // or 45 degrees the arm items disappear altogether.
    const Case cases[] = {
        {"90 degrees, kind 21: all arms at 0",
         21, 1, 1, 3, 90,
         {L"単線PG:SDCheese", L"ARM1:0.000000", L"ARM2:0.000000", L"ARM3:0.000000"}},
        {"90 degrees, kind 20 to number 4: all arms at 180",
         20, 1, 1, 4, 90,
         {L"単線PG:SDCheese", L"ARM1:180.000000", L"ARM2:180.000000", L"ARM3:180.000000"}},
        {"45 degrees: no arms", 21, 1, 1, 3, 45, {L"単線PG:SDCheese"}},
        {"30 degrees: no arms, the rise items stay", 21, 1, 2, 3, 30, {L"単線PG:SDCheese"}},
        {"plan number 3: no single-line program; 0 degrees on side 2 gives 270",
         21, 2, 3, 3, 0,
         {L"ARM1:270.000000", L"ARM2:270.000000", L"ARM3:270.000000"}},
        {"plan number 2 at 180: rising; side 3 turns 180 to 0",
         21, 3, 2, 4, 180,
         {L"単線PG:SUCheese", L"ARM1:0.000000", L"ARM2:0.000000", L"ARM3:0.000000"}},
        {"plan number 1 at 0: rising, arms at 180",
         21, 1, 1, 4, 0,
         {L"単線PG:SUCheese", L"ARM1:180.000000", L"ARM2:180.000000", L"ARM3:180.000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring angle = host::Format(L"複線角度:%f", c.doubleLineAngleDeg);
        // The double-line angle here is the old one, from which the arms are worked out; the 90.0
        // passed to the calls only replaces it in the result. The arm values 10, 20 and 30 never
        // come through.
        const host::StringList source{L"角ﾁｰｽﾞ",   L"単線PG:Cheese",
                                      host::Format(L"VsNo:%d", c.vsNo), angle,
                                      L"ARM1:10",   L"ARM2:20",
                                      L"ARM3:30",   L"W1:300"};
        host::StringList out;
        DuctCore_MakeStandTeePara(c.kindNo, 1, c.side, c.newVsNo, 90.0, source, out);
        host::StringList flexible;
        KDuctCore_RewriteTeeParaForView(c.kindNo, 1, c.side, 0, {}, c.newVsNo, 90.0, 0, 0,
                                        source, flexible);
        EXPECT_EQ(flexible, out);
        host::StringList expected{L"角立ﾁｰｽﾞ"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        // The arms come after the numbers in the source; the single-line program before them.
        const auto arms = std::find_if(expected.begin(), expected.end(), [](const auto& item) {
            return item.starts_with(L"ARM");
        });
        // The insertion may move the list's storage, so the iterator must not be used after it.
        expected.insert(arms, {host::Format(L"VsNo:%d", c.newVsNo), L"複線角度:90.000000"});
        // The rise items take the place of the third source arm, ahead of W1, even where the arms
        // themselves are dropped.
        expected.insert(expected.end(), {L"UPDOWN:1", L"SWHTYPE:0", L"W1:300"});
        EXPECT_EQ(out, expected);
    }
}

TEST(RiserParaLists, ARoundRiserTeeIsNamedRound)
{
    host::StringList out;
    // The kind is 40 and the rectangular flag 0. The heading and VsNo are rewritten, and items
    // that the source lacks are not made up.
    DuctCore_MakeStandTeePara(40, 0, 1, 3, 0.0, {L"丸ﾁｰｽﾞ", L"VsNo:1"}, out);
    EXPECT_EQ(out, (host::StringList{L"丸立ﾁｰｽﾞ", L"VsNo:3"}))
        << "without a third arm no rise items are added";
}

}  // namespace
