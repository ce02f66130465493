// Look-ups in the element table and queries on the route around it: records by id and by child,
// the next element a sizing walk starts from, classes of linked pieces, inherited pipe kinds and
// the neighbours of fittings.
#include "AddIn/KxKXCAL/calc/cal_com_func.h"

#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/toolbox/cal_geom.h"
#include "AddIn/KxKXCAL/toolbox/connect_points.h"
#include "AddIn/KxKXCAL/toolbox/keyed_sort.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr int kThreeWayFitting = 3;

bool Contains(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

struct PieceEnds {
    host::Point3d start, end;
};

std::optional<PieceEnds> EndsOf(host::ObjectId id)
{
    PieceEnds ends;
    if (!CalComn_GetPieceEndsWorld(id, ends.start, ends.end))
        return std::nullopt;
    return ends;
}

}  // namespace

int cKXCAL_ComFunc::FindElementIndex(host::ObjectId id) const
{
    const auto found = m_index.find(id);
    return found == m_index.end() ? -1 : found->second;
}

int cKXCAL_ComFunc::FindElementIndexByChild(host::ObjectId id) const
{
    for (int i = 0; i < static_cast<int>(m_elements.size()); ++i)
        if (Contains(m_elements[i].children, id))
            return i;
    return -1;
}

bool cKXCAL_ComFunc::GetParentElement(host::ObjectId id, host::ObjectId& parent) const
{
    parent = {};
    const CalElement* element = ElementOf(id);
    if (element == nullptr || element->parent.IsNull())
        return false;
    parent = element->parent;
    return true;
}

bool cKXCAL_ComFunc::GetNextStartElement(host::ObjectId& id) const
{
    id = {};
    for (const CalElement& element : m_elements) {
        if (element.children.empty() && element.branchPoint == 0 && element.processed == 0) {
            id = element.id;
            return true;
        }
    }
    for (const CalElement& element : m_elements) {
        if (element.processed != 0)
            continue;
        // A child without a record counts as processed: nothing of it is read.
        const bool ready =
            std::all_of(element.children.begin(), element.children.end(), [&](host::ObjectId c) {
                const CalElement* child = ElementOf(c);
                return child == nullptr || child->processed != 0;
            });
        if (ready) {
            id = element.id;
            return true;
        }
    }
    return false;
}

bool cKXCAL_ComFunc::SetElementState(host::ObjectId id, int processed, int failed)
{
    CalElement* element = ElementOf(id);
    if (element == nullptr)
        return false;
    element->processed = processed;
    element->failed = failed;
    return true;
}

int cKXCAL_ComFunc::ClassifyLinkedElement(host::ObjectId id, host::ObjectId other) const
{
    const CalElement* element = ElementOf(id);
    if (element == nullptr || element->id == other)
        return 0;
    if (Contains(m_keptBranchIds, id))
        return 3;
    return IsBranchPiece(id) ? 2 : 1;
}

bool cKXCAL_ComFunc::HasPipeKind(host::ObjectId id) const
{
    return !kxcal::PartAttribute(id, L"S040").empty();
}

bool cKXCAL_ComFunc::IsBranchPiece(host::ObjectId id) const
{
    host::ObjectIdList links;
    return kxcal::CalMain_GetLinkRoot(0, id, links) != 0 && links.size() > 2;
}

std::wstring cKXCAL_ComFunc::GetInheritedPipeKind(host::ObjectId id) const
{
    host::ObjectId current;
    // A malformed table could make the parents a cycle: never climb more often than it has
    // records.
    std::size_t steps = m_elements.size();
    for (host::ObjectId at = id; GetParentElement(at, current) && steps-- > 0; at = current) {
        std::wstring kind = kxcal::PartAttribute(current, L"S040");
        if (!kind.empty())
            return kind;
    }
    return {};
}

