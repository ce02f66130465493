// 3D records kept through a route-piece rebuild, and the 3D-view reports of the duct engine.
#include "tarvo/duct/core/route_3d_links.h"

#include "hostutil/xdata_core.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <array>
#include <optional>
#include <string_view>

namespace {

// Written back in this order.
constexpr std::array<std::wstring_view, 3> k3DRecords = {L"KX_ZDIR3D", L"KX_ROTATE3D",
                                                         L"KX_CONNECT3D"};

bool InSectionDocument()
{
    return CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current());
}

host::Point3d ReadPoint(const host::StringList& list, std::size_t at)
{
    return host::Point3d(host::WtoF(list[at]), host::WtoF(list[at + 1]), host::WtoF(list[at + 2]));
}

double PieceLength(host::ObjectId piece)
{
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return 0.0;
    return start.DistanceTo(end);
}

}  // namespace

void DuctCore_StretchConnect3D(host::StringList& connect3d, double delta)
{
    if (delta == 0.0 || connect3d.size() < 6)
        return;
    const host::Point3d start = ReadPoint(connect3d, 0);
    const host::Point3d end = ReadPoint(connect3d, 3);
    const host::Vector3d along = end - start;
    if (along.IsZeroLength())
        return;
    const host::Point3d moved = end + along.Normal() * delta;
    connect3d[3] = host::Format(L"%.15g", moved.x);
    connect3d[4] = host::Format(L"%.15g", moved.y);
    connect3d[5] = host::Format(L"%.15g", moved.z);
}

namespace tarvo::duct {

host::ObjectId RootMergeKeep3D(RouteLineMaker maker, int stretch, host::ObjectId piece,
                               host::Point3d& first, const host::Point3d& second, int mergeMode,
                               int groupOption)
{
    host::Point3d oldStart;
    host::Point3d oldEnd;
    const bool oldEnds = RuleComn_rootPoint(piece, oldStart, oldEnd, false) == 0;
    std::array<std::optional<host::StringList>, k3DRecords.size()> records;
    for (std::size_t i = 0; i < k3DRecords.size(); ++i)
        records[i] = hostutil::XDataStrings(piece, k3DRecords[i]);
    // A piece turned in 3D is rebuilt from its old end.
    if (records[1] && oldEnds)
        first = oldEnd;

    const double oldLength = oldStart.DistanceTo(oldEnd);
    const host::ObjectId rebuilt =
        RuleComn_rootMerge(maker, piece, first, second, mergeMode, groupOption);
    if (rebuilt.IsNull())
        return rebuilt;

    if (stretch != 0 && records[2])
        DuctCore_StretchConnect3D(*records[2], PieceLength(rebuilt) - oldLength);
    for (std::size_t i = 0; i < k3DRecords.size(); ++i) {
        if (records[i])
            (void)hostutil::WriteXDataStrings(rebuilt, k3DRecords[i], *records[i]);
    }
    return rebuilt;
}

}  // namespace tarvo::duct

void DuctCore_Draw3DInPlan(host::ObjectId id, int kind, int refresh)
{
    if (!InSectionDocument())
        KxceComn_Draw3D(id, kind, refresh);
}

void DuctCore_Draw3DListInPlan(host::ObjectIdList& ids, int kind, int refresh)
{
    if (!InSectionDocument()) {
        host::ObjectIdList copy = ids;
        KxceComn_Draw3DList(copy, kind, refresh);
    }
    host::ObjectIdList().swap(ids);
}

void DuctCore_Suspend3DLinked(int suspend)
{
    if (!InSectionDocument()) {
        KxceComn_Suspend3D(suspend, false);
        return;
    }
    // The plan is locked and current for the call only; the scope puts both back on every path.
    tarvo::PartnerDocumentScope plan;
    if (plan.IsOpen())
        KxceComn_Suspend3D(suspend, false);
}
