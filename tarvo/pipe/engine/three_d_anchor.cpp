// The 3D-drawing anchor of a pipe route.
#include "tarvo/pipe/engine/three_d_anchor.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_texts.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/pipe/engine/fittings/part_picks.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/scale3d.h"

#include <memory>

namespace {

// The anchor's KX_ATTR rows are written a second time under this name, so the two records start
// out identical.
constexpr wchar_t kAnchorApp[] = L"KX_3DDWG";
constexpr wchar_t kEquipmentLink[] = L"0|||01||1|";

// A 3D solid or surface: the host keeps both whole, surfaces as entities of their DXF name.
bool IsSolidOrSurface(host::ObjectId id)
{
    // An entity that cannot be opened counts as neither solid nor surface, so no anchor is made on
    // it.
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return false;
    if (entity->IsKindOf(host::Solid3d::Type()))
        return true;
    // The word may stand anywhere in the name, so PLANESURFACE and LOFTEDSURFACE match as well as
    // SURFACE.
    return entity->Class().DxfName().find(L"SURFACE") != std::wstring_view::npos;
}

}  // namespace

// Works in a fixed order: find the entity, create the block, give it its point, insert it by name,
// then attach the records. Each failure before the insert is in the drawing ends with the null id;
// the results of the record writes are ignored.
host::ObjectId PipeComn_MakeThreeDAnchor(const host::Point3d& point)
{
    host::ObjectId under;
    PipeComn_PickSolidAtPoint(under, point);
    // An entity that already carries KX_ATTR is turned away, so an existing part is not given a
    // second anchor here.
    if (under.IsNull() || hostutil::HasXData(under, L"KX_ATTR") || !IsSolidOrSurface(under))
        return {};
    host::Database* db = host::WorkingDatabase();
    const auto name = hostutil::FreeBlockName(L"KK", 4);
    if (db == nullptr || !name)
        return {};
    const auto blockId = tarvo::AddBlockTo(*db, *name);
    if (!blockId)
        return {};
    (void)host::FindOrAddLayer(*db, KXCONECT_LAYER, nullptr);
    {
        // The inner scope ends the write access to the block before MakeInsert refers to it by
        // name.
        auto block = host::OpenForWrite<host::BlockRecord>(*blockId);
        if (!block)
            return {};
        auto port = std::make_unique<host::PointEntity>(host::Point3d(0, 0, 0));
        (void)port->SetLayer(KXCONECT_LAYER);
        (void)block->AppendEntity(std::move(port));
    }
    // The insert lies at z 0; the clicked z is kept only as text in the S401 row below. A click at
    // (100, 200, 2500) gives an insert at (100, 200, 0).
    std::unique_ptr<host::BlockReference> reference;
    if (hostutil::MakeInsert(reference, *name, host::Point3d(point.x, point.y, 0.0), 0.0,
                             host::Scale3d(1.0, 1.0, 1.0)) != hostutil::InsertMaking::Made)
        return {};
    // The local pointer still owns the insert here, so a failed add destroys it on return; after
    // success it is released, because the drawing's entity must not be deleted with the pointer.
    host::ObjectId anchor;
    if (RuleComn_addEntity(reference.get(), &anchor) != 0 || anchor.IsNull())
        return {};
    (void)reference.release();
    const std::wstring elevation = KxceComn_FormatReal(point.z, 2);
    const host::StringList rows = {L"2|||", host::Format(L"S401|%s|1|1|21|1|", elevation),
                                   L"SPP1|P,,,,,0,E|1|1|25|1|"};
    (void)hostutil::WriteXDataStrings(anchor, L"KX_LINK", host::StringList{kEquipmentLink});
    (void)hostutil::WriteXDataStrings(anchor, L"KX_ATTR", rows);
    (void)hostutil::WriteXDataStrings(anchor, kAnchorApp, rows);
    return anchor;
}
