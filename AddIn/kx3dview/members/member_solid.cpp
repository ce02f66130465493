// Member solids through the host's modeller, and the member's layer in the working drawing.
#include "AddIn/kx3dview/members/member_solid.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/entities/opaque_entity.h"
#include "host/editor/document.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"

#include <cmath>
#include <numbers>

namespace kx3d::members {

namespace {

double WholeDegreesToRad(double degrees)
{
    // Truncation goes towards zero: 45.9 counts as 45 and -45.9 as -45.
    return std::trunc(degrees) * std::numbers::pi / 180.0;
}

// The outline set across the axis: its x along the level side of the axis, its y upwards.
std::vector<host::Point3d> AcrossAxis(const MemberSolidRequest& request, const host::Vector3d& along)
{
    // The level perpendicular of the axis. A vertical axis has none, so the x axis stands in and
    // no zero vector is normalised. For an axis along +x, side is +y and up is +z.
    host::Vector3d side(-along.y, along.x, 0.0);
    side = side.IsZeroLength() ? host::Vector3d::kXAxis : side.Normal();
    const host::Vector3d up = along.CrossProduct(side).Normal();
    std::vector<host::Point3d> placed;
    // Only the offsets from the start count. On an axis along +x, an outline point 100 left and
    // 400 down lands 100 towards -y and 400 below the axis.
    for (const host::Point3d& p : request.outline)
        placed.push_back(request.start + side * (p.x - request.start.x) + up * (p.y - request.start.y));
    return placed;
}

host::Result<host::SolidModel> Extruded(const std::vector<host::Point3d>& outline,
                                        const host::Vector3d& path)
{
    auto region = host::SolidRegion::FromClosedChain(outline);
    if (!region)
        return region.error();
    // With an upward path of 3000 and a region facing down, the dot product is negative and the
    // length becomes -3000, which still carries the solid upwards.
    const double length = path.Length();
    // The region's normal follows the outline's winding; the extrusion follows the path.
    return host::SolidModel::Extrude(*region, region->Normal().DotProduct(path) < 0 ? -length : length);
}

}  // namespace

// A girder's outline is first stood across its axis, then extruded, rolled and lifted; a column's
// is rolled flat and then extruded. A failure at any modeller step ends in null.
std::unique_ptr<host::Solid3d> MemberSolid(const MemberSolidRequest& request)
{
    const host::Vector3d path = request.end - request.start;
    // Checked first because the path is normalised below and a region needs at least three
    // corners.
    if (request.outline.size() < 3 || path.IsZeroLength())
        return nullptr;
    const double roll = WholeDegreesToRad(request.rollDeg);
    host::Result<host::SolidModel> model = host::Status::InvalidInput;
    if (request.lay == MemberLay::AlongAxis) {
        const host::Vector3d along = path.Normal();
        model = Extruded(AcrossAxis(request, along), path);
        // The roll comes before the lift because its axis runs through the unlifted start; after a
        // lift the section would swing around a line below or above it.
        if (model && roll != 0.0)
            model = model->Transformed(host::Matrix3d::Rotation(roll, along, request.start));
        if (model && request.height != 0.0)
            model = model->Transformed(host::Matrix3d::Translation({0.0, 0.0, request.height}));
    } else {
        // The turn is about the request's start, so an outline centred there keeps its place. The
        // height is not used for columns.
        const host::Matrix3d turn = host::Matrix3d::Rotation(roll, host::Vector3d::kZAxis, request.start);
        std::vector<host::Point3d> turned;
        for (const host::Point3d& p : request.outline)
            turned.push_back(turn * p);
        model = Extruded(turned, path);
    }
    if (!model)
        return nullptr;
    return std::make_unique<host::Solid3d>(std::move(*model));
}

// The layer name and colour are filled first and stay filled when a later step gives up. If the
// entity cannot be opened, both keep what the caller passed in.
void CopyLayerToWorkingDrawing(host::ObjectId entityId, host::Document* source, std::wstring& layer,
                               host::Color& colour)
{
    if (auto entity = host::OpenForRead<host::Entity>(entityId)) {
        layer = entity->Layer();
        colour = entity->GetColor();
    }
    host::Database* working = host::WorkingDatabase();
    if (layer.empty() || working == nullptr)
        return;
    // Only a layer created by this call is coloured; one the working drawing already had keeps its
    // own colour.
    bool created = false;
    auto added = host::FindOrAddLayer(*working, layer, &created);
    if (!added || !created || source == nullptr)
        return;
    // A new layer takes the source layer's colour.
    host::Database& plan = source->GetDatabase();
    auto table = host::OpenForRead<host::LayerTable>(plan.LayerTableId());
    auto sourceId = table ? table->GetId(layer) : host::Result<host::ObjectId>(host::Status::KeyNotFound);
    // Lets go of the layer table before the record is opened; the id found in it is already held.
    table = {};
    if (!sourceId)
        return;
    host::Color layerColour;
    if (auto record = host::OpenForRead<host::LayerRecord>(*sourceId))
        layerColour = record->GetColor();
    else
        return;
    if (auto record = host::OpenForWrite<host::LayerRecord>(*added))
        (void)record->SetColor(layerColour);
}

}  // namespace kx3d::members
