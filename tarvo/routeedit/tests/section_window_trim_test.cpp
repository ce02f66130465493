// The ends of a section from a mark pair: an outline made of a polyline's segments, and the route
// pieces crossing a window end cut back to the window while the others stay as drawn.
#include "tarvo/routeedit/section/section_window_trim.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/app/tests/hide_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace tarvo::testing {
namespace {

// The outline stays open: four vertices give three items, with no segment from the last vertex
// back to the first.
TEST(SectionWindowOutlineTest, EachPairOfVerticesIsOneLineItem)
{
    KXGroup* outline = PolylineToOutline({{0, 0, 0}, {0, 10, 0}, {-5, 10, 0}, {-5, 0, 0}});
    ASSERT_NE(outline, nullptr);
    std::vector<std::array<double, 4>> items;
    for (const KXGroup* node = outline; node != nullptr; node = node->next) {
        ASSERT_NE(node->item, nullptr);
        EXPECT_EQ(node->item->kind, ductform::kKindLine);
        // Values 0 and 1 are the start's x and y, 3 and 4 the end's; the z values are not
        // compared.
        items.push_back({node->item->value[0], node->item->value[1], node->item->value[3],
                         node->item->value[4]});
    }
    // The list belongs to the caller and is freed here. The numbers were copied into items before,
    // so they can still be compared afterwards.
    KXFreeGroupAll(&outline);
    EXPECT_EQ(items, (std::vector<std::array<double, 4>>{
                         {0, 0, 0, 10}, {0, 10, -5, 10}, {-5, 10, -5, 0}}));
    EXPECT_EQ(PolylineToOutline({{0, 0, 0}}), nullptr) << "one vertex makes no segment";
    EXPECT_EQ(PolylineToOutline({}), nullptr);
}

// Touching the boundary x counts as crossing, in either direction of the segment, while an end at
// x 1 does not reach boundary 0. A segment lying wholly on the boundary does not count, as it has
// no part on either side to cut.
TEST(SectionWindowOutlineTest, AnEndOnTheBoundaryCrossesIt)
{
    using section::CrossesVertical;
    EXPECT_TRUE(CrossesVertical({-100, 0, 0}, {100, 0, 0}, 0));
    EXPECT_TRUE(CrossesVertical({0, 0, 0}, {100, 0, 0}, 0)) << "ending exactly on it";
    EXPECT_TRUE(CrossesVertical({100, 0, 0}, {0, 5, 0}, 0));
    EXPECT_FALSE(CrossesVertical({1, 0, 0}, {100, 0, 0}, 0));
    EXPECT_FALSE(CrossesVertical({0, 0, 0}, {0, 100, 0}, 0)) << "along the boundary";
}

// Builds route pieces as block references and reads back from their blocks what the trim left. The
// layers are made in SetUp because Piece puts its centre line on one of them.
class SectionWindowTrimTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        for (const std::wstring& layer : {KXCENTERLINE_LAYER, KXPRIMARY_LAYER})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
    }
    // A route piece from a to b: its body line, a centre line, its connection and length points.
    host::ObjectId Piece(const host::Point3d& a, const host::Point3d& b)
    {
        // The body line runs 30 beside the axis from a to b. The two connection and two length
        // points are the four that Read counts on an untouched piece.
        HidePartSpec shape;
        shape.at = a;
        shape.lines = {{a + host::Vector3d(0, 30, 0), b + host::Vector3d(0, 30, 0)}};
        shape.connects = {a, b};
        shape.lengths = {a, b};
        const host::ObjectId id = Part(shape);
        auto reference = host::OpenForRead<host::BlockReference>(id);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        // The centre line is drawn from the block's origin, since the piece is inserted at a; a
        // start at a would shift it twice.
        auto centre =
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d() + (b - a));
        (void)centre->SetLayer(KXCENTERLINE_LAYER);
        (void)block->AppendEntity(std::move(centre));
        return id;
    }
    struct Members {
        int points = 0;  // on the connection and length layers
        int centreLines = 0;
        double minX = 1e18, maxX = -1e18;  // of the lines, in the drawing
    };
    // Adds only the insertion point to the block's coordinates, which is enough for pieces that
    // are neither turned nor scaled.
    Members Read(host::ObjectId piece)
    {
        Members members;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        const host::Vector3d offset = reference->Position() - host::Point3d();
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (host::ObjectId id : block->EntityIds()) {
            auto member = host::OpenForRead<host::Entity>(id);
            if (member->Layer() == KXCONECT_LAYER || member->Layer() == KXLENGTH_LAYER)
                ++members.points;
            if (member->Layer() == KXCENTERLINE_LAYER)
                ++members.centreLines;
            if (auto line = host::OpenForRead<host::Line>(id)) {
                // Lines of this linetype are left out of the x range, so they cannot hide where
                // the remaining lines end.
                if (line->Linetype() != L"HIDE-DOTX1")
                    for (const host::Point3d& p : {line->Start() + offset, line->End() + offset}) {
                        members.minX = std::min(members.minX, p.x);
                        members.maxX = std::max(members.maxX, p.x);
                    }
            }
        }
        return members;
    }
};

// The window runs from x 0 to 4000, the length of the section line from x 200 to 4200. The first
// piece (-1000 to 3000) passes its start, the second (500 to 2500) lies within it, and the third
// (4000 to 5000) begins exactly on its end.
TEST_F(SectionWindowTrimTest, PiecesCrossingAWindowEndAreCutBackToIt)
{
    const host::ObjectId crossing = Piece({-1000, 0, 0}, {3000, 0, 0});
    const host::ObjectId inside = Piece({500, 1000, 0}, {2500, 1000, 0});
    const host::ObjectId onEnd = Piece({4000, 2000, 0}, {5000, 2000, 0});
    // All three pieces are accepted, in the order given, before any of them is trimmed.
    EXPECT_EQ(section::PiecesAlongSection({crossing, inside, onEnd}),
              (host::ObjectIdList{crossing, inside, onEnd}));
    // The window: from x 0 over the 4000 of the section line.
    TrimSectionPiecesAtWindow({crossing, inside, onEnd}, {0, 0, 0}, {200, 50, 0}, {4200, 50, 0});

    const Members kept = Read(inside);
    EXPECT_EQ(kept.points, 4) << "a piece inside the window is left alone";
    EXPECT_NEAR(kept.minX, 500, 1e-6);
    EXPECT_NEAR(kept.maxX, 2500, 1e-6);

    const Members cut = Read(crossing);
    // All four points go, even the pair at x 3000, which lies inside the window.
    EXPECT_EQ(cut.points, 0) << "the cut piece's points are gone";
    EXPECT_EQ(cut.centreLines, 1) << "the centre line is back on its layer";
    EXPECT_NEAR(cut.minX, 0, 1e-6) << "cut at the window's start";
    // Only the end outside the window moves; the other keeps its drawn position.
    EXPECT_NEAR(cut.maxX, 3000, 1e-6);

    const Members touching = Read(onEnd);
    EXPECT_EQ(touching.points, 0) << "a piece starting on the window's end counts as crossing";
}

}  // namespace
}  // namespace tarvo::testing
