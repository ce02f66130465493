// The fittings' first drawings that the symbol sheets seed their reshaping drawers' blocks with.
#include "tarvo/plansymbolsteps/symbol_seeds.h"

#include "tarvo/duct/plan/riser_elbow_symbols.h"
#include "tarvo/duct/symbols/inline_symbols.h"
#include "tarvo/duct/symbols/level_symbols.h"
#include "tarvo/duct/symbols/stand_symbols.h"
#include "tarvo/duct/symbols/symbols_45.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <utility>

namespace tarvo::plansheet {
namespace {

using host::Point3d;

// The layer is set while the entity is still held here, because the move hands it over to the
// append. Both statuses are dropped, so a seed that fails to append reports nothing to its caller.
void AppendOn(host::BlockRecord& block, std::unique_ptr<host::Entity> entity,
              const std::wstring& layer)
{
    (void)entity->SetLayer(layer);
    (void)block.AppendEntity(std::move(entity));
}

void AddLine(host::BlockRecord& block, const Point3d& a, const Point3d& b)
{
    AppendOn(block, std::make_unique<host::Line>(a, b), L"0");
}

void AddPort(host::BlockRecord& block, const Point3d& at)
{
    // Connection points are point entities on their own layer, which keeps them apart from the
    // linework on layer 0.
    AppendOn(block, std::make_unique<host::PointEntity>(at), KXCONECT_LAYER);
}

}  // namespace

void SeedTickAndArm(host::BlockRecord& block)
{
    // The line along x goes in before the one along y; keep that order, since the block's contents
    // are what a drawer later reshapes.
    AddLine(block, {}, {1, 0, 0});
    AddLine(block, {}, {0, 1, 0});
}

void SeedStraight(host::BlockRecord& block, double length)
{
    const Point3d end(length, 0, 0);
    // The first port falls on the line's start and the second on its end; a length of 0 would
    // bring all of them together at the origin.
    AddLine(block, {}, end);
    AddPort(block, {});
    AddPort(block, end);
}

void SeedSection(host::BlockRecord& block, bool rectangular, double diameter)
{
    if (rectangular) {
        const Point3d c[4] = {{-300, 200, 0}, {300, 200, 0}, {300, -200, 0}, {-300, -200, 0}};
        // The remainder closes the outline: at i = 3 the line runs from c[3] back to c[0]. The
        // diameter plays no part in this branch.
        for (int i = 0; i < 4; ++i)
            AddLine(block, c[i], c[(i + 1) % 4]);
    } else {
        // The circle takes a radius, so a diameter of 400 draws one of 200 about the origin.
        AppendOn(block,
                 std::make_unique<host::Circle>(Point3d(), host::Vector3d(0, 0, 1), diameter / 2),
                 L"0");
    }
    // Both ends of a riser fall on the same point in plan, so the second port is not a stray
    // duplicate.
    AddPort(block, {});
    AddPort(block, {});
}

void SeedRiserTee(host::BlockRecord& block, int shape)
{
    // These only receive the end points the symbol routine gives back; the seed is what the
    // routine leaves in the block.
    Point3d a, b, c;
    (void)DuctCore_DrawRiserSymbol(block, shape, 0, 1, 0, 0.0, a, b, c);
}

void SeedRiserDownTee(host::BlockRecord& block, int shape)
{
    (void)DuctCore_DrawRiserTeeSymbol(block, shape, 0, 1, 1, 0.0, 180.0, 90.0);
}

void SeedRiserElbow(host::BlockRecord& block, int shape)
{
    Point3d a, b;
    (void)DuctCore_DrawRiserUpElbowSymbol(block, shape, nullptr, 0, 0.0, a, b);
}

void SeedStand(host::BlockRecord& block, int shape)
{
    Point3d a, b;
    (void)DuctCore_DrawStandSymbol(block, shape, 0, 0.0, a, b);
}

void SeedOffset(host::BlockRecord& block)
{
    Point3d e1, e2;
    (void)DuctCore_DrawOffsetSymbol(block, 1, 0, 1, 0, 0.0, e1, e2, 0);
}

// The kind is handed on unchecked, so callers must keep to the values the header lists.
void SeedTransition(host::BlockRecord& block, int kind)
{
    Point3d e1, e2;
    (void)DuctCore_DrawTransitionSymbol(block, 1, 0, 1, kind, 0.0, e1, e2);
}

void Seed45Elbow(host::BlockRecord& block, int shape)
{
    Point3d f, s;
    (void)DuctCore_Draw45Symbol(block, shape, 0, 1, 0, 0, 0.0, 45.0, f, s);
}

void Seed45Tee(host::BlockRecord& block, int shape)
{
    // The call below differs from the square riser tee's in its last angle, 45 in place of 90,
    // with 0 and 180 the same.
    Point3d f, s, t;
    (void)DuctCore_Draw45TeeSymbol(block, shape, 0, 1, 0, 0, 0.0, 180.0, 45.0, f, s, t);
}

}  // namespace tarvo::plansheet
