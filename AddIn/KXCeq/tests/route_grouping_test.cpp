// The route grouping after an import: the neighbour queries over a piece list, the walk's order
// and break on a list of its own, and the groups made in a drawing of imported pieces.
#include "AddIn/KXCeq/import/imported_route_groups.h"
#include "AddIn/KXCeq/import/piece_point_index.h"
#include "AddIn/KXCeq/import/route_group_walk.h"

#include "AddIn/KXCeq/records/imported_parts.h"

#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/status_progress.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

using namespace kxceq;

namespace {

host::ObjectId FakeId(std::uint32_t n) { return host::ObjectId::FromBits((1ull << 32) | n); }

RoutePieceRecord ListPiece(std::uint32_t n, int linkKind, int elementKind,
                           std::vector<host::Point3d> points, host::Point3d origin = {})
{
    RoutePieceRecord piece;
    piece.id = FakeId(n);
    piece.linkKind = linkKind;
    piece.elementKind = elementKind;
    piece.points = std::move(points);
    piece.origin = origin;
    return piece;
}

TEST(RouteNeighbourQueries, PointStraightUnderAndStandingPieces)
{
    const RoutePieceList pieces = {
        ListPiece(0, 2, 1, {{0, 0, 0}, {100, 0, 0}}),              // duct segment
        ListPiece(1, 2, 1, {{0, 0, 0}, {100, 0, 0}}),              // a second one under the same
        ListPiece(2, 2, 7, {{50, 0, 0}, {50, 40, 0}}, {50, 0, 0}),  // RBTH on both
        ListPiece(3, 0, 0, {{100.05, 0, 0}}),                      // equipment 0.05 off the end
        ListPiece(4, 1, 1, {{100.2, 0, 0}, {300, 0, 0}}),          // pipe 0.2 off the end
        ListPiece(5, 2, 7, {{50, 3, 0}, {50, 40, 0}}, {50, 3, 0}),  // RBTH beside, 3 off
        ListPiece(6, 1, 8, {{20, 0, 0}, {20, 9, 0}}, {20, 0, 0}),   // RBTD of a pipe, on
        ListPiece(7, 1, 7, {{70, 0, 0}, {70, 9, 0}}, {70, 0, 0}),   // kind 7 of a pipe: not asked
        ListPiece(8, 2, 1, {{100, 0, 0}, {100, 80, 0}}),
    };
    PieceIndexList found{99};
    EXPECT_EQ(FindPiecesAtPoint(pieces, {100, 0, 0}, FakeId(0), 2, found), 3u);
    EXPECT_EQ(found, (PieceIndexList{1, 3, 8}));  // emptied first; 0 left out; 4 too far
    EXPECT_EQ(FindPiecesAtPoint(pieces, {100, 0, 0}, FakeId(1), 1, found), 1u);
    EXPECT_EQ(found, PieceIndexList{3});  // kind 0 matches any kind; the pipe is 0.2 off

    struct UnderCase {
        const char* what;
        std::size_t standing;
        int kind;
        PieceIndexList expected;
    };
    const UnderCase under[] = {
        {"a fitting over two straight pieces finds the first", 2, 2, {0}},
        {"a fitting beside the segment beyond the tolerance", 5, 2, {}},
        {"another kind asks for other segments", 2, 1, {}},
        {"a round branch of a pipe on no pipe segment", 6, 1, {}},
    };
    for (const UnderCase& c : under) {
        SCOPED_TRACE(c.what);
        PieceIndexList result{42};
        EXPECT_EQ(FindSegmentUnderFitting(pieces, c.standing, c.kind, result),
                  c.expected.size() + 1);
        result.erase(result.begin());  // not emptied first
        EXPECT_EQ(result, c.expected);
    }

    PieceIndexList standing;
    EXPECT_EQ(FindFittingsOnSegment(pieces, 0, standing), 2u);
    EXPECT_EQ(standing, (PieceIndexList{2, 6}));  // list order; 5 beside, 7 a pipe's kind 7
}

TEST(RouteNeighbourQueries, FittingBesideTheSegmentWithinWholeUnits)
{
    RoutePieceList pieces = {
        ListPiece(0, 2, 1, {{0, 0, 0}, {100, 0, 0}}),
        ListPiece(1, 2, 7, {{50, 0.3, 0}, {50, 40, 0}}, {50, 0.3, 0}),  // within: rounds onto it
        ListPiece(2, 2, 7, {{50, 0.6, 0}, {50, 40, 0}}, {50, 0.6, 0}),  // beyond: rounds off it
    };
    PieceIndexList found;
    EXPECT_EQ(FindStraightUnder(pieces, 1, 2, found), 1u);
    EXPECT_EQ(FindStraightUnder(pieces, 2, 2, found), 1u);
    EXPECT_EQ(found, PieceIndexList{0});
    found.clear();
    EXPECT_EQ(FindStandingPieces(pieces, 0, found), 1u);
    EXPECT_EQ(found, PieceIndexList{1});
}

// A sink that records what the walk asks of the drawing.
class RecordingSink : public RouteGroupSink {
public:
    std::optional<host::ObjectId> NewGroup(host::ObjectId first) override
    {
        if (refuseGroups)
            return std::nullopt;
        groups.push_back({first});
        return FakeId(1000 + static_cast<std::uint32_t>(groups.size()) - 1);
    }
    void AddMember(host::ObjectId group, host::ObjectId piece) override
    {
        groups.at(group.Bits() - ((1ull << 32) | 1000)).push_back(piece);
    }
    bool BreakRequested() override { return polls++ == breakAtPoll; }

