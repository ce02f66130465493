// The redraw function of every fitting of the stored flexible-duct fittings drawing, by block
// name, each called in place (rebuild flag 0) with the arguments its stored list describes. The
// repeated-regeneration tests and the drawing's whole-sheet regeneration walk this table; a
// fitting that gains a redraw function gets its row here.
#pragma once

#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kregen_45_fittings.h"
#include "tarvo/flexduct/kduct/kregen_cheese_elbow.h"
#include "tarvo/flexduct/kduct/kregen_cross.h"
#include "tarvo/flexduct/kduct/kregen_hopper.h"
#include "tarvo/flexduct/kduct/kregen_incline_elbows.h"
#include "tarvo/flexduct/kduct/kregen_incline_riser.h"
#include "tarvo/flexduct/kduct/kregen_inline_redraws.h"
#include "tarvo/flexduct/kduct/kregen_riser_tees.h"
#include "tarvo/flexduct/kduct/kregen_route_tee.h"
#include "tarvo/flexduct/kduct/kregen_stand_duct.h"

#include "host/geom/point_vector.h"

#include <functional>
#include <vector>

namespace host {
// Gives redraw functions of differing signatures one common form: a definition name and a callable
// that takes the open entity and its position. Callers walk the rows or look one up by name, then
// pass in the entity they opened for write. Fetching the table does not set up the engine, so a
// caller runs SetStoredRegenEngine first to have its values in force. Output points are locals of
// the callables, and only the result code reaches the caller.
class Entity;
}

