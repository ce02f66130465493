// The undo of the last placement: an air terminal goes with its four arrows in one step; a valve
// taken out of a pipe run joins its two pieces again when their levels lie no more than 0.5
// apart; ducts of different shapes stay apart; two risers meeting at the part become one; with
// three or more risers only the two that start or end at the part's level are merged.
#include "tarvo/equipment/engine/placement_undo.h"

#include "tarvo/annotation/part_picks.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/equipment/engine/tests/placement_test_parts.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/equipment/palette/kiki_air_terminal.h"

#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using equipment::RiserSpan;
using equipment::UndoLastPlacement;
using host::Point3d;


// Each test hands UndoLastPlacement a list of part ids running from the oldest placement to the
// newest. The call erases parts in the drawing and shortens that same list, so the tests check
// both.
class PlacementUndoTest : public RouteDrawingTest {
protected:
    // Two pieces of the route kind either side of a valve at (1050,0), all in one group.
    struct Run {
        // The ids stay usable as questions after the undo: IsErased is asked on them to see which
        // of the three parts is left.
        host::ObjectId first, second, valve;
    };
    // The valve's ports at x 1000 and 1100 are the facing ends of the two pieces, so taking it out
    // leaves a gap of 100. The valve carries the first piece's level, which leaves secondLevel and
    // the two shapes as the only differences a test brings in.
    Run ValveBetween(int kind, const wchar_t* firstLevel, const wchar_t* secondLevel,
                     const wchar_t* firstShape = L"KAKU", const wchar_t* secondShape = L"KAKU")
    {
        Run run;
        run.first = builder->Piece(L"RT-P01", {0, 0, 0}, {1000, 0, 0}, kind,
                                   {{L"S401", firstLevel}, {L"S016", firstShape}, {L"S120", L"50"}});
        run.second =
            builder->Piece(L"RT-P02", {1100, 0, 0}, {2000, 0, 0}, kind,
                           {{L"S401", secondLevel}, {L"S016", secondShape}, {L"S120", L"50"}});
        run.valve = builder->PartAt(L"RBV-V01", {1050, 0, 0}, {{1000, 0, 0}, {1100, 0, 0}}, kind,
                                    {{L"S401", firstLevel}});
        (void)builder->Group(L"*", {run.first, run.valve, run.second});
        return run;
    }
    // An id that does not open for write is passed over, so a caller can name both pieces of a run
    // without asking which of them the undo left.
    void EraseAll(std::initializer_list<host::ObjectId> ids)
    {
        for (const host::ObjectId id : ids)
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
};

TEST_F(PlacementUndoTest, AValveTakenOutOfAPipeRunJoinsItsPiecesWhenTheirLevelsAgree)
{
    struct Case {
        const char* what;
        const wchar_t* secondLevel;
        bool joined;
    };
    // One case on each side of the limit: 1000.4 - 1000 = 0.4 is joined, 1001 - 1000 = 1 is not.
    const Case cases[] = {
        {"levels 0.4 apart", L"1000.4", true},
        {"levels 1 apart", L"1001", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Run run = ValveBetween(kPipeKind, L"1000", c.secondLevel);
        host::ObjectIdList placed{run.valve};

        UndoLastPlacement(placed);

        EXPECT_TRUE(placed.empty());
        EXPECT_TRUE(IsErased(run.valve));
        EXPECT_FALSE(IsErased(run.first));
        // The first piece stands for the joined run and the second is erased. Without a join both
        // stay, and only the valve is gone.
        EXPECT_EQ(IsErased(run.second), c.joined);
        Point3d a, b;
        ASSERT_EQ(GetPartEndPoints(run.first, a, b), 0);
        // The larger and the smaller x are compared because the order of the two end points is not
        // part of the test. Joined, the first piece runs from 0 to 2000, across the gap at 1000 to
        // 1100; otherwise it still ends at 1000.
        EXPECT_NEAR(std::max(a.x, b.x), c.joined ? 2000.0 : 1000.0, 0.1);
        EXPECT_NEAR(std::min(a.x, b.x), 0.0, 0.1);
        // Both cases draw at the same coordinates, so pieces left from one would lie at the ends
        // of the next run.
        EraseAll({run.first, run.second});
    }
}

TEST_F(PlacementUndoTest, DuctsOfDifferentShapesAreNotJoined)
{
    // The levels are equal at 2500, so the shapes KAKU and MARU are the only thing that can keep
    // the pieces apart.
    const Run run = ValveBetween(kDuctKind, L"2500", L"2500", L"KAKU", L"MARU");
    host::ObjectIdList placed{run.valve};
    UndoLastPlacement(placed);
    EXPECT_TRUE(IsErased(run.valve));
    EXPECT_FALSE(IsErased(run.first));
    EXPECT_FALSE(IsErased(run.second));
}

TEST_F(PlacementUndoTest, AnAirTerminalGoesWithItsFourArrowsInOneStep)
{
    {
        // The inner block ends the write access to the layer table before the builder places the
        // arrows, which need the layer to be there. Has keeps the layer from being added twice.
        auto layers = host::OpenForWrite<host::SymbolTable>(Db().LayerTableId());
        if (!layers->Has(equipment::kArrowLayer))
            ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(equipment::kArrowLayer)));
    }
    // An older part that must outlive the undo: it shows that the step stops at the terminal and
    // does not run on through the list.
    const host::ObjectId earlier = builder->PartAt(L"KK-A00", {-2000, 0, 0}, {}, 0);
    const host::ObjectId terminal = builder->PartAt(L"KK-A01", {0, 0, 0}, {}, 0);
    host::ObjectIdList placed{earlier, terminal};
    std::vector<host::ObjectId> arrows;
    for (int i = 0; i < 4; ++i) {
        kxcomn_test::PartSpec arrow;
        arrow.name = L"ARROW";
        arrow.at = {100.0 * i, 300, 0};
        arrow.layer = equipment::kArrowLayer;
        arrows.push_back(builder->Place(arrow));
        // The arrows follow the terminal in the list, so the newest entry is an arrow and the undo
        // has to reach back over four of them to find the part they belong to.
        placed.push_back(arrows.back());
    }

