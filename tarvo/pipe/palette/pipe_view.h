// CPipeView: the pipe palette window. The user chooses in it what the next pipe route is drawn
// with (classification, use, connection shape, risers, size, height, material, single or double
// line, R drawing); the pipe drawing command and the route engine read those choices from the
// object while they draw, and the palette's drag handlers lead the route being drawn. Made once
// from template 350 (the process-wide pointer is in pipe_palette_owner.h). Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/dialog.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class ComboBox;
class Document;
class ListView;
class Menu;
class ToolTip;
}  // namespace host
class CDrag;
class CIconComboBox;
class CJComboBox;
class CMyListCtrl;
struct dragdata;

class CPipeView : public host::Dialog {
public:
    explicit CPipeView(host::Window* parent = nullptr);
    ~CPipeView() override;

    // ---- window life (pipe_view_window.cpp, pipe_view_init.cpp) ----
    // The lists made at run time, once the window itself exists: 0, or -1 when the default
    // creation failed.
    host::LResult OnCreate(host::Message& m);
    // The start state of every control for the options read, the lists filled through the
    // cascade, the section row folded away.
    bool OnInit() override;
    // 357's text with the size text and 358's with the height text, both ways; saving, a radius
    // of 0 or less in 392 makes it choose its row 2.
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;
    // Enter never closes the palette; Escape and the close box only hide it.
    void OnAccept() override;
    void OnDismiss() override;
    bool PreTranslate(host::Message& m) override;

    // ---- what other code asks of the palette (pipe_view_values.cpp) ----
    // The height reference: 1 (COP) while the lock is 2, the stored mode under any other lock,
    // else 389's selection (stored).
    int GetTcbMode();
    // Selects in 358 the item equal to the height text, when there is one.
    void SelectHeightItem();
    // 276 (when made) shows the height text, or text when given, sign reversed in plus/minus mode.
    void SyncMirrorHeight(const std::wstring* text = nullptr);
    // The connection shapes of the system folder's 単線配管 drawings into combo; 0 without a system
    // folder, else 1.
    int FillShapeList(CIconComboBox& combo);
    // Appends texts to list id (folderNames: each path cut to its last folder's name), then
    // selects the item equal to select, else item 0.
    void FillCombo(int id, const host::StringList& texts, bool folderNames,
                   const std::wstring& select);
    // The typed text of 353 to 358 into its state text.
    void StoreEditText(int id);
    void UpdateRealSizeCheck();
    void UpdateShapeEnable();
    void ApplySystemMode();
    // 276 (else 358) and 394 enabled or disabled.
    void EnableTextControls(bool enable);
    // The level-change buttons 366 to 369; the height reset flag is set either way.
    void EnablePartButtons(bool enable);

    // ---- the list cascade (pipe_view_cascade.cpp, pipe_view_sizes.cpp) ----
    // A selection of list id changed: the lists below it are refilled. Nothing without the
    // standard-parts folder; a list the palette did not make is ignored.
    void OnListChanged(int id);
    // The use's product file applied: line weights, line type, shape row, drawing parameters,
    // symbol scale; then the route layer. keep: the drawing properties stay. Returns 0.
    int ApplyUse(int keep);
    void ReloadClassifications(bool cascadeNow);
    void ApplyRouteTable();
    void FillSizeLists();
    // The customer variant's sizes: 357 and 393 filled from the variant rows of the project's
    // pipe systems (pipe_view_insulation.cpp); false, the lists left empty, without any.
    bool FillVariantSizes();
    // The insulation of the MV variant for 393's B size (keepCurrent: the current insulation kept
    // when one of the rows has it), shown on 375, and its material chosen in 359.
    void UpdateInsulation(bool keepCurrent);
    // 375: a menu of the variant rows of the B size, one sub-menu per run of rows of one
    // caption; the row chosen becomes the insulation (its material selected in 359).
    void ChooseInsulation();
    void SelectDefaultRadius();
    // The project's floors into 395 (the drawing's floor chosen) and the EL list refilled; without
    // a project both lists are disabled.
    void LoadFloors(bool cascadeNow);
    // The level of 395's floor above the reference floor; 0 without floors.
    double GetFloorLevel() const;
    // 0: 394 shows 358's height plus the floor level; 1: 358 takes 394's EL minus the level;
    // 2: the level recomputed and 394 refilled from 358's items. Only with a current project.
    void SyncFloorLevel(int mode);
    // Spec mode (pipe_view_spec.cpp). The current spec's first material and record of part
    // classes 0 to 3 for the size; false without a current spec.
    bool LookUpSpec();
    // With a spec giving a pipe material: shown in place of 359 and its size table taken
    // (reload: the material's own table read again when no spec is in force).
    void ApplySpec(bool reload);
    void ReloadSizeTable(const std::wstring& path);
    // 289 clicked: the classification's spec taken or dropped, remembered, applied.
    void OnSpecCheck();
    // The current spec: the classification when 289 is checked and its spec file exists.
    void TakeClassificationSpec();
    // A typed height: "%.1f" of the number with one trailing zero cut, selected in 358.
    void CommitHeightText();
    // The use code of a use folder: the first field of its product file (skipping two lines),
    // padded with blanks to four characters; four blanks for a key beginning with "%".
    static std::wstring GetUseCode(const std::wstring& useFolder);
    // The use folder of the chosen classification and use: "<parts>\経路\<kind>\<class>\<use>".
    std::wstring UseFolder() const;

