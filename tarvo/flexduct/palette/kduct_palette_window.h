// CKDuctPaletteWindow: the flexible-duct palette window (template 11000). It is the palette record
// CKDuctView the flexible-duct engine and commands read and write, with the window around it: the
// lists of the route folder "\経路\vez配管" (kind, name, material) and the size, level and radius
// lists, its buttons, and the refresh of line style and layer (message 0x2400). While it exists it
// is the palette KX_MAKE_KATOU draws from. Main thread only.
#pragma once

#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/common/routines/flex_part_list.h"
#include "tarvo/flexduct/flex_take_over.h"

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <cstdint>
#include <memory>

#include <string>
#include <vector>

namespace host {
class Document;
class ToolTip;
}
struct dragdata;

class CKDuctPaletteWindow : public host::Dialog, public CKDuctView {
public:
    explicit CKDuctPaletteWindow(host::Window* parent = nullptr);
    ~CKDuctPaletteWindow() override;

    // The start state: lists, defaults of the settings and the part tables, the palette folded
    // above its section row.
    bool OnInit() override;
    // Enter and Escape never close the palette; Cancel hides it.
    void OnAccept() override;
    void OnDismiss() override;
    bool PreTranslate(host::Message& m) override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    // The record's lists and texts written into the controls (after the engine changed them).
    void ShowRecord();
    // The kind, name and material lists refilled for the chosen kind (a kind change).
    void ApplyKind();
    // Line style, layer and colour of the chosen part made current (message 0x2400).
    void RefreshRouteStyle();
    // What the route core refills through the list loaders when it takes a part over: the
    // materials of the chosen name with chosen selected (the first when missing; readTable: its
    // part table read), FL and D from a part table, and the kind and name by their texts.
    void LoadMaterials(const std::wstring& chosen, bool readTable);
    void LoadPartTable(const std::wstring& path);
    void SelectKindAndName(const std::wstring& kind, const std::wstring& name);
    static KDuctPaletteListLoaders ListLoaders();
    // The engine's control states applied to the window (stages of the drawing state as the
    // palette's start specifies them: 0 the direction list, 1 and 2 the lists a route must not
    // change while it is drawn, 4 the type list).
    static void ApplyControlChange(CKDuctView& palette, KDuctControlChange change);
    void ApplyDrawingState(int stage, int flag);
    void ApplyShapeListMode(int mode);
    // The system mode (KEITOU_MODE, read at load) applied: FL fixed at "0" and its controls off,
    // or the controls on again.
    void ApplySystemMode();
    // The kind list refilled and its first kind applied (message 0x4401, a project change).
    void RefreshKinds();

    // ---- the palette's own state besides the record ----
    std::wstring m_strKind;          // 11022
    std::wstring m_strPartName;      // 11023, column 1
    std::wstring m_strPartTable;     // the part table of the choice, also the previews' text
    std::wstring m_strAlignment = L"下端";  // last chosen text of 11032
    std::wstring m_strAppliedKind;   // the kind the lists were last built for
    std::wstring m_strRiser;         // 11024
    std::wstring m_strShape = L"Shape1";  // 11025
    int m_slopeMode = 0;             // 0 level, 1 up 45 degrees, 2 down 45 degrees
    std::wstring m_strSlopeHeight;   // the centre height when 45 degrees was chosen
    int m_shapeIndex = -1;
    int m_riserEnd = 0;              // riser requested at the route end (1 下向, 2 上向, 3 中)
    bool m_autoSwitch = true;
    double m_detailMultiplier = 1.0;
    int m_collapseDelta = 0;         // negative while the section row is folded away
    int m_rebuildRetries = 0;        // section rebuilds reposted from a busy section drawing
    host::StringList m_lineTypeNames;
    host::StringList m_lineTypePatterns;
    std::vector<std::uintptr_t> m_buttonIcons;  // the icon buttons' images, freed with the palette
    int m_fullHeight = 0;            // the client height with the section row shown
    CMyListCtrl m_partList;          // 2600: the riser-connection pop-up's parts
    std::unique_ptr<host::ToolTip> m_toolTip;  // the controls' tips; every message passes it
    int m_savedAutoRollup = -1;      // the palette set's auto-rollup while the pop-up is open
    // The document whose activation (message 0x4400) the palette waits for, and what then runs
    // there: the route continued from m_planEndId at m_planEndPoint (the start object and point
    // the carry into the linked drawing records), or a riser placement.
    host::Document* m_pPendingDocument = nullptr;
    bool m_standPending = false;
    std::wstring m_strPendingCommand;  // run once the drag has ended (KX_KDUCT_CURSEC)

    // The route drag's notifications (0x1400 to 0x1409) and the document activation (0x4400):
    // true with the answer in result when m was one of them.
    bool OnDragMessage(host::Message& m, host::LResult& result);

private:
    void OnCommandMessage(int controlId, int notification);
    void OnSelectionChange(int controlId);
    void OnFieldLeft(int controlId);
    void OnButton(int controlId);
    void ApplyName();
    void ApplyMaterial();
    void ReadPartTable(const std::wstring& path);
    void SelectNumber(int controlId, std::wstring& member, const std::wstring& text);
    void ReadRecordFromControls();
    void Fold(bool expand);
    void SetButtonIcons();
    void AddTips();
    void OpenRiserConnectPopup();
    void OnRiserConnectChoice(int item);
    void OnRiserConnectClosed();
    static void OnPartListEvent(void* owner, unsigned event, int param);
    void RebuildSection();
    void PlaceRiser();
    void OpenDetailSettings();
    void SwitchPlanSection();
    void MakeLinkedSection();
    int OnDragAccept(dragdata* drag);
    void SwitchSideMode(dragdata& drag);
    void ShowRouteEndLevel();
    void OnDragWindowMessage(const dragdata* drag);
    void OnDocumentActivated(host::WParam wParam);
    bool Ormund() const;
};

namespace tarvo::flexduct {

// The palette window while it exists; null otherwise.
CKDuctPaletteWindow* FlexPaletteWindow();

}  // namespace tarvo::flexduct
