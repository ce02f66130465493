// The searches of what hangs together with a picked part: fittings and pieces around a fitting,
// meeting points, the equipment at a piece's nearer end, pieces parallel on a chain and the
// equipment links of a picked unit.
#include "tarvo/duct/core/edit_searches.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace {

class EditSearchesTest : public tarvo::testing::RouteDrawingTest {
protected:
    // Places a fitting midway between its two connection points, with a as point 0 and b as point
    // 1. The order matters wherever a test checks a point number.
    host::ObjectId Fitting(const wchar_t* name, host::Point3d a, host::Point3d b)
    {
        const host::Point3d mid{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
        return builder->PartAt(name, mid, {a, b}, 1);
    }
    // The insertion point and the single connection point are given apart, so a unit can stand
    // beside a piece's end and still connect exactly there.
    host::ObjectId Unit(host::Point3d at, host::Point3d mark)
    {
        return builder->PartAt(L"KK-AC", at, {mark}, 1);
    }
};

TEST_F(EditSearchesTest, FittingBetweenTwoFittingsTakesBothOuterPiecesAndAllThreeFittings)
{
    // The run lies along x without gaps: piece 0 to 10, fittings 10 to 12, 12 to 14 and 14 to 16,
    // piece 16 to 26. Neighbours share a connection point, which is how they hang together.
    const host::ObjectId p1 = builder->Piece(L"RT-001", {0, 0, 0}, {10, 0, 0}, 1);
    const host::ObjectId f1 = Fitting(L"RB90L", {10, 0, 0}, {12, 0, 0});
    const host::ObjectId f2 = Fitting(L"RB45L", {12, 0, 0}, {14, 0, 0});
    const host::ObjectId f3 = Fitting(L"RB90L", {14, 0, 0}, {16, 0, 0});
    const host::ObjectId p2 = builder->Piece(L"RT-001", {16, 0, 0}, {26, 0, 0}, 1);
    const host::ObjectId group = builder->Group(L"*", {p1, f1, f2, f3, p2});

    struct Case {
        const char* what;
        host::ObjectId picked;
        host::ObjectIdList pieces, fittings;
        int found;
    };
    // The picked part heads the second list, even when it is a piece, and the fittings follow in
    // run order. Of these three picks only the end fitting, which touches p1 itself, gives 1 in
    // found.
    const Case cases[] = {
        {"middle fitting", f2, {p1, p2}, {f2, f1, f3}, 0},
        {"end fitting", f1, {p1, p2}, {f1, f2, f3}, 1},
        {"piece", p1, {p1, p2}, {p1, f1, f2, f3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectIdList pieces, fittings;
        int found = -1;
        const int n = CollectPiecesAndFittingsAround(found, group, c.picked, pieces, fittings);
        EXPECT_EQ(n, static_cast<int>(c.pieces.size()));
        EXPECT_EQ(pieces, c.pieces);
        EXPECT_EQ(fittings, c.fittings);
        EXPECT_EQ(found, c.found);
    }

    // The list goes in holding p2. The walk puts f1 and f3 in front of it and leaves out the
    // starting fitting f2; the count of 3 is the length of the whole list, the caller's id
    // included.
    host::ObjectIdList chain{p2};
    int count = 0;
    CollectFittingChain(group, f2, chain, count);
    EXPECT_EQ(chain, (host::ObjectIdList{f1, f3, p2})) << "the caller's ids follow the walk";
    EXPECT_EQ(count, 3);
}

TEST_F(EditSearchesTest, MeetingPointNumbersOfPieceAndFitting)
{
    const host::ObjectId p1 = builder->Piece(L"RT-001", {0, 0, 0}, {10, 0, 0}, 1);
    // The fitting's points are given in reverse, so the shared point (10, 0) is its number 1. It
    // is number 1 on the piece as well, its second end.
    const host::ObjectId f1 = Fitting(L"RB90L", {12, 0, 0}, {10, 0, 0});
    const host::ObjectId far = builder->Piece(L"RT-001", {30, 0, 0}, {40, 0, 0}, 1);
    const host::ObjectId group = builder->Group(L"*", {p1, f1, far});
    struct Case {
        const char* what;
        bool fittingPoint;
        host::ObjectId piece;
        int number;
    };
    const Case cases[] = {
        {"fitting's point", true, p1, 1},
        {"piece's point", false, p1, 1},
        {"not touching, fitting's", true, far, -1},
        {"not touching, piece's", false, far, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GetMeetingConnectPointNo(c.fittingPoint, group, c.piece, f1), c.number);
    }
}

TEST_F(EditSearchesTest, EquipmentAtTheNearerEnd)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {10, 0, 0}, 1);
    const host::ObjectId k0 = Unit({-1, 0, 0}, {0, 0, 0});
    const host::ObjectId k1 = Unit({11, 0, 0}, {10, 0, 0});
    (void)builder->Group(L"*", {piece, k0, k1});
    // The pick at x = 1 is nearer the first end, where nothing stands. The unit k2 is still
    // expected, beyond the fitting at the other end, so the search does not stop at an empty
    // nearer end.
    const host::ObjectId lone = builder->Piece(L"RT-001", {0, 20, 0}, {10, 20, 0}, 1);
    const host::ObjectId fitting = Fitting(L"RB90L", {10, 20, 0}, {12, 20, 0});
    const host::ObjectId k2 = Unit({13, 20, 0}, {12, 20, 0});
    (void)builder->Group(L"*", {lone, fitting, k2});
    const host::ObjectId bare = builder->Piece(L"RT-001", {0, 40, 0}, {10, 40, 0}, 1);
    (void)builder->Group(L"*", {bare});
    const host::ObjectId ungrouped = builder->Piece(L"RT-001", {0, 60, 0}, {10, 60, 0}, 1);

    struct Case {
        const char* what;
        host::ObjectId piece;
        host::Point3d pick;
        host::ObjectId expected;
    };
    // The pick at x = 5 is equally far from both ends and goes to the first. Without equipment or
    // without a group the answer is a null id.
    const Case cases[] = {
        {"half-way: the first end", piece, {5, 0, 0}, k0},
        {"nearer the second end", piece, {8, 0, 0}, k1},
        {"nearer the first end", piece, {1, 0, 0}, k0},
        {"through a fitting", lone, {1, 20, 0}, k2},
        {"no equipment", bare, {1, 40, 0}, {}},
        {"no group", ungrouped, {1, 60, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindEquipmentAtNearerEnd(c.piece, c.pick), c.expected);
    }
}

TEST_F(EditSearchesTest, PartOnALockedLayerEndsTheSearch)
{
    const host::ObjectId fitting = Fitting(L"RB90L", {10, 0, 0}, {12, 0, 0});
    const host::ObjectId piece = builder->Place(
        {.name = L"RT-001", .connectMarks = {{0, 0, 0}, {10, 0, 0}}, .linkKind = 1,
         .layer = L"FROZENRUN"});
    const host::ObjectId group = builder->Group(L"*", {fitting, piece});
    // The layer is locked, not frozen, whatever its name says. This is done after the piece and
    // the group are made, so the lock bears on the search and not on the drawing of the parts.
    const host::ObjectId layer = *host::FindOrAddLayer(Db(), L"FROZENRUN");
    ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(layer)->SetLocked(true), host::Status::Ok);
    // Each list goes in holding an id of the wrong sort. A search that fails with -1 must not
    // clear or extend them.
    host::ObjectIdList pieces{fitting}, fittings{piece};
    int found = 0;
    EXPECT_EQ(CollectPiecesAndFittingsAround(found, group, fitting, pieces, fittings), -1);
    EXPECT_EQ(pieces, host::ObjectIdList{fitting}) << "the out lists keep what they held";
    EXPECT_EQ(fittings, host::ObjectIdList{piece});
}

TEST_F(EditSearchesTest, PiecesAtNinetyAndTwoSeventyAreParallelNinetyOneIsNot)
{
    const host::ObjectId part = builder->Piece(L"RT-001", {0, 0, 0}, {0, 10, 0}, 1);  // 90
    const host::ObjectId fitting = Fitting(L"RBTH", {0, 10, 0}, {0, 12, 0});
    // The direction is taken from first to second point, so this piece points down at 270 degrees.
    // It counts as parallel to 90, as directions 180 degrees apart lie on the same line.
    const host::ObjectId down = builder->Piece(L"RT-001", {0, 22, 0}, {0, 12, 0}, 1);  // 270
    const host::ObjectId same = builder->Piece(L"RT-001", {0, 12, 0}, {0, 30, 0}, 1);  // 90
    // A shift of 0.1745 over a length of 10 is one degree, so the tolerance for parallel must be
    // smaller than that.
    const host::Point3d skewEnd{-0.1745, 22.0, 0};  // about 91 degrees from (0, 12)
    const host::ObjectId skew = builder->Piece(L"RT-001", {0, 12, 0}, skewEnd, 1);
    const host::ObjectId group = builder->Group(L"*", {part, fitting, down, same, skew});
    ChainParallels out;
    FindParallelPiecesOnChain(group, part, out);
    EXPECT_EQ(out.chain, host::ObjectIdList{fitting});
    // The part itself hangs on its chain too and is the first piece along it.
    EXPECT_EQ(out.partner, part);
    EXPECT_EQ(out.partnerMember, fitting);
    EXPECT_EQ(out.pieces, (host::ObjectIdList{down, same}));
    // The lists run side by side with the pieces: entry i names the part and the chain member that
    // belong to piece i. Both pieces were reached through the same fitting, hence the repeated
    // ids.
    EXPECT_EQ(out.parts, (host::ObjectIdList{part, part}));
    EXPECT_EQ(out.members, (host::ObjectIdList{fitting, fitting}));
    EXPECT_EQ(out.crossing, host::ObjectIdList{skew});
}

TEST_F(EditSearchesTest, EquipmentLinksThroughPiecesAndFittings)
{
    // A unit whose piece starts at its connection point, where a second unit stands too.
    const host::ObjectId unit = Unit({-1, 0, 0}, {0, 0, 0});
    const host::ObjectId partner = Unit({1, -1, 0}, {0, 0, 0});
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {0, 10, 0}, 1);
    const host::ObjectId group = builder->Group(L"*", {unit, partner, piece});
    // A null id stands in front of the real group and must be passed over. The call uses the list
    // up, and it is empty afterwards.
    host::ObjectIdList groups{host::ObjectId(), group};
    int count = -1;
    double angle = -1.0;
    EXPECT_TRUE(AnalyseEquipmentLinks(unit, groups, count, angle));
    EXPECT_EQ(count, 1) << "the partner; the unit itself does not count";
    // The angle is that of the piece leaving the unit, from (0, 0) to (0, 10), not the unit's own
    // rotation.
    EXPECT_NEAR(angle, 90.0, 1e-6);
    EXPECT_TRUE(groups.empty());

    // A unit with nothing but its own piece leads nowhere: it is moved freely.
    const host::ObjectId single = Unit({49, 50, 0}, {50, 50, 0});
    const host::ObjectId own = builder->Piece(L"RT-001", {50, 50, 0}, {50, 60, 0}, 1);
    host::ObjectIdList ownGroup{builder->Group(L"*", {single, own})};
    // The count still holds 1 from the call before, so the 0 shows that it is written even when
    // the answer is false.
    EXPECT_FALSE(AnalyseEquipmentLinks(single, ownGroup, count, angle));
    EXPECT_EQ(count, 0);

    const host::ObjectId alone = Unit({100, 100, 0}, {100, 101, 0});
    host::ObjectIdList none{builder->Group(L"*", {alone})};
    EXPECT_FALSE(AnalyseEquipmentLinks(alone, none, count, angle));
    EXPECT_EQ(count, 0);
    EXPECT_NEAR(angle, 0.0, 1e-9) << "the unit's own rotation";
}

}  // namespace
