// The duct route engine's one state object: the values the engine keeps between commands (the
// reference angle of the route being drawn, ...). Main thread only; reset with the plug-in's
// process state.
#pragma once

#include "tarvo/duct/core/part_table_values.h"
#include "tarvo/duct/library/library_state.h"

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <string>

namespace tarvo::duct {

class FittingCalculator;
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

// What the drag callbacks keep of the running duct drag for the palette read-outs.
struct DuctDragState {
    int startShapeIndex = 0;   // icon list 404 at the drag start
    int routeRectangular = 1;  // 1 while the route drawn is rectangular, 0 while round
    host::Point3d centrePoint;  // the route end and its two edge points
    host::Point3d leftPoint;
    host::Point3d rightPoint;
    double startHeight = 0.0;
    double currentHeight = 0.0;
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
    // The fitting insertion's current straight length, read by the bend factors.
    double straightLength = 0.0;
    // Base length of symbol legs and fitting arms (ARML): 0 until the engine sets it, 200 after a
    // reset.
    double symbolLength = 0.0;
    // Set while a new duct is joined onto a piece of an existing route.
    bool routeJoin = false;
    // Values the drag callbacks, the engine set-up and the duct commands hand to their readers.
    std::wstring equipText1;  // the equipment connection's S100 (customer variant RVM)
    std::wstring equipText2;  // the equipment connection's S117
    double equipDiameter = 0.0;  // the equipment connection's sizes, rounded half up
    double equipHeight = 0.0;
    double equipWidth = 0.0;
    double adjustValue = 0.0;  // the length entered in the duct adjustment dialog
    bool adjustValueSet = false;
    double scaleClassFactor = 0.0;  // 1, 1.25 or 0.8 by the drawing-scale class
    double inclineAnglePreset = 0.0;  // 0: none
    int dragMark = 0;  // the route jig's state
    int riserFlag1 = 0;
    int riserFlag2 = 0;
    int upDown = 0;  // up/down setting of inclined pieces
    int detailedKind = 0;  // the route commit classifies with the detailed classifier
    int dragState1 = 0;
    int dragState2 = 0;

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

    // Part record readers and connection queries: the last part-table read, the current route
    // folder of the parts library, and the level search of the route-edit connection search.
    PartTableValues partTable;
    std::wstring currentRouteFolder;
    ConnectLevelSearch connectLevelSearch;

    // Fitting parameter writers: the display factor of single-line symbols (単線倍率), the
    // current elbow side (ELBRL) and the fitting calculator the route writers run (null: the
    // default one, which finds no fitting).
    double displayScale = 0.0;
    int elbowSide = 0;
    std::shared_ptr<FittingCalculator> fittingCalculator;
    // The record's fixed header texts as the string table gave them (null until first used).
    std::shared_ptr<ParaTextCache> paraTexts;

    // Tee, cross and straight-piece writers: the slope values of a sloped route (L2, LS, AS; 0
    // unless the palette sets them), the mark the reducer incline keeps while it rebuilds a
    // sloped route, and the three current size texts (width, height, diameter) the stand duct
    // is written with.
    double slopeL2 = 0.0;
    double slopeLS = 0.0;
    double slopeAS = 0.0;
    bool reducerInclineRunning = false;
    DuctSizeTexts sizeTexts;

    // Route heights, the palette read-outs and the take-over from picked parts.
    double routeHeight = 0.0;  // the stored height (S401) the drag works with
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
};

DuctEngineState& DuctEngine();
void ResetDuctEngineState();

}  // namespace tarvo::duct
