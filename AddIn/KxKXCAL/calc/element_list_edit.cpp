// Editing the element table and values derived from it: collecting a picked route, removing
// parts and chains, moving ids between records, maxima and common values over children, linked
// parts towards or away from a point and the members of a part's groups.
#include "AddIn/KxKXCAL/calc/cal_com_func.h"

#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/toolbox/cal_geom.h"
#include "AddIn/KxKXCAL/toolbox/connect_points.h"

#include "host/db/entity.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <algorithm>

bool cKXCAL_ComFunc::CollectRoute(host::ObjectId picked, const host::Point3d& point)
{
    host::ObjectId start;
    host::ObjectIdList first;
    if (picked.IsNull() || !AddStartElements(picked, point, start, first))
        return false;
    for (const host::ObjectId part : first)
        if (!FollowPiece(part, start))
            return false;
    return true;
}

int cKXCAL_ComFunc::SettleCommonChildFlows(const DuctSizingParams& params)
{
    // By index: sizing again adds no record, but a reference could still move.
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        host::ObjectId child;
        double common = 0.0;
        if (!GetUnlinkedChildOfFitting(m_elements[i].id, child) ||
            !GetCommonChildFlow(child, common))
            continue;
        if (const CalElement* below = ElementOf(child);
            below != nullptr && below->airVolume != common)
            (void)SizeDuctForAirflow(child, common, params);
    }
    return 1;
}

int cKXCAL_ComFunc::ClassifyByLinkKind(host::ObjectId id) const
{
    if (kxcal::CalMain_GetRootKind(id) == 0)
        return 0;
    return HasPipeKind(id) ? 1 : 2;
}

bool cKXCAL_ComFunc::FindLinkAwayFromPoint(host::ObjectId id, const host::Point3d& point,
                                           host::ObjectId& away) const
{
    away = {};
    host::ObjectIdList links;
    host::Point3d own;
    if (kxcal::CalMain_GetLinkRoot(2, id, links) == 0 || !CalComn_GetBlockPosition(id, own))
        return false;
    const double ownDistance = kxcal::PlanDistance(point, own);
    for (const host::ObjectId linked : links) {
        host::Point3d at;
        if (CalComn_GetBlockPosition(linked, at) && kxcal::PlanDistance(point, at) > ownDistance) {
            away = linked;
            return true;
        }
    }
    return false;
}

bool cKXCAL_ComFunc::RemoveElement(host::ObjectId id)
{
    const int index = FindElementIndex(id);
    if (index < 0)
        return false;
    m_elements.erase(m_elements.begin() + index);
    Reindex();
    for (CalElement& element : m_elements)
        while (RemoveChildId(element, id)) {
        }
    return true;
}

bool cKXCAL_ComFunc::RemoveChildId(CalElement& element, host::ObjectId id) const
{
    const auto found = std::find(element.children.begin(), element.children.end(), id);
    if (found == element.children.end())
        return false;
    element.children.erase(found);
    return true;
}

bool cKXCAL_ComFunc::RemoveChain(host::ObjectId id)
{
    if (id.IsNull())
        return false;
    host::ObjectId parent;
    (void)GetParentElement(id, parent);
    if (!RemoveElement(id))
        return false;
    host::ObjectId previous = id;
    // Each step removes a record, so the walk ends within the table's size.
    while (!parent.IsNull()) {
        host::ObjectId grandParent;
        (void)GetParentElement(parent, grandParent);
        if (IsBranchPiece(parent) && ArePartsInLine(grandParent, parent, previous)) {
            if (std::find(m_keptBranchIds.begin(), m_keptBranchIds.end(), parent) ==
                m_keptBranchIds.end())
                m_keptBranchIds.push_back(parent);
            return true;
        }
        if (!RemoveElement(parent))
            return false;
        previous = parent;
        parent = grandParent;
    }
    return true;
}

bool cKXCAL_ComFunc::ArePartsInLine(host::ObjectId a, host::ObjectId b, host::ObjectId c) const
{
    host::Point3d pa, pb, pc;
    if (!CalComn_GetBlockPosition(a, pa) || !CalComn_GetBlockPosition(b, pb) ||
        !CalComn_GetBlockPosition(c, pc))
        return false;
    return CalGeom_ParallelRelation(pa, pb, pc, pb) != 0;
}

bool cKXCAL_ComFunc::GetParentIndices(host::ObjectId id, std::vector<int>& indices) const
{
    indices.clear();
    for (int i = 0; i < static_cast<int>(m_elements.size()); ++i)
        for (const host::ObjectId child : m_elements[i].children)
            if (child == id)
                indices.push_back(i);
    return !indices.empty();
}

bool cKXCAL_ComFunc::GetChildIds(host::ObjectId id, host::ObjectIdList& ids) const
{
    ids.clear();
    const CalElement* element = ElementOf(id);
    if (element == nullptr)
        return false;
    ids = element->children;
    return true;
}

bool cKXCAL_ComFunc::AreChildrenDone(host::ObjectId id) const
{
    const CalElement* element = ElementOf(id);
    if (element == nullptr)
        return true;
    return std::all_of(element->children.begin(), element->children.end(), [&](host::ObjectId c) {
        const CalElement* child = ElementOf(c);
        return child != nullptr && child->processed != 0;
    });
}

