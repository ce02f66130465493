// Outline and marking points of the stand symbols.
#include "tarvo/duct/symbols/stand_outline_points.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/symbol_drawing.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/points_angles.h"

#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using host::Point3d;

// Works out the corners, inner marks and outer corners of a square stand symbol, and the radius,
// marks and angles of a round one; it draws nothing. Both routines first choose between the fixed
// symbol size and the duct size, then place the marks on the unturned shape, and turn them about
// the centre last. Results go out through the caller's arguments. Marks the type does not use must
// come in as the origin, or the turn moves them too.
constexpr double kFixedHalf = 100.0;      // half the side of the symbol-size square
constexpr double kEmptySize = 200.0;      // a width or height of 0 under SDUCT_SYMBOL
constexpr double kSquareBand = 12.5;      // the bands of type 2 beside the diagonal
constexpr double kStandOuterMargin = 25.0;
constexpr double kFixedStandRadius = 80.0;
constexpr double kFixedBand = 10.0;
constexpr double kSizedBand = 12.5;

bool SymbolOptionOn()
{
    return tarvo::ReadOption(L"SDUCT_SYMBOL") == L"ON";
}

// The RVM stand-symbol style, 0 outside that variant.
int RvmStyle()
{
    return tarvo::Settings().rvmCustomer ? tarvo::duct::DuctEngine().standSymbolStyle : 0;
}

// Whether the symbol is drawn at the fixed symbol size rather than at duct size.
bool FixedSize(int sizeFlag, bool optionOn)
{
    // The order decides: a set sizeFlag beats the RVM style, and a non-zero style beats
    // SDUCT_SYMBOL, so style 2 gives duct size even with the option ON.
    if (sizeFlag != 0)
        return false;
    if (const int style = RvmStyle(); style != 0)
        return style == 1;
    return optionOn;
}

bool IsUnsetMark(const Point3d& p)
{
    return p.x == 0.0 && p.y == 0.0 && p.z == 0.0;
}

void TurnMarkAbout(const Point3d& centre, Point3d& p, double rotationDeg)
{
    (void)RootComn_2PointRotation(centre, p, rotationDeg);
}

// The crossing of the line through a and b with the line through c and d, both extended; point
// unchanged when they are parallel.
void CrossBandWithSide(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d,
                Point3d& point)
{
    (void)RootComn_IntersectionLineAndLine(a, b, c, d, point);
}

// The two crossings of the circle with the line through p along angleDeg (extended both ways),
// when there are two; first and second unchanged otherwise.
void CircleChord(const Point3d& centre, double radius, const Point3d& p, double angleDeg,
           Point3d& first, Point3d& second)
{
    constexpr int kBothExtended = 3;
    std::vector<Point3d> crossings;
    const Point3d along = tarvo::duct::symbols::Toward(p, angleDeg, 1.0);
    // A tangent or a miss does not give two crossings and leaves both outputs alone, so callers
    // load them beforehand with the value to keep.
    if (RootComn_IntersectionCircleAndLine(centre, radius, p, along, crossings, kBothExtended) !=
            0 ||
        crossings.size() != 2)
        return;
    first = crossings[0];
    second = crossings[1];
}

}  // namespace

