// Look-ups and route-tree queries of the element table: the next element a walk starts from,
// children outside the table, inherited pipe kinds, the run and branch pieces of fittings and
// the first sized duct below a piece.
#include "AddIn/KxKXCAL/tests/cal_route_fixture.h"

namespace {

using kxcal_test::Attributes;

class ElementQueriesTest : public kxcal_test::CalRouteFixture {
protected:
    // A piece with its own KX_LINK record and no route group, so no branch piece.
    host::ObjectId Loose(int n, Attributes attributes = {}, int kind = 1)
    {
        return Pipe(L"RT-" + std::to_wstring(n), {0, 10.0 * n, 0}, {50, 10.0 * n, 0}, kind,
                    std::move(attributes));
    }
};

TEST_F(ElementQueriesTest, WhenEveryLeafIsABranchPieceTheWalkStartsFromReadyElements)
{
    cKXCAL_ComFunc calc(1);
    const host::ObjectId root = Loose(1), fitting = Loose(2), leaf1 = Loose(3), leaf2 = Loose(4);
    ASSERT_TRUE(calc.AddElement(root, {}));
    ASSERT_TRUE(calc.AddElement(fitting, root));
    ASSERT_TRUE(calc.AddElement(leaf1, fitting));
    ASSERT_TRUE(calc.AddElement(leaf2, fitting));
    // Loose pieces belong to no route group, so the mark is set by hand. With both leaves marked,
    // no leaf qualifies for the first pass and the choice falls to elements whose children are
    // done.
    calc.ElementOf(leaf1)->branchPoint = 1;
    calc.ElementOf(leaf2)->branchPoint = 1;

    // Each row marks the element found processed before the next look.
    for (const host::ObjectId expected : {leaf1, leaf2, fitting, root}) {
        host::ObjectId next;
        ASSERT_TRUE(calc.GetNextStartElement(next));
        EXPECT_EQ(next, expected);
        ASSERT_TRUE(calc.SetElementState(next, 1, 0));
    }
    // It starts as a real id to show that a search without a result sets the output to null.
    host::ObjectId next = root;
    EXPECT_FALSE(calc.GetNextStartElement(next)) << "none left";
    EXPECT_TRUE(next.IsNull());
}

TEST_F(ElementQueriesTest, ALeafThatIsNoBranchPieceComesFirstAndAChildOutsideTheTableCountsAsDone)
{
    cKXCAL_ComFunc calc(1);
    const host::ObjectId root = Loose(1), middle = Loose(2), leaf = Loose(3);
    const host::ObjectId outside = Loose(4);
    ASSERT_TRUE(calc.AddElement(root, {}));
    ASSERT_TRUE(calc.AddElement(middle, root));
    ASSERT_TRUE(calc.AddElement(leaf, middle));
    // The middle element now has two children: the leaf with a record and this one without.
    ASSERT_TRUE(calc.AddChildId(middle, outside));
    host::ObjectId next;
    ASSERT_TRUE(calc.GetNextStartElement(next));
    EXPECT_EQ(next, leaf) << "first pass";
    ASSERT_TRUE(calc.SetElementState(leaf, 1, 0));
    // With the leaf processed, the child without a record is the one left, and it is passed over.
    // AreChildrenDone judges such a child the other way and reports it as not done.
    ASSERT_TRUE(calc.GetNextStartElement(next));
    EXPECT_EQ(next, middle) << "its child without a record does not hold it back";
    EXPECT_FALSE(calc.SetElementState(outside, 1, 0)) << "no record";
    // The search goes through the children lists, so it also finds an id that has no record: index
    // 1 is the middle element. The root has a record but is nobody's child, which gives -1.
    EXPECT_EQ(calc.FindElementIndexByChild(outside), 1);
    EXPECT_EQ(calc.FindElementIndexByChild(root), -1);
}

TEST_F(ElementQueriesTest, TheInheritedPipeKindComesFromTheNearestAncestorNotTheElementItself)
{
    struct Case {
        const char* name;
        const wchar_t* grandParentKind;
        const wchar_t* parentKind;
        const wchar_t* expected;
    };
    // An empty kind counts as none and the climb goes on, as the third row shows. In the second
    // row both ancestors have a kind and the nearer one, SGP, wins over VP.
    const Case cases[] = {
        {"no ancestor has one: empty, though the element has", L"", L"", L""},
        {"the parent's", L"VP", L"SGP", L"SGP"},
        {"the grandparent's when the parent has none", L"VP", L"", L"VP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cKXCAL_ComFunc calc(1);
        const host::ObjectId top = Loose(1, {{L"S040", c.grandParentKind}});
        const host::ObjectId parent = Loose(2, {{L"S040", c.parentKind}});
        // The element's own kind is CU in every row and differs from every expected value, so a
        // look at the element itself would show up at once.
        const host::ObjectId element = Loose(3, {{L"S040", L"CU"}});
        ASSERT_TRUE(calc.AddElement(top, {}));
        ASSERT_TRUE(calc.AddElement(parent, top));
        ASSERT_TRUE(calc.AddElement(element, parent));
        EXPECT_EQ(calc.GetInheritedPipeKind(element), c.expected);
        EXPECT_TRUE(calc.HasPipeKind(element));
        host::ObjectId up;
        EXPECT_TRUE(calc.GetParentElement(element, up));
        EXPECT_EQ(up, parent);
        // The output still holds the parent from the call before; for the root it must be reset to
        // null.
        EXPECT_FALSE(calc.GetParentElement(top, up)) << "the root";
        EXPECT_TRUE(up.IsNull());
    }
}

TEST_F(ElementQueriesTest, AnElbowSplitsByOrderAndATeeKeepsItsStraightRunTogether)
{
    const Attributes pipe{{L"S040", L"SGP"}};
    {
        SCOPED_TRACE("an elbow: its first piece is the run, the bent one the branch");
        const host::ObjectId in = Pipe(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1, pipe);
        const host::ObjectId elbow = Fitting(L"RBL-001", {100, 0, 0}, 2, 1);
        const host::ObjectId out = Pipe(L"RT-002", {100, 0, 0}, {100, 100, 0}, 1, pipe);
        RouteGroup({in, elbow, out});
        // No records are added here: the split works from the links in the drawing, not from the
        // element table.
        cKXCAL_ComFunc calc(1);
        host::ObjectIdList run, branch;
        ASSERT_TRUE(calc.SplitLinkedPieces(elbow, run, branch));
        EXPECT_EQ(run, host::ObjectIdList{in});
        EXPECT_EQ(branch, host::ObjectIdList{out});
    }
    {
        SCOPED_TRACE("a tee: both run pieces in the run, the branch listed first elsewhere");
        // These pieces lie at y = 500, clear of the elbow's pieces, which are still in the same
        // drawing.
        const host::ObjectId in = Pipe(L"RT-011", {0, 500, 0}, {100, 500, 0}, 1, pipe);
        const host::ObjectId tee = Fitting(L"RBT-011", {100, 500, 0}, 3, 1);
        const host::ObjectId side = Pipe(L"RT-012", {100, 500, 0}, {100, 600, 0}, 1, pipe);
        const host::ObjectId out = Pipe(L"RT-013", {100, 500, 0}, {200, 500, 0}, 1, pipe);
        // The side piece is listed before both run pieces, so taking pieces by order, as for the
        // elbow, would give the wrong run. The directions decide: in and out lie on the line y =
        // 500, while the side piece leaves it towards y = 600.
        RouteGroup({tee, side, in, out});
        cKXCAL_ComFunc calc(1);
        host::ObjectIdList run, branch;
        ASSERT_TRUE(calc.SplitLinkedPieces(tee, run, branch));
        EXPECT_EQ(run, (host::ObjectIdList{in, out}));
        EXPECT_EQ(branch, host::ObjectIdList{side});
        EXPECT_TRUE(calc.IsBranchPiece(tee));
        EXPECT_FALSE(calc.IsBranchPiece(side));
        // Both lists still hold the tee's pieces at this point, so the check after it shows that a
        // failed split clears them.
        EXPECT_FALSE(calc.SplitLinkedPieces(Loose(9), run, branch)) << "no linked pieces";
        EXPECT_TRUE(run.empty() && branch.empty());
    }
}

TEST_F(ElementQueriesTest, TheChildDuctPieceLooksPastAFittingWithoutSizedChildren)
{
    const host::ObjectId trunk = Loose(1, {{L"S016", L"KAKU"}, {L"S121", L"600"}}, 2);
    const host::ObjectId fitting = Loose(2, {{L"S016", L"KAKU"}}, 2);  // no size: kind 3
    const host::ObjectId outlet = Loose(3, {}, 0);
    const host::ObjectId sized = Loose(4, {{L"S016", L"MARU"}, {L"S120", L"200"}}, 2);
    cKXCAL_ComFunc calc(3);
    ASSERT_TRUE(calc.AddElement(trunk, {}));
    ASSERT_TRUE(calc.AddElement(fitting, trunk));
    ASSERT_TRUE(calc.AddElement(outlet, fitting));
    ASSERT_TRUE(calc.AddElement(sized, trunk));
    host::ObjectId piece;
    // The trunk's children are the fitting and then the sized duct. The fitting has no size and
    // nothing but an outlet below it, so the search gives up that way and goes on to the next
    // child.
    EXPECT_TRUE(calc.FindChildDuctPiece(*calc.ElementOf(trunk), {}, piece));
    EXPECT_EQ(piece, sized);
    EXPECT_FALSE(calc.FindChildDuctPiece(*calc.ElementOf(trunk), {sized}, piece))
        << "the only sized one excluded";
    // For an element without children the call returns true with a null piece, so a caller must
    // test the piece as well as the result.
    EXPECT_TRUE(calc.FindChildDuctPiece(*calc.ElementOf(sized), {}, piece)) << "no children";
    EXPECT_TRUE(piece.IsNull());

    calc.ElementOf(sized)->airVolume = 450;
    host::ObjectId entity;
    double airVolume = -1;
    // With the fitting excluded the sized duct is left, and its record gives both the entity and
    // the 450.
    EXPECT_TRUE(calc.FindChildAirflow(*calc.ElementOf(trunk), {fitting}, entity, airVolume));
    EXPECT_EQ(entity, sized);
    EXPECT_EQ(airVolume, 450);
    // As with the duct search, no children means true, here with a null entity and an air volume
    // of 0.
    EXPECT_TRUE(calc.FindChildAirflow(*calc.ElementOf(sized), {}, entity, airVolume));
    EXPECT_TRUE(entity.IsNull());
    EXPECT_EQ(airVolume, 0);
}

TEST_F(ElementQueriesTest, ALinkedElementIsClassedByItsRecordTheKeptIdsAndItsLinks)
{
    const Attributes pipe{{L"S040", L"SGP"}};
    const host::ObjectId start = Pipe(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1, pipe);
    const host::ObjectId tee = Fitting(L"RBT-001", {100, 0, 0}, 3, 1);
    const host::ObjectId run = Pipe(L"RT-002", {100, 0, 0}, {200, 0, 0}, 1, pipe);
    const host::ObjectId outlet = Builder().PartAt(L"KK-001", {200, 0, 0}, {{200, 0, 0}}, 0);
    const host::ObjectId side = Pipe(L"RT-003", {100, 0, 0}, {100, 100, 0}, 1, pipe);
    RouteGroup({start, tee, run, outlet, side});
    cKXCAL_ComFunc calc(1);
    ASSERT_TRUE(calc.AddElement(start, {}));
    ASSERT_TRUE(calc.AddElement(tee, start));
    ASSERT_TRUE(calc.AddElement(run, tee));
    ASSERT_TRUE(calc.AddElement(outlet, run));
    // The side piece is linked to the tee in the drawing, but without a record those links do not
    // count.
    EXPECT_EQ(calc.ClassifyLinkedElement(side, {}), 0) << "no record";
    // The run has a record and gives 1 below; comparing it with itself takes precedence and gives
    // 0.
    EXPECT_EQ(calc.ClassifyLinkedElement(run, run), 0) << "the other itself";
    EXPECT_EQ(calc.ClassifyLinkedElement(run, {}), 1);
    EXPECT_EQ(calc.ClassifyLinkedElement(tee, {}), 2) << "a branch piece";
    // The removal takes the outlet and the run and stops at the tee, whose run is straight. The
    // tee is still a branch piece, but being kept now outweighs that and its class changes from 2
    // to 3.
    ASSERT_TRUE(calc.RemoveChain(outlet));
    EXPECT_EQ(calc.ClassifyLinkedElement(tee, {}), 3) << "kept";
}

}  // namespace
