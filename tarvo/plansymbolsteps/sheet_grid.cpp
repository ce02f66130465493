// The contact sheets' grid: references, labels and the layers their blocks use.
#include "tarvo/plansymbolsteps/sheet_grid.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <memory>
#include <utility>

namespace tarvo::plansheet {

double Turn(double angleDeg, double byDeg)
{
    return std::fmod(angleDeg + byDeg, 360.0);
}

std::optional<host::ObjectId> ReferenceOf(const host::BlockRecord& space, host::ObjectId block)
{
    for (const host::ObjectId id : space.EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (reference && reference->BlockRecordId() == block)
            return id;
    }
    return std::nullopt;
}

host::Status PlaceCellLabel(host::BlockRecord& space, const SheetGrid& grid,
                            const std::wstring& label, int row, int column)
{
    auto text = std::make_unique<host::Text>(
        host::Point3d((column - 0.46) * grid.pitch, (-row - 0.44) * grid.pitch, 0), label,
        grid.labelHeight);
    if (auto added = space.AppendEntity(std::move(text)); !added)
        return added.status();
    return host::Status::Ok;
}

host::Status PlaceLabelledCell(host::BlockRecord& space, const SheetGrid& grid, host::ObjectId block,
                               double rotationDeg, const std::wstring& label, int row, int column)
{
    const host::Point3d centre(column * grid.pitch, -row * grid.pitch, 0);
    auto reference = std::make_unique<host::BlockReference>(centre, block);
    (void)reference->SetRotationRad(host::DegToRad(rotationDeg));
    if (auto added = space.AppendEntity(std::move(reference)); !added)
        return added.status();
    return PlaceCellLabel(space, grid, label, row, column);
}

std::optional<host::Error> AddSheetLayers(host::Database& db,
                                          std::initializer_list<const std::wstring*> layers,
                                          std::initializer_list<const std::wstring*> shown)
{
    for (const std::wstring* layer : layers) {
        auto added = host::FindOrAddLayer(db, *layer);
        if (!added)
            return added.error();
        for (const std::wstring* thawed : shown) {
            if (thawed != layer)
                continue;
            if (auto record = host::OpenForWrite<host::LayerRecord>(*added))
                (void)record->SetFrozen(false);
        }
    }
    return std::nullopt;
}

}  // namespace tarvo::plansheet
