// The unit-rate dialog bar (template 3050) at the top of the pane's frame: building use, room
// use, room name, unit rate, and the buttons that send the section and placement commands. Its
// data lives in CGentaniJob01 (records/gentani_bar.h); this is the window showing it.
#pragma once

#include "AddIn/KXGenTaniDlg/placement/run_placement.h"

#include "host/base/text.h"
#include "host/ui/control_bar.h"
#include "host/ui/dialog.h"

#include <memory>
#include <vector>

namespace gentani {

namespace bar_id {
constexpr int kTemplate = 3050;
constexpr int kDrawSection = 3051;
constexpr int kRoomUseLabel = 3052;
constexpr int kBuildingUseLabel = 3053;
constexpr int kBuildingUse = 3054;
constexpr int kRoomUse = 3055;
constexpr int kTakeSection = 3056;
constexpr int kPlaceAll = 3057;
constexpr int kShowSection = 3058;
constexpr int kPickRoomName = 3059;
constexpr int kMoveAll = 3060;
constexpr int kMoveOne = 3061;
constexpr int kManager = 3062;
constexpr int kManySections = 3063;
constexpr int kListSheet = 3064;
constexpr int kRoomName = 208;
constexpr int kUnitRate = 209;
}  // namespace bar_id

// The bar's template: one row of 505 x 23 dialog units.
host::DialogTemplate BarTemplate();

class GentaniBarContent;

class CGentaniBarWnd : public host::DialogBar {
public:
    CGentaniBarWnd();
    ~CGentaniBarWnd() override;

    // Makes the bar in frame, docked at its top; with customer, the button 3064 "計算書／リスト"
    // below the row. Queues KX_CAL_GENTANI_INIT, which fills the combo boxes. False when it
    // cannot be made.
    bool CreateInFrame(host::FrameWindow& frame, bool customer);
    host::WindowHandle Control(int id) const;

    // KX_CAL_GENTANI_INIT: reads the use table into 3054, the first building use's room uses
    // into 3055 and the first room use's unit-rate rows, then refreshes the preview.
    void InitUseCombos();
    // A selection change (code 1) or a focus loss (code 4) of 3054 or 3055: the cascade below it.
    void OnUseChanged(int id);
    // Hands the part files and unit rates of the rows to the preview and has it rebuild.
    void RefreshPreviewList() const;
    // A button or a command sent to the bar by id (the table of the bar's commands).
    void OnBarCommand(int id);
    // Takes the controls' values into the bar's data.
    void TakeControlValues();
    // Selects the entry of combo 3054 or 3055 equal to text ignoring case and runs that combo's
    // selection change; false, nothing changed, when the combo has no such entry.
    bool SelectUse(int id, const std::wstring& text);

    const host::StringList& BuildingUses() const { return m_buildingUses; }
    const host::StringList& RoomUses() const { return m_roomUseNames; }
    const std::vector<UnitRateRow>& UnitRateRows() const { return m_rows; }

private:
    // Clears the combo box, adds each distinct entry of the list (" " for an empty list) and
    // selects the first.
    void FillCombo(int id, const host::StringList& entries);
    void ReadRoomUsesOfBuildingUse();
    void ReadRowsOfRoomUse();

    std::unique_ptr<GentaniBarContent> m_content;
    std::unique_ptr<host::Window> m_listButton;
    host::StringList m_buildingUseCodes, m_buildingUses;
    host::StringList m_roomUseCodes, m_roomUseNames;
    std::vector<UnitRateRow> m_rows;
};

// The bar of the pane; null while the pane does not exist.
CGentaniBarWnd* CurrentBar();
void SetCurrentBar(CGentaniBarWnd* bar);

}  // namespace gentani
