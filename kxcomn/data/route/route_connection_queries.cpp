/*
 * Finds what touches a part and how many of its connection points are free. Each search first asks
 * RouteGroupOf: with a group its members are tested, without one the linked entities of the
 * working drawing, and DropOtherHeights then thins the result. CountFreePoints takes the search as
 * a query, so the caller decides how each point is answered. The exports at the end run the same
 * functions through host::Guarded and turn missing results into their return codes. The height
 * filter also depends on the process-wide flag below and on whether the work drawing is a section
 * drawing.
 */
#include "kxcomn/data/route/route_connection_queries.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/group_access.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/linked_part_index.h"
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
#include "host/db/entity.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

// Read in the last branch of DropOtherHeights, so a change affects every search that ends there.
// It does not touch the riser tests, which compare heights whether it is on or off.
bool gblComn_withConnectHeight = false;

namespace kxcomn::route {

namespace {

constexpr unsigned kSectionDrawingText = 198;  // 断面図

// The number alone cannot show that an attribute was missing, so DropOtherHeights tests the part's
// height text for being empty before it converts it.
double AttributeNumber(const std::wstring& text)
{
    return host::WtoF(text.c_str());
}

// The parts LinkedModelSpaceParts(kind) lists that may touch the point, in its order: the kept
// index of the working drawing's linked parts leaves out only those with no connection point
// that near, which a touching test would drop.
host::ObjectIdList LinkedCandidatesAt(const host::Point3d& point, int kind)
{
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr || db->BlockTableId().IsNull())
        return {};
    // An index that cannot be given reads as no candidates, so callers see a part that nothing
    // touches and not an error.
    return LinkedPartsNear(*db, point, ConnectTolerance(), kind).value_or(host::ObjectIdList());
}

void FilterBySkipPrefix(host::ObjectIdList& ids, const wchar_t* skipPrefix)
{
    // An empty prefix must stop here: every name starts with the empty string, so the erase below
    // would remove all the ids.
    if (skipPrefix == nullptr || *skipPrefix == 0)
        return;
    // Two characters at most count: "RBL" filters as "RB" and so also removes names that begin
    // "RBT". A single character is used as it is.
    const std::wstring prefix(skipPrefix, std::min<std::size_t>(2, std::wcslen(skipPrefix)));
    std::erase_if(ids, [&](host::ObjectId id) { return PartNameOf(id).starts_with(prefix); });
}

}  // namespace

bool IsSectionDrawing()
{
    host::Database* db = WorkDatabase();
    if (db == nullptr)
        return false;
    // Without the test for an empty word, a text that failed to load would equal an empty revision
    // number, and such a drawing would lose its height filtering.
    const std::wstring word = LoadText(kSectionDrawingText);
    return !word.empty() && host::CompareCaseless(db->GetSummaryInfo().revisionNumber, word) == 0;
}

host::ObjectId RouteGroupOf(host::ObjectId part, int kind)
{
    // The short way needs exactly one owning group. A part of this kind with no group or with
    // several falls through to the candidate groups, as does a part of another kind.
    if (PartKind(part) == kind) {
        const auto owners = PartGroups(part, false);
        if (owners && owners->size() == 1)
            return owners->front();
    }
    const host::ObjectIdList groups = RouteGroupsOf(part, kind).ids;
    return groups.empty() ? host::ObjectId() : groups.front();
}

host::ObjectIdList PartsTouching(host::ObjectId part, int classFilter, int kind)
{
    // Without a group the results are joined point by point and repeats are not removed, so a part
    // that touches at two points can be listed twice.
    host::ObjectIdList found;
    const host::ObjectId group = RouteGroupOf(part, kind);
    if (group.IsNull()) {
        for (const host::Point3d& point : ConnectPointsOf(part)) {
            const host::ObjectIdList touching =
                TouchingAtPoint(LinkedCandidatesAt(point, kind), part, point, classFilter, kind);
            found.insert(found.end(), touching.begin(), touching.end());
        }
    } else {
        found = GroupMembersTouching(group, part, classFilter, kind).value_or(host::ObjectIdList());
    }
    // Runs after both branches, so group members are held to the same height rule as parts found
    // in model space.
    DropOtherHeights(part, found);
    return found;
}

