// The regenerators of the fittings along a straight run: the reducer, the offset piece and the
// rectangular-to-round transition.
#include "kxcomn/data/one_turn_steps.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/plan/fitting_block_regen.h"
#include "tarvo/duct/plan/fitting_regen_steps.h"
#include "tarvo/duct/plan/simple_hopper.h"
#include "tarvo/duct/plan/simple_offset.h"
#include "tarvo/duct/plan/simple_transition.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

namespace {

using host::Point3d;
using namespace tarvo::duct;
using namespace tarvo::duct::plan;

// The reducer and the offset piece are drawn narrow end first whatever the route's direction,
// so the block turns half round when the caller's direction agrees with the shape flag.
double AlongRun(int directionFlag, int shape, double directionDeg)
{
    // Both values are reduced to true or false before comparing, so a flag of 1 agrees with a
    // shape of 2. At direction 90 that pair gives 270, while flag 1 with shape 0 stays at 90. Two
    // zeros also agree and turn the block.
    const bool turned = (directionFlag != 0) == (shape != 0);
    return kxcomn::OnceBelowFullTurn(turned ? directionDeg + 180.0 : directionDeg);
}

}  // namespace

// kind, stemLength, fittingLength and inclineDeg serve only the drawn symbol, while ptcg, hflg,
// hle2 and hle3 serve only the calculator. The result is 0 on both paths.
int DuctCore_RegenHopperBlock(host::BlockRecord& record, int shape, int& reve, int material,
                              int ptcg, int hflg, double hle2, double hle3, int directionFlag,
                              double directionDeg, Point3d& first, Point3d& second,
                              double& rotationDeg, int kind, double stemLength,
                              double fittingLength, double inclineDeg)
{
    Point3d* const ends[] = {&first, &second};
    RegenerateAboutOrigin(
        record, ends, rotationDeg,
        [&](FittingGeometry& geometry) {
            // reve is the caller's own variable, so anything the calculator writes to it would be
            // seen by the caller.
            CurrentFittingCalculator().CalcHopperGeometry(shape, reve, material, ptcg, hflg, hle2,
                                                          hle3, geometry);
        },
        [&](const FittingGeometry&) { return AlongRun(directionFlag, shape, directionDeg); },
        [&] {
            // The drawer receives the raw flag and direction; the half turn of AlongRun applies to
            // refilled blocks only, and rotationDeg stays 0 here.
            return DuctCore_DrawSimpleHopper(record, directionFlag, directionDeg, first, second,
                                             kind, stemLength, fittingLength, inclineDeg, nullptr);
        });
    return 0;
}

// Follows the reducer's steps, with the same half-turn rule on the refilled path.
int DuctCore_RegenSModelBlock(host::BlockRecord& record, int shape, int& reve, int material,
                              int offsetOption, int directionFlag, double directionDeg,
                              Point3d& first, Point3d& second, double& rotationDeg)
{
    Point3d* const ends[] = {&first, &second};
    RegenerateAboutOrigin(
        record, ends, rotationDeg,
        [&](FittingGeometry& geometry) {
            // These arguments describe the piece without its direction, which is applied
            // afterwards as the block's rotation.
            CurrentFittingCalculator().CalcSModelGeometry(shape, reve, material, offsetOption,
                                                          geometry);
        },
        [&](const FittingGeometry&) { return AlongRun(directionFlag, shape, directionDeg); },
        [&] { return DuctCore_RefitSimpleOffset(record, directionDeg, first, second); });
    return 0;
}

// No half turn is applied here: the direction is used as given, apart from the full-turn step.
// Which end is round is told to the calculator through roundFirst.
int DuctCore_RegenSquareCircleBlock(host::BlockRecord& record, int roundFirst, int conv,
                                    int alignment, int sideFlag, int kind, double directionDeg,
                                    Point3d& first, Point3d& second, double& rotationDeg,
                                    int option1, int option2, const double* offset)
{
    // first and second take connection points one and two in that order, whatever roundFirst says.
    Point3d* const ends[] = {&first, &second};
    RegenerateAboutOrigin(
        record, ends, rotationDeg,
        [&](FittingGeometry& geometry) {
            // The direction is not among the arguments, so the ends read back from the groups
            // still need the turn about the origin that follows.
            CurrentFittingCalculator().CalcSquareCircleGeometry(roundFirst, conv, alignment,
                                                                option1, option2, geometry);
        },
        [&](const FittingGeometry&) { return kxcomn::OnceBelowFullTurn(directionDeg); },
        [&] {
            // sideFlag, kind and offset matter only on this path. The offset pointer is passed on
            // without being read here.
            return DuctCore_RefitSimpleTransition(record, sideFlag, kind, directionDeg, first,
                                                  second, offset);
        });
    return 0;
}
