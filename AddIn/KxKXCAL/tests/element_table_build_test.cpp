// The element table built from drawn routes with the real Tarvo.arx: the height window of linked
// pieces, sloped pieces, a loop closed once and cut back to its straight branch, and outlets
// against equipment on a piece that continues into a pipe.
#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/tests/cal_route_fixture.h"

#include <algorithm>
#include <set>

namespace {

using kxcal_test::Attributes;

class ElementTableBuildTest : public kxcal_test::CalRouteFixture {
protected:
    // Ids in table order, so a test can compare the order in which the pieces were taken as well
    // as their number.
    static host::ObjectIdList TableIds(const cKXCAL_ComFunc& calc)
    {
        host::ObjectIdList ids;
        for (const CalElement& element : calc.Elements())
            ids.push_back(element.id);
        return ids;
    }
    // For comparisons where order does not matter. A set also hides duplicates, so a test that
    // cares about them must check the size of the list too.
    static std::set<host::ObjectId> AsSet(const host::ObjectIdList& ids)
    {
        return {ids.begin(), ids.end()};
    }
};

TEST_F(ElementTableBuildTest, APieceAtAnotherLevelIsNotFollowedUnlessItIsSloped)
{
    struct Case {
        const char* name;
        const wchar_t* branchSlope;
        bool branchFollowed;
    };
    // The tee's height plus size is 3000 + 100 = 3100 and the branch lies at 3600, which is 500
    // above that. Both rows use the same heights; the slope text alone decides, and an empty one
    // means level.
    const Case cases[] = {
        {"a level branch 500 above the tee's height plus size stays out", L"", false},
        {"a sloped branch links whatever its height", L"0.5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Attributes level{{L"S040", L"SGP"}, {L"S401", L"3000"}, {L"S120", L"100"}};
        const host::ObjectId start = Pipe(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1, level);
        const host::ObjectId tee =
            Fitting(L"RBT-001", {100, 0, 0}, 3, 1, {{L"S401", L"3000"}, {L"S120", L"100"}});
        const host::ObjectId run = Pipe(L"RT-002", {100, 0, 0}, {200, 0, 0}, 1, level);
        const host::ObjectId branch =
            Pipe(L"RT-003", {100, 0, 0}, {100, 100, 0}, 1,
                 {{L"S040", L"SGP"}, {L"S401", L"3600"}, {L"S402", c.branchSlope}});
        RouteGroup({start, tee, run, branch});

        cKXCAL_ComFunc calc(1);
        ASSERT_TRUE(calc.CollectRoute(start, {150, 0, 0}));
        std::set<host::ObjectId> expected{start, tee, run};
        if (c.branchFollowed)
            expected.insert(branch);
        EXPECT_EQ(AsSet(TableIds(calc)), expected);
        // The set comparison above says nothing about order, so the root's place at the front is
        // checked on its own.
        EXPECT_EQ(calc.Elements().front().id, start) << "the picked piece is the root";
        EXPECT_EQ(calc.ElementOf(tee)->parent, start);
        EXPECT_EQ(calc.ElementOf(run)->parent, tee);
    }
}

TEST_F(ElementTableBuildTest, ALoopIsEnteredOnceAndItsClosingChainCutBackToTheStraightBranch)
{
    // start -> tee -> p1 -> e1 -> p2 -> e2 -> p3 -> e3 -> p4 -> back into the tee. The start,
    // the tee and p1 are inserted on one line.
    const Attributes pipe{{L"S040", L"SGP"}};
    const host::ObjectId start = Pipe(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1, pipe);
    const host::ObjectId tee = Fitting(L"RBT-001", {100, 0, 0}, 3, 1);
    const host::ObjectId p1 = Pipe(L"RT-002", {100, 0, 0}, {200, 0, 0}, 1, pipe);
    const host::ObjectId e1 = Fitting(L"RBL-001", {200, 0, 0}, 2, 1);
    const host::ObjectId p2 = Pipe(L"RT-003", {200, 0, 0}, {200, 100, 0}, 1, pipe);
    const host::ObjectId e2 = Fitting(L"RBL-002", {200, 100, 0}, 2, 1);
    const host::ObjectId p3 = Pipe(L"RT-004", {200, 100, 0}, {100, 100, 0}, 1, pipe);
    const host::ObjectId e3 = Fitting(L"RBL-003", {100, 100, 0}, 2, 1);
    // The last pipe comes down on the tee from y = 100, at a right angle to the start. That makes
    // p1 the straight way on and p4 the side branch.
    const host::ObjectId p4 = Pipe(L"RT-005", {100, 100, 0}, {100, 0, 0}, 1, pipe);
    RouteGroup({start, tee, p1, e1, p2, e2, p3, e3, p4});

    cKXCAL_ComFunc calc(1);
    ASSERT_TRUE(calc.CollectRoute(start, {150, 0, 0}));
    const host::ObjectIdList ids = TableIds(calc);
    // The size is needed beside the set: a piece entered twice would give a list longer than 9 but
    // the same set.
    EXPECT_EQ(ids.size(), 9u);
    EXPECT_EQ(AsSet(ids), (std::set<host::ObjectId>{start, tee, p1, e1, p2, e2, p3, e3, p4}))
        << "every piece once";
    EXPECT_EQ(calc.KeptBranchIds(), host::ObjectIdList{tee}) << "the straight branch is kept";
    // The first way round was cut back to the tee; the loop was then walked the other way and
    // closes on the kept tee.
    EXPECT_EQ(calc.ElementOf(tee)->children, host::ObjectIdList{p4});
    // In the first way round the tee was p1's parent. Now p1 is reached last, by way of e1, so its
    // links run the opposite way.
    EXPECT_EQ(calc.ElementOf(p1)->parent, e1);
    // The children now form a ring: from the tee by p4 and round to p1, then back to the tee. Code
    // that walks down the children needs its own stop at an element already met, or it would not
    // end.
    EXPECT_EQ(calc.ElementOf(p1)->children, host::ObjectIdList{tee});
}

TEST_F(ElementTableBuildTest, AnOutletAtAPipeEndIsTakenButEquipmentBesideAContinuingPipeIsNot)
{
    const Attributes pipe{{L"S040", L"SGP"}};
    const host::ObjectId start = Pipe(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1, pipe);
    // The elbow's second mark reaches the equipment beside it; the pipes do not.
    const host::ObjectId elbow =
        Builder().PartAt(L"RBL-001", {100, 0, 0}, {{100, 0, 0}, {100, 0.08, 0}}, 1);
    // The equipment is 0.08 from the elbow's second mark but 0.16 from the nearest pipe ends at
    // (100, 0). It also lies on the riser's line, which does not link it, as the riser is joined
    // at its ends.
    const host::ObjectId beside = Builder().PartAt(L"KK-001", {100, 0.16, 0}, {{100, 0.16, 0}}, 0);
    const host::ObjectId riser = Pipe(L"RT-002", {100, 0, 0}, {100, 100, 0}, 1, pipe);
    const host::ObjectId outlet = Builder().PartAt(L"KK-002", {100, 100, 0}, {{100, 100, 0}}, 0);
    RouteGroup({start, elbow, beside, riser, outlet});

    cKXCAL_ComFunc calc(1);
    ASSERT_TRUE(calc.CollectRoute(start, {150, 0, 0}));
    // The comparison is exact, so it covers the order of the walk as well as the absence of the
    // equipment beside the elbow.
    EXPECT_EQ(TableIds(calc), (host::ObjectIdList{start, elbow, riser, outlet}));
    EXPECT_EQ(calc.ElementOf(outlet)->parent, riser);
    // The equipment still counts as a link of the elbow although it gets no record: start, riser
    // and equipment make three.
    EXPECT_EQ(calc.ElementOf(elbow)->branchPoint, 1) << "three linked parts";
}

TEST_F(ElementTableBuildTest, TheDuctCalculatorFollowsTheDuctRoutesMembersButNeverThePieceItself)
{
    // The duct route's members (the duct and the symbol on it) list the symbol itself.
    const host::ObjectId duct =
        Pipe(L"RT-D01", {0, 0, 0}, {100, 0, 0}, 2, {{L"S016", L"KAKU"}, {L"S121", L"400"}});
    const host::ObjectId symbol = Fitting(L"RBTH-001", {50, 0, 0}, 2, 2);
    Builder().Group(L"RTGR00001", {duct, symbol});
    host::ObjectIdList members;
    // These two checks secure the starting point. If the symbol were not among its own route's
    // members, the checks below would pass without showing anything.
    ASSERT_EQ(kxcal::CalMain_GetLinkRootEX(symbol, members), 1);
    ASSERT_NE(std::find(members.begin(), members.end(), symbol), members.end());

    cKXCAL_ComFunc calc(3);
    ASSERT_TRUE(calc.AddElement(duct, {}));
    ASSERT_TRUE(calc.AddElement(symbol, duct));
    // The members are the duct it came from and the symbol itself, so there is nothing new to add.
    // The call still returns true, and the symbol must not become its own child.
    EXPECT_TRUE(calc.FollowPiece(symbol, duct));
    EXPECT_EQ(TableIds(calc), (host::ObjectIdList{duct, symbol}));
    EXPECT_TRUE(calc.ElementOf(symbol)->children.empty());
}

TEST_F(ElementTableBuildTest, RecordsAreRefusedWithoutALinkRecordAndChildrenNeedAParentRecord)
{
    const host::ObjectId piece = Pipe(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1);
    // The null option in the last argument gives a part without a link record, unlike the pieces
    // made with a kind.
    const host::ObjectId plain =
        Builder().PartAt(L"XX-001", {0, 50, 0}, {{0, 50, 0}}, std::nullopt);
    cKXCAL_ComFunc calc(2);
    EXPECT_FALSE(calc.AddElement(plain, {})) << "no KX_LINK";
    EXPECT_FALSE(calc.CollectRoute({}, {0, 0, 0})) << "nothing picked";
    // The piece is drawn and linked but not yet in the table; AddChildId needs the parent's
    // record, not just the entity.
    EXPECT_FALSE(calc.AddChildId(piece, plain)) << "no record for the parent";
    EXPECT_TRUE(calc.AddChildId({}, plain)) << "a null parent needs nothing";
    ASSERT_TRUE(calc.AddElement(piece, {}));
    // The child is not checked: this part was refused as an element above, yet it may be listed as
    // a child.
    EXPECT_TRUE(calc.AddChildId(piece, plain));
    EXPECT_EQ(calc.ElementOf(piece)->children, host::ObjectIdList{plain});
    // The route kind comes from the piece, which was drawn with kind 1, and not from the 2 given
    // to the calculator.
    EXPECT_EQ(calc.ElementOf(piece)->routeKind, 1);
    // The reset must clear the look-up by id together with the records, or the old index would
    // point into an empty table.
    calc.ResetTables();
    EXPECT_TRUE(calc.Elements().empty());
    EXPECT_EQ(calc.FindElementIndex(piece), -1);
}

TEST_F(ElementTableBuildTest, ASplitPieceCopiesTheRecordAndRelinksItsNeighbours)
{
    // The piece from 0 to 100 is replaced at x = 50 by a first half, a reducer and a second half;
    // the two calls below enter the halves.
    const host::ObjectId piece = Pipe(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2);
    const host::ObjectId reducer = Fitting(L"RBR-001", {50, 0, 0}, 2, 2);
    const host::ObjectId first = Pipe(L"RT-002", {0, 0, 0}, {50, 0, 0}, 2);
    const host::ObjectId second = Pipe(L"RT-003", {50, 0, 0}, {100, 0, 0}, 2);
    const host::ObjectId child = Fitting(L"RBL-001", {100, 0, 0}, 2, 2);
    cKXCAL_ComFunc calc(3);
    ASSERT_TRUE(calc.AddElement(piece, {}));
    ASSERT_TRUE(calc.AddElement(child, piece));
    // A marker in the original record: it is not passed to AddSplitElement, so finding it in the
    // new record proves the copy.
    calc.ElementOf(piece)->texts[0] = L"kept";

    const cKXCAL_ComFunc::SplitValues values{1, 4.0, 1.2, 30.0};
    // The passed sizes and values overwrite the copied ones, while the parent is set to the
    // reducer. The children handed over, here the elbow, get the new piece as their parent.
    ASSERT_TRUE(calc.AddSplitElement(piece, second, reducer, {child}, 900, 400, 250, values, 1));
    const CalElement& end = *calc.ElementOf(second);
    EXPECT_EQ(end.parent, reducer) << "mode 1: the reducer is its parent";
    EXPECT_EQ(end.children, host::ObjectIdList{child}) << "the copy's children stay";
    EXPECT_EQ(end.texts[0], L"kept");
    EXPECT_EQ(end.airVolume, 900);
    EXPECT_EQ(end.width, 400);
    EXPECT_EQ(end.velocity, 4.0);
    EXPECT_EQ(calc.ElementOf(child)->parent, second);

    // In mode 2 the reducer goes to the front of the children, followed by the listed ones with
    // the null id dropped. The copied parent is null because the original piece was the root.
    ASSERT_TRUE(calc.AddSplitElement(piece, first, reducer, {host::ObjectId{}, child}, 900, 500,
                                     250, values, 2));
    EXPECT_EQ(calc.ElementOf(first)->children, (host::ObjectIdList{reducer, child}));
    EXPECT_TRUE(calc.ElementOf(first)->parent.IsNull()) << "mode 2 keeps the copied parent";
}

TEST_F(ElementTableBuildTest, EntitiesMovedIntoABlockGoThereOnTheLayerAndLeaveModelSpace)
{
    host::ObjectId block;
    host::ObjectIdList lines;
    {
        // The lock and the open model space last until the end of this block, so neither is still
        // held when the entities are moved below.
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"BSM001"));
        table.Close();
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        for (const double y : {0.0, 10.0})
            lines.push_back(*space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{0, y, 0}, host::Point3d{5, y, 0})));
    }
    cKXCAL_ComFunc calc(5);
    // The null id sits between the two lines to show that it is passed over and does not end the
    // move.
    EXPECT_TRUE(calc.MoveEntitiesToBlock(block, {lines[0], host::ObjectId{}, lines[1]}, L"PIPE"));
    // The original ids are dead after the move. Whoever needs the entities again must take their
    // new ids from the block.
    EXPECT_TRUE(lines[0].IsErased() && lines[1].IsErased());
    auto record = host::OpenForRead<host::BlockRecord>(block);
    const host::ObjectIdList moved = record->EntityIds();
    // The size must hold before going on, because the last check reads the second entry.
    ASSERT_EQ(moved.size(), 2u) << "the null id skipped";
    for (const host::ObjectId id : moved)
        EXPECT_EQ(host::OpenForRead<host::Entity>(id)->Layer(), L"PIPE");
    // The second line drawn, at y = 10, is also second in the block: the move keeps the order of
    // the list and the coordinates.
    EXPECT_EQ(host::OpenForRead<host::Line>(moved[1])->Start().y, 10.0);
}

}  // namespace
