// The duct palette's state: the user's choices (division, use, type, material, sizes, height,
// floor and elevation), the line settings and the route being drawn, as the duct engine, the duct
// commands and the placement routines read and write them. CDuctView owns it (as its state part)
// and binds its controls to it; engine code includes this header, never the window's. The lists
// and texts it holds (ModelList, ModelText) and its check boxes (ModelCheck) live here and the
// window only shows them: the engine asks the window nothing. What the window is to show it
// tells through DuctPaletteDisplay, which the palette binds when it is made; a model made in
// code has none. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "tarvo/duct/state/duct_palette_list.h"
#include "tarvo/duct/state/duct_palette_window.h"

#include <string>

namespace host {
class Document;
}  // namespace host
class CDrag;

namespace tarvo::duct {

// The drag limit of the route being drawn: while active, a cursor nearer to basePoint than
// limitDistance is held at limitPoint. The arm lengths of the last fitting and of an elbow of the
// palette's angle are kept beside it.
struct DuctDragLimit {
    int active = 0;
    host::Point3d basePoint;
    host::Point3d limitPoint;
    double limitAngle = 0.0;
    double limitDistance = 0.0;
    double fittingArm = 0.0;
    double elbowArm = 0.0;
    double elbowAngleDeg = 90.0;  // the palette's elbow angle
};

struct DuctPaletteModel {
    // The window this state belongs to, told what to show; set by the palette when it is made,
    // null for a model made in code.
    DuctPaletteDisplay* m_pDisplay = nullptr;

    // ---- the model's answers, and the window's routines (duct_palette_window.h): without a
    // window they change only the model ----
    // The height reference of list 431: its chosen row + 1 (kReferenceTop, kReferenceCentre,
    // kReferenceBottom); 0 when nothing is chosen.
    int GetHeightReference() const { return m_heightReferenceList.Chosen() + 1; }
    // 1 when the single/double-line check is checked (double-line drawing), the model's.
    int IsToolCheckOn() const { return m_bDoubleLine ? 1 : 0; }
    // "-<name>" of the flexible (type row 1) or silencer flexible (row 2) type when a division
    // other than the first is chosen; empty otherwise.
    void GetFlexSuffix(std::wstring& suffix) const;
    // The first row of the type (material) list beginning with text, caseless; -1 none.
    int FindDuctType(const std::wstring& text) const;
    int FindMaterial(const std::wstring& text) const;
    // The chosen row's text of the type (material) list; empty when none is chosen.
    void GetDuctTypeText(std::wstring& text) const;
    void GetMaterialText(std::wstring& text) const;
    int GetConnectShapeIndex() const;
    int GetConnectShapeCount() const;
    // The chosen row of the model's list of field (-1 none or no such list), the text of one of
    // its rows, the chosen row's text and the text its field shows (or the text the model holds
    // of field); empty for a field the model holds nothing of.
    int FieldRow(DuctPaletteField field) const;
    std::wstring FieldItemText(DuctPaletteField field, int row) const;
    std::wstring FieldSelection(DuctPaletteField field) const;
    std::wstring FieldText(DuctPaletteField field) const;
    // Whether the model's check box of field is checked; false for any other field.
    bool FieldChecked(DuctPaletteField field) const;
    // The row of the model's list of field equal to text exactly; -1 none.
    int FindFieldRow(DuctPaletteField field, const std::wstring& text) const;
    // Chooses text in the FL list, adding it in the list's number order when absent (the first
    // row when it still cannot be found), makes it the FL and has the window show the list; row
    // is the row chosen. Whether the list held the text already.
    bool ShowHeight(const std::wstring& text, int& row);
    // The FL list shown by the window; any list or text the model holds (ModelList,
    // ModelText) shown.
    void ShowHeightList();
    void ShowField(DuctPaletteField field);
    // The rise/drop fitting button's caption set in the model and shown by the window.
    void ShowRiserCaption(RiserCaption caption);
    // The list of field the model holds (Division, Use, Type, Material, FL, HeightReference,
    // Floor, EL, Riser, System, HatchPattern, EqualWidth, ViewDirection, ConnectShape); null for
    // a field the model holds no list of.
    // The field routines above answer and change such a list here, never asking the window.
    DuctPaletteList* ModelList(DuctPaletteField field);
    const DuctPaletteList* ModelList(DuctPaletteField field) const;
    // The text of field the model holds (LevelInterval); null for any other field. FieldText and
    // SetFieldText read and set it here.
    std::wstring* ModelText(DuctPaletteField field);
    const std::wstring* ModelText(DuctPaletteField field) const;
    // The state of the check box of field the model holds (DoubleLine, HopperElbow, ElbowKind,
    // EqualConnect, SideSwitch, UpDownSwitch, EnlargeRadio, ReduceRadio); null for any other
    // field. FieldChecked and CheckField read and set it here.
    bool* ModelCheck(DuctPaletteField field);
    const bool* ModelCheck(DuctPaletteField field) const;
    void SelectSizeCombo(int kind);
    void SelectHeightCombo();
    void EnableControls(int enable, int kind);
    void SetShapePicture(int kind);
    // Chooses text exactly in the type (material) list, else its first row, and shows it; the
    // chosen text becomes m_strType (m_strMaterial). An empty list keeps the member, but for a
    // model no window shows, which takes text as it is.
    void SetTypeText(const std::wstring& text);
    void SetMaterialText(const std::wstring& text);
    void UpdateMaterialCombosByType(const DuctSizeDefaults& defaults, const int* skip = nullptr);
    void UpdateMaterialCombos(const DuctSizeDefaults& defaults, const int* skip = nullptr);
    void ResetBaseAngleText();
    void UpdateHeightDisplay(int mode);
    // The display's field routines (DuctPaletteDisplay); AddFieldRow -1 without a window.
    void SelectFieldRow(DuctPaletteField field, int row);
    void EnableField(DuctPaletteField field, bool enable);
    void CheckField(DuctPaletteField field, bool checked);
    void SetFieldText(DuctPaletteField field, const std::wstring& text);
    int AddFieldRow(DuctPaletteField field, const std::wstring& text);
    int AddFieldNumber(DuctPaletteField field, const std::wstring& text, int formatMode);
    int SetFieldNumber(DuctPaletteField field, const std::wstring& text, int decimals);
    void TakeFieldChange(DuctPaletteField field);
    void ShowModelValues();
    // Chooses the row of the view-direction list showing letter (caseless) or the arrow of a
    // letter A to D, adding letter when neither is listed, and has the window show the list.
    void SelectViewDirection(const std::wstring& letter);
    void RequestRouteStyleRefresh();
    void CopyChoicesToBar();

