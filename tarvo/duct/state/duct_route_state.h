// The record of the duct route being drawn and the ordered list of route callbacks through which
// the duct palette hands the drag notifications of a route drawing to the engine. Both live in the
// duct engine's state object (duct_engine_state.h) from load to unload; one duct route is drawn at
// a time. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

namespace tarvo::duct {

// One route callback: the drag record, the palette's list of route objects of the route being
// drawn, the palette, and the accepted flag (0 a drag update, 1 an accepted point). Its result is
// read by the rules of RunRouteCallbacks (route_callbacks.h).
using DuctRouteCallback = int (*)(dragdata* drag, host::ObjectIdList& routeObjects,
                                  tarvo::duct::DuctPaletteModel* palette, int accepted);
using DuctRouteCallbackList = std::vector<DuctRouteCallback>;

// The engine-wide record of the duct route being drawn. The route start fills it, the route
// continuation, the preview, the commit and the piece rebuild read and write it. Flags are 0/1
// ints. Only LastPartTypeText, LastFlexSuffix, LastMaterialText and LastRectangular survive from
// route to route (ResetRouteStateForStart); the engine set-up fixes the folders and factors
// (RouteFolder to DisplayMagnification) before each route starts.
struct DuctRouteState {
    // ---- fixed by the engine set-up ----
    std::wstring RouteFolder;  // below the standard-parts folder: "\経路\ダクト" or "\経路\バスダクト"
    std::wstring DataRoot;     // standard-parts folder + RouteFolder + "\"
    double ScaleBandFactor = 0.0;    // 1, 1.25 or 0.8 by the band of the drawing scale
    double BaseDisplayFactor = 0.0;  // ScaleBandFactor x scale / 100
    // Factor by which the engine's symbol and text sizes are multiplied (単線倍率 of the fitting
    // parameter lists); 0 means nothing is scaled.
    double DisplayFactor = 0.0;
    double SavedDisplayFactor = 0.0;    // copy of DisplayFactor for a later restore
    double DisplayMagnification = 1.0;  // the palette's details-dialog magnification

    // ---- set at a route start ----
    int RouteColor = 0;  // colour index of the drawing's current colour, taken at every call
    int DragMode = 0;    // selection of the palette's drag-mode (connection-shape) list 404
    int RectangularShape = 0;  // 1 unless the palette's shape is "丸ダクト"
    int LocatedRectangular = 0;
    int PaletteRectangular = 0;
    int HeightReference = 0;  // the palette's height reference (rectangular), 2 for round
    int HeightReference2 = 0;
    int RiserChoice = 0;  // selection of the equipment-riser combo 403
    std::wstring PartTypeText;
    std::wstring FlexSuffix;
    std::wstring MaterialText;
    // Remembered from the previous route; empty texts take the current ones at a start;
    // LastRectangular is -1 until the first route start.
    std::wstring LastPartTypeText;
    std::wstring LastFlexSuffix;
    std::wstring LastMaterialText;
    int LastRectangular = -1;
    double CurrentHeight = 0.0;   // bottom (FL) level at the route's current end
    double PreviousHeight = 0.0;  // CurrentHeight before its last change
    double StartHeight = 0.0;     // centre height of the palette at the last accepted point
    double StartWidth = 0.0;      // sizes of the route as started
    double StartDepth = 0.0;
    double StartDiameter = 0.0;
    double LastWidth = 0.0;  // the palette's W, H and D at the last accepted point
    double LastDepth = 0.0;
    double LastDiameter = 0.0;
    double OldBottomLevel = 0.0;  // levels before and after the last height or depth change
    double NewBottomLevel = 0.0;
    double OldTopLevel = 0.0;
    double NewTopLevel = 0.0;
    int PreviousDrawMode = 0;  // drawing mode 1, 2, 3 last applied to the drag
    int SavedDrawMode = 0;     // the mode saved while a start, rise or join overrides it
    int RiseActive = 0;        // two-step 45-degree offset: steps left (0, 1, 2)
    int RiseMode = 0;          // 1 up, 2 down
    int PreviewKind = 0;       // code of the preview shape (16 equipment, 12/13 sloped piece, ...)
    int SectionStart = 0;      // 1 while the route is drawn in the side view of a section
    int SectionFlip = 0;       // a rectangular piece seen in a section takes W and H swapped
    int SectionSingle = 0;     // 単独配置: of a vertical piece a section start is taken on
    std::wstring SectionDirection;  // "A", "B", "C", "D" or "F"
    double BaseAngle = 0.0;         // base angle of the linked plan (KX_PLANE), degrees
    host::ObjectId StartObject;     // first located object; null for a free start
    host::ObjectId StartGroup;      // route group of StartObject
    host::Point3d SectionStartPoint;
    bool SectionStartPointStored = false;  // set by SetSectionRouteStartPoint since the start
    double FittingStartHeight = 0.0;  // S401 of located equipment
    double JoinedHeight = 0.0;        // S401 of a hopper a branch starts from, or of a joined piece
    double StartSymbolDepth = 0.0;    // S122 of a located riser symbol
    double StartSymbolDepth2 = 0.0;
    double StartSymbolRotation = 0.0;  // degrees, 3 decimals
    int StartSymbolCount = 0;  // route objects in the palette's list at a riser-symbol start
    double PieceWidth = 0.0;   // sizes of the piece being drawn
    double PieceDepth = 0.0;
    double PieceDiameter = 0.0;
    int SlopeStartHeight = 0;  // whole start height of a sloped piece
    int RouteStarted = 0;      // 1 once an object was located or a point accepted
    int HopperBranch = 0;      // 1 while a branch starts from a hopper
    host::Point3d HopperBranchPoint1;
    host::Point3d HopperBranchPoint2;

