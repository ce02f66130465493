// The items of the route-sign placement: the pick rules, the route line or existing sign an item
// works on and the symbol scale it is drawn at.
#include "tarvo/annotation/route_sign_items.h"

#include "tarvo/annotation/anno_geometry.h"
#include "tarvo/annotation/part_picks.h"
#include "tarvo/annotation/part_records.h"
#include "tarvo/annotation/route_signs.h"
#include "tarvo/common/settings_access.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

// The record name WriteLineSymbolRecord stores on each sign element. The two spellings have to
// match for signs to be recognised again.
constexpr wchar_t kSignRecord[] = L"KX_LSYMBOL";

double ItemDistance2D(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

host::Point3d ItemMidpoint(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

// A line of the piece's own drawing: no sign element and not the recover layer's backup.
bool IsPlainLine(const host::Line& line)
{
    // Both tests are needed: a symbol may itself consist of lines, which the record gives away,
    // and the backup line lies on its own layer, compared here without regard to case.
    return !hostutil::HasXData(line, kSignRecord) &&
           host::CompareCaseless(line.Layer(), KXPRIMARY_LAYER) != 0;
}

// An element's centre in block coordinates: a line's midpoint, an arc's centre, a text's position.
std::optional<host::Point3d> ElementCentre(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return std::nullopt;
    if (const auto* line = host::Cast<host::Line>(entity.get()))
        return ItemMidpoint(line->Start(), line->End());
    if (const auto* arc = host::Cast<host::Arc>(entity.get()))
        return arc->Center();
    // Other entity types give no centre. LocateLines still counts such a sign element but cannot
    // choose it as the nearest.
    if (const auto* text = host::Cast<host::Text>(entity.get()))
        return text->Position();
    return std::nullopt;
}

// The line half kept on one side of the picked sign: its world ends and its midpoint distance.
struct Half {
    host::ObjectId id;
    host::Point3d start, end;
    // Starts at the largest double so that the first line found on this side is taken.
    double distance = std::numeric_limits<double>::max();
};

bool StartsWithCaseless(const std::wstring& text, std::wstring_view prefix)
{
    return host::ToUpperWide(text).rfind(host::ToUpperWide(std::wstring(prefix)), 0) == 0;
}

}  // namespace

std::vector<std::unique_ptr<RouteSignItem>>& RouteSignItems()
{
    // One list for the whole process, created at the first call. AddRouteSignItem fills it and
    // DrawSigns reads it.
    static std::vector<std::unique_ptr<RouteSignItem>> items;
    return items;
}

// Works in two steps. First it looks for a plain line that the position projects onto. Only when
// there is none does it treat the piece as already carrying a sign and gather what lies around the
// picked element. Route, picked and position must be set before the call.
int RouteSignItem::LocateLines()
{
    auto reference = host::OpenForRead<host::BlockReference>(route);
    if (!reference)
        return -1;
    std::vector<host::Point3d> ends;
    (void)KxComn_GetConnectPoint(reference.get(), ends, KXCONECT_LAYER.c_str(), nullptr);
    if (ends.empty())
        return -1;
    const host::Point3d origin = reference->Position();
    const host::Matrix3d transform = reference->BlockTransform();
    auto definition = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!definition)
        return -1;
    // The ids, the position and the transform are copied out so that both objects can be closed
    // before the entities are opened one by one.
    const host::ObjectIdList ids = definition->EntityIds();
    definition.Close();
    reference.Close();

    for (const host::ObjectId id : ids) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line || !IsPlainLine(*line))
            continue;
        const host::Point3d a{line->Start().x + origin.x, line->Start().y + origin.y, origin.z};
        const host::Point3d b{line->End().x + origin.x, line->End().y + origin.y, origin.z};
        // The first matching line ends the search, so the order of the block's entities decides
        // between several. The stored ends are the line's block coordinates moved by the piece's
        // position.
        if (PerpendicularHitCount(a, b, position) != 0) {
            lineStart = a;
            lineEnd = b;
            lineA = id;
            return 1;
        }
    }
    const host::Point3d first = ends[0];
    // With a single connection point both ends fall together and the extent has no length.
    const host::Point3d last = ends.size() > 1 ? ends[1] : ends[0];
    lineStart = first;
    lineEnd = last;
    const std::optional<host::Point3d> pickedCentre = !picked.IsNull() ? ElementCentre(picked) : std::nullopt;
    // Without a usable picked element the connection points stay as the extent and the line ids
    // stay as they were, which gives DrawItem nothing to erase through them.
    if (!pickedCentre)
        return 0;

    // An existing sign: the halves either side of it and another element of the same sign.
    const host::Point3d g = transform * *pickedCentre;
    const bool withinPiece = PerpendicularHitCount(first, last, position) != 0;
    Half sideA, sideB;
    host::ObjectId nearestOther;
    double otherDistance = std::numeric_limits<double>::max();
    int others = 0;
    for (const host::ObjectId id : ids) {
        if (id == picked)
            continue;
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        if (hostutil::HasXData(*entity, kSignRecord)) {
            // ElementCentre opens the element by its id, so this handle is released first.
            entity.Close();
            ++others;
            if (const auto centre = ElementCentre(id)) {
                const double d = ItemDistance2D(transform * *centre, g);
                if (d < otherDistance) {
                    otherDistance = d;
                    nearestOther = id;
                }
            }
            continue;
        }
        const auto* line = host::Cast<host::Line>(entity.get());
        if (line == nullptr || !withinPiece || !IsPlainLine(*line))
            continue;
        const host::Point3d a = transform * line->Start();
        const host::Point3d b = transform * line->End();
        const host::Point3d m = ItemMidpoint(a, b);
        // Builds a line through the half's midpoint, square to it, and asks on which side the
        // picked centre lies. For a half from (0, 0) to (4, 0) that is the line from (2, 0) to (2,
        // 100): a sign at x 5 and a sign at x -1 fall on different sides. Halves that run the same
        // way on either side of the sign therefore end up in sideA and sideB.
        const double along = std::atan2(b.y - a.y, b.x - a.x) + std::numbers::pi / 2.0;
        const host::Point3d normal{m.x + 100.0 * std::cos(along), m.y + 100.0 * std::sin(along),
                                   m.z};
        Half& side = RuleComn_isSide1(m, normal, g) > 1 ? sideB : sideA;
        const double d = ItemDistance2D(m, g);
        // Only the nearest line of each side is kept, so on a piece cut into several lines the two
        // that border this sign win.
        if (d < side.distance)
            side = {id, a, b, d};
    }
    if (!nearestOther.IsNull()) {
        // An element nearer than both halves belongs to the picked sign. With halves 3 and 4 away,
        // one 0.5 away becomes second, while one 6 away belongs to another sign and only sets
        // keepLink. A missing half has the largest distance and does not block the choice.
        if (otherDistance < sideA.distance && otherDistance < sideB.distance) {
            second = nearestOther;
            // One other element means the sign was made of two, both of which will be replaced.
            // With two or more, something of a sign remains on the piece and the link text is
            // kept.
            keepLink = others > 1;
        } else {
            keepLink = true;
        }
    }
    // The end farther from the sign is the outer one; the nearer one borders the gap. A side
    // without a half falls back to the connection point.
    auto farther = [&](const Half& half, const host::Point3d& fallback) {
        if (half.id.IsNull())
            return fallback;
        return ItemDistance2D(half.start, g) >= ItemDistance2D(half.end, g) ? half.start : half.end;
    };
    lineStart = farther(sideA, first);
    lineEnd = farther(sideB, last);
    lineA = sideA.id;
    lineB = sideB.id;
    return 0;
}

