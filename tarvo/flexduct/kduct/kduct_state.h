// The flexible-duct route engine's one state object: the display factors, the symbol length, the
// current sizes and bend radius, the kind of parameter list being filled and the flags one routine
// leaves for another. It is the engine's own: the duct engine's state is not touched here (the
// route-start counter and the remembered last piece stay in the duct state and are shared).
// Main thread only; reset with the plug-in's process state.
#pragma once

#include "tarvo/duct/fitting/hopper_marker.h"
#include "tarvo/flexduct/kduct/kduct_sized_dispatch.h"
#include "tarvo/duct/state/kind_use_lists.h"
#include "tarvo/duct/state/library_state.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <string>

namespace tarvo::duct::flex {

class ParaCalculator;

inline constexpr int kFlexParaListCount = 6;

// Width, height and diameter of one duct size, in whole millimetres (0: not set).
struct FlexSize {
    int width = 0;
    int height = 0;
    int diameter = 0;

    friend bool operator==(const FlexSize&, const FlexSize&) = default;
};

struct KDuctEngineState {
    // Display factors: every symbol and fitting builder scales its fixed sizes by displayFactor
    // (scale factor times the user symbol factor at the route set-up). The scale factor is the
    // band factor times drawing scale / 100.
    double displayFactor = 0.0;
    double savedDisplayFactor = 0.0;
    double scaleFactor = 0.0;
    double bandFactor = 0.0;  // 1, 1.25 or 0.8 by the drawing scale
    // What the segment drag compares the display factor with to tell a stale preview.
    double lastDisplayFactor = 0.0;
    // Base length of symbols and offsets: 0 until set, 200 after a reset (every route start).
    double symbolLength = 0.0;

    // The six lists the fitting builders collect KX_DUCTPARA items in, and the kind that picks
    // one (0 to 4 as they are; any other value the sixth list).
    std::array<host::StringList, kFlexParaListCount> paraLists;
    int routeAttrKind = 0;

    int bendRadius = 0;  // the elbow radius of the palette's R box or of an existing part
    FlexSize shown;      // W1, H1, D1: the sizes the palette shows
    FlexSize current;    // W2, H2, D2: the engine's current duct sizes
    FlexSize runA;       // the two runs meeting at a branch point
    FlexSize runB;
    double crossSectionArea = 0.0;  // width times height of the current size
    int branchType = 0;             // 0 to 6, set by the tee code of the route
    int heightRefOffset = 0;        // left by the height-reference offset
    int endOffset = 0;              // signed side offset of offset pieces
    // What the last reducer of the engine's own calculator entry left for the palette's marker.
    HopperMarker hopperMarker;

    // Flags of the segment drag and the route code.
    int routeStarted = 0;        // set while a route is being drawn
    int intermediateCommit = 0;  // 1 while the route drawn so far is committed mid-drag
    int reCommit = 0;            // 1 while the rest of a route split at a riser is committed
    int riserEndAdded = 0;       // 1 while the riser end just added is committed
    // Set on while a riser end's fitting is built (the caller saves and restores it), and the
    // part-type mode the builders work in then (1 while the riser end is built).
    int fittingFlag = 0;
    int partTypeMode = 0;
    host::ObjectId riserEndId;
    int equipmentRiserMode = 0;  // 1 when the palette's equipment-riser box has its second entry
    int upDownMode = 0;
    int builderRunning = 0;
    int redrawFlag = 0;     // 1 while the palette redraws a route from its stored part list
    int placementMode = 0;  // the palette's mode value 1 to 3
    int keepHeight = 0;     // while not 0 a part's S401 leaves the palette's FL box unchanged
    int skewFlag = 0;       // while set a side joint is drawn at 75 or 105 degrees, not 90
    int locatedFlag = 0;    // set while the drag has a located part
    int startConnected = 0;  // set while the route being drawn is joined to an existing part
    // The preview kind the route preview was last asked for (also one it does not build).
    int previewKind = 0;
    // Set while a round two-leg set keeps its incline directions as they are.
    int legAngleKeep = 0;
    // Set while a two-leg set builds its corner elbow.
    int cornerElbow = 0;
    // The elbow mode the route core's elbow builders work in, and the flag that makes the rise
    // elbow builder exchange the arm angles of a round rise elbow's two halves.
    int elbowMode = 0;
    int elbowSwap = 0;
    // The 45-degree connection of a route to equipment: the direction (2 while a connection is
    // under way, else 0) and the phase (2 first segment, 1 second, else 0).
    int connect45Dir = 0;
    int connect45Phase = 0;
    // The route piece's level while the connection is checked, then the port's level.
    int connect45Level = 0;
    // Set when the route starts from a picked straight piece, with that piece's S401.
    int startFromPiece = 0;
    int startPieceLevel = 0;

