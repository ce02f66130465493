// The stand symbol between two route parts and the stand of a single part: where it goes, its
// angles, the attribute items, the records written, the route group, and nothing at all written
// when no symbol could be made.
#include "tarvo/duct/preview/stand_symbol_records.h"

#include "stand_symbol_fixture.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Places stand symbols in a drawing and reads back what was written on them. Place runs
// DuctCore_MakeSymbolAttributes for a symbol between two route parts; the last test runs
// DuctCore_InsertPartStandSymbol for the stand of a single part. The levels come from the parts,
// the sizes from the engine state and the angles and material from the route end list. The
// attribute and parameter lists are members that each call edits in place, so a test that places
// several symbols starts from the previous result unless it assigns them again.
class StandSymbolRecords : public StandSymbolTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StandSymbolTest::SetUp());
        // In this order the texts end up in S121, S122 and S120.
        tarvo::duct::DuctEngine().sizeTexts = {L"450", L"350", L"250"};
    }

    // The pieces all run along +x, so a symbol angle of 45 or 300 degrees cannot have come from
    // them; it must come from the route end list.
    host::ObjectId Piece(const wchar_t* name, const Point3d& at, const wchar_t* level)
    {
        return duct->PartAt(name, at, {at, Point3d(at.x + 1000, at.y, 0)}, 2,
                            {{L"S401", level}, {L"S016", L"KAKU"}});
    }

    // Places the symbol between first and second with the leg's lists below; the attribute list
    // comes back edited.
    host::ObjectId Place(host::ObjectId first, host::ObjectId second, int doubleLine, int shape,
                         int turnFlag = 0,
                         const host::StringList& routeEnd = {L"角立ﾀﾞｸﾄ", L"単線角度:45.000000",
                                                             L"ARM1:30.000000",
                                                             L"複線角度:300.000000", L"材質:2"})
    {
        host::ObjectId symbol;
        // The line and shape arguments are taken by reference, so named copies are needed here.
        int line = doubleLine;
        // Hides the route builder member of the same name for the rest of this method.
        int duct = shape;
        return DuctCore_MakeSymbolAttributes(symbol, group, first, second, routeEnd, line, duct,
                                             links, attrs, para, turnFlag);
    }

    // Null unless a test assigns it, so most placements run without a route group.
    host::ObjectId group;
    host::StringList links{L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|"};
    // After the head entry each item starts with its id, followed by its value. The zeros are
    // there to be overwritten, and S120 is left out so that a test can see it is not added.
    host::StringList attrs{L"5|RT|", L"S304|0|6|1|99|1|", L"S401|0|6|1|99|1|", L"S121|0|6|1|99|1|",
                           L"S122|0|6|1|99|1|"};
    // A marker for the leg's own list; it must be gone once a stand has been placed.
    host::StringList para{L"leg"};
};