    // ---- drag notifications (pipe_view_drag.cpp) ----
    int OnDragUpdate(dragdata* drag);
    int OnDragCancel(dragdata* drag);
    int OnDragPoint(dragdata* drag);
    int OnDragLocate(dragdata* drag);
    int OnDragLeave(dragdata* drag);
    int OnDragUndo(dragdata* drag);
    // The height of a picked program entity as the palette height (also KX_PIPE_HEIGHT).
    int OnDragPickHeight();
    int OnDragOption(dragdata* drag);
    // The drag's distance readout on with the snap angle and the drawing aids' steps, mode and
    // font (pipe_view_readout.cpp).
    void EnableReadout(CDrag& drag, double snapAngle);
    // The R snap angle stored (the pipe correction angle, the customer file's 作図角度 for the
    // customer variant); it is the snap angle while R drawing is pressed, else the correction.
    double ChooseSnapAngle();
    // A mouse move over a document window while linked-drawing tracking is on: the linked
    // drawing followed as option 断面連動 says (pipe_view_linked_docs.cpp).
    int OnDragWinMsg(dragdata* drag);
    // The cursor over the other drawing of the pair: the plan/section switch (236) posted when
    // the route may go on there. With option 断面連動 "CLICK" only while the left button is held.
    void TrackLinkedDoc(host::Document* start, host::Document* under, bool leftButtonDown);
    // The same for plans and sections in separate documents: the target taken from the record
    // that holds the document under the cursor, which becomes the document awaited.
    void TrackLinkedMdiDoc(host::Document* start, host::Document* under);
    // The steps that end every route.
    void FinishRoute();
    // The riser at the end of a route ended with Esc while a riser end is requested, tied into
    // the route; its bottom and top fixed (the cleanout's mounting height returned) and the
    // floor cleanout placed when one is asked for.
    void PlaceRiserAtRouteEnd(dragdata* drag);
    double FixRiserHeights();
    // The real-size riser drawing of the size row named size: 0 found, 1 not (path empty).
    int GetRealSizeRiserFile(std::wstring& path, const std::wstring& size) const;
    // With QMTOOL on, outside section drawings: the pending flow-direction range of the route
    // turned by the direction change (pipe_view_finish_route.cpp).
    void FixFlowDirection();
    // A single straight piece drawn in a plan whose linked section shows it as a riser symbol:
    // the riser's vertical line made visible in the section.
    void ShowSectionRiser();

    // ---- a part handed over from the parts preview pane (pipe_view_take_part.cpp) ----
    // Selects the category and use of the part table's folders in 353 and 354, each change
    // announced as the user's.
    void SelectCombosForPart(const std::wstring& table);
    // The combos for the part, the single/double check set to doubleLine, and the palette's
    // command sent: 0. 1 and nothing else while a route other than a conduit is being drawn.
    int TakePartFromPreview(const std::wstring& table, bool doubleLine);