    // What the route drag tells the join choice, and what the join choice tells the drag's
    // fitting calculators.
    host::ObjectId locatedPart;  // the route piece the drag located; null when none
    double currentLevel = 0.0;   // the engine's current height level
    int rectangularRoute = 0;    // shape flag of the current route: 1 rectangular, 0 round
    int shapeChange = 0;         // at a change of shape: 1 from a round route, 0 from a rectangular
    int riseFlag = 0;            // 1 when the route changes height, size or shape at the point
    int joinSide = 0;            // 1: the new route lies on the located piece's first side
    double startLevel = 0.0;     // the drag's start level
    double previousLevel = 0.0;  // the drag's previous level
    // The size table of the part the drag read last.
    std::wstring sizeTablePath;

    int whiskerFlag = 0;    // [ｵﾌﾟｼｮﾝ] HIGE_KPIPE "ON" when the palette initialised
    // The first KX_LINK item of the part the drag read last.
    std::wstring rememberedLink;
    // The route folder of the parts library, reloaded by every reader from the string table.
    std::wstring routeFolder;
    // The type folders of the rectangular (division 0) and the round category (division 1) and
    // their titles, loaded on first use.
    KindUseLists partTable;
    // The single-line riser of the stand placement: its switch (1 on) and its size, read from
    // the main settings file by LoadSingleStandSettings.
    int singleStandSwitch = 0;
    int singleStandSize = 140;
    // The S120, S121 and S122 values (diameter, width, height) as text that the stand symbol is
    // sized from: set from the last route piece of the selection, or by the section generation,
    // which sets sectionStandCopies (1) while it has a stand symbol built.
    std::wstring standDiameterText;
    std::wstring standWidthText;
    std::wstring standHeightText;
    int sectionStandCopies = 0;
    // Set by the stored-fitting regeneration around a selector call and cleared after it: the
    // branch reference switch with its angle (the fitting's "複線角度:") and the cross form switch.
    int branchReferenceSwitch = 0;
    double branchReferenceAngleDeg = 0.0;
    int crossFormSwitch = 0;
    // The direction the route being drawn started along (degrees), kept by the route start and
    // its continuation: the incline elbow at a riser tells a turn from a size change by it.
    double routeStartDirectionDeg = 0.0;
    // The last draw of each code the parameter writers asked for (KDuctCore_SizeFittingShape).
    SizedOutcomes sizedOutcomes;
    // The calculator the parameter writers call; null: the engine's own.
    std::shared_ptr<ParaCalculator> paraCalculator;
    // What the size entry spreads by (the palette's fitting type 1 to 6), the extra fitting value
    // kept with the sizes, and the copy the save of the fitting sizes takes (W1, H1, W2, H2, the
    // value, D2, D1).
    int fittingType = 0;
    int fittingValue = 0;
    struct SavedSizes {
        FlexSize end1;
        FlexSize end2;
        int fittingValue = 0;
    } savedSizes;
    // The display factor of symbols ("単線倍率") and the palette's shape selection at the drag
    // start and after each committed segment.
    double symbolScale = 0.0;
    int startShapeSel = 0;
    // The flexible-duct engine's own view-direction table (row VsNo - 1, column direction / 45),
    // filled by KDuctCore_LoadViewDirTable; all 0 until then.
    ViewDirectionTable viewDirTable{};
    // Three reference points of the segment being dragged, for the offset prompts.
    host::Point3d offsetPoint1;
    host::Point3d offsetPoint2;
    host::Point3d offsetPoint3;
};

KDuctEngineState& KDuctEngine();
void ResetKDuctEngineState();

}  // namespace tarvo::duct::flex
