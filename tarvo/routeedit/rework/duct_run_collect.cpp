// A duct run collected on both sides of a picked part.
#include "tarvo/routeedit/rework/duct_run_collect.h"

#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/routeedit/rework/connected_walks.h"
#include "tarvo/routeedit/rework/two_point_order.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"

namespace {

constexpr int kRefusedInSection = -5;
constexpr int kListsOnlyOption = 1;
constexpr wchar_t kRefusedInSectionText[] = L"\n断面側ではこの操作は出来ません。";

void CollectOneSide(int routeKind, const host::ObjectIdList& members, host::ObjectId part,
                    const host::Point3d& at, host::ObjectIdList& main, host::ObjectIdList& sub,
                    host::ObjectIdList& workSymbols, host::ObjectIdList& workOthers)
{
    workSymbols.clear();
    workOthers.clear();
    host::ObjectId found;
    CollectAtSearchPoint(routeKind, members, part, at, workSymbols, workOthers, found);
    IdArray_AppendUnique(main, workSymbols);
    IdArray_AppendUnique(sub, workOthers);
}

}  // namespace

int RouteEdit_CollectBothSides(int /*mode*/, int /*option*/, int routeKind, host::ObjectId group,
                               host::ObjectId part, host::ObjectId /*target*/,
                               const host::Point3d& nearPoint, const host::Point3d& farPoint,
                               host::ObjectIdList& main, host::ObjectIdList& sub,
                               host::ObjectId& endPart, host::ObjectId& stopPart,
                               host::ObjectIdList& workSymbols, host::ObjectIdList& workOthers,
                               host::Point3d& endPoint)
{
    main.clear();
    sub.clear();
    endPart = host::ObjectId{};
    stopPart = host::ObjectId{};
    endPoint = host::Point3d{};
    host::ObjectIdList members;
    if (RootComn_GetGroupMember(group, members) != 0)
        return -1;
    CollectOneSide(routeKind, members, part, nearPoint, main, sub, workSymbols, workOthers);
    IdArray_AddUnique(main, part);
    CollectOneSide(routeKind, members, part, farPoint, main, sub, workSymbols, workOthers);
    return 0;
}

int RouteEdit_CollectDuctRun(int mode, int option, int routeKind, host::ObjectId part,
                             host::ObjectId target, const host::Point3d& pick, int /*spare*/,
                             host::ObjectIdList& main, host::ObjectIdList& sub)
{
    main.clear();
    sub.clear();
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
        CSecCtrl::kSectionDrawingRole) {
        host::Print(kRefusedInSectionText);
        return kRefusedInSection;
    }
    if (option == kListsOnlyOption)
        return 0;
    host::Point3d nearPoint;
    host::Point3d farPoint;
    const int ordered = OrderTwoConnectPoints(part, pick, nearPoint, farPoint);
    if (ordered < 0)
        return ordered;
    host::ObjectId endPart;
    host::ObjectId stopPart;
    host::ObjectIdList workSymbols;
    host::ObjectIdList workOthers;
    host::Point3d endPoint;
    (void)RouteEdit_CollectBothSides(mode, option, routeKind, RuleComn_getGroupID(part, routeKind),
                                     part, target, nearPoint, farPoint, main, sub, endPart,
                                     stopPart, workSymbols, workOthers, endPoint);
    return 0;
}
