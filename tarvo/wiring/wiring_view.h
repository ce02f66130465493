// CWiringView: the wiring palette (template 503, palette set "配線"), the one window a wiring
// route is drawn from. It holds the current wire kind (category, division and use of the wiring
// folder "\経路\配線" below the standard-parts folder), the height, the bend shape and radius, the
// end part and the switches of equal connection and branch marks; the wiring commands and the
// engine read its fields and controls. One per process, made on first use. Main thread only.
#pragma once

#include "tarvo/wiring/equipment_wire_preview.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/ui/dialog.h"
#include "host/ui/geometry_px.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CJComboBox;
class CIconComboBox;
class CFooButton;
class CMyListCtrl;

namespace host {
class ToolTip;
}

class CWiringView : public host::Dialog {
public:
    explicit CWiringView(host::Window* parent = nullptr);
    ~CWiringView() override;

    bool OnInit() override;
    // Enter and Escape never close the palette; Cancel hides it.
    void OnAccept() override;
    void OnDismiss() override;
    bool PreTranslate(host::Message& m) override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // Refills the category list from the wiring folder and chooses its first entry; with refresh
    // the division and use lists are refilled, the kind refreshed and the height taken from the
    // project, else the palette hears the category's selection change.
    void ReloadWiringCategories(bool refresh);
    // Empties the division (use) list and fills it with items, the first chosen; false for none.
    bool FillDivisionCombo(const host::StringList& items);
    bool FillTypeCombo(const host::StringList& items);
    // The division list (from 291) or the use list (from 265) refilled for the current choice.
    void RefillWiringKindLists(int controlId);
    // The chosen kind made current (message 0x2400): its wire table and folder, line weight and
    // linetype of the kind's ".pro" file, layer and colour of the route-layer table.
    void RefreshKind();
    // The height of the chosen kind from the project, added to the height list and chosen.
    void SetWiringHeightFromProject();
    // The height of a picked program part becomes the palette's height.
    void PickHeightFromDrawing();
    // The whole height picked goes into the height list, the palette notified, unless the list
    // shows that height already (then nothing happens).
    void TakePickedHeight(int height);
    // The system mode applied: the height fixed at "0" and its controls off, or on again.
    void EnableWiringHeightField();
    // The part pop-up of button 238 (riser parts of "経路\配線立管\") or 240 (the parts of the
    // current cast-in part's folder): its entries listed, the owner noted and the palette set's
    // auto roll-up saved and switched off, and the list (2600) shown in a pop-up window under the
    // button. False when the folder has no part drawings.
    bool OpenPartPopup(int ownerButton);
    // Message 0x4800: the entry chosen in the pop-up of ownerButton. From 238 the chosen part
    // becomes the other part (mode 0) and KX_WIRING_OTHER is sent; from 240 its table is stored
    // as the cast-in part (KxConfig.ini 打込配管) and the button follows it. An index outside the
    // pop-up's entries is ignored.
    void TakeChosenPart(int ownerButton, int index);
    // Message 0x4801: the palette set's auto roll-up as it was before the pop-up opened.
    void RestoreAutoRollup();
    // Button 240 shown when the cast-in part's table resolves, its table kept and its picture
    // made from the part's drawing ("<table's base name>-01.dxf" beside the table).
    void UpdateCastInConduitButton();
    // Whether 240 is the owner-drawn split button (its right-click menu is then not offered).
    bool CastInIsSplitButton() const;
    const host::StringList& PopupPaths() const { return m_popupPaths; }
    CMyListCtrl* PartList() const { return m_partList.get(); }
    // The chosen texts of the three kind lists.
    std::wstring CategoryText() const;
    std::wstring DivisionText() const;
    std::wstring UseText() const;
    CJComboBox* KindList(int controlId) const;

    // ---- the palette record ----
    double m_dRadius = 150;
    double m_dAngle = 90;
    double m_dOffset = 0;
    std::wstring m_strSpecCsv;     // the wire table of the chosen kind
    std::wstring m_strSpecFolder;  // the division folder of the chosen kind
    std::wstring m_strLineType;    // linetype of the kind, painted into 320
    std::wstring m_strBranchSymbol = L"RBM";
    std::wstring m_strConduitCsv;
    host::StringList m_endPartFiles;
    host::ObjectIdList m_ids;
    host::ObjectIdList m_groupIds;
    host::ObjectIdList m_madeIds;
    int m_nMode = 0;
    int m_bNoRecords = 0;
    int m_nAutoRollup = -1;
    int m_bAngleLock = 0;  // -1 on, 0 off
    int m_bHasRBranch = 0;
    void* m_pDrag = nullptr;  // the running wiring drag; null while none runs
    // The equipment drag (modes 1-3): the points of m_ids, the directions of the row-direction
    // list, the chosen one's index, the extents of the picked parts, the row rule (m_nSide
    // positive: rows follow the direction; negative: one row along m_nRowAngle, 0 or 90) and the
    // rows kept between cursor moves.
    std::vector<host::Point3d> m_pts;
    std::vector<double> m_dirs;
    int m_nDir = 0;
    host::Point3d m_frame[2];
    int m_nSide = 1;
    int m_nRowAngle = 0;
    tarvo::wiring::EquipmentWiringRows m_rows;
    // The pattern table's rows (read once by the route command), the pattern group the drag
    // offers (-1 none) and the chosen pattern's row (-1 none).
    std::vector<host::StringList> m_patternRows;
    bool m_patternsRead = false;
    int m_nPatternGroup = -1;
    int m_nPattern = -1;

private:
    host::LResult OnCreateWindow(host::Message& m);
    // The category list filled from the wiring folder, its first entry chosen, nobody told.
    void FillCategories();
    void OnCommandMessage(int controlId, int notification);
    void OnButton(int controlId);
    void OnFieldLeft(int controlId);
    void OnHeightLeft(bool listChosen);
    void SelectHeight(const std::wstring& wholeText);
    void AddTips();
    void SetButtonIcons();
    void AddOptionControls();
    void PaintLineType();
    // A right click on the cast-in button: the one-item menu 打込配管形状変更, which opens the
    // cast-in pop-up; nothing when the cast-in part does not resolve.
    void OnCastInContextMenu(host::PointPx screen);

    std::unique_ptr<host::ToolTip> m_toolTip;
    std::unique_ptr<CJComboBox> m_cmbCategory;
    std::unique_ptr<CJComboBox> m_cmbDivision;
    std::unique_ptr<CJComboBox> m_cmbType;
    std::unique_ptr<CIconComboBox> m_cmbEndPart;
    std::unique_ptr<CFooButton> m_btnConduit;  // 240, the split button of the cast-in part
    std::unique_ptr<CMyListCtrl> m_partList;   // 2600, the pop-up part list of 238 and 240
    std::vector<std::uintptr_t> m_buttonIcons;
    std::vector<std::uintptr_t> m_partIcons;  // the end-part list's pictures
    host::StringList m_popupPaths;            // the pop-up's entries' drawings, in list order
    int m_popupOwner = 0;                     // 238 or 240
};

namespace tarvo::wiring {

// The palette while its window exists; null otherwise.
CWiringView* WiringPalette();

}  // namespace tarvo::wiring
