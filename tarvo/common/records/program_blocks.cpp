// The program blocks of a drawing as the reactors and repairs read them: the block test, the
// connection points of an open part, the route kind of its link record, the switches the route
// engines set while they change blocks themselves, and the S475 rule of an erasure.
#include "tarvo/common/records/program_blocks.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>

namespace tarvo {

bool& MirrorWatch()
{
    static bool on = true;
    return on;
}

namespace {

bool& AppendedHandlingOff()
{
    static bool off = false;
    return off;
}

}  // namespace

void SuspendAppendedPartHandling(bool suspend)
{
    AppendedHandlingOff() = suspend;
}

bool AppendedPartHandlingSuspended()
{
    return AppendedHandlingOff();
}

bool IsProgramBlock(const host::DbObject& object)
{
    const auto* reference = host::Cast<host::BlockReference>(&object);
    if (reference == nullptr)
        return false;
    if (ApiComn_extractAttributesArray(&object, L"KX_ATTR", nullptr) == 0)
        return true;
    // A block without attributes counts when it has exactly one connection point. The object is
    // the one a notification hands over, still open for its change: its points are read through
    // it (its block definition), not by its id, which does not open while it is notified.
    return OpenPartConnectPoints(*reference).size() == 1;
}

std::vector<host::Point3d> OpenPartConnectPoints(const host::Entity& part)
{
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(const_cast<host::Entity*>(&part), points, KXCONECT_LAYER.c_str(),
                               nullptr) != 0)
        points.clear();
    return points;
}

void ClearS475AfterErase(host::ObjectIdList& erasedParts)
{
    // Erased parts and the groups they were in are read as they were before the erasure.
    host::ObjectIdList roots;
    KxComn_openErased(true);
    for (const host::ObjectId part : erasedParts)
        for (const host::Point3d& point : tarvo::ConnectPointsOf(part)) {
            host::ObjectIdList touching;
            (void)RuleComn_getGroupRootIDs(point, part, touching, 1, 1);
            for (const host::ObjectId root : touching)
                if (std::find(roots.begin(), roots.end(), root) == roots.end())
                    roots.push_back(root);
        }
    KxComn_openErased(false);
    erasedParts.clear();
    for (const host::ObjectId root : roots)
        ClearS475(root);
}

void ClearS475(host::ObjectId root)
{
    host::StringList record;
    if (ApiComn_extractAttributesArrayID(root, L"KX_ATTR", &record, false) != 0)
        return;
    if (SetAttributeValue(record, L"S475", L"-"))
        (void)ApiComn_appendAttributesArray(root, L"KX_ATTR", &record, false);
}

int LinkKindOf(host::ObjectId id)
{
    host::StringList link;
    if (ApiComn_extractAttributesArrayID(id, L"KX_LINK", &link, true) != 0 || link.empty())
        return -1;
    return host::WtoI(host::Split(link.front(), L"|").front());
}

}  // namespace tarvo
