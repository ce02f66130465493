// The pipe edit object's route-part queries.
#include "tarvo/common/routines/pipe_root.h"

#include "tarvo/common/routines/pipe_common.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Class filter 1 of the common library's connected-part search: route pieces and fittings.
constexpr int kRoutePartClass = 1;
// Route kind of pipes in KX_LINK and in the searches.
constexpr int kPipeRouteKind = 1;
// Two connection points closer than this are one.
constexpr double kTouchTolerance = 1.0;

// A null set contains nothing. FindConnectedSide relies on this when it asks about one side only.
bool Contains(const host::ObjectIdList* set, host::ObjectId id)
{
    return set != nullptr && std::find(set->begin(), set->end(), id) != set->end();
}

double AttributeReal(const host::StringList& record, const std::wstring& id)
{
    return host::WtoF(tarvo::AttributeValue(record, id).value_or(L""));
}

// The part's connection points; none when they cannot be read.
std::optional<std::vector<host::Point3d>> ConnectPoints(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    // Failure to read is kept apart from an empty list: CollectConnectedParts returns -1 for the
    // first and 0 for the second.
    if (KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        return std::nullopt;
    return points;
}

struct SlopeRise {
    host::Point3d foot;  // of the perpendicular from the point to the piece's line
    double rise = 0;     // the height there less S401, the height at the middle
};

// How much higher than its middle a route piece is at the foot of the perpendicular from the
// point; none when the piece has no two length points or the perpendicular cannot be built.
std::optional<SlopeRise> SlopeAlong(host::ObjectId piece, const host::StringList& record,
                                    const host::Point3d& point)
{
    const double slope = AttributeReal(record, L"S402");
    // The order of the two points gives the slope its direction: swapping them would change the
    // sign of the rise.
    const std::vector<host::Point3d> ends = tarvo::MarksOn(piece, KXLENGTH_LAYER);
    if (ends.size() < 2)
        return std::nullopt;
    const host::Point3d& a = ends[0];
    const host::Point3d& b = ends[1];
    const double half = a.DistanceTo(b) / 2.0;
    // At right angles to the piece in plan; the second point, 100 units from the given one, fixes
    // the direction of the perpendicular.
    const double acrossRad = host::AngleOf(b, a) + std::numbers::pi / 2.0;
    SlopeRise result;
    if (IntersectSegmentsFlat(a, b, point, host::PolarPoint(point, acrossRad, 100.0), result.foot,
                              3) != 0)
        return std::nullopt;
    // Unsigned on purpose: a foot before the first point counts as that far inside the piece.
    const double along = std::hypot(result.foot.x - a.x, result.foot.y - a.y);
    // For length points 1000 apart and a slope of 0.01, a foot 800 from the first gives 8 - 5 = 3;
    // one 200 from it gives 2 - 5 = -3. The middle gives 0.
    result.rise = along * slope - half * slope;
    return result;
}

}  // namespace

int CPipeRoot::IsRootSD(host::ObjectId id) const
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return -1;
    return GetLineKind(*entity);
}

int CPipeRoot::GetLineKind(const host::Entity& entity) const
{
    std::array<wchar_t, 1024> buffer{};
    // A failed name lookup counts as an empty name, so the entity goes on to the KX_LINK test
    // instead of failing here.
    const std::wstring name =
        KxComn_GetEntityByBlockName(&entity, buffer.data()) == 0 ? buffer.data() : L"";
    // Must come before the "RT" test, which an "RTM" name would also pass and so get 0.
    if (name.starts_with(L"RTM"))
        return 1;
    if (name.starts_with(L"RT"))
        return 0;
    const auto link = hostutil::XDataStrings(entity, kxcomn::kLinkApp);
    if (!link || link->empty())
        return -1;
    // "a|b|c|" splits into a, b, c and the empty item after the closing "|": the item before it
    // is the record's last field.
    const host::StringList items = host::Split((*link)[0], L"|");
    // Also guards the index below: size() is unsigned, so subtracting 2 from a smaller size would
    // wrap. "a|1|" has three items and yields items[1], 1; a text without "|" has one item and
    // yields -1.
    if (items.size() < 2)
        return -1;
    return host::WtoI(items[items.size() - 2]);
}

unsigned CPipeRoot::GetSlopeHeight(host::ObjectId id, const host::Point3d& point, double& height,
                                   host::Point3d* foot) const
{
    const host::StringList record = tarvo::AttributesOf(id);
    // Set before the kind test, so height holds S401 on each return path, the failing one
    // included.
    height = AttributeReal(record, kxcomn::kHeightId);
    if (PipeComn_PgetPartsType(id) != 1)
        return 0;
    const auto along = SlopeAlong(id, record, point);
    // The return type is unsigned, so callers have to test for nonzero; a test for a negative
    // result would never hold.
    if (!along)
        return static_cast<unsigned>(-1);
    // Written for a route piece alone: for other parts the function returns 0 with foot untouched,
    // so a caller cannot take 0 as proof that foot was set.
    if (foot != nullptr)
        *foot = along->foot;
    height += along->rise;
    return 0;
}

int CPipeRoot::GetSlopeHeightAtPoint(host::ObjectId id, const host::Point3d& point, int& height,
                                     host::Point3d* foot) const
{
    const host::StringList record = tarvo::AttributesOf(id);
    height = host::WtoI(tarvo::AttributeValue(record, kxcomn::kHeightId).value_or(L""));
    if (PipeComn_PgetPartsType(id) != 1)
        return 0;
    const auto along = SlopeAlong(id, record, point);
    if (!along)
        return -1;
    if (foot != nullptr)
        *foot = along->foot;
    const double value = height + along->rise;
    // The cast cuts towards zero, so the half is added with the sign of the value: 1253.5 becomes
    // 1254 and -2.5 becomes -3.
    height = static_cast<int>(value > 0 ? value + 0.5 : value - 0.5);
    return 0;
}

