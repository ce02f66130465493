/*
 * Works out where one element's serial number goes and at what angle. An element whose block name
 * does not start with RT takes its insertion point in plan and angle 0. The rest are measured
 * between two end points, and the number is pushed off their middle by half the text, the frame
 * margins and a half clearance. That clearance is a flat default for line kind 0 and comes from
 * the piece's attributes for line kind 1. Callers turn handle text into an element first; a null
 * element is refused here.
 */
#include "AddIn/KxAinReport/numbering/number_position.h"

#include "AddIn/KxAinReport/app/main_route_exports.h"
#include "AddIn/KxAinReport/app/main_texts.h"
#include "AddIn/KxAinReport/common/entity_queries.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include <array>
#include <cmath>
#include <cwchar>
#include <numbers>
#include <optional>

namespace kxreport {

namespace number_position_local {

struct Clearance {
    double halfClearance = 0;  // e
    double size = 0;
};

// The half clearance and drawn size of a route piece of line kind 1 (a route-mark piece).
std::optional<Clearance> MarkPieceClearance(host::ObjectId piece, int routeKind,
                                            const NumberSizes& sizes)
{
    CAttributeData attributes;
    const auto value = [&](const wchar_t* id) { return attributes.GetValueAttID(piece, id); };
    const double s = sizes.scale;
    switch (routeKind) {
        case 1:
        case 5:
        case 6: {
            const std::wstring size =
                routeKind == 1 && sizes.pipeBSize ? value(L"B120") : value(L"S120");
            // The third column of the material row is the outer size; without such a row the size
            // text itself is read as a number. An outer size of 60 at scale 1 gives a half
            // clearance of 30.5.
            const auto row = MainMaterialRow(value(L"S040"), size);
            const double outer = row && row->size() >= 3 ? host::WtoF((*row)[2]) : host::WtoF(size);
            return Clearance{outer / 2 + 0.5 * s, outer};
        }
        case 2: {
            const int shape = DuctShapeFrom(value(L"S016"), value(L"S041"));
            if (shape < 0)
                return std::nullopt;
            const double size = host::WtoF(value(shape == 1 ? L"S121" : L"S120"));
            return Clearance{size / 2 + 0.75 * s, size};
        }
        case 4: {
            const double size = host::WtoF(value(L"S121"));
            return Clearance{size / 2 + 0.75 * s, size};
        }
        // The size here is a fixed 100 and adds nothing to the half clearance, which depends on
        // the scale alone.
        case 3: return Clearance{0.75 * s, 100};
        default: return std::nullopt;
    }
}

std::wstring ElementName(host::ObjectId element)
{
    std::array<wchar_t, 512> name{};
    if (KxComn_GetIDByBlockName(element, name.data()) != 0)
        return {};
    return name.data();
}

}  // namespace number_position_local

double UprightNumberAngle(double angleDeg)
{
    double angle = angleDeg;
    // 90 stays and 270 becomes 90, while 135 becomes -45, so a result can be negative; 300 passes
    // unchanged.
    if (angle > 90 && angle <= 270)
        angle -= 180;
    if (angle >= 360)
        angle -= 360;
    return angle;
}

host::ObjectId ElementOfHandleText(const std::wstring& handle)
{
    if (handle.empty())
        return {};
    wchar_t* end = nullptr;
    const unsigned long long value = std::wcstoull(handle.c_str(), &end, 10);
    const host::Database* drawing = host::WorkingDatabase();
    // No digits at all leaves end at the start of the text; digits followed by other text still
    // count as a handle.
    if (value == 0 || end == handle.c_str() || drawing == nullptr)
        return {};
    const auto id = drawing->IdFromHandle(host::Handle(value));
    return id && !id->IsErased() ? *id : host::ObjectId{};
}

int NumberPositionOf(host::ObjectId element, const NumberSizes& sizes, NumberPosition& position)
{
    using namespace number_position_local;
    if (element.IsNull() || element.IsErased())
        return -1;
    const std::wstring name = ElementName(element);
    if (name.empty())
        return -1;
    // Cleared first so that a reused structure keeps nothing of the element before. A -1 further
    // down can leave it partly filled, so it is to be read only after a 0.
    position = NumberPosition{};
    position.insertion = RuleComn_getInsertPos(element);
    if (!name.starts_with(L"RT")) {
        position.point = {position.insertion.x, position.insertion.y, 0};
        position.itemClass = kOtherEntityClass;
        return 0;
    }
    host::Point3d a, b;
    if (RuleComn_rootPoint(element, a, b, false) != 0)
        return -1;
    const host::Point3d middle = Midpoint(a, b);
    const double angle = RootComn_Get2PointAngle(a, b);
    // An element without a line kind is treated as kind 0 and keeps the default clearance below.
    const int lineKind = RoutePieceLineKind(element).value_or(0);
    int routeKind = -1;
    (void)RootComn_GetBlockRootKind(element, routeKind);
    if ((lineKind != 0 && lineKind != 1) || routeKind < 0)
        return -1;
    Clearance clearance{routeKind == 1 ? 0.5 * sizes.scale : 0.75 * sizes.scale, 100};
    if (lineKind == 1) {
        const auto marked = MarkPieceClearance(element, routeKind, sizes);
        if (!marked)
            return -1;
        clearance = *marked;
    }
    // With text 2.5, margin 0.5, clearance 1 and scale 100 this is 275, plus 50 for a piece of
    // line kind 0 and route kind 1: 325.
    const double offset =
        (sizes.textSize * 0.5 + sizes.frameMargin + sizes.numberClearance) * sizes.scale +
        clearance.halfClearance;
    position.angleDeg = UprightNumberAngle(angle);
    // The number sits to the right of the piece's direction.
    const double towards = (position.angleDeg + 270) * std::numbers::pi / 180;
    // Angle 0 gives a direction of 270, so the number lies straight below the middle; angle 90
    // gives 360, to the right of it.
    position.point = {middle.x + offset * std::cos(towards), middle.y + offset * std::sin(towards),
                      0};
    position.itemClass = kRoutePieceClass;
    // Only marks of the connection layer count: a piece without them has no middle to lead from.
    host::ObjectId piece = element;
    // Failing to get connection points does not fail the position: the list is left empty and the
    // leader falls back to the insertion point.
    if (KxComn_GetConnectPoint(piece, position.connectPoints, KXCONECT_LAYER.c_str(), nullptr) != 0)
        position.connectPoints.clear();
    position.size = clearance.size;
    return 0;
}

}  // namespace kxreport