namespace tarvo::testing {

// The callable neither opens nor closes the entity: the caller keeps the handle open for the
// length of the call. The callers in the tests take 0 as success.
struct StoredSelector {
    // Points to a string literal, so it stays valid for the whole run. Compare it through a string
    // or string view; == between two such pointers compares addresses, not text.
    const wchar_t* block;  // the fixture's definition name (FlexFittings)
    // Regenerates the fitting whose reference stands at at; the redraw function's result.
    std::function<int(host::Entity*, const host::Point3d& at)> redraw;
};

// The engine values every row runs with: display factor 1, shown and current sizes 200, bend
// radius 150, symbol length 200.
inline void SetStoredRegenEngine()
{
    // The reference matters: a plain auto would change a copy and leave the shared engine as it
    // was. The values remain set after the function returns.
    auto& engine = duct::flex::KDuctEngine();
    engine.displayFactor = 1.0;
    engine.symbolLength = 200.0;
    engine.bendRadius = 150;
    engine.shown = {200, 200, 200};
    engine.current = {200, 200, 200};
}

// Returns a reference to one table shared by all callers, so the address of a row stays valid and
// can be handed on as a pointer.
inline const std::vector<StoredSelector>& StoredSelectors()
{
    using host::Point3d;
    // Built at the first call and const from then on. The callables capture nothing and create
    // their arrays and points anew in each call, so no run leaves anything behind in the table.
    static const std::vector<StoredSelector> rows = {
        {L"FLEX_Cheese",
         [](host::Entity* e, const Point3d& at) {
             // Arm directions in degrees: 180 and 0 form a straight run, with the branch at 90
             // between them.
             const double arms[3] = {180, 90, 0};
             const double offsets[3] = {0, 0, 0};
             // Receives one point for each arm; the row needs it only as a place to write to.
             Point3d outs[3];
             return KDuctCore_RedrawCheeseBlock(e, 1, 0, 0, at, arms, outs, 1, offsets, 0, 0, 0, 0);
         }},
        {L"FLEX_Cross",
         [](host::Entity* e, const Point3d& at) {
             // Two straight runs crossing at right angles, 180 with 0 and 90 with 270, so this row
             // needs four output points.
             const double arms[4] = {180, 90, 0, 270};
             Point3d outs[4];
             return KDuctCore_RedrawCrossBlock(e, 1, 0, 1, at, arms, outs, 0, 0);
         }},
        {L"FLEX_Elbow",
         [](host::Entity* e, const Point3d&) {
             Point3d a, b;
             return KDuctCore_RedrawElbowBlock(e, 0, 0, 0, 180, 90, a, b, 0, 0);
         }},
        {L"FLEX_Hopper",
         [](host::Entity* e, const Point3d& at) {
             Point3d a, b;
             return KDuctCore_RedrawHopperBlock(e, 1, 0, 0, 0, at, 180, a, b, 0, 0, 0, 0, 300, 0, 0,
                                                0, nullptr, nullptr);
         }},
        {L"FLEX_RtToRtParts",
         [](host::Entity* e, const Point3d& at) {
             Point3d a, b;
             return KDuctCore_RedrawRouteJointBlock(e, 0, 0, 0, at, 180.0, a, b, 0);
         }},
        {L"FLEX_SquareCircle",
         [](host::Entity* e, const Point3d& at) {
             Point3d a, b;
             return KDuctCore_RedrawSquareCircleBlock(e, 1, 0, 0, 0, at, 180.0, a, b, 0, 0, 0, 0,
                                                      nullptr);
         }},
        {L"FLEX_SDCheese_1",
         [](host::Entity* e, const Point3d& at) {
             Point3d a, b, c;
             // The angles are single arguments here, in the order 180, 0, 90: the run first and
             // the branch last, unlike the array of the first row, which has the branch in the
             // middle.
             return KDuctCore_RedrawRiserDownTeeBlock(e, 1, 0, 0, 0, at, 180, 0, 90, a, b, c, 0, 0,
                                                      0, 0, 0);
         }},
        {L"FLEX_SDCheese_3",
         [](host::Entity* e, const Point3d& at) {
             Point3d a, b, c;
             return KDuctCore_RedrawTeeBlock(e, 0, 1, 0, 0, 0, 0, at, 0, a, b, c, 0, 0, 0.0, 0);
         }},
        {L"FLEX_SUCheese",
         [](host::Entity* e, const Point3d& at) {
             Point3d a, b, c;
             // Uses the same order of angles as the riser-down tee: the two run directions, then
             // the branch.
             return KDuctCore_RedrawRiserUpTeeBlock(e, 0, 0, 0, 1, at, 180, 0, 90, a, b, c, 0, 0, 0,
                                                    0, 0);
         }},
        {L"FLEX_SDElbow",
         [](host::Entity* e, const Point3d& at) {
             Point3d a, b;
             return KDuctCore_RedrawInclineDownElbowBlock(e, 0, 1, 0, 0, at, 180, a, b, 0, 0, 0, 0,
                                                          0);
         }},
        {L"FLEX_SUElbow",
         [](host::Entity* e, const Point3d& at) {
             Point3d a, b;
             return KDuctCore_RedrawInclineUpElbowBlock(e, 0, 0, 0, 0, at, 180, a, b, 0, 0, 1, 0,
                                                        0);
         }},
        {L"FLEX_SUElbow_Riser",
         [](host::Entity* e, const Point3d& at) {
             Point3d a, b;
             return KDuctCore_RedrawInclineElbowBlock(e, 0, 0, 0, 0, 0, 1, at, 180, a, b, 0, 0);
         }},
        {L"FLEX_StandDuct",
         [](host::Entity* e, const Point3d& at) {
             Point3d a, b;
             // The first 0 after the entity asks for no true-size drawing, and the 0 after the
             // position selects the plain mark. The three angles between them are all 0, so the
             // choice of angle does not affect the rotation.
             return KDuctCore_RedrawStandDuctBlock(e, 0, 0, 0, 0, 0.0, 0.0, 0.0, at, 0, 10, a, b);
         }},
        {L"FLEX_StandDuct_Single",
         [](host::Entity* e, const Point3d& at) {
             Point3d a, b;
             // Differs from the row above only in the 1 after the position, which selects the
             // section mark.
             return KDuctCore_RedrawStandDuctBlock(e, 0, 0, 0, 0, 0.0, 0.0, 0.0, at, 1, 10, a, b);
         }},
        {L"FLEX_S4Elbow",
         [](host::Entity* e, const Point3d& at) {
             Point3d a, b;
             // The two arm angles, 180 and 45, follow the position.
             return KDuctCore_Redraw45ElbowBlock(e, 1, 0, 0, 0, 0, at, 180, 45, a, b, 0, 0, 0);
         }},
        {L"FLEX_S4Cheese",
         [](host::Entity* e, const Point3d& at) {
             Point3d a, b, c;
             // Here the three angles come before the position, not after it as in the other tee
             // rows; keep that order when copying a row.
             return KDuctCore_Redraw45TeeBlock(e, 1, 0, 0, 0, 0, 180, 0, 45, at, a, b, c, 0, 0, 0);
         }},
    };
    // Nothing is copied on return; callers iterate over the static table itself.
    return rows;
}

}  // namespace tarvo::testing