host::ObjectIdList PartsTouchingAmong(host::ObjectId part, const host::ObjectIdList& among,
                                      int classFilter, int kind)
{
    auto outside = [&](host::ObjectId id) {
        return std::find(among.begin(), among.end(), id) == among.end();
    };
    host::ObjectIdList found;
    const host::ObjectId group = RouteGroupOf(part, kind);
    if (group.IsNull()) {
        // The candidates LinkedModelSpaceParts would give, narrowed to among: linked entities of
        // the working drawing's model space whose kind is 0 or kind.
        const host::Database* db = host::WorkingDatabase();
        // Leaves before the height filter, which would have nothing to do on an empty list.
        if (db == nullptr || db->BlockTableId().IsNull())
            return {};
        host::ObjectIdList candidates;
        for (const host::ObjectId id : among) {
            // The caller's list may hold ids from other blocks or ids that do not open. Testing
            // the owner keeps the result equal to what a walk of model space would have found.
            const auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity || entity->OwnerId() != db->ModelSpaceId())
                continue;
            const std::optional<int> k = LinkKindOf(id);
            // With kind 3, entities of link kind 0 and 3 pass and kind 2 does not. An entity
            // without a link kind is left out.
            if (k && (*k == 0 || *k == kind))
                candidates.push_back(id);
        }
        found = CandidatesAtEachPoint(candidates, part, classFilter, kind)
                    .value_or(host::ObjectIdList());
    } else if (auto touching = GroupMembersTouching(group, part, classFilter, kind)) {
        // The group is searched whole and narrowed afterwards, so the order here is the group's,
        // while the branch above follows the connection points and then the order of among.
        found = std::move(*touching);
        std::erase_if(found, outside);
    }
    DropOtherHeights(part, found);
    return found;
}

host::ObjectIdList PartsTouchingAt(const host::Point3d& point, host::ObjectId part, int classFilter,
                                   int kind)
{
    // The point is used as given; it is not compared here with the part's own connection points.
    host::ObjectIdList found;
    const host::ObjectId group = RouteGroupOf(part, kind);
    if (group.IsNull())
        found = TouchingAtPoint(LinkedCandidatesAt(point, kind), part, point, classFilter, kind);
    else
        found = GroupMembersTouchingAt(group, part, point, classFilter, kind)
                    .value_or(host::ObjectIdList());
    DropOtherHeights(part, found);
    return found;
}

TouchingQuery TouchingAtPointsOf(host::ObjectId part, int classFilter, int kind)
{
    // The arguments are captured by copy, so the query may outlive this call. Each use searches
    // again; a caller that asks about the same point repeatedly can wrap it and keep the answers.
    return
        [=](const host::Point3d& point) { return PartsTouchingAt(point, part, classFilter, kind); };
}

int CountFreePoints(host::ObjectId part, const TouchingQuery& query, host::Point3d* free,
                    host::Point3d* connected, const wchar_t* skipPrefix, host::Point3d* ref,
                    int* freeIndex)
{
    const std::vector<host::Point3d> points = ConnectPointsOf(part);
    // Starts at the number of points and drops by one for each touched point: three points with
    // one touched give 2. A part without points gives 0.
    int n = static_cast<int>(points.size());
    std::optional<host::Point3d> lastFree, lastConnected, nearestFree;
    for (std::size_t i = 0; i < points.size(); ++i) {
        host::ObjectIdList touching = query(points[i]);
        // Filtering comes before the test for empty, so a point touched only by parts with the
        // skipped prefix counts as free.
        FilterBySkipPrefix(touching, skipPrefix);
        if (!touching.empty()) {
            --n;
            lastConnected = points[i];
            continue;
        }
        lastFree = points[i];
        // The strict comparison keeps the earlier point when two are equally near. freeIndex is
        // written only here, so without ref or without a free point the caller's value stays.
        if (ref != nullptr &&
            (!nearestFree || points[i].DistanceTo(*ref) < nearestFree->DistanceTo(*ref))) {
            nearestFree = points[i];
            if (freeIndex != nullptr)
                *freeIndex = static_cast<int>(i);
        }
    }
    host::Point3d freePoint, connectedPoint;
    // For a part with point 0 touched and point 1 free this gives point 1 as free, point 0 as
    // connected and a count of 1.
    if (lastFree && lastConnected) {
        freePoint = *lastFree;
        connectedPoint = *lastConnected;
    } else if (points.size() < 2) {
        freePoint = connectedPoint = InsertionPoint(part).value_or(host::Point3d());
    } else {
        connectedPoint = points[0];
        freePoint = points[1];
    }
    // With ref given and nothing free the result is a default point, so callers must look at the
    // returned count before they use it.
    if (free != nullptr)
        *free = ref != nullptr ? nearestFree.value_or(host::Point3d()) : freePoint;
    if (connected != nullptr)
        *connected = connectedPoint;
    return n;
}

