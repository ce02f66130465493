#include "kxcomn/data/route/route_connection_queries.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_part_support.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"

#include <cmath>
#include <cwchar>

bool gblComn_withConnectHeight = false;

namespace kxcomn::route {

namespace {

constexpr unsigned kSectionDrawingText = 198;  // 断面図

double Number(const std::wstring& text)
{
    return host::WtoF(text.c_str());
}

void FilterBySkipPrefix(host::ObjectIdList& ids, const wchar_t* skipPrefix)
{
    if (skipPrefix == nullptr || *skipPrefix == 0)
        return;
    const std::wstring prefix(skipPrefix, std::min<std::size_t>(2, std::wcslen(skipPrefix)));
    std::erase_if(ids, [&](host::ObjectId id) { return PartNameOf(id).starts_with(prefix); });
}

}  // namespace

bool IsSectionDrawing()
{
    host::Database* db = WorkDatabase();
    if (db == nullptr)
        return false;
    const std::wstring word = LoadText(kSectionDrawingText);
    return !word.empty() && host::CompareCaseless(db->GetSummaryInfo().revisionNumber, word) == 0;
}

}  // namespace kxcomn::route

using namespace kxcomn::route;

host::ObjectId RuleComn_getGroupID(host::ObjectId part, int kind) noexcept
{
    return host::Guarded(host::ObjectId(), [&] {
        if (PartKind(part) == kind) {
            host::ObjectIdList owners;
            if (RuleComn_getOwnerGroupIDs(part, owners) && owners.size() == 1)
                return owners.front();
        }
        int count = 0;
        host::ObjectIdList groups;
        host::StringList names;
        std::vector<int> kinds;
        RootComn_GetRootGroups(part, count, groups, names, kinds, kind, 0);
        return groups.empty() ? host::ObjectId() : groups.front();
    });
}

bool RuleComn_getOwnerGroupIDs(host::ObjectId part, host::ObjectIdList& out) noexcept
{
    return host::Guarded(false, [&] {
        host::ObjectIdList reactors;
        {
            auto object = host::OpenForRead<host::DbObject>(part);
            if (!object)
                return false;
            reactors = object->PersistentReactors();
        }
        for (host::ObjectId reactor : reactors)
            if (host::OpenForRead<host::Group>(reactor))
                out.push_back(reactor);
        return !out.empty();
    });
}

int RuleComn_getGroupRootIDs(host::ObjectId part, host::ObjectIdList& out, int classFilter,
                             int kind) noexcept
{
    return host::Guarded(-1, [&] {
        const host::ObjectId group = RuleComn_getGroupID(part, kind);
        if (group.IsNull()) {
            host::ObjectIdList candidates;
            RuleComn_getLinkedModelSpaceIDs(candidates, kind);
            RuleComn_getConnectedAtEachPoint(candidates, part, out, classFilter, kind);
            RuleComn_filterByHeight(part, out);
            return out.empty() ? -1 : 0;
        }
        out.clear();
        RootComn_GetConnectBlock3(group, part, out, nullptr, classFilter, kind);
        RuleComn_filterByHeight(part, out);
        return out.empty() ? 1 : 0;
    });
}

int RuleComn_getGroupRootIDs(host::Point3d point, host::ObjectId part, host::ObjectIdList& out,
                             int classFilter, int kind) noexcept
{
    return host::Guarded(-1, [&] {
        const host::ObjectId group = RuleComn_getGroupID(part, kind);
        if (group.IsNull()) {
            host::ObjectIdList candidates;
            RuleComn_getLinkedModelSpaceIDs(candidates, kind);
            RootComn_GetConnectBlock7(candidates, part, point, out, nullptr, classFilter, kind);
            RuleComn_filterByHeight(part, out);
            return out.empty() ? -1 : 0;
        }
        out.clear();
        RootComn_GetConnectBlock5(group, part, point, out, nullptr, classFilter, kind);
        RuleComn_filterByHeight(part, out);
        return out.empty() ? 1 : 0;
    });
}

int RuleComn_isRootParts(host::ObjectId part, int classFilter, host::Point3d* free,
                         host::Point3d* connected, int kind, const wchar_t* skipPrefix,
                         host::Point3d* ref, int* freeIndex) noexcept
{
    return host::Guarded(0, [&] {
        const TouchingQuery touching = [&](const host::Point3d& point) {
            host::ObjectIdList ids;
            RuleComn_getGroupRootIDs(point, part, ids, classFilter, kind);
            return ids;
        };
        return CountFreePoints(part, touching, free, connected, skipPrefix, ref, freeIndex);
    });
}