    // ---- controls made at run time ----
    std::unique_ptr<host::ToolTip> m_toolTip;
    std::unique_ptr<CJComboBox> m_classificationList;  // 353
    std::unique_ptr<CJComboBox> m_useList;             // 354: code, name
    std::unique_ptr<CIconComboBox> m_shapeList;        // 356
    std::unique_ptr<CJComboBox> m_radiusList;          // 392
    std::unique_ptr<CJComboBox> m_storeyList;          // 390
    std::unique_ptr<host::ListView> m_popupList;       // 2600
    // The riser connection pop-up of 371 and the palette set's auto-rollup while it is open
    // (-1: not saved).
    std::unique_ptr<CMyListCtrl> m_riserPopup;
    int m_nSavedAutoRollup = -1;
    std::vector<std::uintptr_t> m_buttonIcons;
    std::vector<std::uintptr_t> m_shapeIcons;

    // ---- the choices ----
    std::wstring m_strKind;  // "配管", "プラント" or "電線管"
    std::wstring m_strSize;
    std::wstring m_strHeight;
    std::wstring m_strClassification;
    std::wstring m_strUse;
    std::wstring m_strRiser;
    std::wstring m_strShape;
    std::wstring m_strMaterial;
    std::wstring m_strRouteTable;
    std::wstring m_strProductKey;
    std::wstring m_strSingleLineWeight;
    std::wstring m_strSingleLineType;
    std::wstring m_strDoubleLineWeight;
    std::wstring m_strDoubleLineType;
    std::wstring m_strDrawingParameters;
    std::wstring m_strPipeCode;     // S501
    std::wstring m_strFittingCode;  // S330, "電線管" when empty
    // The material's size table, a row per size; and the chosen size's values.
    std::vector<host::StringList> m_sizeRows;
    double m_dSizeValue1 = 0.0;
    double m_dSizeValue2 = 0.0;
    std::wstring m_strSizeValue2;
    std::wstring m_strMaterialDrawing;
    std::wstring m_strFittingTable;
    std::wstring m_strJointAbove;
    std::wstring m_strJointBelow;
    std::wstring m_strJointBoundary;
    std::wstring m_strSingleLineSize = L"50";
    // The small-size rule of the joint settings: sizes up to m_strSingleLineSize single-line.
    bool m_bSmallSizeSingle = false;
    // The bend covers: option text ("ON" places a cover at each bend), the size limit and the
    // cover sub-folders from the limit on and below it.
    std::wstring m_strBendCoverOption;
    std::wstring m_strCoverSizeLimit;
    std::wstring m_strCoverFolderLarge;
    std::wstring m_strCoverFolderSmall;
    // The 3D heights of the drag's next and last point (the route drawing engine sets them).
    double m_dNextHeight3D = 0.0;
    double m_dLastHeight3D = 0.0;
    // The current slope part table (path without ".csv") and the size text that goes with it.
    std::wstring m_strSlopeTable;
    std::wstring m_strSlopeSizeText;
    int m_nAutoMode = 0;
    double m_dDrawingScale = 1.0;
    double m_dAppliedScale = 0.0;
    // The drawing scale while the real-size single line (376) draws at scale 1.
    double m_dRealSizeSavedScale = 1.0;
    int m_nRiserConnection = 0;  // 0 centre, 1 top, 2 bottom
    int m_nLevelChange = 0;
    std::wstring m_str45Height;
    int m_nHeightReference = 0;  // 0 TOP, 1 COP, 2 BOP
    double m_dHeightOffset = 0.0;
    int m_nHeightLock = 0;  // 2: fixed to COP (option TCB off)
    bool m_bClickLinking = false;
    bool m_bBoss = false;
    int m_nCornerKind = 0;
    int m_nFaceAlignment = 0;
    std::wstring m_strWaterOption;
    std::wstring m_strJointDirection;
    std::wstring m_strVariant;
    std::wstring m_strVariantExtra;
    std::wstring m_strInsulation;
    // The parts file the parts preview pane lists on KX_PIPE_PARTS (the piping-spec parts placement);
    // empty: the pane shows its folders.
    std::wstring m_strPlacementPartsFile;
    double m_dRSnapAngle = 45.0;
    double m_dInsulationThickness = 20.0;
    // The riser end's remembered bottom and top: as heights (the Enter values until one is
    // entered) and, apart, as lengths below and above the route (none until one is entered).
    double m_dLowerRiserHeight = -1200.0;
    double m_dUpperRiserHeight = 4000.0;
    std::optional<double> m_lowerRiserLength;
    std::optional<double> m_upperRiserLength;
    std::wstring m_strTcbOption;
    std::wstring m_specTexts[4];
    host::StringList m_specRecords[4];
    bool m_bSpecActive = false;
    host::WindowHandle m_specMaterialText;  // over 359 (option PLANT_SPEC)
    bool m_bHeightReset = false;
    int m_nSectionRowSign = 0;
    bool m_bElRouting = false;
    host::StringList m_floorNames;
    host::StringList m_floorHeights;
    double m_dFloorLevel = 0.0;
    bool m_bPlant = false;
    bool m_bCustomerVariant = false;  // モルヴァン
    bool m_bBSizeOption = false;      // PBSIZE
    bool m_bPlusMinusOption = false;  // PLUSMINUS: 276 made
    // The customer's part numbers and the slope class written on the parts drawn; nothing in
    // the palette sets them yet.
    std::wstring m_strSpnoText;
    // The attribute lists merged into the records of the parts drawn (pairs: an ID, then its
    // value optionally followed by "," and a kind): four fixed lists and the per-item lists with
    // the current item's index; nothing in the palette fills them yet.
    host::StringList m_attrLists[4];
    std::vector<host::StringList> m_itemAttrLists;
    int m_nItemAttrIndex = -1;
    std::wstring m_strSi02Text;
    std::wstring m_strSpecNumber;
    std::wstring m_strSlopeClass;

