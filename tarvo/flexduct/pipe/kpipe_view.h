// CKPipeView: the flexible-pipe palette (template 900 "可とう配管経路作図"). The user chooses a
// division and a use (a part folder below "<standard parts>\経路\可とう配管"), D, the height, the
// bend radius R and the pipe material, then draws a flexible pipe with the route button or places a
// riser symbol. While a route is drawn the palette is the drag's report window and hands every
// notification to the route engine (kpipe_route_engine.h), which reads and writes the lists and
// state below. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/ui/dialog.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {
class ToolTip;
}
class CDrag;
struct dragdata;

class CKPipeView : public host::Dialog {
public:
    explicit CKPipeView(host::Window* parent = nullptr);
    ~CKPipeView() override;

    // The lists made and filled, the first division applied (uses, part table, materials).
    bool OnInit() override;
    // Enter and Escape never close the palette; Cancel hides it.
    void OnAccept() override;
    void OnDismiss() override;
    bool PreTranslate(host::Message& m) override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // Message 0x2400: the part folder and part table of the chosen division and use, the line
    // weight and linetype of its product file and the layer of the route-layer table made current.
    void RefreshRouteStyle();
    // The height taken from a picked program entity (KX_KPIPE_HEIGHT, message 0x1407).
    void PickHeight();
    // The route finished: the drawn pieces made into one route group, the drag forgotten, the
    // pieces handed to the S390 watch.
    void FinishRoute();

    // ---- what the route engine reads and writes ----
    std::wstring m_strDivision;    // 353
    std::wstring m_strUse;         // 354, column 1
    std::wstring m_strSize;        // 357 D
    std::wstring m_strHeight;      // 356
    std::wstring m_strRadius;      // 355 R
    std::wstring m_strMaterial;    // 359
    std::wstring m_strPartFolder;  // "<standard parts>\経路\可とう配管\<division>\<use>"
    std::wstring m_strPartTable;   // "<part folder>\<use>.csv", also every route preview's text
    std::wstring m_strSizeTable;   // the material's "-RT.csv"
    std::wstring m_strBendTable;   // the material's "-RB.csv"
    std::wstring m_strBendKey;     // S330 of the part table
    std::wstring m_strTeeFolder;   // field 2 of the bend-table row of the bend key
    std::wstring m_strBendThird;   // field 3 of that row (kept, not read by the route)
    host::ObjectIdList m_drawnPieces;  // the parts committed in this drawing, in order
    host::ObjectIdList m_routeGroups;  // route groups the drawing touched
    host::ObjectIdList m_currentRun;   // route lines and bends of the run drawn now (undo)
    CDrag* m_pDrag = nullptr;          // the running drag, null between routes
    std::vector<std::array<std::wstring, 2>> m_useRows;  // 354: product column, use name

    // The controls read into the members above.
    void ReadControls();
    // The division list refilled from the folders and the first applied.
    void ApplyDivision();
    // The uses of the chosen division listed, the first applied.
    void ListUses();
    // The chosen use applied: its part table's height and bend key, its materials (the first
    // applied).
    void ApplyUse();
    // The chosen material's tables read: the diameters and the bend/tee folder.
    void ApplyMaterial();

private:
    void OnCommandMessage(int controlId, int notification);
    void OnSelectionChange(int controlId);
    void OnFieldLeft(int controlId);
    void OnButton(int controlId);
    void SelectNumberText(int controlId, const std::wstring& text);
    void AddTips();
    void SetButtonIcons();
    void PlaceRiser();
    bool OnDragMessage(host::Message& m, host::LResult& result);

    std::unique_ptr<host::ToolTip> m_toolTip;
    std::vector<std::uintptr_t> m_buttonIcons;
};

namespace tarvo::flexpipe {

// The palette while its window exists; null otherwise.
CKPipeView* PipePaletteWindow();

}  // namespace tarvo::flexpipe
