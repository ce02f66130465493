/*
 * Derives an import element's elevation, fitting variant, rotation and length from the texts read
 * into its record, and tests in plan whether a point lies on a segment. Coordinates are converted
 * from text on each call. The variant rules compare the placement point with connection points 1
 * and 2 and choose a case by which coordinates agree within the shared tolerance.
 * LowerDuctElevation rewrites the same text it subtracts from, so it must run once per element: a
 * second call lowers the duct again.
 */
#include "AddIn/KXCeq/records/import_geometry.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/records/number_texts.h"

#include "hostutil/entities_core.h"

#include "host/base/numbers.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kxceq {
namespace {

constexpr double kPi = std::numbers::pi;

// Adds one turn at most, which is enough for an atan2 result even after half a turn is taken off:
// -pi/2 becomes 3 pi/2, and -2 pi becomes 0.
double Normalised(double angleRad)
{
    return angleRad < 0.0 ? angleRad + 2.0 * kPi : angleRad;
}

host::Point3d PointOf(const ImportConnectPoint& point)
{
    return {host::WtoF(point.x), host::WtoF(point.y), host::WtoF(point.z)};
}

bool Equal(double a, double b)
{
    return IsNearlyEqual(a, b) != 0;
}

struct Variant {
    int number;
    double rotationRad;
};

// Step 1 of the rule: the placement point at the height of connection point 1.
Variant VariantAtLevel(const host::Point3d& origin, const host::Point3d& first,
                       const host::Point3d& second)
{
    const double toOrigin = Normalised(std::atan2(origin.y - first.y, origin.x - first.x));  // a
    if (Equal(second.z, origin.z)) {
        // Both angles are normalised, so their difference can fall on either side of zero. The two
        // ranges below are the same half turn with and without the wrap. With P1 (0,0) and O
        // (10,0), a P2 at (10,-5) gives 3 pi/2 and variant 1, while (10,5) gives pi/2 and variant
        // 2. A straight run gives 0 and counts as variant 1.
        const double turn =
            Normalised(std::atan2(second.y - origin.y, second.x - origin.x)) - toOrigin;  // d
        const bool first_side = (kPi <= turn && turn <= 2.0 * kPi) || (-kPi <= turn && turn <= 0.0);
        return {first_side ? 1 : 2, toOrigin};
    }
    if (second.z > origin.z)
        return {5, toOrigin};
    // With P2 below the placement point the symbol is turned round: a direction of 0 is stored as
    // pi.
    return {6, Normalised(toOrigin - kPi)};
}

// Step 2: the placement point above or below connection point 1 on the same x.
Variant VariantOnSameX(const host::Point3d& origin, const host::Point3d& first,
                       const host::Point3d& second, int pointCount)
{
    if (Equal(second.z, origin.z) || Equal(second.y, origin.y) || Equal(first.y, origin.y)) {
        const double toSecond = Normalised(std::atan2(second.y - origin.y, second.x - origin.x));
        // Angle in the y-z plane, pi/2 when point 1 is straight above. The caller has already
        // ruled out equal heights, so the height difference here is never within the tolerance.
        const double rise = std::atan2(first.z - origin.z, first.y - origin.y);  // b
        if (!(origin.z < first.z))
            return {3, Normalised(toSecond - kPi)};
        if (rise <= 0.0)
            return {4, toSecond};
        // Point 1 above and towards positive y, on a two-point fitting: 100 along y and 100 up
        // gives pi/4 and variant 3. Straight up is not below pi/2 and falls through to variant 4.
        if (rise < kPi / 2.0 && pointCount == 2)
            return {3, toSecond - kPi / 2.0};
        return {4, toSecond};
    }
    // The x values agree here, so this is close to plus or minus pi/2; variant 5 takes it without
    // normalising.
    const double toOrigin = std::atan2(origin.y - first.y, origin.x - first.x);
    if (second.z > origin.z)
        return {5, toOrigin};
    return {6, Normalised(toOrigin - kPi)};
}

std::wstring LengthText(double value)
{
    return CleanNumber(value, kIntegerForm);
}

}  // namespace

int IsNearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= 0.0001 ? 1 : 0;
}

