// The duct route engine's one state object: the values the engine keeps between commands (the
// reference angle of the route being drawn, ...). Main thread only; reset with the plug-in's
// process state.
#pragma once

#include "tarvo/duct/state/duct_route_state.h"
#include "tarvo/duct/state/library_state.h"
#include "tarvo/duct/state/part_table_values.h"
#include "tarvo/duct/state/route_commit_state.h"

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <string>

namespace tarvo::duct {

class FittingCalculator;
class FittingGenerators;
struct ParaTextCache;

// The reference axis the engines measure routes against, and the route's offset from it.
struct RouteFrame {
    host::Point3d origin;   // a point of the axis
    double angleDeg = 0.0;  // the axis direction; the route palettes keep the route angle here
    double spacing = 0.0;   // perpendicular distance of the route from the axis, last measured
    int side = 0;           // 0 on the axis, 1 right of it, 2 left of it
};

// The fitting sizes the geometry routines read: size sets A and B (width, height, diameter) and
// the rise (the vertical offset of elbows and reducers, an elbow's Z2).
struct FittingSizeSet {
    double widthA = 0.0;
    double heightA = 0.0;
    double diameterA = 0.0;
    double widthB = 0.0;
    double heightB = 0.0;
    double diameterB = 0.0;
    double rise = 0.0;
};

// The attributes carried from an existing duct part to the parts that replace it.
struct DuctAttrDefaults {
    std::wstring typeName;      // STYP
    std::wstring materialName;  // SZAI
    std::wstring scaleFactor;   // $P01
    int busDuct = 0;            // 1 while the route drawn or reworked is a bus duct
};

// The engine's current size texts of the route being drawn, kept by the palette and the route
// operations.
struct DuctSizeTexts {
    std::wstring width;
    std::wstring height;
    std::wstring diameter;
};

inline constexpr int kDuctParaListCount = 6;

// What the drag callbacks keep of the running duct drag: the three base points of the route end
// (the centre end point and the end point moved by half the palette's size left and right of the
// last piece; also the drag's base point for the palette's base choices 2, 1 and 3) and the
// route's start and current heights, which the part-table read sets to the part's level. (The
// start shape of list 404 and whether the route is rectangular are the route record's DragMode
// and RectangularShape.)
struct DuctDragState {
    host::Point3d centrePoint;
    host::Point3d leftPoint;
    host::Point3d rightPoint;
    double startHeight = 0.0;    // S401 of the part the drag started from
    double currentHeight = 0.0;
    int startFromPiece = 0;      // 1 while the drag started on a picked straight route piece
    double edgeAngleDeg = 0.0;   // the direction of the last piece, kept with the edge points
    // The direction the drag started along: the incline elbow's redraw tells a size change from
    // a turn by it.
    double startDirectionDeg = 0.0;
};

// The route engine's parameter record: the current straight length of the fitting insertion
// (600 at its start), read by the bend factors.
struct DuctEngineParams {
    double straightLength = 0.0;
};

// The route preview's engine values: what the preview leaves for the drag callbacks, the piece
// builders and the commit, and the flags of the joining step and the accepted corners it reads.
struct DuctPreviewState {
    int situation = 0;         // the current preview situation (0 to 26; others build nothing)
    int lastBranchMode = 0;    // the branch mode last shown to the user
    bool branchModeShown = false;  // whether the preview has shown it since the route started
    int sameSizeElbow = 0;     // working flag, 0 outside situations 4 and 6
    int threeWayMode3 = 0;     // set in situation 5 for a rectangular duct in branch mode 3
    int levelFlag = 0;         // set with the route-join flag: which way the vertical pieces run
    int sideFlag = 0;          // the in/out flag the joining step leaves
    bool hopperCorner = false;  // the previous accepted corner was a small turn drawn as a hopper
    // The reference of the last enabled piece the previous commit processed: the route
    // reference of situations 9 to 11.
    std::wstring routePieceReference;
};

// The engine values the continuation from a piece end reads, or changes around one redraw and
// restores.
struct PieceEndDragValues {
    int smallTurn = 0;       // set while the small-turn hopper is shown; read by the commit
    int routeJointPrevious = 0;  // the route-joint values the drag callbacks keep: the round
    int routeJointCurrent = 0;   // duct's joint piece is on only while they differ
    int sectionView = 0;     // the section-view flag, set for one elbow redraw
    double elbowHeightOffset = 0.0;  // the elbow's own height offset
    int offsetElbow = 0;     // set around the elbow redraw of an elbow and offset piece
    int verticalDrag = 0;    // the vertical-drag marker the reducer geometry reads
    int hopperForm = 0;      // the reducer's hopper form in a linked section drawing (1 or 5)
    int reducerAlignment = 0;  // vertical alignment of the reducer: 1 left, 2 right, 0 none
    int linkedDrawingBusy = 0;  // set while the linked drawing is being brought up to date
};

// The sizes of the fitting a route continues from: its first and second port (-1 unknown).
struct FittingPortSizes {
    double width1 = -1.0;
    double height1 = -1.0;
    double diameter1 = -1.0;
    double width2 = -1.0;
    double height2 = -1.0;
    double diameter2 = -1.0;
};

// The last straight route piece of a route, shared with the flexible-duct engine.
struct LastStraightPiece {
    host::ObjectId id;
    host::StringList attrRows;                // its KX_ATTR rows
    std::array<std::wstring, 3> sizeTexts;    // its S120, S121 and S122 values
};

// The fine-line option of the fitting outlines, read once: [ｵﾌﾟｼｮﾝ] DUCT_SAISEN containing "ON",
// and then the first number of HIGE_LAYER as the colour of the fine lines (0 when absent).
struct FineLineOption {
    bool loaded = false;
    bool on = false;
    int colour = 0;
};

// The parameters kept of the fitting being reworked (its code, double-line angle, view number and
// the sizes S3 and Z3), and the tee values the outlines work out from them: the override angle,
// the two branch values the tee geometry reads and the tee side flag.
struct KeptFittingParams {
    std::wstring code;
    double doubleAngleDeg = 0.0;
    int vsNo = 0;
    double s3 = 0.0;
    double z3 = 0.0;
    double teeOverrideAngleDeg = 0.0;
    double branchX = 0.0;
    double branchY = 0.0;
    int teeSide = 0;
    // The rest of what a fitting rework reads before the old fitting is replaced: its insertion
    // point and its leg sizes and offsets.
    host::Point3d insertion;
    double w1 = 0.0, h1 = 0.0, w2 = 0.0, h2 = 0.0, w3 = 0.0, h3 = 0.0, w4 = 0.0, h4 = 0.0;
    double s2 = 0.0, s4 = 0.0, z2 = 0.0, z4 = 0.0;
};

// The slope of the section being drawn, kept by the section generator: sloped (non-zero while the
// section runs along a slope), its angle and side flag.
struct SectionSlopeState {
    int sloped = 0;
    double angleDeg = 0.0;
    int side = 0;
};

// The eight ID lists of the route attribute settings (DuctRootAttr.Ini, PipeRootAttr.Ini), each
// from key ATTRID of the section of its name; the palette that loaded last wins.
struct RouteAttrLists {
    host::StringList rtClick;      // kept by a new part from its own list at the route commit
    host::StringList rtKubun;      // refreshed when the classification choice changes
    host::StringList rtYouto;      // ... the use choice
    host::StringList rtType;       // ... the type choice
    host::StringList rtZaisitu;    // ... the material choice
    host::StringList rtKeitou;     // ... the system choice
    host::StringList rtParts;      // carried over to parts
    host::StringList rtInterrupt;  // passed to the route-attribute pane
};

// The hatch patterns the duct palette offers: display names and pattern names, parallel lists
// (HatchingPattern.txt of the route data folder replaces the defaults).
struct HatchNameLists {
    host::StringList displayNames{L"None", L"Pattern01"};
    host::StringList patternNames{L"None", L"ANSI31"};
};

// The elevation and floor name recorded for the route being drawn: 0 and empty at a drag start,
// the palette's EL and floor when a route starts freely, SELV and SFLN of the piece a route
// continues from.
struct RouteElevation {
    double elevation = 0.0;
    std::wstring floorName;
};

// Set while the slope-disposition command builds its fittings: the mode and its transition
// choice (0, 1 or 2), read by the reducer table chooser.
struct SlopeDisposition {
    bool active = false;
    int transitionChoice = 0;
};

// The automatic hidden-line settings put aside while the route engine commits a route or draws
// an offset connection, restored afterwards.
struct SavedAutoHide {
    bool saved = false;
    bool autoHide = false;
    int erase = 0;
    double width1 = 0.0;
    double width2 = 0.0;
    std::wstring linetype;
};

// The side alignment of the route drag's corners, the candidate points of a branch from a piece
// with a side offset (the offset itself is pickedS2) and the text-box variant the route-edit
// engine sets while it builds clearance boxes.
struct RouteDragGeometry {
    bool sideOffsetOn = false;  // on while side alignment is in use
    bool storedSideOn = false;  // the stored side wins over the palette's reference side
    int storedSide = 0;         // 1 or 3 keep that side flush; other values centre
    std::array<host::Point3d, 2> branchPoints{};  // the two candidate branch points
    bool textBoxVariant = false;
};

// The use, size and height texts of a duct piece as captured before it is rebuilt (world
// positions), and the numbers its old size text gave; put back into the rebuilt piece.
struct CapturedPieceText {
    bool present = false;
    std::wstring text;
    double height = 0.0;
    double widthFactor = 1.0;
    double rotationRad = 0.0;
    int horizontalMode = 0;
    int verticalMode = 0;
    host::Point3d position;
    host::Point3d alignment;
};
struct CapturedPieceTexts {
    host::Point3d insertion;
    std::array<CapturedPieceText, 3> slots;  // use, size, height
    int width = 0;
    int height = 0;
    int diameter = 0;
};

struct DuctEngineState {
    // The reference angle (基準角) of the current route line, in degrees; an arbitrary ("F")
    // section is cut along it.
    double baseAngleDeg = 0.0;
    RouteFrame routeFrame;
    // Set while a route holds its height: the palette's height lists stay locked.
    bool routeHeightHeld = false;

