// Piece blocks of straight double-line duct pieces: a fresh "RTM-" block with its seven markers,
// the markers put back into an emptied block, the block emptied, and the lines beside a segment.
#include "tarvo/duct/piece/piece_block.h"

#include "placement_fixture.h"
#include "tarvo/duct/piece/offset_line.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Kind = DrawnEntity::Kind;

// Piece blocks are checked by reading back what their definitions hold, against one marker list
// that serves both a newly created block and an emptied one that is refilled. Creation hands over
// a reference, clearing empties its definition, and marking fills it again, so the tests run in
// that order. The offset-line tests further down share none of this state and compare computed
// points only.
class PieceBlock : public PlacementTest {
protected:
    // The seven markers in their order: two connection points, two length points (colour 2,
    // at the origin), three lines from the origin to the origin.
    static void ExpectMarkers(const std::vector<DrawnEntity>& drawn)
    {
        // A wrong count ends only this helper, before the loops index past the vector; the calling
        // test carries on.
        ASSERT_EQ(drawn.size(), 7u);
        // Order is part of the check: entities 0 and 1 must be the connection points, 2 and 3 the
        // length points.
        const std::wstring layers[] = {KXCONECT_LAYER, KXCONECT_LAYER, KXLENGTH_LAYER,
                                       KXLENGTH_LAYER};
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(drawn[i].kind, Kind::Point);
            EXPECT_EQ(drawn[i].layer, layers[i]);
            EXPECT_EQ(drawn[i].colour, 2);
            EXPECT_TRUE(Near(drawn[i].a, Point3d()));
        }
        // For the three lines only kind and ends are pinned down; their layer and colour are not
        // compared.
        for (std::size_t i = 4; i < 7; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(drawn[i].kind, Kind::Line);
            EXPECT_TRUE(Near(drawn[i].a, Point3d()));
            EXPECT_TRUE(Near(drawn[i].b, Point3d()));
        }
    }
};

TEST_F(PieceBlock, EachNewPieceBlockHoldsTheSevenMarkersUnderItsOwnName)
{
    std::unique_ptr<host::BlockReference> first, second;
    // Counting relative to this value keeps the check independent of definitions the drawing
    // already holds.
    const std::size_t before = Definitions();
    ASSERT_EQ(DuctCore_CreatePieceBlock(first), 0);
    ASSERT_EQ(DuctCore_CreatePieceBlock(second), 0);
    ASSERT_TRUE(first && second);
    // Two calls must add two definitions, so pieces never share one and editing one leaves the
    // other's content alone.
    EXPECT_EQ(Definitions(), before + 2);
    EXPECT_TRUE(IsCounterName(NameOf(*first), L"RTM"));
    EXPECT_TRUE(IsCounterName(NameOf(*second), L"RTM"));
    EXPECT_NE(NameOf(*first), NameOf(*second));
    for (const auto* reference : {first.get(), second.get()}) {
        SCOPED_TRACE(host::ToUtf8(NameOf(*reference)));
        // The reference has no database while its definition is already in the drawing, so the
        // unique_ptr still owns it.
        EXPECT_EQ(reference->GetDatabase(), nullptr) << "the caller's, in no space";
        EXPECT_TRUE(Near(reference->Position(), Point3d()));
        EXPECT_DOUBLE_EQ(reference->RotationRad(), 0.0);
        EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, 1.0);
        ExpectMarkers(DefinitionOf(*reference));
    }
}

