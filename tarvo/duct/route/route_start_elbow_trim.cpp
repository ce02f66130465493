// An elbow drawn as LJD121K in representation 1 or 2 can carry extra connection marks (the
// corner between its arms); a route starting on it must only see the two arm ends.
#include "tarvo/duct/route/route_start_elbow_trim.h"

#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct ElbowTrimMark {
    host::ObjectId id;
    double distance = 0.0;
};

}  // namespace

int DuctCore_TrimElbowConnectPoints(host::ObjectId object)
{
    if (object.IsNull() || DuctCore_GetDuctParaByKey(object, L"複線PG:") != L"LJD121K")
        return 0;
    const int vsNo = DuctCore_GetVsNo(object);
    if (vsNo != 1 && vsNo != 2)
        return 0;
    host::ObjectId blockId;
    {
        auto reference = host::OpenForRead<host::BlockReference>(object);
        if (!reference)
            return -1;
        blockId = reference->BlockRecordId();
    }
    std::vector<ElbowTrimMark> marks;
    {
        auto block = host::OpenForRead<host::BlockRecord>(blockId);
        if (!block)
            return -1;
        const host::Point3d base = block->Origin();
        for (host::ObjectId member : block->EntityIds()) {
            auto point = host::OpenForRead<host::PointEntity>(member);
            if (point && host::CompareCaseless(point->Layer(), KXCONECT_LAYER) == 0)
                marks.push_back({member, point->Position().DistanceTo(base)});
        }
    }
    if (marks.size() <= 2)
        return 0;
    // Farthest first; of equals the earlier mark stays.
    std::stable_sort(marks.begin(), marks.end(), [](const ElbowTrimMark& a, const ElbowTrimMark& b) {
        return a.distance > b.distance;
    });
    for (std::size_t i = 2; i < marks.size(); ++i) {
        auto point = host::OpenForWrite<host::PointEntity>(marks[i].id);
        if (point)
            (void)point->Erase();
    }
    return 1;
}
