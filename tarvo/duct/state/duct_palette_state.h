// The process-wide state beside the duct palette: the option switches read once at load, the
// plan-symbol sizes and the values the duct commands and the engine share with the palette. The
// palette's own choices are its DuctPaletteModel (duct_palette_model.h). Main thread only; the
// plug-in's process reset clears it all (through ResetDuctPaletteState, duct_palette_owner.h).
#pragma once

#include <string>
#include <vector>

namespace tarvo::duct {

// The switches DuctView_LoadOptions reads from [ｵﾌﾟｼｮﾝ] of the main settings file (and a few from
// KxConfig.ini). Off unless said otherwise.
struct DuctOptionSwitches {
    bool ductRouteAttributes = false;    // ATTRTRANSFER
    bool sharedRouteAttributes = false;  // ATTRTRANSFER: the route attributes of every kind
    bool attributeInterruptEdit = false;  // ATTRINTERRUPTEDIT
    bool branchFromHopper = false;        // KATABUNNKIFROMHOPPER
    bool quantityWind = false;            // QUANTITYWIND
    bool arbitraryCornerSection = false;  // ARBITRARYCORNERSECTION
    bool elHeightAnnotation = false;      // ELHEIGHTANNOTATION
    bool elRoute = false;                 // EL_ROUTE
    bool elbowSameOrDifferent = false;    // KELBOWSAMEORDIFFERENT
    int raise3dSpecially = 0;             // 3DRAISESPECIALLY
    bool ductStraightElbow = false;       // DUCTSTRAIGHTELBOW
    int realDecimals = 8;                 // 実数精度桁数 [REALACCURACY]
    int annotationDecimals = 0;           // 取付高注記精度桁数 [REALACCURACY_ANNO]
    // The RVM variant (CUSTOMNAME=RVM): the palette's switch and the duct engine's.
    bool rvmVariant = false;
    bool rvmEngineVariant = false;
    int equipmentFromEntity = 0;       // KIKIREPFROMENT: 1 "ON", 2 "2"
    bool keepRouteSymbols = false;     // 経路記号強制保持 [LEAVE_ACCESSORIES_ROUTE], 単線経路記号
    bool routeSuccession = false;      // ROUTE_SUCCESSION
    bool singleLineRouteSymbol = false;  // 単線経路記号 [AUTOROUTESIGN] and its two companions
    bool singleLineSymbolPlan = false;
    bool singleLineSymbolSection = false;
    bool routeSizeModify = false;      // RSIZE_MODIFY
    bool pipeSlideModify = false;      // PIPE_RSLIDE_MODIFY
    int equalConnect = 0;              // DUCT_EQUAL_CONNECT: 1 "ON", 2 "ON,DUCT"
    bool routeEditKeepEquipment = false;  // ROOTEDIT_KIKINOMOVE
    int routeEditMoveState = 0;           // reset with ROOTEDIT_KIKINOMOVE
    int routeEditValue = 0;               // set to 1 at every load
    bool nonBreakSymbolNoManualHide = false;  // NON_BREAK_SYMBOL_NON_MANUAL_HIDE
    bool trapezoidElbow = false;              // TRAPEZOID_ELBOW
    bool trapezoidInUse = false;
    std::wstring elbowCode;        // the two current elbow codes
    std::wstring elbowCodeSecond;
    bool busDuct = true;           // BUSDUCT: stays on whatever the key holds
    std::wstring busDuctElbowCode;  // BUSDUCTLJD120
    int ductPositionAdjust = 0;     // DUCTPOSADJUST
    bool outletFittings = false;    // DUCT_SEIKIKOPARTS
    // KIKI_PARAMETRIC_EDITING: 1 "ON", else 0; 2 and 3 while the model-number editor of variable
    // parts adds or modifies a model in the dimension dialog.
    int parametricEquipmentEditing = 0;
    bool teeInterrupt = false;                // DUCT_TCHEESE_INTERRUPT
    bool roundRectangularChange = false;      // DUCT_KAKU_MARU
    int shapeChangeState = 0;                 // reset with DUCT_KAKU_MARU
    bool heightEditLoop = false;              // HIGHT_ROOT_EDIT_ROOP
    bool height45EditLoop = false;            // HIGHT45_ROOT_EDIT_ROOP
    bool sizeEditLoop = false;                // SIZE_ROOT_EDIT_ROOP
    bool reducerSizeEditLoop = false;         // RSIZE_ROOT_EDIT_ROOP
    bool moveWireTee = false;                 // MOVE_WIRE_CHEESE
    bool ductSymbol = false;                  // SDUCT_SYMBOL
    bool quantityPickUp = false;              // QM_PICKUP: any value
    bool rectangularHeightContinue = false;   // DUCT_KAKU_HT_CONTINUE: any value
    bool elevationAnnotationDisplay = false;  // DUCT_ELHEIGHT_ANNODISP: any value
    bool special3dAdjust2d = false;           // 3DSPECIAL_2DADJUST: any value
    bool refrigerantSizes = false;            // REIBAI_SIZE: never cleared by the loader
    bool parametricEquipmentEdit = true;      // PARAMKIKIEDIT: stays on
    bool objectCommandStart3d = true;         // 3DOBJCOMSTART: stays on
};

// Plan-symbol dimensions the duct engine's symbol and preview builders read.
struct DuctSymbolSizes {
    double first[4] = {0.0, 0.0, 0.0, 0.0};
    double second[3] = {0.0, 0.0, 0.0};
};

// Hopper kinds of the hopper incline.
enum class HopperKind : int { Rectangular = 0, RectangularToRound = 1, Round = 2, RoundToRectangular = 3 };

// Values kept beside the palette for the duct commands, the engine and the palette.
struct DuctPaletteValues {
    int busDuctMode = 0;         // 1 while the palette works on bus ducts
    // The bus-duct mode recorded when the palette was made and at every change of its route
    // folder: a route folder of another mode reloads the palette's top lists.
    int recordedBusDuctMode = 0;
    int linkedSectionState = 0;  // 0, 1 or 2
    // 1 asks the duct drawing command to end itself (DuctCancelRequest).
    int cancelRequest = 0;
    double detailFactor = 1.0;
    int ductHatch = 1;           // the duct hatch switch
    bool reducerOff = false;     // the two reducer-off switches (REDUCER "OFF...")
    bool reducerOffFlex = false;
    double sectionOptionAngle = 0.0;  // SECTIONOPTIONANGLE
    HopperKind hopperKind = HopperKind::Rectangular;
    bool ormundVariant = false;  // set by the start-up before the symbol sizes
    // The two flexible-duct type names of DuctPaletteModel::GetFlexSuffix; empty until first read.
    std::wstring flexTypeName;
    std::wstring silencerFlexTypeName;
    // The floor taken once from the drawing for the palette's floor list; mode 0 of the height
    // display clears it.
    std::wstring cachedDrawingFloor;
    // The folder path of the part the palette follows: set when the palette follows a picked
    // part, read when it restores its four choices from it.
    std::wstring followedPartPath;
    // The attribute-title table of 属性IDタイトル.csv: IDs, titles and two flag lists ("1" a row).
    std::vector<std::wstring> titleIds;
    std::vector<std::wstring> titles;
    std::vector<std::wstring> titleFlags;
    std::vector<std::wstring> titleShownFlags;
    // The size table of the palette's choice as last handed to the design manager.
    std::wstring managerTablePath;
    // What the route attribute pane was last given: its records, the RootAttr.dat path (deleted
    // when a new route starts), title and caption.
    std::vector<std::wstring> routeAttrPaneRecords;
    std::wstring routeAttrPanePath;
    std::wstring routeAttrPaneTitle;
    std::wstring routeAttrPaneCaption;
    // 1 while the palette's plan/section switch stands on section (callers rebuilding section
    // drawings set it too): a height change then leaves the route reconstruction to them.
    int sectionMode = 0;
    // Set by the route start for the route being drawn: the located piece's 3D centre differs
    // from its depth (KX_CENTER3D), the route began on a riser symbol, and the fitting guide in
    // use (-1 none). The linked object and point are the linked carry-over's (LinkedCarry).
    int center3D = 0;
    int riserSymbolStart = 0;
    int guideIndex = 0;
    // Checks the palette's wait for the plan document has made; 0 when no wait runs.
    int planWaitChecks = 0;
};

DuctOptionSwitches& DuctOptions();
DuctSymbolSizes& DuctSymbols();
DuctPaletteValues& DuctPaletteGlobals();

// Every switch and value back to its start.
void ResetDuctPaletteValues();

}  // namespace tarvo::duct