std::optional<host::ObjectIdList> CandidatesAtEachPoint(const host::ObjectIdList& candidates,
                                                        host::ObjectId part, int classFilter,
                                                        int kind)
{
    const std::vector<host::Point3d> points = ConnectPointsOf(part);
    // Keeps "no points to test" apart from "tested, nothing touches", which is an empty list.
    // RuleComn_getConnectedAtEachPoint turns the first into -1 and the second into 0.
    if (points.empty())
        return std::nullopt;
    host::ObjectIdList found;
    for (const host::Point3d& point : points) {
        const host::ObjectIdList touching =
            TouchingAtPoint(candidates, part, point, classFilter, kind);
        found.insert(found.end(), touching.begin(), touching.end());
    }
    return found;
}

std::optional<host::ObjectIdList> LinkedModelSpaceParts(const host::Database& db, int kind)
{
    host::ObjectIdList ids;
    {
        // The inner scope closes the block record once its ids are copied, so it is not held open
        // while LinkKindOf looks at each entity.
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        if (!space)
            return std::nullopt;
        ids = space->EntityIds();
    }
    host::ObjectIdList linked;
    for (host::ObjectId id : ids) {
        const std::optional<int> k = LinkKindOf(id);
        if (k && (*k == 0 || *k == kind))
            linked.push_back(id);
    }
    return linked;
}

host::ObjectIdList LinkedModelSpaceParts(int kind)
{
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr || db->BlockTableId().IsNull())
        return {};
    return LinkedModelSpaceParts(*db, kind).value_or(host::ObjectIdList());
}

