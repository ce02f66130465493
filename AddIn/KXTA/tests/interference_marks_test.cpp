// The interference marks: the equipment rectangle through the box corners in the order 4, 3, 1,
// 2, the piece rectangle round its strip, and the circle laid at elevation 0; all red, ByLayer,
// on the interference layer, in model space.
#include "AddIn/KXTA/checks/interference_marks.h"
#include "AddIn/KXTA/util/drawing_utilities.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Gives each case a new, empty drawing. The mark functions receive no document, so the new one
// must be where they draw: the cases look for the result in its model space.
class KxtaMarksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
    }
    // The one entity the mark added.
    host::ObjectId OnlyEntity()
    {
        // Finding exactly one entity also proves that the mark left no helper geometry behind. On
        // an empty space the null id is returned, and the caller's assertion on the opened entity
        // ends the case.
        auto space = host::OpenForRead<host::BlockRecord>(m_doc->GetDatabase().ModelSpaceId());
        const host::ObjectIdList ids = space->EntityIds();
        EXPECT_EQ(ids.size(), 1u);
        return ids.empty() ? host::ObjectId{} : ids.front();
    }
    static void ExpectMarkProperties(const host::Entity& mark)
    {
        EXPECT_EQ(mark.Layer(), L"_KX_INTERFERENCE");
        EXPECT_EQ(mark.ColorIndex(), 1);
        EXPECT_EQ(mark.GetLineWeight(), host::LineWeight::ByLayer);
    }
    // Compares by index, so the starting vertex and the direction of travel count, not just the
    // shape. Elevation is not compared. The size is asserted first because the loop indexes the
    // expected list with the outline's count.
    static void ExpectVertices(const host::Polyline& outline,
                               const std::vector<host::Point3d>& expected)
    {
        ASSERT_EQ(outline.NumVerts(), static_cast<int>(expected.size()));
        EXPECT_TRUE(outline.IsClosed());
        for (int i = 0; i < outline.NumVerts(); ++i) {
            const host::Point3d p = *outline.PointAt(i);
            EXPECT_NEAR(p.x, expected[i].x, 1e-9) << "vertex " << i;
            EXPECT_NEAR(p.y, expected[i].y, 1e-9) << "vertex " << i;
        }
    }
    host::Document* m_doc = nullptr;
};

TEST_F(KxtaMarksTest, EquipmentMarkRunsThroughTheCornersFourThreeOneTwo)
{
    // The box is turned by 30 degrees, so a rectangle parallel to the axes could not pass. u runs
    // along the box and v across it, both of length 1.
    const double r = std::numbers::pi / 6;
    const host::Point3d u{std::cos(r), std::sin(r), 0}, v{-std::sin(r), std::cos(r), 0};
    kxta::EquipmentBox box;
    box.centre = {1000, 500, 0};
    // Turns box offsets into drawing coordinates. Corner 4, at (300, -200), becomes x = 1000 +
    // 259.8 + 100 = 1359.8 and y = 500 + 150 - 173.2 = 476.8.
    const auto corner = [&](double along, double across) {
        return host::Point3d{box.centre.x + along * u.x + across * v.x,
                             box.centre.y + along * u.y + across * v.y, 0};
    };
    // Corners 1 and 2 share one end of the box, 3 and 4 the other, while 1 and 3 lie on the same
    // side. Joining them as 1, 2, 3, 4 would draw two diagonals; 4, 3, 1, 2 follows the edges.
    box.corner1 = corner(-300, 200);
    box.corner2 = corner(-300, -200);
    box.corner3 = corner(300, 200);
    box.corner4 = corner(300, -200);
    EXPECT_EQ(kxta::DrawEquipmentMark(box), 1);
    auto outline = host::OpenForRead<host::Polyline>(OnlyEntity());
    ASSERT_TRUE(outline);
    ExpectVertices(*outline, {box.corner4, box.corner3, box.corner1, box.corner2});
    ExpectMarkProperties(*outline);
}

TEST_F(KxtaMarksTest, PieceMarkFramesTheStripOfItsWidth)
{
    // A width of 100 puts 50 on each side of the axis y = 0. The outline starts beside the start
    // point, crosses over the axis and returns along the other side.
    kxta::RoutePieceInfo pipe;
    pipe.start = {0, 0, 2500};
    pipe.end = {1000, 0, 2500};
    pipe.width = 100;
    EXPECT_EQ(kxta::DrawPieceMark(pipe), 1);
    auto outline = host::OpenForRead<host::Polyline>(OnlyEntity());
    ASSERT_TRUE(outline);
    ExpectVertices(*outline, {{0, 50, 0}, {0, -50, 0}, {1000, -50, 0}, {1000, 50, 0}});
    ExpectMarkProperties(*outline);
}

TEST_F(KxtaMarksTest, CircleMarkLiesAtElevationZero)
{
    // The circle function takes its layer as an id, so the layer has to be there before the call.
    host::ObjectId layer;
    ASSERT_TRUE(kxta::GetOrMakeLayer(L"_KX_INTERFERENCE", layer));
    EXPECT_TRUE(kxta::DrawCircleMark({400, 300, 2500}, 300, layer, 1));
    auto circle = host::OpenForRead<host::Circle>(OnlyEntity());
    ASSERT_TRUE(circle);
    EXPECT_DOUBLE_EQ(circle->Center().x, 400);
    EXPECT_DOUBLE_EQ(circle->Center().y, 300);
    EXPECT_DOUBLE_EQ(circle->Center().z, 0);
    EXPECT_DOUBLE_EQ(circle->Radius(), 300);
    ExpectMarkProperties(*circle);
}

}  // namespace