    std::vector<host::ObjectIdList> groups;
    int polls = 0;
    int breakAtPoll = -1;
    bool refuseGroups = false;
};

TEST(RouteGroupWalk, AddsDepthFirstInTheOrderOfTheRecursiveWalk)
{
    // A tee (3) with two branches: 0-1-[tee]-2 and tee-4-5; equipment 6 at the end of 5, with
    // another run 7 behind it that the walk must not reach through the equipment.
    RoutePieceList pieces = {
        ListPiece(0, 1, 1, {{0, 0, 0}, {10, 0, 0}}),
        ListPiece(1, 1, 1, {{10, 0, 0}, {20, 0, 0}}),
        ListPiece(2, 1, 1, {{30, 0, 0}, {40, 0, 0}}),
        ListPiece(3, 1, 3, {{20, 0, 0}, {30, 0, 0}, {25, 5, 0}}),
        ListPiece(4, 1, 1, {{25, 5, 0}, {25, 15, 0}}),
        ListPiece(5, 1, 1, {{25, 15, 0}, {25, 25, 0}}),
        ListPiece(6, 0, 0, {{25, 25, 0}, {25, 35, 0}}),
        ListPiece(7, 1, 1, {{25, 35, 0}, {25, 45, 0}}),
    };
    RecordingSink sink;
    EXPECT_TRUE(GroupPieceList(pieces, sink));
    ASSERT_EQ(sink.groups.size(), 2u);
    // From 0 at its first end nothing; at its second 1, then on from 1 to the tee, the tee's
    // ends other than the one reached in order: 2 first, then 4, 5 and the equipment.
    EXPECT_EQ(sink.groups[0], (host::ObjectIdList{FakeId(0), FakeId(1), FakeId(3), FakeId(2),
                                                  FakeId(4), FakeId(5), FakeId(6)}));
    EXPECT_EQ(sink.groups[1], (host::ObjectIdList{FakeId(7), FakeId(6)}));
    EXPECT_EQ(pieces[6].groups.size(), 2u);  // the equipment is in both
}

TEST(RouteGroupWalk, ABreakKeepsTheGroupsMadeAndARefusedGroupSkipsThePiece)
{
    RoutePieceList pieces = {
        ListPiece(0, 2, 1, {{0, 0, 0}, {10, 0, 0}}),
        ListPiece(1, 2, 1, {{50, 0, 0}, {60, 0, 0}}),
        ListPiece(2, 2, 1, {{90, 0, 0}, {99, 0, 0}}),
    };
    host::Transcript::Get().Clear();
    RecordingSink sink;
    sink.breakAtPoll = 1;  // the user breaks before the second piece
    EXPECT_FALSE(GroupPieceList(pieces, sink));
    EXPECT_EQ(sink.groups, std::vector<host::ObjectIdList>{{FakeId(0)}});
    EXPECT_TRUE(pieces[1].groups.empty());
    EXPECT_NE(host::Transcript::Get().Text().find(L"中断されました."), std::wstring::npos);
    EXPECT_FALSE(host::StatusProgress().IsShown());

    for (RoutePieceRecord& piece : pieces)
        piece.groups.clear();
    RecordingSink refusing;
    refusing.refuseGroups = true;
    EXPECT_TRUE(GroupPieceList(pieces, refusing));
    EXPECT_TRUE(refusing.groups.empty());
    EXPECT_EQ(refusing.polls, 3);  // every piece was still tried
}

TEST(RouteGroupWalk, AFiveThousandPieceRouteGroupsWithoutDeepRecursion)
{
    constexpr std::uint32_t kPieces = 5000;
    RoutePieceList pieces;
    for (std::uint32_t n = 0; n < kPieces; ++n)
        pieces.push_back(ListPiece(n, 1, 1, {{10.0 * n, 0, 0}, {10.0 * (n + 1), 0, 0}}));
    RecordingSink sink;
    const PiecePointIndex index(pieces);
    EXPECT_TRUE(GroupPieceList(pieces, sink, &index));
    ASSERT_EQ(sink.groups.size(), 1u);
    ASSERT_EQ(sink.groups[0].size(), kPieces);
    for (std::uint32_t n = 0; n < kPieces; ++n)
        ASSERT_EQ(sink.groups[0][n], FakeId(n));
}

// Points that are no numbers or lie far past any drawing fall in edge cells and match nothing;
// the pieces beside them are still found.
TEST(RouteGroupWalk, ThePointIndexTakesPointsThatAreNoNumbers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    RoutePieceList pieces;
    pieces.push_back(ListPiece(0, 1, 1, {{nan, 0, 0}, {inf, -inf, 1e300}}));
    pieces.push_back(ListPiece(1, 1, 1, {{0, 0, 0}, {10, 0, 0}}));
    const PiecePointIndex index(pieces);
    PieceIndexList found;
    EXPECT_EQ(index.FindPiecesAtPoint({10, 0, 0}, host::ObjectId{}, 1, found), 1u);
    EXPECT_EQ(found, PieceIndexList{1});
    EXPECT_EQ(index.FindPiecesAtPoint({nan, 0, 0}, host::ObjectId{}, 1, found), 0u);
    EXPECT_EQ(index.FindPiecesAtPoint({inf, -inf, 1e300}, host::ObjectId{}, 1, found), 0u);
}

TEST(RouteGroupWalk, ThePointIndexGivesTheGroupsOfTheScan)
{
    // 20 routes of 30 pieces, ends 0.05 off each other, every fifth piece equipment, two routes
    // crossing at one point, pipes and ducts side by side, branch fittings on the ducts.
    RoutePieceList pieces;
    std::uint32_t n = 0;
    for (int route = 0; route < 20; ++route) {
        const int kind = route % 2 == 0 ? 1 : 2;
        const double y = route / 2 * 100.0;
        for (int i = 0; i < 30; ++i, ++n) {
            const double x = i * 10.0 + (i % 2) * 0.05;
            pieces.push_back(ListPiece(n, i % 5 == 4 ? 0 : kind, i % 5 == 4 ? 0 : 1,
                                       {{x, y, 0}, {x + 10.0, y, 0}}));
            if (kind == 2 && i % 7 == 3)
                pieces.push_back(ListPiece(++n, 2, 7, {{x + 5, y + 1, 0}, {x + 5, y + 20, 0}},
                                           {x + 5, y, 0}));
        }
    }
    pieces.push_back(ListPiece(++n, 1, 1, {{150, 0, 0}, {150, 100, 0}}));
    RoutePieceList indexed = pieces;
    RecordingSink scan, grid;
    ASSERT_TRUE(GroupPieceList(pieces, scan));
    const PiecePointIndex index(indexed);
    ASSERT_TRUE(GroupPieceList(indexed, grid, &index));
    EXPECT_GT(scan.groups.size(), 20u);
    EXPECT_EQ(grid.groups, scan.groups);
}


// The walk written as the recursion it replaces, each search's finds taken when its call starts:
// the oracle for the walk's order.
class RecursiveWalk {
public:
    explicit RecursiveWalk(RoutePieceList& pieces) : m_pieces(pieces) {}

