// The flexible-duct parameter writers: the items each writes into the engine's current list
// from what its calculator chose, the overwrite frame (item i replaced, or the list emptied),
// the stand duct's list always built anew, the rotations handed back, and both names of the
// writers that have two.
#include "tarvo/duct/flex/kduct_para_writers.h"

#include "kduct_engine_fixture.h"
#include "tarvo/duct/flex/kduct_engine_values.h"
#include "tarvo/duct/flex/kduct_state.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class KductParaWriters : public KDuctEngineTest {
protected:
    static const host::StringList& List() { return duct::flex::CurrentParaList(); }
    // The value of the first item beginning with key (NaN-free: -12345 when absent).
    static double Value(const std::wstring& key)
    {
        for (const std::wstring& item : List())
            if (item.starts_with(key))
                return host::WtoF(item.substr(key.size()));
        return -12345.0;
    }
    static bool Holds(const std::wstring& item)
    {
        for (const std::wstring& held : List())
            if (held == item)
                return true;
        return false;
    }
    static bool HoldsKey(const std::wstring& key)
    {
        for (const std::wstring& held : List())
            if (held.starts_with(key))
                return true;
        return false;
    }
};

TEST_F(KductParaWriters, PlainElbowItemsInOrder)
{
    EXPECT_EQ(0, KDuctCore_WritePlainElbowPara({}, 0, 1, 1, 0, 0.2, 90.4, 0, 0, 0, 0));
    const host::StringList& list = List();
    ASSERT_EQ(16u, list.size());
    const wchar_t* texts[] = {L"丸ｴﾙﾎﾞｰ", L"単線PG:Elbow", L"直付二又:二又", L"髭有無:有"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i], list[i]) << i;
    }
    // The arms after the calculator rounded them; the code and representation it chose.
    EXPECT_TRUE(list[4].starts_with(L"ARM1:"));
    EXPECT_EQ(0.0, Value(L"ARM1:"));
    EXPECT_EQ(90.0, Value(L"ARM2:"));
    EXPECT_EQ(L"複線PG:LJD420", list[6]);
    EXPECT_EQ(L"VsNo:1", list[7]);
    EXPECT_EQ(L"材質:0", list[8]);
    // The round elbow's sizes: D2 twice, the bend radius and the elbow angle.
    const struct {
        const wchar_t* key;
        double value;
    } sizes[] = {{L"D1:", 300}, {L"D2:", 300}, {L"L1:", 0}, {L"L2:", 0},
                 {L"B:", 0},    {L"R2:", 150}, {L"A2:", 90}};
    int at = 9;
    for (const auto& s : sizes) {
        SCOPED_TRACE(at);
        EXPECT_TRUE(list[at++].starts_with(s.key));
        EXPECT_EQ(s.value, Value(s.key));
    }
}