    UndoLastPlacement(placed);

    // Six ids went in and five leave in the one call.
    EXPECT_EQ(placed, (host::ObjectIdList{earlier}));
    EXPECT_TRUE(IsErased(terminal));
    for (const host::ObjectId arrow : arrows)
        EXPECT_TRUE(IsErased(arrow));
    EXPECT_FALSE(IsErased(earlier));
}

TEST_F(PlacementUndoTest, TwoRisersAtThePartBecomeOne)
{
    // Both risers and the valve share one plan point; only the attributes tell their heights. The
    // lower riser starts at S401 = 0 and is S304 = 1000 long, so it ends at 1000, where the valve
    // sits and the upper one starts.
    const Point3d at{3000, 3000, 0};
    const host::ObjectId lower = builder->PartAt(L"RBS-S01", at, {at}, kPipeKind,
                                                 {{L"S401", L"0"}, {L"S304", L"1000"}});
    const host::ObjectId upper = builder->PartAt(L"RBS-S02", at, {at}, kPipeKind,
                                                 {{L"S401", L"1000"}, {L"S304", L"1500"}});
    const host::ObjectId valve =
        builder->PartAt(L"RBV-V01", at, {at}, kPipeKind, {{L"S401", L"1000"}});
    (void)builder->Group(L"*", {lower, valve, upper});
    host::ObjectIdList placed{valve};

    UndoLastPlacement(placed);

    EXPECT_TRUE(IsErased(valve));
    EXPECT_TRUE(IsErased(upper));
    ASSERT_FALSE(IsErased(lower));
    // The lower riser keeps its own start level and takes up the other's length: 1000 + 1500 =
    // 2500.
    EXPECT_EQ(Attribute(lower, L"S401"), L"0");
    EXPECT_EQ(Attribute(lower, L"S304"), L"2500");
}