    std::vector<host::ObjectIdList> Groups()
    {
        for (std::size_t k = 0; k < m_pieces.size(); ++k) {
            RoutePieceRecord& piece = m_pieces[k];
            if (!piece.groups.empty())
                continue;
            m_group = FakeId(1000 + static_cast<std::uint32_t>(m_groups.size()));
            m_groups.push_back({piece.id});
            piece.groups.push_back(m_group);
            if (IsStandingFitting(piece) && piece.points.size() >= 2)
                Call(k, piece.points[1], true);
            else if (IsStandingFitting(piece))
                Call(k, {}, false);
            else
                for (const host::Point3d& start : std::vector<host::Point3d>(piece.points))
                    Call(k, start, true);
        }
        return m_groups;
    }

private:
    void Call(std::size_t p, const host::Point3d& point, bool searchAtPoint)
    {
        const RoutePieceRecord& piece = m_pieces[p];
        PieceIndexList found;
        if (searchAtPoint)
            FindPiecesAtPoint(m_pieces, point, piece.id, piece.linkKind, found);
        if (IsStandingFitting(piece))
            FindSegmentUnderFitting(m_pieces, p, piece.linkKind, found);
        else if (piece.linkKind == 2 && piece.elementKind == kStraightElement)
            FindFittingsOnSegment(m_pieces, p, found);
        for (unsigned q : found)
            Visit(q, point);
    }

