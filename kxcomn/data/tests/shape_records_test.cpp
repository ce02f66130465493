// Lines and circles as shape-library items: kind and values, and nothing for other entities.
#include "kxcomn/data/shape_records.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <vector>

namespace kxcomn::test {
namespace {

std::vector<double> ItemValues(const KXEntity& item)
{
    return std::vector<double>(std::begin(item.value), std::end(item.value));
}

TEST(ShapeRecordsTest, LinesAndCirclesBecomeItemsAndNothingElseDoes)
{
    const host::Line line(host::Point3d(1, 2, 3), host::Point3d(4, 5, 6));
    const host::Circle circle(host::Point3d(7, 8, 9), host::Vector3d(0, 0, 1), 2.5);
    const host::Arc arc(host::Point3d(0, 0, 0), host::Vector3d(0, 0, 1), 1.0, 0.0, 1.0);

    KXEntity item{};
    item.mark = 1;  // a used item: every field is written again
    ASSERT_TRUE(LineToShapeItem(line, item));
    EXPECT_EQ(item.kind, kShapeKindLine);
    EXPECT_EQ(ItemValues(item), (std::vector<double>{1, 2, 0, 4, 5, 0, 0, 0})) << "z is 0";
    EXPECT_EQ(item.mark, 0);

    ASSERT_TRUE(CircleToShapeItem(circle, item));
    EXPECT_EQ(item.kind, kShapeKindCircle);
    EXPECT_EQ(ItemValues(item), (std::vector<double>{7, 8, 9, 2.5, 0, 0, 0, 0}));

    // Anything else leaves the item as it was.
    struct Case {
        const host::Entity& entity;
        bool (*convert)(const host::Entity&, KXEntity&);
    };
    for (const Case& c : {Case{circle, LineToShapeItem}, Case{line, CircleToShapeItem},
                          Case{arc, LineToShapeItem}, Case{arc, CircleToShapeItem}}) {
        EXPECT_FALSE(c.convert(c.entity, item));
        EXPECT_EQ(item.kind, kShapeKindCircle);
        EXPECT_EQ(item.value[3], 2.5);
    }
}

}  // namespace
}  // namespace kxcomn::test
