// A piece drawn on layer "0" inside its block gets its hidden-line gaps cut again by a redraw
// and keeps its lines on "0".
#include "tarvo/routeedit/edit/rebuild/layer_zero_lines.h"

#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class LayerZeroLinesTest : public HideDrawingTest {
protected:
    // A single-line piece 0..1000 whose body and fine lines are drawn on layer "0" (or left on
    // the piece's layer PIPE).
    host::ObjectId PieceOnLayerZero(bool onZero)
    {
        const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
        if (!onZero)
            return piece;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForWrite<host::Line>(id); line && line->Layer() == L"PIPE")
                EXPECT_EQ(line->SetLayer(L"0"), host::Status::Ok);
        return piece;
    }
};

TEST_F(LayerZeroLinesTest, LinesOnLayerZeroAreFoundAndMovedOntoThePartsLayer)
{
    const host::ObjectId onZero = PieceOnLayerZero(true);
    EXPECT_EQ(HasLineOnPartLayer(onZero), -1);
    EXPECT_EQ(MoveLayer0LinesToPartLayer(onZero), L"PIPE");
    EXPECT_EQ(HasLineOnPartLayer(onZero), 0);
    EXPECT_EQ(MoveLayer0LinesToPartLayer(onZero), L"") << "nothing left on 0";
    EXPECT_EQ(HasLineOnPartLayer(PieceOnLayerZero(false)), 0);
    EXPECT_EQ(HasLineOnPartLayer(host::ObjectId()), -1);
    EXPECT_EQ(MoveLayer0LinesToPartLayer(host::ObjectId()), L"");
}

TEST_F(LayerZeroLinesTest, ARedrawCutsTheGapIntoLinesOnLayerZeroAndLeavesThemThere)
{
    for (const bool onZero : {true, false}) {
        SCOPED_TRACE(onZero ? "drawn on 0" : "drawn on the piece's layer");
        const host::ObjectId piece = PieceOnLayerZero(onZero);
        routeedit::EntityCopies copies;
        std::vector<host::Point3d> linePoints;
        std::vector<host::Point3d> gaps{{450, 50, 0}, {550, 50, 0}, {550, -50, 0}, {450, -50, 0}};
        RedrawRoutePartBetween(piece, {0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, copies, linePoints,
                               gaps, nullptr, nullptr, nullptr, nullptr);
        EXPECT_TRUE(IsCut(piece));
        ExpectRanges(On(Lines(piece), onZero ? L"0" : L"PIPE"), {{0, 450}, {550, 1000}});
        EXPECT_TRUE(On(Lines(piece), onZero ? L"PIPE" : L"0").empty());
    }
}

}  // namespace
}  // namespace tarvo::testing