bool cKXCAL_ComFunc::GetUnlinkedChildOfFitting(host::ObjectId fitting, host::ObjectId& child) const
{
    child = {};
    const CalElement* element = ElementOf(fitting);
    if (element == nullptr || element->children.size() != 1 ||
        GetFittingCode(fitting) != kThreeWayFitting)
        return false;
    const host::ObjectId only = element->children.front();
    host::ObjectIdList linked, members;
    (void)kxcal::CalMain_GetLinkRoot(0, fitting, linked);
    (void)kxcal::CalMain_GetLinkRootEX(fitting, members);
    if (Contains(linked, only) || Contains(members, only))
        return false;
    child = only;
    return true;
}

bool cKXCAL_ComFunc::FindNearestLinkedPiece(host::ObjectId fitting, host::ObjectId pointEntity,
                                            const host::ObjectIdList& candidates,
                                            host::ObjectId& piece) const
{
    piece = {};
    host::Point3d at;
    if (CalComn_GetConnectPointWorld(fitting, pointEntity, at) == 0)
        return false;
    double best = std::numeric_limits<double>::max();
    for (const host::ObjectId candidate : candidates) {
        std::vector<host::Point3d> points;
        (void)CalComn_GetConnectPoints(candidate, points);
        for (const host::Point3d& p : points) {
            const double distance = kxcal::PlanDistance(at, p);
            if (distance < best) {  // a later equal distance does not replace the first
                best = distance;
                piece = candidate;
            }
        }
    }
    return !piece.IsNull();
}

bool cKXCAL_ComFunc::FindChildDuctPiece(const CalElement& element,
                                        const host::ObjectIdList& excluded,
                                        host::ObjectId& piece) const
{
    piece = {};
    const CalElement* own = ElementOf(element.id);
    const host::ObjectIdList& children = own != nullptr ? own->children : element.children;
    if (children.empty())
        return true;
    const auto isSized = [&](host::ObjectId id) {
        const int shape = GetDuctShapeKind(id);
        return shape == 1 || shape == 2;
    };
    for (const host::ObjectId child : children) {
        if (Contains(excluded, child))
            continue;
        if (isSized(child)) {
            piece = child;
            return true;
        }
        if (GetDuctShapeKind(child) != 3)
            continue;
        if (const CalElement* fitting = ElementOf(child)) {
            for (const host::ObjectId grandchild : fitting->children) {
                if (isSized(grandchild)) {
                    piece = grandchild;
                    return true;
                }
            }
        }
    }
    return false;
}

bool cKXCAL_ComFunc::FindChildAirflow(const CalElement& element, const host::ObjectIdList& excluded,
                                      host::ObjectId& entity, double& airVolume) const
{
    entity = {};
    airVolume = 0.0;
    const CalElement* own = ElementOf(element.id);
    const host::ObjectIdList& children = own != nullptr ? own->children : element.children;
    if (children.empty())
        return true;
    for (const host::ObjectId child : children) {
        const CalElement* record = Contains(excluded, child) ? nullptr : ElementOf(child);
        if (record != nullptr) {
            entity = child;
            airVolume = record->airVolume;
            return true;
        }
    }
    return false;
}