TEST_F(PlacementUndoTest, ATakenBackPartAlreadyErasedIsOnlyDropped)
{
    const host::ObjectId part = builder->PartAt(L"KK-A01", {0, 0, 0}, {}, 0);
    EraseAll({part});
    // The id is still listed although its part is gone. The undo must take it off the list all the
    // same, or the next undo would meet it again.
    host::ObjectIdList placed{part};
    UndoLastPlacement(placed);
    EXPECT_TRUE(placed.empty());
    // An empty list is accepted and stays empty.
    host::ObjectIdList none;
    UndoLastPlacement(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(PlacementUndoTest, ASetOfThreeFittingsGoesInOneStepAndThePipesAtItsEndsJoin)
{
    const host::ObjectId before =
        builder->Piece(L"RT-P01", {0, 0, 0}, {1000, 0, 0}, kPipeKind,
                       {{L"S401", L"1000"}, {L"S120", L"50"}});
    const host::ObjectId after =
        builder->Piece(L"RT-P02", {1300, 0, 0}, {2000, 0, 0}, kPipeKind,
                       {{L"S401", L"1000"}, {L"S120", L"50"}});
    // The oldest of the set in the middle, touching the two placed after it.
    const host::ObjectId oldest = builder->PartAt(L"RBR-R01", {1150, 0, 0},
                                                  {{1100, 0, 0}, {1200, 0, 0}}, kPipeKind);
    // Together the three fittings fill the space between the pipes: this one from 1000 to 1100,
    // the oldest from 1100 to 1200, the last from 1200 to 1300.
    const host::ObjectId second = builder->PartAt(L"RBR-R02", {1050, 0, 0},
                                                  {{1000, 0, 0}, {1100, 0, 0}}, kPipeKind);
    const host::ObjectId last = builder->PartAt(L"RBR-R03", {1250, 0, 0},
                                                {{1200, 0, 0}, {1300, 0, 0}}, kPipeKind);
    (void)builder->Group(L"*", {before, second, oldest, last, after});
    // The arguments go from the newest part to the oldest, the reverse of the list. The free ends
    // are the ports that do not touch the oldest part: 1300 on the last, 1000 on the second. Those
    // are the points where the pipes end.
    const auto triple = equipment::CheckElbowTriple(last, second, oldest);
    ASSERT_TRUE(triple);
    EXPECT_FALSE(triple->vertical);
    EXPECT_TRUE(triple->firstFree.IsEqualTo({1300, 0, 0}));
    EXPECT_TRUE(triple->secondFree.IsEqualTo({1000, 0, 0}));
    const host::ObjectId earlier = builder->PartAt(L"KK-A00", {-2000, 0, 0}, {}, 0);
    host::ObjectIdList placed{earlier, oldest, second, last};

    UndoLastPlacement(placed);

    EXPECT_EQ(placed, (host::ObjectIdList{earlier}));
    for (const host::ObjectId id : {oldest, second, last})
        EXPECT_TRUE(IsErased(id));
    // One of the two pipes stands for both.
    ASSERT_NE(IsErased(before), IsErased(after));
    // Which pipe survives is left open; the assertion above only demands that exactly one does. It
    // must then span the whole length from 0 to 2000.
    const host::ObjectId joined = IsErased(before) ? after : before;
    EXPECT_TRUE(EndsAt(joined, {0, 0, 0}) && EndsAt(joined, {2000, 0, 0}));
}

TEST_F(PlacementUndoTest, AVerticalSetOfThreeGoesAndTheRisersBesideItMerge)
{
    const Point3d at{5000, 0, 0};
    const host::ObjectId lower = builder->PartAt(L"RBS-S01", at, {at}, kPipeKind,
                                                 {{L"S401", L"0"}, {L"S304", L"1000"}});
    const host::ObjectId upper = builder->PartAt(L"RBS-S02", at, {at}, kPipeKind,
                                                 {{L"S401", L"1000"}, {L"S304", L"1500"}});
    host::ObjectIdList set;
    // Both ports of each fitting lie on the same plan point, which is what makes the set a
    // vertical one.
    for (const wchar_t* name : {L"RBR-R01", L"RBR-R02", L"RBR-R03"})
        set.push_back(builder->PartAt(name, at, {at, at}, kPipeKind, {{L"S401", L"1000"}}));
    (void)builder->Group(L"*", {lower, set[0], set[1], set[2], upper});
    const auto triple = equipment::CheckElbowTriple(set[2], set[1], set[0]);
    ASSERT_TRUE(triple);
    EXPECT_TRUE(triple->vertical);
    host::ObjectIdList placed = set;

    UndoLastPlacement(placed);

    EXPECT_TRUE(placed.empty());
    for (const host::ObjectId id : set)
        EXPECT_TRUE(IsErased(id));
    EXPECT_TRUE(IsErased(upper));
    // The risers merge as they do beside a single valve: 1000 + 1500 = 2500 on the lower one.
    EXPECT_EQ(Attribute(lower, L"S304"), L"2500");
}

TEST_F(PlacementUndoTest, ThreeFittingsThatDoNotTouchAreNoSet)
{
    const host::ObjectId a = builder->PartAt(L"RBR-R01", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}}, 1);
    // This part runs from 500 to 600 and touches neither of the others, while c joins a at x 100.
    // Since b stands between them in the list, the last three parts are no set and the undo takes
    // c alone.
    const host::ObjectId b =
        builder->PartAt(L"RBR-R02", {500, 0, 0}, {{500, 0, 0}, {600, 0, 0}}, 1);
    const host::ObjectId c =
        builder->PartAt(L"RBR-R03", {100, 0, 0}, {{100, 0, 0}, {200, 0, 0}}, 1);
    const host::ObjectId elbow =
        builder->PartAt(L"RBL-L01", {200, 0, 0}, {{200, 0, 0}, {300, 0, 0}}, 1);
    EXPECT_FALSE(equipment::CheckElbowTriple(c, b, a)) << "the oldest does not touch the second";
    EXPECT_FALSE(equipment::CheckElbowTriple(elbow, c, a)) << "an elbow is of another class";
    host::ObjectIdList placed{a, b, c};
    UndoLastPlacement(placed);
    EXPECT_EQ(placed, (host::ObjectIdList{a, b})) << "only the last part goes";
    EXPECT_TRUE(IsErased(c));
    EXPECT_FALSE(IsErased(b));
}

