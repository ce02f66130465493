// The reducer symbol's points: base points, centring, incline and direction.
#include "tarvo/duct/plan/hopper_symbol_points.h"

#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"

#include <array>

namespace tarvo::duct::plan {
namespace {

// These counts match the slots ComputeHopperSymbol fills: three triangle sides, then the stem and
// the bar.
constexpr int kPlainLineCount = 3;
constexpr int kInclinedLineCount = 5;

// Every point of the symbol but the origin, for the moves that apply to all of them.
std::array<host::Point3d*, 7> AllPoints(HopperBasePoints& p)
{
    // The pointers lead into p itself, so they must not outlive it, and a value read from p inside
    // a loop over them may already have been moved.
    return {&p.baseCentre, &p.baseTop, &p.baseBottom, &p.apex, &p.stemEnd, &p.barTop, &p.barBottom};
}

// How far the symbol moves back along x so that it sits centred on the fitting.
double CentringShift(const HopperInput& in)
{
    // A triangle 138.56 long moves back by 69.28, so it runs from -69.28 to 69.28 in either mode.
    if (IsPlainHopperKind(in.kind))
        return in.sizes.length / 2.0;
    const double half = in.fittingLength / 2.0;
    // A zero factor means no scaling, and testing for it also avoids the division. For kind 1 in
    // mode 0, a fitting length of 400 with factor 2 gives a shift of 100.
    if ((in.kind == 1 || in.kind == 2) && in.mode == 0 && in.displayFactor != 0.0)
        return half / in.displayFactor;
    return half;
}

double InclineAngle(int kind, double inclineDeg)
{
    if (kind == 1 || kind == 2)
        return KXComn_AngleAptitude(inclineDeg);
    // One turn at most is taken off: 360 becomes 0 and 450 becomes 90, but 800 becomes 440, and
    // negative angles pass unchanged.
    return inclineDeg >= 360.0 ? inclineDeg - 360.0 : inclineDeg;
}

}  // namespace

HopperSizes CurrentHopperSizes()
{
    const DuctSymbolSizes& sizes = DuctSymbols();
    // The braces fill width, length and bar by position, so the palette's slots 0, 1 and 3 must
    // stay in this order.
    return {sizes.first[0], sizes.first[1], sizes.first[3]};
}

bool IsPlainHopperKind(int kind) { return kind == 0 || kind == 3; }

// Not simply the opposite of the plain test: a kind such as 6 fails both, and ComputeHopperSymbol
// relies on that to reject it.
bool IsInclinedHopperKind(int kind)
{
    return kind == 1 || kind == 2 || kind == 4 || kind == 5;
}

HopperBasePoints HopperBasePointsOf(int kind, int mode, double stemLength,
                                    const host::Point3d& origin, const HopperSizes& sizes)
{
    HopperBasePoints p;
    const double halfWidth = sizes.width / 2.0;
    const double halfBar = sizes.bar / 2.0;
    if (mode == 0) {
        p.baseCentre = origin;
        p.apex = {origin.x + sizes.length, origin.y, 0.0};
        // Places S so that S to V spans the whole stem length: with a stem of 300 and a height of
        // 138.56, S is at -161.44 and V at 138.56.
        p.stemEnd = {origin.x - (stemLength - sizes.length), origin.y, 0.0};
    } else {
        p.apex = origin;
        p.baseCentre = {origin.x + sizes.length, origin.y, 0.0};
        p.stemEnd = {stemLength, p.baseCentre.y, 0.0};
    }
    p.baseTop = {p.baseCentre.x, p.baseCentre.y + halfWidth, p.baseCentre.z};
    p.baseBottom = {p.baseCentre.x, p.baseCentre.y - halfWidth, p.baseCentre.z};
    p.barTop = {p.stemEnd.x, p.stemEnd.y + halfBar, 0.0};
    p.barBottom = {p.stemEnd.x, p.stemEnd.y - halfBar, 0.0};
    if (mode == 0 && !IsPlainHopperKind(kind)) {
        // Copied before the loop because stemEnd is itself one of the moved points. Read inside
        // the loop, it would be 0 by the time the bar ends came up, and they would stay behind.
        const double shift = p.stemEnd.x;
        for (host::Point3d* point : AllPoints(p))
            point->x -= shift;
    }
    return p;
}

// The order of moves matters: centring works along x and so must come before any turn, the incline
// then tilts the symbol about its own end, and the direction finally turns the tilted whole about
// the block origin.
HopperSymbol ComputeHopperSymbol(const HopperInput& in)
{
    HopperSymbol symbol;
    const bool plain = IsPlainHopperKind(in.kind);
    if (!plain && !IsInclinedHopperKind(in.kind))
        return symbol;
    // Only the stem is scaled, so the triangle and bar keep their set size: 600 with factor 2
    // draws as 300.
    const double stem = in.displayFactor != 0.0 ? in.stemLength / in.displayFactor : in.stemLength;
    HopperBasePoints p = HopperBasePointsOf(in.kind, in.mode, stem, {}, in.sizes);

    const double shift = CentringShift(in);
    for (host::Point3d* point : AllPoints(p))
        point->x -= shift;
    if (!plain) {
        // Taken after centring, and by value, so the centre stays fixed while the point it came
        // from goes through the same rotation. It is S in mode 0 and V otherwise.
        const host::Point3d pivot = in.mode != 0 ? p.apex : p.stemEnd;
        const double inclineDeg = InclineAngle(in.kind, in.inclineDeg);
        for (host::Point3d* point : AllPoints(p))
            (void)RootComn_2PointRotation(pivot, *point, inclineDeg);
    }
    if (in.directionDeg != 0.0) {
        for (host::Point3d* point : AllPoints(p))
            (void)RootComn_2PointRotation({}, *point, in.directionDeg);
    }

    symbol.lineCount = plain ? kPlainLineCount : kInclinedLineCount;
    symbol.lines[0] = SymbolSegment{p.baseTop, p.baseBottom};
    symbol.lines[1] = SymbolSegment{p.baseTop, p.apex};
    symbol.lines[2] = SymbolSegment{p.baseBottom, p.apex};
    if (!plain) {
        symbol.lines[3] = SymbolSegment{p.baseCentre, p.stemEnd};
        symbol.lines[4] = SymbolSegment{p.barTop, p.barBottom};
    }
    // Read after all moves, so the connection points match the drawn lines. mode changes only
    // their order in pointOrder, not which point is first or second.
    symbol.first = plain ? p.baseCentre : p.stemEnd;
    symbol.second = p.apex;
    symbol.pointOrder = in.mode == 0 ? std::array{symbol.first, symbol.second}
                                     : std::array{symbol.second, symbol.first};
    symbol.pointCount = 2;
    return symbol;
}

}  // namespace tarvo::duct::plan

void DuctCore_CalcHopperEndPoints(int kind, int mode, double stemLength,
                                  const host::Point3d& origin, host::Point3d& baseCentre,
                                  host::Point3d& baseTop, host::Point3d& baseBottom,
                                  host::Point3d& apex, host::Point3d& stemEnd,
                                  host::Point3d& barTop, host::Point3d& barBottom)
{
    // All points are worked out before any output is written, so origin may refer to the same
    // variable as one of the outputs. No centring, incline or direction is applied here.
    const auto p = tarvo::duct::plan::HopperBasePointsOf(
        kind, mode, stemLength, origin, tarvo::duct::plan::CurrentHopperSizes());
    baseCentre = p.baseCentre;
    baseTop = p.baseTop;
    baseBottom = p.baseBottom;
    apex = p.apex;
    stemEnd = p.stemEnd;
    barTop = p.barTop;
    barBottom = p.barBottom;
}