std::wstring CPipeRoot::GetLinkItem5(host::ObjectId id) const
{
    const auto link = hostutil::XDataStrings(id, kxcomn::kLinkApp);
    if (!link || link->empty())
        return {};
    const host::StringList fields = host::Split((*link)[0], L"|");
    // Six fields are "f0|...|f5|": seven items with the empty one after the last "|".
    if (fields.size() < 7)
        return {};
    // "a|b|c|d|e|05|" gives "05". A record whose field 5 is empty gives the same result as no
    // record.
    return fields[5];
}

int CPipeRoot::CollectConnectedParts(host::ObjectId part, host::ObjectIdList candidates,
                                     host::ObjectIdList& found, int classFilter,
                                     bool unique) const
{
    const auto points = ConnectPoints(part);
    if (!points)
        return -1;
    // A candidate touching at two connection points is appended twice unless unique is set. found
    // is never cleared, so unique also skips what the caller already had in it. 0 is returned even
    // when nothing was added.
    for (const host::Point3d& point : *points) {
        host::ObjectIdList there;
        (void)RootComn_GetConnectBlock7(candidates, part, point, there, nullptr, classFilter,
                                        kPipeRouteKind);
        for (host::ObjectId id : there)
            if (!unique || std::find(found.begin(), found.end(), id) == found.end())
                found.push_back(id);
    }
    return 0;
}

int CPipeRoot::WalkConnected(host::ObjectId part, host::ObjectIdList& candidates,
                             host::ObjectIdList& found) const
{
    (void)CollectConnectedParts(part, candidates, found, kRoutePartClass, false);
    // Any entry counts as success, so found has to be empty when the walk starts.
    if (!found.empty())
        return 0;
    // Second search, with class filter 0 in place of 1, for parts to walk through; they go into
    // their own list, not into found.
    host::ObjectIdList neighbours;
    (void)CollectConnectedParts(part, candidates, neighbours, 0, false);
    for (host::ObjectId next : neighbours) {
        const auto at = std::find(candidates.begin(), candidates.end(), next);
        if (at == candidates.end())
            continue;  // visited through an earlier neighbour
        // Removed before the recursion, and from the list all levels share. Each step therefore
        // has one candidate fewer, which ends the walk on a closed loop of parts.
        candidates.erase(at);
        if (WalkConnected(next, candidates, found) == 0 && !found.empty())
            return 0;
    }
    return 1;
}

int CPipeRoot::FindConnectedSide(host::ObjectId& link, host::ObjectId part,
                                 const host::ObjectIdList* first, const host::ObjectIdList* second,
                                 bool recurse) const
{
    // link is set to the piece even when the answer is 0, so it tells something only with a
    // nonzero result. A piece in both sets counts as the first side.
    if (PipeComn_PgetPartsType(part) == 1) {
        link = part;
        if (Contains(first, part))
            return 1;
        return Contains(second, part) ? 2 : 0;
    }
    const auto sideOf = [&](const host::ObjectIdList* set) {
        if (set == nullptr)
            return false;
        host::ObjectIdList found;
        // A part outside the set is tested for direct contact only; a part inside it may reach a
        // route part through its neighbours. The walk erases from its list, hence the copy that
        // spares the caller's set.
        if (!Contains(set, part)) {
            (void)CollectConnectedParts(part, *set, found, kRoutePartClass, false);
        } else {
            host::ObjectIdList candidates = *set;
            (void)WalkConnected(part, candidates, found);
        }
        if (found.empty())
            return false;
        link = found.front();
        return true;
    };
    if (sideOf(first))
        return 1;
    if (sideOf(second))
        return 2;
    // The neighbours below are asked with recurse off, so the search goes one group outward and
    // stops.
    if (!recurse)
        return 0;
    host::ObjectIdList next;
    (void)RuleComn_getGroupRootIDs(part, next, 0, kPipeRouteKind);
    // One set at a time, the other passed as null, so all neighbours are tried against the first
    // set before any against the second. With neighbour N1 on the second side and N2 on the first,
    // the answer is 1; asking N1 about both at once would give 2.
    for (const host::ObjectIdList* set : {first, second}) {
        if (set == nullptr)
            continue;
        for (host::ObjectId neighbour : next) {
            const int side = FindConnectedSide(link, neighbour, set == first ? first : nullptr,
                                               set == second ? second : nullptr, false);
            if (side != 0)
                return side;
        }
    }
    return 0;
}

int CPipeRoot::GetFarConnectPoint(host::ObjectId part, const host::Point3d& point,
                                  host::Point3d& result) const
{
    // Any failure code of the library call is turned into -1.
    return KxComn_GetFarConnectPoint(part, point, result) == 0 ? 0 : -1;
}

bool PipeComn_PartsTouch(host::ObjectId part, host::ObjectId other)
{
    const auto a = ConnectPoints(part);
    const auto b = ConnectPoints(other);
    // Unreadable connection points give the same false as parts that lie apart.
    if (!a || !b)
        return false;
    // Compares each pair of points; a distance of exactly 1.0 still counts as touching.
    for (const host::Point3d& p : *a)
        for (const host::Point3d& q : *b)
            if (p.DistanceTo(q) <= kTouchTolerance)
                return true;
    return false;
}