TEST_F(StandSymbolRecords, LevelDifferenceAndFirstLevelByThePrecision)
{
    struct Case {
        const char* what;
        int decimals;
        const wchar_t* firstLevel;
        const wchar_t* secondLevel;
        const wchar_t* s304;
        const wchar_t* s401;
    };
    // S304 is the second level minus the first, and S401 is the first level. With two decimals
    // 3000.5 - 1500.25 gives 1500.25, with none 1500. A lower second part gives a negative value:
    // 500 - 3000 = -2500.
    const Case cases[] = {
        {"whole numbers", 0, L"1500", L"3000", L"1500", L"1500"},
        {"precision 0 cuts", 0, L"1500.25", L"3000.5", L"1500", L"1500"},
        {"precision 2 keeps two decimals", 2, L"1500.25", L"3000.5", L"1500.25", L"1500.25"},
        {"a drop", 0, L"3000", L"500", L"-2500", L"3000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tarvo::duct::DuctOptions().realDecimals = c.decimals;
        // Assigned again for each case, because the previous placement has edited the list.
        attrs = {L"5|RT|", L"S304|0|6|1|99|1|", L"S401|0|6|1|99|1|"};
        // Both parts stand at the same point with z 0, so the level difference can come from their
        // S401 items alone.
        const host::ObjectId symbol = Place(Piece(L"RT-A", {0, 0, 0}, c.firstLevel),
                                            Piece(L"RT-B", {0, 0, 0}, c.secondLevel), 0, 1);
        ASSERT_FALSE(symbol.IsNull());
        EXPECT_EQ(Attr(symbol, L"S304"), c.s304);
        EXPECT_EQ(Attr(symbol, L"S401"), c.s401);
        // The caller's list is edited in place and is what the symbol carries.
        EXPECT_EQ(Record(symbol, kxcomn::kAttributeApp), attrs);
        EXPECT_EQ(Attr(symbol, L"SELV"), L"");  // elevation items are not kept
    }
}

TEST_F(StandSymbolRecords, ElevationFollowsTheFirstPartWhenItemsAreKept)
{
    // Has to be set before the symbol is placed, as it decides whether the elevation item is
    // written.
    tarvo::duct::DuctOptions().elRoute = true;
    const host::ObjectId first = duct->PartAt(L"RT-A", {0, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, 2,
                                              {{L"S401", L"1500"}, {L"SELV", L"11500.5"}});
    const host::ObjectId symbol = Place(first, Piece(L"RT-B", {0, 0, 0}, L"3000"), 0, 1);
    // The attribute list had no SELV item, so one is appended at the end. Its value is the first
    // part's, unchanged: the .5 stays although the precision is 0 decimals.
    EXPECT_EQ(Record(symbol, kxcomn::kAttributeApp).back(), L"SELV|11500.5|6|1|99|1|");
}

TEST_F(StandSymbolRecords, PlacedAtTheFirstPartUnlessThatIsEquipment)
{
    const host::ObjectId fan =
        duct->Equipment(L"KK-FAN01", {100, 100, 0}, {{600, 100, 0}}, {{L"S401", L"1000"}});
    const host::ObjectId first = Piece(L"RT-A", {2000, 0, 0}, L"1500");
    const host::ObjectId second = Piece(L"RT-B", {5000, 0, 0}, L"3000");
    // The numbers are written as 2000.0 and 5000.0 because the tuples in a braced list must all
    // have one type; an int in one of them would not compile.
    for (const auto& [what, a, b, x] :
         {std::tuple{"two pieces: at the first", first, second, 2000.0},
          std::tuple{"equipment first: at the second part", fan, second, 5000.0}}) {
        SCOPED_TRACE(what);
        const host::ObjectId symbol = Place(a, b, 0, 1);
        auto reference = host::OpenForRead<host::BlockReference>(symbol);
        ASSERT_TRUE(reference);
        // With the fan first, neither its base (100, 100) nor its connection (600, 100) is used;
        // the symbol goes to the second part at x = 5000.
        EXPECT_TRUE(Near(reference->Position(), x, 0));
    }
}

TEST_F(StandSymbolRecords, AnglesOfTheRouteEndAndTheTurnFlag)
{
    const host::ObjectId first = Piece(L"RT-A", {0, 0, 0}, L"0");
    const host::ObjectId second = Piece(L"RT-B", {0, 0, 0}, L"100");
    struct Case {
        const char* what;
        int doubleLine;
        int turnFlag;
        double rotationDeg;
    };
    // The first two angles stand in the route end list, 45 for single-line and 300 for
    // double-line. The turn adds a quarter: 300 + 90 = 390, less 360 gives 30.
    const Case cases[] = {
        {"single-line: the single-line angle", 0, 0, 45},
        {"double-line: the double-line angle", 1, 0, 300},
        {"turn flag: 300 + 90 folded", 1, 1, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set to another slot on every pass, since the placement leaves it at 0 and the check
        // below would otherwise hold without any change being made.
        DuctCore_SetRouteAttrKind(3);
        const host::ObjectId symbol = Place(first, second, c.doubleLine, 1, c.turnFlag);
        // The stand is written in list 0, and the slot stays there.
        EXPECT_EQ(DuctCore_GetRouteAttrKind(), 0);
        auto reference = host::OpenForRead<host::BlockReference>(symbol);
        ASSERT_TRUE(reference);
        EXPECT_NEAR(reference->RotationRad(), host::DegToRad(c.rotationDeg), 1e-12);
        // The stand's own list replaces the leg's, with the route end's material.
        EXPECT_EQ(para, Record(symbol, tarvo::duct::kDuctParaRecordApp));
        EXPECT_EQ(para.front(), L"角立ﾀﾞｸﾄ");
        EXPECT_EQ(Para(symbol, L"材質:"), L"2");
    }
}

TEST_F(StandSymbolRecords, SizeItemsFromTheEngineOnlyWhereTheListHasThem)
{
    const host::ObjectId first = Piece(L"RT-A", {0, 0, 0}, L"0");
    const host::ObjectId second = Piece(L"RT-B", {0, 0, 0}, L"100");
    const host::ObjectId square = Place(first, second, 0, 1);
    EXPECT_EQ(Attr(square, L"S121"), L"450");
    EXPECT_EQ(Attr(square, L"S122"), L"350");
    EXPECT_EQ(Attr(square, L"S120"), L"");

    // Replaces the list the square stand has edited. It now has a diameter item but no width,
    // height or level difference.
    attrs = {L"5|RT|", L"S120|0|6|1|99|1|", L"S401|0|6|1|99|1|"};
    const host::ObjectId round = Place(first, second, 0, 0);
    EXPECT_EQ(Attr(round, L"S120"), L"250");
    EXPECT_EQ(Attr(round, L"S121"), L"");
    EXPECT_EQ(Attr(round, L"S304"), L"");  // a missing item is not added
}

TEST_F(StandSymbolRecords, RvmItemsOnlyWhenTheEngineHoldsThem)
{
    // Read while the symbol is being placed, like the two equipment texts below, so all three are
    // set first.
    tarvo::Settings().rvmCustomer = true;
    const host::ObjectId first = Piece(L"RT-A", {0, 0, 0}, L"0");
    const host::ObjectId second = Piece(L"RT-B", {0, 0, 0}, L"100");
    DuctCore_SetEquipText1(L"");
    DuctCore_SetEquipText2(L"SYS-2");
    const host::ObjectId symbol = Place(first, second, 0, 1);
    EXPECT_EQ(Attr(symbol, L"S100"), L"");
    // Unlike the size items, this one is added to a list that did not have it, and it goes behind
    // the existing items.
    EXPECT_EQ(Record(symbol, kxcomn::kAttributeApp).back(), L"S117|SYS-2|1|1|99|1|");
}

TEST_F(StandSymbolRecords, TheSymbolCarriesTheLinksAndJoinsTheRouteGroup)
{
    const host::ObjectId first = Piece(L"RT-A", {0, 0, 0}, L"0");
    const host::ObjectId second = Piece(L"RT-B", {0, 0, 0}, L"100");
    // Place passes this member on, so the group has to exist before the symbol is placed. It
    // starts with the two parts alone.
    group = duct->Group(L"RTGR00001", {first, second});
    const host::ObjectId symbol = Place(first, second, 0, 1);
    EXPECT_EQ(Record(symbol, kxcomn::kLinkApp), links);
    auto opened = host::OpenForRead<host::Group>(group);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->Has(symbol));
    EXPECT_EQ(DuctCore_GetPartKindDetail(symbol), 5);
}

TEST_F(StandSymbolRecords, NoSymbolMeansNothingWrittenAndANullId)
{
    const host::ObjectId first = Piece(L"RT-A", {0, 0, 0}, L"0");
    const host::ObjectId second = Piece(L"RT-B", {0, 0, 0}, L"100");
    // Copies, because both lists are passed by reference and could be edited by the call.
    const host::StringList attrsBefore = attrs;
    const host::StringList paraBefore = para;
    // Counted after the two pieces are in the drawing, so any difference later comes from the
    // failed calls.
    const std::size_t entities = ModelSpaceCount();
    const std::size_t definitions = Definitions();
    // Both ways of placing a stand are run without a working database, and their results are kept
    // until it is back.
    host::SetWorkingDatabase(nullptr);
    host::ObjectId symbol = first;  // must come back null
    int line = 0;
    int shape = 1;
    const host::ObjectId result = DuctCore_MakeSymbolAttributes(
        symbol, group, first, second, {L"x", L"ARM1:0"}, line, shape, links, attrs, para, 0);
    // Preset to a valid id for the same reason: an output left untouched would come back as the
    // first part.
    host::ObjectId single = first;
    const host::ObjectId alone = DuctCore_InsertPartStandSymbol(single, group, first, 0, 0, 1);
    host::SetWorkingDatabase(&Db());
    EXPECT_TRUE(result.IsNull());
    EXPECT_TRUE(symbol.IsNull());
    EXPECT_TRUE(alone.IsNull());
    EXPECT_TRUE(single.IsNull());
    EXPECT_EQ(attrs, attrsBefore);
    EXPECT_EQ(para, paraBefore);
    EXPECT_EQ(ModelSpaceCount(), entities);
    EXPECT_EQ(Definitions(), definitions);
}

TEST_F(StandSymbolRecords, PartStandAtTheOriginAlongThePartTurnedBack)
{
    tarvo::duct::DuctOptions().elRoute = true;
    // The part's own S304 of 900 and S120 of 0 differ from the values expected on the stand, so
    // copying them over would be noticed.
    const host::ObjectId part = duct->PartAt(L"RT-A", {0, 0, 0}, {{0, 0, 0}, {0, 1000, 0}}, 2,
                                             {{L"S401", L"2500"},
                                              {L"S304", L"900"},
                                              {L"S120", L"0"},
                                              {L"S016", L"MARU"},
                                              {L"SELV", L"12500.5"}});
    // Written before the stand is inserted, because the stand takes its material from this record.
    duct->SetDuctPara(part, {L"丸ダクト", L"材質:5"});
    host::ObjectId symbol;
    ASSERT_FALSE(DuctCore_InsertPartStandSymbol(symbol, group, part, 0, 0, 0).IsNull());
    auto reference = host::OpenForRead<host::BlockReference>(symbol);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(Near(reference->Position(), 0, 0));
    // The part's direction of 90 degrees goes into the arm entry below and does not turn the
    // reference.
    EXPECT_DOUBLE_EQ(reference->RotationRad(), 0.0);
    EXPECT_EQ(Attr(symbol, L"S304"), L"100");
    EXPECT_EQ(Attr(symbol, L"S401"), L"0");
    // The diameter comes from the engine's third size text, not from the part's 0.
    EXPECT_EQ(Attr(symbol, L"S120"), L"250");
    // The elevation keeps the part's height above its level.
    EXPECT_EQ(Attr(symbol, L"SELV"), L"10000.5");
    // The part runs along 90: the stand's arm along 270.
    EXPECT_EQ(Para(symbol, L"ARM1:"), L"270.000000");
    EXPECT_EQ(Para(symbol, L"材質:"), L"5");
    EXPECT_EQ(Record(symbol, tarvo::duct::kDuctParaRecordApp).front(), L"丸立ﾀﾞｸﾄ");
}

}  // namespace
}  // namespace tarvo::testing
