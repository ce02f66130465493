// CListCtrlExt: the report list the add-in exports for the dialogs of the suite. Columns and rows
// in one call each, the selection last to first, columns fitted to their texts, owner-drawn rows
// with the text cut by an ellipsis, and a sort by a click on a column header (numbers, dates or
// text by the first cell's kind) with an arrow in the sorted column's header. The class is
// registered by the name "CListCtrlExt" and found through the host's class dictionary.
#pragma once

#include "host/db/class_info.h"
#include "host/ui/list_view.h"

#include "AddIn/KXPlotImage/ui/list_compare.h"

#include <string>
#include <vector>

namespace host {
class Canvas;
struct DrawItemRecord;
}  // namespace host

class CListCtrlExt : public host::ListView, public host::TypedObject {
public:
    // The header bar of the list, bound to the list view's own header: it keeps the sort state
    // and draws the sorted column's item with its arrow over the bar's own painting.
    class CListHeaderCtrl : public host::Window {
    public:
        int m_sortColumn = -1;
        int m_ascending = 1;
        // The header item: text with an end ellipsis by its format, and the arrow when sorted.
        virtual void DrawItem(host::Canvas& canvas, int item, const host::RectPx& rect,
                              bool pressed);
        host::LResult OnMessage(host::Message& m) override;
    };

    CListCtrlExt();
    ~CListCtrlExt() override;

    // Binds the control for its own handling (sort on header clicks, row drawing, repaint after
    // scrolling); Attach only reaches the control, its messages left to the list view.
    bool Subclass(host::WindowHandle list);
    bool Attach(host::WindowHandle list);

    // Counts the call; width -1: the title's width + 20. The new column's index or -1.
    int InsertColumn(int index, const std::wstring& title, int format = host::kListColumnLeft,
                     int width = -1, int subItem = -1);
    // The column counter is not lowered.
    bool DeleteColumn(int index);
    int GetColumnCount() const { return m_columnCount; }
    int AddItem(int row, int column, const std::wstring& text, host::LParam data = 0,
                int image = -1);
    using host::ListView::InsertItem;
    int InsertItem(int row, int column, const std::wstring& text, host::LParam data);
    // Copies the cell's text (at most size - 1 characters); true when the row is selected.
    bool GetItemString(int row, int column, wchar_t* buffer, int size) const;
    // The selected rows, last to first; their count.
    int GetSelected(std::vector<unsigned>& rows) const;
    void SetWidths();
    void SetEnableState(unsigned long state) { m_enableState = state; }
    unsigned long GetEnableState() const { return m_enableState; }

    // The column becomes the sort state (0 <= column < column counter) and the rows are sorted.
    void Sort(int column, bool ascending);
    void Sort();
    int SortColumn() const { return m_header.m_sortColumn; }
    bool SortAscending() const { return m_header.m_ascending != 0; }

    // The text when it fits the width, else the shared buffer holding its cut form with "...".
    const wchar_t* MakeShortString(host::Canvas& canvas, const wchar_t* text, int width);
    virtual void DrawItem(const host::DrawItemRecord& record);

    // The comparison rules (list_compare.h) under the names the suite's dialogs use.
    static bool _IsNumber(const std::wstring& text) { return kxplot::IsListNumber(text); }
    static bool _IsDate(const std::wstring& text) { return kxplot::IsListDate(text); }
    static int _NumberCompare(const std::wstring& a, const std::wstring& b);
    static int _DateCompare(const std::wstring& a, const std::wstring& b);
    static int _StringCompare(const std::wstring& a, const std::wstring& b);
    // Item data: the address of the row's host::StringList, one text per column.
    static int _CompareFunction(host::LParam first, host::LParam second, CListCtrlExt* list);

    // The class registered as "CListCtrlExt", looked up once in the class dictionary.
    static const host::ClassInfo* desc();
    const host::ClassInfo* isA() const { return desc(); }
    static CListCtrlExt* cast(host::TypedObject* object);
    static const host::ClassInfo& Type();
    const host::ClassInfo& Class() const override { return Type(); }

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

    bool RepaintsAfterScrolling() const { return m_repaintAfterScroll; }

private:
    void BindHeader();
    int TextWidth(const std::wstring& text) const;

    int m_columnCount = 0;
    unsigned long m_enableState = 0;
    CListHeaderCtrl m_header;
    bool m_repaintAfterScroll = false;
    bool m_ownHandling = true;
};

namespace kxplot {
// Registers the class "CListCtrlExt" in the class dictionary (the module's load).
void RegisterListCtrlExtClass();
}  // namespace kxplot