    // ---- what the route drawing engine keeps on the palette while a route is drawn ----
    // The height text where the route's slope began and the slope's direction (0 none, 1 rising,
    // 2 falling); the slope-piece state: 2 while the route starts on a piece sloped other than
    // by one (its heights locked), 0 otherwise.
    std::wstring m_strStartHeight;
    int m_nSlopeDirection = 0;
    int m_nSlopePieceState = 0;
    // The answer to the drag's height-or-angle keyword: kind 1 a slope angle in degrees, 2 a
    // height, 0 none; taken and cleared by the next accepted point.
    int m_nKeyedKind = 0;
    double m_dKeyedValue = 0.0;
    // The drag's finish keyword: the route ends at the next accepted point.
    bool m_bFinishRequested = false;
    // The straight pieces drawn for the route, and the route-start state (1 while the route's
    // first piece stands alone, 0 once a run merged into it).
    host::ObjectIdList m_drawnPieces;
    int m_nRouteStart = 0;
    // The drawing-angle mode of a section drawing (its segments snap to 45 degrees), and the
    // corner snap of a join (on above 0; -1 waits for the next segment, which makes it 0).
    bool m_bSectionDrawingAngle = false;
    int m_nCornerSnap = 0;
    // The context mode of the drag's menu (0 to 2 by its commands; above 2 another use): a part
    // drawn right after a riser symbol is hidden under it while it is at most 2.
    int m_nContextMode = 0;
    // In a section drawing: the slope orientation of a route begun at a riser symbol (1 or 2, 0
    // none) and the section base point, the plan point the section's route is measured from.
    int m_nSectionSlope = 0;
    host::Point3d m_sectionBasePoint{};

