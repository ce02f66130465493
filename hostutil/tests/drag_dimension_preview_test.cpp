// A clone of a drawing's dimension shown by a drag draws its extension lines, dimension line and
// text, and draws where the preview has been moved to: a move that drags dimensions along with
// parts (a linked move) shows them on the cursor.
#include "drag_fixture.h"
#include "hostutil/drag/drag_entity.h"

#include "host/db/draw_context.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/geom/matrix.h"

#include <memory>

namespace hostutil_drag_test {
namespace {

class DragDimensionPreviewTest : public DragTest {
protected:
    // The dimension put into model space, and a clone of it outside the drawing, as a move takes
    // its preview.
    host::Entity* CloneOfDrawn(std::unique_ptr<host::Entity> dimension)
    {
        host::ObjectId id;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            id = space->AppendEntity(std::move(dimension)).value();
        }
        auto drawn = host::OpenForRead<host::Entity>(id);
        std::unique_ptr<host::DbObject> clone = drawn->Clone();
        auto* entity = host::Cast<host::Entity>(clone.get());
        EXPECT_NE(entity, nullptr);
        (void)clone.release();
        return entity;
    }
    // The drag's frame as drawn: whether any primitive has a point within 1e-6 of p, and whether
    // a text was drawn.
    struct Frame {
        std::vector<host::DrawnItem> items;
        bool Touches(const host::Point3d& p) const
        {
            for (const host::DrawnItem& item : items)
                for (const host::Point3d& q : item.points)
                    if (q.DistanceTo(p) < 1e-6)
                        return true;
            return false;
        }
        bool HasText() const
        {
            for (const host::DrawnItem& item : items)
                if (item.kind == host::DrawnItem::Kind::Text && !item.text.text.empty())
                    return true;
            return false;
        }
    };
    Frame Draw(CDrag& drag)
    {
        host::DrawRecorder recorder(&Db());
        EXPECT_TRUE(drag.entity()->Draw(recorder));
        return {recorder.TakeItems()};
    }
};

TEST_F(DragDimensionPreviewTest, AClonedDimensionDrawsAndFollowsItsPreviewsMove)
{
    struct Case {
        const char* name;
        std::unique_ptr<host::Entity> (*make)();
    };
    const Case cases[] = {
        {"rotated",
         [] {
             return std::unique_ptr<host::Entity>(
                 new host::RotatedDimension(0.0, {0, 0, 0}, {1000, 0, 0}, {500, 300, 0}));
         }},
        {"aligned",
         [] {
             return std::unique_ptr<host::Entity>(
                 new host::AlignedDimension({0, 0, 0}, {1000, 0, 0}, {500, 300, 0}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrag drag;
        host::Entity* preview = CloneOfDrawn(c.make());
        ASSERT_NE(preview, nullptr);
        drag.Append(preview);

        const Frame before = Draw(drag);
        EXPECT_TRUE(before.HasText()) << "the measurement is written";
        EXPECT_TRUE(before.Touches({0, 300, 0})) << "the dimension line at its first end";
        EXPECT_TRUE(before.Touches({1000, 300, 0})) << "and at its second";

        ASSERT_EQ(preview->TransformBy(host::Matrix3d::Translation({200, -50, 0})),
                  host::Status::Ok);
        const Frame moved = Draw(drag);
        EXPECT_TRUE(moved.HasText());
        EXPECT_TRUE(moved.Touches({200, 250, 0})) << "drawn where the preview went";
        EXPECT_TRUE(moved.Touches({1200, 250, 0}));
        EXPECT_FALSE(moved.Touches({0, 300, 0})) << "and no longer where it stood";
    }
}

}  // namespace
}  // namespace hostutil_drag_test
