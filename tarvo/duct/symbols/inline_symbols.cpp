// The single-line reducer, transition, offset and joint symbols.
#include "tarvo/duct/symbols/inline_symbols.h"

#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/duct/symbols/single_line_values.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "kxcomn/data/layer_names.h"
#include "host/geom/point_vector.h"

#include <memory>

namespace {

using tarvo::duct::AppendByBlockSegment;
using tarvo::duct::AppendConnectPoint;
using tarvo::duct::TurnedPoint;

// Draws four kinds of single-line symbol into a block definition. Each drawing method sets the
// block origin to zero, lays its points out along a local x axis, and passes them through
// TurnedPoint before appending lines. The centres of the two ends go back to the caller in armEnd1
// and armEnd2, and a connect point is appended at each. The reducer and transition take their
// sizes from DuctCore_GetReducerSymbolSizes, while the offset uses fixed ones. The result is 0 on
// every path, so it does not tell whether any line was drawn.
constexpr int kNextDiameter = 1;  // index of DuctCore_GetHopperSize
// The joint runs from -15 to 15 in local x, 30 in all.
constexpr double kJointHalfLength = 15.0;
constexpr double kJointSymbolWidth = 10.0;

// A ByBlock line, skipped when its ends coincide: a line of no length is nothing to draw.
void AppendInlineLine(host::BlockRecord& block, const host::Point3d& start,
                      const host::Point3d& end)
{
    if (!start.IsEqualTo(end))
        AppendByBlockSegment(block, start, end);
}

// Used by the joint only; it sets the layer and the 0.00 mm weight itself, where the other symbols
// leave their connect points to AppendConnectPoint. It has no check for coinciding points, so two
// calls with the same place append two points.
void AppendFineConnectPoint(host::BlockRecord& block, const host::Point3d& at)
{
    auto point = std::make_unique<host::PointEntity>(at);
    (void)point->SetLayer(KXCONECT_LAYER);
    (void)point->SetLineWeight(host::LineWeight::W000);
    tarvo::duct::AppendPlain(block, std::move(point));
}

}  // namespace

int DuctCore_DrawHopperSymbol(host::BlockRecord& block, int /*shape*/, int /*junctionShape*/,
                              int /*whisker*/, int notNarrowing, double directionDeg,
                              host::Point3d& armEnd1, host::Point3d& armEnd2, int kind)
{
    (void)block.SetOrigin(host::Point3d());
    const ReducerSymbolSizes sizes = DuctCore_GetReducerSymbolSizes();
    const double a = sizes.bigEnd;
    const double l1 = sizes.length;
    const double l2 = sizes.overallLength;
    const double b = sizes.smallEnd;
    // Kinds 1 and 2 add a stem from the middle of the big end to a crossbar; any other kind is the
    // bare triangle, and bar is then computed but not read.
    const bool withStem = kind == 1 || kind == 2;
    double bigEnd = 0.0;
    double apex = 0.0;
    double bar = 0.0;
    if (notNarrowing != 0) {
        // With a stem the whole symbol is centred on the origin. For l1 = 100 and l2 = 150 the
        // apex lies at -75, the big end at 25 and the bar at 75, which leaves a stem of 50.
        bigEnd = withStem ? l1 - l2 / 2.0 : l1 / 2.0;
        apex = withStem ? -l2 / 2.0 : -l1 / 2.0;
        bar = l2 / 2.0;
    } else {
        // The order along x is reversed here. With l1 = 100, l2 = 150 and b = 40 the bar lies at
        // -20, the big end at 30 and the apex at 130; without a stem the triangle runs from -50 to
        // 50.
        bigEnd = withStem ? l2 - l1 - b / 2.0 : -l1 / 2.0;
        apex = withStem ? l2 - b / 2.0 : l1 / 2.0;
        bar = -b / 2.0;
    }
    const host::Point3d bigTop = TurnedPoint(bigEnd, a / 2.0, directionDeg);
    const host::Point3d bigBottom = TurnedPoint(bigEnd, -a / 2.0, directionDeg);
    const host::Point3d bigCentre = TurnedPoint(bigEnd, 0.0, directionDeg);
    const host::Point3d apexPoint = TurnedPoint(apex, 0.0, directionDeg);
    const host::Point3d barCentre = TurnedPoint(bar, 0.0, directionDeg);
    AppendInlineLine(block, bigTop, bigBottom);
    AppendInlineLine(block, bigTop, apexPoint);
    AppendInlineLine(block, bigBottom, apexPoint);
    if (withStem) {
        AppendInlineLine(block, bigCentre, barCentre);
        AppendInlineLine(block, TurnedPoint(bar, b / 2.0, directionDeg),
                         TurnedPoint(bar, -b / 2.0, directionDeg));
    }
    // armEnd1 is the outer end on the wide side, whichever way the symbol points, and armEnd2 is
    // the apex.
    armEnd1 = withStem ? barCentre : bigCentre;
    armEnd2 = apexPoint;
    // With positive sizes the connect points are appended in order of local x, lowest first. The
    // order in the block therefore depends on notNarrowing, while the meaning of armEnd1 and
    // armEnd2 does not.
    if (notNarrowing != 0) {
        AppendConnectPoint(block, armEnd2);
        AppendConnectPoint(block, armEnd1);
    } else {
        AppendConnectPoint(block, armEnd1);
        AppendConnectPoint(block, armEnd2);
    }
    return 0;
}