    // ---- route continuation ----
    double PieceArea = 0.0;    // PieceWidth x PieceDepth
    double RiseOffset = 0.0;   // vertical offsets of the next rise or drop
    double UpperOffset = 0.0;
    double LowerOffset = 0.0;
    double DepthChange = 0.0;  // LastDepth minus the new depth
    int RiseDownward = 0;      // 1 when the new FL height is not above CurrentHeight
    int RiserFlag = 0;         // 2 when the riser combo selects its item 2
    int EquipmentRiserStart = 0;
    int RiserJoin = 0;
    int RiserIntoEquipment = 0;
    int LineModeSwitch = 0;  // check box 412
    int TypeNumber = 0;      // type number of the palette's type file, and the one before it
    int PreviousTypeNumber = 0;
    int LastLineDrawMode = 0;
    int LastStyle45 = 0;
    int PlanView = 0;
    int LastSectionView = 0;
    double LastDisplayFactor = 0.0;
    int StartPhase = 0;  // -1 after the route start, raised to 0 and 1 by the first updates
    double ReducerOffset = 0.0;  // signed offset of the preview hatching beside a reducer
    int ReducerWider = 0;        // StartWidth exceeds PieceWidth
    host::Point3d LastAxisStart;  // length points of the last straight piece
    host::Point3d LastAxisEnd;
    host::Point3d EdgeLeftEnd;   // beside its second end at half the size, +90 degrees
    host::Point3d EdgeRightEnd;  // and -90 degrees
    int TwoStepTurn = 0;
    int TwoStepTurnNext = 0;
    host::ObjectId LocatedObject;  // located for a join; null when none
    // Set by a join to a route part of the other shape: the opposite of RectangularShape.
    int ShapeSwitch = 0;
    int DetailKindMode = 0;        // pieces are classified with the detailed part kinds
    double ReferenceWidth = 0.0;
    // Section heights of the legs of the last junction, in leg order; the leg-height check reads
    // the first and the fourth.
    std::array<double, 5> LegDepths{};

    // ---- accepted point ----
    int LocatedRectPiece = 0;  // a located straight piece with S016 "KAKU" is committed
    int RouteEndJoin = 0;
    host::ObjectId JoinedPiece;
    std::array<std::wstring, 3> JoinedSizes;  // S120, S121, S122 of JoinedPiece
    host::ObjectId JoinedObject;
    int JoinedPreviewKind = 0;
    int JoinCommit = 0;
    double JoinedElevation = 0.0;  // SELV of a located straight piece
    std::wstring JoinedFloor;      // its SFLN
    int JoinedHeightSet = 0;
    int SizeDiffers = 0;
    int SymbolJoin = 0;
    int SymbolSide = 0;
    host::Point3d EvenConnectPoint;
    host::ObjectId RiserPiece;
    double SymbolAngle = 0.0;
    host::ObjectId LastRiserSymbol;
    int StartPartKind = 0;  // -1 after every accepted point
    int OffsetStartActive = 0;
    double OffsetStartDistance = 0.0;
    host::ObjectIdList EvenConnectObjects;  // the two objects of the palette's even connection
    host::Point3d RouteEndPoint;  // the corner a located route's end is moved to by the route-end callback
    // The line number (S037) of the route's parts, taken by its first commit: the palette
    // commits a run leg by leg, and the legs of one route are one line.
    std::wstring LineNumber;
};

// Starts the record for a new route: every field back to its load value except the four Last*
// fields, which survive from route to route, and the set-up's folders and factors, which the
// engine set-up has just fixed for this route; SavedDrawMode becomes 2 and StartPhase -1.
void ResetRouteStateForStart(DuctRouteState& route);

}  // namespace tarvo::duct
