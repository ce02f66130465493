// CWireDlg: the wiring-height dialog "配線高さの設定" of one project: up to ten rows (the wiring
// uses, then three raceway kinds), each with its mounting heights above the own floor, below the
// ceiling and below the upper floor, and the level base that applies, saved as WIRE-001 to
// WIRE-010 of the project file.
#pragma once

#include "AddIn/KXProject/project/wiring_rows.h"

#include "host/ui/dialog.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace host {
class ComboBox;
}

namespace kxproject::wire_ids {
inline constexpr int kDialog = 203;
inline constexpr int kName = 219;
inline constexpr int kAllOff = 275;
inline constexpr int kAllOwnFloor = 276;
inline constexpr int kAllCeiling = 277;
inline constexpr int kAllUpperFloor = 278;
inline constexpr int kSave = 217;

// One row's controls: its label, its three height combos and its three level-base check boxes.
struct RowIds {
    int label;
    std::array<int, 3> combos;
    std::array<int, 3> checks;
};
inline constexpr RowIds kRows[10] = {
    {236, {237, 241, 270}, {238, 239, 240}}, {242, {215, 220, 221}, {243, 244, 245}},
    {246, {216, 222, 223}, {247, 248, 249}}, {250, {211, 333, 225}, {251, 252, 253}},
    {254, {212, 226, 227}, {255, 256, 257}}, {258, {213, 228, 229}, {259, 260, 261}},
    {262, {214, 230, 231}, {263, 264, 265}}, {266, {218, 232, 233}, {267, 268, 269}},
    {279, {234, 235, 271}, {272, 273, 274}}, {293, {287, 288, 289}, {290, 291, 292}},
};
}  // namespace kxproject::wire_ids

class CWireDlg : public host::Dialog {
public:
    CWireDlg(std::wstring store, std::wstring project, host::Window* parent = nullptr);
    ~CWireDlg() override;

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // The row's current values as the controls hold them.
    kxproject::WiringRow Current(int row) const;
    bool IsModified() const;

protected:
    bool OnInit() override;
    // Asks to save changes first (Yes validates and saves, No closes, Cancel stays).
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    host::Window* m_owner = nullptr;  // the window that opened the dialog
    void FillCombos(int row, const kxproject::HeightDefinitions& general);
    void SetBase(int row, kxproject::LevelBase base);
    bool Validate();
    bool Save(bool sayDone);
    host::ComboBox& Combo(int row, int k) const;

    std::wstring m_store;
    std::wstring m_project;
    std::vector<kxproject::WiringRow> m_rows;        // the rows in use as built
    std::vector<kxproject::WiringRow> m_references;  // as loaded or last saved
    std::vector<std::unique_ptr<host::ComboBox>> m_combos;
};