    // Fitting parameter records: the lists KX_DUCTPARA records are built in, the slot that
    // selects one (0 to 4; any other value the last list), the current fitting sizes with their
    // one saved copy, and the duct attribute defaults of the reworks.
    std::array<host::StringList, kDuctParaListCount> ductParaLists;
    int ductParaSlot = 0;
    FittingSizeSet fittingSizeSet;
    FittingSizeSet savedFittingSizeSet;
    DuctAttrDefaults attrDefaults;

    // Route geometry, level changes and the symbol values the fitting code shares.
    // The level-change selection of the duct drag, all 0 while no level change is drawn:
    // 1 rise at 45 degrees, 2 drop at 45 degrees, 3 and 4 the two 90-degree level changes.
    int levelChangeSelection = 0;
    int levelChangeDirection = 0;    // the leg drawn: 2 the fall, 1 the leg to the port
    int levelChangePreviewKind = 0;  // 12 a 45-degree rise, 13 a 45-degree drop
    DuctEngineParams params;
    // Base length of symbol legs and fitting arms (ARML): 0 until the engine sets it, 200 after a
    // reset.
    double symbolLength = 0.0;
    // Set while a new duct is joined onto a piece of an existing route.
    bool routeJoin = false;
    // Set while the join of an offset connection onto the last piece is worked out from the
    // far side of that piece.
    bool reverseSideJoin = false;
    // The level pair (drag height, palette centre height) of the last height change of the
    // route engine's point step.
    double levelPairFirst = 0.0;
    double levelPairSecond = 0.0;
    // The branch side setting the drag callbacks keep from route to route (1 or 2; 0 none): the
    // side a branch leaves a corner on when its arms alone do not tell.
    int branchSideSetting = 0;
    // Set by the continued height change for its run.
    bool continuedChange = false;
    KeptFittingParams keptFitting;
    // The junction code the tee geometry reads while the continued height change rebuilds a
    // joint (0 none; the junction rebuilds set 20203/30203 and 20401/30401).
    int junctionCode = 0;
    FineLineOption fineLine;
    SectionSlopeState sectionSlope;
    // The arbitrary corner section: the reference angle (the base angle turned by the axis
    // offset, below 180) and the axis offset (0 along the axis, 90 across it).
    double cornerReferenceAngleDeg = 0.0;
    double cornerAxisOffsetDeg = 0.0;
    // The KX_LINK text of the route piece the current route continues from (empty when none),
    // and the start-at-riser flag (1 while a route starts at a riser symbol or the palette makes
    // the parts of a route-end stand duct).
    std::wstring heldLinkText;
    int startAtRiser = 0;
    // Values the drag callbacks, the engine set-up and the duct commands hand to their readers.
    std::wstring equipText1;  // the equipment connection's S100 (customer variant RVM)
    std::wstring equipText2;  // the equipment connection's S117
    double equipDiameter = 0.0;  // the equipment connection's sizes, rounded half up
    double equipHeight = 0.0;
    double equipWidth = 0.0;
    double adjustValue = 0.0;  // the length entered in the duct adjustment dialog
    bool adjustValueSet = false;
    // The duct drag menu's position adjustment: whether the piece being drawn may be adjusted
    // (offered by the menu only then) and the height-adjust step the menu switches on.
    bool positionAdjustAvailable = false;
    bool heightAdjustStep = false;
    double inclineAnglePreset = 0.0;  // 0: none
    int dragMark = 0;  // the route jig's state
    int riserFlag1 = 0;
    int riserFlag2 = 0;
    int upDown = 0;  // up/down setting of inclined pieces
    int dragState1 = 0;
    int dragState2 = 0;

