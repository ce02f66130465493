// Editing and aggregating the element table: children done, common child flows, the largest
// child size, removing elements listed twice and chains cut back to a straight tee.
#include "AddIn/KxKXCAL/tests/cal_route_fixture.h"

namespace {

using kxcal_test::Attributes;

class ElementListEditTest : public kxcal_test::CalRouteFixture {
protected:
    // Piece n runs from (0, 10n) to (50, 10n), so pieces with different numbers share no end
    // point. Loose(3), for example, is named RT-3 and lies at y = 30. Parents and children
    // therefore come from the AddElement and AddChildId calls of a test.
    host::ObjectId Loose(int n, Attributes attributes = {}, int kind = 2)
    {
        return Pipe(L"RT-" + std::to_wstring(n), {0, 10.0 * n, 0}, {50, 10.0 * n, 0}, kind,
                    std::move(attributes));
    }
};

TEST_F(ElementListEditTest, ChildrenAreDoneWithoutARecordWithoutChildrenOrWhenAllAreProcessed)
{
    cKXCAL_ComFunc calc(3);
    const host::ObjectId parent = Loose(1), child = Loose(2), outside = Loose(3);
    EXPECT_TRUE(calc.AreChildrenDone(outside)) << "no record";
    ASSERT_TRUE(calc.AddElement(parent, {}));
    EXPECT_TRUE(calc.AreChildrenDone(parent)) << "no children";
    // Adding a record with a parent also lists it among the parent's children: the next check
    // turns false without any AddChildId call.
    ASSERT_TRUE(calc.AddElement(child, parent));
    EXPECT_FALSE(calc.AreChildrenDone(parent));
    ASSERT_TRUE(calc.SetElementState(child, 1, 0));
    EXPECT_TRUE(calc.AreChildrenDone(parent));
    // The same id gave true above when asked about its own children. As a child of another element
    // it counts as open, because it has no record that could be marked processed.
    ASSERT_TRUE(calc.AddChildId(parent, outside));
    EXPECT_FALSE(calc.AreChildrenDone(parent)) << "a child without a record is not done";
}

TEST_F(ElementListEditTest, ACommonChildFlowNeedsTwoChildrenOfOneAirVolume)
{
    // The last field is the value expected in the output argument, also for the rows where the
    // call returns false.
    struct Case {
        const char* name;
        std::vector<double> flows;
        bool common;
        double flow;
    };
    const Case cases[] = {
        {"one child", {300}, false, 0},
        {"two of 300", {300, 300}, true, 300},
        {"300 and 0", {300, 0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cKXCAL_ComFunc calc(3);
        const host::ObjectId parent = Loose(1);
        ASSERT_TRUE(calc.AddElement(parent, {}));
        int n = 2;
        for (const double flow : c.flows) {
            const host::ObjectId child = Loose(n++);
            ASSERT_TRUE(calc.AddElement(child, parent));
            calc.ElementOf(child)->airVolume = flow;
        }
        // Starting at -1 shows that the output is written on failure too: the rows without a
        // common flow must turn it into 0, not leave it alone.
        double flow = -1;
        EXPECT_EQ(calc.GetCommonChildFlow(parent, flow), c.common);
        EXPECT_EQ(flow, c.flow);
    }
}

TEST_F(ElementListEditTest, TheLargestChildSizeTakesWidthAndHeightApartAndStopsAtANonDuct)
{
    struct Case {
        const char* name;
        bool withNonDuct;
        double width, height;
    };
    // Both outputs start at 100. In the first row the largest width is 400 and the largest height
    // 250, both above the start. In the second row the start values must come back unchanged.
    const Case cases[] = {
        {"round 200 and rectangular 400 x 250", false, 400, 250},
        {"a child that is no duct piece leaves the values", true, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cKXCAL_ComFunc calc(3);
        const host::ObjectId parent = Loose(1);
        const host::ObjectId round = Loose(2, {{L"S016", L"MARU"}, {L"S120", L"200"}});
        const host::ObjectId rect =
            Loose(3, {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"250"}});
        ASSERT_TRUE(calc.AddElement(parent, {}));
        ASSERT_TRUE(calc.AddElement(round, parent));
        // The piece of kind 0 is listed between the two ducts, so a sized child comes before it
        // from either end of the list. A size already seen must not reach the caller once this
        // child is met.
        if (c.withNonDuct)
            ASSERT_TRUE(calc.AddElement(Loose(4, {}, 0), parent));
        ASSERT_TRUE(calc.AddElement(rect, parent));
        // The records get the same numbers as the attributes above. The round piece gets a width
        // alone, its diameter of 200.
        calc.ElementOf(round)->width = 200;
        calc.ElementOf(rect)->width = 400;
        calc.ElementOf(rect)->height = 250;
        double width = 100, height = 100;
        // The result is 1 in both rows, so it does not tell a caller whether a child that is no
        // duct cut the search short.
        EXPECT_EQ(calc.GetMaxChildSize(parent, width, height), 1);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

TEST_F(ElementListEditTest, RemovingAnElementListedTwiceRemovesEveryMentionOfIt)
{
    cKXCAL_ComFunc calc(3);
    const host::ObjectId a = Loose(1), b = Loose(2), child = Loose(3), after = Loose(4);
    ASSERT_TRUE(calc.AddElement(a, {}));
    ASSERT_TRUE(calc.AddElement(b, a));
    ASSERT_TRUE(calc.AddElement(child, a));
    // AddElement has already listed the child under a, so this is a second mention in the same
    // list; AddChildId does not filter duplicates.
    ASSERT_TRUE(calc.AddChildId(a, child));
    ASSERT_TRUE(calc.AddChildId(b, child));
    // Added last, it sits behind the child at index 3, which lets the removal below shift it.
    ASSERT_TRUE(calc.AddElement(after, b));
    std::vector<int> parents;
    ASSERT_TRUE(calc.GetParentIndices(child, parents));
    // There is one entry per mention, not per parent: a, at index 0, appears twice and b, at index
    // 1, once.
    EXPECT_EQ(parents, (std::vector<int>{0, 0, 1}));

    ASSERT_TRUE(calc.RemoveElement(child));
    EXPECT_FALSE(calc.GetParentIndices(child, parents));
    // Both mentions under a must go and b's list must lose its one, while the other children stay.
    // An id left behind would point to an element without a record.
    EXPECT_EQ(calc.ElementOf(a)->children, host::ObjectIdList{b});
    EXPECT_EQ(calc.ElementOf(b)->children, host::ObjectIdList{after});
    EXPECT_EQ(calc.FindElementIndex(after), 2) << "later records move up, the index follows";
    EXPECT_FALSE(calc.RemoveElement(child)) << "gone already";
}

TEST_F(ElementListEditTest, AChainIsRemovedUpToATeeWhoseRunIsStraightWhichIsKept)
{
    // start -> tee -> (run or side piece) -> outlet; inserted at the pieces' middles.
    struct Case {
        const char* name;
        bool throughTheRun;
        // Number of records still in the table after the removal, out of the four added.
        std::size_t left;
    };
    const Case cases[] = {
        {"through the straight run: the tee stays and is kept", true, 2},
        {"through the side branch: the whole chain goes", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Attributes pipe{{L"S040", L"SGP"}};
        const host::ObjectId start = Pipe(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1, pipe);
        const host::ObjectId tee = Fitting(L"RBT-001", {100, 0, 0}, 3, 1);
        const host::ObjectId run = Pipe(L"RT-002", {100, 0, 0}, {200, 0, 0}, 1, pipe);
        const host::ObjectId side = Pipe(L"RT-003", {100, 0, 0}, {100, 100, 0}, 1, pipe);
        // Both the run and the side piece are drawn and grouped in either row, so the tee has the
        // same three neighbours. The rows differ in which of the two gets a record.
        RouteGroup({start, tee, run, side});
        const host::ObjectId via = c.throughTheRun ? run : side;
        // The outlet lies away from the other pieces; its place in the chain comes from its
        // record's parent alone.
        const host::ObjectId outlet = Builder().PartAt(L"KK-001", {0, 900, 0}, {}, 0);

        cKXCAL_ComFunc calc(1);
        ASSERT_TRUE(calc.AddElement(start, {}));
        ASSERT_TRUE(calc.AddElement(tee, start));
        ASSERT_TRUE(calc.AddElement(via, tee));
        ASSERT_TRUE(calc.AddElement(outlet, via));
        // The removal climbs from the outlet through the parents. By way of the run, outlet and
        // run go and the tee stops it, leaving start and tee. By way of the side piece nothing
        // stops it and all four go.
        EXPECT_TRUE(calc.RemoveChain(outlet));
        EXPECT_EQ(calc.Elements().size(), c.left);
        EXPECT_EQ(calc.FindElementIndex(via), -1);
        EXPECT_EQ(calc.KeptBranchIds(),
                  c.throughTheRun ? host::ObjectIdList{tee} : host::ObjectIdList{});
        // The kept tee must also drop the removed run from its children, or a later walk would
        // follow an id without a record.
        if (c.throughTheRun)
            EXPECT_TRUE(calc.ElementOf(tee)->children.empty());
    }
    cKXCAL_ComFunc calc(1);
    EXPECT_FALSE(calc.RemoveChain({}));
    EXPECT_FALSE(calc.RemoveChain(Loose(7))) << "no record";
}

TEST_F(ElementListEditTest, IdsMoveBetweenRecordsAndSizesAreReadBack)
{
    cKXCAL_ComFunc calc(3);
    const host::ObjectId a = Loose(1), b = Loose(2), c = Loose(3);
    ASSERT_TRUE(calc.AddElement(a, {}));
    ASSERT_TRUE(calc.AddElement(b, a));
    // The result counts the ids replaced. The new id c has no record, which the call accepts.
    EXPECT_EQ(calc.ReplaceChildId(b, c), 1);
    EXPECT_EQ(calc.ElementOf(a)->children, host::ObjectIdList{c});
    // One hit here shows that ReplaceChildId changed a's list alone and left the parent stored in
    // b as it was.
    EXPECT_EQ(calc.ReplaceParentId(a, c), 1);
    EXPECT_EQ(calc.ElementOf(b)->parent, c);
    EXPECT_EQ(calc.SetParentOf(b, a), 1);
    EXPECT_EQ(calc.ElementOf(b)->parent, a);
    calc.ElementOf(b)->width = 300;
    calc.ElementOf(b)->height = 200;
    double width = -1, height = -1;
    EXPECT_TRUE(calc.GetElementSize(b, width, height));
    EXPECT_EQ(width, 300);
    // Without a record the call fails and sets both outputs to 0, so the 300 read just before
    // cannot be taken for c's width.
    EXPECT_FALSE(calc.GetElementSize(c, width, height));
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    // The list starts filled to show that a failed call empties it.
    host::ObjectIdList ids{a};
    EXPECT_FALSE(calc.GetChildIds(c, ids));
    EXPECT_TRUE(ids.empty());
}

}  // namespace
