// CBoxView: the box-route palette (dialog 970, palette set "桝"): what the next box route is made
// of (division and use of the route kind, pipe material and diameter, slope, invert level and its
// reference, pit connect shape and size, single or double line) and the state the box-route
// drawing shares with it. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"
#include "host/ui/dialog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {
class ToolTip;
}  // namespace host
class CJComboBox;
class CIconComboBox;
class CDrag;

class CBoxView : public host::Dialog {
public:
    explicit CBoxView(host::DialogTemplate dialogTemplate, host::Window* parent = nullptr);
    ~CBoxView() override;
    CBoxView(const CBoxView&) = delete;
    CBoxView& operator=(const CBoxView&) = delete;

    bool OnInit() override;
    // OK does nothing and Cancel only hides the palette; Enter and Escape reach the focused
    // control.
    void OnAccept() override;
    void OnDismiss() override;
    bool PreTranslate(host::Message& m) override;
    host::LResult OnMessage(host::Message& m) override;

    CJComboBox* DivisionList() const { return m_divisionList.get(); }
    CJComboBox* UseList() const { return m_useList.get(); }
    CIconComboBox* ShapeList() const { return m_shapeList.get(); }

    // The division (353) and the use's file name (354, column 2) selected; empty without one.
    std::wstring SelectedDivision() const;
    std::wstring SelectedUse() const;
    // Whether the single/double switch (352) is on: double line.
    bool DoubleLine() const;

    // The pit drawing of the chosen connect shape and pit size for the current line mode; -1
    // when [環境設定] 桝部品 is missing or the pit size table cannot be read or gives no drawing
    // (said with the table), 1 when its drawing name does not stay in the pits folder (said), 0
    // with path set.
    int GetPitDrawing(std::wstring& path) const;
    // The pit size table of the chosen connect shape and pit size; empty when [環境設定] 桝部品
    // is missing or either is not a plain name.
    std::wstring PitSizeTable() const;
    // The size row of diameter: the route-mark drawing and the outer diameter; 1 when no row
    // has it.
    int FindMaterialRow(const std::wstring& diameter);

    // The texts of 357 and 358, exchanged with their controls.
    std::wstring diameter;
    std::wstring level;
    // The last typed or chosen texts of 354, 355, 356 and 353.
    std::wstring useText;
    std::wstring slopeText;
    std::wstring shapeText;
    std::wstring divisionText;
    std::wstring kindTablePath;
    std::wstring sizeTablePath;
    // The route being drawn: the parts placed and the route groups met.
    host::ObjectIdList m_ids;
    host::ObjectIdList m_groupIds;
    double outerDiameter = 0.0;
    std::wstring kindCode;
    std::wstring material;
    std::vector<host::StringList> sizeRows;
    std::wstring routeMarkDrawing;
    std::wstring productName;
    std::wstring singleLineWeight;
    std::wstring doubleLineWeight;
    std::wstring singleLineType;
    std::wstring doubleLineType;
    CDrag* m_pDrag = nullptr;
    int anglePickMode = 0;
    double flGlDifference = 0.0;
    host::ObjectId splitPipe;
    // The existing part the route ends on (its part type), found by the pick that ends it.
    host::ObjectId endPart;
    int endPartType = -1;
    std::wstring customerName;

private:
    host::LResult OnCreateWindow(host::Message& m);
    void OnCommandMessage(int id, int notification);

    std::unique_ptr<host::ToolTip> m_toolTip;
    std::unique_ptr<CJComboBox> m_divisionList;
    std::unique_ptr<CJComboBox> m_useList;
    std::unique_ptr<CIconComboBox> m_shapeList;
    std::vector<std::uintptr_t> m_buttonIcons;
};

namespace tarvo::rack::box {

// The window's behaviour, one job each (box_view_lists.cpp).
// The divisions: the sub-folders of "<standard parts>\経路\桝" in their .odr order.
void FillDivisions(CBoxView& palette);
// The connect shapes: one 32 x 32 picture per ".dxf" or ".kxf" drawing of "<system>\桝\", named
// by its part name. 1, or 0 when the system folder is not set or no drawing is found.
int FillShapeIcons(CIconComboBox& combo, std::vector<std::uintptr_t>& icons);
// A selection change of 353, 354, 355, 356, 357, 358 or 359 as the palette answers it.
void OnBoxComboChange(CBoxView& palette, int controlId);
// Message 0x2400: the kind table, the line settings of the .pro file (and, unless keepShape, its
// connect shape) and the route layer of the kind folder.
void ApplyBoxKind(CBoxView& palette, bool keepShape);
// The kind code, default invert level and materials of the kind table, then the diameters.
void LoadKindDefaults(CBoxView& palette);
// The material size table: its rows and the diameters, the earlier diameter kept when listed.
void LoadSizeList(CBoxView& palette);
// The kill-focus rule of 358: the text written back as a whole number, added and selected.
void SettleBoxLevelText(CBoxView& palette);
// The kill-focus rule of 270 and 271: the angle written back as a whole number.
void SettleBoxAngleText(CBoxView& palette, int editId);
// Button 352: the current line weight and linetype of the mode.
void ApplyBoxLineMode(CBoxView& palette);
// A route started on a part (box_take_over.cpp): for a pit, the route of its connection
// descriptor nearest point (SPP<n>, else SPPX) when it begins "P", with its pit size; for any
// other part, the division, use and material of its KX_LINK record and its S120 diameter. Each
// list the choice changes is announced; without a kind change the kind is re-applied with the
// connect shape kept.
void TakeOverBoxPart(CBoxView& palette, host::ObjectId part, const host::Point3d& point);
// The division and use of a kind table path ("...\\<division>\\<use>\\<name>.csv") chosen in
// 353 and 354 as a user would choose them; a path naming neither changes nothing.
void SelectBoxKindByPath(CBoxView& palette, const std::wstring& path);

}  // namespace tarvo::rack::box
