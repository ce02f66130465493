// The single-line tee and cross symbols and the gap analysis of a tee.
#include "tarvo/duct/symbols/single_line_tees.h"

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/symbols/symbol_arms.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <cmath>

namespace {

// Draws tees and crosses as straight arm lines and arcs, all placed from the fitting's centre and
// the arm directions. A tee first passes a gate on its type and the interrupt option; past it, the
// gap analysis yields a corner case and a run number, and these two together select the lines and
// arcs. The curved tee and the cross skip that analysis and choose their arcs by comparing
// directions themselves. Arms are numbered from 1 in results and from 0 in the code. This
// tolerance, in degrees, decides when two arms coincide, form a straight run or lie equally near
// the branch.
constexpr double kSameAngleTolerance = 0.001;

// The angle between two directions, 0 to 180.
double GapBetween(double firstDeg, double secondDeg)
{
    // Directions either side of zero need the fold: 350 and 10 differ by 340, which becomes a gap
    // of 20.
    const double turn = KXComn_AngleAptitude(firstDeg - secondDeg);
    return turn > 180.0 ? 360.0 - turn : turn;
}

// The corner case of the one arc between arms i and j (0-based).
int CornerCaseOfPair(int i, int j)
{
    // Sorting first makes the order of the arms irrelevant, so (2, 0) and (0, 2) both give 3. The
    // arms must differ, since whatever is not 1-2 or 2-3 is taken as 1-3.
    const int low = i < j ? i : j;
    const int high = i < j ? j : i;
    if (low == 0 && high == 1)
        return 1;
    if (low == 1 && high == 2)
        return 2;
    return 3;
}

void AppendTeeLine(host::BlockRecord& block, const host::Point3d& centre, double directionDeg,
                   host::Point3d& armEnd)
{
    host::Point3d same;
    DuctCore_AppendByBlockLine(block, centre, directionDeg, 0, armEnd, same);
}

// Draws a tee by its corner case; cases 4 to 6 only when allowTwoArcs.
void DrawTeeCorner(host::BlockRecord& block, const host::Point3d& centre,
                   host::Point3d (&armEnds)[3], const host::Point3d (&p)[3], const double (&a)[3],
                   int cornerCase, int teeType, bool allowTwoArcs)
{
    auto line = [&](int arm) { AppendTeeLine(block, centre, a[arm], armEnds[arm]); };
    auto arc = [&](int from, int to) {
        (void)DuctCore_AppendByBlockArc(block, a[from], a[to], p[from], p[to]);
    };
    // In cases 1 to 3 both run arms get straight lines and the branch gets only the arc. teeType
    // tells which end of the arc belongs to the run: in case 1, type 3 (run 3-1) adds a line for
    // arm 1, while type 2 (run 2-3) adds one for arm 2. The corner case and teeType must therefore
    // come from the same analysis.
    switch (cornerCase) {
    case 1:
        arc(0, 1);
        if (teeType == 3)
            line(0);
        if (teeType == 2)
            line(1);
        line(2);
        break;
    case 2:
        arc(1, 2);
        if (teeType == 1)
            line(1);
        if (teeType == 3)
            line(2);
        line(0);
        break;
    case 3:
        arc(0, 2);
        if (teeType == 1)
            line(0);
        if (teeType == 2)
            line(2);
        line(1);
        break;
    case 4:
        // Without a run there are no straight lines; each of the other two arms has its own arc to
        // the trunk, which is arm 3 here.
        if (allowTwoArcs) {
            arc(0, 2);
            arc(1, 2);
        }
        break;
    // Each arc takes the directions of its own two arms: with the trunk's direction twice the
    // perpendiculars would be parallel and no arc would join the points.
    case 5:
        if (allowTwoArcs) {
            arc(1, 0);
            arc(2, 0);
        }
        break;
    case 6:
        if (allowTwoArcs) {
            arc(0, 1);
            arc(2, 1);
        }
        break;
    default:
        break;
    }
}

int DrawTee(host::BlockRecord& block, const host::Point3d& centre, host::Point3d (&armEnds)[3],
            host::Point3d (&armPoints)[3], int& teeType, const double (&a)[3], int swapFlag,
            bool allowTwoArcs)
{
    // Filled in advance because the corner drawing writes an end only for arms that get a line.
    for (int i = 0; i < 3; ++i)
        armEnds[i] = tarvo::duct::SymbolArmPoint(centre, a[i]);
    const bool interrupt = tarvo::duct::DuctOptions().teeInterrupt;
    // A tee of type 2 is analysed with the option off but gets three plain lines with it on.
    // teeType is tested before the analysis, which may then replace it with the run it finds.
    if ((teeType != 0 && !interrupt) || (teeType == 1 && interrupt)) {
        int cornerCase = 0;
        DuctCore_GetArmGapAngles(centre, a[0], a[1], a[2], swapFlag, armPoints, cornerCase,
                                 teeType);
        DrawTeeCorner(block, centre, armEnds, armPoints, a, cornerCase, teeType, allowTwoArcs);
        return 0;
    }
    for (int i = 0; i < 3; ++i)
        AppendTeeLine(block, centre, a[i], armEnds[i]);
    return 0;
}

}  // namespace