    // Presets and flags the palette, the drag callbacks and the route construction hand to the
    // fitting calculators and drawers (all 0 at load; the hopper length presets and the S-offset
    // angle preset are slopeL2, slopeLS and slopeAS below).
    double inclinePreset = 0.0;        // 45-degree elbow angle; the inclined elbow takes 90 - it
    double hopperOffsetPreset = 0.0;   // replaces the hopper's offset member when not 0
    double sideOffsetPreset = 0.0;     // signed side offset of hoppers and offsets
    double heightRefOffset = 0.0;      // half the H1-H2 step, signed by the height reference
    int heightRequest = 0;             // one-shot, consumed by the height continuation check
    int twoLegMode = 0;                // 1 around one call of the route construction
    int firstPointFlag = 0;            // set once the drag's start point is taken
    int checkHo = 0;                   // the palette's check 421 ("ホ")
    int elbowKindChoice = 0;           // the palette's check 446: 1 same-size elbows and hoppers
    int hopperOffsetCheck = 0;         // the palette's centred-offset choice for hoppers
    int dragStateValue = 0;            // 2 after the palette's child-window messages
    LastStraightPiece lastStraightPiece;

    // Single-line symbols: the six current sizes of the route (by the index
    // DuctCore_SetHopperSize takes) and the reducer and transition symbol sizes in symbol units.
    std::array<double, 6> hopperSizes{};
    double reducerBigEnd = 160.0;
    double reducerLength = 138.564064606;
    double reducerOverallLength = 150.0;
    double reducerSmallEnd = 120.0;
    double transitionFirstEnd = 200.0;
    double transitionSecondEnd = 100.0;
    double transitionLength = 200.0;