bool cKXCAL_ComFunc::SplitLinkedPieces(host::ObjectId fitting, host::ObjectIdList& run,
                                       host::ObjectIdList& branch) const
{
    run.clear();
    branch.clear();
    host::ObjectIdList linked;
    if (kxcal::CalMain_GetLinkRoot(0, fitting, linked) == 0 || linked.empty())
        return false;
    struct Sorted {
        host::ObjectId id;
        PieceEnds ends;
    };
    std::vector<Sorted> routePieces;   // route pieces with known ends, in link order
    std::vector<Sorted> withPipeKind;  // those of them with a pipe kind
    for (const host::ObjectId id : linked) {
        if (kxcal::CalMain_GetRootKind(id) == 0)
            continue;
        const std::optional<PieceEnds> ends = EndsOf(id);
        if (!ends)
            continue;
        routePieces.push_back({id, *ends});
        if (HasPipeKind(id))
            withPipeKind.push_back({id, *ends});
    }
    if (withPipeKind.empty())
        return false;
    const auto parallel = [](const PieceEnds& a, const PieceEnds& b) {
        return CalGeom_ParallelRelation(a.start, a.end, b.start, b.end) != 0;
    };
    const Sorted* reference = &withPipeKind.front();
    for (std::size_t i = 0; i < withPipeKind.size() && reference == &withPipeKind.front(); ++i) {
        for (std::size_t j = i + 1; j < withPipeKind.size(); ++j) {
            if (parallel(withPipeKind[i].ends, withPipeKind[j].ends)) {
                reference = &withPipeKind[i];
                break;
            }
        }
    }
    for (const Sorted& piece : routePieces)
        (parallel(piece.ends, reference->ends) ? run : branch).push_back(piece.id);
    if (run.empty())
        run.swap(branch);
    return true;
}

bool cKXCAL_ComFunc::CollectOutletDistances(
    host::ObjectId piece, const host::Point3d& point, const host::ObjectIdList& candidates,
    std::vector<std::pair<double, host::ObjectId>>& pairs) const
{
    pairs.clear();
    if (!EndsOf(piece))
        return false;
    for (const host::ObjectId candidate : candidates) {
        std::vector<host::Point3d> points;
        if (GetDuctShapeKind(candidate) != 3 || !CalComn_GetConnectPoints(candidate, points))
            continue;
        double nearest = std::numeric_limits<double>::max();
        for (const host::Point3d& p : points)
            nearest = std::min(nearest, kxcal::PlanDistance(point, p));
        pairs.emplace_back(nearest, candidate);
    }
    return true;
}

bool cKXCAL_ComFunc::GetFittingsByDistance(const CalElement& element, host::ObjectId reference,
                                           const host::ObjectIdList& candidates,
                                           host::ObjectIdList& ordered, int& endFlag) const
{
    ordered.clear();
    endFlag = 1;
    const std::optional<PieceEnds> ends = EndsOf(element.id);
    if (!ends)
        return false;
    host::Point3d from = ends->start;
    if (!reference.IsNull()) {
        const std::optional<PieceEnds> referenceEnds =
            GetDuctShapeKind(reference) != 0 ? EndsOf(reference) : std::nullopt;
        if (referenceEnds) {
            const double fromStart =
                std::min(kxcal::PlanDistance(ends->start, referenceEnds->start),
                         kxcal::PlanDistance(ends->start, referenceEnds->end));
            if (kxcal::PlanDistance(ends->end, referenceEnds->start) < fromStart ||
                kxcal::PlanDistance(ends->end, referenceEnds->end) < fromStart) {
                from = ends->end;
                endFlag = 0;
            }
        } else if (GetDuctShapeKind(reference) == 0) {
            std::vector<host::Point3d> points;
            (void)CalComn_GetConnectPoints(reference, points);
            double best = std::numeric_limits<double>::max();
            for (const host::Point3d& p : points) {
                if (const double d = kxcal::PlanDistance(ends->start, p); d < best) {
                    best = d;
                    from = p;
                }
                if (const double d = kxcal::PlanDistance(ends->end, p); d < best) {
                    best = d;
                    from = p;
                    endFlag = 0;
                }
            }
        }
    }
    std::vector<std::pair<double, host::ObjectId>> pairs;
    if (!CollectOutletDistances(element.id, from, candidates, pairs))
        return false;
    std::vector<CalKeyedValue> keyed, sorted;
    for (const auto& [distance, id] : pairs)
        keyed.push_back({distance, id.Bits()});
    if (CalComn_SortByKey(keyed, sorted) == 0)
        return false;
    for (const CalKeyedValue& entry : sorted)
        ordered.push_back(host::ObjectId::FromBits(entry.value));
    return true;
}