void DuctCore_GetArmGapAngles(const host::Point3d& centre, double directionDeg1,
                              double directionDeg2, double directionDeg3, int swapFlag,
                              host::Point3d (&armPoints)[3], int& cornerCase, int& teeType)
{
    const double a[3] = {directionDeg1, directionDeg2, directionDeg3};
    for (int i = 0; i < 3; ++i)
        armPoints[i] = tarvo::duct::SymbolArmPoint(centre, a[i]);
    // The pairs in run order: 1-2, 2-3, 3-1.
    const int pairs[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    double gaps[3];
    for (int k = 0; k < 3; ++k)
        gaps[k] = GapBetween(a[pairs[k][0]], a[pairs[k][1]]);
    // Coincident arms must be caught before the search below, where their gap of nearly zero would
    // win as the smallest and pick a trunk.
    for (double gap : gaps) {
        if (gap < kSameAngleTolerance) {
            cornerCase = 0;
            return;
        }
    }
    for (int k = 0; k < 3; ++k) {
        if (std::abs(gaps[k] - 180.0) >= kSameAngleTolerance)
            continue;
        const int first = pairs[k][0];
        const int second = pairs[k][1];
        // The three indices add up to 3, so the pair (2, 0) leaves arm 1 as the branch.
        const int branch = 3 - first - second;
        const double toFirst = GapBetween(a[branch], a[first]);
        const double toSecond = GapBetween(a[branch], a[second]);
        int from = 0;
        // For directions 0, 180 and 90 the run is arms 1 and 2 and the branch is 90 from both.
        // With swapFlag 0 the arc starts at arm 1, giving corner case 3; with it set, at arm 2,
        // giving case 2. With the branch at 60 instead, arm 1 is nearer and swapFlag has no
        // effect.
        if (std::abs(toFirst - toSecond) < kSameAngleTolerance) {
            // The pair (2, 0) lists the higher arm first, so the two are ordered before the tie
            // rule is applied.
            const int lower = first < second ? first : second;
            const int upper = first < second ? second : first;
            from = swapFlag != 0 ? upper : lower;
        } else {
            from = toFirst < toSecond ? first : second;
        }
        teeType = k + 1;
        cornerCase = CornerCaseOfPair(branch, from);
        return;
    }
    // No run: the trunk faces the smallest gap, between the two other arms.
    int trunk = 2;
    // Directions 0, 150 and 200 give gaps of 150, 50 and 160, so arm 1 is the trunk and the case
    // is 5. The strict comparisons keep the earlier pair on a tie: three gaps of 120 leave arm 3
    // as the trunk, case 4.
    double smallest = gaps[0];  // arms 1 and 2, facing arm 3
    if (gaps[1] < smallest) {
        smallest = gaps[1];
        trunk = 0;
    }
    if (gaps[2] < smallest)
        trunk = 1;
    cornerCase = trunk == 2 ? 4 : trunk == 0 ? 5 : 6;
}

int DuctCore_DrawSingleLineTee(host::BlockRecord& block, const host::Point3d& centre,
                               host::Point3d (&armEnds)[3], host::Point3d (&armPoints)[3],
                               int& teeType, double directionDeg1, double directionDeg2,
                               double directionDeg3, int swapFlag)
{
    const double a[3] = {directionDeg1, directionDeg2, directionDeg3};
    return DrawTee(block, centre, armEnds, armPoints, teeType, a, swapFlag, true);
}

int DuctCore_DrawSingleLineTeeArms(host::BlockRecord& block, const host::Point3d& centre,
                                   host::Point3d (&armEnds)[3], host::Point3d (&armPoints)[3],
                                   int& teeType, double directionDeg1, double directionDeg2,
                                   double directionDeg3)
{
    const double a[3] = {directionDeg1, directionDeg2, directionDeg3};
    return DrawTee(block, centre, armEnds, armPoints, teeType, a, 0, false);
}

int DuctCore_DrawSingleLineCurvedTee(host::BlockRecord& block, const host::Point3d& centre,
                                     double directionDeg1, double directionDeg2,
                                     double directionDeg3, double compareDeg,
                                     host::Point3d (&points)[3])
{
    const double a[3] = {directionDeg1, directionDeg2, directionDeg3};
    for (int i = 0; i < 3; ++i)
        points[i] = tarvo::duct::SymbolArmPoint(centre, a[i]);
    host::Point3d end;
    AppendTeeLine(block, centre, a[0], end);
    AppendTeeLine(block, centre, a[1], end);
    // The comparison is exact and on the degrees as passed, so 0 and 360 count as different and
    // the arc then starts at arm 2.
    const int from = directionDeg1 == compareDeg ? 0 : 1;
    (void)DuctCore_AppendByBlockArc(block, a[from], a[2], points[from], points[2]);
    return 0;
}

int DuctCore_DrawSingleLineCross(host::BlockRecord& block, const host::Point3d& centre,
                                 host::Point3d (&armEnds)[4], host::Point3d (&armPoints)[4],
                                 int curve, double directionDeg1, double directionDeg2,
                                 double directionDeg3, double directionDeg4)
{
    const double a[4] = {directionDeg1, directionDeg2, directionDeg3, directionDeg4};
    for (int i = 0; i < 4; ++i) {
        // Both outputs are set before the branch on curve, so either path leaves them filled.
        armEnds[i] = tarvo::duct::SymbolArmPoint(centre, a[i]);
        armPoints[i] = armEnds[i];
    }
    if (curve == 0) {
        for (int i = 0; i < 4; ++i)
            AppendTeeLine(block, centre, a[i], armEnds[i]);
        return 0;
    }
    AppendTeeLine(block, centre, a[0], armEnds[0]);
    AppendTeeLine(block, centre, a[1], armEnds[1]);
    // Both run directions and each arm are normalized before the exact comparison, so equal
    // directions written a full turn apart can match. With arms at 0, 180, 90 and 270, along is 0
    // and against is 180, and arms 3 and 4 both get arcs.
    const double along = KXComn_AngleAptitude(a[0]);
    const double against = KXComn_AngleAptitude(a[0] + 180.0);
    for (int i = 2; i < 4; ++i) {
        const double direction = KXComn_AngleAptitude(a[i]);
        if (direction != along && direction != against) {
            armPoints[i] = tarvo::duct::SymbolArmPoint(host::Point3d(), a[i]);
            (void)DuctCore_AppendByBlockArc(block, a[0], a[i], armEnds[0], armPoints[i]);
        } else {
            AppendTeeLine(block, centre, a[i], armEnds[i]);
        }
    }
    return 0;
}
