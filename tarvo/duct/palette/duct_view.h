// CDuctView: the duct palette window. It owns the palette's state (DuctPaletteModel, the choices
// the duct route engine, the duct commands and the placement routines read and the route being
// drawn), binds its controls to it and shows what the engine sets (DuctPaletteDisplay). Made from
// template 400; the process-wide pointer is in duct_palette_owner.h. Main thread only.
#pragma once

#include "tarvo/duct/state/duct_palette_model.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/dialog.h"
#include "host/ui/geometry_px.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {
class Document;
class ListView;
class Menu;
class ToolTip;
}  // namespace host
struct dragdata;
namespace tarvo::duct {
struct DuctSizeDefaults;
}
class CDrag;

class CDuctView : public host::Dialog,
                  public tarvo::duct::DuctPaletteModel,
                  public tarvo::duct::DuctPaletteDisplay {
public:
    // Members take the start values of the palette; the window is made later from template 400.
    // startState false leaves the window as the template makes it: no lists made at run time and
    // no start state of the controls (for callers that set the controls up themselves).
    explicit CDuctView(host::Window* parent = nullptr, bool startState = true);
    ~CDuctView() override;

    // The start state of every control for the customer variant and options, the lists filled,
    // the palette folded to its rows above the linked-section row (duct_view_init.cpp).
    bool OnInit() override;
    // Lists 405, 406, 409 and 410 with m_strSizeD, m_strFL, m_strSizeW and m_strSizeH.
    void ExchangeData(host::DataExchange& exchange) override;
    // Command messages go through OnCommand first; everything goes to the dialog's own handling.
    host::LResult OnMessage(host::Message& m) override;

    // ---- the fields the engine reads and sets through the model (duct_view_fields.cpp) ----
    bool HasWindow() const override;
    void SelectFieldRow(tarvo::duct::DuctPaletteField field, int row) override;
    void EnableField(tarvo::duct::DuctPaletteField field, bool enable) override;
    void CheckField(tarvo::duct::DuctPaletteField field, bool checked) override;
    void SetFieldText(tarvo::duct::DuctPaletteField field, const std::wstring& text) override;
    int AddFieldRow(tarvo::duct::DuctPaletteField field, const std::wstring& text) override;
    int AddFieldNumber(tarvo::duct::DuctPaletteField field, const std::wstring& text,
                       int formatMode) override;
    int SetFieldNumber(tarvo::duct::DuctPaletteField field, const std::wstring& text,
                       int decimals) override;
    void TakeFieldChange(tarvo::duct::DuctPaletteField field) override;
    void ShowModelValues() override;
    void RequestRouteStyleRefresh() override;
    void CopyChoicesToBar() override;

    // ---- what the engine hands back, taken by the palette's routines (duct_view_take_overs.cpp)
    // ----
    int TakeOverPartAttrs(host::ObjectId part, int setSizes, const host::Point3d* point) override;
    int LoadFromPiece(host::ObjectId piece, int mode, const host::Point3d* point) override;
    int TakeOverPort(host::ObjectId part, const dragdata* drag) override;
    int SelectIndexedCombos(int which, const std::wstring& path,
                            const host::StringList& fields) override;

    // ---- the model's lists shown in their controls (duct_model_lists.cpp) ----
    void ShowField(tarvo::duct::DuctPaletteField field) override;
    void ShowRouteHeight() override;

    // ---- choices read and set (duct_view_accessors.cpp) ----
    double AddFloorLevel(double height) const;
    // Level of the floor chosen in list listId: 0 without the list, an empty or uneven floor
    // table, or an empty list.
    double GetSelectedFloorLevel(int listId, const host::StringList& names,
                                 const host::StringList& heights) const;
    int GetHatchPatternIndex() const;
    // The connect-shape picture of shape kind: 0 entry 0 "Shape1", combo disabled; 2 combo
    // disabled; 3 entry 1 "Shape2", enabled; 4 entry 2 "Shape4", enabled, only on a combo of three
    // entries or more (else only enabled); any other kind only enables the combo.
    void SetShapePicture(int kind) override;
    void GetSystemText(std::wstring& text) const;
    void EnableHatchPatternList(int enable);
    void SelectHatchPatternByName(const std::wstring& name);
    // Selects the FL row equal to m_strFL (caseless); the selection stays when there is none.
    void SelectHeightCombo() override;
    void ResetBaseAngleText() override;
    // kind 0 diameter, 1 width, 2 height: the member's whole size selected in its list, added
    // when missing.
    void SelectSizeCombo(int kind) override;
    // The 50 fixed FL heights; m_strFL becomes "300".
    void FillFLHeightList(host::StringList& heights);
    void ShowSizeFields(const std::wstring& division);
    // Enables or disables groups of controls, kinds 0 to 5.
    void EnableControls(int enable, int kind) override;
    void EndRouteDrawing();
    // Asks a vertical duct's end lengths or heights: 0 option off, 1 lengths, 2 heights.
    int AskStandLengths(int kind, double& lower, double& upper, double& lowerResult,
                        double& upperResult);

    // ---- floors and elevations (duct_floor_levels.cpp, duct_height_display.cpp) ----
    void UpdateHeightDisplay(int mode) override;
    // Every row of the model's FL list shifted by offset into rows; the shifted chosen row, empty
    // when none or while the window has no FL list.
    std::wstring OffsetHeightList(double offset, host::StringList& rows) const;
    void SelectFloorOfPart(host::ObjectId part);

    // ---- choices the duct engine takes over from picked parts (duct_view_choices.cpp) ----
    // The model's height reference chosen and shown in list 431: mode 0 centre, disabled; 1 top,
    // 2 centre, 3 bottom, enabled; any other mode only enables. keepEnable 1 leaves the enabled
    // state alone.
    void SetHeightReferenceMode(int mode, int keepEnable = 0);
    // Chooses row value - 1 of the height references (1 top, 2 centre, 3 bottom) when value > 0.
    void SetHeightReference(int value);
    // Type and material a part of an older library names by a kind index (0 一般, 1
    // ﾌﾚｷｼﾌﾞﾙ, 2 消音): 旧材質情報.ini in the route data folder, section shape + use, key 材質 +
    // index; type is the value's text between its first two backslashes, material the text after
    // the last. Both stay unchanged when the key is missing.
    void LookupOldMaterial(const std::wstring& shape, const std::wstring& use, int kindIndex,
                           std::wstring& type, std::wstring& material) const;

    // ---- the division, use, type and material cascade (duct_view_cascade.cpp) ----
    // Each level's choices come from the current project's duct systems (empty project in
    // bus-duct mode) or the parts library; a change at one level refills the levels below it and
    // applies the size table the four choices name. An empty level stops the refill there, leaving
    // the lower lists and members as they were. defaults: the W, H and D texts a size table
    // without a usable size falls back to.
    void ApplyDivision(const std::wstring& partsFolder, const tarvo::duct::DuctSizeDefaults& defaults,
                       const std::wstring& division);
    // The use is the chosen row of list 402: its code and name columns; useIndex and useText
    // (the list's text) are not read.
    void OnUseChanged(int useIndex, const tarvo::duct::DuctSizeDefaults& defaults,
                      const std::wstring& useText);
    // skip pointing to 1: stop after the hatching step (no size table, no refresh).
    void UpdateMaterialCombosByType(const tarvo::duct::DuctSizeDefaults& defaults,
                                    const int* skip = nullptr) override;
    void UpdateMaterialCombos(const tarvo::duct::DuctSizeDefaults& defaults,
                              const int* skip = nullptr) override;
    void OnSystemChanged(const tarvo::duct::DuctSizeDefaults& defaults, const int* skip = nullptr);
    // Reads the size table into fields and applies its height (the project's height of the
    // palette's choice, 0 in system mode, nothing while the engine holds the route height) and,
    // for 丸ダクト or 角ダクト as division, its sizes. An unreadable table changes nothing.
    void ApplyPartsTableDefaults(const std::wstring& sizeTable, const std::wstring& division,
                                 const tarvo::duct::DuctSizeDefaults& defaults,
                                 host::StringList& fields);
    // The route folder of the palette; with another bus-duct mode than when last recorded (and the
    // bus-duct option on) the division and use lists are reloaded and the division applied.
    void SetRouteFolder(const std::wstring& folder);
    // Re-selects division, use, type and material from the followed part's folder path, level by
    // level while the path has them. 1 when no path is saved, else 0.
    int RestoreSelectionFromPart();

    // ---- material lists (duct_view_material_lists.cpp) ----
    // kind empty: the material names of the chosen division, use (column 1) and type, none when
    // no use is chosen (first untouched). kind given: the divisions below that kind folder of the
    // standard-parts folder in its order-file order, and the first of them.
    void GetMaterialList(const std::wstring& kind, host::StringList& names, std::wstring& first);
    // Refills list 435 for the current choices and selects name (caseless), else the first; no
    // names: the list and m_strMaterial are emptied.
    void RefillMaterials(const std::wstring& name);
    // Selects name in list 435 (whole text, caseless), else the first item, whose text name then
    // takes; m_strMaterial takes the result. An empty list changes nothing.
    void SelectMaterial(std::wstring& name);

    // ---- division and use lists, size-table path (duct_view_use_list.cpp) ----
    // Fills the use list 402 with the use tables of division (in its order file's order, names
    // with "-" left out, only the project's uses when a project is current) and selects the one
    // whose use code (bus-duct mode: use name) equals wanted, ignoring case, else the first. The
    // use members follow; 402 is disabled when nothing is listed. Nothing changes without the
    // standard-parts setting.
    void LoadUseList(const std::wstring& division, const std::wstring& wanted);
    // Refills the part lists for a shape (division) and a use from the parts library: the shape
    // chosen in 401, its uses in 402 with use chosen (as LoadUseList), and the types and
    // materials of that use (as a use change) (duct_view_shape_use.cpp).
    void SetShapeUse(const std::wstring& shape, const std::wstring& use);
    // Customer variant RVM: the system records of the chosen division, use, type and material
    // read again into list 442, m_strSystem kept when listed (duct_view_shape_use.cpp).
    void LookupVariantData();
    // Fills the division list 401 from the current project and selects its first entry, then
    // runs the division change (direct: at once; else by notifying the palette).
    void LoadDivisionList(bool direct);
    // m_strPartsTable and path = the size table of the chosen division (401), use name (402),
    // type (430) and material (435); division = the chosen division. Returns 0.
    int BuildSizeTablePath(std::wstring& path, std::wstring& division);
    // m_strPartsTable = the size table of m_strDivision, m_strUse, m_strType and m_strMaterial.
    void MakeSizeTablePath();
    // Keeps in list 402 only the uses whose first type and material have a readable product
    // file (.pro) with a field, that field becoming the use code; selects the first.
    void FilterUseCombo(const std::wstring& partsFolder, const std::wstring& division);
    // The use code (column 0) and use name (column 1) of row row of list 402; empty for a bad
    // row or a row added without a code.
    std::wstring GetUseCode(int row) const;
    std::wstring GetUseName(int row) const;
    // Empties list 402 and adds (code, name) rows in order.
    void SetUseRows(const host::StringList& codes, const host::StringList& names);

    // ---- size, height and riser lists (duct_view_size_lists.cpp) ----
    // "100" to "500" (with "0" first for オルムンド); m_strSizeD becomes "150" ("0").
    void FillDiameterList(host::StringList& list);
    // "100" to "2500" by 25, then "2550", "2600", "2650" (with "0" first for オルムンド); W
    // becomes "400" and H "300" ("0" for オルムンド).
    void FillWidthSizeList(host::StringList& list);
    void FillHeightSizeList(host::StringList& list);
    // "無", "有", "45".
    void FillRiserChoices(host::StringList& list);
    // DuctView_SelectOrInsertNumber on list listId of the palette; -1 without the list.
    int SetSizeText(int listId, const std::wstring& text, int decimals);
    // Cleans up the text typed into list 405, 406, 409, 410 or 460 when it loses the focus.
    void CommitSizeText(int listId);
    // m_nRiserStyle and the caption of button 439 for a popup entry (kind, choice), caseless;
    // an unknown pair changes nothing.
    void SetLevelFittingStyle(const std::wstring& kind, const std::wstring& choice);

    // ---- duct-system records of the customer variant RVM (duct_view_systems.cpp) ----
    // Refills the system records and list 442 (mode 0 keeps m_strSystem when listed, 1 takes
    // the first, others leave the list); without records 442 is emptied and disabled.
    void UpdateSystemCombo(int mode);
    // The system names shown through the model's system list, chosen (else the first) chosen.
    void ShowSystemNames(const std::wstring& chosen);
    // The layer, colour and height of the record keyed division + use + type + material + system
    // (exact); true when found. The outputs stay as they were otherwise.
    bool FindSystemRecord(const std::wstring& division, const std::wstring& use,
                          const std::wstring& type, const std::wstring& material,
                          const std::wstring& system, const host::StringList& keys,
                          const host::StringList& names, const host::StringList& layers,
                          const host::StringList& colors, const host::StringList& heights,
                          std::wstring& layer, std::wstring& color, std::wstring& height) const;
    // The current record's height into m_strFL and list 406, unless the engine holds the route
    // height.
    void ApplySystemRecord();

    // ---- the list-change handler (duct_view_list_change.cpp) ----
    // Takes the new value of list listId into its member, normalises number texts, converts FL
    // for a new height reference and hands the four choice lists and the system list to the
    // cascade. Nothing at all without the standard-parts setting; other ids do nothing.
    void OnListChanged(int listId);

    // ---- the palette's buttons (duct_view_buttons*.cpp and the files of the larger ones) ----
    // Every command message of the palette, in order: the controls into the members, the list
    // notifications (OnComboNotify), the button switch (HandleButton), the hand-over to the main
    // dialog bar, then the buttons' own handlers (HandleButtonMap); the host dialog's own handling
    // follows in OnMessage. Returns 0.
    host::LResult OnCommand(host::WParam wParam, host::LParam lParam);
    // Acts only when wParam is a click (notification 0) of a control from 235 to 453.
    void HandleButton(host::WParam wParam);
    // The handlers that run after the switch for the buttons 413 to 498 and for a new EL choice.
    void HandleButtonMap(host::WParam wParam);
    // 416 (direction 1) and 417 (-1): FL raised or lowered by one 90-degree rise.
    void RaiseByRightAngle(int direction);
    // The new FL value into m_strFL and list 406, then the height display follows.
    void ApplyRaisedFL(double value);
    // 235: the linked section of the plan, made or rebuilt.
    void OnLinkedSectionButton();
    // 236: the route being drawn moves to the other side of its plan/section pair.
    void OnPlanSectionSwitch();
    // 237: opens or folds away the linked-section row.
    void OnFoldLinkedSection();
    // 447: the corner angle of an arbitrary linked section from a picked reference line.
    void OnCornerAngleButton();
    // 439: the popup of riser-connection fittings under the button.
    void OnRiserPopupButton();
    // The folder of riser-connection fittings for the palette's division and connect shape
    // (below the system folder); empty when the combination has none.
    std::wstring RiserPopupFolder() const;
    // 437: the size advice taken into the engine and the size lists.
    void OnSizeAdviceButton();
    // The outside size-advice exchange: W, H, D, S100 and S117 texts, emptied first and then
    // the answer's checked fields; 1 when a rectangular duct's answer was read, 0 for a round
    // duct's or when there was no answer to read, -1 when the advice program was missing or
    // refused, could not be started or ran past its time limit.
    int RequestSizeAdvice(std::wstring& width, std::wstring& height, std::wstring& diameter,
                          std::wstring& s100, std::wstring& s117);
    // The 18 numbers of the advice parameter file "DuctSizePara.txt" of the advice folder over
    // values (values 1-9 for round ducts, 10-18 for rectangular ones); what the file does not
    // give keeps what values held.
    void ReadSizeAdviceParameters(std::array<double, 18>& values) const;
    // 440: the section drawing rebuilt once the document is quiescent.
    void OnSectionRebuildButton();

    // The hatching pattern of the current choice: pattern index of list 436 (duct_view_hatch.cpp).
    void FillHatchPatterns(int patternIndex);

    // ---- the window: creation, initialisation, keys and messages (duct_view_window.cpp,
    // duct_view_init.cpp, duct_view_messages.cpp, duct_view_drag.cpp) ----
    // The lists made at run time (401, 402, 404 and the popup list 2600) and the tooltips, once
    // the window itself exists. 0, or -1 when the default creation failed.
    host::LResult OnCreate(host::Message& m);
    // Enter never closes the palette.
    void OnAccept() override;
    // Escape and the close box hide the palette; the object and its state stay.
    void OnDismiss() override;
    // Enter and Escape go on to the focused control as ordinary keys.
    bool PreTranslate(host::Message& m) override;
    // The palette's own messages (drag notifications, route style, documents, popup, keep
    // focus); false leaves m to the rest of OnMessage.
    bool OnPaletteMessage(host::Message& m, host::LResult& result);
    int OnDragPoint(dragdata* drag);
    int OnDragAccept(dragdata* drag);
    int OnDragCancel(dragdata* drag);
    int OnDragEntity(dragdata* drag);
    int OnDragUndo(dragdata* drag);
    int OnDragHeightPick(dragdata* drag);
    int OnDragOption(dragdata* drag);
    int OnDragWindowMessage(dragdata* drag);
    int OnRefreshRouteStyle();
    int OnDocumentActivated(host::WParam wParam);
    int OnPopupChoice(host::WParam wParam);
    int OnPopupClosed();
    std::unique_ptr<host::ToolTip> m_toolTip;
    std::unique_ptr<host::ListView> m_popupList;
    std::vector<std::uintptr_t> m_buttonIcons;  // the icons the buttons show, destroyed with the palette
    bool m_bStartState = true;

    // ---- pictures, title and view switching (duct_view_pictures.cpp, duct_view_title.cpp,
    // duct_view_view_switch.cpp) ----
    // Fills the connect-shape icon list 404 from the drawings of the system folder's ダクト形状
    // folder: 1 when filled, 0 (list left empty) without the system folder or without Shape1 or
    // Shape3.
    int FillConnectShapes();
    // Paints the chosen hatching pattern's preview (A.dxf of the route folder when hatching is
    // off for the current type) into static 390 and sets whether list 436 may be used.
    void DrawHatchPreview();
    // The palette set's name (else the window caption): "ﾀﾞｸﾄ", or "ﾊﾞｽﾀﾞｸﾄ" in bus-duct mode.
    void UpdatePaletteTitle();
    // Check 448: caption "L" and elbow side 1 when checked, "R" and 0 otherwise.
    void SyncElbowSide();
    // Buttons 416 to 419 together.
    void EnableRiseDropButtons(int enable);
    void EnableRiseButtons(int enable) { EnableRiseDropButtons(enable); }
    // The eight 3D continuation values (m_engineDoubles) back to 0: a route drag starts.
    void ClearContinuation3D();
    // A combo notification of the command parameter: selection change, focus lost or edit
    // change go to their handlers, the rest is ignored. Always 1.
    int OnComboNotify(unsigned commandParam);
    // The mouse of a route drag moved into another document: a plan/section pair with the route
    // continuing from an axis-parallel piece (or a stand duct) switches plan and section.
    void OnDragOverOtherDocument(host::Document* current, host::Document* other);
    // Applies the pending part selection and, when there was one, starts drawing with it.
    void ContinueWithPendingPart();
    // A duct part picked in another palette: 1 when applied to the palette's running drawing, 0
    // when the palette was opened by commands; -1 refused (a path leading out of the library).
    int OpenWithPartPath(const std::wstring& partPath, int doubleLine);

    // ---- records of the parts the palette makes itself (duct_part_records.cpp) ----
    // Called in this order right after the part joined its route group.
    // KX_LINK of kind 2 from the palette's division, use and line settings; a continued part
    // (continued or second non-zero) takes the link text the engine holds of the picked route
    // piece when there is one. routeKind 2 writes the full record, any other the short one.
    void WritePartLink(host::ObjectId part, int routeKind, int continued, int second,
                       int doubleLine) const;
    // KX_ATTR from the first record of the attribute template: heights, sizes, line settings,
    // use, type and material of the palette. The start height written (S401 read as a number, 0
    // when empty or when nothing was written).
    double WritePartAttributes(host::ObjectId part, const std::wstring& templateFile) const;
    // KX_DUCTPARA: the engine's current parameter list unchanged; nothing when it is empty.
    void WritePartParameters(host::ObjectId part) const;

    // ---- members of the window alone (the state's are in DuctPaletteModel) ----
    int m_nShapeVariant = 0;
    int m_engineValueA = -1;  // engine work values
    int m_engineValueB = 1;
    std::wstring m_strAppliedDivision;
    std::wstring m_strHeightReference;
    int m_nFoldHeight = 0;
    host::ObjectId m_pendingObjectId{};
    host::Point3d m_pendingPoint{};
    int m_savedAutoRollup = 0;
    int m_nHeightMode = 2;
    host::StringList m_engineTextsA;
    host::StringList m_engineTextsB;
    bool m_bFollowDocuments = true;
    int m_bStandPending = 0;
    int m_nHatchKind = 0;
    std::wstring m_strHatchPreview;
    std::wstring m_strAdviceFolder;
    host::StringList m_floorNames;
    host::StringList m_floorHeights;
    // The duct system records of the project: names, keys, layers, colours, heights and three
    // further columns.
    host::StringList m_systemNames;
    host::StringList m_systemKeys;
    host::StringList m_systemLayers;
    host::StringList m_systemColors;
    host::StringList m_systemHeights;
    host::StringList m_systemColumns[3];
    double m_engineDoubles[8] = {};  // engine work values; the first two lock the floor lists
    double m_engineMeasures[3] = {};
    host::Point3d m_enginePoints[2]{};
    host::Vector3d m_engineVector{};
    host::ObjectIdList m_engineIdsA;
    host::ObjectIdList m_engineIdsB;
    double m_dStandLower = -1200.0;
    double m_dStandUpper = 4000.0;
    host::PointPx m_ptCursor{};  // the duct size dialog opens there
    // Column 0 of the use list 402: the use code of each row, by the row's item data (row data
    // k + 1 names entry k); list 402 shows column 1, the use name.
    host::StringList m_useCodes;
    // Presses of 440 posted again while the section drawing was busy; a press by the user starts
    // from 0.
    int m_nRebuildRetries = 0;
    bool m_bRebuildRetry = false;
};

// Puts a whole-number size into list listId of palette: the value's integer (fallback's when it
// is 0 and a fallback is given) printed "%d" into member, added to the list in value order and
// selected. 0, or -1 when the list is missing.
int DuctView_SetIntegerCombo(CDuctView* palette, int listId, const std::wstring& valueText,
                             std::wstring& member, const wchar_t* fallback);

// The open palette's LoadDivisionList with the direct flag; nothing without a palette window.
// Called when the current project changes.
void DuctView_ReloadDivisionList();
// Forms the size table of the palette's choice into the shared manager path and shows its
// attributes in the design manager's grid when the manager is open on its duct tables.
void DuctView_ShowSizeTableInManager();

// Removes every occurrence of the standard-parts folder ([環境設定] 標準部品) from path, both
// taken in upper case (so the rest of path is upper case too); without the setting path stays.
void DuctView_StripPartsFolder(std::wstring& path);
