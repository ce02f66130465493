// The placement's look-ups in the drawing.
#include "tarvo/equipment/palette/kiki_lookups.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/equipment/palette/kiki_layout.h"
#include "tarvo/equipment/palette/kiki_part_outline.h"
#include "tarvo/equipment/palette/kiki_records.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace tarvo::equipment {
namespace {

using Segment = std::pair<host::Point3d, host::Point3d>;

bool SamePoint(const host::Point3d& a, const host::Point3d& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

double PlaneDirection(const host::Point3d& from, const host::Point3d& to)
{
    double deg = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
    while (deg < 0.0)
        deg += 360.0;
    return deg;
}

}  // namespace

std::wstring GetLayerNameById(host::ObjectId id)
{
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr)
        return {};
    host::DocumentLock lock(*document);
    host::ObjectIdList records;
    if (auto table = host::OpenForRead<host::SymbolTable>(document->GetDatabase().LayerTableId()))
        records = table->Records();
    for (const host::ObjectId record : records) {
        auto layer = host::OpenForRead<host::LayerRecord>(record);
        if (!layer || layer->IsLocked())
            continue;
        if (record == id)
            return layer->Name();
    }
    return {};
}

std::wstring GetLinetypeNameById(host::ObjectId id)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    host::ObjectIdList records;
    if (auto table = host::OpenForRead<host::SymbolTable>(db->LinetypeTableId()))
        records = table->Records();
    for (const host::ObjectId record : records)
        if (record == id)
            if (auto linetype = host::OpenForRead<host::SymbolRecord>(record))
                return linetype->Name();
    return {};
}

int GetIdFromHandle(const std::wstring& handle, host::ObjectId& id)
{
    host::Database* db = host::WorkingDatabase();
    // A section drawing names the objects of its plan: look there.
    host::Document* current = host::DocumentManager::Get().Current();
    if (CSecCtrl::GetDocumentRole(current) == CSecCtrl::kSectionDrawingRole) {
        host::Document* plan = nullptr;
        if (!CSecCtrl::GetPlanRecord(current, plan) || plan == nullptr)
            return 0;
        db = &plan->GetDatabase();
    }
    const std::optional<host::Handle> parsed = host::Handle::FromText(handle);
    if (db == nullptr || !parsed)
        return 0;
    const auto found = db->IdFromHandle(*parsed);
    if (!found)
        return 0;
    id = *found;
    return 1;
}

int SplitLinkRecord(host::ObjectId entity, host::StringList& fields)
{
    fields.clear();
    if (const std::optional<host::StringList> link = routeedit::LinkFields(entity))
        fields = *link;
    return static_cast<int>(fields.size());
}

int ReadLinkFields(host::ObjectId entity, std::array<std::wstring, 11>& texts)
{
    host::StringList fields;
    const int count = SplitLinkRecord(entity, fields);
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = i < fields.size() ? fields[i] : std::wstring();
    return count;
}

std::wstring GetComboText(host::WindowHandle combo)
{
    if (combo.IsNull() || duct::controls::Selection(combo) < 0)
        return {};
    return duct::controls::ItemText(combo, duct::controls::Selection(combo));
}

int GetGripPoint(const host::BlockReference& reference, host::Point3d& base, host::Point3d& grip,
                 int gripNo)
{
    base = grip = {};
    std::vector<host::Point3d> arrange, candidates;
    (void)GetPointsOnLayer(reference, arrange, KXARRANGE_LAYER);
    candidates.push_back(arrange.empty() ? host::Point3d{} : arrange.front());
    (void)GetPointsOnLayer(reference, candidates, KXSNAP_LAYER);
    (void)GetPointsOnLayer(reference, candidates, KXCONECT_LAYER);
    if (const std::optional<std::size_t> at = GripCandidateIndex(gripNo, candidates.size()))
        grip = candidates[*at];
    return 0;
}

int CountLineIntersections(std::size_t n, const host::ObjectIdList& ids,
                           const std::vector<host::Point3d>& starts,
                           const std::vector<host::Point3d>& ends,
                           std::vector<host::Point3d>& result)
{
    std::vector<Segment> segments;
    for (std::size_t i = 0; i < n && i < ids.size(); ++i) {
        auto line = host::OpenForRead<host::Line>(ids[i]);
        if (!line)
            continue;
        const auto start = line->StartPoint();
        const auto end = line->EndPoint();
        if (start && end)
            segments.emplace_back(*start, *end);
    }
    for (std::size_t i = 0; i < starts.size() && i < ends.size(); ++i)
        segments.emplace_back(starts[i], ends[i]);
    int added = 0;
    for (const Segment& a : segments)
        for (const Segment& b : segments) {
            if (SamePoint(a.first, b.first) && SamePoint(a.second, b.second))
                continue;
            host::Point3d crossing;
            if (IntersectSegmentsFlat(a.first, a.second, b.first, b.second, crossing, 0) == 0)
                added += AddUniquePoint(result, crossing);
        }
    return added;
}

int CollectCrossPointsInRect(const host::Point3d& p1, const host::Point3d& p5,
                             const host::Point3d& p3, const host::Point3d& p4,
                             const host::ObjectIdList& ids, const std::vector<host::Point3d>& starts,
                             const std::vector<host::Point3d>& ends,
                             std::vector<host::Point3d>& result)
{
    result.clear();
    if (ids.size() <= 1 && starts.empty())
        return 0;
    // The outline runs P1, P4, P5, P3: the polyline maker joins its points in the order p1, p3,
    // p2, p4.
    const std::unique_ptr<host::Polyline> outline = MakeOutlinePolyline(p1, p5, p4, p3);
    std::vector<host::Point3d> crossings;
    if (CountLineIntersections(ids.size(), ids, starts, ends, crossings) == 0 || !outline)
        return 0;
    const double length = std::hypot(p5.x - p1.x, p5.y - p1.y) + 1000.0;
    double angle = PlaneDirection(p1, p3) + 30.0;
    if (angle >= 360.0)
        angle -= 360.0;
    return PointsInsideOutline(*outline, length, angle, crossings, result);
}

}  // namespace tarvo::equipment