int DuctCore_CalcSymbolPoints(int sizeFlag, int type, double width, double height,
                              double rotationDeg, const Point3d& centre, Point3d& tl, Point3d& tr,
                              Point3d& bl, Point3d& br, Point3d& tlCopy, Point3d& trCopy,
                              Point3d& blCopy, Point3d& brCopy, Point3d& m1, Point3d& m2,
                              Point3d& m3, Point3d& m4, Point3d& outerTl, Point3d& outerTr,
                              Point3d& outerBl, Point3d& outerBr)
{
    const bool optionOn = SymbolOptionOn();
    // Needed even at fixed size, because type 2 takes its band angle from width and height: 0 by 0
    // becomes 200 by 200 and gives 45 degrees, where atan2(0, 0) would give 0.
    if (sizeFlag == 0 && optionOn) {
        if (width == 0.0)
            width = kEmptySize;
        if (height == 0.0)
            height = kEmptySize;
    }
    const bool fixed = FixedSize(sizeFlag, optionOn);
    const double dx = fixed ? kFixedHalf : width / 2.0;
    const double dy = fixed ? kFixedHalf : height / 2.0;
    // Corners are moved from their incoming values, so each must hold the centre on entry; passing
    // in earlier results would widen the symbol again. Centre (0, 0) at duct size 300 by 200 gives
    // tl (-150, 100).
    tl = {tl.x - dx, tl.y + dy, 0.0};
    tr = {tr.x + dx, tr.y + dy, 0.0};
    bl = {bl.x - dx, bl.y - dy, 0.0};
    br = {br.x + dx, br.y - dy, 0.0};
    tlCopy = tl, trCopy = tr, blCopy = bl, brCopy = br;

    switch (type) {
        case 0:
            m1 = bl, m2 = tr, m3 = tl, m4 = br;
            break;
        case 1:
            m1 = bl, m2 = tr;
            break;
        case 2: {
            using tarvo::duct::symbols::Toward;
            const double alongDeg = host::RadToDeg(std::atan2(height, width));
            // The bands are offset at right angles to the direction. For a 200 square about the
            // origin that direction is 45 degrees, the first band is y = x + 17.68 (12.5 times
            // root 2), and it meets the left side at (-100, -82.32) and the top at (82.32, 100).
            const Point3d first = Toward(Point3d(), alongDeg + 90.0, kSquareBand);
            const Point3d second = Toward(Point3d(), alongDeg + 270.0, kSquareBand);
            const Point3d firstOn = Toward(first, alongDeg, kSquareBand);
            const Point3d secondOn = Toward(second, alongDeg, kSquareBand);
            CrossBandWithSide(first, firstOn, bl, tl, m1);
            CrossBandWithSide(first, firstOn, tl, tr, m2);
            CrossBandWithSide(second, secondOn, bl, br, m3);
            CrossBandWithSide(second, secondOn, br, tr, m4);
            break;
        }
        case 3:
            m1 = bl, m2 = tr, m3 = centre, m4 = br;
            break;
        default:
            break;
    }

    if (rotationDeg != 0.0) {
        for (Point3d* p : {&tl, &tr, &bl, &br, &tlCopy, &trCopy, &blCopy, &brCopy})
            TurnMarkAbout(centre, *p, rotationDeg);
        // A mark at the origin counts as unset and stays there.
        for (Point3d* p : {&m1, &m2, &m3, &m4})
            if (!IsUnsetMark(*p))
                TurnMarkAbout(centre, *p, rotationDeg);
    }
    // Without sizeFlag the outer corners are not written and keep the caller's values.
    if (sizeFlag != 0) {
        outerTl = {tl.x - kStandOuterMargin, tl.y + kStandOuterMargin, tl.z};
        outerTr = {tr.x + kStandOuterMargin, tr.y + kStandOuterMargin, tr.z};
        outerBl = {bl.x - kStandOuterMargin, bl.y - kStandOuterMargin, bl.z};
        outerBr = {br.x + kStandOuterMargin, br.y - kStandOuterMargin, br.z};
    }
    return 0;
}

int DuctCore_CalcRoundSymbolPoints(int sizeFlag, int type, double radiusValue, double rotationDeg,
                                   const Point3d& centre, double& radius, double& bandOffset,
                                   double& angle1Deg, double& angle2Deg, Point3d& m1, Point3d& m2,
                                   Point3d& m3, Point3d& m4)
{
    const int style = RvmStyle();
    // Unlike in the square symbol, a non-zero RVM style overrides sizeFlag here, and SDUCT_SYMBOL
    // is not read.
    const bool fixed = style != 0 ? style == 1 : sizeFlag == 0;
    radius = fixed ? kFixedStandRadius : radiusValue;
    bandOffset = fixed ? kFixedBand : kSizedBand;

    using tarvo::duct::symbols::Toward;
    switch (type) {
        case 0:
            CircleChord(centre, radius, centre, 45.0, m1, m2);
            CircleChord(centre, radius, centre, 135.0, m3, m4);
            break;
        case 1:
            CircleChord(centre, radius, centre, 45.0, m1, m2);
            break;
        case 2:
            // Each chord passes bandOffset away from the centre. With radius 80 and offset 10 its
            // half length is sqrt(6400 - 100), about 79.4; at duct size a radius below 12.5 gives
            // no crossings and the marks stay as they were.
            CircleChord(centre, radius, Toward(centre, 135.0, bandOffset), 45.0, m1, m2);
            CircleChord(centre, radius, Toward(centre, 315.0, bandOffset), 45.0, m3, m4);
            break;
        case 3: {
            CircleChord(centre, radius, centre, 45.0, m1, m2);
            Point3d a = m4;
            Point3d b = m4;
            CircleChord(centre, radius, centre, 135.0, a, b);
            // The order of the crossings is not relied on: the larger x picks the 315-degree end,
            // (56.57, -56.57) for radius 80 about the origin. If the crossing failed, a and b
            // still hold the old m4.
            m4 = a.x > b.x ? a : b;
            break;
        }
        default:
            break;
    }

    if (rotationDeg == 0.0)
        return 0;
    for (Point3d* p : {&m1, &m2, &m3, &m4})
        if (!IsUnsetMark(*p))
            TurnMarkAbout(centre, *p, rotationDeg);
    for (double* angle : {&angle1Deg, &angle2Deg}) {
        *angle += rotationDeg;
        // One subtraction is enough while the sum stays below 720: 315 + 90 = 405 becomes 45.
        // Negative sums are not folded.
        if (*angle >= 360.0)
            *angle -= 360.0;
    }
    return 0;
}