    void Visit(std::size_t q, const host::Point3d& reachedAt)
    {
        RoutePieceRecord& piece = m_pieces[q];
        if (std::find(piece.groups.begin(), piece.groups.end(), m_group) != piece.groups.end())
            return;
        m_groups.back().push_back(piece.id);
        piece.groups.push_back(m_group);
        if (piece.linkKind <= 0)
            return;
        if (IsStandingFitting(piece)) {
            if (piece.points.size() >= 2 && !reachedAt.IsEqualTo(piece.points[1]))
                Call(q, piece.points[1], true);
            else
                Call(q, {}, false);
            return;
        }
        for (const host::Point3d& end : std::vector<host::Point3d>(piece.points))
            if (!end.IsEqualTo(reachedAt))
                Call(q, end, true);
    }

    RoutePieceList& m_pieces;
    host::ObjectId m_group;
    std::vector<host::ObjectIdList> m_groups;
};

// Routes crossing a stack of pieces drawn again and again on the same two points, with
// equipment, ducts with branch fittings and pipes of both kinds among them.
RoutePieceList StackedNetwork()
{
    RoutePieceList pieces;
    std::uint32_t n = 0;
    for (int copy = 0; copy < 40; ++copy, ++n)
        pieces.push_back(ListPiece(n, 1 + copy % 2, copy % 9 == 8 ? 3 : 1,
                                   {{100, 100, 0}, {200, 100, 0}}));
    for (int i = 0; i < 12; ++i, ++n)
        pieces.push_back(ListPiece(n, i % 4 == 3 ? 0 : 1 + i % 2, i % 4 == 3 ? 0 : 1,
                                   {{200.0 + 10 * i, 100, 0}, {210.0 + 10 * i, 100, 0}}));
    for (int i = 0; i < 6; ++i, ++n) {
        pieces.push_back(ListPiece(n, 2, 1, {{100, 100.0 - 50 * i, 0}, {100, 50.0 - 50 * i, 0}}));
        pieces.push_back(ListPiece(++n, 2, 7, {{105, 75.0 - 50 * i, 0}, {140, 75.0 - 50 * i, 0}},
                                   {100, 75.0 - 50 * i, 0}));
    }
    for (int copy = 0; copy < 15; ++copy, ++n)
        pieces.push_back(ListPiece(n, 2, 1, {{100, -200, 0}, {100, -250, 0}}));
    return pieces;
}

TEST(RouteGroupWalk, StackedPiecesGroupInTheOrderOfTheRecursiveWalk)
{
    RoutePieceList reference = StackedNetwork();
    const std::vector<host::ObjectIdList> expected = RecursiveWalk(reference).Groups();
    ASSERT_GT(expected.size(), 2u);

    RoutePieceList scanned = StackedNetwork();
    RecordingSink scan;
    ASSERT_TRUE(GroupPieceList(scanned, scan));
    EXPECT_EQ(scan.groups, expected);

    RoutePieceList indexed = StackedNetwork();
    const PiecePointIndex index(indexed);
    RecordingSink grid;
    ASSERT_TRUE(GroupPieceList(indexed, grid, &index));
    EXPECT_EQ(grid.groups, expected);
}

// Every search at the stack's ends finds the whole stack again; answered one piece at a time
// from one shared list, and each duct asking only the fittings for the ones standing on it, a
// stack of 100,000 ducts groups without a list per search or a scan of the list per piece.
TEST(RouteGroupWalk, AHundredThousandDuctsOnOnePointGroupInListOrder)
{
    constexpr std::uint32_t kPieces = 100000;
    RoutePieceList pieces;
    pieces.reserve(kPieces + 2);
    for (std::uint32_t n = 0; n < kPieces; ++n)
        pieces.push_back(ListPiece(n, 2, 1, {{5000, 7000, 300}, {5500, 7000, 300}}));
    for (std::uint32_t n = kPieces; n < kPieces + 2; ++n)
        pieces.push_back(ListPiece(n, 2, 7, {{5200.0 + n - kPieces, 7005, 300}, {5200, 7100, 300}},
                                   {5200.0 + n - kPieces, 7000, 300}));
    const PiecePointIndex index(pieces);
    RecordingSink sink;
    ASSERT_TRUE(GroupPieceList(pieces, sink, &index));
    ASSERT_EQ(sink.groups.size(), 1u);
    ASSERT_EQ(sink.groups[0].size(), kPieces + 2);
    for (std::uint32_t n = 0; n < kPieces + 2; ++n)
        ASSERT_EQ(sink.groups[0][n], FakeId(n));
}

}  // namespace

