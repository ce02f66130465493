// Route signs found in the gaps of a route piece's line and drawn again after a rebuild.
#include "tarvo/annotation/route_sign_collect.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/annotation/anno_geometry.h"
#include "tarvo/annotation/part_records.h"
#include "tarvo/annotation/route_signs.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

// CollectRouteSigns reads the line pieces and sign entities of a route block, pairs the piece ends
// into gaps and reports the middle of each gap that holds a sign, in drawing coordinates.
// ReplaceRouteSigns takes such points, and optionally the kinds gathered with them, and places the
// sign named in the part's link record at each. The collection has to run while the old block
// still holds its signs, and points and kinds must stay in the same order between the two calls.
double PlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool FootWithin(const host::Point3d& a, const host::Point3d& b, const host::Point3d& point)
{
    host::Point3d foot;
    return PerpendicularFoot(a, b, point, foot) == 0;
}

// Works by exclusion: a line on a layer other than these five counts as part of the route.
bool IsRouteLineLayer(const std::wstring& layer)
{
    for (const std::wstring* other :
         {&KXPRIMARY_LAYER, &KXCENTERLINE_LAYER, &KXHIDE_LAYER, &KXSHELTER_LAYER, &KXRTSIGN_LAYER})
        if (host::EqualCaseless(layer, *other))
            return false;
    return true;
}

}  // namespace

// Points at equal distance keep their incoming order, since a new one is inserted after those not
// farther away.
void SortPointsByDistance(const host::Point3d& reference, std::vector<host::Point3d>& points)
{
    std::vector<host::Point3d> sorted;
    sorted.reserve(points.size());
    for (const host::Point3d& point : points) {
        const double distance = PlanDistance(point, reference);
        auto at = sorted.begin();
        while (at != sorted.end() && !(PlanDistance(*at, reference) > distance))
            ++at;
        sorted.insert(at, point);
    }
    points = std::move(sorted);
}