bool FoldedRouteAngle(host::ObjectId route, double& angleRad)
{
    host::Point3d first, second;
    if (GetPartEndPoints(route, first, second) != 0)
        return false;
    // Rounding comes before folding so that small deviations do not tip a piece over a limit:
    // 270.3 becomes 270 and then 90. Further examples are 180 to 0, 271 to -89, and 90, which
    // stays.
    double degrees = RoundToInteger(RootComn_Get2PointAngle(second, first));
    if (degrees > 90.0 && degrees <= 270.0)
        degrees -= 180.0;
    else if (degrees > 270.0)
        degrees -= 360.0;
    angleRad = degrees * std::numbers::pi / 180.0;
    return true;
}

bool IsOnRouteSignLayer(host::ObjectId entity)
{
    auto opened = host::OpenForRead<host::Entity>(entity);
    return opened && opened->Layer() == KXRTSIGN_LAYER;
}

int SignSelectFilter(host::ObjectId entity)
{
    auto opened = host::OpenForRead<host::Entity>(entity);
    if (!opened)
        return -1;
    const std::wstring& layer = opened->Layer();
    const std::wstring signLayer = L"_KX_経路記号";
    if (host::CompareCaseless(layer, signLayer) == 0)
        return 0;
    // The layer name is eight characters long, so the prefix is the whole name and layers that add
    // something after it pass as well. This test and the one for lines are case-sensitive, unlike
    // the equality test above.
    if (host::Cast<host::Text>(opened.get()) != nullptr && layer.rfind(signLayer.substr(0, 8), 0) == 0)
        return 0;
    if (host::Cast<host::Line>(opened.get()) != nullptr && layer.rfind(L"_KX_", 0) != 0)
        return 0;
    return -1;
}

