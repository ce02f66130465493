// Appending single-line symbol entities with their property sets.
#include "tarvo/duct/symbols/symbol_entities.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace tarvo::duct {

namespace {

void Append(host::BlockRecord& block, std::unique_ptr<host::Entity> entity)
{
    // The block is being built in memory; a refused append leaves a symbol short of one
    // entity, which its caller cannot mend either.
    (void)block.AppendEntity(std::move(entity));
}

}  // namespace

void AppendByBlock(host::BlockRecord& block, std::unique_ptr<host::Entity> entity)
{
    if (!entity)
        return;
    (void)entity->SetLineWeight(host::LineWeight::ByBlock);
    (void)entity->SetColorIndex(0);
    (void)entity->SetLinetype(L"ByBlock");
    Append(block, std::move(entity));
}

void SetHiddenProperties(host::Entity& entity)
{
    (void)entity.SetLayer(KXHIDE_LAYER);
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
    (void)entity.SetColorIndex(256);
    (void)entity.SetLinetype(L"ByLayer");
}

void AppendHidden(host::BlockRecord& block, std::unique_ptr<host::Entity> entity)
{
    if (!entity)
        return;
    SetHiddenProperties(*entity);
    Append(block, std::move(entity));
}

void AppendHiddenFine(host::BlockRecord& block, std::unique_ptr<host::Entity> entity)
{
    if (!entity)
        return;
    (void)entity->SetLayer(KXHIDE_LAYER);
    (void)entity->SetLineWeight(host::LineWeight::W000);
    Append(block, std::move(entity));
}

void AppendPlain(host::BlockRecord& block, std::unique_ptr<host::Entity> entity)
{
    if (entity)
        Append(block, std::move(entity));
}

void AppendConnectPoint(host::BlockRecord& block, const host::Point3d& at)
{
    auto point = std::make_unique<host::PointEntity>(at);
    (void)point->SetLayer(KXCONECT_LAYER);
    Append(block, std::move(point));
}

std::vector<host::Point3d> BlockConnectPoints(const host::BlockRecord& block)
{
    std::vector<host::Point3d> points;
    for (const host::ObjectId id : block.EntityIds()) {
        auto point = host::OpenForRead<host::PointEntity>(id);
        if (point && host::EqualCaseless(point->Layer(), KXCONECT_LAYER))
            points.push_back(point->Position());
    }
    return points;
}

void AppendByBlockSegment(host::BlockRecord& block, const host::Point3d& start,
                          const host::Point3d& end)
{
    AppendByBlock(block, std::make_unique<host::Line>(start, end));
}

host::Point3d TurnedPoint(double x, double y, double angleDeg)
{
    if (angleDeg == 0.0)
        return {x, y, 0.0};
    const double angleRad = angleDeg * std::numbers::pi / 180.0;
    const double c = std::cos(angleRad);
    const double s = std::sin(angleRad);
    return {x * c - y * s, x * s + y * c, 0.0};
}

}  // namespace tarvo::duct
