// What the flexible-duct route drag keeps between its notifications: the route callback list the
// palette runs, the data root of the set-up and the drag state the route start primes and the
// segment and preview code read and change. Module-wide, main thread only; reset with the
// plug-in's process state.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CKDuctView;
struct dragdata;

// One route callback: the drag record, the palette's route part list, the palette and the
// accepted flag (0 a pointer move, 1 an accepted point). 0 handled (no later callback asked; the
// drag goes on at an accepted point), 1 at an accepted point the route is finished (on a move:
// pass on), any other value not handled.
using KDuctRouteCallback = int (*)(dragdata* drag, host::ObjectIdList& routeParts,
                                   CKDuctView* palette, int accepted);

namespace tarvo::duct::flex {

struct KDuctDragState {
    int colourIndex = 0;  // CECOLOR's index, read on every start call
    host::ObjectId locatedTarget;
    host::ObjectId routeGroup;
    int lastPartKind = -1;
    int referenceSelection = -1;  // the palette's height-reference choice at the start
    double startHeight = 0.0;
    double previousHeight = 0.0;
    double currentHeight = 0.0;
    double startWidth = 0.0;
    double startDepth = 0.0;
    double startDiameter = 0.0;
    double previousWidth = 0.0;
    double previousDepth = 0.0;
    double previousDiameter = 0.0;
    double currentWidth = 0.0;
    double currentDepth = 0.0;
    double currentDiameter = 0.0;
    int shapeKind = 0;  // 1 rectangular (KAKU), 0 round
    double levelOffset = 0.0;
    double heightDifference = 0.0;
    double firstJointOffset = 0.0;
    double secondJointOffset = 0.0;
    double startTopHeight = 0.0;  // S122 of a riser symbol the route starts at, twice
    double startTopHeight2 = 0.0;
    double reducerOffset = 0.0;
    bool reducerNarrows = false;
    int levelChangeCountdown = 0;
    int levelChangeDirection = 0;
    int pendingPreviewKind = -1;  // the preview kind drawn at the route start
    bool sectionMode = false;
    bool sectionDirectionFlip = false;
    int singlePlacement = 0;
    int riserSelection = 0;  // list 11024: 0 "無", 1 "有"
    int riserFlag = 0;
    int riseFirst = 0;  // on while the drag updates its linked section (kduct_rise_states.h)
    int riserMode = 0;
    bool equipmentStart = false;
    bool endRiser = false;
    double equipmentHeight = 0.0;
    int kindNumber = 2;
    int kindNumber2 = 2;
    int previousMaterialNumber = 0;
    int currentMaterialNumber = 0;
    std::wstring typeText;
    std::wstring riserText;
    std::wstring typeName;
    std::wstring lastTypeText;
    std::wstring lastRiserText;
    std::wstring lastTypeName;
    // -1 until the first route start after the plug-in was loaded.
    int rememberedShapeKind = -1;
    int refreshCount = -1;
    host::Point3d sectionStartPoint;
    bool routeStarted = false;
    // Set when Escape ended the route: its pieces are finished after the riser end is built.
    bool finishAfterRiserEnd = false;
    bool locatedStart = false;
    char sectionLetter = 'A';
    int symbolRotationDeg = 0;
    int startPartCount = 0;
    bool riserSymbolStart = false;
    // What the rubber band and the fitting preview keep between moves.
    int rememberedSideMode = 2;
    int fittingPreviewMode = 2;
    double fittingAngleDeg = 0.0;
    double symbolAngleDeg = 0.0;
    bool rbhprrFollowUp = false;  // an "RBHPRR" reducer was just passed
    bool sectionPart = false;
    // The end points of the last piece at the route's end: left edge, centre, right edge.
    host::Point3d sideLeft;
    host::Point3d sideCentre;
    host::Point3d sideRight;
    // The point the one-shot end-point callback moves the route's end to.
    host::Point3d endPointTarget;
    // Shared by the segment drag, its commit, its joins and its undo.
    bool descending = false;         // the last height change went down
    bool rbhprrPreview = false;      // the new direction is within 15 degrees of the last piece's
    bool rectangularTarget = false;  // while committing: the target is a "KAKU" route piece
    int jointKind = 0;               // of a join to a located route piece
    std::wstring targetS120;         // the located target's sizes, kept for the joint
    std::wstring targetS121;
    std::wstring targetS122;
    bool sizeDiffers = false;  // section, round: the target's diameter differs from the current
    bool joinFlag = false;     // set while the joint to a located route piece is committed
    double lastPieceHeight = 0.0;  // S401 of the last straight piece committed
    bool lastPieceHeightSet = false;
    double lastPieceTopHeight = 0.0;  // its S122
    host::ObjectId riserConnection;   // the connecting riser symbol of the last commit
    // Engine flags the joins set around the routines that read them.
    bool joinPreview = false;
    bool riserJoin = false;
    bool riserJoinPlan = false;
    bool jointPlan = false;
    bool riserPreview = false;  // set by the preview builder when it drew a riser
    // What the route commit keeps between its calls.
    std::wstring commitTemplateName;     // the last attribute template a preview named
    // The segment drag's own: what the last preview rebuild saw and the values it stores.
    double stubLength = 200.0;  // added by the fitting blocks to their arms (<= 0 counts 200)
    // Whether the last palette values below were taken.
    bool lastValuesSet = false;
    int lastReference = -1;
    int lastHeight = 0;
    int lastWidth = 0;
    int lastDepth = 0;
    int lastDiameter = 0;
    int lastShapeKind = 0;
    int lastLevelRequest = 0;
    int lastRiserSelection = 0;
    bool lastLineToggle = false;
    int lastKindNumber = 0;
    int lastMaterialNumber = 0;
    bool lastSectionMode = false;
    double lastDragScale = 0.0;
    std::wstring lastPaletteType;
    std::wstring lastPaletteRiser;
    int lastSideCounter = 0;
    int lastBranchCounter = 0;
    int lastPartPreviewKind = -1;  // asked of the preview builder at the last rebuild (-1 none)
    // Where the pointer stood when the last pointer move put the drag point back on the base
    // point (the first rebuild or the alignment reset); cleared by every other move. A click on
    // that same spot brings no move of its own, so the accept takes this point.
    bool pointerBeforePlacementSet = false;
    host::Point3d pointerBeforePlacement;
    // The plan symbols a riser-symbol join made and their partners in the linked section
    // drawing (null when none), two parallel lists the section code reads.
    host::ObjectIdList planSymbols;
    host::ObjectIdList planSymbolPartners;
};

struct KDuctDragSetup {
    std::vector<KDuctRouteCallback> callbacks;
    std::wstring dataRoot;  // "<standard parts><route folder>\"
    double dragScale = 0.0;
    KDuctDragState drag;
};

KDuctDragSetup& KDuctDragSetupState();
void ResetKDuctDragSetupState();

}  // namespace tarvo::duct::flex