    // ---- the route being drawn (pipe_view_drag.cpp, the drawing command) ----
    CDrag* m_pDrag = nullptr;
    host::ObjectIdList m_routeParts;
    // The route's attribute rows (KX_ATTR form) while route-attribute transfer is on.
    host::StringList m_routeAttrRows;
    host::ObjectIdList m_routeGroups;
    host::ObjectIdList m_changedParts;
    host::StringList m_pickPrefixes;  // "RT", "RB", "RBS" while a route is drawn
    int m_nRiserEndRequest = 0;
    std::wstring m_strRiserDestination;  // the customer variant's riser destination (800 to 899)
    // The drain part found for a riser end in the drain-part mode: its name and folder.
    std::wstring m_strDrainName;
    std::wstring m_strDrainFolder;
    int m_nTextControls = 0;  // 2: disabled for the route, enabled again at its end
    // The route's parts whose flow direction is to be turned when the route ends: indexes into
    // the route part list, the end excluded; kept by the route engine, start below 0 for none.
    int m_flowRange[2] = {-1, -1};
    host::ObjectId m_linkTarget{};
    host::Point3d m_linkPoint{};
    host::Document* m_pLinkDocument = nullptr;
    std::wstring m_strPendingCommand;
    bool m_bTrackLinkedDocs = true;
    bool m_bSwitchRequested = false;  // the plan/section switch asked for by the tracking
    // The drawing command's switches.
    bool m_bRoute3D = false;
    int m_nRightAngle = 0;
    bool m_bSnapAngleSet = false;
    bool m_bRiserStop = false;
    host::ObjectId m_pendingElementPart{};
    std::wstring m_strPendingElementName;
    int m_nContinuation[2] = {-1, -1};
    bool m_bContinuation = false;
    int m_nSlopeStop = 0;
    double m_dSlopeStop = 0.0;
    bool m_bExtra3D = false;
    int m_nExtra3DPart = -1;
    bool m_bAutoVertex = false;
    int m_nConnectionKind = 0;
    host::Vector3d m_faceDirection{};
    std::vector<host::StringList*> m_gasRows;
    bool m_bMenusMade = false;
    // The drag's pop-up menus, made empty on the first drawing: elbow choice, riser stop, bore
    // choice and extra parts (filled each time the drag's menu opens).
    std::unique_ptr<host::Menu> m_dragMenus[4];
    // The two bend points of an automatic connection with two bends (connection kind 1).
    host::Point3d m_bendPoints[2]{};

    // The continuation record of the automatic connections.
    struct ContinuationRecord {
        host::ObjectId startPart{};
        host::ObjectId endPart{};
        host::Point3d points[4]{};  // 0 the start port, 1 the end port
        std::wstring startPortCode;
        std::wstring endPortCode;
        std::wstring startBore;
        std::wstring endBore;
        int savedTcbMode = 1;
        int connectionKind = 0;
        host::StringList vertexBores;
        bool endAfterReplay = false;
    } m_continuation;

    // The drawing engine's fitting state the palette keeps for it (set through the palette
    // reads): the height reference of a linked section drawing (reference + 1; 0 none), the
    // section mode (2: the reference offset not applied), the section offset of the rubber band,
    // the fitting-suspension flag, the reducer switch, the slope mode and the text of its
    // button ("中", "上", "下").
    int m_nSectionHeightMode = 0;
    int m_nSectionMode = 0;
    host::Vector3d m_sectionOffset{};
    bool m_bFittingsSuspended = false;
    bool m_bReducerOn = true;
    int m_nSlopeMode = 0;
    std::wstring m_strSlopeButton;

private:
    bool OnPaletteMessage(host::Message& m, host::LResult& result);
    void OnCommandMessage(host::WParam wParam);
    void SetButtonIcons();
    void ApplyOptions();
    void ApplyLayoutOptions();
    void PlaceLineNumberList();
public:
    // 282 (when made) refilled from the line-number file, its typed text kept.
    void FillLineNumbers();
private:
    void PlaceElRouting();
    void PostElKillFocus(int id);
    void MergeRouteStart(const host::StringList& ids);
    void ApplyVariantLayout(const std::wstring& tableCode);
    // The route table's SJT. flag: 1 when the use offers the R drawing.
    int RDrawingAllowed() const;
    void ApplyRDrawing(int allowed);
    void ReadJointSettings();
    void OnHeightReferenceChanged();
    // The second size value of the size row named size (0 when none); the palette's own size
    // values stay.
    double SecondSizeValueOf(const std::wstring& size);
    void PlaceFreeSectionAngle();
    void FoldSectionRow();
    // 237: the section row opened below the other rows, or folded away again.
    void ToggleSectionRow();
    bool HasControl(int id) const;
    // The angle in 270 while 265 gives "F" (0 otherwise).
    double FreeSectionAngle();
    // The route's last part can go on in a section drawing.
    bool RouteEndFitsSection();
    // The plan/section switch button (236) clicked, posted.
    void PostPlanSectionSwitch();
};

