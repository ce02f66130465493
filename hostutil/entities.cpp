// Making entities in memory, adding them to model space, and angles as the dialogs show them.
#include "hostutil/entities.h"
#include "hostutil/entities_core.h"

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

namespace hostutil {

std::unique_ptr<host::Line> MakeLine(const host::Point3d& start, const host::Point3d& end)
{
    auto line = std::make_unique<host::Line>(start, end);
    line->SetDatabaseDefaults();
    return line;
}

std::unique_ptr<host::Xline> MakeXline(const host::Point3d& basePoint,
                                       const host::Vector3d& direction)
{
    auto xline = std::make_unique<host::Xline>(basePoint, direction);
    xline->SetDatabaseDefaults();
    return xline;
}

std::unique_ptr<host::Circle> MakeCircle(const host::Point3d& center, double radius)
{
    return std::make_unique<host::Circle>(center, host::Vector3d::kZAxis, radius);
}

std::unique_ptr<host::Arc> MakeArc(const host::Point3d& center, double radius, double startAngleRad,
                                   double endAngleRad)
{
    return std::make_unique<host::Arc>(center, host::Vector3d::kZAxis, radius, startAngleRad,
                                       endAngleRad);
}

InsertMaking MakeInsert(std::unique_ptr<host::BlockReference>& reference,
                        std::wstring_view blockName, const host::Point3d& position,
                        double rotationRad, const host::Scale3d& scale)
{
    reference.reset();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return InsertMaking::NoBlockTable;
    auto table = db->OpenForRead<host::BlockTable>(db->BlockTableId());
    if (!table)
        return InsertMaking::NoBlockTable;
    if (!table->Has(blockName))
        return InsertMaking::NoBlock;
    auto blockId = table->GetId(blockName);
    if (!blockId)
        return InsertMaking::NoBlockId;
    table.Close();
    reference = std::make_unique<host::BlockReference>(position, *blockId);
    (void)reference->SetRotationRad(rotationRad);
    (void)reference->SetScaleFactors(scale);
    return InsertMaking::Made;
}

EntityAdding AddToModelSpace(std::unique_ptr<host::Entity>& entity, host::ObjectId& id)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return EntityAdding::NoBlockTable;
    auto table = db->OpenForRead<host::BlockTable>(db->BlockTableId());
    if (!table)
        return EntityAdding::NoBlockTable;
    table.Close();
    auto space = db->OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return EntityAdding::NoModelSpace;
    // From here the drawing owns the entity, whether the append succeeds or not.
    auto added = space->AppendEntity(std::move(entity));
    space.Close();
    if (!added) {
        (void)host::ReportFailure({added.status(), L"the entity could not be added to model space"},
                                  0);
        return EntityAdding::AppendFailed;
    }
    id = *added;
    if (!host::OpenForRead<host::Entity>(*added))
        return EntityAdding::NotRedrawn;
    (void)host::Redraw(*added, static_cast<int>(host::RedrawMode::Show));
    return EntityAdding::Added;
}

double DialogDegreesToRadians(double degrees)
{
    return RoundDialogDegrees(degrees) * host::kPi / 180.0;
}

double RadiansToDialogDegrees(double radians)
{
    if (radians == 0.0)
        return 0.0;
    return RoundDialogDegrees(radians / host::kPi * 180.0);
}

}  // namespace hostutil

extern "C" {

HOSTUTIL_API int ApiComn_CreateLine(host::Line** out, const host::Point3d& start,
                                    const host::Point3d& end)
{
    if (out == nullptr)
        return -1;
    *out = nullptr;
    return host::Guarded(-1, [&] {
        *out = hostutil::MakeLine(start, end).release();
        return 0;
    });
}

HOSTUTIL_API int ApiComn_CreateXLine(host::Xline** out, const host::Point3d& basePoint,
                                     const host::Vector3d& direction)
{
    if (out == nullptr)
        return -1;
    *out = nullptr;
    return host::Guarded(-1, [&] {
        *out = hostutil::MakeXline(basePoint, direction).release();
        return 0;
    });
}

HOSTUTIL_API int ApiComn_CreateCircle(host::Circle** out, const host::Point3d& center,
                                      double radius)
{
    if (out == nullptr)
        return -1;
    *out = nullptr;
    return host::Guarded(-1, [&] {
        *out = hostutil::MakeCircle(center, radius).release();
        return 0;
    });
}

HOSTUTIL_API int ApiComn_CreateArc(host::Arc** out, const host::Point3d& center, double radius,
                                   double startAngleRad, double endAngleRad)
{
    if (out == nullptr)
        return -1;
    *out = nullptr;
    return host::Guarded(-1, [&] {
        *out = hostutil::MakeArc(center, radius, startAngleRad, endAngleRad).release();
        return 0;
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
        std::unique_ptr<host::BlockReference> reference;
        // A null name finds no block; the block table is still looked at first.
        const hostutil::InsertMaking made = hostutil::MakeInsert(
            reference, blockName != nullptr ? std::wstring_view(blockName) : std::wstring_view(),
            position, rotationRad, host::Scale3d(scaleX, scaleY, scaleZ));
        *out = reference.release();
        return static_cast<int>(made);
    });
}

HOSTUTIL_API int ApiComn_AddEntity(host::Entity* entity, host::ObjectId* id)
{
    if (entity == nullptr || entity->IsDatabaseResident())
        return -1;
    return host::Guarded(-1, [&] {
        std::unique_ptr<host::Entity> owned(entity);
        // Whatever the drawing did not take stays the caller's, on every path.
        struct GiveBack {
            std::unique_ptr<host::Entity>& entity;
            ~GiveBack() { (void)entity.release(); }
        } giveBack{owned};
        host::ObjectId added;
        const hostutil::EntityAdding result = hostutil::AddToModelSpace(owned, added);
        if (id != nullptr && !added.IsNull())
            *id = added;
        return result == hostutil::EntityAdding::NotRedrawn ? 1 : static_cast<int>(result);
    });
}

HOSTUTIL_API double ApiComn_ConvToRadian(double degrees)
{
    return hostutil::DialogDegreesToRadians(degrees);
}

HOSTUTIL_API double ApiComn_ConvToAngle(double radians)
{
    return hostutil::RadiansToDialogDegrees(radians);
}

}  // extern "C"
