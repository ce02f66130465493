// What the steps of a route edit tell one another (RouteEditState, one for the plug-in, nothing
// saved), beside the process-wide values other commands set for the route-edit loops: the start
// value the duct palette's option loader sets at every load, the flag the size-change rework
// holds while it runs, and the two-part flag of the route search. Main thread only; the plug-in's
// process reset clears them all.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <array>
#include <vector>

// The start value of the route-edit loops; DuctView_LoadOptions sets it to 1.
int& RouteEditStartValue();

namespace tarvo::routeedit {

struct RouteEditState {
    // Switches the commands set around one call of the edit's entry.
    bool settleEquipment = false;  // KX_ROOT_MOVEKIKISETTLE
    bool flangeEdit = false;       // KX_REJOB6
    int editChoice = 0;  // the route-edit dialog's choice; non-zero: rectangular-duct edit
    bool noteReplaceMode = false;  // the notes of parts the edit replaces are re-placed

    host::ObjectIdList pickedParts;
    host::ObjectIdList extraSelection;  // further objects dragged along
    host::ObjectId settleTarget;
    double settleAngle = 0.0;
    host::ObjectId startPart;
    host::Point3d startPoint;
    host::Point3d basePoint;

    // Offsets that place moved parts relative to the pick.
    host::Point3d offsetPoint;
    host::Point3d symbolPoint;
    std::array<double, 2> symbolAngles{};
    host::ObjectId chosenSymbol;
    host::Point3d extraEndPoint;
    int dimensionCounter = 0;

    int pickedRouteKind = 0;
    host::ObjectId pipeEditGroup;  // the route group of the edited pipe, for the pipe searches
    int equipmentLinkState = 0;
    double equipmentLinkAngle = 0.0;  // degrees
    bool symbolOneRoute = false;

    // The running edit.
    int editMode = 0;  // 0 to 3
    host::ObjectId editedPart;
    host::ObjectId editedGroup;
    std::array<host::Point3d, 2> pickedPieceEnds{};
    bool equipmentStays = false;
    double displayFactor = 0.0;
    double axisAngle = 0.0;  // degrees: the moving piece's direction, +180, +90
    double axisAngleBack = 0.0;
    double axisAngleNormal = 0.0;
    host::Point3d axisStart;
    host::Point3d axisEnd;
    host::Point3d axisOrigin;
    int dragEntityCount = 0;
    host::ObjectIdList dimensionObjects;
    int dimensionStart = 0;  // the drag's index of the first dimension clone
    // Route pieces the edit's set-up made for the drag; erased again when it is cancelled.
    host::ObjectIdList provisionalPieces;
    host::ObjectIdList changedObjects;
    bool slopeConnectEdit = false;  // the slope-elbow connect move started the edit
    double savedDistanceStep = 0.0;

    // The square-duct side offset of a piece picked off its axis; reset at every edit's start.
    double sideHalfSize = 0.0;
    double sideRunAngle = 0.0;
    double sideOppositeAngle = 0.0;
    double sideOffsetAngle = 0.0;
    host::Vector3d sideOffset;

    // What the pipe run edit at a riser fitting tells the record builders while it adds its
    // records (all 0 outside it): whether the ends meet the chosen elbow's in the same order, the
    // riser fitting's part type, and the side the moving piece lies on.
    int runPairValue = 0;
    int runKindValue = 0;
    int runSideValue = 0;

    wchar_t viewPlane = L'\0';  // the drawing's view plane letter, set by the section-plane update
    // What the pipe preparation found beyond the plan elbows of the moving pieces, for the accept
    // step: the riser fittings (and stand symbols passed) at first and second ends, the pieces
    // between elbow and riser on each side, the pieces the accept step splits, the pipe's group.
    host::ObjectIdList splitFittingsFirst;
    host::ObjectIdList splitFittingsSecond;
    host::ObjectIdList splitListFirst;
    host::ObjectIdList splitListSecond;
    host::ObjectIdList splitPieces;
    host::ObjectId splitGroup;
    int settleSnapIndex = -1;  // the settle target's connection point the cursor snapped to
    int snapSegmentIndex = -1;  // the piece record whose end the drag snaps to (-1 none)
    host::Vector3d symbolTargetOffset;  // the symbol edit's pulled point minus the symbol's position
    host::ObjectId anchorPart;          // a moved part stays butted against it (null none)
    host::Point3d anchorShiftPoint;     // the last butted drag point
    int anchorShiftCount = 0;           // how many butted points were worked out
    host::Point3d movedReferencePoint;  // where the edit's reference point lies after a sample
    host::Matrix3d lastDragTransform;   // what moved the extra objects at the last sample
    host::ObjectId elbowTarget;         // the elbow chosen with LC (null none)
    int elbowHits = 0;                  // samples that found the elbow since it was chosen
    host::Point3d elbowPoint;           // its connection point the cursor is held at
    int fittingSlot = 0;                // the fitting parameter workers' slot, 0 at each sample
    bool placeAtFirstEnd = false;  // moved parts are placed by their first end (modes 0, 2, 3)
    bool wireGroupHit = false;     // the wire-group hit command runs the drag
    bool rebuildRunning = false;   // on while the accept step rebuilds a route piece
    host::ObjectIdList eraseAtAccept;  // pieces the accept step erases when it is done
    bool presetEditOnce = false;  // the program started the edit with a preset pick; read once
    host::ObjectIdList segmentList;  // the route pieces of the edit set, for the hidden-line redo
    // The riser run edit: the right-angle plan elbow chosen on the piece in work, that piece's
    // start and end elbows, and per side (0 start, 1 end) the parts it walked and their records.
    host::ObjectId chosenElbow;
    host::ObjectId runStartElbow;
    host::ObjectId runEndElbow;
    std::array<host::ObjectIdList, 2> runLists{};
    std::array<std::vector<int>, 2> runIndexLists{};
    bool routeMoveActive = false;  // a route move or connection-point move is running
};

RouteEditState& RouteEditStateValue();
void ResetRouteEditState();

struct RouteEditFlags {
    // Set while the size-change rework runs: the part restyling then takes
    // RootComn_SetRootPartsElement instead of RootComn_SetRootPartsElement2.
    bool sizeChangeRework = false;
    // TwoPartSearchFlag: set by a caller around a route search when it searches between
    // two picked parts.
    bool twoPartSearch = false;
};

RouteEditFlags& RouteEditFlagValues();
void ResetRouteEditFlags();

inline bool& TwoPartSearchFlag()
{
    return RouteEditFlagValues().twoPartSearch;
}

// Sets a flag for the life of the object and clears it on every way out.
class ScopedRouteEditFlag {
public:
    explicit ScopedRouteEditFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~ScopedRouteEditFlag() { m_flag = false; }
    ScopedRouteEditFlag(const ScopedRouteEditFlag&) = delete;
    ScopedRouteEditFlag& operator=(const ScopedRouteEditFlag&) = delete;

private:
    bool& m_flag;
};

}  // namespace tarvo::routeedit
