// The shared steps of the in-place redraws of fitting block references.
#include "tarvo/duct/plan/inplace_redraw_frame.h"

#include "kxcomn/data/points_angles.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/block_record.h"
#include "host/db/class_info.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/point_vector.h"

namespace {

// Runs a redraw through two callbacks: draw fills the definition, the outputs and the rotation,
// write then stores the parameters, and the reference is moved and turned last. The small helpers
// give callers arm directions, the reference's layer and its line weight. The engine state
// supplies the display factor and the rebuild mode.
constexpr wchar_t kNoLayerName[] = L"byblock";

}  // namespace

namespace tarvo::duct::plan {

int RedrawReferenceInPlace(
    host::Entity* entity, const InPlacePlacement& placement, std::span<host::Point3d* const> outputs,
    const std::function<void(host::BlockRecord&, const host::BlockReference&, double&)>& draw,
    const std::function<int(host::ObjectId, double)>& write)
{
    auto* reference = entity != nullptr ? host::Cast<host::BlockReference>(entity) : nullptr;
    if (reference == nullptr)
        return -1;
    double rotationDeg = 0.0;
    {
        // The inner scope ends the write access to the definition before the reference itself is
        // changed.
        auto record = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        if (!record)
            return -1;
        draw(*record, *reference, rotationDeg);
        // By now the definition is redrawn and the outputs hold block coordinates. write sees the
        // unrounded rotation, while the reference gets it rounded.
        if (const int written = write(record->Id(), rotationDeg); written != 0)
            return written;
    }
    if (placement.position != nullptr)
        (void)reference->SetPosition(*placement.position);
    (void)reference->SetRotationRad(KxceComn_DegToRad(DuctCore_Round3(rotationDeg)));

    // Read after the move, so the points follow the new position when one was given.
    const host::Point3d origin = reference->Position();
    const double factor = DuctEngine().route.DisplayFactor;
    // The single-line symbols are drawn in symbol units: in the drawing their connection points
    // lie display-factor times as far from the insertion point.
    const double scale = placement.inSymbolUnits && factor != 0.0 ? factor : 1.0;
    for (host::Point3d* output : outputs) {
        // With factor 50 and origin (1000, 2000), a symbol point (3, 0) becomes (1150, 2000); z is
        // not touched.
        output->x = output->x * scale + origin.x;
        output->y = output->y * scale + origin.y;
    }
    return 0;
}

double ArmDirection(const host::Point3d& centre, const host::Point3d& armPoint)
{
    // The arm point goes first: the angle runs from the second argument to the first.
    return RootComn_Get2PointAngle(armPoint, centre);
}

host::ObjectId ReferenceLayerId(const host::BlockReference& reference,
                                const host::BlockRecord& record)
{
    if (const host::ObjectId layer = reference.LayerId(); !layer.IsNull())
        return layer;
    host::Database* db = record.GetDatabase();
    if (db == nullptr)
        return {};
    auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId());
    if (!table)
        return {};
    auto layer = table->GetId(reference.Layer());
    return layer ? *layer : host::ObjectId();
}

std::wstring ReferenceLayerName(const host::BlockReference& reference)
{
    return reference.Layer().empty() ? std::wstring(kNoLayerName) : reference.Layer();
}

const void* LineWeightHolder(const host::BlockReference& reference, int& lineWeight)
{
    if (DuctEngine().fittingRebuildMode == 0)
        return nullptr;
    // The returned pointer aims at the caller's variable, which must outlive its use.
    lineWeight = static_cast<int>(reference.GetLineWeight());
    return &lineWeight;
}

}  // namespace tarvo::duct::plan