namespace {

using kxcomn_test::RouteDrawingBuilder;

// The route groups the pieces are in, each by its members sorted (a member added goes to the
// front of its group).
std::set<host::ObjectIdList> GroupsMade(const host::ObjectIdList& pieces)
{
    std::set<host::ObjectIdList> made;
    for (host::ObjectId piece : pieces) {
        host::ObjectIdList groups;
        CollectOwningGroups(piece, groups);
        for (host::ObjectId group : groups) {
            auto opened = host::OpenForRead<host::Group>(group);
            if (opened && opened->Description() == L"*" && !opened->IsSelectable()) {
                host::ObjectIdList members;
                RootComn_GetGroupMember(group, members);
                std::sort(members.begin(), members.end());
                made.insert(members);
            }
        }
    }
    return made;
}

TEST(ImportedRouteGroups, GroupsOfTheImportedPiecesOfADrawing)
{
    struct Case {
        const char* what;
        // Builds the drawing and gives every piece and the groups expected (as member lists).
        std::function<std::pair<host::ObjectIdList, std::set<host::ObjectIdList>>(
            RouteDrawingBuilder&)>
            build;
    };
    const Case cases[] = {
        {"only equipment: no groups",
         [](RouteDrawingBuilder& b) {
             const auto a = b.PartAt(L"KK-0", {0, 0, 0}, {{0, 0, 0}}, 0);
             const auto c = b.PartAt(L"KK-1", {0, 0, 0}, {{0, 0, 0}}, 0);
             return std::pair{host::ObjectIdList{a, c}, std::set<host::ObjectIdList>{}};
         }},
        {"two runs meeting at equipment: two groups, both holding it",
         [](RouteDrawingBuilder& b) {
             const auto a1 = b.Piece(L"RTM-0", {0, 0, 0}, {100, 0, 0}, 2);
             const auto a2 = b.Piece(L"RTM-1", {100, 0, 0}, {200, 0, 0}, 2);
             const auto eq = b.PartAt(L"KK-2", {200, 0, 0}, {{200, 0, 0}, {200, 50, 0}}, 0);
             const auto b1 = b.Piece(L"RTM-3", {200, 50, 0}, {300, 50, 0}, 2);
             return std::pair{host::ObjectIdList{a1, a2, eq, b1},
                              std::set<host::ObjectIdList>{{a1, a2, eq}, {b1, eq}}};
         }},
        {"equipment first: its own group",
         [](RouteDrawingBuilder& b) {
             const auto e1 = b.PartAt(L"KK-0", {500, 500, 0}, {{500, 500, 0}}, 0);
             const auto e2 = b.PartAt(L"KK-1", {500, 500, 0}, {{500, 500, 0}}, 0);
             const auto d = b.Piece(L"RTM-2", {0, 0, 0}, {100, 0, 0}, 2);
             return std::pair{host::ObjectIdList{e1, e2, d},
                              std::set<host::ObjectIdList>{{e1, e2}, {d}}};
         }},
        {"an RBTH on a duct joins that duct's group",
         [](RouteDrawingBuilder& b) {
             const auto d = b.Piece(L"RTM-0", {0, 0, 0}, {200, 0, 0}, 2);
             const auto t = b.PartAt(L"RBTH-1", {100, 0, 0}, {{100, 10, 0}, {100, 50, 0}}, 2);
             const auto e = b.Piece(L"RTM-2", {100, 50, 0}, {100, 150, 0}, 2);
             return std::pair{host::ObjectIdList{d, t, e},
                              std::set<host::ObjectIdList>{{d, t, e}}};
         }},
        {"a pre-grouped piece is untouched",
         [](RouteDrawingBuilder& b) {
             const auto p1 = b.Piece(L"RTM-0", {0, 0, 0}, {100, 0, 0}, 1);
             const auto p2 = b.Piece(L"RTM-1", {100, 0, 0}, {200, 0, 0}, 1);
             b.Group(L"RTGR00001", {p1});
             return std::pair{host::ObjectIdList{p1, p2}, std::set<host::ObjectIdList>{{p2}}};
         }},
        {"ends 0.05 apart are shared, 0.2 apart are not",
         [](RouteDrawingBuilder& b) {
             const auto a = b.Piece(L"RTM-0", {0, 0, 0}, {100, 0, 0}, 1);
             const auto c = b.Piece(L"RTM-1", {100.05, 0, 0}, {200, 0, 0}, 1);
             const auto d = b.Piece(L"RTM-2", {200.2, 0, 0}, {300, 0, 0}, 1);
             return std::pair{host::ObjectIdList{a, c, d},
                              std::set<host::ObjectIdList>{{a, c}, {d}}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RouteDrawingBuilder builder;
        const auto [pieces, expected] = c.build(builder);
        CeqImport_SetRouteGroups(builder.Db());
        std::set<host::ObjectIdList> sorted;
        for (host::ObjectIdList members : expected) {
            std::sort(members.begin(), members.end());
            sorted.insert(members);
        }
        EXPECT_EQ(GroupsMade(pieces), sorted);
    }
}

TEST(ImportedRouteGroups, AQueuedEscStopsTheGroupingWithItsMessage)
{
    RouteDrawingBuilder builder;
    const auto a = builder.Piece(L"RTM-0", {0, 0, 0}, {100, 0, 0}, 1);
    host::Transcript::Get().Clear();
    host::InputQueue::Get().Push(host::EscapeKey{});
    GroupImportedRoutes(builder.Db());
    EXPECT_TRUE(GroupsMade({a}).empty());
    const auto& lines = host::Transcript::Get().Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), L"中断されました."), lines.end());
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());  // the Esc was taken as the break
}

}  // namespace