bool cKXCAL_ComFunc::GetLinksTowardsPoint(const host::Point3d& point, host::ObjectId id,
                                          host::ObjectIdList& ids) const
{
    ids.clear();
    host::ObjectIdList links;
    if (kxcal::CalMain_GetLinkRoot(0, id, links) == 0)
        return false;
    if (links.size() == 1) {
        ids = links;
        return true;
    }
    for (const host::ObjectId linked : links)
        if (IsFirstFartherFromPoint(point, id, linked))
            ids.push_back(linked);
    return true;
}

int cKXCAL_ComFunc::GetMaxChildWidth(host::ObjectId id, double& maxWidth) const
{
    const auto counts = [&](host::ObjectId c) {
        return kxcal::CalMain_GetRootKind(c) == 0 || HasPipeKind(c);
    };
    double largest = maxWidth;
    const auto contribute = [&](host::ObjectId c) {
        if (const CalElement* child = ElementOf(c))
            largest = std::max(largest, child->width);
    };
    host::ObjectIdList children, grandChildren;
    (void)GetChildIds(id, children);
    for (const host::ObjectId child : children) {
        if (counts(child)) {
            contribute(child);
            continue;
        }
        (void)GetChildIds(child, grandChildren);
        for (const host::ObjectId grandChild : grandChildren)
            if (counts(grandChild))
                contribute(grandChild);
    }
    maxWidth = largest;
    return 1;
}

int cKXCAL_ComFunc::GetMaxChildSize(host::ObjectId id, double& maxWidth, double& maxHeight) const
{
    double width = maxWidth, height = maxHeight;
    const auto contribute = [&](host::ObjectId c) {
        if (const CalElement* child = ElementOf(c)) {
            width = std::max(width, child->width);
            height = std::max(height, child->height);
        }
    };
    host::ObjectIdList children, grandChildren;
    (void)GetChildIds(id, children);
    for (const host::ObjectId child : children) {
        switch (GetDuctShapeKind(child)) {
            case 1:
            case 2:
                contribute(child);
                break;
            case 3:
                (void)GetChildIds(child, grandChildren);
                for (const host::ObjectId grandChild : grandChildren) {
                    const bool duct = kxcal::CalMain_GetRootKind(grandChild) == 2;
                    if (duct ? GetDuctShapeKind(grandChild) == 1
                             : kxcal::CalMain_GetRootKind(grandChild) == 0 ||
                                   HasPipeKind(grandChild))
                        contribute(grandChild);
                }
                break;
            default:
                return 1;  // a child that is no duct piece leaves the caller's values as they were
        }
    }
    maxWidth = width;
    maxHeight = height;
    return 1;
}

bool cKXCAL_ComFunc::GetElementSize(host::ObjectId id, double& width, double& height) const
{
    const CalElement* element = ElementOf(id);
    width = element != nullptr ? element->width : 0.0;
    height = element != nullptr ? element->height : 0.0;
    return element != nullptr;
}

int cKXCAL_ComFunc::ReplaceChildId(host::ObjectId oldId, host::ObjectId newId)
{
    for (CalElement& element : m_elements)
        std::replace(element.children.begin(), element.children.end(), oldId, newId);
    return 1;
}

int cKXCAL_ComFunc::ReplaceParentId(host::ObjectId oldId, host::ObjectId newId)
{
    for (CalElement& element : m_elements)
        if (element.parent == oldId)
            element.parent = newId;
    return 1;
}

int cKXCAL_ComFunc::SetParentOf(host::ObjectId id, host::ObjectId parent)
{
    for (CalElement& element : m_elements)
        if (element.id == id)
            element.parent = parent;
    return 1;
}

int cKXCAL_ComFunc::FindGroupMatesLinkedTo(host::ObjectId id, const host::ObjectIdList& skip,
                                           host::ObjectIdList& ids) const
{
    ids.clear();
    host::ObjectIdList members, links;
    (void)GetGroupMembers(id, members);
    for (const host::ObjectId member : members) {
        if (IsIdInList(member, skip))
            continue;
        links.clear();
        if (kxcal::CalMain_GetLinkRootEX(member, links) != 0 && IsIdInList(id, links))
            ids.push_back(member);
    }
    return 1;
}

bool cKXCAL_ComFunc::GetGroupMembers(host::ObjectId id, host::ObjectIdList& ids) const
{
    ids.clear();
    host::ObjectIdList reactors;
    if (auto part = host::OpenForRead<host::DbObject>(id))
        reactors = part->PersistentReactors();
    for (const host::ObjectId reactor : reactors) {
        if (auto group = host::OpenForRead<host::Group>(reactor)) {
            const host::ObjectIdList members = group->AllEntityIds();
            ids.insert(ids.end(), members.begin(), members.end());
        }
    }
    return !ids.empty();
}

bool cKXCAL_ComFunc::IsIdInList(host::ObjectId id, const host::ObjectIdList& ids) const
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool cKXCAL_ComFunc::GetCommonChildFlow(host::ObjectId id, double& airVolume) const
{
    airVolume = 0.0;
    const CalElement* element = ElementOf(id);
    if (element == nullptr || element->children.size() < 2)
        return false;
    bool first = true;
    double common = 0.0;
    for (const host::ObjectId c : element->children) {
        const CalElement* child = ElementOf(c);
        if (child == nullptr)
            continue;
        if (first) {
            common = child->airVolume;
            first = false;
        } else if (child->airVolume != common) {
            return false;
        }
    }
    airVolume = common;
    return true;
}
