// The program-wide placement settings of the equipment placement palette: the one open palette,
// the current part, the preview list and the values the opening commands, the palette and its
// handlers share. Main thread only; one owner (KikiPlacement).
#pragma once

#include "tarvo/pipe/common/part_variables.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <array>
#include <string>

class CKikiDlg;

// 1 when the option KIKI_SEIKIKO is "ON" and the parts folder listed last has air-outlet
// placement tables with rows, else 0; the model-number editor of variable parts sets it to 0
// while the dimension dialog runs. Main thread only.
extern int gblKiki_seikikoMode;

namespace tarvo::equipment {

// The part being placed.
struct KikiCurrentPart {
    std::wstring drawing;                      // the record's first text: the drawing path
    std::wstring second, third;                // the record's other texts
    int number = 0;                            // the record's integer
    std::wstring sizeText;                     // dimensions joined by "x"
    std::wstring code;                         // the part code
    // Attribute tables: the one chosen with the part, and the one beside its drawing in its
    // library folder, set with the palette's part-folder text (SetCurrentPartFolder).
    std::array<std::wstring, 2> tablePaths{};
    int doubleLine = 0;
    // Chosen with a route part: its accompanying part's drawing (a flange; its attribute table
    // is KikiPlacementSettings::flangeTable) and its placement-set table; empty when none.
    std::wstring flangeFile;
    std::wstring setFile;
};

// What the variable-part command leaves for the next placement of a new variable part: the
// dialog's height, elevation, floor and equipment number texts.
struct KikiVariableRequest {
    bool pending = false;
    std::wstring height, elevation, floor, number;
};

// The variable part in hand, as far as the placement drag reads it: whether its outline was drawn
// by two corners (the corners are those of the outline drag, KikiRectDrag), and the flags with
// which the placement repeats the outline or hands the drag its point.
struct KikiVariablePart {
    // The placed variable part being edited and its view; null when a new part is placed.
    host::ObjectId editedPart;
    int editedView = 0;
    // The dialog's parameters (their values go to the parametric part in hand), the parameter
    // set chosen, and the part's height (SSH0, else "H2" + "BH" but 0 for P363) and width (SSW0).
    host::StringList paramIds, paramNames;
    std::wstring patternFile;
    double height = 0, width = 0;
    // The dialog's arrow settings in air-terminal mode and through-hole texts in through-hole
    // mode, handed to the placement.
    bool arrowOn = false;
    int arrowReturn = 0, arrowOnePlace = 0, arrowBottom = 0;
    std::wstring holeCategory, holeSize, holeType, holeNumber;
    std::array<std::wstring, 3> variantTexts{};
    // The tower drawing and its row number (-1 none), which the tower's blocks link to.
    std::wstring towerDrawing;
    int towerRow = -1;
    // The dialog's nozzle arrangement: asked for by the dialog, ready once a part with a nozzle
    // set (NSET) was placed and KX_ARG_NOZZLE sent for the nozzle add-in.
    bool nozzleRequestPending = false;
    bool nozzleRequestReady = false;
    std::wstring nozzleParam;  // the equipment number the nozzle add-in's dialog starts with
    bool outlinePicked = false;
    bool outlineRepeat = false;  // the next outline is drawn with the same parameters
    bool repeatRequest = false;  // set by the placement after an outline part was placed
    bool cursorSent = false;     // the outline's point went to the command line
    // The outline's inner line from the parameter set's TAI2 value (drawn only with a line type),
    // and the side lengths the outline builder leaves.
    double outlineXYCorrection = 10.0;  // the dialog's "XY補正値"
    double outlineHeight = 0;           // its SSH0
    double outlineAngle = 0;            // the direction line's, degrees
    double outlineEdgeOffset = 0;
    std::wstring outlineInnerLineType;
    double outlineInnerExtension = 100.0;
    double outlineRefLength = 0, outlineOtherLength = 0;
};

// The parametric part in hand, as it was loaded: its attribute table, the double-line switch of
// that moment, the values of its model's row (unset ones 1000) and the view it is drawn in.
struct KikiParametricPart {
    std::wstring attrFile;
    int doubleLine = 0;
    tarvo::ParamValues values = UnsetParamValues();
    int view = 1;

    static tarvo::ParamValues UnsetParamValues()
    {
        tarvo::ParamValues unset;
        unset.fill(tarvo::kUnsetParamValue);
        return unset;
    }
};

struct KikiPlacementSettings {
    CKikiDlg* currentPalette = nullptr;  // CurrentKikiDlg
    bool systemMode = false;             // option KEITOU_MODE
    KikiCurrentPart currentPart;         // CurrentKikiPart
    std::wstring flangeTable;  // the attribute table of the accompanying flange
    int currentViewNumber = 1;  // CurrentViewNumber: 1 plan ... 6 back
    std::wstring lastLinkRecord;
    host::StringList selectedAttributes;
    // Scale texts remembered per mode group (0: mode 1, 1: modes 2 and 6) and m_doubleLine.
    std::array<std::array<std::wstring, 2>, 2> rememberedScales{};
    std::wstring rememberedMethod;
    int rememberedOperation = 0;  // the last index of the operation list
    int centreLineState = 1;      // check 2027, checked for the first palette
    int partContactState = 0;     // check 2032
    int replaceRequest = 0;       // the pending "置" (1) or "個" (2) of the last palette
    std::wstring partsCommand;    // KikiPartsCommand: sent again after a cancelled placement
    std::wstring restartCommand;  // KikiRestartCommand: run again in the drawing returned to
    host::ObjectId copySource;    // the part a copy or move works on; null outside those commands
    KikiVariableRequest variableRequest;
    KikiVariablePart variablePart;
    KikiParametricPart parametricPart;
    bool flexSingleStand = false;  // KPIPE_SINGLE_STAND: the single-line flexible riser
    int flexSingleStandSize = 0;   // KPIPE_SINGLE_STAND_SIZE
    host::StringList previewList;  // KikiPreviewList: KXF lines of the part on the cursor
    // While part contact is on, a height typed into the palette (HeightTypedFlag) is locked:
    // the heights of the entities the part follows do not replace it (FollowPartContact).
    bool keepHeightMode = false;
    bool heightTyped = false;  // HeightTypedFlag
    int variablePartMode = 0;
    bool variablePartFollowUp = false;
    bool extrasFlag = false;
    std::array<int, 2> extrasModes{};
    int alternativeShape = 0;
    std::wstring continuationText;
    // The distance readout every drag passes on.
    int readoutMode = 0;
    double readoutStep = 0, readoutDistance = 0;
    std::wstring readoutFont;
};

KikiPlacementSettings& KikiPlacement();
// The keep-height mode follows the part-contact state; part contact off releases a typed
// height's lock.
void FollowPartContact();
// Back to the values of a fresh load.
void ResetKikiPlacement();

}  // namespace tarvo::equipment
