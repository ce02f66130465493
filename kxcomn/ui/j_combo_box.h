// An owner-drawn combo box whose rows hold up to five texts, one per column, drawn side by side
// (framed cells 40 pixels high in the grid style), with an optional check box per row and a
// floating title tip for texts that do not fit.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/framework.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace host {
class Canvas;
}

namespace kxcomn {

// The style value of the framed grid style, and the drawing codes of DrawDropList.
inline constexpr unsigned kJComboGridStyle = 0xF000;
inline constexpr unsigned kDrawPlain = 0x1000;
inline constexpr unsigned kDrawPlainHighlighted = 0x1001;
inline constexpr unsigned kDrawRemembered = 0x1002;
inline constexpr unsigned kDrawGrid = 0xF001;
inline constexpr unsigned kDrawGridHighlighted = 0xF002;
// The widest first column, and the grid style's row height.
inline constexpr int kJComboColumnCapPx = 50;
inline constexpr int kJComboGridRowPx = 40;
// The title tip's window class.
inline constexpr wchar_t kTitleTipClass[] = L"CJCOMBOX_TITTILETIP";

}  // namespace kxcomn

// One row: its index and a text per column.
struct KXCOMN_API CJStruct {
    int row = 0;
    std::array<std::wstring, 5> texts;
};

// The floating window that shows a row's text in full beside the list.
class KXCOMN_API CTitleTip : public host::Window {
public:
    CTitleTip();
    ~CTitleTip() override;
    // A hidden border pop-up, tool window and topmost, owned by owner. Registers the window class
    // first when it is not yet there; throws std::runtime_error when that fails.
    virtual bool Create(host::WindowHandle owner);
    // Shows text (two blanks added) below rect (owner client coordinates) when it does not fit
    // and some window has the focus and showing is allowed; hides the tip otherwise.
    void Show(const host::RectPx& rect, const std::wstring& text, int offset);
    void SetShowPermission(bool allowed) { m_showPermission = allowed; }
    bool ShowPermission() const { return m_showPermission; }
    const std::wstring& ShownText() const { return m_text; }

    host::LResult OnMessage(host::Message& m) override;

private:
    bool m_showPermission = true;
    host::WindowHandle m_owner;
    std::wstring m_text;
};

class KXCOMN_API CJComboBox : public host::ComboBox {
public:
    CJComboBox();
    ~CJComboBox() override;

    void FormatList(int columns, unsigned textFormat, int checkMarks, unsigned style,
                    int shownColumn);
    void ResetContent(int columns, unsigned textFormat, int checkMarks, unsigned style,
                      int shownColumn);
    // Appends text to the column (0-4); in the shown column it is also an item of the box, whose
    // index is returned (else 0).
    int AddItem(const std::wstring& text, int column, int = 0, int = 0, int = 0);
    int AddString(const std::wstring& text) { return AddItem(text, 0); }
    // The text of row in column, and its length; throws std::invalid_argument for a row the
    // column does not have.
    int GetLBText(int row, std::wstring& text, int column) const;
    // The row record's text in column; empty for a negative row or an item without a record.
    std::wstring GetItemDataString(int row, int column) const;
    // Row -1: the first record with text in any used column; else that row when it has it.
    // The selection, or -1.
    int SelectString(const std::wstring& text, int row = -1, int = 0);
    int SetCurSel(int row);
    void Finish() {}
    int CompareItem() const { return -1; }
    void MeasureItem(host::MeasureItemRecord& item) const;
    void DrawItem(const host::DrawItemRecord& item);
    void DrawDropList(const host::DrawItemRecord& item, unsigned code);
    host::RectPx OnDrawThisText(host::Canvas& canvas, const host::RectPx& rect, int row);
    int DrawThisText(host::Canvas& canvas, host::RectPx rect, int column, int row);
    void OnCloseup();

    int WidestText() const { return m_widest; }
    int RememberedRow() const { return m_remembered; }
    const CTitleTip& TitleTip() const { return m_tip; }
    CTitleTip& TitleTip() { return m_tip; }

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;
    // Drops the topmost style and makes the title tip.
    void OnBound() override;

protected:
    void AddItemPtr(int column, int row);

private:
    bool IsGrid() const { return m_style == kxcomn::kJComboGridStyle; }
    const std::vector<std::wstring>& TextsOf(int column) const;

    CTitleTip m_tip;
    int m_widest = 0;
    unsigned m_textFormat = 0;
    int m_checkMarks = 0;
    unsigned m_style = 0;
    int m_remembered = -1;
    int m_columns = 1;
    std::array<std::vector<std::wstring>, 5> m_lists;
    int m_lastRow = -1;
    std::vector<std::unique_ptr<CJStruct>> m_rows;
    CJStruct* m_current = nullptr;
    int m_shownColumn = 0;
};