void GetSignElementPosition(host::ObjectId route, host::ObjectId element, host::Point3d& point)
{
    auto entity = host::OpenForRead<host::Entity>(element);
    if (!entity)
        return;
    // The element's coordinates belong to the block, so the route's position is added at the end.
    // A line sets only x and y and leaves the z the caller passed in.
    if (const auto* text = host::Cast<host::Text>(entity.get()))
        point = text->AlignmentPoint();
    else if (const auto* line = host::Cast<host::Line>(entity.get()))
        point = {(line->Start().x + line->End().x) / 2.0, (line->Start().y + line->End().y) / 2.0,
                 point.z};
    else if (const auto* arc = host::Cast<host::Arc>(entity.get()))
        point = arc->Center();
    entity.Close();
    host::Point3d origin;
    if (RootComn_GetOriginPoint(route, origin) == 0)
        point = {point.x + origin.x, point.y + origin.y, point.z + origin.z};
}

bool LoadSignScale(RouteSignItem& item)
{
    // Reset first, so an early return leaves the item with scale 1 and not with values of an
    // earlier call.
    item.scaleRead = false;
    item.symbolScale = 1.0;
    if (item.route.IsNull() || item.text.empty() || item.text.front() != L'%')
        return false;
    const std::wstring file = tarvo::ConfigFile();
    if (!file.empty()) {
        // A text "%2A" reads the key "SCALE%2"; whatever follows the second character has no
        // influence on the scale. Without a settings file the scale stays 1.0 and still counts as
        // read.
        const std::wstring key = L"SCALE" + item.text.substr(0, 2);
        item.symbolScale =
            host::WtoF(tarvo::ReadKey(file, L"経路記号", key).value_or(L"1.0"));
    }
    item.scaleRead = true;
    return true;
}

SignPick AddRouteSignItem(host::ObjectId route, host::ObjectId picked,
                          const host::Point3d& position)
{
    std::vector<std::unique_ptr<RouteSignItem>>& items = RouteSignItems();
    std::array<wchar_t, 1024> name{};
    // The name refuses a piece only when it can be read. A piece with no readable name goes on to
    // the route kind test, which then decides.
    if (KxComn_GetIDByBlockName(route, name.data()) == 0 && name[0] != L'\0') {
        const std::wstring partName(name.data());
        // "RTM" also begins with "RT", so it has to be excluded separately.
        if (!StartsWithCaseless(partName, L"RT") || StartsWithCaseless(partName, L"RTM"))
            return SignPick::Refused;
    }
    int kind = -1;
    if (RootComn_GetBlockRootKind(route, kind) != 0 || (kind != 1 && kind != 2))
        return SignPick::Refused;
    double angle = 0.0;
    if (!FoldedRouteAngle(route, angle))
        return SignPick::Refused;
    // Angles are whole degrees turned into radians and one degree is about 0.0175, so the limit of
    // 0.01 accepts equal angles and already refuses a difference of one degree. The first item
    // sets the direction for the rest.
    if (!items.empty() && std::fabs(angle - items.front()->angle) > 0.01)
        return SignPick::Refused;
    auto item = std::make_unique<RouteSignItem>();
    item->angle = angle;
    item->route = route;
    // A pick on the piece's ordinary line gives a null id, which tells LocateLines that there is
    // no sign to replace and keeps DrawItem from erasing the pick as one.
    item->picked = IsOnRouteSignLayer(picked) ? picked : host::ObjectId{};
    item->position = position;
    (void)GetLinkField3(route, item->text);
    // The fields it reads are filled above, and the text has to be there before LoadSignScale. The
    // item joins the list only after this succeeds, so a refused or failed pick leaves the list as
    // it was.
    if (item->LocateLines() < 0)
        return SignPick::Failed;
    (void)LoadSignScale(*item);
    items.push_back(std::move(item));
    return SignPick::Added;
}
