// The searches around a placed part: parts at its ends and at its centre, and its outer points.
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/rework/part_collectors.h"
#include "tarvo/duct/core/connect_blocks.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tarvo::duct::kFittingClass;
using tarvo::duct::kStraightPieceClass;

// Checks the searches that start at one placed part and pick, from lists of candidate ids, those
// that touch it. SetUp draws a tee with a straight piece at each of its three ends, a riser at its
// centre and an elbow at its west end, and the tests run different candidate lists against that
// one drawing, comparing the ids, their order and the returned counts. Which levels a search keeps
// comes from a setting made through RouteEdit_SetConnectLevelSearch, which lasts beyond the call,
// so TearDown puts it back to zero for the next test.
class ReworkPartCollectors : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base only returns from that function; without this wrapper the
        // lines below would go on to use a builder that may not be ready.
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        // A tee at the origin with ends west, east and north and a mark 0.04 off its centre.
        tee = builder->PartAt(L"RBT-001", {0, 0, 0},
                              {{-200, 0, 0}, {200, 0, 0}, {0, 200, 0}, {0.04, 0, 0}}, 2,
                              {{L"S401", L"2500"}});
        west = builder->Piece(L"RT-001", {-1200, 0, 0}, {-200, 0, 0}, 2, {{L"S401", L"2500"}});
        // The one piece at 2700; the tee and the other pieces lie at 2500, so a level filter shows
        // itself by keeping or dropping this id.
        east = builder->Piece(L"RT-002", {200, 0, 0}, {1200, 0, 0}, 2, {{L"S401", L"2700"}});
        north = builder->Piece(L"RT-003", {0, 200, 0}, {0, 1200, 0}, 2, {{L"S401", L"2500"}});
        // Its only mark falls on the tee's origin, so it belongs to the centre and to none of the
        // ends.
        riser = builder->PartAt(L"RBS-001", {0, 0, 0}, {{0, 0, 0}}, 2, {{L"S401", L"2500"}});
        // Shares the point (-200, 0, 0) with the west piece, so at that end the part class alone
        // decides which of the two is found.
        elbow = builder->PartAt(L"RBL-001", {-200, 0, 0}, {{-200, 0, 0}}, 2, {{L"S401", L"2500"}});
    }
    void TearDown() override
    {
        // The end search expects east at 2700 together with pieces at 2500; a mode or level pair
        // left over from another test would drop one or the other.
        RouteEdit_SetConnectLevelSearch(0, 0.0, 0.0);
        RouteDrawingTest::TearDown();
    }

    host::ObjectId tee, west, east, north, riser, elbow;
};

