// The connection-line fix of generated fitting definitions.
#include "tarvo/duct/shelter_connect_lines.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::duct {
namespace {

// The side test leaves the side undecided for a point on the line (within 0.1 of a horizontal
// or vertical one).
constexpr int kOnTheLine = 0;

bool PassesThrough(const host::Point3d& start, const host::Point3d& end, const host::Point3d& p)
{
    return RuleComn_isSide1(start, end, p) == kOnTheLine;
}

// Lines on these three layers keep their layer; since the shelter layer is one of them, a second
// run leaves the lines already moved as they are.
bool IsParkedLayer(const std::wstring& layer)
{
    return host::EqualCaseless(layer, KXHIDE_LAYER) ||
           host::EqualCaseless(layer, KXPRIMARY_LAYER) ||
           host::EqualCaseless(layer, KXSHELTER_LAYER);
}

}  // namespace

// Works in two passes over one list of ids, because a line can come before its connection points
// in the record. Returns -1 when the record is not open for writing or an entity cannot be read;
// both are found before the first layer change, so a failure leaves the definition as it was.
int ParkLinesThroughConnectPoints(host::BlockRecord& record)
{
    if (!record.IsWriteEnabled())
        return -1;
    const host::ObjectIdList ids = record.EntityIds();
    std::vector<host::Point3d> connectPoints;
    for (const host::ObjectId id : ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            return -1;
        const auto* point = dynamic_cast<const host::PointEntity*>(&*entity);
        if (point != nullptr && host::EqualCaseless(point->Layer(), KXCONECT_LAYER))
            connectPoints.push_back(point->Position());
    }
    for (const host::ObjectId id : ids) {
        auto line = host::OpenForWrite<host::Line>(id);
        // A line that does not open for writing is passed over and the result stays 0, unlike a
        // failed read in the first pass.
        if (!line || IsParkedLayer(line->Layer()))
            continue;
        for (const host::Point3d& p : connectPoints) {
            if (PassesThrough(line->Start(), line->End(), p)) {
                // The layer has to exist in the line's database before the line is put on it.
                if (host::Database* db = line->GetDatabase())
                    (void)host::FindOrAddLayer(*db, KXSHELTER_LAYER);
                (void)line->SetLayer(KXSHELTER_LAYER);
                // One point is enough: with three points and a hit on the first, the other two are
                // not tested.
                break;
            }
        }
    }
    return 0;
}

}  // namespace tarvo::duct

int DuctFit_ShelterConnectLines(host::BlockRecord& record)
{
    return tarvo::duct::ParkLinesThroughConnectPoints(record);
}
