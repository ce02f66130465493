// The duct palette's state: the user's choices (division, use, type, material, sizes, height,
// floor and elevation), the line settings and the route being drawn, as the duct engine, the duct
// commands and the placement routines read and write them. CDuctView owns it (as its state part)
// and binds its controls to it; engine code includes this header, never the window's. What only
// the window knows (a list's selection, a check box) the engine asks through DuctPaletteWindow,
// which the palette fills when it is made. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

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

// Height references (list 431 row + 1), as DuctPaletteWindow::GetHeightReference answers them.
inline constexpr int kReferenceTop = 1;
inline constexpr int kReferenceCentre = 2;
inline constexpr int kReferenceBottom = 3;

// The palette fields whose shown text the engine reads from the window.
enum class DuctPaletteField { Division, Use, Type, Material, FL, Floor, EL, ViewDirection };

// What the engine asks of the palette window behind a DuctPaletteModel: values the window keeps
// in its controls only. The palette implements it and binds itself to its state when made.
class DuctPaletteWindow {
public:
    // The window itself exists (the palette object may live before and after its window).
    virtual bool HasWindow() const = 0;
    // Whether the window has the field's control.
    virtual bool HasField(DuctPaletteField field) const = 0;
    // The selected entry of the field's list; empty when nothing is selected or there is no list.
    virtual std::wstring FieldSelection(DuctPaletteField field) const = 0;
    // The text of the field's control.
    virtual std::wstring FieldText(DuctPaletteField field) const = 0;
    // The height reference of list 431: its chosen index + 1 (1 top, 2 centre, 3 bottom); 0
    // when nothing is chosen or without the list.
    virtual int GetHeightReference() const = 0;
    // 1 when check 412 is checked (double-line drawing).
    virtual int IsToolCheckOn() const = 0;
    // "-<name>" of the flexible (type index 1) or silencer flexible (2) type when a division other
    // than the first is chosen; empty otherwise.
    virtual void GetFlexSuffix(std::wstring& suffix) const = 0;
    // Type and material a part of an older library names by a kind index (0 一般, 1
    // ﾌﾚｷｼﾌﾞﾙ, 2 消音): 旧材質情報.ini in the route data folder, section shape + use, key 材質 +
    // index; type is the value's text between its first two backslashes, material the text after
    // the last. Both stay unchanged when the key is missing.
    virtual void LookupOldMaterial(const std::wstring& shape, const std::wstring& use,
                                   int kindIndex, std::wstring& type,
                                   std::wstring& material) const = 0;

protected:
    ~DuctPaletteWindow() = default;
};

struct DuctPaletteModel {
    // The window this state belongs to; set by the palette when it is made.
    const DuctPaletteWindow* m_pWindow = nullptr;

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
    std::wstring m_strSizeW;
    std::wstring m_strSizeH;
    void* m_pfnSavedSSGet = nullptr;  // the selection hook current when drawing started
    std::wstring m_strUse;
    std::wstring m_strRiser;
    std::wstring m_strConnectShape;
    std::wstring m_strDivision;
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
    int m_nStandKind = 0;
    std::wstring m_strHatchPattern;
    int m_bRightAngle = 0;
    std::wstring m_strSystem;
    std::wstring m_strFloor;
    double m_dFloorLevel = 0.0;
    std::wstring m_strEL;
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
    // The linetypes the palette offers for hidden lines, in list order.
    host::StringList m_linetypeNames;
};

// The division the palette shows: the selection of its division list, or the member without
// the list.
std::wstring ShownDivision(const DuctPaletteModel& palette);

// The state of the one duct palette; null until the palette is made (duct_palette_owner.h
// binds it).
DuctPaletteModel* CurrentDuctPalette();
void BindCurrentDuctPalette(DuctPaletteModel* palette);

}  // namespace tarvo::duct
