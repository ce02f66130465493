// The part the duct and pipe system dialogs share: a project's rows in an editable list (child
// 999) with the inputs above it, the row operations (add in place, replace, delete, delete all,
// move), the height and level-base rules, the batch change and in-place editing of the base, and
// the save of the rows into the project file with the close that asks about unsaved changes.
// Each dialog gives its columns, its inputs and what a row holds.
#pragma once

#include "AddIn/KXProject/project/project_file.h"

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>

class CComboListCtrl;

namespace host {
class ComboBox;
struct DialogTemplate;
}  // namespace host

namespace kxproject::system_ids {
inline constexpr int kName = 219;
inline constexpr int kFitting = 205;
inline constexpr int kAbove = 206;
inline constexpr int kBelow = 207;
inline constexpr int kAdd = 208;
inline constexpr int kReplace = 213;
inline constexpr int kDelete = 200;
inline constexpr int kDeleteAll = 210;
inline constexpr int kUp = 229;
inline constexpr int kDown = 230;
inline constexpr int kAllBases = 279;
inline constexpr int kSelectedBases = 280;
inline constexpr int kChangeAll = 231;
inline constexpr int kChangeSelected = 232;
inline constexpr int kBase = 278;
inline constexpr int kSave = 214;
inline constexpr int kList = 999;
}  // namespace kxproject::system_ids

namespace kxproject {

// Adds an item to a dialog template with its rectangle given in pixels of the client area
// (turned into the template's dialog units).
class PixelTemplate {
public:
    explicit PixelTemplate(host::DialogTemplate& target);
    void Add(int id, const wchar_t* cls, const wchar_t* label, int x, int y, int w, int h,
             unsigned style);
    // The client size in pixels.
    void Size(int w, int h);

private:
    host::DialogTemplate& m_target;
    int m_cx;
    int m_cy;
};

// The three level bases, in the order the choices offer them: 自階, 天井, 上階.
host::StringList BaseChoices();

// A height as the dialogs store it: empty counts "0", else its leading whole number as "%d".
std::wstring NormalHeight(const std::wstring& typed);

class SystemDialog : public host::Dialog {
public:
    SystemDialog(host::DialogTemplate dialogTemplate, SectionKind kind, std::wstring store,
                 std::wstring project, host::Window* parent);
    ~SystemDialog() override;

    CComboListCtrl& List() { return *m_list; }
    const CComboListCtrl& List() const { return *m_list; }
    bool Modified() const { return m_modified; }
    host::ComboBox& Combo(int id) const;

protected:
    // Binds the list and the combos of ids (those in tipIds as tooltip combos), places the dialog
    // on its opener and shows the project name.
    void Prepare(std::initializer_list<int> ids, std::initializer_list<int> tipIds);
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    // The row's texts in list column order for 追加 (checked) or 置換 (as shown); nullopt after
    // a check failed (its message shown).
    virtual std::optional<host::StringList> RowForAdd() = 0;
    virtual std::optional<host::StringList> RowForReplace() = 0;
    // The first row other than skip equal to values in the dialog's key cells; -1 when none.
    virtual int FindDuplicate(const host::StringList& values, int skip) const = 0;
    // After a row was placed at row with values (the customer duct form colours its cell).
    virtual void OnRowPlaced(int /*row*/, bool /*inserted*/) {}
    virtual void OnRowsCleared() {}
    virtual void OnRowsSwapped(int /*rowA*/, int /*rowB*/) {}
    virtual void OnDoubleClick() = 0;
    // A command the shared part does not handle; true when handled.
    virtual bool OnCommand(int /*id*/, int /*code*/) { return false; }
    virtual int BaseColumn() const = 0;
    // The project file of the dialog's form.
    std::wstring ProjectFile() const;

    // Normalises the height input in place (NormalHeight) and selects it, adding it to the list
    // in sorted order when missing; the normal text.
    std::wstring TakeHeight(int id);
    // The base input's text; "自階" when empty.
    std::wstring TakeBase(int id) const;
    // Double-click helpers: an empty text clears the input; a found one is selected (true).
    bool LoadFound(int id, const std::wstring& text);
    // The same, adding a missing text to the list (sorted numbers when numeric).
    void LoadAdded(int id, const std::wstring& text, bool numeric);
    // An empty base clears the selection; found is selected.
    void LoadBase(int id, const std::wstring& text);
    // Fills the combo with items, reselecting previous (the first when it is gone).
    void Refill(int id, const host::StringList& items, const std::wstring& previous);

    void Fail(unsigned id) const;
    int LastSelected() const;
    void SelectOnly(int row);
    bool Save(bool sayDone);

    std::wstring m_store;
    std::wstring m_project;
    host::Window* m_owner = nullptr;

private:
    void OnAdd();
    void OnReplace();
    void OnDelete();
    void OnDeleteAll();
    void OnMove(int step);
    void OnBatch(int input, bool selectedOnly);
    void OnComboItems(host::StringList& choices);
    void OnEditEnd(int column, const wchar_t* text);
    void SetRow(int row, const host::StringList& values);

    SectionKind m_kind;
    bool m_modified = false;
    std::wstring m_preEditBase;
    std::unique_ptr<CComboListCtrl> m_list;
    std::map<int, std::unique_ptr<host::ComboBox>> m_combos;
};

}  // namespace kxproject
