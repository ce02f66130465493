// The arm angles and parameter lists of placed variable duct fittings.
#include "tarvo/duct/parts/para_strings.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/params/fitting_kind.h"
#include "tarvo/duct/parts/duct_part_state.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using Sizes = std::vector<std::pair<std::wstring, std::wstring>>;

// Checks the ordered "key:value" list that DuctParts_GetArmAngles makes for a fitting. UsePart
// puts code, view and sizes into the shared PartState(), List calls the function, and Items
// filters its result by key so that a test can look at a few entries. Arm angles come from the
// rule of the code, from an array handed in, or from the record stored on a placed fitting, and
// the tests take these sources in turn. State that UsePart does not set stays as it was between
// calls in one test.
class VarPartParaStringsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        // This length comes back in the reducer's list as ARML:200.000000.
        DuctCore_SetSymbolLength(200.0);
    }
    // The state's part: code, view and size rows.
    static void UsePart(const std::wstring& code, int type, const Sizes& sizes)
    {
        duct::DuctPartState& state = duct::PartState();
        state.programCode = code;
        // Taken from the code so that the kind and the code agree. Material, shape, rederiving and
        // saved hopper items are not touched here, so a test that changed one keeps it through
        // later calls.
        state.fittingKind = DuctParts_GetFittingKind(code);
        state.representationType = type;
        // The assignment drops the rows of the part used before, and row 0 is the heading.
        state.sizeTable = {{L"", L"P000", L"part"}};
        for (const auto& [name, value] : sizes)
            state.sizeTable.push_back({name, value, L"1"});
    }
    static host::StringList List(double x, host::ObjectId fitting = {},
                                 const double* arms = nullptr)
    {
        host::StringList list;
        EXPECT_EQ(DuctParts_GetArmAngles(list, fitting, x, arms), 0);
        return list;
    }
    // The items of list that begin with one of the keys, in list order.
    static host::StringList Items(const host::StringList& list,
                                  std::initializer_list<const wchar_t*> keys)
    {
        host::StringList found;
        // The outer loop runs over the list, so the result keeps the list's order whatever the
        // order of the keys. An item that begins with two of the keys is added twice, so keys must
        // not be prefixes of one another.
        for (const std::wstring& item : list)
            for (const wchar_t* key : keys)
                if (item.starts_with(key))
                    found.push_back(item);
        return found;
    }
};

// The digits keep ARML, the symbol length, out of the result.
constexpr auto kArmKeys = {L"ARM1:", L"ARM2:", L"ARM3:", L"ARM4:"};

