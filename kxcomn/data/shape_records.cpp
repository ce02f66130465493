#include "kxcomn/data/shape_records.h"

#include "ductform/model/entity_model.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace kxcomn {

namespace {

KXEntity* NewShapeRecord(std::int32_t kind)
{
    KXEntity* item = KXAllocEntity();
    if (item != nullptr)
        item->kind = kind;
    return item;
}

}  // namespace

KXEntity* LineToShapeEntity(const host::Entity& entity)
{
    const auto* line = dynamic_cast<const host::Line*>(&entity);
    if (line == nullptr)
        return nullptr;
    KXEntity* item = NewShapeRecord(ductform::kKindLine);
    if (item == nullptr)
        return nullptr;
    const host::Point3d a = line->StartPoint().ValueOr(host::Point3d{});
    const host::Point3d b = line->EndPoint().ValueOr(host::Point3d{});
    const double values[] = {a.x, a.y, 0.0, b.x, b.y, 0.0};
    std::copy(std::begin(values), std::end(values), item->value);
    return item;
}

KXEntity* CircleToShapeEntity(const host::Entity& entity)
{
    const auto* circle = dynamic_cast<const host::Circle*>(&entity);
    if (circle == nullptr)
        return nullptr;
    KXEntity* item = NewShapeRecord(ductform::kKindCircle);
    if (item == nullptr)
        return nullptr;
    const host::Point3d& c = circle->Center();
    const double values[] = {c.x, c.y, c.z, circle->Radius()};
    std::copy(std::begin(values), std::end(values), item->value);
    return item;
}

}  // namespace kxcomn