TEST_F(ReworkPartCollectors, EndsAndCentreSplitAtTheTolerance)
{
    struct Case {
        const char* why;
        bool centre;
        int partClass;
        // The output list is filled with "before" ahead of the call, which shows what the search
        // does with ids that are already there.
        host::ObjectIdList candidates, before, expected;
    };
    // Results follow the order of the tee's points, not that of the candidates: north, east, west,
    // riser comes back as west, east, north. The riser lies only 0.04 from the tee's fourth mark,
    // yet the search at the ends with the fitting class returns the elbow alone, so that mark is
    // not taken for an end.
    const Case cases[] = {
        {"pieces at the ends, in point order",
         false,
         kStraightPieceClass,
         {north, east, west, riser},
         {},
         {west, east, north}},
        {"listed ids are not repeated and count in the result",
         false,
         kStraightPieceClass,
         {west, north},
         {north},
         {north, west}},
        {"a fitting at an end is not a straight piece",
         false,
         kStraightPieceClass,
         {elbow},
         {},
         {}},
        {"fittings at an end with the fitting class",
         false,
         kFittingClass,
         {elbow, riser},
         {},
         {elbow}},
        {"the riser at the centre (a mark within 0.05 counts there)",
         true,
         kFittingClass,
         {elbow, riser},
         {},
         {riser}},
        {"no piece at the centre", true, kStraightPieceClass, {west, east, north}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        host::ObjectIdList found = c.before;
        const int count = c.centre
                              ? DuctCore_CollectAtCentre(c.partClass, tee, c.candidates, found)
                              : DuctCore_CollectPiecesAtEnds(c.partClass, tee, c.candidates, found);
        EXPECT_EQ(found, c.expected);
        // The count is the size of the whole list after the call, not the number added: with north
        // already listed and west found it is 2.
        EXPECT_EQ(count, static_cast<int>(c.expected.size()));
    }
}

TEST_F(ReworkPartCollectors, TheLevelModeChoosesTheLevelKept)
{
    struct Case {
        int mode;
        host::ObjectIdList expected;
    };
    // With two different levels set, mode 0 keeps the tee's own level, 1 the first, 2 the second.
    const Case cases[] = {{0, {west, north}}, {1, {west, north}}, {2, {east}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The first level equals the tee's own 2500, so modes 0 and 1 both give west and north;
        // mode 2 looks for 2700 and gives east.
        RouteEdit_SetConnectLevelSearch(c.mode, 2500.0, 2700.0);
        // Declared inside the loop because the search appends; a list kept between the modes would
        // mix their results.
        host::ObjectIdList found;
        EXPECT_EQ(
            DuctCore_CollectPiecesAtEnds(kStraightPieceClass, tee, {west, east, north}, found),
            static_cast<int>(c.expected.size()));
        EXPECT_EQ(found, c.expected);
    }
}

TEST_F(ReworkPartCollectors, OuterConnectPointsAreAppended)
{
    // The entry already present must survive, as the function appends to the list.
    std::vector<host::Point3d> points{{9, 9, 9}};
    // Unlike the searches above, this returns just the number added: 3, while the list grows from
    // 1 to 4. The mark at 0.04 counts as centre and is left out.
    ASSERT_EQ(DuctCore_GetOuterConnectPoints(tee, points), 3);
    const std::vector<host::Point3d> expected{{9, 9, 9}, {-200, 0, 0}, {200, 0, 0}, {0, 200, 0}};
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_LT(points[i].DistanceTo(expected[i]), 1e-9) << i;

    // The riser's one mark is its centre, so it has no outer points; a null id gives 0 as well,
    // and neither call changes the list.
    EXPECT_EQ(DuctCore_GetOuterConnectPoints(riser, points), 0);
    EXPECT_EQ(DuctCore_GetOuterConnectPoints(host::ObjectId{}, points), 0);
    EXPECT_EQ(points.size(), expected.size());
}

TEST_F(ReworkPartCollectors, RiserRunsByType)
{
    // A level-change symbol at the tee's centre at the second level, with a piece below it.
    const host::ObjectId levelChange = builder->PartAt(
        L"RBSLU-001", {0, 0, 0}, {{0, 0, 0}, {0, -200, 0}}, 2, {{L"S401", L"2700"}});
    const host::ObjectId south =
        builder->Piece(L"RT-004", {0, -200, 0}, {0, -1200, 0}, 2, {{L"S401", L"2700"}});
    // Lies at the tee's centre at the first level, so it may appear among the candidates without
    // ever being a run at an end.
    const host::ObjectId centreElbow =
        builder->PartAt(L"RBL-009", {0, 0, 0}, {{0, 0, 0}}, 2, {{L"S401", L"2500"}});

    struct Case {
        const char* why;
        int type;
        host::ObjectIdList list1, list2;
        int sum;
        host::ObjectIdList result1, result2;
        // A count of 99 means that the call left the caller's value alone.
        int count1, count2;
    };
    // Type 0 drops east, at 2700, and keeps north, so 1 + 1 = 2. Type 1 finds south through the
    // end of levelChange at (0, -200, 0), giving 2 + 1 = 3. Type 2 adds east at the tee's own end
    // after south, giving 2 + 2 = 4. An empty second result leaves its count at 99 for type 0 but
    // sets it to 0 for type 2.
    const Case cases[] = {
        {"type 0: the tee's ends only; an empty result keeps its count",
         0,
         {west, north},
         {},
         2,
         {west, north},
         {},
         2,
         99},
        {"type 0 over both lists at the tee's own level (mode 0)",
         0,
         {west},
         {east, north},
         2,
         {west},
         {north},
         1,
         1},
        {"type 1: the second list at each symbol's own level",
         1,
         {riser, centreElbow, west, north},
         {levelChange, east, south},
         3,
         {west, north},
         {south},
         2,
         1},
        {"type 2: the last symbol lies at the second level",
         2,
         {riser, centreElbow, west, north},
         {levelChange, east, south},
         4,
         {west, north},
         {south, east},
         2,
         2},
        {"type 2: the last symbol lies at the first level",
         2,
         {riser, centreElbow, west, north},
         {east, south},
         2,
         {west, north},
         {},
         2,
         0},
        {"an unknown type finds nothing", 3, {west}, {east}, 0, {}, {}, 99, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        RouteEdit_SetConnectLevelSearch(0, 2500.0, 2700.0);
        int count1 = 99;
        int count2 = 99;
        // Both lists start with an id that no case expects, so they pass only if the call empties
        // them first, even for an unknown type.
        host::ObjectIdList result1{riser};
        host::ObjectIdList result2{riser};
        EXPECT_EQ(DuctCore_CollectRiserRuns(c.type, tee, c.list1, c.list2, count1, count2, result1,
                                            result2),
                  c.sum);
        EXPECT_EQ(result1, c.result1);
        EXPECT_EQ(result2, c.result2);
        EXPECT_EQ(count1, c.count1);
        EXPECT_EQ(count2, c.count2);
    }
}

TEST_F(ReworkPartCollectors, TheLastLevelChangeSymbolWins)
{
    // The symbols share place, mark and level, so only the block name can tell them apart.
    const auto symbol = [&](const wchar_t* name) {
        return builder->PartAt(name, {0, 0, 0}, {{0, 0, 0}}, 2, {{L"S401", L"2500"}});
    };
    const host::ObjectId slopeUp = symbol(L"RBSLU-001");
    const host::ObjectId riserTee = symbol(L"RBSTU-001");
    const host::ObjectId stepTee = symbol(L"RBSTR-001");
    const host::ObjectId elbow90 = symbol(L"RB90LD-001");
    const host::ObjectId plainElbow = symbol(L"RBL-002");

    struct Case {
        const char* why;
        host::ObjectIdList list1, list2;
        int result, code;
        host::ObjectId symbol, riser;
    };
    const host::ObjectId none{};
    // The lists are walked first to second, and the code is that of the last part met, even where
    // the symbol is an earlier one: elbow90 then riser ends with code 12 while the result stays 1
    // and the symbol stays elbow90. With slopeUp then stepTee, both are level symbols, so the
    // later one replaces result, code and symbol.
    const Case cases[] = {
        {"a level change", {slopeUp}, {}, 1, 8, slopeUp, none},
        {"a riser tee from the second list", {}, {riserTee}, 2, 10, riserTee, none},
        {"a riser alone keeps the result", {riser}, {}, 0, 12, none, riser},
        {"RBSTR met last wins", {slopeUp}, {stepTee}, 3, 23, stepTee, none},
        {"the level change met last wins", {stepTee, elbow90}, {}, 1, 18, elbow90, none},
        {"a riser beside a level change", {elbow90, riser}, {}, 1, 12, elbow90, riser},
        {"another fitting: nothing, its code", {plainElbow}, {}, 0, 3, none, none},
        {"the part itself is passed over", {tee}, {}, 0, -1, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Stays -1 only if no part was classified, which is how the case with the tee itself shows
        // that it was skipped.
        int code = -1;
        host::ObjectId found, riserFound;
        EXPECT_EQ(DuctCore_FindLevelChangeSymbol(tee, c.list1, c.list2, code, found, riserFound),
                  c.result);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(found, c.symbol);
        EXPECT_EQ(riserFound, c.riser);
    }
}

}  // namespace