// The pipe palette's ends of the engine's and the other modules' calls.
// A copy of piping-spec text 0 to 3 of the palette (empty for other numbers or without a palette).
std::wstring CPipeView_GetSettingText(int number);
// Looks the size up in the palette's size table (first field, caseless): 0 with the material
// drawing (also in drawing) and the size values set; 1 for an empty table or no such row.
int CPipeView_SelectListEntry(CPipeView& palette, std::wstring& drawing, const std::wstring& size);
// The height with at most two decimals as the height text, selected in 358 (added when missing),
// and the palette told of the change.
void CPipeView_SetHeightValue(CPipeView& palette, double height);
// The height text alone, for the main dialog bar.
void CPipeView_SetHeightText(CPipeView& palette, const std::wstring& text);
// Shows the B-size list 393 when the automatic annotation's B notation is on, else 357.
void CPipeView_SwapBoreCombo(CPipeView& palette);
// The automatic annotation settings' name of the same call.
inline void CPipeView_SwitchBSizeList(CPipeView& palette)
{
    CPipeView_SwapBoreCombo(palette);
}
// The drawing scale and the global scale beside it; the route symbols' scale follows.
void CPipeView_SetDrawingScale(CPipeView& palette, double scale);
// A new route kind: its pipe systems into 353 and the cascade run.
void CPipeView_SetRouteKind(CPipeView& palette, const std::wstring& kind);
// Resets the continuation record, the automatic-connection switch and end flag left alone.
void CPipeView_ResetContinuationRecord(CPipeView::ContinuationRecord& record);
// The pending element part gets its element name back.
void CPipeView_RestorePendingElement(CPipeView& palette);
inline void CPipeView_RefreshElementList(CPipeView& palette)
{
    CPipeView_RestorePendingElement(palette);
}
// A route started from a flanged slope end (CPipeView_IsFlangedSlopeEnd): its block reads as
// equipment "KK-001" while the drag runs and its element name is kept to be written back.
// False, nothing changed, for another part.
bool CPipeView_TreatPartAsEquipment(CPipeView& palette, host::ObjectId part);
// After a connection with two bends: the last route piece running from the first bend point to
// the second handed to the route edit (KX_ROOT_EDIT). Nothing for another connection kind or
// without such a piece.
void CPipeView_EditConnectPiece(CPipeView& palette);
// The drag's move notification while an automatic connection feeds it its vertices (the drag's
// automatic points): each vertex's height and bore become the palette's, the connected parts
// become picks at their ports; once all are used the drag ends (the record's end flag) or the
// user goes on by hand. The continuation record's points 0 and 1 are the start and end ports.
void CPipeView_ReplayAutoPoint(dragdata* drag);
// The engine's names of palette calls.
inline int CPipeView_GetHeightRef(CPipeView& palette)
{
    return palette.GetTcbMode();
}
inline void CPipeView_EnableHeightControls(CPipeView& palette, bool enable)
{
    palette.EnableTextControls(enable);
}
inline void CPipeView_EnableShapeButtons(CPipeView& palette, bool enable)
{
    palette.EnablePartButtons(enable);
}
// A line number was added to the line-number file: 282 shows the file again.
void CPipeView_LineNumberAdded(CPipeView& palette);
// Whether the part ends a slope with a flange: link item 5 "03" or "04" and a flange type FGTP
// ("-" counts as none).
bool CPipeView_IsFlangedSlopeEnd(CPipeView& palette, host::ObjectId part);
// The riser drawing into file and its code: by name, "<system>\立管\<field 6>.dxf" of the size row
// named name (code 2); otherwise the single-line riser of the route-parts index folder, plain
// (code 1) or real size for the plant kind (code 3). 0 when no such drawing (DXF, its figure file
// or a DWG of the name) exists.
int CPipeView_GetRiserPartFile(CPipeView& palette, std::wstring& file, bool byName,
                               const std::wstring& name);
// The route-layer row of a route folder (the longest leading match at a folder boundary): 0
// with layer and colour index, -1 when none.
int CPipeView_FindRouteLayer(const std::wstring& path, std::wstring& layer, int& colour);

// Merges attribute list number list (0 to 3 the fixed lists, 4 the current item's list; others
// nothing) into records: each pair's value (its first comma field) replaces the value of the
// record of its ID, or a record is appended, of type 9 for kind 0 and of type 6 otherwise (no
// kind counts as 1).
void CPipeView_BuildAttrRecords(const CPipeView& palette, int list, host::StringList& records);