void DropOtherHeights(host::ObjectId part, host::ObjectIdList& ids)
{
    if (ids.empty() || IsSectionDrawing())
        return;
    const int partType = PartClass(part);
    const std::wstring h = AttributeValue(part, kxcomn::kHeightId);
    auto typeOf = [](host::ObjectId id) { return PartClass(id); };
    // Class 7 is a riser: it spans from its height to its height plus its length, and a neighbour
    // may meet it at either end.
    if (partType == 7) {
        // A riser with no height or "-" gives nothing to compare with, so the list stays whole.
        if (h.empty() || h == L"-")
            return;
        const double a = AttributeNumber(h);
        const double b = AttributeNumber(AttributeValue(part, kxcomn::kLengthId));
        // Walks from the back so that an erase does not shift entries still to be visited. The
        // test before the decrement also handles index 0 with an unsigned counter.
        for (std::size_t i = ids.size(); i-- > 0;) {
            const int t = typeOf(ids[i]);
            if (t == 0)
                continue;
            const double c = AttributeNumber(AttributeValue(ids[i], kxcomn::kHeightId));
            // The cast cuts off the fraction, so a difference below 2 passes. With height 1000 and
            // length 500, a neighbour at 1501.9 differs from the top by 1.9, cut to 1, and stays;
            // at 1502 it goes. Another riser goes at any height.
            if (t == 7 || (static_cast<int>(std::abs(a - c)) > 1 &&
                           static_cast<int>(std::abs(a + b - c)) > 1))
                ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
    // Only class 1 has its slope read. A sloped part has no single height to hold the others to,
    // so nothing is dropped for it.
    const double g = partType == 1 ? AttributeNumber(AttributeValue(part, kxcomn::kSlopeId)) : 0.0;
    if (h.empty() || g != 0.0)
        return;
    const double b = AttributeNumber(h);
    for (std::size_t i = ids.size(); i-- > 0;) {
        const int t = typeOf(ids[i]);
        bool keep = true;
        if (t == 7) {
            const double c = AttributeNumber(AttributeValue(ids[i], kxcomn::kHeightId));
            const double d = AttributeNumber(AttributeValue(ids[i], kxcomn::kLengthId));
            // The riser test seen from the other side: the part must lie less than 2 from the
            // riser's start or its end. For a riser at 1000 with length 500, a part at 1501 stays
            // and one at 1200 goes.
            keep = static_cast<int>(std::abs(b - c)) < 2 ||
                   static_cast<int>(std::abs(b - (c + d))) < 2;
        } else if (t != 0 && t != 1) {
            // This comparison is exact, without the tolerance used for risers. Classes 0 and 1
            // never get here and are kept at any height.
            keep = AttributeNumber(AttributeValue(ids[i], kxcomn::kHeightId)) == b || !gblComn_withConnectHeight;
        }
        if (!keep)
            ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace kxcomn::route

using namespace kxcomn::route;

host::ObjectId RuleComn_getGroupID(host::ObjectId part, int kind) noexcept
{
    return host::Guarded(host::ObjectId(), [&] { return RouteGroupOf(part, kind); });
}

bool RuleComn_getOwnerGroupIDs(host::ObjectId part, host::ObjectIdList& out) noexcept
{
    return host::Guarded(false, [&] {
        const auto groups = PartGroups(part, false);
        if (!groups)
            return false;
        out.insert(out.end(), groups->begin(), groups->end());
        return !out.empty();
    });
}

namespace {

// The results of the touching-part exports: with a route group out is replaced (1 when nothing
// touches), without one the parts are appended and the whole list filtered by height (-1 when
// it ends up empty).
int GiveTouching(host::ObjectId part, int kind, host::ObjectIdList found, host::ObjectIdList& out)
{
    if (!RouteGroupOf(part, kind).IsNull()) {
        // The replacement needs no further filtering, since found has already been through
        // DropOtherHeights.
        out = std::move(found);
        return out.empty() ? 1 : 0;
    }
    out.insert(out.end(), found.begin(), found.end());
    // found was filtered before it came here; this second run applies the part's height to the ids
    // the caller already had in out.
    DropOtherHeights(part, out);
    return out.empty() ? -1 : 0;
}

}  // namespace

int RuleComn_getGroupRootIDs(host::ObjectId part, host::ObjectIdList& out, int classFilter,
                             int kind) noexcept
{
    return host::Guarded(
        -1, [&] { return GiveTouching(part, kind, PartsTouching(part, classFilter, kind), out); });
}

int RuleComn_getGroupRootIDs(host::Point3d point, host::ObjectId part, host::ObjectIdList& out,
                             int classFilter, int kind) noexcept
{
    return host::Guarded(-1, [&] {
        return GiveTouching(part, kind, PartsTouchingAt(point, part, classFilter, kind), out);
    });
}

int RuleComn_isRootParts(host::ObjectId part, int classFilter, host::Point3d* free,
                         host::Point3d* connected, int kind, const wchar_t* skipPrefix,
                         host::Point3d* ref, int* freeIndex) noexcept
{
    return host::Guarded(0, [&] {
        return CountFreePoints(part, TouchingAtPointsOf(part, classFilter, kind), free, connected,
                               skipPrefix, ref, freeIndex);
    });
}

int RuleComn_getConnectedAtEachPoint(host::ObjectIdList candidates, host::ObjectId part,
                                     host::ObjectIdList& out, int classFilter, int kind) noexcept
{
    // Unlike RuleComn_getGroupRootIDs, this neither looks for a route group nor filters by height:
    // the candidates are tested as the caller gave them.
    return host::Guarded(-1, [&] {
        const auto found = CandidatesAtEachPoint(candidates, part, classFilter, kind);
        if (!found)
            return -1;
        out.insert(out.end(), found->begin(), found->end());
        return 0;
    });
}

int RuleComn_getLinkedModelSpaceIDs(host::ObjectIdList& out, int kind) noexcept
{
    return host::Guarded(-3, [&] {
        const host::Database* db = host::WorkingDatabase();
        if (db == nullptr || db->BlockTableId().IsNull())
            return -1;
        // The list is complete before out is touched, so the error returns leave the caller's list
        // as it was.
        const auto linked = LinkedModelSpaceParts(*db, kind);
        if (!linked)
            return -2;
        out.insert(out.end(), linked->begin(), linked->end());
        return 0;
    });
}

void RuleComn_filterByHeight(host::ObjectId part, host::ObjectIdList& ids) noexcept
{
    host::Guarded(0, [&] {
        DropOtherHeights(part, ids);
        return 0;
    });
}