TEST_F(PieceBlock, ClearedBlockGetsItsMarkersBackAndOtherEntitiesAreLeftAlone)
{
    std::unique_ptr<host::BlockReference> piece;
    ASSERT_EQ(DuctCore_CreatePieceBlock(piece), 0);
    // Points the fixture's drawing helpers at this piece's own definition.
    m_block = piece->BlockRecordId();
    // The extra line is no marker, so an empty result after clearing shows that everything goes,
    // not just the seven markers.
    DrawInto([](host::BlockRecord& block) {
        (void)block.AppendEntity(std::make_unique<host::Line>(Point3d(1, 2, 0), Point3d(3, 4, 0)));
    });
    ASSERT_EQ(DuctCore_ClearPieceBlock(piece.get()), 0);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(DuctCore_AddPieceMarks(piece.get()), 0);
    ExpectMarkers(Drawn());

    // The two functions differ on input that is no block reference: adding marks returns 0 and
    // does nothing, clearing returns -1.
    host::Line line(Point3d(), Point3d(10, 0, 0));
    EXPECT_EQ(DuctCore_AddPieceMarks(&line), 0);
    EXPECT_EQ(DuctCore_AddPieceMarks(nullptr), 0);
    EXPECT_TRUE(Near(line.Start(), Point3d()));
    EXPECT_TRUE(Near(line.End(), Point3d(10, 0, 0)));
    EXPECT_EQ(Drawn().size(), 7u) << "a line gets no markers and the piece keeps its seven";
    EXPECT_EQ(DuctCore_ClearPieceBlock(&line), -1);
    EXPECT_EQ(DuctCore_ClearPieceBlock(nullptr), -1);
}

TEST(OffsetLine, LiesBesideTheFoldedDirection)
{
    struct Case {
        const char* name;
        Point3d p1, p2;
        double distance, angleDeg;
        Point3d a, b;
    };
    // Expected points are relative to P1. In the north case P1 (5, 5) moves 20 west to (-15, 5),
    // and less P1 that is (-20, 0); P2 (5, 105) gives (-20, 100).
    const Case cases[] = {
        {"east, left", {0, 0, 0}, {100, 0, 0}, 10, 90, {0, 10, 0}, {100, 10, 0}},
        {"west folds to east: same side",
         {0, 0, 0},
         {-100, 0, 0},
         10,
         90,
         {0, 10, 0},
         {-100, 10, 0}},
        {"right at -90", {0, 0, 0}, {100, 0, 0}, 10, -90, {0, -10, 0}, {100, -10, 0}},
        {"right by a negative distance",
         {0, 0, 0},
         {100, 0, 0},
         -10,
         90,
         {0, -10, 0},
         {100, -10, 0}},
        {"north, left is west", {5, 5, 0}, {5, 105, 0}, 20, 90, {-20, 0, 0}, {-20, 100, 0}},
        {"south folds to north", {5, 105, 0}, {5, 5, 0}, 20, 90, {-20, 0, 0}, {-20, -100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Different z values show that each output keeps its own, rather than both taking one.
        Point3d a(0, 0, 7), b(0, 0, 8);
        DuctCore_OffsetLine(c.p1, c.p2, c.distance, c.angleDeg, a, b);
        EXPECT_TRUE(Near(a, Point3d(c.a.x, c.a.y, 7), 1e-9));
        EXPECT_TRUE(Near(b, Point3d(c.b.x, c.b.y, 8), 1e-9)) << "z is the caller's";
        Point3d wholeA, wholeB;
        // The whole-degree variant must agree; the cast loses nothing because the angles here are
        // 90 and -90.
        DuctCore_OffsetLineByDegrees(c.p1, c.p2, c.distance, static_cast<int>(c.angleDeg), wholeA,
                                     wholeB);
        EXPECT_TRUE(Near(wholeA, c.a, 1e-9));
        EXPECT_TRUE(Near(wholeB, c.b, 1e-9));
    }
}

TEST(OffsetLine, ABasePointMakesTheLineRelativeToIt)
{
    const Point3d p1(50, 20, 3), p2(150, 20, 3);
    Point3d a, b, baseA, baseB;
    DuctCore_OffsetLine(p1, p2, 10, 90, a, b);
    DuctCore_OffsetLine(p1, p2, 10, 90, baseA, baseB, &p1);
    EXPECT_TRUE(Near(baseA, a, 1e-9)) << "a base at P1 changes nothing";
    EXPECT_TRUE(Near(baseB, b, 1e-9));

    // With the origin as base the results are drawing coordinates: (50, 20) moved 10 to the left
    // is (50, 30). Here z is written too, as 3 less the base's 0, whereas a base at P1 gives 0.
    const Point3d base(0, 0, 0);
    DuctCore_OffsetLine(p1, p2, 10, 90, baseA, baseB, &base);
    EXPECT_TRUE(Near(baseA, Point3d(50, 30, 3), 1e-9));
    EXPECT_TRUE(Near(baseB, Point3d(150, 30, 3), 1e-9));
}

}  // namespace
}  // namespace tarvo::testing
