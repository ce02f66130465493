// The rack engine's fitting state: the sizes and levels of the rack being drawn and of the rack it
// meets, the parameter record handed to the cable-rack generators, what the last generator call
// made, and the pieces of the current drag preview. One set for the whole process, main thread
// only; the adapters overwrite the last-call values, so callers copy what they keep.
#pragma once

#include "tarvo/common/routines/rack_bend_style.h"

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

// The rack engine's one working record, shared by its drag updates, part blocks, piece makers and
// rebuilds. The names below are its fields as the engine's code reads and writes them.
struct RackEngineState {
    int mainWidth = 0, mainHeight = 0;      // the size of the part the route starts from
    int branchWidth = 0, branchHeight = 0;  // the size being drawn
    double branchLevel = 0.0;               // the start part's level
    double routeLevel = 0.0;                // the level of the route being drawn
    int risingFlag = 0;                     // the route is drawn upwards
    int verticalElbowOverride = 0, verticalElbowOverrideView = 0;
    RackParamRecord fittingParams{};  // the record handed to the generators
    std::wstring fittingTable, reducerTable, fittingCode;
    std::array<RackPieceSlot, 4> pieceTable{};  // the preview slots
    int replaceSwitch = 0;
    int currentWidth = 0, currentHeight = 0;  // the palette's W and H as whole numbers
    int straightPieceStyle = 0;               // 0 main-beam (LRDF0), else sub-beam (LRDF1)
    int takenRepresentation = 0;  // beam representation of the part whose sizes were taken last
    bool sectionLineLimit = false;            // a section piece keeps two lines only
    bool sectionMirroring = false;            // section parts are being mirrored into the plan
    bool routeCommitInProgress = false;       // a route's end on a part is being committed
    std::wstring routeGroupName;
    host::ObjectId dragTarget;
    double displayFactor = 1.0;  // by drawing scale
    double ruleScale = 0.01;     // handed to the route rules
    std::wstring dataFolder;     // the standard-parts folder's "\経路\ｹｰﾌﾞﾙﾗｯｸ\"
    // The route being drawn: its host group (emptied when a route starts), whether it started on
    // equipment or a riser whose rack part was found, KX_LINK fields 4 and 5 of the part it
    // started on, and the drawing's colour index, refreshed at every call-back.
    host::ObjectId routeGroup;
    bool startPartFound = false;
    std::wstring startCategory, startDivision;
    int colourIndex = 0;
    // The part the route will end on, set while the cursor locates it; null otherwise.
    host::ObjectId endPart;
    // The palette's right-angle switch was on from the CRANGLE option when the route began: it
    // lasts until the first accepted point without an end part.
    bool rightAngleFromOption = false;
};
RackEngineState& RackState();

inline int& RackMainWidth = RackState().mainWidth;
inline int& RackMainHeight = RackState().mainHeight;
inline int& RackBranchWidth = RackState().branchWidth;
inline int& RackBranchHeight = RackState().branchHeight;
inline double& RackBranchLevel = RackState().branchLevel;
inline double& RackRouteLevel = RackState().routeLevel;
// Set while the route is drawn upwards (the riser piece of a level change rises).
inline int& RackRisingFlag = RackState().risingFlag;
// While set, the vertical elbows take RackVerticalElbowOverrideView instead of their own view.
inline int& RackVerticalElbowOverride = RackState().verticalElbowOverride;
inline int& RackVerticalElbowOverrideView = RackState().verticalElbowOverrideView;
inline RackParamRecord& RackFittingParams = RackState().fittingParams;
inline std::wstring& RackFittingTable = RackState().fittingTable;
inline std::wstring& RackReducerTable = RackState().reducerTable;
inline std::wstring& RackFittingCode = RackState().fittingCode;
inline std::array<RackPieceSlot, 4>& RackPieceTable = RackState().pieceTable;

// The rack option "小幅高さ違い対応": the same value as the bend style the option dialog keeps.
inline int& RackUseUniversalElbow = gblRackBendStyle;

// Saved, cleared and restored by the rack builders around every route-replace call.
inline int& RackReplaceSwitch = RackState().replaceSwitch;
// The palette's W and H as whole numbers, refreshed by the builders around the fitting and
// replace calls of a drag begun on a plan straight piece or riser symbol.
inline int& RackCurrentWidth = RackState().currentWidth;
inline int& RackCurrentHeight = RackState().currentHeight;
// The beam representation of straight pieces: 0 main-beam (LRDF0), any other sub-beam (LRDF1).
inline int& RackStraightPieceStyle = RackState().straightPieceStyle;
// The beam representation of the part whose sizes were taken last.
inline int& RackTakenRepresentation = RackState().takenRepresentation;
// Raised by the straight-piece redraw around its write: a section drawing keeps two lines only.
inline bool& RackSectionLineLimit = RackState().sectionLineLimit;
// Raised while the section parts of a linked section drawing are mirrored into the plan.
inline bool& RackSectionMirroring = RackState().sectionMirroring;
// The group name of the route being drawn.
inline std::wstring& CurrentRouteGroupName = RackState().routeGroupName;
// The part under the cursor when the rack drag ended; null when none.
inline host::ObjectId& RackDragTarget = RackState().dragTarget;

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
// Filled at the plug-in's load (InstallRackJointPreview); null after a reset, and the start
// preview then keeps its piece.
extern RackJointPreviewBuilder RackJointPreview;

// The current branch size and route level, put back on every path (a drag update may swap the
// start part's size in meanwhile).
class RackCurrentSizeScope {
public:
    RackCurrentSizeScope()
        : m_width(RackBranchWidth), m_height(RackBranchHeight), m_level(RackRouteLevel)
    {
    }
    ~RackCurrentSizeScope()
    {
        RackBranchWidth = m_width;
        RackBranchHeight = m_height;
        RackRouteLevel = m_level;
    }
    RackCurrentSizeScope(const RackCurrentSizeScope&) = delete;
    RackCurrentSizeScope& operator=(const RackCurrentSizeScope&) = delete;

private:
    int m_width, m_height;
    double m_level;
};

// Everything of the rack engine back to zero and empty, as at load: this state, the slope state,
// the section-edit flag, the view-direction table, the hand-over flag and the route-entry registry.
void ResetRackFittingState();

}  // namespace tarvo::rack
