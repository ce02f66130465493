// CDenroView: the conduit palette (dialog 950, palette set "電路材"): the route's division,
// usage, size, height and material, the tables they name and the id lists the conduit engine
// fills while a route is drawn. Main thread only.
#pragma once

#include "tarvo/rack/conduit/denro_palette_values.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/ui/dialog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {
class ToolTip;
}  // namespace host
class CJComboBox;
class CDrag;

class CDenroView : public host::Dialog {
public:
    explicit CDenroView(host::DialogTemplate dialogTemplate, host::Window* parent = nullptr);
    ~CDenroView() override;
    CDenroView(const CDenroView&) = delete;
    CDenroView& operator=(const CDenroView&) = delete;

    bool OnInit() override;
    // Enter and Escape never close the palette; Cancel hides it.
    void OnAccept() override;
    void OnDismiss() override;
    bool PreTranslate(host::Message& m) override;
    host::LResult OnMessage(host::Message& m) override;

    // The division (265) and usage (276) lists; null without a window.
    CJComboBox* DivisionList() const { return m_divisionList.get(); }
    CJComboBox* UsageList() const { return m_usageList.get(); }

    // The row texts of the two lists' selections; empty when nothing is selected.
    std::wstring SelectedDivision() const;
    std::wstring SelectedUsage() const;

    // Compares 276, 281, 282 and 283 with the saved copies and keeps the new texts: 1 the usage,
    // 2 the size, 4 the height or the material changed.
    int UpdateSavedSelections();
    // The route-mark drawing of size (empty: the text of 281) from the size table; 0 with path
    // set, 1 when the table cannot be read or has no such row.
    int GetRouteMarkDrawing(std::wstring& path, const std::wstring& size = {}) const;

    // The route being drawn: its parts in drawing order, the route groups met and the parts the
    // running command committed, for undo.
    host::ObjectIdList m_ids;
    host::ObjectIdList m_groupIds;
    host::ObjectIdList m_undoIds;
    CDrag* m_pDrag = nullptr;

    std::wstring usageTablePath;
    std::wstring sizeTablePath;
    std::wstring jointTablePath;
    std::wstring s501Value;
    std::wstring s330Value;
    std::wstring jointFolder;
    std::wstring jointValue2;
    std::wstring material;
    tarvo::rack::conduit::DenroSelections saved;

private:
    host::LResult OnCreateWindow(host::Message& m);
    void OnCommandMessage(int id, int notification);

    std::unique_ptr<host::ToolTip> m_toolTip;
    std::unique_ptr<CJComboBox> m_divisionList;
    std::unique_ptr<CJComboBox> m_usageList;
    std::vector<std::uintptr_t> m_buttonIcons;
};

namespace tarvo::rack::conduit {

// The window's behaviour, one job each (denro_view_lists.cpp).
// The divisions: the sub-folders of "<standard parts>\経路\電路" in their .odr order.
void FillDivisions(CDenroView& palette);
// A selection change of 265, 276, 282 or 283 as the palette answers it.
void OnDenroComboChange(CDenroView& palette, int controlId);
// Message 0x2400: the usage table path and the current line weight, linetype, colour and layer.
void ApplyDenroDrawingSettings(CDenroView& palette);
// S501, S330, the height and the materials of the usage table.
void LoadUsageDefaults(CDenroView& palette);
// The size table and joint table of the selected material.
void LoadMaterialTables(CDenroView& palette);
// System mode: 282 and 237 disabled and the height "0"; otherwise enabled.
void ApplyDenroSystemMode(CDenroView& palette);
// A height picked from the drawing (a whole number) into 282 when it differs from its text:
// selected, added in order first when missing, and announced as a selection change of 282.
// False when the pick was cancelled.
bool PickDenroHeight(CDenroView& palette);
// The kill-focus rule of 282: the text trimmed and written back as a whole number, which is
// selected (added in the list's order first when missing).
void SettleDenroHeightText(CDenroView& palette);

}  // namespace tarvo::rack::conduit