// A span is a start level and a signed length, so its ends are the level and the level plus the
// length. The result holds indices into the list that was passed.
TEST(RisersToMerge, TwoAreMergedAndOfMoreOnlyTheTwoMeetingThePartLevel)
{
    struct Case {
        const char* what;
        std::vector<RiserSpan> risers;
        std::vector<std::size_t> merged;
    };
    // With two risers the levels are not asked: 0 to 500 and 2000 to 2100 both miss 1000 and are
    // still merged. With three, exactly two must have an end at 1000. The drop {2000, -1000} ends
    // there and {1000, 300} starts there, giving {1, 2}; three matches or a single one give
    // nothing.
    const Case cases[] = {
        {"two, whatever their levels", {{0, 500}, {2000, 100}}, {0, 1}},
        {"one", {{0, 1000}}, {}},
        {"three, two meeting the level", {{0, 1000}, {1000, 1500}, {3000, 200}}, {0, 1}},
        {"three, a drop ending at the level", {{5000, 100}, {2000, -1000}, {1000, 300}}, {1, 2}},
        {"three, all meeting the level", {{0, 1000}, {1000, 1500}, {1000, 200}}, {}},
        {"three, one meeting the level", {{0, 1000}, {2000, 1500}, {3000, 200}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(equipment::RisersToMerge(c.risers, 1000), c.merged);
    }
}

}  // namespace
}  // namespace tarvo::testing
