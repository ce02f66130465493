// Lines and circles as shape-library records: kind and values, and nothing for other entities.
#include "kxcomn/data/shape_records.h"

#include "ductform/model/entity_model.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kxcomn::test {
namespace {

std::vector<double> RecordValues(KXEntity* item, int count)
{
    std::vector<double> values(item->value, item->value + count);
    return values;
}

TEST(ShapeRecordsTest, LinesAndCirclesBecomeRecordsAndNothingElseDoes)
{
    const host::Line line(host::Point3d(1, 2, 3), host::Point3d(4, 5, 6));
    const host::Circle circle(host::Point3d(7, 8, 9), host::Vector3d(0, 0, 1), 2.5);
    const host::Arc arc(host::Point3d(0, 0, 0), host::Vector3d(0, 0, 1), 1.0, 0.0, 1.0);

    KXEntity* fromLine = LineToShapeEntity(line);
    ASSERT_NE(fromLine, nullptr);
    EXPECT_EQ(fromLine->kind, ductform::kKindLine);
    EXPECT_EQ(RecordValues(fromLine, 6), (std::vector<double>{1, 2, 0, 4, 5, 0})) << "z is 0";
    KXFreeEntity(&fromLine);

    KXEntity* fromCircle = CircleToShapeEntity(circle);
    ASSERT_NE(fromCircle, nullptr);
    EXPECT_EQ(fromCircle->kind, ductform::kKindCircle);
    EXPECT_EQ(RecordValues(fromCircle, 4), (std::vector<double>{7, 8, 9, 2.5}));
    KXFreeEntity(&fromCircle);

    EXPECT_EQ(LineToShapeEntity(circle), nullptr);
    EXPECT_EQ(CircleToShapeEntity(line), nullptr);
    EXPECT_EQ(LineToShapeEntity(arc), nullptr);
    EXPECT_EQ(CircleToShapeEntity(arc), nullptr);
}

}  // namespace
}  // namespace kxcomn::test
