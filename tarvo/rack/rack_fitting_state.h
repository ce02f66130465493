// The rack engine's fitting state: the sizes and levels of the rack being drawn and of the rack it
// meets, the parameter record handed to the cable-rack generators, what the last generator call
// made, and the pieces of the current drag preview. One set for the whole process, main thread
// only; the adapters overwrite the last-call values, so callers copy what they keep.
#pragma once

#include "tarvo/app/shared/rack_bend_style.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

class CCRackView;

namespace host {
class Entity;
}

namespace tarvo::rack {

// p0..p10 of a generator call; p10 holds the view number after a successful call.
using RackParamRecord = std::array<double, 11>;

// One piece of the current preview: generator code, mounting level, the parameter record as it
// stood after generation and a count (1 for a fitting, the rise of a riser piece).
struct RackPieceSlot {
    std::wstring code;
    double level = 0.0;
    RackParamRecord params{};
    double count = 0.0;
};

extern int RackMainWidth;
extern int RackMainHeight;
extern int RackBranchWidth;
extern int RackBranchHeight;
extern double RackBranchLevel;
extern double RackRouteLevel;
// Set while the route is drawn upwards (the riser piece of a level change rises).
extern int RackRisingFlag;
// While set, the vertical elbows take RackVerticalElbowOverrideView instead of their own view.
extern int RackVerticalElbowOverride;
extern int RackVerticalElbowOverrideView;
extern RackParamRecord RackFittingParams;
extern std::wstring RackFittingTable;
extern std::wstring RackReducerTable;
extern std::wstring RackFittingCode;
extern std::array<RackPieceSlot, 4> RackPieceTable;

// The rack option "小幅高さ違い対応": the same value as the bend style the option dialog keeps.
inline int& RackUseUniversalElbow = gblRackBendStyle;

// Saved, cleared and restored by the rack builders around every route-replace call.
extern int RackReplaceSwitch;
// The palette's W and H as whole numbers, refreshed by the builders around the fitting and
// replace calls of a drag begun on a plan straight piece or riser symbol.
extern int RackCurrentWidth;
extern int RackCurrentHeight;
// The beam representation of straight pieces: 0 main-beam (LRDF0), any other sub-beam (LRDF1).
extern int RackStraightPieceStyle;
// The group name of the route being drawn.
extern std::wstring CurrentRouteGroupName;
// The part under the cursor when the rack drag ended; null when none.
extern host::ObjectId RackDragTarget;

// The rack palette the drag works with, set while the palette is open; null otherwise (the
// adapters then read empty palette texts).
extern CCRackView* RackPalette;

// The joint builder of the rack engine: rebuilds a preview entity for a picked part from its
// first connection point, insertion point, second connection point and the drag point, and
// leaves the fitting in RackFittingParams, RackFittingTable and RackFittingCode. It may replace
// the entity (the caller then drops the old one). 0, or -1 when it built nothing.
using RackJointPreviewBuilder = int (*)(host::Entity*& preview, int girderStyle,
                                        const host::Point3d& firstConnect,
                                        const host::Point3d& insertion,
                                        const host::Point3d& secondConnect,
                                        const host::Point3d& dragPoint,
                                        std::vector<host::Point3d>& points, int mode,
                                        bool teeToggle);
// Filled when the "Cable-rack engine" (its state, live preview, part blocks, piece makers and
// rebuilds) loads; until then null, and the start preview keeps its piece.
extern RackJointPreviewBuilder RackJointPreview;

// Everything of the rack engine back to zero and empty, as at load: this state, the slope state,
// the section-edit flag, the view-direction table, the hand-over flag and the route-entry registry.
void ResetRackFittingState();

}  // namespace tarvo::rack