TEST_F(KductParaWriters, OverwriteReplacesItemsOrEmptiesTheList)
{
    host::StringList& list = duct::flex::CurrentParaList();
    struct Case {
        const char* what;
        std::size_t before;
        int update;
        std::size_t after;
        bool tailKept;
    };
    const Case cases[] = {
        {"overwrite keeps a longer tail", 20, 1, 20, true},
        {"overwrite grows a shorter list", 3, 1, 16, false},
        {"append empties the list first", 20, 0, 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.assign(c.before, L"old");
        EXPECT_EQ(0, KDuctCore_WritePlainElbowPara({}, 0, 0, 0, 0, 0, 90, 0, 0, 0, c.update));
        ASSERT_EQ(c.after, list.size());
        EXPECT_EQ(L"丸ｴﾙﾎﾞｰ", list[0]);
        EXPECT_EQ(c.tailKept, list.back() == L"old");
        EXPECT_EQ(L"A2:", list[15].substr(0, 3));
    }
}

TEST_F(KductParaWriters, WritersNameTheirFittingAndWriteItsCode)
{
    struct Case {
        const char* what;
        std::function<int()> write;
        const wchar_t* partName;
        const wchar_t* program;
        const wchar_t* code;
        bool rotationItems;  // UPDOWN, SWHTYPE and the double-line angle
    };
    const Case cases[] = {
        {"round tee",
         [] { return KDuctCore_WriteBranchPara({}, 0, 0, 0, 0, 0, 90, 180, 0, 0, 0, 0, 0, 0, 0); },
         L"丸ﾁｰｽﾞ", L"単線PG:Cheese", L"LJD440", false},
        {"round cross",
         [] {
             return KDuctCore_WriteFourWayPara({}, 0, 0, 0, 0, 0, 90, 180, 270, 0, 0, 0, 0, 0, 0);
         },
         L"丸ｸﾛｽ", L"単線PG:Cross", L"LJD470", false},
        {"rectangular vertical elbow",
         [] { return KDuctCore_WriteElbowPara({}, 1, 0, 0, 0, 1, 1, 45, 0, 0, 0, 0); },
         L"角立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", L"LJD120", false},
        {"rectangular reducer",
         [] {
             int reve = 0;
             return KDuctCore_WriteHopperPara({}, 1, 0, 0, reve, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                              0);
         },
         L"角ﾎｯﾊﾟｰ", L"単線PG:Hopper", L"LJD110", false},
        {"round route joint",
         [] { return KDuctCore_WriteRouteJointPara({}, 0, 0, 0, 0, 30, 0, 0, 0, 0); },
         L"丸経路接続", L"単線PG:RtToRtParts", L"RTTORTM1", false},
        {"rectangular offset",
         [] {
             int reve = 0;
             return KDuctCore_WriteSModelPara({}, 1, 0, 0, reve, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                              0);
         },
         L"角S型", L"単線PG:SModel", L"LJD11E", false},
        {"round offset carries the round reducer's name",
         [] {
             int reve = 0;
             return KDuctCore_WriteSModelPara({}, 0, 0, 0, reve, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                              0);
         },
         L"丸ﾎｯﾊﾟｰ", L"単線PG:SModel", L"LJD410", false},
        {"round to rectangular transition",
         [] { return KDuctCore_WriteSquareCirclePara({}, 1, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0); },
         L"丸角変換", L"単線PG:SquareCircle", L"LJD411", false},
        {"rectangular to round transition",
         [] { return KDuctCore_WriteSquareCirclePara({}, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0); },
         L"角丸変換", L"単線PG:SquareCircle", L"LJD111", false},
        {"rectangular riser up tee, first flag only",
         [] {
             int branchKind = 0;
             return KDuctCore_WriteRiserUpTeePara({}, 1, 0, 0, 1, 0, 180, 0, 270, 0, 0, 0, 90, 1,
                                                  0, 2, 0, branchKind);
         },
         L"角立ﾁｰｽﾞ", L"単線PG:SUCheese", L"LJD141", true},
        {"round incline down elbow",
         [] {
             double rotation = 0;
             return KDuctCore_WriteInclineDownElbowPara({}, 0, 0, 0, 0, 1, 90, 0, 0, rotation, 3,
                                                        0, 1);
         },
         L"丸立ｴﾙﾎﾞｰ", L"単線PG:SDElbow", L"LJD420", true},
        {"round incline up elbow",
         [] {
             double rotation = 0;
             return KDuctCore_WriteInclineUpElbowPara({}, 0, 0, 0, 0, 1, 90, 0, 0, rotation, 3, 0,
                                                      1);
         },
         L"丸立ｴﾙﾎﾞｰ", L"単線PG:SUElbow", L"LJD420", true},
        {"round tee placed into a route",
         [] {
             double rotation = 0;
             return KDuctCore_WriteTeePara({}, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, rotation, 0, 0);
         },
         L"丸立ﾁｰｽﾞ", L"単線PG:SDCheese", L"LJD440", true},
        {"round 45-degree elbow",
         [] {
             double rotation = 0;
             return KDuctCore_WriteSwingElbowPara({}, 0, 0, 0, 1, 0, 0, 30, 30, 0, 0, rotation, 2,
                                                  0);
         },
         L"丸45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", L"LJD420", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake->calls.clear();
        EXPECT_EQ(0, c.write());
        ASSERT_GE(List().size(), 4u);
        EXPECT_EQ(c.partName, List()[0]);
        EXPECT_EQ(c.program, List()[1]);
        EXPECT_TRUE(Holds(std::wstring(L"複線PG:") + c.code));
        EXPECT_FALSE(Holds(L"VsNo:0")) << "the calculator built the fitting";
        EXPECT_EQ(c.rotationItems, HoldsKey(L"UPDOWN:"));
        EXPECT_EQ(c.rotationItems, HoldsKey(L"SWHTYPE:"));
        EXPECT_EQ(c.rotationItems, HoldsKey(L"複線角度:"));
        EXPECT_EQ(std::wstring(c.code) == L"RTTORTM1", fake->calls.empty());
    }
}

TEST_F(KductParaWriters, RiserTeeGivenToTheElbowIsWrittenAsTheElbow)
{
    // Both branch flags: the calculator draws the inclined elbow, round "LJD420".
    int branchKind = 0;
    for (const bool down : {true, false}) {
        SCOPED_TRACE(down);
        const auto write = down ? KDuctCore_WriteRiserDownTeePara : KDuctCore_WriteRiserUpTeePara;
        EXPECT_EQ(0, write({}, 0, 0, 0, 1, 0, 180, 0, 270, 0, 0, 0, 90.4, 1, 1, 0, 0, branchKind));
        EXPECT_EQ(L"丸立ｴﾙﾎﾞｰ", List()[0]);
        EXPECT_EQ(down ? L"単線PG:SDElbow" : L"単線PG:SUElbow", List()[1]);
        EXPECT_EQ(L"複線PG:LJD420", List()[8]);
        EXPECT_EQ(270.0, Value(L"ARM1:")) << "the vertical arm";
        EXPECT_EQ(0.0, Value(L"ARM2:"));
        EXPECT_FALSE(HoldsKey(L"ARM3:"));
        EXPECT_TRUE(Holds(L"UPDOWN:1"));
        EXPECT_EQ(90.0, Value(L"複線角度:")) << "the given rotation in whole degrees";
        EXPECT_TRUE(HoldsKey(L"R2:"));
    }
}

TEST_F(KductParaWriters, RouteTeeRotationByBranchFormAndRepresentation)
{
    struct Case {
        const char* what;
        int shape, branchForm;
        double arm1Deg, givenDeg, expectedDeg;
    };
    const Case cases[] = {
        {"branch form 0 faces away from the arm", 0, 0, 200.4, 15, 20},
        {"rectangular representation 3 faces away too", 1, 1, 90, 15, 270},
        {"round representation 3 with a forked form", 0, 1, 0, 15, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double rotation = c.givenDeg;
        EXPECT_EQ(0, KDuctCore_WriteTeePara({}, c.shape, c.branchForm, 0, 0, 0, 0, c.arm1Deg, 0,
                                            0, 0, rotation, 0, 0));
        EXPECT_EQ(c.expectedDeg, rotation);
        EXPECT_EQ(c.expectedDeg, Value(L"複線角度:"));
        EXPECT_TRUE(Holds(L"SWHTYPE:0"));
        EXPECT_EQ(c.arm1Deg, Value(L"ARM3:")) << "every arm carries the route's";
    }
}

TEST_F(KductParaWriters, SwingElbowHandsBackItsPlacementOrZero)
{
    double rotation = 77;
    EXPECT_EQ(0, KDuctCore_WriteSwingElbowPara({}, 0, 0, 0, 0, 0, 0, 30, 40, 0, 0, rotation, 0, 0));
    EXPECT_EQ(0.0, rotation) << "unequal angles build no 45-degree elbow";
    EXPECT_TRUE(Holds(L"VsNo:0"));
    EXPECT_TRUE(Holds(L"複線PG:"));
    EXPECT_FALSE(HoldsKey(L"D1:")) << "no code, no size items";
}

TEST_F(KductParaWriters, StandDuctListIsAlwaysBuiltAnew)
{
    for (const int update : {0, 1}) {
        SCOPED_TRACE(update);
        duct::flex::CurrentParaList().assign(30, L"old");
        EXPECT_EQ(0, KDuctCore_WriteEndPara(1, 0, 2, 90, 45, 12.3456, 0, 0, update));
        const host::StringList& list = List();
        ASSERT_EQ(11u, list.size());
        EXPECT_EQ(L"角立ﾀﾞｸﾄ", list[0]);
        EXPECT_EQ(L"単線PG:StandDuct", list[1]);
        EXPECT_EQ(45.0, Value(L"単線角度:"));
        EXPECT_EQ(L"直付二又:直付", list[3]);
        EXPECT_EQ(L"複線PG:立ﾀﾞｸﾄ", list[5]);
        EXPECT_EQ(L"材質:2", list[6]);
        EXPECT_NEAR(12.3456, Value(L"複線角度:"), 1e-9) << "written as given";
        EXPECT_EQ(400.0, Value(L"W1:"));
        EXPECT_EQ(300.0, Value(L"H1:"));
        EXPECT_EQ(300.0, Value(L"D1:"));
        EXPECT_TRUE(fake->calls.empty());
    }
}

TEST_F(KductParaWriters, BothNamesWriteTheSameList)
{
    struct Case {
        const char* what;
        std::function<void()> first, second;
    };
    const Case cases[] = {
        {"straight and hopper",
         [] {
             int reve = 0;
             KDuctCore_WriteStraightPara({}, 1, 0, 1, reve, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 60, 0);
         },
         [] {
             int reve = 0;
             KDuctCore_WriteHopperPara({}, 1, 0, 1, reve, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 60, 0);
         }},
        {"reducer and square-circle",
         [] { KDuctCore_WriteReducerPara({}, 0, 1, 0, 0, 0, 30, 0, 0, 0, 0, 1, 2); },
         [] { KDuctCore_WriteSquareCirclePara({}, 0, 1, 0, 0, 0, 30, 0, 0, 0, 0, 1, 2); }},
        {"end and stand duct", [] { KDuctCore_WriteEndPara(0, 1, 3, 10, 20, 30, 0, 0, 0); },
         [] { KDuctCore_WriteStandDuctPara(0, 1, 3, 10, 20, 30, 0, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.first();
        const host::StringList written = List();
        duct::flex::CurrentParaList().clear();
        c.second();
        EXPECT_EQ(written, List());
        EXPECT_GT(written.size(), 6u);
    }
    int reve = 0;
    KDuctCore_WriteStraightPara({}, 1, 0, 1, reve, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 60, 0);
    EXPECT_EQ(60.0, Value(L"ARM2:")) << "the given second arm";
    KDuctCore_WriteStraightPara({}, 1, 0, 1, reve, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(30.0, Value(L"ARM2:")) << "0 takes the first arm";
}

}  // namespace
}  // namespace tarvo::testing
