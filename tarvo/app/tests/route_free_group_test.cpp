// The route-connection test over a part's groups, on a small drawing of equipment and pieces.
#include "tarvo/app/route_free_group.h"

#include "route_drawing_fixture.h"
#include "tarvo/app/shell/addin_hooks.h"

#include "host/db/entity.h"
#include "host/db/open.h"

namespace tarvo::testing {
namespace {

using host::Point3d;

class RouteFreeGroupTest : public RouteDrawingTest {};

TEST_F(RouteFreeGroupTest, OnlyConnectionsBetweenMembersOfTheObjectsGroupsCount)
{
    auto& b = *builder;
    // A pump with a pipe at its nozzle, both in one route group.
    const host::ObjectId pump = b.PartAt(L"KK-001", {0, 0, 0}, {{5, 0, 0}}, 0);
    const host::ObjectId pipe = b.Piece(L"RT-001", {5, 0, 0}, {105, 0, 0}, 1);
    b.Group(L"*", {pump, pipe});
    // A tank alone in its group, although a pipe of another group ends at its nozzle.
    const host::ObjectId tank = b.PartAt(L"KK-002", {0, 200, 0}, {{5, 200, 0}}, 0);
    const host::ObjectId tankPipe = b.Piece(L"RT-002", {5, 200, 0}, {105, 200, 0}, 1);
    b.Group(L"*", {tank});
    b.Group(L"*", {tankPipe});
    // A fan grouped with a piece that lies apart from it.
    const host::ObjectId fan = b.PartAt(L"KK-003", {0, 400, 0}, {{5, 400, 0}}, 0);
    const host::ObjectId apart = b.Piece(L"RT-003", {50, 400, 0}, {150, 400, 0}, 2);
    b.Group(L"*", {fan, apart});
    // A boiler in a free group and in a group where two other members touch each other.
    const host::ObjectId boiler = b.PartAt(L"KK-004", {0, 600, 0}, {{5, 600, 0}}, 0);
    const host::ObjectId first = b.Piece(L"RT-004", {50, 600, 0}, {100, 600, 0}, 1);
    const host::ObjectId second = b.Piece(L"RT-005", {100, 600, 0}, {150, 600, 0}, 1);
    b.Group(L"*", {boiler});
    b.Group(L"*", {boiler, first, second});
    // Parts in no group: one touching another ungrouped piece, one without connection marks.
    const host::ObjectId loose = b.Piece(L"RT-006", {0, 800, 0}, {50, 800, 0}, 3);
    (void)b.Piece(L"RT-007", {50, 800, 0}, {100, 800, 0}, 3);
    kxcomn_test::PartSpec noMarks;
    noMarks.name = L"KK-005";
    noMarks.at = {0, 1000, 0};
    noMarks.linkKind = 0;
    const host::ObjectId markless = b.Place(noMarks);
    b.Group(L"*", {markless});
    const host::ObjectId erased = b.PartAt(L"KK-006", {0, 1200, 0}, {{5, 1200, 0}}, 0);
    b.Group(L"*", {erased, b.Piece(L"RT-008", {5, 1200, 0}, {55, 1200, 0}, 1)});
    {
        auto entity = host::OpenForWrite<host::Entity>(erased);
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->Erase(), host::Status::Ok);
    }

    const struct {
        const char* what;
        host::ObjectId object;
        int expected;
    } cases[] = {
        {"equipment with a pipe at its nozzle", pump, 0},
        {"the pipe of that group", pipe, 0},
        {"a neighbour outside the group does not count", tank, 1},
        {"the neighbour's own group of one", tankPipe, 1},
        {"members that lie apart", fan, 1},
        {"one of two groups has touching members", boiler, 0},
        {"a member of the touching pair", second, 0},
        {"in no group, though touching a piece", loose, 1},
        {"a group of one part without connection marks", markless, 1},
        {"an erased part", erased, 1},
        {"the null id", host::ObjectId{}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsRouteFreeGroup(c.object), c.expected);
        EXPECT_EQ(tessal_isConnectRoot(c.object), c.expected);
    }
}

}  // namespace
}  // namespace tarvo::testing
