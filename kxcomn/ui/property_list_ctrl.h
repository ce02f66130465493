// The two-column property grid: an owner-drawn list box whose rows are the categories and items of
// an item manager, names on the left, values on the right, categories expanded and collapsed with
// a +/- box, and an in-place editor over the value cell of the selected editable row.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/controls.h"
#include "host/ui/list_box.h"
#include "host/ui/painting.h"

#include <memory>

class CPropertyItem;
class CPropertyItemCategory;
class CPropertyItemManager;

namespace kxcomn {

// How the views create the list: a visible child with a vertical scroll bar that notifies its
// parent, with fixed owner-drawn rows and no integral height, control id 3002.
inline constexpr unsigned kPropertyListStyle = 0x50200111;
inline constexpr int kPropertyListControlId = 3002;
// The list styles added to a list box the class binds to: notify, fixed owner-draw and no integral
// height.
inline constexpr unsigned kPropertyListAddedStyles = 0x111;
// The width of the expand column when categories are shown, and the colour of the grid lines.
inline constexpr int kExpandColumnPx = 16;
inline constexpr host::Rgb kGridLineRgb{198, 198, 198};
// The system's selection colours, window and face colours the rows paint with.
inline constexpr host::Rgb kHighlightRgb{0, 0, 128};
inline constexpr host::Rgb kHighlightTextRgb{255, 255, 255};

}  // namespace kxcomn

// The parent must be a framework window (a view or dialog), so that the list box's selection
// change and owner-draw requests come back to this object.
class KXCOMN_API CPropertyListCtrl : public host::ListBox {
public:
    CPropertyListCtrl();
    ~CPropertyListCtrl() override;

    // Remembers manager (not owned) and fills the rows: every shown category, expanded; with
    // categories hidden the first category's own row is dropped.
    void SetItemManager(CPropertyItemManager* manager);
    CPropertyItemManager* GetItemManager() const { return m_manager; }
    // Removes the editor and every row; the manager is left alone.
    void ResetList();
    // Repaints every value cell on the window's canvas at once and re-places the editor.
    void RedrawValues();
    // Takes the editor's value into the current row's item and tells the manager; false when there
    // is no editor or no current row.
    bool CommitEditor();
    void DestroyEditor();
    // Hides the editor, or puts it over the current row's value cell again and shows it.
    void ShowEditor(bool show);

    // Inserts the category's shown items below row, advancing row to the last one inserted.
    void ExpandCategory(CPropertyItemCategory& category, int& row);
    // Removes the rows of the category's shown items below row.
    void CollapseCategory(CPropertyItemCategory& category, int row);
    // Expands or collapses the category at row (item: the row's item when known); nothing for a
    // row that is not a category. A committed editor is removed first.
    void ToggleCategory(int row, CPropertyItem* item = nullptr);
    // The next row, after the selection and round to it, whose item's name begins with key's
    // character (caseless); it is selected. -1 when none is.
    int FindRowByInitial(int key);

    // Show categories: the expand column and the first category row. Set before filling.
    void SetShowCategories(bool show) { m_showCategories = show; }
    bool ShowsCategories() const { return m_showCategories; }
    // The item a row holds; null for a row outside the list.
    CPropertyItem* ItemAt(int row) const;
    int CurrentRow() const { return m_currentRow; }
    host::Window* Editor() const { return m_editor.get(); }
    const host::FontSpec& Font() const { return m_font; }
    // The value cell of a row rectangle (client coordinates).
    host::RectPx ValueRect(const host::RectPx& rowRect) const;

    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;
    // Adds the list styles to a list box made elsewhere.
    void OnBound() override;

private:
    int ExpandColumnWidth() const;
    void OnSelectionChange();
    bool OnKeyDown(int key);
    void DrawRow(const host::DrawItemRecord& record);

    int m_currentRow = -1;
    bool m_showCategories = true;
    std::unique_ptr<host::Window> m_editor;
    CPropertyItemManager* m_manager = nullptr;
    host::FontSpec m_font;  // the system's default GUI font
};
