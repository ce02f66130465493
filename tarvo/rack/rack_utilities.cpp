// Small queries and geometry routines of the rack engine.
#include "tarvo/rack/rack_utilities.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/rack/rack_fitting_generators.h"
#include "tarvo/rack/rack_link_fields.h"

#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::rack {

int CurrentRackColourIndex()
{
    constexpr int kByLayer = 256;
    host::Database* const db = host::WorkingDatabase();
    if (db == nullptr)
        return kByLayer;
    const auto value = db->HeaderVar(L"CECOLOR");
    // A CECOLOR value that cannot be read as an integer also gives 256.
    return value ? host::IntOf(value->value).value_or(kByLayer) : kByLayer;
}

namespace {

double RackPlaneDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

}  // namespace

// Reads the connection points, takes the part's first group of routeKind, then asks for each point
// what that group joins there. point, count and freeCount are outputs, and points is emptied
// first.
int FindFreeConnectPoint(host::ObjectId part, const host::Point3d& nearPoint, int& count,
                         std::vector<host::Point3d>& points, int& freeCount, host::Point3d& point,
                         int routeKind)
{
    freeCount = 0;
    points.clear();
    host::ObjectId id = part;
    const int read = KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    count = static_cast<int>(points.size());
    // Tested before the read result, so a part without points gets its insertion point even when
    // the read reported an error. count and freeCount are 0 then.
    if (points.empty()) {
        auto reference = host::OpenForRead<host::Entity>(part);
        if (!reference)
            return 0;
        const auto* block = dynamic_cast<const host::BlockReference*>(reference.get());
        if (block == nullptr)
            return -1;
        point = block->Position();
        return 0;
    }
    if (read != 0)
        return -1;
    int groupCount = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    RootComn_GetRootGroups5(part, groupCount, groups, names, kinds, routeKind, 0);
    host::Point3d probe = nearPoint;
    if (groups.empty()) {
        // -1 tells a part in no group from one whose points are all joined, which gives 0. Both
        // get the nearest connection point.
        freeCount = -1;
        KxComn_GetNearConnectPoint(id, probe, point, nullptr);
        return 0;
    }
    int result = 0;
    int nearestFree = -1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        host::ObjectIdList joined;
        int joinedCount = 0;
        // Only the first group is asked, so a join that belongs to another group does not make a
        // point taken here.
        result =
            RootComn_GetConnectBlock5(groups.front(), part, points[i], joined, &joinedCount, 0, 0);
        if (!joined.empty())
            continue;
        ++freeCount;
        // The strict comparison keeps the earlier point on a tie. The index test comes first
        // because -1 must not be used to read points.
        if (nearestFree < 0 || RackPlaneDistance(points[i], nearPoint) <
                                   RackPlaneDistance(points[nearestFree], nearPoint))
            nearestFree = static_cast<int>(i);
    }
    if (nearestFree >= 0)
        point = points[nearestFree];
    else
        KxComn_GetNearConnectPoint(id, probe, point, nullptr);
    return result;
}

// Both ends get the same shift (dx, dy), so the moved segment stays parallel to A-B and keeps its
// length; z is not shifted.
void OffsetRackSegment(const host::Point3d& a, const host::Point3d& b, double d, double extra,
                       host::Point3d& s, host::Point3d& t, const host::Point3d* base)
{
    // Folding makes the side independent of drawing direction. For A (0, 0), B (1000, 0), d = 100
    // and extra = 90, h is 90 degrees, S is (0, 100) and T (1000, 100). With the ends swapped, 180
    // folds to 0 and the shift is again (0, 100).
    int g = RuleComn_getIntAngle(a, b);
    if (g >= 180)
        g -= 180;
    const double h = std::round(extra + g) * std::numbers::pi / 180.0;
    const double dx = d * std::cos(h), dy = d * std::sin(h);
    s = host::Point3d{dx, dy, 0.0};
    t = host::Point3d{b.x - a.x + dx, b.y - a.y + dy, b.z - a.z};
    if (base != nullptr) {
        // Adding A minus base changes the reference point: with A at (0, 0) and base at (200, 0),
        // an S of (0, 100) becomes (-200, 100).
        const double mx = a.x - base->x, my = a.y - base->y, mz = a.z - base->z;
        s = host::Point3d{s.x + mx, s.y + my, s.z + mz};
        t = host::Point3d{t.x + mx, t.y + my, t.z + mz};
    }
}

// "a|b|c" and "a|b" both give "b", as a missing second bar means the field runs to the end. Text
// without a bar gives an empty field and 0, so only empty text gives -1.
int GetSecondBarField(const std::wstring& text, std::wstring& field)
{
    field.clear();
    if (text.empty())
        return -1;
    const std::size_t first = text.find(L'|');
    if (first == std::wstring::npos)
        return 0;
    const std::size_t second = text.find(L'|', first + 1);
    field = text.substr(first + 1,
                        second == std::wstring::npos ? std::wstring::npos : second - first - 1);
    return 0;
}

int GetBlockRefLayerAndColor(host::ObjectId id, std::wstring& layer, unsigned short& color)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return -1;
    // Set before the layer test, so the colour is valid even when the result is -1 for an empty
    // layer name; layer then keeps its old value.
    color = static_cast<unsigned short>(reference->ColorIndex());
    if (reference->Layer().empty())
        return -1;
    layer = reference->Layer();
    return 0;
}

// The result is 0 whether or not the entity opens, so a caller must preset both outputs to notice
// a failure.
int GetEntityLineStyle(host::ObjectId id, int& lineWeight, std::wstring& lineType)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return 0;
    lineWeight = static_cast<int>(entity->GetLineWeight());
    lineType = entity->Linetype();
    return 0;
}

double GetRackLinkSlopeAngle(host::ObjectId id)
{
    std::vector<std::wstring> fields;
    if (!ReadRackLinkFields(id, fields) || fields.size() < 7)
        return 0.0;
    // The size test above makes index 6 valid; text that is no number gives 0.
    return std::wcstod(fields[6].c_str(), nullptr);
}

bool GetRackLinkSlope(host::ObjectId id, double& angle, int& upDown)
{
    angle = 0.0;
    upDown = 0;
    std::vector<std::wstring> fields;
    if (!ReadRackLinkFields(id, fields))
        return false;
    // With exactly seven fields the angle is filled in but the result is false and upDown stays 0,
    // so false does not mean that the angle is 0.
    if (fields.size() >= 7)
        angle = std::wcstod(fields[6].c_str(), nullptr);
    if (fields.size() < 8)
        return false;
    upDown = static_cast<int>(std::wcstol(fields[7].c_str(), nullptr, 10));
    return true;
}

int GetRackElbowExtent(int girderStyle, double& extent)
{
    extent = 0.0;
    int view = 0;
    double rotation = 0.0;
    RackGroupList list;
    GenRackVerticalElbow(false, girderStyle, view, rotation, list);
    // A view still 0 after the generator call leaves extent at 0. The result is 0 here too, so a
    // caller has to look at extent.
    if (view == 0)
        return 0;
    for (KXGroup* group = list.Get(); group != nullptr; group = group->next) {
        const KXEntity* item = group->item;
        // Items that are not connection points are passed over. Points at (300, 400) and (450, 0)
        // give distances 500 and 450, so extent becomes 500.
        if (group->meaning != ductform::kMeanConnection || item == nullptr ||
            item->kind != ductform::kKindPoint)
            continue;
        extent = std::max(extent, std::hypot(item->value[0], item->value[1]));
    }
    return 0;
}

}  // namespace tarvo::rack
