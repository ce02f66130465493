// The route network search: the refusal in a section drawing, the end connections, and the two
// walks (the first finds one end of the run, the second walks back over it to the other end).
#include "tarvo/routeedit/rework/route_network_search.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/log_options.h"
#include "tarvo/rack/rack_piece_kinds.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/routeedit/rework/rectangular_duct_continuation.h"
#include "tarvo/routeedit/rework/route_end_connections.h"
#include "tarvo/duct/core/route_search_switches.h"
#include "tarvo/routeedit/rework/route_walk.h"
#include "tarvo/routeedit/rework/search_member_index.h"
#include "tarvo/duct/core/search_part_record.h"
#include "tarvo/routeedit/rework/stand_run_trim.h"
#include "tarvo/routeedit/rework/two_point_order.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"

#include <algorithm>

namespace {

constexpr int kSearchRefusedInSection = -5;
constexpr int kSearchNoGroup = -8;
constexpr int kSearchEquipmentWithStands = -1;
constexpr wchar_t kSearchRefusedText[] = L"\n断面側ではこの操作は出来ません。";

// The stand first step: a piece picked with the stand flag takes the symbol at its near point
// into the main list and the parts around that symbol (one level) into the sub list.
int StandFirstStep(const host::ObjectIdList& members, host::ObjectId part,
                   const host::Point3d& nearPoint, RouteWalk& second)
{
    const int code = GetPartSymbolCode(part);
    if (code == 0)
        return kSearchEquipmentWithStands;
    if (code != 1 && code != 2)
        return 0;
    host::ObjectIdList symbols;
    int count = 0;
    (void)RootComn_GetConnectBlock7(members, part, nearPoint, symbols, &count, 2, 1);
    if (symbols.empty())
        return 0;
    const host::ObjectId symbol = symbols.front();
    second.main.push_back(symbol);
    for (int partClass : {1, 2}) {
        host::ObjectIdList around;
        (void)RootComn_GetConnectBlock4(members, symbol, around, partClass, 1);
        for (host::ObjectId id : around)
            if (id != part)
                IdArray_AddUnique(second.sub, id);
    }
    return 0;
}

}  // namespace

int RouteEdit_SearchRoute(int mode, int option, int routeKind, host::ObjectId part,
                          host::ObjectId target, const host::Point3d& pickPoint, int /*spare*/,
                          host::ObjectIdList& main, host::ObjectIdList& sub, int standFlag,
                          int targetFlag)
{
    main.clear();
    sub.clear();
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
            CSecCtrl::kSectionDrawingRole &&
        tarvo::rack::SectionEditMode == 0) {
        host::Print(kSearchRefusedText);
        return kSearchRefusedInSection;
    }
    if (mode == 2 || mode == 3)
        return RouteEdit_CollectEndConnections(routeKind, part, main, sub);

    const host::ObjectId group = RuleComn_getGroupID(part, routeKind);
    host::ObjectIdList members;
    if (group.IsNull() || RootComn_GetGroupMember(group, members) != 0)
        return kSearchNoGroup;
    host::Point3d nearPoint, farPoint;
    const int ordered = OrderTwoConnectPoints(part, pickPoint, nearPoint, farPoint);
    if (ordered < 0)
        return ordered;
    const bool passEquipment = mode == 4 && KxceComn_IsOptionOn(L"QM_PICKUP");
    // QM_PICKUP makes a mode-4 walk a mode-1 walk; without it the first walk of mode 4 goes on
    // through every symbol the re-make dispatch lets it pass.
    const int walkMode = mode == 0 ? 0 : (mode == 4 && !passEquipment ? 4 : 1);
    const bool connectionSearch = ConnectionSearchFlag != 0 && targetFlag == 0;

    // Every member's connection points are read once here instead of in every step's queries;
    // symbol codes, end heights, the precision setting and the connection queries' points,
    // names and kinds once when first asked.
    const SearchMemberIndex index(members);
    const SearchPartRecordScope partRecord;
    const kxcomn::route::SharedPartFactsScope sharedFacts;
    RouteWalk second;
    second.members = &members;
    second.index = &index;
    second.routeKind = routeKind;
    second.mode = walkMode;
    second.target = target;
    second.passEquipment = passEquipment;
    if (standFlag != 0) {
        const int first = StandFirstStep(members, part, nearPoint, second);
        if (first != 0)
            return first;
        second.current = part;
        second.point = farPoint;
    } else {
        RouteWalk first;
        first.members = &members;
        first.index = &index;
        first.routeKind = routeKind;
        first.mode = walkMode;
        first.target = target;
        first.passEquipment = passEquipment;
        first.firstVariant = mode != 0;
        first.stepOption = (mode != 0 && connectionSearch) ? 1 : 0;
        first.current = part;
        first.point = nearPoint;
        RouteEdit_RunWalk(first);
        if (!first.stop.IsNull() && first.stop != first.endedAt)
            second.main.push_back(first.stop);
        IdArray_AppendUnique(second.main, first.main2);
        second.sub = first.sub2;
        second.current = first.endedAt;
        host::Point3d startNear, startFar;
        second.point = OrderTwoConnectPoints(first.endedAt, first.endPoint, startNear,
                                             startFar) < 0
                           ? first.endPoint
                           : startFar;
    }
    if (mode == 0) {
        second.stepOption = option != 0 ? 1 : 0;
        second.stopAtTarget = standFlag != 0;
    } else {
        second.stepOption = 2;
        second.targetMark = option == 2 ? 1 : (connectionSearch ? 2 : 0);
    }
    RouteEdit_RunWalk(second);

    int result = 0;
    if (mode == 0 && option != 0 && !second.main.empty() &&
        std::find(second.main.begin(), second.main.end(), target) == second.main.end())
        result = 1;
    if (standFlag != 0) {
        RouteEdit_TrimRunAtStandSymbol(second.main, second.sub, main, sub);
    } else {
        main = second.main;
        sub = second.sub;
    }
    if (mode == 0 && KxceComn_IsOptionOn(L"DUCT_KAKU_HT_CONTINUE"))
        RouteEdit_ContinueRectangularDuctRun(main, sub);
    return result;
}
