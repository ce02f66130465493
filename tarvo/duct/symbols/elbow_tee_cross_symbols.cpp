// The single-line elbow, tee and cross symbols.
#include "tarvo/duct/symbols/elbow_tee_cross_symbols.h"

#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/symbols/symbol_arms.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/duct/symbols/symbol_primitives.h"
#include "tarvo/duct/symbols/single_line_values.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <utility>

namespace {

using tarvo::duct::AppendByBlock;
using tarvo::duct::AppendConnectPoint;
using tarvo::duct::AppendHidden;
using tarvo::duct::AppendPlain;

// The hidden end line across an arm end, 50 either side of it.
void AppendHiddenEndLine(host::BlockRecord& block, const host::Point3d& armEnd,
                         double directionDeg)
{
    // For an arm along 0 degrees the line runs from 50 above the arm end to 50 below it: + 90
    // gives the first point and + 270 the second, so it stays square to the arm in every
    // direction.
    host::Point3d inner;
    host::Point3d outer;
    RootComn_PointRotation2(armEnd, tarvo::duct::kSymbolHalfWidth, directionDeg + 90.0, inner);
    RootComn_PointRotation2(armEnd, tarvo::duct::kSymbolHalfWidth, directionDeg + 270.0, outer);
    AppendHidden(block, std::make_unique<host::Line>(inner, outer));
}

}  // namespace

// The centre arc's result and the elbow side together pick curved or straight arms, and the hidden
// outline follows the same choice. The end lines have a test of their own, since a straight-armed
// elbow can still have both side arcs.
int DuctCore_DrawElbowSymbol(host::BlockRecord& block, int /*shape*/, int /*junctionShape*/,
                             int whisker, double directionDeg1, double directionDeg2,
                             host::Point3d& armEnd1, host::Point3d& armEnd2)
{
    (void)block.SetOrigin(host::Point3d());
    const host::Point3d origin;
    const host::Point3d end1 = tarvo::duct::SymbolArmPoint(origin, directionDeg1);
    const host::Point3d end2 = tarvo::duct::SymbolArmPoint(origin, directionDeg2);
    armEnd1 = end1;
    armEnd2 = end2;

    // Made before the elbow side is looked at; in the straight form it is not appended and is
    // freed with its pointer on return.
    std::unique_ptr<host::Arc> centreArc;
    const bool joined =
        DuctCore_MakeArcEntity(centreArc, directionDeg1, directionDeg2, end1, end2, nullptr) == 0;
    // Legs 0 or 180 degrees apart have no corner: they are drawn as the elbow-side form is.
    const bool straightArms = DuctCore_GetElbowSide() != 0 || !joined;
    if (straightArms) {
        tarvo::duct::AppendArmLine(block, origin, directionDeg1);
        tarvo::duct::AppendArmLine(block, origin, directionDeg2);
    } else {
        AppendByBlock(block, std::move(centreArc));
    }

    std::unique_ptr<host::Arc> inner;
    std::unique_ptr<host::Arc> outer;
    // The variant goes in by pointer: null above asks for the centre arc, 1 and 2 for the two side
    // arcs. The results are not looked at; whether the pointers are filled tells instead.
    const int innerVariant = 1;
    const int outerVariant = 2;
    DuctCore_MakeArcEntity(inner, directionDeg1, directionDeg2, end1, end2, &innerVariant);
    DuctCore_MakeArcEntity(outer, directionDeg1, directionDeg2, end1, end2, &outerVariant);
    // Taken now, like the end points below, because the arcs may be moved into the block further
    // down; after that both pointers are empty and would read as no arcs.
    const bool bothArcs = inner && outer;
    host::Point3d inner1, inner2, outer1, outer2;
    DuctCore_GetArcEndPoints(inner.get(), inner1, inner2);
    DuctCore_GetArcEndPoints(outer.get(), outer1, outer2);
    // Straight arms get bend lines as their hidden outline; side arcs made in this form serve only
    // to give the end lines their ends.
    if (straightArms) {
        std::unique_ptr<host::Line> bend[4];
        DuctCore_MakeBendLines(bend, origin, directionDeg1, directionDeg2);
        for (auto& line : bend)
            AppendHidden(block, std::move(line));
    } else {
        AppendHidden(block, std::move(inner));
        AppendHidden(block, std::move(outer));
    }
    // The arcs' first ends are paired, then their second ends. This holds with the elbow side set
    // too, where the arcs lend their end points without being drawn.
    if (bothArcs) {
        AppendHidden(block, std::make_unique<host::Line>(inner1, outer1));
        AppendHidden(block, std::make_unique<host::Line>(inner2, outer2));
    } else {
        // No arcs to end at: the end lines lie across the arm ends, where the arcs would end.
        AppendHiddenEndLine(block, end1, directionDeg1);
        AppendHiddenEndLine(block, end2, directionDeg2);
    }

    if (whisker == 1) {
        tarvo::duct::AppendWhisker(block, directionDeg1, end1);
        tarvo::duct::AppendWhisker(block, directionDeg2, end2);
    }
    AppendConnectPoint(block, end1);
    AppendConnectPoint(block, end2);
    return 0;
}

