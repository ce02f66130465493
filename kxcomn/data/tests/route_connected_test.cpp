// Parts touching a part by their connection points, symbols on pieces and point queries, on the
// sample route drawing.
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/tests/route_test_support.h"

namespace kxcomn_test {
namespace {

using ConnectedPartTest = RouteFixture;

TEST_F(ConnectedPartTest, TouchingMembersOfAGroupByClassAndKind)
{
    enum Form { Plain, ByClass, ByMask };
    const struct {
        const char* what;
        Form form;
        host::ObjectId part;
        int filter, kind;
        host::ObjectIdList expected;
    } cases[] = {
        {"all", Plain, s.pipe1, 0, 0, {s.pump, s.elbow, s.pipe2}},
        {"kind 2 keeps kind 0", Plain, s.pipe1, 0, 2, {s.pump}},
        {"kind 1", Plain, s.pipe1, 0, 1, {s.pump, s.elbow, s.pipe2}},
        {"tee", Plain, s.tee, 0, 0, {s.pipe2, s.pipe3}},
        {"pieces", ByClass, s.pipe1, 1, 0, {s.pipe2}},
        {"symbols", ByClass, s.pipe1, 2, 0, {s.elbow}},
        {"elbows", ByClass, s.pipe1, 3, 0, {s.elbow}},
        {"tees", ByClass, s.pipe2, 4, 0, {s.tee}},
        {"equipment", ByClass, s.pipe1, 5, 0, {s.pump}},
        {"all but equipment", ByClass, s.pipe1, 6, 0, {s.elbow, s.pipe2}},
        {"unknown filter", ByClass, s.pipe1, 9, 0, {s.pump, s.elbow, s.pipe2}},
        {"mask: no equipment", ByMask, s.pipe1, 16, 0, {s.elbow, s.pipe2}},
        {"mask: no pieces or symbols", ByMask, s.pipe1, 1 | 2, 0, {s.pump}},
        {"mask: nothing", ByMask, s.pipe1, 0, 0, {s.pump, s.elbow, s.pipe2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectIdList out{s.wire1};
        int count = -1;
        int result = -2;
        switch (c.form) {
            case Plain:
                result = RootComn_GetConnectBlock(s.pipeGroup, c.part, out, &count, c.kind);
                out.erase(out.begin());  // this form appends
                break;
            case ByClass:
                result =
                    RootComn_GetConnectBlock3(s.pipeGroup, c.part, out, &count, c.filter, c.kind);
                break;
            case ByMask:
                result =
                    RootComn_GetConnectBlock6(s.pipeGroup, c.part, out, &count, c.filter, c.kind);
                break;
        }
        EXPECT_EQ(result, 0);
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(count, static_cast<int>(c.expected.size()));
    }
}

TEST_F(ConnectedPartTest, AppendingFormNeverDuplicates)
{
    host::ObjectIdList out{s.elbow};
    int count = -1;
    ASSERT_EQ(RootComn_GetConnectBlock(s.pipeGroup, s.pipe1, out, &count, 0), 0);
    EXPECT_EQ(out, (host::ObjectIdList{s.elbow, s.pump, s.pipe2}));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(RootComn_GetConnectBlock(s.pipeGroup, s.pieceWithoutMarks, out, nullptr, 0), -1);
    EXPECT_EQ(RootComn_GetConnectBlock(s.pipe1, s.pipe2, out, nullptr, 0), -1);  // no group
}

TEST_F(ConnectedPartTest, StackedCopiesAreEachListedOnceInTheirOrder)
{
    // Copies of a piece upon each other all touch the part: each listed once, in the order the
    // candidates give them, a candidate named twice once.
    const host::ObjectId a = builder.Piece(L"RT-SA", {0, 2000, 0}, {10, 2000, 0}, 1);
    host::ObjectIdList copies, candidates;
    for (int n = 0; n < 300; ++n) {
        copies.push_back(builder.Piece(L"RT-SB", {10, 2000, 0}, {20, 2000, 0}, 1));
        candidates.push_back(copies.back());
        if (n % 3 == 0)
            candidates.push_back(copies.back());
    }
    candidates.push_back(copies.front());
    host::ObjectIdList out;
    ASSERT_EQ(RootComn_GetConnectBlock4(candidates, a, out, 0, 0), 0);
    EXPECT_EQ(out, copies);
}

TEST_F(ConnectedPartTest, ToleranceDecidesWhetherEndsTouch)
{
    const host::ObjectId a = builder.Piece(L"RT-TA", {0, 1000, 0}, {10, 1000, 0}, 1);
    const host::ObjectId near = builder.Piece(L"RT-TB", {10.1, 1000, 0}, {20, 1000, 0}, 1);
    const host::ObjectId far = builder.Piece(L"RT-TC", {-0.1001, 1000, 0}, {-10, 1000, 0}, 1);
    host::ObjectIdList out;
    ASSERT_EQ(RootComn_GetConnectBlock4({a, near, far}, a, out, 0, 0), 0);
    EXPECT_EQ(out, (host::ObjectIdList{near}));

    // Above scale 1 the first tolerance counts.
    KxComn_SetScale(2.0);
    KxComn_setTolerance(0.2, -1);
    ASSERT_EQ(RootComn_GetConnectBlock4({a, near, far}, a, out, 0, 0), 0);
    EXPECT_EQ(out, (host::ObjectIdList{far, near}));  // the first end first
}

TEST_F(ConnectedPartTest, SearchesAtOnePointAndOverLists)
{
    host::ObjectIdList out{s.wire1};
    int count = -1;
    ASSERT_EQ(RootComn_GetConnectBlock5(s.pipeGroup, s.pipe1, {105, 0.05, 0}, out, &count, 0, 0),
              0);
    EXPECT_EQ(out, (host::ObjectIdList{s.elbow, s.pipe2}));  // never the part itself
    EXPECT_EQ(count, 2);
    EXPECT_EQ(RootComn_GetConnectBlock5(s.pipe1, s.pipe1, {0, 0, 0}, out, &count, 0, 0), -1);

    ASSERT_EQ(RootComn_GetConnectBlock7({s.pipe3, s.tee, s.pipe2}, s.pipe3, {105, 80, 0}, out,
                                        &count, 1, 0),
              0);
    EXPECT_EQ(out, (host::ObjectIdList{s.pipe2}));
    EXPECT_EQ(RootComn_GetConnectBlock4({s.pipe1}, s.pieceWithoutMarks, out, 0, 0), -1);
    ASSERT_EQ(RootComn_GetConnectBlock4({s.wire1, s.wire2, s.wire3, s.panel}, s.wire3, out, 6, 3),
              0);
    EXPECT_EQ(out, (host::ObjectIdList{s.wire2}));
    ASSERT_EQ(RootComn_GetConnectBlock4({s.wire1, s.wire2, s.wire3, s.panel}, s.wire3, out, 0, 0),
              0);
    EXPECT_EQ(out, (host::ObjectIdList{s.wire2, s.panel}));
}

TEST_F(ConnectedPartTest, PiecesAtRouteSymbols)
{
    host::ObjectIdList out{s.wire1};
    int count = -1;
    ASSERT_EQ(RootComn_GetConnectBlock2(s.pipeGroup, s.elbow, out, &count, 0), 0);
    EXPECT_EQ(out, (host::ObjectIdList{s.wire1, s.pipe1, s.pipe2}));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(RootComn_GetConnectBlock2(s.pipeGroup, s.pipe1, out, &count, 0), -1);

    out.clear();
    ASSERT_EQ(RootComn_GetConnectBlock2Sub({s.tee, s.elbow}, Members(s.pipeGroup), out), 0);
    EXPECT_EQ(out, (host::ObjectIdList{s.pipe2, s.pipe3, s.pipe1}));
}

TEST_F(ConnectedPartTest, SymbolsAndAirTerminalsOnAPiece)
{
    int basic = 0, extended = 1;
    const host::ObjectIdList near{s.thinSymbol, s.airTerminal, s.riser, s.pipe1};
    const struct {
        const char* what;
        int mode;
        int* codes;
        host::ObjectIdList expected;
    } cases[] = {
        {"basic codes: only thin symbols", 0, &basic, {s.thinSymbol}},
        {"no flag means basic codes", 0, nullptr, {s.thinSymbol}},
        {"extended: the side air terminal within half the width",
         0,
         &extended,
         {s.thinSymbol, s.airTerminal}},
        {"extended, mode 1: the riser at the end too",
         1,
         &extended,
         {s.thinSymbol, s.airTerminal, s.riser}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectIdList out{s.wire1};
        int count = -1;
        EXPECT_EQ(RootComn_GetConnectBlock4EX(c.mode, near, s.duct, out, &count, c.codes), 0);
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(count, static_cast<int>(c.expected.size()));
    }
    host::ObjectIdList out;
    ASSERT_EQ(RootComn_GetConnectBlock4EX(0, {s.duct, s.pipe1}, s.thinSymbol, out, nullptr, &basic),
              0);
    EXPECT_EQ(out, (host::ObjectIdList{s.duct}));
    EXPECT_EQ(RootComn_GetConnectBlock4EX(0, {s.duct}, s.pump, out, nullptr, &basic), -1);
}

TEST_F(ConnectedPartTest, PointQueriesOnOnePart)
{
    host::Point3d nearest;
    double distance = -1;
    ASSERT_EQ(RootComn_GetNearConnectPoint(s.tee, {106, 80, 0}, nearest, distance), 0);
    EXPECT_TRUE(nearest.IsEqualTo({105.05, 80, 0}));
    EXPECT_NEAR(distance, 0.95, 1e-9);
    EXPECT_EQ(RootComn_GetNearConnectPoint(s.pieceWithoutMarks, {0, 0, 0}, nearest, distance), -1);

    int points = -1;
    EXPECT_EQ(RootComn_GetConnectPointNo(s.tee, {105.02, 80.02, 0}, points), 2);  // the last match
    EXPECT_EQ(points, 3);
    EXPECT_EQ(RootComn_GetConnectPointNo(s.pipe1, {105, 0, 0}, points), 1);
    EXPECT_EQ(RootComn_GetConnectPointNo(s.pipe1, {50, 0, 0}, points), -1);
    EXPECT_EQ(points, 2);
    EXPECT_EQ(RootComn_GetConnectPointNo(s.pieceWithoutMarks, {0, 700, 0}, points), -1);
    EXPECT_EQ(points, 0);
}

TEST_F(ConnectedPartTest, InsideOrOutsideTheHiddenLineOutline)
{
    const struct {
        host::Point3d point;
        int transform;
        int expected;
    } cases[] = {
        {{150, 400, 0}, 1, 0},  // the panel's centre
        {{170, 400, 0}, 1, 1},  // beside it
        {{160, 400, 0}, 1, 1},  // on its edge: a ray meets the outline only there
        {{0, 0, 0}, 0, 0},      // the outline as stored, around the block's origin
        {{150, 400, 0}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << " t" << c.transform);
        EXPECT_EQ(RootComn_GetNearConnectPointInOutCheck(s.panel, c.point, c.transform),
                  c.expected);
    }
    EXPECT_EQ(RootComn_GetNearConnectPointInOutCheck(host::ObjectId{}, {0, 0, 0}, 1), -1);
    EXPECT_EQ(RootComn_GetNearConnectPointInOutCheck(s.pipeGroup, {0, 0, 0}, 1), 0);
}

}  // namespace
}  // namespace kxcomn_test

namespace kxcomn_test {
namespace {

// The group's point index is kept between searches while the drawing stays as it was: a moved
// member and a member taken out are seen by the next search.
TEST_F(ConnectedPartTest, SearchSeesEditsAfterTheFirstSearch)
{
    const auto touching = [&] {
        host::ObjectIdList out;
        EXPECT_EQ(RootComn_GetConnectBlock3(s.pipeGroup, s.pipe1, out, nullptr, 0, 0), 0);
        return out;
    };
    ASSERT_EQ(touching(), (host::ObjectIdList{s.pump, s.elbow, s.pipe2}));
    host::Point3d at;
    {
        auto pipe2 = host::OpenForWrite<host::BlockReference>(s.pipe2);
        ASSERT_TRUE(pipe2);
        at = pipe2->Position();
        ASSERT_EQ(pipe2->SetPosition(at + host::Vector3d(0, 5000, 0)), host::Status::Ok);
    }
    EXPECT_EQ(touching(), (host::ObjectIdList{s.pump, s.elbow}));
    {
        auto pipe2 = host::OpenForWrite<host::BlockReference>(s.pipe2);
        ASSERT_EQ(pipe2->SetPosition(at), host::Status::Ok);
    }
    EXPECT_EQ(touching(), (host::ObjectIdList{s.pump, s.elbow, s.pipe2}));
    {
        auto group = host::OpenForWrite<host::Group>(s.pipeGroup);
        ASSERT_EQ(group->Remove(s.pump), host::Status::Ok);
    }
    EXPECT_EQ(touching(), (host::ObjectIdList{s.elbow, s.pipe2}));
    // Erasing a member, and unerasing it, are seen by the next search too.
    ASSERT_EQ(host::OpenForWrite(s.elbow)->Erase(), host::Status::Ok);
    EXPECT_EQ(touching(), (host::ObjectIdList{s.pipe2}));
    ASSERT_EQ(host::OpenForWrite(s.elbow, true)->Erase(false), host::Status::Ok);
    EXPECT_EQ(touching(), (host::ObjectIdList{s.elbow, s.pipe2}));
    {
        auto group = host::OpenForWrite<host::Group>(s.pipeGroup);
        ASSERT_EQ(group->Prepend(s.pump), host::Status::Ok);
    }
    EXPECT_EQ(touching(), (host::ObjectIdList{s.pump, s.elbow, s.pipe2}));
}

}  // namespace
}  // namespace kxcomn_test
