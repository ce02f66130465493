// CFloorDlg: the floor dialog "階・階高さの設定" of one project: each floor's name, floor level and
// ceiling height in a list, edited through three combo boxes offering the definition data's
// values, saved as the project file's KIKI sections with the drawing's floor stamp refreshed.
#pragma once

#include "host/ui/dialog.h"

#include <memory>
#include <string>

class CListCtrlEx;

namespace host {
class ComboBox;
}

namespace kxproject::floor_ids {
inline constexpr int kDialog = 201;
inline constexpr int kName = 219;
inline constexpr int kFloor = 203;
inline constexpr int kLevel = 204;
inline constexpr int kCeiling = 205;
inline constexpr int kAbove = 206;
inline constexpr int kBelow = 207;
inline constexpr int kAdd = 208;
inline constexpr int kReplace = 209;
inline constexpr int kDelete = 200;
inline constexpr int kDeleteAll = 210;
inline constexpr int kUp = 229;
inline constexpr int kDown = 230;
inline constexpr int kSave = 214;
inline constexpr int kList = 999;
}  // namespace kxproject::floor_ids

class CFloorDlg : public host::Dialog {
public:
    CFloorDlg(std::wstring store, std::wstring project, host::Window* parent = nullptr);
    ~CFloorDlg() override;

    CListCtrlEx& List() { return *m_list; }
    bool Modified() const { return m_modified; }

protected:
    bool OnInit() override;
    // Asks to save changes first (Yes saves and closes unless the save fails, No closes, Cancel
    // stays).
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    host::Window* m_owner = nullptr;  // the window that opened the dialog
    void OnAdd();
    void OnReplace();
    void OnDelete();
    void OnDeleteAll();
    void OnMove(int step);
    void OnDoubleClick();
    bool Save(bool sayDone);

    host::ComboBox& Combo(int id) const;
    // The floor text into the floor combo unless its prefix search finds it; the index.
    int TakeFloor(const std::wstring& text);
    // A height into its combo unless found, kept sorted; the index.
    int TakeHeight(int id, const std::wstring& text);
    int LastSelected() const;
    void SelectOnly(int row);
    void Fail(unsigned id) const;

    std::wstring m_store;
    std::wstring m_project;
    bool m_modified = false;
    std::unique_ptr<CListCtrlEx> m_list;
    std::unique_ptr<host::ComboBox> m_combos[3];
};
