#include "kxcomn/data/shape_records.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"

#include <algorithm>
#include <iterator>

namespace kxcomn {

bool LineToShapeItem(const host::Entity& entity, KXEntity& item)
{
    const auto* line = dynamic_cast<const host::Line*>(&entity);
    if (line == nullptr)
        return false;
    const host::Point3d a = line->StartPoint().ValueOr(host::Point3d{});
    const host::Point3d b = line->EndPoint().ValueOr(host::Point3d{});
    const double values[] = {a.x, a.y, 0.0, b.x, b.y, 0.0};
    item = KXEntity{};
    item.kind = kShapeKindLine;
    std::copy(std::begin(values), std::end(values), item.value);
    return true;
}

bool CircleToShapeItem(const host::Entity& entity, KXEntity& item)
{
    const auto* circle = dynamic_cast<const host::Circle*>(&entity);
    if (circle == nullptr)
        return false;
    const host::Point3d& c = circle->Center();
    const double values[] = {c.x, c.y, c.z, circle->Radius()};
    item = KXEntity{};
    item.kind = kShapeKindCircle;
    std::copy(std::begin(values), std::end(values), item.value);
    return true;
}

}  // namespace kxcomn