int DuctCore_DrawTransitionSymbol(host::BlockRecord& block, int /*shape*/, int /*junctionShape*/,
                                  int /*whisker*/, int kind, double directionDeg,
                                  host::Point3d& armEnd1, host::Point3d& armEnd2)
{
    (void)block.SetOrigin(host::Point3d());
    const ReducerSymbolSizes sizes = DuctCore_GetReducerSymbolSizes();
    // For a kind outside 0 to 3 the x positions fall together and the half widths are zero. Every
    // line then has coinciding ends and is skipped, and both arm ends and connect points land at
    // half the transition length before the origin.
    const bool shaped = kind >= 0 && kind <= 3;
    const double firstX = -sizes.transitionLength / 2.0;
    const double secondX = shaped ? sizes.transitionLength / 2.0 : firstX;
    const double firstHalf = shaped ? sizes.transitionFirstEnd / 2.0 : 0.0;
    const double secondHalf = shaped ? sizes.transitionSecondEnd / 2.0 : 0.0;
    const host::Point3d firstTop = TurnedPoint(firstX, firstHalf, directionDeg);
    const host::Point3d firstBottom = TurnedPoint(firstX, -firstHalf, directionDeg);
    const host::Point3d firstCentre = TurnedPoint(firstX, 0.0, directionDeg);
    const host::Point3d secondTop = TurnedPoint(secondX, secondHalf, directionDeg);
    const host::Point3d secondBottom = TurnedPoint(secondX, -secondHalf, directionDeg);
    const host::Point3d secondCentre = TurnedPoint(secondX, 0.0, directionDeg);
    AppendInlineLine(block, firstTop, firstBottom);
    AppendInlineLine(block, secondTop, secondBottom);
    AppendInlineLine(block, firstTop, secondTop);
    AppendInlineLine(block, firstBottom, secondBottom);
    // The inner pair of lines forms a wedge. Kinds 0 and 2 open it from the middle of the first
    // end to the corners of the second; kinds 1 and 3 open it the other way.
    if (kind == 0 || kind == 2) {
        AppendInlineLine(block, firstCentre, secondTop);
        AppendInlineLine(block, firstCentre, secondBottom);
    } else if (kind == 1 || kind == 3) {
        AppendInlineLine(block, secondCentre, firstTop);
        AppendInlineLine(block, secondCentre, firstBottom);
    }
    armEnd1 = firstCentre;
    armEnd2 = secondCentre;
    AppendConnectPoint(block, armEnd1);
    AppendConnectPoint(block, armEnd2);
    return 0;
}

