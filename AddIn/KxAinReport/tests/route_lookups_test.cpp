// A route's neighbours in its route group: the usage code found through parts at a further
// piece, and the classes of the blocks at a route's ends.
#include "AddIn/KxAinReport/takeoff/route_lookups.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"
#include "kxcomn/data/tests/route_test_support.h"

namespace kxreport {
namespace {

class RouteLookupTest : public kxcomn_test::RouteFixture {
protected:
    void TearDown() override { ResetProcessState(); }

    using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

    // A piece from (0, y) to (10, y) and a block at each end given a name (none when empty),
    // grouped together in that order.
    host::ObjectId PieceWithEnds(double y, const std::wstring& start, Attributes startAttributes,
                                 const std::wstring& end, Attributes endAttributes)
    {
        const host::ObjectId piece = builder.Piece(L"RT-E", {0, y, 0}, {10, y, 0}, 3);
        host::ObjectIdList members{piece};
        if (!start.empty())
            members.push_back(builder.PartAt(start, {0, y, 0}, {{0, y, 0}}, 3, startAttributes));
        if (!end.empty())
            members.push_back(builder.PartAt(end, {10, y, 0}, {{10, y, 0}}, 3, endAttributes));
        builder.Group(L"*", members, false);
        return piece;
    }
};

TEST_F(RouteLookupTest, UsageIsTheCodeOfTheNearestPieceReachedThroughParts)
{
    // A piece whose only neighbour is an elbow that leads to a piece with a code.
    const host::ObjectId bare = builder.Piece(L"RT-A", {0, 500, 0}, {10, 500, 0}, 1);
    const host::ObjectId elbow =
        builder.PartAt(L"RBL-A", {10, 500, 0}, {{10, 500, 0}, {10, 500, 0}}, 1);
    const host::ObjectId coded =
        builder.Piece(L"RT-C", {10, 500, 0}, {10, 600, 0}, 1, {{L"SC01", L"05"}});
    builder.Group(L"*", {bare, elbow, coded}, false);
    // A piece beside a riser stand that has a code.
    const host::ObjectId nextToStand = builder.Piece(L"RT-P", {0, 700, 0}, {10, 700, 0}, 1);
    const host::ObjectId stand =
        builder.PartAt(L"RBS-1", {10, 700, 0}, {{10, 700, 0}}, 1, {{L"SC01", L"07"}});
    builder.Group(L"*", {nextToStand, stand}, false);
    // A piece beside a riser elbow ("RBSL"), which gives no code, and nothing further.
    const host::ObjectId nextToRiserElbow = builder.Piece(L"RT-Q", {0, 800, 0}, {10, 800, 0}, 1);
    const host::ObjectId riserElbow =
        builder.PartAt(L"RBSL-1", {10, 800, 0}, {{10, 800, 0}}, 1, {{L"SC01", L"09"}});
    builder.Group(L"*", {nextToRiserElbow, riserElbow}, false);
    const host::ObjectId ungrouped =
        builder.Piece(L"RT-R", {0, 900, 0}, {10, 900, 0}, 1, {{L"SC01", L"03"}});

    const struct {
        const char* what;
        host::ObjectId entity;
        int result;
        const wchar_t* usage;
    } cases[] = {
        {"through an elbow to a further piece", bare, 0, L"05"},
        {"riser stand", nextToStand, 0, L"07"},
        {"riser elbow gives none", nextToRiserElbow, -1, L"kept"},
        {"no group", ungrouped, -1, L"kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring usage = L"kept";
        EXPECT_EQ(RouteUsage(c.entity, usage), c.result);
        EXPECT_EQ(usage, c.usage);
    }
}

TEST_F(RouteLookupTest, EndClassesByBlockNameAndAttributes)
{
    TakeOffWork().routeEnds.waterTapBoxes = {L"WB-1"};
    const struct {
        const char* what;
        std::wstring start;
        Attributes startAttributes;
        std::wstring end;
        Attributes endAttributes;
        int first, second;
    } cases[] = {
        {"elbow and tee with SHDR 1", L"RBL-1", {}, L"RBT-1", {{L"SHDR", L"1"}}, 1, 3},
        {"cross and water-tap box", L"RBC-1", {}, L"RBRD-1", {{L"SPNO", L"WB-1"}}, 2, 5},
        {"outlet box and equipment", L"RBRD-2", {{L"SPNO", L"X"}}, L"KK-1", {}, 4, -1},
        {"PROG 1 keeps -1", L"RBL-2", {{L"PROG", L"1"}}, L"RBST-1", {}, -1, 1},
        {"excluded socket keeps -1", L"RBT-2", {{L"SPNO", L"VQX-28N"}}, L"RBSL-1", {}, -1, 1},
        {"one end only", L"RBT-3", {{L"SHDR", L"0"}}, L"", {}, 2, -1},
    };
    double y = 1000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece =
            PieceWithEnds(y += 100, c.start, c.startAttributes, c.end, c.endAttributes);
        int first = 9, second = 9;
        EXPECT_EQ(RouteEndClasses(piece, first, second), 0);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
    const host::ObjectId alone = builder.Piece(L"RT-Z", {0, 3000, 0}, {10, 3000, 0}, 3);
    int first = 9, second = 9;
    EXPECT_EQ(RouteEndClasses(alone, first, second), -1);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
}

}  // namespace
}  // namespace kxreport