namespace kxcomn::route {

int CountFreePoints(host::ObjectId part, const TouchingQuery& query, host::Point3d* free,
                    host::Point3d* connected, const wchar_t* skipPrefix, host::Point3d* ref,
                    int* freeIndex)
{
    const std::vector<host::Point3d> points = ConnectPointsOf(part);
    int n = static_cast<int>(points.size());
    std::optional<host::Point3d> lastFree, lastConnected, nearestFree;
    for (std::size_t i = 0; i < points.size(); ++i) {
        host::ObjectIdList touching = query(points[i]);
        FilterBySkipPrefix(touching, skipPrefix);
        if (!touching.empty()) {
            --n;
            lastConnected = points[i];
            continue;
        }
        lastFree = points[i];
        if (ref != nullptr &&
            (!nearestFree || points[i].DistanceTo(*ref) < nearestFree->DistanceTo(*ref))) {
            nearestFree = points[i];
            if (freeIndex != nullptr)
                *freeIndex = static_cast<int>(i);
        }
    }
    host::Point3d freePoint, connectedPoint;
    if (lastFree && lastConnected) {
        freePoint = *lastFree;
        connectedPoint = *lastConnected;
    } else if (points.size() < 2) {
        freePoint = connectedPoint = RuleComn_getInsertPos(part);
    } else {
        connectedPoint = points[0];
        freePoint = points[1];
    }
    if (free != nullptr)
        *free = ref != nullptr ? nearestFree.value_or(host::Point3d()) : freePoint;
    if (connected != nullptr)
        *connected = connectedPoint;
    return n;
}

}  // namespace kxcomn::route

int RuleComn_getConnectedAtEachPoint(host::ObjectIdList candidates, host::ObjectId part,
                                     host::ObjectIdList& out, int classFilter, int kind) noexcept
{
    return host::Guarded(-1, [&] {
        const std::vector<host::Point3d> points = ConnectPointsOf(part);
        if (points.empty())
            return -1;
        for (const host::Point3d& point : points) {
            host::ObjectIdList touching;
            RootComn_GetConnectBlock7(candidates, part, point, touching, nullptr, classFilter,
                                      kind);
            out.insert(out.end(), touching.begin(), touching.end());
        }
        return 0;
    });
}

int RuleComn_getLinkedModelSpaceIDs(host::ObjectIdList& out, int kind) noexcept
{
    return host::Guarded(-3, [&] {
        host::Database* db = host::WorkingDatabase();
        if (db == nullptr || db->BlockTableId().IsNull())
            return -1;
        host::ObjectIdList ids;
        {
            auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
            if (!space)
                return -2;
            ids = space->EntityIds();
        }
        for (host::ObjectId id : ids) {
            const auto record = hostutil::XDataStrings(id, kxcomn::kLinkApp);
            if (!record || record->empty())
                continue;
            const std::wstring& text = record->front();
            const int k =
                static_cast<int>(std::wcstol(text.substr(0, text.find(L'|')).c_str(), nullptr, 10));
            if (k == 0 || k == kind)
                out.push_back(id);
        }
        return 0;
    });
}

void RuleComn_filterByHeight(host::ObjectId part, host::ObjectIdList& ids) noexcept
{
    host::Guarded(0, [&] {
        if (ids.empty() || IsSectionDrawing())
            return 0;
        const int partType = PartClass(part);
        const std::wstring h = AttributeValue(part, kxcomn::kHeightId);
        auto typeOf = [](host::ObjectId id) { return PartClass(id); };
        if (partType == 7) {
            if (h.empty() || h == L"-")
                return 0;
            const double a = Number(h);
            const double b = Number(AttributeValue(part, kxcomn::kLengthId));
            for (std::size_t i = ids.size(); i-- > 0;) {
                const int t = typeOf(ids[i]);
                if (t == 0)
                    continue;
                const double c = Number(AttributeValue(ids[i], kxcomn::kHeightId));
                if (t == 7 || (static_cast<int>(std::abs(a - c)) > 1 &&
                               static_cast<int>(std::abs(a + b - c)) > 1))
                    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return 0;
        }
        const double g = partType == 1 ? Number(AttributeValue(part, kxcomn::kSlopeId)) : 0.0;
        if (h.empty() || g != 0.0)
            return 0;
        const double b = Number(h);
        for (std::size_t i = ids.size(); i-- > 0;) {
            const int t = typeOf(ids[i]);
            bool keep = true;
            if (t == 7) {
                const double c = Number(AttributeValue(ids[i], kxcomn::kHeightId));
                const double d = Number(AttributeValue(ids[i], kxcomn::kLengthId));
                keep = static_cast<int>(std::abs(b - c)) < 2 ||
                       static_cast<int>(std::abs(b - (c + d))) < 2;
            } else if (t != 0 && t != 1) {
                keep = Number(AttributeValue(ids[i], kxcomn::kHeightId)) == b ||
                       !gblComn_withConnectHeight;
            }
            if (!keep)
                ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return 0;
    });
}
