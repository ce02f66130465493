// Route symbols of single-line pieces: kinds, weights, marks and the symbol text of a piece.
#include "tarvo/annotation/route_symbols.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>

namespace tarvo::annotation {

// Turns a symbol text into a kind, and a kind into marks and a gap in plan, and tells whether a
// part's block already shows a sign. "%3x" still gives 3, while "%6" or a lone "%" gives 0, which
// then produces no marks.
int RouteSymbolKind(std::wstring_view text)
{
    if (text.size() >= 2 && text[0] == L'%' && text[1] >= L'1' && text[1] <= L'5')
        return text[1] - L'0';
    return 0;
}

RouteSymbolShape MakeRouteSymbolShape(int kind, const host::Point3d& middle,
                                      const host::Vector3d& along, double scale)
{
    const host::Vector3d u = along;
    // n is u turned 90 degrees counter-clockwise; offsets below are (along u, along n) in units of
    // scale, so along must have length 1.
    const host::Vector3d n(-u.y, u.x, 0.0);
    const auto at = [&](double du, double dn) {
        return host::Point3d(middle.x + (u.x * du + n.x * dn) * scale,
                             middle.y + (u.y * du + n.y * dn) * scale, middle.z);
    };
    const auto line = [&](double du1, double dn1, double du2, double dn2) {
        RouteSymbolMark mark;
        mark.a = at(du1, dn1);
        mark.b = at(du2, dn2);
        return mark;
    };
    RouteSymbolShape shape;
    switch (kind) {
        case 1:
            shape.marks = {line(-0.65, 0.0, 0.65, 0.0)};
            // At scale 50 the mark reaches 32.5 each way and the gap 75, leaving 42.5 clear on
            // either side.
            shape.halfGap = 1.5 * scale;
            break;
        case 2:
            shape.marks = {line(1.7, 0.0, 0.4, 0.0), line(-1.7, 0.0, -0.4, 0.0)};
            shape.halfGap = 2.5 * scale;
            break;
        case 3:
            shape.marks = {line(0.0, 1.0, 0.0, -1.0)};
            shape.halfGap = 1.5 * scale;
            break;
        case 4:
            shape.marks = {line(0.5, 1.0, 0.5, -1.0), line(-0.5, 1.0, -0.5, -1.0)};
            shape.halfGap = 1.5 * scale;
            break;
        case 5: {
            RouteSymbolMark arc;
            arc.arc = true;
            arc.a = middle;
            arc.radius = scale;
            // Starting at n and sweeping 180 degrees counter-clockwise passes through -u: for u
            // along +X the arc runs from 90 to 270.
            arc.startDeg = std::atan2(n.y, n.x) * 180.0 / std::numbers::pi;
            arc.endDeg = arc.startDeg + 180.0;
            shape.marks = {arc};
            shape.halfGap = scale;
            break;
        }
        default:
            break;
    }
    return shape;
}

double RouteSymbolAngleDeg(double angleDeg)
{
    // Rounding comes before the range test, so 90.4 becomes 90 and stays, while 135.4 becomes 135
    // and then -45. Negative angles and those above 270 are only rounded.
    double angle = std::lround(angleDeg);
    if (angle > 90.0 && angle <= 270.0)
        angle -= 180.0;
    return angle;
}

}  // namespace tarvo::annotation

int HasRouteSign(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return -1;
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!block)
        return -1;
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        // Upper-casing both names makes the layer match ignore case; an entity that cannot be
        // opened is skipped.
        if (entity && host::ToUpperWide(entity->Layer()) == host::ToUpperWide(KXRTSIGN_LAYER))
            return 0;
    }
    return -1;
}

