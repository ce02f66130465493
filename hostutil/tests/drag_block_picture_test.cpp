// A picture of the drawing taken while a drag runs shows a preview reference to a block made just
// before the drag: its own members (moved after they were appended) and the members of a block it
// references in turn, at the cursor, inside the frame the move callback keeps round it. A
// reference appended with its drawing switched off shows the frame alone.
#include "drag_fixture.h"

#include "host/base/paths.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/symbol_table.h"
#include "host/editor/drag_wait_hook.h"
#include "host/editor/drawing_render.h"
#include "host/geom/matrix.h"
#include "host/ui/image.h"

#include <optional>

namespace hostutil_drag_test {
namespace {

// The frame's corners about the reference's position.
constexpr double kFrameLeft = -30, kFrameRight = 30, kFrameBottom = -90, kFrameTop = 20;

// A new anonymous block holding a line from a to b; its id.
host::ObjectId AnonymousBlockWithLine(host::Database& db, host::Point3d a, host::Point3d b)
{
    host::ObjectId id;
    {
        auto table = host::OpenForWrite<host::SymbolTable>(db.BlockTableId());
        EXPECT_TRUE(table);
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        EXPECT_TRUE(added);
        id = added ? *added : host::ObjectId();
    }
    auto record = host::OpenForWrite<host::BlockRecord>(id);
    EXPECT_TRUE(record);
    EXPECT_TRUE(record->AppendEntity(std::make_unique<host::Line>(a, b)));
    return id;
}

// The view block as a placement makes it: a vertical "pipe" line and a reference to a title
// block with a horizontal line, then every member moved 10 to the left.
host::ObjectId MakeViewBlock(host::Database& db)
{
    const host::ObjectId title = AnonymousBlockWithLine(db, {0, 0, 0}, {40, 0, 0});
    const host::ObjectId view = AnonymousBlockWithLine(db, {0, 0, 0}, {0, -80, 0});
    {
        auto record = host::OpenForWrite<host::BlockRecord>(view);
        EXPECT_TRUE(record);
        EXPECT_TRUE(record->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(-20, 10, 0), title)));
    }
    auto record = host::OpenForRead<host::BlockRecord>(view);
    EXPECT_TRUE(record);
    for (host::ObjectId member : record->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(member);
        EXPECT_TRUE(entity);
        EXPECT_EQ(entity->TransformBy(host::Matrix3d::Translation(host::Vector3d(-10, 0, 0))),
                  host::Status::Ok);
    }
    return view;
}

// The reference follows the cursor and the frame keeps round it.
void FollowCursor(dragdata* data)
{
    auto* view = host::Cast<host::BlockReference>(data->entities[0]);
    auto* frame = host::Cast<host::Polyline>(data->entities[1]);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(frame, nullptr);
    (void)view->SetPosition(data->point);
    const double x = data->point.x;
    const double y = data->point.y;
    const host::Point2d corners[] = {{x + kFrameLeft, y + kFrameBottom},
                                     {x + kFrameLeft, y + kFrameTop},
                                     {x + kFrameRight, y + kFrameTop},
                                     {x + kFrameRight, y + kFrameBottom},
                                     {x + kFrameLeft, y + kFrameBottom}};
    for (int i = 0; i < 5; ++i)
        (void)frame->SetPointAt(i, corners[i]);
}

int Accept(dragdata*)
{
    return 0;
}

// Ink within a pixel of (x, y): lines may fall on either side of a pixel boundary.
bool InkedNear(const host::Bitmap& image, int x, int y)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (image.ColorAt(x + dx, y + dy) != host::Rgb{255, 255, 255})
                return true;
    return false;
}

using DragBlockPictureTest = DragTest;

TEST_F(DragBlockPictureTest, ABlockMadeJustBeforeTheDragShowsInsideItsFrame)
{
    const struct {
        int enabled;
        bool contentsShown;
    } cases[] = {{-1, true}, {1, true}, {0, false}};
    const auto dir = OutputDir();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enabled);
        const host::ObjectId block = MakeViewBlock(Db());
        std::optional<host::Bitmap> seen;
        const auto path = dir / ("place" + std::to_string(c.enabled + 1) + ".png");
        host::SetDragWaitHook([&] {
            if (seen)
                return;
            // The window 0,0-200,200 on 200 pixels: a pixel a unit, y upwards from the bottom.
            host::DrawingPicture picture;
            picture.size = {200, 200};
            picture.window = host::Extents2d({0, 0}, {200, 200});
            picture.overlay = host::ShownDragPreview();
            ASSERT_NE(picture.overlay, nullptr);
            ASSERT_EQ(host::RenderDrawing(Db(), picture, path), host::Status::Ok);
            auto image = host::ReadImageFile(host::PathToText(path));
            ASSERT_TRUE(image);
            seen = std::move(*image);
            Click(100, 100);
        });
        auto* frame = new host::Polyline();
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(frame->AddVertexAt(i, host::Point2d(0, 0)), host::Status::Ok);
        CDrag drag;
        drag.Data().drag = &drag;
        drag.EnableBlkErase(0);
        ASSERT_EQ(drag.Append(new host::BlockReference(host::Point3d(), block), nullptr, c.enabled),
                  1);
        ASSERT_EQ(drag.Append(frame, nullptr, 1), 1);
        Move(100, 100);
        EXPECT_EQ(drag.Dynamic(L"Place: ", &Accept, nullptr, &FollowCursor, nullptr, nullptr,
                               nullptr),
                  0);
        host::SetDragWaitHook({});
        ASSERT_TRUE(seen);
        // The frame from 70,10 to 130,120: its left side.
        EXPECT_TRUE(InkedNear(*seen, 70, 150));
        // The pipe runs down from 90,100 to 90,20; the title along y 110 from x 70 to 110.
        EXPECT_EQ(InkedNear(*seen, 90, 140), c.contentsShown);
        EXPECT_EQ(InkedNear(*seen, 105, 90), c.contentsShown);
        // Inside the frame, away from both, nothing.
        EXPECT_FALSE(InkedNear(*seen, 120, 140));
    }
}

}  // namespace
}  // namespace hostutil_drag_test