    double GetCurrentFloorLevel() const { return m_dFloorLevel; }
    double GetFloorLevel(double height) const { return m_dFloorLevel + height; }
    // The elevation of a height above the current floor, at the decimals of the settings.
    std::wstring GetElevationText(const std::wstring& heightText) const;
    void SetAngleUnlocked(bool unlocked) { m_bAngleUnlocked = unlocked; }
    void SetELText(const std::wstring& text) { m_strEL = text; }
    void SetFLText(const std::wstring& text) { m_strFL = text; }
    void SetHeightText(const std::wstring& text) { m_strFL = text; }

    // ---- members, in the palette's order ----
    std::wstring m_strSizeD;
    std::wstring m_strFL;
    // The FL list 406 the window shows: its heights, the chosen row and its field's text. The FL
    // the engine works with is m_strFL; the list is what the user chooses it from.
    DuctPaletteList m_flList;
    // The references of the FL in list 431 (上端, 中心, 下端) and the one chosen.
    DuctPaletteList m_heightReferenceList;
    std::wstring m_strSizeW;
    std::wstring m_strSizeH;
    void* m_pfnSavedSSGet = nullptr;  // the selection hook current when drawing started
    std::wstring m_strUse;
    // The use names of list 402 (the palette keeps their codes) and the one chosen; m_strUse is
    // the use the palette last applied.
    DuctPaletteList m_useList;
    std::wstring m_strRiser;
    // The rise choices of list 403 (無, 有, 45) and the one chosen; m_strRiser is its text.
    DuctPaletteList m_riserList;
    std::wstring m_strConnectShape;
    // The connect shapes of list 404 by the names of their pictures, and the one chosen: its row
    // is the drag mode (0 直付, 1 二又, 2 the fourth shape).
    DuctPaletteList m_connectShapeList;
    std::wstring m_strDivision;
    // The divisions of list 401 (角ダクト, 丸ダクト ...) and the one chosen; m_strDivision is the
    // division the palette last applied.
    DuctPaletteList m_divisionList;
    // The route-in-progress record starts here.
    host::ObjectIdList m_routePieceIds;
    host::ObjectIdList m_routeGroupIds;
    std::wstring m_strPartsTable;
    std::wstring m_strUseCode;
    int m_nLevelChange = 0;
    int m_nRiserStyle = 1;
    std::wstring m_strRiseHeight;
    host::ObjectIdList m_engineIds;
    std::wstring m_strSingleLineWeight;
    std::wstring m_strDoubleLineWeight;
    std::wstring m_strSingleLinetype;
    std::wstring m_strDoubleLinetype;
    CDrag* m_pDrag = nullptr;
    host::Document* m_pAwaitedDocument = nullptr;
    std::wstring m_strPendingCommand;
    std::wstring m_strType;
    std::wstring m_strMaterial;
    // The types of list 430 and the materials of list 435 offered for the chosen division and
    // use, and the ones chosen; m_strType and m_strMaterial are those the palette last applied.
    DuctPaletteList m_typeList;
    DuctPaletteList m_materialList;
    int m_nStandKind = 0;
    std::wstring m_strHatchPattern;
    // The hatch patterns of list 436 by their shown names, and the one chosen; m_strHatchPattern
    // is the pattern the route hatches with.
    DuctPaletteList m_hatchList;
    // The ratios of an even connection offered in list 407 (均等, 1:2:1), the one chosen and the
    // text its field shows (a ratio chosen or a spacing typed). Empty while the palette offers
    // no even connection.
    DuctPaletteList m_equalWidthList;
    int m_bRightAngle = 0;
    std::wstring m_strSystem;
    // The system names of the customer variant RVM and the one chosen; m_strSystem its text.
    DuctPaletteList m_systemList;
    std::wstring m_strFloor;
    // The floors of the current project in list 443 and the one chosen.
    DuctPaletteList m_floorList;
    double m_dFloorLevel = 0.0;
    std::wstring m_strEL;
    // The elevations of list 460 (the FL rows plus the chosen floor's level) and the one chosen.
    DuctPaletteList m_elList;
    // Carried over for the route drag: the two stored 3D rotation values, the stored vertical
    // offset and the reference side of the duct (1 left edge, 2 centre, 3 right edge).
    double m_stored3dRotation[2] = {0.0, 0.0};
    double m_dStoredVerticalOffset = 0.0;
    int m_nReferenceSide = 2;
    std::wstring m_strRouteFolder;
    bool m_bAngleUnlocked = false;
    double m_outletParams[3] = {0.0, 90.0, 0.0};
    // The height change the route drag has still to carry into the pieces of a sloped route:
    // set by the drag code, cleared when a drag starts, increased by the sloped-piece update.
    double m_dPendingHeightChange = 0.0;
    // The riser-connection counter (advanced by button 439) and its value when the connection
    // prompt was last printed.
    int m_nRiserConnect = 0;
    int m_nRiserConnectShown = 0;
    // Set by the drag updates on a route piece while 3DRAISESPECIALLY is on: the route being
    // drawn is raised by a 3D rotation.
    int m_n3DRaise = 0;
    // The branch-mode counter (advanced by button 429, back to 0 at 60, reset at a drag start);
    // the route preview takes it modulo 2, 3 or 4.
    int m_nBranchMode = 0;
    // Kept while a route is drawn: the next piece is held clear of the last fitting (the drag
    // limit), the route's level differs from the part it continues from, and the half-height
    // step by which a rectangular route continuing from a round part is moved.
    DuctDragLimit m_dragLimit;
    int m_nLevelChangeFlag = 0;
    double m_dHalfHeightOffset = 0.0;
    // The section directions of list 265 (the four arrows, and the free direction where the
    // options offer it) and the one chosen; its text is the view direction the engine reads.
    DuctPaletteList m_viewDirectionList;
    // The single/double-line check 412: the route is drawn double-line while it is checked.
    bool m_bDoubleLine = false;
    // The switches of the fittings: check 421 (a small turn drawn as an elbow, or the hopper
    // elbow), check 446 (a same-size elbow with a hopper) and the even connection 498.
    bool m_bHopperElbow = false;
    bool m_bElbowKind = false;
    bool m_bEqualConnect = false;
    // The elbow side switch 448 (checked: L), the up/down switch 452 and the reducer-length
    // radios of the customer variant RVM (458 拡大, 459 縮小).
    bool m_bSideSwitch = false;
    bool m_bUpDownSwitch = false;
    bool m_bEnlargeRadio = false;
    bool m_bReduceRadio = false;
    // The caption of the rise/drop fitting button 439.
    RiserCaption m_riserCaption = RiserCaption::Middle;
    // The interval of the reference lines of a linked section (edit 269), in mm as typed.
    std::wstring m_strLevelInterval;
    // The linetypes the palette offers for hidden lines, in list order.
    host::StringList m_linetypeNames;
};

// The division the palette shows: the chosen row of its division list, or the member while the
// list is empty.
std::wstring ShownDivision(const DuctPaletteModel& palette);

// The state of the one duct palette; null until the palette is made (duct_palette_owner.h
// binds it).
DuctPaletteModel* CurrentDuctPalette();
void BindCurrentDuctPalette(DuctPaletteModel* palette);

}  // namespace tarvo::duct