    // Part record readers and connection queries: the last part-table read and the level search
    // of the route-edit connection search (the current route folder is route.RouteFolder).
    PartTableValues partTable;
    ConnectLevelSearch connectLevelSearch;

    // Fitting parameter writers: the current elbow side (ELBRL) and the fitting calculator the
    // route writers run (null: the default one, which finds no fitting). The display factor
    // (単線倍率) is route.DisplayFactor.
    int elbowSide = 0;
    // The duct palette's elbow angle (never negative): the plan elbow leaves its angle here and
    // a square elbow takes it.
    double paletteElbowAngleDeg = 0.0;
    std::shared_ptr<FittingCalculator> fittingCalculator;
    // The generators the fitting dispatch calls (null: the shape library's).
    std::shared_ptr<FittingGenerators> fittingGenerators;
    // 1 while the route being drawn or rebuilt is a bus duct (its $BD1): outside the customer
    // variant the dispatch then draws with the shape library's variant flag set.
    int busDuctRoute = 0;
    // The record's fixed header texts as the string table gave them (null until first used).
    std::shared_ptr<ParaTextCache> paraTexts;

    // Tee, cross and straight-piece writers: the slope values of a sloped route (L2, LS, AS; 0
    // unless the palette sets them; they are the engine's hopper length presets 1 and 2 and its
    // S-offset angle preset), the mark the reducer incline keeps while it rebuilds a
    // sloped route, and the three current size texts (width, height, diameter) the stand duct
    // is written with.
    double slopeL2 = 0.0;
    double slopeLS = 0.0;
    double slopeAS = 0.0;
    bool reducerInclineRunning = false;
    DuctSizeTexts sizeTexts;