// All three ends are filled before anything is drawn, since a forked third leg needs its own end
// and that of another leg to fit its arc.
int DuctCore_DrawJunctionArms(host::BlockRecord& block, const host::Point3d& centre,
                              host::Point3d (&armEnds)[3], host::Point3d (&legEnds)[3],
                              int junctionShape, const double (&directionsDeg)[3],
                              int branchStyle)
{
    for (int i = 0; i < 3; ++i) {
        legEnds[i] = tarvo::duct::SymbolArmPoint(centre, directionsDeg[i]);
        armEnds[i] = legEnds[i];
    }
    tarvo::duct::AppendArmLine(block, centre, directionsDeg[0]);
    tarvo::duct::AppendArmLine(block, centre, directionsDeg[1]);
    // Every value but the forked one takes the direct path, so the branch style matters only to a
    // forked junction.
    if (junctionShape != kJunctionForked) {
        tarvo::duct::AppendArmLine(block, centre, directionsDeg[2]);
        return 0;
    }
    // Style 0 tries only the arc from the first leg, style 1 only the one from the second; style
    // 2, say, passes both tests and tries both. One arc that joins is enough to leave out the arm
    // line.
    bool joined = false;
    if (branchStyle != 1)
        joined |= 0 == DuctCore_AppendByBlockArc(block, directionsDeg[0], directionsDeg[2], legEnds[0],
                                  legEnds[2]);
    if (branchStyle != 0)
        joined |= 0 == DuctCore_AppendByBlockArc(block, directionsDeg[1], directionsDeg[2], legEnds[1],
                                  legEnds[2]);
    // With directions 0, 180 and 180 neither arc joins, the third leg being opposite the first and
    // on top of the second, so the leg is still drawn as a line.
    if (!joined)
        tarvo::duct::AppendArmLine(block, centre, directionsDeg[2]);
    return 0;
}

// Connection points, whiskers and the returned ends all come from the leg ends of
// DuctCore_DrawJunctionArms, so they agree whether the third leg is a line or an arc.
int DuctCore_DrawTeeSymbol(host::BlockRecord& block, int /*shape*/, int junctionShape, int whisker,
                           double directionDeg1, double directionDeg2, double directionDeg3,
                           host::Point3d& armEnd1, host::Point3d& armEnd2, host::Point3d& armEnd3,
                           int branchStyle)
{
    const double directions[3] = {directionDeg1, directionDeg2, directionDeg3};
    host::Point3d armEnds[3];
    host::Point3d legEnds[3];
    DuctCore_DrawJunctionArms(block, host::Point3d(), armEnds, legEnds, junctionShape,
                              directions, branchStyle);
    for (const host::Point3d& end : legEnds)
        AppendConnectPoint(block, end);
    if (whisker == 1)
        for (int i = 0; i < 3; ++i)
            tarvo::duct::AppendWhisker(block, directions[i], legEnds[i]);
    armEnd1 = legEnds[0];
    armEnd2 = legEnds[1];
    armEnd3 = legEnds[2];
    return 0;
}

// There is no branch style here: forked third and fourth legs both curve from the first leg.
// Directions 0, 180, 90 and 270 try arcs from 0 to 90 and from 0 to 270.
int DuctCore_DrawCrossSymbol(host::BlockRecord& block, int /*shape*/, int junctionShape,
                             int whisker, double directionDeg1, double directionDeg2,
                             double directionDeg3, double directionDeg4, host::Point3d& armEnd1,
                             host::Point3d& armEnd2, host::Point3d& armEnd3,
                             host::Point3d& armEnd4)
{
    const host::Point3d origin;
    const double directions[4] = {directionDeg1, directionDeg2, directionDeg3, directionDeg4};
    host::Point3d ends[4];
    // These two come before the loop because ends[0] is where both of its arcs start.
    ends[0] = tarvo::duct::AppendArmLine(block, origin, directionDeg1);
    ends[1] = tarvo::duct::AppendArmLine(block, origin, directionDeg2);
    for (int i = 2; i < 4; ++i) {
        if (junctionShape == kJunctionForked) {
            // The end must be known before the arc is tried, and it stands when the arc joins.
            // Otherwise control falls through to the arm line, whose returned end replaces it.
            ends[i] = tarvo::duct::SymbolArmPoint(origin, directions[i]);
            if (DuctCore_AppendByBlockArc(block, directionDeg1, directions[i], ends[0], ends[i]) == 0)
                continue;
        }
        ends[i] = tarvo::duct::AppendArmLine(block, origin, directions[i]);
    }
    for (const host::Point3d& end : ends)
        AppendConnectPoint(block, end);
    if (whisker == 1)
        for (int i = 0; i < 4; ++i)
            tarvo::duct::AppendWhisker(block, directions[i], ends[i]);
    armEnd1 = ends[0];
    armEnd2 = ends[1];
    armEnd3 = ends[2];
    armEnd4 = ends[3];
    return 0;
}
