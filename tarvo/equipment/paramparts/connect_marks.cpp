// The connection-point mark and the nearest connection point.
#include "tarvo/equipment/paramparts/connect_marks.h"

#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/common/section/partner_document.h"

#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/open.h"
#include "host/editor/document.h"

#include <vector>

namespace tarvo::paramparts {

ConnectMark::~ConnectMark()
{
    try {
        Erase();
    } catch (...) {
        // A mark that cannot be erased stays; nothing else is lost.
    }
}

void ConnectMark::Place(const host::Point3d& point)
{
    Erase();
    std::unique_ptr<host::Entity> circle = hostutil::MakeCircle(point, kConnectMarkRadius);
    if (circle == nullptr)
        return;
    (void)circle->SetColorIndex(1);
    (void)circle->SetLineWeight(host::LineWeight::W030);
    host::ObjectId id;
    const hostutil::EntityAdding added = hostutil::AddToModelSpace(circle, id);
    if (added == hostutil::EntityAdding::Added || added == hostutil::EntityAdding::NotRedrawn)
        m_handle = id.GetHandle();
}

void ConnectMark::Erase()
{
    if (m_handle.IsNull())
        return;
    const host::Handle handle = m_handle;
    m_handle = {};
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    const auto id = db->IdFromHandle(handle);
    if (!id)
        return;
    if (auto mark = host::OpenForWrite<host::Entity>(*id))
        (void)mark->Erase();
}

PairedConnectMark::~PairedConnectMark()
{
    try {
        if (m_mark.MarkHandle().IsNull())
            return;
        PartnerDocumentScope inPaired(m_paired);
        if (inPaired.IsOpen()) {
            m_mark.Erase();
            m_paired.FlushGraphics();
            m_paired.UpdateDisplay();
        }
        // The handle names an object of the paired drawing only: never erase it elsewhere.
        m_mark.Forget();
    } catch (...) {
        m_mark.Forget();
        // The mark stays in the paired drawing; the switch back has been made by the scope.
    }
}

std::vector<host::Point3d> ConnectPointsOfPart(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

bool GetNearestConnectIndex(host::ObjectId part, const host::Point3d& point, int& index)
{
    const std::vector<host::Point3d> points = ConnectPointsOfPart(part);
    if (points.empty())
        return false;
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].DistanceTo(point) < points[nearest].DistanceTo(point))
            nearest = i;
    index = static_cast<int>(nearest);
    return true;
}

}  // namespace tarvo::paramparts
