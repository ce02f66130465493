// Modified-piece groups by route kind, the crossing search over a group's outline, and the
// recorded command name.
#include "tarvo/common/modified_pieces.h"

#include "route_drawing_fixture.h"

#include "host/db/entity.h"
#include "host/db/open.h"

namespace tarvo::testing {
namespace {

using host::Point3d;

// Checks the shared store of modified pieces, the search for linked objects that cross an outline,
// and the recorded command name. The grouping test feeds placed pieces through Add and then reads
// the store through ModifiedPieceGroups. The search tests pass their own outlines to
// FindCrossingLinkedObjects and do not use the store. Pieces are told apart by route kind and by
// whether they are route pieces at all.
class ModifiedPiecesTest : public RouteDrawingTest {
protected:
    ModifiedPieceGroup& Add(host::ObjectId id, int kind)
    {
        auto entity = host::OpenForRead<host::Entity>(id);
        EXPECT_TRUE(entity);
        return AddModifiedPiece(*entity, kind);
    }
};

TEST_F(ModifiedPiecesTest, GroupsPiecesByRouteKind)
{
    const host::ObjectId pipe1 = builder->Piece(L"RT-001", {0, 0, 0}, {10, 0, 0}, 1);
    const host::ObjectId duct = builder->Piece(L"RT-D01", {0, 50, 0}, {10, 50, 0}, 2);
    const host::ObjectId pipe2 = builder->Piece(L"RT-002", {10, 0, 0}, {10, 20, 0}, 1);
    const host::ObjectId elbow = builder->PartAt(L"RBL-001", {30, 30, 0}, {{30, 30, 0}}, 1);
    Add(pipe1, 1);
    Add(duct, 2);
    Add(pipe2, 1);
    ModifiedPieceGroup& pipes = Add(elbow, 1);

    auto& groups = ModifiedPieceGroups();
    // Four pieces of two kinds give two groups, in the order each kind was first added. The count
    // holds only if the store is empty when the test starts.
    ASSERT_EQ(groups.size(), 2u);
    // The reference returned by the last Add is the stored group itself, not a copy.
    EXPECT_EQ(groups[0].get(), &pipes);
    EXPECT_EQ(groups[1]->kind, 2);
    EXPECT_EQ(groups[1]->ids, host::ObjectIdList{duct});
    EXPECT_EQ(pipes.ids, (host::ObjectIdList{pipe1, pipe2, elbow}));
    ASSERT_EQ(pipes.connectPointSets.size(), 3u);
    EXPECT_EQ(pipes.connectPointSets[1]->size(), 2u);
    // Set 1 belongs to pipe2, the second piece of kind 1, whose second point is (10, 20).
    EXPECT_NEAR((*pipes.connectPointSets[1])[1].y, 20, 1e-9);
    // The flags are unsigned, so the elbow's -1 is stored as the largest unsigned value, while
    // lastIsRoutePiece holds the plain -1.
    EXPECT_EQ(pipes.routePieceFlags,
              (std::vector<unsigned>{1u, 1u, static_cast<unsigned>(-1)}));
    EXPECT_EQ(pipes.lastIsRoutePiece, -1);
    // Unlike the outline, the extents grow with every piece of the group: x 0 comes from pipe1, y
    // 30 from the elbow.
    EXPECT_NEAR(pipes.extents.Min().x, 0, 1e-9);
    EXPECT_NEAR(pipes.extents.Max().y, 30, 1e-9);
    // The outline is the last piece's: the elbow's own extents, a point at (30, 30).
    ASSERT_EQ(pipes.outline.size(), 4u);
    EXPECT_NEAR(pipes.outline[0].x, 30, 1e-9);
}

TEST_F(ModifiedPiecesTest, CrossingSearchKeepsCrossingPiecesAndEveryOtherLinkedObject)
{
    // The outline: the square (0,0)-(100,100). Pieces are tested by their first two points.
    struct Case {
        const char* what;
        Point3d a, b;
        bool found;
    };
    // The outline counts as a line, not an area: a piece wholly inside is not found, while one
    // whose end just reaches the line is.
    const Case cases[] = {
        {"crosses the left edge", {-20, 50, 0}, {20, 50, 0}, true},
        {"crosses two edges", {-10, 30, 0}, {110, 30, 0}, true},
        {"touches the top edge with its end", {50, 120, 0}, {50, 100, 0}, true},
        {"lies inside", {20, 20, 0}, {80, 20, 0}, false},
        {"lies outside", {120, 10, 0}, {140, 10, 0}, false},
    };
    std::vector<host::ObjectId> ids;
    int n = 0;
    for (const Case& c : cases)
        ids.push_back(builder->Piece(L"RT-" + std::to_wstring(++n), c.a, c.b, 1));
    kxcomn_test::PartSpec onePoint;
    onePoint.name = L"RT-ONE";
    onePoint.connectMarks = {{0, 0, 0}};
    onePoint.at = {0, 50, 0};  // right on the left edge
    onePoint.linkKind = 1;
    const host::ObjectId single = builder->Place(onePoint);
    // At the centre, 50 units from every edge, so it can only be reported without a crossing test.
    const host::ObjectId valve = builder->PartAt(L"RBV-001", {50, 50, 0}, {{50, 50, 0}}, 1);

    std::vector<Point3d> outline{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    host::ObjectIdList result;
    // The box reaches 50 units beyond the square and holds all the pieces, so those left out are
    // rejected by the outline, not by the box.
    ASSERT_TRUE(FindCrossingLinkedObjects({-50, -50, 0}, {150, 150, 0}, outline, result));
    EXPECT_TRUE(outline.empty()) << "the outline is released";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        // Counting also catches duplicates: the piece that crosses two edges must be listed once.
        EXPECT_EQ(std::count(result.begin(), result.end(), ids[i]), cases[i].found ? 1 : 0);
    }
    EXPECT_EQ(std::count(result.begin(), result.end(), single), 0)
        << "a route piece with one connection point is never reported";
    EXPECT_EQ(std::count(result.begin(), result.end(), valve), 1)
        << "a linked object that is not a route piece is always reported";
}

TEST_F(ModifiedPiecesTest, TwoPointOutlineHasTwoEdgesAndAnEmptyOneFindsNothing)
{
    const host::ObjectId crossing = builder->Piece(L"RT-001", {50, -10, 0}, {50, 10, 0}, 1);
    // At x = 150 it is inside the box, which ends at 200, but past the outline's end at x = 100.
    const host::ObjectId beside = builder->Piece(L"RT-002", {150, -10, 0}, {150, 10, 0}, 1);
    std::vector<Point3d> outline{{0, 0, 0}, {100, 0, 0}};
    host::ObjectIdList result;
    EXPECT_TRUE(FindCrossingLinkedObjects({-50, -50, 0}, {200, 50, 0}, outline, result));
    // The outline runs from (0, 0) to (100, 0) and back, so the piece meets both edges and must
    // still appear once.
    EXPECT_EQ(result, host::ObjectIdList{crossing});
    (void)beside;

    host::ObjectIdList none;
    std::vector<Point3d> empty;
    // Both pieces lie in this box, so the false result comes from the empty outline alone.
    EXPECT_FALSE(FindCrossingLinkedObjects({-50, -50, 0}, {200, 50, 0}, empty, none));
    EXPECT_TRUE(none.empty());
    std::vector<Point3d> far{{0, 0, 0}, {1, 0, 0}};
    EXPECT_FALSE(FindCrossingLinkedObjects({500, 500, 0}, {600, 600, 0}, far, none))
        << "nothing in the box";
}

TEST_F(ModifiedPiecesTest, CommandNameRoundTrips)
{
    EXPECT_EQ(GetCurrentCmdName(), L"");
    // Ending with the empty name shows that a name can be cleared, and leaves the record as the
    // test found it.
    for (const wchar_t* name : {L"KX_MAIN_AWAKU", L"KX_PIPE_CHANGE", L""}) {
        SetCurrentCmdName(name);
        EXPECT_EQ(GetCurrentCmdName(), name);
    }
}

}  // namespace
}  // namespace tarvo::testing