    // Route heights, the palette read-outs and the take-over from picked parts.
    double routeHeight = 0.0;  // the stored height (S401) the drag works with
    // The whole height of the route before its newest segment, read by the route commit.
    int lastRouteHeight = 0;
    // Raised by the palette's W and H lists (kept at most 1); a route drag sets it to -1 at its
    // start.
    int sizeChangeMarker = 0;
    // The route-continuation state (1 after a route was joined to equipment) and its companion.
    int routeContinuation = 0;
    int routeContinuationSecond = 0;
    // The texts written as S100 and S117 of the pieces drawn next (customer variant RVM); a new
    // division or use of the palette drops them.
    std::wstring advisedS100Text;
    std::wstring advisedS117Text;
    int rawHeightFlag = 0;     // 1: the palette's FL is read without conversion
    int heightRefOverride = 0;  // 0: fittings take the palette's height reference
    DuctDragState dragState;
    int fittingType = 0;  // the type of the fitting the route continues from
    FittingPortSizes portSizes;
    // Two further sizes the route keeps for the fitting calculators (DuctCore_SetRouteSizes).
    double routeSizeA = 0.0;
    double routeSizeB = 0.0;
    // Set by the route reconstruction around its commits of rebuilt routes joined to a piece and
    // to a part.
    int pieceJoinCommit = 0;
    int partJoinCommit = 0;
    double branchQuantity1 = 0.0;  // the branch-source quantities of the fitting code
    double branchQuantity2 = 0.0;
    double pickedZ2 = 0.0;  // the picked fitting's port offsets and level
    double pickedS2 = 0.0;
    double pickedLevel = 0.0;
    int currentShape = 1;  // 1 rectangular, 0 round
    double currentWidth = 0.0;
    double currentHeight = 0.0;
    double currentDiameter = 0.0;
    int materialNo = 0;  // the picked part's material number, in its two copies
    int materialNoCopy = 0;
    std::wstring rvmText1;  // S100 and S117 of a picked part (customer variant RVM)
    std::wstring rvmText2;

    // Parts-library readers: the kind-use lists (loaded on first demand, refilled when the
    // palette lists its divisions), the view-direction table (all views 0 until the first view
    // request loads the file) and the tables they read.
    KindUseLists kindUses;
    ViewDirectionTable viewDirections{};
    // The tables and settings they read, kept while their files are unchanged.
    LibraryTableMemo tableMemo;

    // Stand and level-change symbols: the stand-symbol style of the RVM stand drawing (0 none,
    // 1 fixed size, other values drawn at duct size).
    int standSymbolStyle = 0;

    // The duct route being drawn and the route callbacks the palette calls, in order.
    DuctRouteState route;
    DuctRouteCallbackList routeCallbacks;