// Found points and kinds are appended, not assigned, and the result is the size of points, so
// entries already there are counted too.
int CollectRouteSigns(host::ObjectId part, std::vector<host::Point3d>& points,
                      std::vector<host::Point3d>* run, std::vector<int>* kinds)
{
    const host::Point3d insert = RuleComn_getInsertPos(part);
    std::vector<host::Point3d> ends;
    host::ObjectId id = part;
    (void)KxComn_GetConnectPoint(id, ends, KXCONECT_LAYER.c_str(), nullptr);
    double routeDeg = 0.0;
    // With fewer than two connection points the angle stays 0 and no kinds are reported.
    if (ends.size() >= 2) {
        const bool firstNearer = PlanDistance(ends[0], insert) <= PlanDistance(ends[1], insert);
        const host::Point3d& from = firstNearer ? ends[0] : ends[1];
        const host::Point3d& to = firstNearer ? ends[1] : ends[0];
        routeDeg = RootComn_Get2PointAngle(to, from);
    }

    host::Matrix3d transform;
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return 0;
        transform = reference->BlockTransform();
        block = reference->ReferencedBlockId();
    }
    host::ObjectIdList members;
    {
        auto definition = host::OpenForRead<host::BlockRecord>(block);
        if (!definition)
            return 0;
        members = definition->EntityIds();
    }

    std::vector<host::Point3d> route;
    std::vector<host::Point3d> signPoints;
    std::vector<int> signKinds;
    const bool wantKinds = kinds != nullptr && ends.size() >= 2;
    for (const host::ObjectId member : members) {
        auto entity = host::OpenForRead<host::Entity>(member);
        if (!entity)
            continue;
        const bool sign = host::EqualCaseless(entity->Layer(), KXRTSIGN_LAYER);
        if (const auto* line = host::Cast<host::Line>(entity.get())) {
            if (sign) {
                signPoints.insert(signPoints.end(), {line->Start(), line->End()});
                // One kind is stored per sign point, two here for the two line ends, so that the
                // same index serves both lists.
                signKinds.insert(signKinds.end(), {0, 0});
            } else if (IsRouteLineLayer(line->Layer())) {
                route.insert(route.end(), {line->Start(), line->End()});
            }
            continue;
        }
        if (!sign)
            continue;
        if (const auto* text = host::Cast<host::Text>(entity.get())) {
            signPoints.insert(signPoints.end(), {text->AlignmentPoint(), text->Position()});
            signKinds.insert(signKinds.end(), {0, 0});
        } else if (const auto* arc = host::Cast<host::Arc>(entity.get())) {
            signPoints.push_back(arc->Center());
            // The arc's start angle is compared with the route direction: a start at 270 on a
            // route at 30 gives 240 and kind 2, a start at 100 gives 70 and kind 1.
            const double past =
                KXComn_AngleAptitude(arc->StartAngleRad() * 180.0 / std::numbers::pi - routeDeg);
            signKinds.push_back(past >= 180.0 ? 2 : 1);
        }
    }
    // Sorting from the block's origin puts the ends in order along the line, so that entries 1 and
    // 2, 3 and 4 and so on bound the gaps. Pieces 0 to 40 and 46 to 100 give 0, 40, 46, 100, and
    // the gap from 40 to 46 has its middle at 43.
    SortPointsByDistance({0, 0, 0}, route);

    if (route.size() > 3) {
        for (std::size_t i = 1; i + 1 < route.size(); i += 2) {
            const host::Point3d& a = route[i];
            const host::Point3d& b = route[i + 1];
            // One sign point is enough; the break keeps a text, which supplies two points, from
            // reporting its gap twice.
            for (std::size_t s = 0; s < signPoints.size(); ++s) {
                if (!FootWithin(a, b, signPoints[s]))
                    continue;
                points.push_back(transform *
                                 host::Point3d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0));
                if (wantKinds && s < signKinds.size())
                    kinds->push_back(signKinds[s]);
                break;
            }
        }
    }

    if (run != nullptr && run->size() >= 3) {
        // The run is relative to the insertion point, while points are drawing coordinates, so it
        // is shifted before the comparison.
        const auto moved = [&](const host::Point3d& p) {
            return host::Point3d(p.x + insert.x, p.y + insert.y, p.z + insert.z);
        };
        // Going from the back, an erased pair does not shift the pairs still to be tested. Of five
        // points only 1 and 2 are tested, and erasing them leaves 0, 3 and 4. The index is signed
        // because it can drop below zero.
        for (std::ptrdiff_t n = static_cast<std::ptrdiff_t>(run->size()) - 3; n >= 1; n -= 2) {
            const host::Point3d a = moved((*run)[n]);
            const host::Point3d b = moved((*run)[n - 1]);
            bool holds = false;
            for (const host::Point3d& point : points)
                holds = holds || FootWithin(a, b, point);
            if (holds)
                run->erase(run->begin() + (n - 1), run->begin() + n + 1);
        }
    }
    return static_cast<int>(points.size());
}

void ReplaceRouteSigns(host::ObjectId part, const std::vector<host::Point3d>& points,
                       const std::vector<int>* kinds)
{
    bool rtm = false;
    if (IsRouteBlock(part, rtm) != 0 || rtm)
        return;
    host::StringList link;
    if (hostutil::ReadXDataStrings(part, L"KX_LINK", link) != hostutil::XDataRead::Found ||
        link.empty())
        return;
    const std::vector<std::wstring> fields = host::Split(link.front(), L"|");
    // At least four fields are needed, as field 0 gives the route kind and field 3 the sign.
    if (fields.size() <= 3)
        return;
    const int routeKind = static_cast<int>(host::WtoI(fields[0]));
    const std::wstring& sign = fields[3];
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Only the sign %5 is ever reversed, and only for kind 2; a kinds list shorter than points
        // leaves the remaining signs unreversed.
        const bool reversed = kinds != nullptr && host::EqualCaseless(sign, L"%5") &&
                              i < kinds->size() && (*kinds)[i] == 2;
        (void)PlaceRouteSignById(part, sign, points[i], routeKind, 2.5, 1.0, reversed, true);
    }
}
