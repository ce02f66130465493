/*
 * Computes fitting parameters from the points, directions and sizes of the element at the import
 * list's cursor. The element's texts are first parsed into one plain set of numbers, and a chain
 * of rules then picks a formula by parameter name, kind code and sub-code. The first rule that
 * matches decides, so the order of the tests is part of the result. A rule may also decline, and
 * then the caller's value stays as it was.
 */
#include "AddIn/KXCeq/import/derived_fitting_parameters.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/records/import_geometry.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace kxceq {
namespace derived_parameters {

using host::Vector3d;

constexpr double kPi = std::numbers::pi;

// A snapshot for one evaluation: p1 to p4 are the connection points, s and e the start and end
// directions, n the normal, o the work point, q the placement point, v the variant and r the start
// plan angle in radians. The sizes keep the element's own field names.
struct Geometry {
    std::wstring k, t;  // kind code, sub-code 2
    Vector3d p1, p2, p3, p4, s, e, n, o, q;
    int v;
    double r;
    double wa, wb, hb, wc, hc, wd, da, ri, nc;
};

double Number(const std::wstring& text)
{
    return host::WtoF(text);
}

Vector3d PointOf(const ImportConnectPoint& point)
{
    return {Number(point.x), Number(point.y), Number(point.z)};
}

double Dot(const Vector3d& a, const Vector3d& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double Length(const Vector3d& a)
{
    return std::sqrt(Dot(a, a));
}

Vector3d Minus(const Vector3d& a, const Vector3d& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Geometry GeometryOf(const ImportElementRecord& e)
{
    Geometry g;
    g.k = e.kindCode;
    g.t = e.subCode2;
    g.p1 = PointOf(e.points[0]);
    g.p2 = PointOf(e.points[1]);
    g.p3 = PointOf(e.points[2]);
    g.p4 = PointOf(e.points[3]);
    g.s = {e.startX, e.startY, e.startZ};
    g.e = {e.endX, e.endY, e.endZ};
    g.n = {e.normalX, e.normalY, e.normalZ};
    // The work point enters with height 0, so rules 5 and 6 measure from the plan level when the
    // end direction has a z part.
    g.o = {Number(e.workX), Number(e.workY), 0.0};
    g.q = {Number(e.placementX), Number(e.placementY), Number(e.placementZ)};
    g.v = e.variant;
    g.r = e.startPlanAngle;
    g.wa = Number(e.wa);
    g.wb = Number(e.wb);
    g.hb = Number(e.hb);
    g.wc = Number(e.wc);
    g.hc = Number(e.hc);
    g.wd = Number(e.wd);
    g.da = Number(e.da);
    g.ri = Number(e.ri);
    g.nc = Number(e.nc);
    return g;
}

bool In(const std::wstring& text, std::initializer_list<const wchar_t*> values)
{
    return std::any_of(values.begin(), values.end(), [&](const wchar_t* v) { return text == v; });
}

// A length along a direction: (a - b) . d / |d|; 0 for a direction of no length.
double Along(const Vector3d& a, const Vector3d& b, const Vector3d& d)
{
    // Dividing by |d| makes the result independent of the direction's length: (300, 400, 0) along
    // (2, 0, 0) is 600 / 2 = 300. It is negative when a lies behind b.
    const double length = Length(d);
    return length == 0.0 ? 0.0 : Dot(Minus(a, b), d) / length;
}

// The kinds whose ends lie on one axis and their offset across it (rules 4 and 12).
bool OffsetKind(const Geometry& g)
{
    return (g.k == L"2" && In(g.t, {L"1", L"4"})) || (g.k == L"3" && In(g.t, {L"2", L"3"})) ||
           (g.k == L"7" && In(g.t, {L"4", L"5", L"6", L"7", L"8"}));
}

// Covers all the offset kinds and adds further ones. For these, rule 1 answers every name
// beginning with "L", so the later length rules are not reached.
bool StartAxisKind(const Geometry& g)
{
    return (g.k == L"2" && In(g.t, {L"1", L"4"})) ||
           (g.k == L"3" && In(g.t, {L"2", L"3", L"4"})) || (g.k == L"6" && g.t == L"1") ||
           (g.k == L"7" && In(g.t, {L"4", L"5", L"6", L"7", L"8"})) || g.k == L"8" ||
           (g.k == L"13" && g.t == L"2") || (g.k == L"16" && g.t == L"1");
}

// Rule 11: the height of Pi across the bend, signed by the variant.
double SignedHeight(const Geometry& g, const Vector3d& pi)
{
    // Variants 1 and 6 count a point level with or above p1 as positive, variant 2 a point below
    // it, whichever way the normal points. With p1.z = 100, pi.z = 300 and a normal of (0, 0, -1),
    // h is -200; variant 1 gives 200 and variant 2 gives -200. Other variants keep the sign the
    // normal gives.
    const double h = Dot(Minus(pi, g.p1), g.n);
    if (g.v == 1 || g.v == 6)
        return g.p1.z <= pi.z ? std::fabs(h) : -std::fabs(h);
    if (g.v == 2)
        return g.p1.z > pi.z ? std::fabs(h) : -std::fabs(h);
    return h;
}

// An empty name matches no rule. The numbers at the line ends are those the helpers' comments
// refer to.
std::optional<double> Derived(const Geometry& g, const std::wstring& name)
{
    const bool lengthName = !name.empty() && name.front() == L'L';
    const bool radiusName = !name.empty() && name.front() == L'R';
    if (lengthName && StartAxisKind(g))
        return Along(g.p2, g.p1, g.s);  // 1
    // What remains on either side of the width wb between the first and third points: a distance
    // of 1000 with wb = 400 gives 300. L1 of kinds 4 and 5 ends here, so rule 3 serves their other
    // length names.
    if (name == L"L1" || (name == L"L2" && g.k == L"15"))
        return (Length(Minus(g.p3, g.p1)) - g.wb) * 0.5;  // 2
    if (lengthName && (g.k == L"4" || (g.k == L"5" && g.t == L"1")))
        return Along(g.p3, g.p1, g.s) - (g.k == L"5" ? 50.0 : 0.0);  // 3
    // Rules 4 to 10 take a plain dot product without dividing by the direction's length, so the
    // start and end directions must be unit vectors for the result to be a length.
    if (name == L"S2" && OffsetKind(g))
        return Dot(Minus(g.p1, g.p2), g.e);  // 4
    if (name == L"S2" && g.k == L"8")
        return Dot(Minus(g.o, g.p2), g.e);  // 5
    if (name == L"S4" && g.k == L"8")
        return Dot(Minus(g.o, g.p1), g.e);  // 6
    if (name == L"S3" && g.k == L"4")
        return Dot(Minus(g.p1, g.p3), g.e);  // 7
    if (name == L"S4" && g.k == L"4")
        return Dot(Minus(g.p2, g.p4), g.s);  // 8
    if (name == L"S3" && g.k == L"5" && In(g.t, {L"1", L"5", L"6", L"7"}))
        return Dot(Minus(g.p1, g.p3), g.e);  // 9
    if (name == L"S3" && g.k == L"5" && g.t == L"4")
        return Dot(Minus(g.p2, g.p3), g.s);  // 10
    if (name == L"Z4" && g.k == L"4")
        return SignedHeight(g, g.p4);  // 11
    if (name == L"Z3" && (g.k == L"4" || g.k == L"5"))
        return SignedHeight(g, g.p3);
    if (name == L"Z2" && (g.k == L"4" || g.k == L"5"))
        return SignedHeight(g, g.p2);
    if (name == L"Z2" && (OffsetKind(g) || g.k == L"8")) {  // 12
        // Ends at the same height have no height offset to derive, so the value already present is
        // kept.
        if (IsNearlyEqual(g.p1.z, g.p2.z) != 0)
            return std::nullopt;
        const double h = Dot(Minus(g.p2, g.p1), g.n);
        // Forward means a start plan angle within 90 degrees either side of zero. Variants 1 and 6
        // flip the sign only for a forward piece that falls; variant 2 flips it unless the piece
        // is forward and does not fall. Falling from 300 to 100 with normal (0, 0, 1) and r = 0
        // gives h = -200, so variant 1 returns 200.
        const bool forward = -kPi / 2.0 <= g.r && g.r <= kPi / 2.0;
        if ((g.v == 1 || g.v == 6) && g.p1.z > g.p2.z && forward)
            return -h;
        if (g.v == 2 && !(g.p1.z <= g.p2.z && forward))
            return -h;
        return h;
    }
    // Sub-codes 2 and 3 of kind 2 are not start axis kinds, which is why L2 and L4 get this far. A
    // run of 500 with nc = 100 leaves 200 at each side.
    if ((name == L"L2" || name == L"L4") && g.k == L"2" && In(g.t, {L"2", L"3"}))
        return (Along(g.p2, g.p1, g.s) - g.nc) * 0.5;  // 13
    if (name == L"A2" && g.k == L"15" && g.t != L"3") {  // 14
        const Vector3d toSecond = Minus(g.p2, g.q), toFirst = Minus(g.p1, g.q);
        const double lengths = Length(toSecond) * Length(toFirst);
        // The result is the turn away from a straight run: ends on opposite sides of q give 0, a
        // right angle gives 90. An end lying on q takes cosine 1 and so gives 180. The clamp keeps
        // rounding from pushing the cosine past 1, where acos returns NaN.
        const double cosine = lengths == 0.0 ? 1.0 : Dot(toSecond, toFirst) / lengths;
        return 180.0 / kPi * (kPi - std::acos(std::clamp(cosine, -1.0, 1.0)));
    }
    // Half the smaller width, held to 200 to 350: widths 500 and 600 give 250, 300 and 600 give
    // 200, 900 and 1000 give 350.
    if (radiusName && g.k == L"1" && In(g.t, {L"1", L"3", L"7"}))
        return std::clamp(std::min(g.wa, g.wb) * 0.5, 200.0, 350.0);  // 15
    if (name == L"R2" && g.k == L"1" && In(g.t, {L"2", L"4", L"8"}))
        return std::max(g.ri, 200.0);  // 16
    if (name == L"R2" && g.k == L"11" && g.t == L"1")
        return std::max(g.da, 200.0);  // 17
    if (radiusName && g.k == L"4") {  // 18
        if (name == L"R2")
            return g.wb * 0.5;
        if (name == L"R4")
            return g.wd * 0.5;
        return std::nullopt;
    }
    if (radiusName && g.k == L"5" && In(g.t, {L"1", L"2", L"4", L"5", L"6", L"7"})) {  // 19
        // Splits wa in the ratio of the two branch areas. With hb = 300, wb = 400, hc = 300, wc =
        // 200 and wa = 600 the share is 120000 / 180000, so v = 400 and R2 is 400. Areas adding up
        // to zero give v = 0 instead of a division by zero, and the floor of 200 then applies.
        const double share = g.hc * g.wc + g.hb * g.wb;
        const double v = share == 0.0 ? 0.0 : g.hb * g.wb / share * g.wa;
        if (name == L"R2")
            return std::max(v, 200.0);
        if (name == L"R3")
            return std::max(v - g.wa, 200.0);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace derived_parameters

void DerivedFittingParameter(ExchangeState& state, const std::wstring& name, std::wstring& value)
{
    const ImportElementRecord* element = state.importList.cursor;
    if (element == nullptr)
        return;
    const auto derived =
        derived_parameters::Derived(derived_parameters::GeometryOf(*element), name);
    // The text carries its own line end, for example "300.000000\n", so whoever joins it into a
    // list must not expect a bare number. Without a derived result the caller's text is left
    // untouched.
    if (derived)
        value = host::Format(L"%lf\n", *derived);
}

}  // namespace kxceq