    // Plane-link and route-group operations: the number of riser sequences whose hidden lines
    // were redone. (Their rebuild flag is HatchClipOff of rebuild_switches.h.)
    int riserSequencesHidden = 0;
    // Set while fittings are rebuilt from their stored parameter lists: the in-place redraws then
    // read the reference's line weight for the symbol drawers.
    int fittingRebuildMode = 0;
    // Set to 1 by the route engines while they work for a linked section drawing, held at 0
    // while they replace a route: the duct piece drawing then takes fixed annotation choices.
    int DuctPieceModeFlag = 0;
    DuctPreviewState preview;
    // The route drag's adjustments: the point the clearance from the last fitting is measured
    // from (kept between calls), and the hidden-line settings put aside during a commit.
    host::Point3d fittingClearanceReference;
    SavedAutoHide savedAutoHide;
    PieceEndDragValues pieceEnd;
    RouteDragGeometry dragGeometry;

    // Route attribute settings, hatch names, the route elevation and the part-table choosers.
    RouteAttrLists routeAttrLists;
    HatchNameLists hatchNames;
    RouteElevation routeElevation;
    SlopeDisposition slopeDisposition;

    // The straight-piece drawing: 1 leaves out the end line at the far end of the next piece
    // drawn, 2 the one at its start (each piece advances it: 1 to 2, 2 to 0); BusDuctMode set by
    // the callers for a bus-duct piece draws it without flanges.
    int EndLineSkipCounter = 0;
    int BusDuctMode = 0;
    // 1 while a fitting is inserted into a drawn route: a rebuilt rectangular piece shows its
    // width (S121) whatever drawing it is in.
    int FittingInsertActive = 0;

    // Riser stacks: the symbol being placed (it joins the stack while riser flag 1 is on), the
    // route piece the commit has just drawn and whether that piece may join the stack.
    host::ObjectId stackPlacingSymbol;
    host::ObjectId stackDrawnPiece;
    int stackPieceJoins = 0;
    // The level (S401) of the symbol that bounds the riser symbols before a new piece.
    double lastSymbolLevel = 0.0;
    // The texts of the piece a rework is rebuilding.
    CapturedPieceTexts capturedPieceTexts;
    // 1 while the height change moves a picked piece by itself (its fittings follow it one by
    // one); a junction met on its run then takes the new level too.
    int pieceHeightChangeRunning = 0;
    // The hatch pattern of the route a round size change works on ("None" for no hatch).
    std::wstring currentHatchName = L"None";
    // The level step a flat elbow of a rectangular duct takes while the continued height change
    // rebuilds a corner: centre of the first leg less centre of the second.
    double heightChangeElbowOffset = 0.0;
    // What the route commit keeps between the commits of one route.
    RouteCommitState routeCommit;
    // 1 while the dragged route is being turned into drawing objects (the route commit).
    int commitRunning = 0;
    // The legs of the fitting the continued height change is reworking, for the tee geometry:
    // centre levels (S401 plus half S122), widths and depths of the moved side (A) and of the
    // kept side (B), and the fitting's symbol code. Set for one change, 0 again at its end.
    struct ContinuedLegs {
        double centreLevelA = 0.0, centreLevelB = 0.0;
        double widthA = 0.0, depthA = 0.0, widthB = 0.0, depthB = 0.0;
        int fittingCode = 0;
    } continuedLegs;
    // DuctSizeChangeSwitch: 1 while the size change rework restyles parts (it keeps the current
    // layer's members); the route size change sets it for the time of its duct change.
    int sizeChangeRework = 0;
    // The duct change command's shape replacement: 1 rectangular, 2 round, 0 none.
    int shapeReplacement = 0;
    // The drawing-mode switch of the route engines; the rack straight-piece counterpart clears
    // it around its drawing call and puts it back.
    int routeDrawingMode = 0;
    // StandSizeChangeSwitch: 1 while a size change works on a stand symbol, for the fitting
    // generation; the route size change sets it for the time of its duct change.
    int standSizeChangeSwitch = 0;
};

DuctEngineState& DuctEngine();
void ResetDuctEngineState();

}  // namespace tarvo::duct
