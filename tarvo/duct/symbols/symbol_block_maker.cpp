// The symbol block steps every maker and builder of the duct route core shares.
#include "tarvo/duct/symbols/symbol_block_maker.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/params/symbol_values.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tarvo::duct::symbols {
namespace {

// A new, empty definition of that name with its origin at the route point; nullopt when the
// block table cannot be written.
std::optional<host::ObjectId> AddDefinition(const std::wstring& name)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return std::nullopt;
    auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!table)
        return std::nullopt;
    auto record = std::make_unique<host::BlockRecord>(name);
    (void)record->SetOrigin(host::Point3d());
    auto added = table->Add(std::move(record));
    if (!added)
        return std::nullopt;
    return *added;
}

// The fill, run with the definition open for write; nullopt when it cannot be opened. A fill
// that throws takes its definition with it before the exception goes on to the caller.
std::optional<double> Fill(host::ObjectId definition, const SymbolFill& fill)
{
    try {
        auto record = host::OpenForWrite<host::BlockRecord>(definition);
        if (!record)
            return std::nullopt;
        return fill(*record);
    } catch (...) {
        hostutil::EraseBlockIfUnreferenced(definition);
        throw;
    }
}

// The name the definition has now (a fill may not rename it, but the reference must name the
// block that was filled).
std::optional<std::wstring> NameOf(host::ObjectId definition)
{
    auto record = host::OpenForRead<host::BlockRecord>(definition);
    if (!record)
        return std::nullopt;
    return std::wstring(record->Name());
}

void PlaceArmEnds(const SymbolBlockRequest& request, double scale, double rotationDeg)
{
    const host::Point3d& at = request.insertion;
    for (host::Point3d* end : request.armEnds) {
        end->x = end->x * scale + at.x;
        end->y = end->y * scale + at.y;
        if (!request.turnArmEnds || rotationDeg == 0.0)
            continue;
        if (std::hypot(end->x - at.x, end->y - at.y) > kArmEndTurnTolerance)
            (void)RootComn_2PointRotation(at, *end, rotationDeg);
    }
}

}  // namespace

SymbolBlockRequest SymbolRequest(std::wstring_view prefix, const host::Point3d& insertion,
                                 bool scaleByDisplayFactor, std::span<host::Point3d* const> armEnds)
{
    SymbolBlockRequest request;
    request.prefix = prefix;
    request.insertion = insertion;
    request.scaleByDisplayFactor = scaleByDisplayFactor;
    request.armEnds = armEnds;
    return request;
}

int MakeSymbolBlock(std::unique_ptr<host::BlockReference>& out, const SymbolBlockRequest& request,
                    const SymbolFill& fill)
{
    const std::optional<std::wstring> name =
        hostutil::FreeBlockName(request.prefix, kSymbolNameWidth);
    if (!name)
        return -1;
    const std::optional<host::ObjectId> definition = AddDefinition(*name);
    if (!definition)
        return -1;

    for (host::Point3d* end : request.armEnds)
        *end = host::Point3d();
    const std::optional<double> rotationDeg = Fill(*definition, fill);
    const std::optional<std::wstring> filledName = NameOf(*definition);
    std::unique_ptr<host::BlockReference> reference;
    if (!rotationDeg || !filledName ||
        hostutil::MakeInsert(reference, *filledName, request.insertion, 0.0, host::Scale3d(1.0)) !=
            hostutil::InsertMaking::Made ||
        reference->ReferencedBlockId() != *definition) {
        hostutil::EraseBlockIfUnreferenced(*definition);
        return -1;
    }

    const double factor = DuctCore_GetDisplayScale();
    const double scale = request.scaleByDisplayFactor && factor != 0.0 ? factor : 1.0;
    if (scale != 1.0)
        (void)reference->SetScaleFactors(host::Scale3d(scale));
    (void)reference->SetRotationRad(request.wholeDegreeRotation
                                        ? ApiComn_ConvToRadian(*rotationDeg)
                                        : host::DegToRad(DuctCore_Round3(*rotationDeg)));
    PlaceArmEnds(request, scale, *rotationDeg);
    out = std::move(reference);
    return 0;
}

}  // namespace tarvo::duct::symbols
