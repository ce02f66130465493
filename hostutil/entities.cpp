// Making entities in memory, adding them to model space, and angles as the dialogs show them.
#include "hostutil/entities.h"

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/xline.h"
#include "host/db/symbol_table.h"
#include "host/editor/redraw.h"
#include "host/geom/angles.h"
#include "host/geom/scale3d.h"

#include <cmath>
#include <memory>

namespace {

// Hands a new entity to the caller; the caller owns it from here on.
template <class T>
int HandOver(T** out, std::unique_ptr<T> entity)
{
    *out = entity.release();
    return 0;
}

// Whole degrees as the dialogs round them: truncating value + 0.5 toward zero (so -10.7 is -10),
// then one turn off when that reaches a full turn. Kept in doubles: no integer overflow.
double RoundDialogDegrees(double degrees)
{
    double whole = std::trunc(degrees + 0.5);
    if (whole >= 360.0)
        whole -= 360.0;
    return whole;
}

}  // namespace

extern "C" {

HOSTUTIL_API int ApiComn_CreateLine(host::Line** out, const host::Point3d& start,
                                    const host::Point3d& end)
{
    if (out == nullptr)
        return -1;
    *out = nullptr;
    return host::Guarded(-1, [&] {
        auto line = std::make_unique<host::Line>(start, end);
        line->SetDatabaseDefaults();
        return HandOver(out, std::move(line));
    });
}

HOSTUTIL_API int ApiComn_CreateXLine(host::Xline** out, const host::Point3d& basePoint,
                                     const host::Vector3d& direction)
{
    if (out == nullptr)
        return -1;
    *out = nullptr;
    return host::Guarded(-1, [&] {
        auto xline = std::make_unique<host::Xline>(basePoint, direction);
        xline->SetDatabaseDefaults();
        return HandOver(out, std::move(xline));
    });
}

HOSTUTIL_API int ApiComn_CreateCircle(host::Circle** out, const host::Point3d& center,
                                      double radius)
{
    if (out == nullptr)
        return -1;
    *out = nullptr;
    return host::Guarded(-1, [&] {
        return HandOver(out,
                        std::make_unique<host::Circle>(center, host::Vector3d::kZAxis, radius));
    });
}

HOSTUTIL_API int ApiComn_CreateArc(host::Arc** out, const host::Point3d& center, double radius,
                                   double startAngleRad, double endAngleRad)
{
    if (out == nullptr)
        return -1;
    *out = nullptr;
    return host::Guarded(-1, [&] {
        return HandOver(out, std::make_unique<host::Arc>(center, host::Vector3d::kZAxis, radius,
                                                         startAngleRad, endAngleRad));
    });
}

HOSTUTIL_API int ApiComn_CreateEllipse(host::Entity** out)
{
    // Ellipses are never made here; a null answer keeps callers from using an unset pointer.
    if (out != nullptr)
        *out = nullptr;
    return 0;
}

HOSTUTIL_API int ApiComn_CreateInsert(host::BlockReference** out, const wchar_t* blockName,
                                      const host::Point3d& position, double rotationRad,
                                      double scaleX, double scaleY, double scaleZ)
{
    if (out == nullptr)
        return -1;
    *out = nullptr;
    return host::Guarded(-1, [&] {
        host::Database* db = host::WorkingDatabase();
        if (db == nullptr)
            return 1;
        auto table = db->OpenForRead<host::BlockTable>(db->BlockTableId());
        if (!table)
            return 1;
        if (blockName == nullptr || !table->Has(blockName))
            return 2;
        auto blockId = table->GetId(blockName);
        if (!blockId)
            return 3;
        table.Close();
        auto reference = std::make_unique<host::BlockReference>(position, *blockId);
        (void)reference->SetRotationRad(rotationRad);
        (void)reference->SetScaleFactors(host::Scale3d(scaleX, scaleY, scaleZ));
        return HandOver(out, std::move(reference));
    });
}

HOSTUTIL_API int ApiComn_AddEntity(host::Entity* entity, host::ObjectId* id)
{
    if (entity == nullptr || entity->IsDatabaseResident())
        return -1;
    return host::Guarded(-1, [&] {
        host::Database* db = host::WorkingDatabase();
        if (db == nullptr)
            return 1;
        auto table = db->OpenForRead<host::BlockTable>(db->BlockTableId());
        if (!table)
            return 1;
        table.Close();
        auto space = db->OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
        if (!space)
            return 2;
        // From here the drawing owns the entity, whether the append succeeds or not.
        auto added = space->AppendEntity(std::unique_ptr<host::Entity>(entity));
        space.Close();
        if (!added)
            return host::ReportFailure(
                {added.status(), L"the entity could not be added to model space"}, 3);
        if (id != nullptr)
            *id = *added;
        if (!host::OpenForRead<host::Entity>(*added))
            return 1;
        (void)host::Redraw(*added, static_cast<int>(host::RedrawMode::Show));
        return 0;
    });
}

HOSTUTIL_API double ApiComn_ConvToRadian(double degrees)
{
    return RoundDialogDegrees(degrees) * host::kPi / 180.0;
}

HOSTUTIL_API double ApiComn_ConvToAngle(double radians)
{
    if (radians == 0.0)
        return 0.0;
    return RoundDialogDegrees(radians / host::kPi * 180.0);
}

}  // extern "C"