void LowerDuctElevation(ExchangeState& state)
{
    ImportElementRecord* element = state.importList.cursor;
    if (element == nullptr)
        return;
    const std::wstring& list = element->parameterList;
    const std::size_t name = list.find(L"HA");
    if (name == std::wstring::npos)
        return;
    const std::size_t equals = list.find(L'=', name);
    if (equals == std::wstring::npos)
        return;
    const std::size_t end = list.find(L';', equals);
    // The value must be closed by a semicolon: a list that ends in "HA=200" changes nothing.
    if (end == std::wstring::npos || end == equals + 1)
        return;
    // With "HA=200;" and an elevation of "2500" the new text is "2400".
    const double height = host::WtoF(list.substr(equals + 1, end - equals - 1));
    element->elevationText = LengthText(host::WtoF(element->elevationText) - height * 0.5);
}

void PipeVariantFromPoints(ExchangeState& state)
{
    ImportElementRecord* element = state.importList.cursor;
    if (element == nullptr || element->pointCount < 2)
        return;
    const host::Point3d origin{host::WtoF(element->placementX), host::WtoF(element->placementY),
                               host::WtoF(element->placementZ)};  // O
    const host::Point3d first = PointOf(element->points[0]);     // P1
    const host::Point3d second = PointOf(element->points[1]);    // P2
    // The order of the tests matters: the first agreeing coordinate decides, and the cases after
    // this one rely on the heights being different.
    if (Equal(origin.z, first.z)) {
        const Variant v = VariantAtLevel(origin, first, second);
        element->variant = v.number;
        element->insertRotation = v.rotationRad;
        return;
    }
    if (Equal(origin.x, first.x)) {
        const Variant v = VariantOnSameX(origin, first, second, element->pointCount);
        element->variant = v.number;
        element->insertRotation = v.rotationRad;
        return;
    }
    if (!Equal(origin.y, first.y)) {
        element->variant = 0;  // the rotation stays
        return;
    }
    // Only y agrees at this point, so the height of point 1 alone decides between variants 3 and
    // 4.
    const double toSecond = std::atan2(second.y - origin.y, second.x - origin.x);
    if (origin.z < first.z) {
        element->variant = 4;
        element->insertRotation = toSecond;
    } else {
        element->variant = 3;
        element->insertRotation = Normalised(toSecond - kPi);
    }
}

std::wstring PieceLengthText(const ExchangeState& state)
{
    const ImportElementRecord* element = state.importList.cursor;
    if (element == nullptr)
        return {};
    if (element->pointCount < 2)
        return L"+";
    const host::Point3d first = PointOf(element->points[0]);
    const host::Point3d second = PointOf(element->points[1]);
    // Tested first, so two coinciding points also end here and give "0" when there is no rise
    // text.
    if (Equal(first.x, second.x) && Equal(first.y, second.y)) {
        if (!element->riseText.empty())
            return element->riseText;
        // The sign is kept, unlike in the level cases: from z 100 down to z 40 the text is "-60".
        return LengthText(second.z - first.z);
    }
    if (Equal(first.z, second.z) && Equal(first.x, second.x))
        return LengthText(std::fabs(second.y - first.y));
    if (Equal(first.z, second.z) && Equal(first.y, second.y))
        return LengthText(std::fabs(second.x - first.x));
    return LengthText(first.DistanceTo(second));
}

bool PointOnSegment(const host::Point2d& point, const host::Point2d& start,
                    const host::Point2d& end)
{
    // All three points are rounded before any test, so the exact comparisons below need no
    // tolerance: 10.6 counts as 11.
    const auto round = [](const host::Point2d& p) {
        return host::Point2d{std::trunc(p.x + 0.5), std::trunc(p.y + 0.5)};
    };
    const host::Point2d p = round(point);
    const host::Point2d a = round(start);
    const host::Point2d b = round(end);
    // The bounds are inclusive, so end points stay eligible. For a segment along an axis one of
    // the two ranges shrinks to a single value.
    if (p.x < std::min(a.x, b.x) || p.x > std::max(a.x, b.x))
        return false;
    if (p.y < std::min(a.y, b.y) || p.y > std::max(a.y, b.y))
        return false;
    // Equal directions before and after the point mean that the path does not bend there. Since
    // they are compared as angles, the sideways deviation that passes grows with the length of the
    // segment.
    const double toPoint = hostutil::RadiansToDialogDegrees(host::AngleOf(a, p));
    const double fromPoint = hostutil::RadiansToDialogDegrees(host::AngleOf(p, b));
    return toPoint == fromPoint;
}

}  // namespace kxceq
