// The route symbols of two joined pieces, taken before the join and put back after it.
#include "tarvo/routeedit/edit/route_mark_carry.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/routeedit/edit/rebuild/run_merge.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

void RouteEdit_CollectMarks(host::ObjectId a, host::ObjectId b,
                            tarvo::routeedit::RouteMarkLists& lists)
{
    // The merge reads the palette's keep switch; the caller's decision stands for it here.
    const tarvo::annotation::ScopedValue<bool> keep(tarvo::duct::DuctOptions().keepRouteSymbols,
                                                    true);
    // The scoped value above has to be alive during this call, because the merge reads the switch
    // while it runs.
    MergeRouteRunStates(a, b, lists.copies, lists.linePoints, lists.gapPoints);
}

int RouteEdit_PlaceMarks(int mode, const host::Point3d& point,
                         tarvo::routeedit::RouteMarkLists& lists)
{
    // The copies are taken out before any test, so the early returns below also leave the lists
    // empty. Copies that are not placed are freed with this local list.
    tarvo::routeedit::EntityCopies copies = std::move(lists.copies);
    lists = {};
    host::Database* db = host::WorkingDatabase();
    if (mode != tarvo::routeedit::kPlaceRouteSymbols || db == nullptr)
        return -1;
    auto space = host::OpenForWrite<host::BlockRecord>(db->CurrentSpaceId());
    if (!space)
        return -1;
    // A pure shift without turn or scale: with point (100, 200, 0), a symbol at (10, 5, 0) in
    // block coordinates lands at (110, 205, 0).
    const host::Matrix3d toWorld = host::Matrix3d::Translation(point - host::Point3d());
    int placed = 0;
    for (std::unique_ptr<host::Entity>& copy : copies) {
        if (!copy || !host::EqualCaseless(copy->Layer(), KXRTSIGN_LAYER))
            continue;
        copy->TransformBy(toWorld);
        // The drawing's space takes over the copy. A failed append is not counted and does not
        // stop the loop, so 0 means that the space was open but no symbol went in.
        if (space->AppendEntity(std::move(copy)))
            ++placed;
    }
    return placed;
}
