/*
 * Turns a selection into measured items and answers questions about a part's link record and
 * attributes. MeasuredItemsOf classifies each entity, drops the parts that a selected straight
 * piece touches and only then reads the measuring points, so the dropping rests on class and id
 * alone. The record and class readers are also used for parts outside any chain, and they give an
 * empty result or -1 when there is nothing to read.
 */
#include "AddIn/KxDim/chain/measured_items.h"

#include "AddIn/shared/xdata_strings.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <array>

namespace kxdim {

namespace {

constexpr wchar_t kLinkApp[] = L"KX_LINK";
constexpr wchar_t kAttributeApp[] = L"KX_ATTR";
constexpr int kStraightPieceFilter = 1;
constexpr int kAnyRouteKind = 0;

// Only one trailing empty field goes, so back() is the last real field: "2|||01||1|" gives six
// fields ending in "1". The rectangular test compares that last field with "0" and would see an
// empty string if the closing "|" were kept as a field.
host::StringList LinkFields(const std::wstring& record)
{
    host::StringList fields = host::Split(record, L"|");
    if (!fields.empty() && fields.back().empty())
        fields.pop_back();  // the closing "|"
    return fields;
}

// S041 is read only when S016 is empty; a filled S016 with another value settles the answer as no.
bool ShapeIsKaku(host::ObjectId part)
{
    std::wstring shape = AttributeOf(part, L"S016");
    if (shape.empty())
        shape = AttributeOf(part, L"S041");
    return host::CompareCaseless(shape, L"KAKU") == 0;
}

// The item of one selected entity; nullopt when it is neither a line nor a route part.
std::optional<MeasuredItem> ItemOf(host::ObjectId entity)
{
    host::StringList link;
    // A failed read leaves the entity out, while a successful read with no strings means an entity
    // without a link record, which is accepted below only if it is a line.
    if (!kxaddin::ReadXDataStrings(entity, kLinkApp, link))
        return std::nullopt;
    MeasuredItem item;
    item.id = entity;
    if (link.empty()) {
        if (!host::OpenForRead<host::Line>(entity))
            return std::nullopt;
        item.type = kPlainLine;
        item.partClass = kNoClass;
        return item;
    }
    const host::StringList fields = LinkFields(link.front());
    item.type = fields.empty() ? 0 : host::WtoI(fields.front());
    item.partClass = PartClassOf(entity);
    // The emptiness test must stand before back(), which is undefined on an empty list. The
    // attribute reads in ShapeIsKaku come last, so they run only for kind 2 straight pieces.
    // IsRectangularStraightPiece makes the same test from the id alone; change both together.
    if (item.type == 2 && item.partClass == kStraightPiece && !fields.empty() &&
        fields.back() != L"0" && ShapeIsKaku(entity))
        item.partClass = kRectangularPiece;
    return item;
}

// Drops equipment and fittings that a selected straight piece touches, from the last item on.
void DropConnectedParts(std::vector<MeasuredItem>& items, const host::ObjectIdList& selected)
{
    // Walking backwards keeps the indexes still to be visited valid after an erase. The touching
    // test uses the full selection rather than the shrinking items, so dropping one part does not
    // change the result for another.
    for (std::size_t i = items.size(); i-- > 0;) {
        const int partClass = items[i].partClass;
        if (partClass == kNoClass || partClass == kStraightPiece ||
            partClass == kRectangularPiece || items[i].id.IsNull())
            continue;
        host::ObjectIdList touching;
        (void)RootComn_GetConnectBlock4(selected, items[i].id, touching, kStraightPieceFilter,
                                        kAnyRouteKind);
        if (!touching.empty())
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The class decides where the points come from: connect points on the length layer for straight
// pieces, on the connect layer for rectangular ones, the insertion point alone for equipment and
// fittings. An item of no class that is not a plain line keeps an empty point list, so users of
// the items must allow for that.
void FillPoints(MeasuredItem& item)
{
    host::ObjectId id = item.id;
    switch (item.partClass) {
        case kNoClass:
            if (item.type == kPlainLine)
                if (auto line = host::OpenForRead<host::Line>(id))
                    item.points = {line->Start(), line->End()};
            return;
        case kStraightPiece:
            (void)KxComn_GetConnectPoint(id, item.points, KXLENGTH_LAYER.c_str(), nullptr);
            return;
        case kRectangularPiece:
            (void)KxComn_GetConnectPoint(id, item.points, KXCONECT_LAYER.c_str(), nullptr);
            item.width = host::WtoF(AttributeOf(id, L"S121"));
            return;
        default:
            item.points = {RuleComn_getInsertPos(id)};
            return;
    }
}

}  // namespace

host::StringList LinkFieldsOf(host::ObjectId part)
{
    host::StringList link;
    if (!kxaddin::ReadXDataStrings(part, kLinkApp, link) || link.empty())
        return {};
    return LinkFields(link.front());
}

std::wstring AttributeOf(host::ObjectId part, const wchar_t* attributeId)
{
    host::StringList record;
    if (!kxaddin::ReadXDataStrings(part, kAttributeApp, record))
        return {};
    return kxcomn::AttributeValueInRecord(record, attributeId);
}

// A return of 0 from the name lookup means success; otherwise the buffer is ignored and the part
// has no class.
int PartClassOf(host::ObjectId part)
{
    std::array<wchar_t, 260> name{};
    return KxComn_GetIDByBlockName(part, name.data()) == 0 ? PartClassOfName(name.data())
                                                           : kNoClass;
}

bool IsRectangularStraightPiece(host::ObjectId part)
{
    const host::StringList fields = LinkFieldsOf(part);
    return !fields.empty() && host::WtoI(fields.front()) == 2 &&
           PartClassOf(part) == kStraightPiece && fields.back() != L"0" && ShapeIsKaku(part);
}

std::vector<MeasuredItem> MeasuredItemsOf(const std::vector<host::Point3d>& points,
                                          const host::ObjectIdList& entities)
{
    std::vector<MeasuredItem> items;
    // Positional initialisation: type, class, side, width, points, id, route line. Adding or
    // moving a field in MeasuredItem changes what these values mean.
    for (const host::Point3d& p : points)
        items.push_back({kPickedPoint, kNoClass, 2, 0.0, {p}, {}, {}});
    for (host::ObjectId entity : entities)
        if (auto item = ItemOf(entity))
            items.push_back(std::move(*item));
    // Must precede the filling below, which would otherwise read points for parts that are then
    // thrown away.
    DropConnectedParts(items, entities);
    // Picked points already carry their one point and have no object to read it from.
    for (MeasuredItem& item : items)
        if (item.type != kPickedPoint)
            FillPoints(item);
    return items;
}

// Picked points are added from the first list, so items with a null id are skipped below. An
// object whose extents cannot be had is left out, and if nothing contributes, the box stays as
// constructed.
host::Extents3d ExtentsOf(const std::vector<host::Point3d>& points,
                          const std::vector<MeasuredItem>& items)
{
    host::Extents3d extents;
    for (const host::Point3d& p : points)
        extents.AddPoint(p);
    for (const MeasuredItem& item : items) {
        if (item.id.IsNull())
            continue;
        host::Extents3d part;
        // Block references go through the route library's own extents function, other entities
        // through their geometric extents.
        if (host::OpenForRead<host::BlockReference>(item.id)) {
            if (KxComn_getBlockRefGeomExtents(item.id, part, host::Matrix3d::Identity(), 0) == 0)
                extents.AddExtents(part);
        } else if (auto entity = host::OpenForRead<host::Entity>(item.id)) {
            if (auto box = entity->GeomExtents())
                extents.AddExtents(box.ValueOr(host::Extents3d{}));
        }
    }
    return extents;
}

}  // namespace kxdim
