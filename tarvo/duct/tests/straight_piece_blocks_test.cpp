// The in-memory blocks of straight duct pieces: the single-line piece with its line and
// connection points, stretching and moving them.
#include "tarvo/duct/preview/straight_piece_blocks.h"

#include "placement_fixture.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/symbols/symbol_block_maker.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "kxcomn/data/layer_names.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace tarvo::testing {
namespace {

using host::Point3d;

class StraightPieceBlocks : public PlacementTest {
protected:
    // A block that holds its two connection points and no line yet.
    static void MakeLinelessPiece(std::unique_ptr<host::BlockReference>& out)
    {
        // The assertion needs a function returning void, and on failure it leaves this helper
        // only. Callers therefore wrap the call in ASSERT_NO_FATAL_FAILURE, so they do not go on
        // with an empty pointer.
        ASSERT_EQ(duct::symbols::MakeSymbolBlock(
                      out, duct::symbols::SymbolRequest(L"RTM", Point3d(), false, {}),
                      [](host::BlockRecord& record) {
                          duct::AppendConnectPoint(record, Point3d());
                          duct::AppendConnectPoint(record, Point3d());
                          return 0.0;
                      }),
                  0);
    }
};

TEST_F(StraightPieceBlocks, StraightPieceRunsFromItsOriginAtTheRoundedDirection)
{
    // A factor other than 1 is set so that the scale check below means something: the piece must
    // not take it over.
    UseDisplayFactor(2.0);
    std::unique_ptr<host::BlockReference> piece;
    const Point3d start(300, 400, 0);
    // The angle is atan(1 / 1000), and rounding it to three decimals loses about 0.0003 degrees.
    const Point3d end(1300, 401, 0);  // 0.0573 degrees, written 0.057
    const std::size_t before = Definitions();
    ASSERT_EQ(DuctCore_MakeStraightPiece(piece, start, end), 0);
    ASSERT_TRUE(piece);
    EXPECT_EQ(Definitions(), before + 1);
    EXPECT_TRUE(IsCounterName(NameOf(*piece), L"RT"));
    // The reference is not yet in a database; only its definition has been added.
    EXPECT_EQ(piece->GetDatabase(), nullptr);
    EXPECT_TRUE(Near(piece->Position(), start));
    EXPECT_DOUBLE_EQ(piece->ScaleFactors().sx, 1.0) << "pieces are true length";
    // The direction is drawn into the definition's line, so the reference itself stays unrotated.
    EXPECT_DOUBLE_EQ(piece->RotationRad(), 0.0);

    // The length is not rounded, only the angle. The far end is therefore at y of about 0.9948
    // instead of 1, a gap far above the tolerance of 1e-9, so an unrounded angle would fail.
    const double length = std::hypot(1000.0, 1.0);
    const double rad = 0.057 * std::numbers::pi / 180.0;
    const Point3d far(length * std::cos(rad), length * std::sin(rad), 0);
    const auto drawn = DefinitionOf(*piece);
    const auto lines = OfKind(drawn, DrawnEntity::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // Coordinates in the definition count from the piece's start, not from the drawing's origin.
    EXPECT_TRUE(Near(lines[0].a, Point3d()));
    EXPECT_TRUE(Near(lines[0].b, far, 1e-9));
    EXPECT_EQ(lines[0].props, Props::ByBlock);
    const auto points = OnLayer(KXCONECT_LAYER);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(Near(points[0].a, Point3d()));
    EXPECT_TRUE(Near(points[1].a, far, 1e-9));
}

TEST_F(StraightPieceBlocks, StretchRedrawsTheRunAndMovesTheReference)
{
    std::unique_ptr<host::BlockReference> piece;
    ASSERT_EQ(DuctCore_MakeStraightPiece(piece, Point3d(), Point3d(100, 0, 0)), 0);
    // The new run goes from (50, 50) to (50, 350): the reference moves to the first point, and the
    // definition holds the difference, (0, 0) to (0, 300).
    EXPECT_EQ(DuctCore_StretchStraightBlock(piece.get(), Point3d(50, 50, 0), Point3d(50, 350, 0)),
              0);
    EXPECT_TRUE(Near(piece->Position(), Point3d(50, 50, 0)));
    const auto drawn = DefinitionOf(*piece);
    EXPECT_TRUE(HasLine(drawn, 0, 0, 0, 300));
    const auto points = OnLayer(KXCONECT_LAYER);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(Near(points[1].a, Point3d(0, 300, 0)));
}

TEST_F(StraightPieceBlocks, StretchRefusesWhatIsNoStraightPiece)
{
    host::Line line(Point3d(), Point3d(1, 0, 0));
    std::unique_ptr<host::BlockReference> pieceBlock;
    ASSERT_NO_FATAL_FAILURE(MakeLinelessPiece(pieceBlock));
    EXPECT_EQ(DuctCore_StretchStraightBlock(nullptr, Point3d(), Point3d(1, 0, 0)), -1);
    // An entity that is no block reference is turned away just like a null pointer.
    EXPECT_EQ(DuctCore_StretchStraightBlock(&line, Point3d(), Point3d(1, 0, 0)), -1);
    EXPECT_EQ(DuctCore_StretchStraightBlock(pieceBlock.get(), Point3d(5, 5, 0), Point3d(9, 5, 0)),
              -1)
        << "a piece block without its line";
    // The call asked for a start at (5, 5), so a position still at the origin shows that the
    // refusal comes before the move.
    EXPECT_TRUE(Near(pieceBlock->Position(), Point3d()));
}

TEST_F(StraightPieceBlocks, StretchLeavesHiddenLinesAndParksHiddenPoints)
{
    std::unique_ptr<host::BlockReference> piece;
    ASSERT_EQ(DuctCore_MakeStraightPiece(piece, Point3d(), Point3d(100, 0, 0)), 0);
    // Points the fixture's drawing helpers at the piece's own definition.
    m_block = piece->BlockRecordId();
    // Entities keep the order in which they are added, and the checks below go by index: 0 to 2
    // are the piece's line and two points, 3 is this plain line, and each pass of the loop adds a
    // hidden line and a point, giving 4 to 7.
    DrawInto([](host::BlockRecord& block) {
        (void)block.AppendEntity(std::make_unique<host::Line>(Point3d(1, 1, 0), Point3d(2, 2, 0)));
        // Only the point takes the layer of the pass; the line is hidden both times.
        for (const std::wstring& layer : {KXHIDE_LAYER, KXCONECT_LAYER}) {
            auto hidden = std::make_unique<host::Line>(Point3d(5, 5, 0), Point3d(6, 6, 0));
            (void)hidden->SetLayer(KXHIDE_LAYER);
            (void)block.AppendEntity(std::move(hidden));
            auto point = std::make_unique<host::PointEntity>(Point3d(7, 7, 0));
            (void)point->SetLayer(layer);
            (void)block.AppendEntity(std::move(point));
        }
    });
    // 50 long and upright, so a redrawn line must run from (0, 0) to (0, 50).
    ASSERT_EQ(DuctCore_StretchStraightBlock(piece.get(), Point3d(10, 10, 0), Point3d(10, 60, 0)), 0);
    const auto drawn = Drawn();
    // The stretch changes entities in place and adds or removes none; fatal because the indexes
    // below depend on it.
    ASSERT_EQ(drawn.size(), 8u);
    EXPECT_TRUE(Joins(drawn[0], 0, 0, 0, 50));  // the piece's own line
    EXPECT_TRUE(Near(drawn[1].a, 0, 0));        // its connection points at the two ends
    EXPECT_TRUE(Near(drawn[2].a, 0, 50));
    EXPECT_TRUE(Joins(drawn[3], 0, 0, 0, 50)) << "every drawing line takes the run";
    EXPECT_TRUE(Joins(drawn[4], 5, 5, 6, 6)) << "hidden lines are left alone";
    EXPECT_TRUE(Near(drawn[5].a, 0, 0));
    // It changes both its place, from (7, 7) to the origin, and its layer.
    EXPECT_EQ(drawn[5].layer, KXSHELTER_LAYER) << "a hidden point is parked at the origin";
    // A run has two ends, so only the first two connection points are moved.
    EXPECT_TRUE(Near(drawn[7].a, 7, 7)) << "a third connection point keeps its place";
    EXPECT_EQ(drawn[7].layer, KXCONECT_LAYER);
}

TEST_F(StraightPieceBlocks, StretchRefusesABlockWithHiddenLinesOnly)
{
    std::unique_ptr<host::BlockReference> pieceBlock;
    ASSERT_NO_FATAL_FAILURE(MakeLinelessPiece(pieceBlock));
    m_block = pieceBlock->BlockRecordId();
    DrawInto([](host::BlockRecord& block) {
        // A hidden line does not count as the piece's line, so the block is refused as if it had
        // none.
        auto hidden = std::make_unique<host::Line>(Point3d(5, 5, 0), Point3d(6, 6, 0));
        (void)hidden->SetLayer(KXHIDE_LAYER);
        (void)block.AppendEntity(std::move(hidden));
    });
    EXPECT_EQ(DuctCore_StretchStraightBlock(pieceBlock.get(), Point3d(5, 5, 0), Point3d(9, 5, 0)),
              -1);
    EXPECT_TRUE(Near(pieceBlock->Position(), Point3d()));
    // Index 2, because the two connection points were added first.
    EXPECT_TRUE(Joins(Drawn()[2], 5, 5, 6, 6));
}

TEST_F(StraightPieceBlocks, SetReferencePositionMovesOnlyBlockReferences)
{
    std::unique_ptr<host::BlockReference> piece;
    ASSERT_EQ(DuctCore_CreatePieceBlock(piece), 0);
    DuctCore_SetReferencePosition(piece.get(), Point3d(10, 20, 30));
    EXPECT_TRUE(Near(piece->Position(), Point3d(10, 20, 30)));
    host::Line line(Point3d(1, 2, 0), Point3d(3, 4, 0));
    // The line shows that other entities are passed over without an error or a move.
    DuctCore_SetReferencePosition(&line, Point3d(10, 20, 30));
    EXPECT_TRUE(Near(line.Start(), Point3d(1, 2, 0)));
    // There is nothing to compare; the test passes if the call returns.
    DuctCore_SetReferencePosition(nullptr, Point3d(10, 20, 30));
}

}  // namespace
}  // namespace tarvo::testing