int DuctCore_DrawOffsetSymbol(host::BlockRecord& block, int /*shape*/, int /*junctionShape*/,
                              int /*whisker*/, int straight, double directionDeg,
                              host::Point3d& armEnd1, host::Point3d& armEnd2, int layout)
{
    (void)block.SetOrigin(host::Point3d());
    // layout counts only while straight is 0. The main line p1-p2 is 150 long and starts at d, so
    // it runs from -75 to 75 around the origin, or from 75 to 225 for layouts 1 and 2.
    const double d = straight == 0 && (layout == 1 || layout == 2) ? 75.0 : -75.0;
    const host::Point3d p1 = TurnedPoint(d, 0.0, directionDeg);
    const host::Point3d p2 = TurnedPoint(150.0 + d, 0.0, directionDeg);
    const host::Point3d up = TurnedPoint(d, 60.0, directionDeg);
    const host::Point3d down = TurnedPoint(d, -60.0, directionDeg);
    const host::Point3d diagonalEnd = TurnedPoint(150.0, -60.0, directionDeg);
    AppendInlineLine(block, p1, p2);
    AppendInlineLine(block, up, down);
    AppendInlineLine(block, up, diagonalEnd);
    armEnd1 = p1;
    armEnd2 = p2;
    AppendConnectPoint(block, armEnd1);
    AppendConnectPoint(block, armEnd2);
    return 0;
}

int DuctCore_DrawJointSymbol(host::BlockRecord& block, int /*shape*/, int /*junctionShape*/,
                             int /*whisker*/, int drawingMode, double directionDeg,
                             host::Point3d& armEnd1, host::Point3d& armEnd2, int layout)
{
    (void)block.SetOrigin(host::Point3d());
    // Only drawing mode 1 takes the width from the settings value; every other mode uses 10, which
    // puts the long sides at y = 5 and y = -5.
    const double width =
        drawingMode == 1 ? DuctCore_GetHopperSize(kNextDiameter) : kJointSymbolWidth;
    // In drawing mode 1 the maker turns the reference, not the points.
    const double turn = drawingMode == 0 ? directionDeg : 0.0;
    auto at = [&](double x, double y) { return TurnedPoint(x, y, turn); };
    const double h = kJointHalfLength;
    const double half = width / 2.0;
    // A width of zero still draws here: the crossbar and the two short sides are skipped because
    // their ends coincide, and the long sides fall on the centre line.
    if (layout == 1 || layout == 2 || layout == 5 || layout == 6) {
        armEnd1 = at(-h, 0.0);
        armEnd2 = at(h, 0.0);
        const host::Point3d topLeft = at(-h, half), bottomLeft = at(-h, -half);
        const host::Point3d topRight = at(h, half), bottomRight = at(h, -half);
        AppendInlineLine(block, at(0.0, half), at(0.0, -half));
        AppendInlineLine(block, topLeft, topRight);
        AppendInlineLine(block, bottomLeft, bottomRight);
        AppendInlineLine(block, armEnd1, armEnd2);
        AppendInlineLine(block, topRight, bottomRight);
        AppendInlineLine(block, topLeft, bottomLeft);
        // The four sides are appended a second time through AppendHiddenFine; the crossbar and the
        // centre line have no such twin.
        const host::Point3d outline[4][2] = {{topLeft, topRight},
                                             {bottomLeft, bottomRight},
                                             {topLeft, bottomLeft},
                                             {topRight, bottomRight}};
        for (const auto& side : outline)
            if (!side[0].IsEqualTo(side[1]))
                tarvo::duct::AppendHiddenFine(block,
                                              std::make_unique<host::Line>(side[0], side[1]));
    } else {
        // Other layouts have no extent: both arm ends are the origin, marked by two circles of
        // radius zero, one ByBlock and one hidden, as with the sides above.
        armEnd1 = host::Point3d();
        armEnd2 = host::Point3d();
        tarvo::duct::AppendByBlock(
            block, std::make_unique<host::Circle>(host::Point3d(), host::Vector3d::kZAxis, 0.0));
        tarvo::duct::AppendHiddenFine(
            block, std::make_unique<host::Circle>(host::Point3d(), host::Vector3d::kZAxis, 0.0));
    }
    AppendFineConnectPoint(block, armEnd1);
    AppendFineConnectPoint(block, armEnd2);
    return 0;
}