TEST_F(VarPartParaStringsTest, ArmsFollowTheInsertionAngleByCode)
{
    struct Case {
        const char* what;
        const wchar_t* code;
        int type;
        double x;
        Sizes sizes;
        host::StringList arms;
    };
    // The inlet looks back along the insertion: 30 + 180 = 210, and 350 + 180 - 360 = 170. An
    // elbow adds A2 in plan, 210 + 90 = 300, and subtracts it in the mirrored plan, 210 - 90 =
    // 120. Seen along its arm it keeps the angle itself, 400 - 360 = 40. The LJD151 tee stands
    // across: 10 + 90, 10 + 270 and 10 + 180.
    const Case cases[] = {
        {"elbow in plan", L"LJD120", 1, 30, {{L"A2", L"90"}},
         {L"ARM1:210.000000", L"ARM2:300.000000"}},
        {"elbow in the mirrored plan", L"LJD120", 2, 30, {{L"A2", L"90"}},
         {L"ARM1:210.000000", L"ARM2:120.000000"}},
        {"elbow seen along its arm", L"LJD420", 3, 400, {{L"A2", L"90"}},
         {L"ARM1:40.000000", L"ARM2:0.000000"}},
        {"reducer writes its inlet only", L"LJD110", 1, 350, {}, {L"ARM1:170.000000"}},
        {"tee of LJD140", L"LJD140", 1, 0, {{L"A2", L"90"}},
         {L"ARM1:180.000000", L"ARM2:0.000000", L"ARM3:270.000000"}},
        {"tee of LJD151", L"LJD151", 2, 10, {},
         {L"ARM1:100.000000", L"ARM2:280.000000", L"ARM3:190.000000"}},
        {"cross", L"LJD170", 1, 0, {{L"A2", L"90"}, {L"A4", L"90"}},
         {L"ARM1:180.000000", L"ARM2:270.000000", L"ARM3:0.000000", L"ARM4:90.000000"}},
        {"round tee in plan", L"LJD440", 1, 0, {{L"A2", L"90"}},
         {L"ARM1:180.000000", L"ARM2:0.000000", L"ARM3:270.000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UsePart(c.code, c.type, c.sizes);
        // The filtered lists are compared whole, so an arm too many fails as well as a missing
        // one. The reducer must give ARM1 alone.
        EXPECT_EQ(Items(List(c.x), kArmKeys), c.arms);
    }
}

TEST_F(VarPartParaStringsTest, AReducersListHasItsSlopeAndTheHeadInOrder)
{
    UsePart(L"LJD110", 1, {{L"W1", L"600"}, {L"S2", L"-150"}, {L"L2", L"600"}});
    const host::StringList list = List(350);
    // HLE1 is the slope length, the root of 600² + 150² = 618.465844, from L2 and S2. The sign of
    // S2 is lost there but kept in HLE3. The size rows close the list in table order, rewritten
    // with six decimals.
    const host::StringList expected = {
        L"角ﾎｯﾊﾟｰ", L"単線PG:Hopper", L"単線角度:0.0", L"単線倍率:1.000000", L"直付二又:直付",
        L"髭有無:無", L"ARM1:170.000000", L"REVE:0", L"PTCG:0", L"HFLG:2", L"HLE1:618.465844",
        L"HLE2:600.000000", L"HLE3:-150.000000", L"ARML:200.000000", L"複線PG:LJD110", L"VsNo:1",
        L"材質:0", L"複線角度:350.000000", L"複線倍率:1.0", L"W1:600.000000", L"S2:-150.000000",
        L"L2:600.000000"};
    EXPECT_EQ(list, expected);
}

TEST_F(VarPartParaStringsTest, HeadItemsTakeAngleMaterialAndLabelFromTheState)
{
    UsePart(L"LJD120", 1, {{L"A2", L"90"}});
    // One full turn is taken off, and no more: 725 - 360 = 365.
    EXPECT_EQ(Items(List(725), {L"複線角度:"}), host::StringList{L"複線角度:365.000000"});

    UsePart(L"LJD421", 1, {{L"A2", L"90"}});
    // Set after UsePart, which leaves both flags alone. The material 2 therefore still stands when
    // LJD420 is tried below, and the 0 expected there shows that the code decides whether it
    // counts.
    duct::PartState().materialFlag = 2;
    duct::PartState().shapeFlag = 0;
    host::StringList list = List(0);
    EXPECT_EQ(Items(list, {L"材質:"}), host::StringList{L"材質:2"});
    EXPECT_EQ(list.front(), L"丸ｴﾙﾎﾞｰ");
    UsePart(L"LJD420", 1, {{L"A2", L"90"}});
    EXPECT_EQ(Items(List(0), {L"材質:"}), host::StringList{L"材質:0"});

    // Set back by hand, because the round shape from above would otherwise carry over to the
    // plates.
    duct::PartState().shapeFlag = 1;
    // M3 tells the two D001 parts apart: 1 gives the net with its own single-line program, 0 the
    // closing plate.
    UsePart(L"D001", 1, {{L"W1", L"400"}, {L"H1", L"300"}, {L"M3", L"1"}});
    list = List(0);
    EXPECT_EQ(list[0], L"角防虫金網");
    EXPECT_EQ(list[1], L"単線PG:Boucyuu");
    UsePart(L"D001", 1, {{L"W1", L"400"}, {L"H1", L"300"}, {L"M3", L"0"}});
    EXPECT_EQ(List(0)[0], L"角閉止板");
    // Too short a table to tell: no label, a plate's program.
    UsePart(L"D001", 1, {{L"W1", L"400"}});
    list = List(0);
    EXPECT_EQ(list[0], L"");
    EXPECT_EQ(list[1], L"単線PG:Heishi");
}

TEST_F(VarPartParaStringsTest, GivenArmsSkipTheCodesRule)
{
    UsePart(L"LJD120", 1, {{L"A2", L"90"}});
    // None of these angles follows from 30 and A2, so they can only come from the array. The elbow
    // takes the first two of the four values, the cross all four.
    const double arms[] = {11, 22, 33, 44};
    EXPECT_EQ(Items(List(30, {}, arms), kArmKeys),
              (host::StringList{L"ARM1:11.000000", L"ARM2:22.000000"}));
    UsePart(L"LJD170", 1, {});
    EXPECT_EQ(Items(List(30, {}, arms), kArmKeys),
              (host::StringList{L"ARM1:11.000000", L"ARM2:22.000000", L"ARM3:33.000000",
                                L"ARM4:44.000000"}));
}

TEST_F(VarPartParaStringsTest, APlacedSymbolBlockKeepsItsStoredArms)
{
    const host::ObjectId cross = builder->Place({.name = L"RBV-0001", .at = {0, 0, 0}});
    // The stored arms start at 10, where the rule would give 180 for an angle of 0. Trying three
    // angles below shows that none of them reaches the result.
    ASSERT_TRUE(duct::StoreDuctParaRecord(
        cross, {L"角ｸﾛｽ", L"ARM1:10.000000", L"ARM2:100.000000", L"ARM3:190.000000",
                L"ARM4:280.000000", L"VsNo:1"}));
    UsePart(L"LJD170", 1, {{L"A2", L"90"}, {L"A4", L"90"}});
    for (double x : {0.0, 45.0, 300.0}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Items(List(x, cross), kArmKeys),
                  (host::StringList{L"ARM1:10.000000", L"ARM2:100.000000", L"ARM3:190.000000",
                                    L"ARM4:280.000000"}));
    }
    // An elbow placed in the other view of its pair swaps its stored arm with the computed one.
    const host::ObjectId elbow = builder->Place({.name = L"rbv-0002", .at = {900, 0, 0}});
    // The rule gives 210 and 300 for view 1. The record was stored in view 2, so its 45 moves to
    // ARM2 and the computed 300 takes ARM1. Once the state is in view 2 as well, 45 stays in ARM1
    // and ARM2 is computed as 210 - 90 = 120. The block name is in lower case on purpose of the
    // match.
    ASSERT_TRUE(duct::StoreDuctParaRecord(elbow, {L"ARM1:45.000000", L"VsNo:2"}));
    UsePart(L"LJD120", 1, {{L"A2", L"90"}});
    EXPECT_EQ(Items(List(30, elbow), kArmKeys),
              (host::StringList{L"ARM1:300.000000", L"ARM2:45.000000"}));
    duct::PartState().representationType = 2;
    EXPECT_EQ(Items(List(30, elbow), kArmKeys),
              (host::StringList{L"ARM1:45.000000", L"ARM2:120.000000"}));
}

TEST_F(VarPartParaStringsTest, ARederivedFittingIsReadFromItsOwnItems)
{
    const host::ObjectId tee = builder->Place({.name = L"RBT-0001", .at = {0, 0, 0}});
    ASSERT_TRUE(duct::StoreDuctParaRecord(
        tee, {L"単線PG:Cheese", L"直付二又:直付", L"ARM1:0.000000", L"ARM2:180.000000",
              L"ARM3:90.000000", L"複線PG:LJD141", L"複線角度:30.000000"}));
    UsePart(L"LJD141", 1, {});
    // Stays true for the reducers below, since UsePart does not reset it.
    duct::PartState().rederiving = true;
    // A direct-mounted tee: the arms turn half a turn, the fourth faces the branch.
    EXPECT_EQ(Items(List(75, tee), kArmKeys),
              (host::StringList{L"ARM1:180.000000", L"ARM2:0.000000", L"ARM3:270.000000"}));

    const host::ObjectId reducer = builder->Place({.name = L"RBR-0001", .at = {500, 0, 0}});
    // Both codes read this same record, and they differ by half a turn: LJD410 keeps the 20,
    // LJD110 gives 20 + 180 = 200.
    ASSERT_TRUE(duct::StoreDuctParaRecord(reducer, {L"REVE:1", L"HLE3:0"}));
    UsePart(L"LJD410", 1, {});
    EXPECT_EQ(Items(List(20, reducer), {L"ARM1:"}), host::StringList{L"ARM1:20.000000"});
    UsePart(L"LJD110", 1, {});
    EXPECT_EQ(Items(List(20, reducer), {L"ARM1:"}), host::StringList{L"ARM1:200.000000"});
}

TEST_F(VarPartParaStringsTest, KeptHopperItemsServeOneList)
{
    UsePart(L"LJD110", 1, {{L"S2", L"0"}});
    auto& saved = duct::PartState().savedHopperItems;
    const host::StringList values = {L"1", L"2", L"0", L"0", L"1", L"5", L"4", L"3",
                                     L"0.5", L"0.6", L"0.7", L"200"};
    // The order of the values is the contract: two arms, REVE, PTCG, HFLG, three HLE, three ODI
    // and the symbol length. The first eleven come out as the texts they are, without six
    // decimals.
    std::copy(values.begin(), values.end(), saved.begin());
    host::StringList list = List(0);
    EXPECT_EQ(Items(list, {L"ARM", L"REVE", L"PTCG", L"HFLG", L"HLE", L"ODI"}),
              (host::StringList{L"ARM1:1", L"ARM2:2", L"REVE:0", L"PTCG:0", L"HFLG:1", L"HLE1:5",
                                L"HLE2:4", L"HLE3:3", L"ODIX:0.5", L"ODIY:0.6", L"ODIZ:0.7",
                                L"ARML:200.000000"}));
    // Making one list empties the saved items, so they cannot leak into the next fitting.
    EXPECT_TRUE(std::all_of(saved.begin(), saved.end(), [](const auto& s) { return s.empty(); }));
    // With nothing saved, the rule is back: ARM1 is 0 + 180, and HFLG is 0 for an S2 of 0, where
    // the offset reducer above had 2.
    list = List(0);
    EXPECT_EQ(Items(list, {L"ARM1:", L"HFLG:"}),
              (host::StringList{L"ARM1:180.000000", L"HFLG:0"}));
}

}  // namespace
}  // namespace tarvo::testing
