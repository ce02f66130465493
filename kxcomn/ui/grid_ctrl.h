// The spreadsheet-like grid: a report list view whose cells each have a type chosen by the owner
// (plain text, edit box, drop-down, check box, three-dot button, separator), with one focus cell
// that is edited in place by an edit box or an extended combo box laid over it. Derived grids
// override the virtual operations to supply cell types, combo contents and colours, and to take
// edits and check-box clicks. The cells are painted by the grid itself (grid_ctrl_paint.cpp).
#pragma once

#include "kxcomn/export.h"

#include "host/ui/canvas.h"
#include "host/ui/custom_draw.h"
#include "host/ui/list_view.h"
#include "host/ui/painting.h"
#include "host/ui/tool_tip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kxcomn {

// The control id of the in-place editors and the private notification they send the grid (Enter
// or Esc typed), also the message that carries a key into the combo editor; the combo editor
// closes itself on kGridComboCloseMessage.
inline constexpr int kGridEditorId = 10;
inline constexpr host::MessageId kGridEditorDoneMessage = 0x0401;
inline constexpr int kGridEditorDoneCode = 0x0401;
inline constexpr host::MessageId kGridComboCloseMessage = 0x0402;
// The editors' window user data: the kind in the high word (1 edit box, 2 combo), 1 in the low
// word when the edit was cancelled.
inline constexpr std::uintptr_t kGridEditBoxData = 0x10000;
inline constexpr std::uintptr_t kGridComboData = 0x20000;
// The search tooltip's tool id and the timer that ends a search.
inline constexpr std::uintptr_t kGridSearchToolId = 11;
inline constexpr std::uintptr_t kGridSearchTimerId = 1;

}  // namespace kxcomn

class KXCOMN_API CGridCtrl : public host::ListView {
public:
    enum CellType {
        CellRegular = 0,
        CellCustom = 1,
        CellEditBox = 2,
        CellComboList = 3,
        CellComboEdit = 4,
        CellCheckOn = 5,
        CellCheckOff = 6,
        CellSeparator = 7,
    };

    CGridCtrl();
    ~CGridCtrl() override;

    // Builds the cached button and check-box images in the current colours.
    virtual void CacheVisuals();
    virtual void OnLButtonDown(unsigned flags, host::PointPx point);
    virtual void OnLClick(const host::ListViewNotify& notify);
    virtual void OnLButtonDblClk(unsigned flags, host::PointPx point);
    virtual void OnRButtonDown(unsigned flags, host::PointPx point);
    virtual void OnRClick(const host::ListViewNotify& notify);
    virtual void OnKeyDown(unsigned key, unsigned repeat, unsigned flags);
    virtual void OnChar(unsigned character, unsigned repeat, unsigned flags);
    virtual void OnSetFocus(host::WindowHandle other);
    virtual void OnKillFocus(host::WindowHandle other);
    // Not routed by the grid itself; a derived grid may call it for the erase message. True: the
    // background counts as erased.
    virtual bool OnEraseBkgnd(host::Canvas& canvas);
    virtual void OnSysColorChange();
    virtual void OnSetImageList(int kind, const host::ImageList* list);
    virtual void OnDestroy();
    virtual void OnTimer(std::uintptr_t id);
    // True when the click was consumed (the list view's own handling is then skipped).
    virtual bool OnCellLBtnDown(int row, int column, const host::RectPx& rect, host::PointPx point);
    virtual void OnCellLBtnUp(int row, int column, const host::RectPx& rect, host::PointPx point);
    virtual void OnCellRBtnDown(int row, int column, const host::RectPx& rect, host::PointPx point);
    virtual void OnCellRBtnUp(int row, int column, const host::RectPx& rect, host::PointPx point);
    virtual void OnCellDblClick(int row, int column, const host::RectPx& rect);
    // Redraws the row; a derived grid flips its cell between the two check types first.
    virtual void OnCheckBoxClick(int row, int column);
    virtual void OnCustomCellClick(int row, int column);
    // The choices of a combo cell, and their images when useImages is set.
    virtual void OnGetComboBoxItems(int row, int column, bool& useImages,
                                    std::vector<std::wstring>& items, std::vector<int>& images);
    // The editor's result (image -1: none). True closes the editor; false keeps it open with the
    // focus in it. The default writes the text into the cell of every selected row whose cell in
    // the column has the edited cell's type, unless cancelled.
    virtual bool OnEndInPlaceEdit(int row, int column, bool cancelled, const std::wstring& text,
                                  int image);
    virtual void OnIncrementalSearch(wchar_t character);
    virtual int OnGetCellType(int row, int column);
    // Colours and font style (bit 0 bold, 1 italic, 2 underline, 3 strike-out) of one cell;
    // return true to apply them.
    virtual bool OnGetCellColors(int row, int column, host::Rgb& text, host::Rgb& back,
                                 unsigned char& fontStyle);
    virtual bool CreateInPlaceEdit(int row, int column, const host::RectPx& rect);
    virtual bool CreateInPlaceCombo(int row, int column, const host::RectPx& rect, bool editable);
    virtual void DrawRegularCell();
    virtual void DrawEditBoxCell();
    virtual void DrawComboBoxCell();
    virtual void DrawCheckBoxCell();
    virtual void DrawCustomCell();
    virtual void DrawSeparatorCell();

    // 1 when point (client) hits a cell, with its row, column and (when asked) rectangle.
    int CellHitTest(host::PointPx point, int& row, int& column, host::RectPx* rect = nullptr);
    // Moves the focus cell; false when it already is there with its row selected, or outside.
    bool SelectCell(int row, int column, bool redraw);
    void DeselectAll();
    // Opens the cell's editor or runs its click action; false when the type has none.
    bool EditCell(int row, int column, const host::RectPx* rect = nullptr);
    // Scrolls a column into view; returns the horizontal scroll applied.
    int EnsureColVisible(int column);
    bool GetCellRect(int row, int column, host::RectPx& rect);
    void ValidateCellRect(host::RectPx& rect);
    void RedrawItem(int row, bool onlyIfVisible = true);
    int GetFocused() const;
    void GetFocusedCell(int& row, int& column) const;
    int GetColumnCount() const;
    bool HasGridLines() const;

    // Colours: frame, background, selection background, button face, text, selected text.
    void SetColors(host::Rgb frame, host::Rgb back, host::Rgb selectionBack, host::Rgb face,
                   host::Rgb text, host::Rgb selectedText);
    void SetColorsToDefault();

    void SetInplaceEditLimit(unsigned short limit) { m_editLimit = limit; }
    unsigned short GetInplaceEditLimit() const { return m_editLimit; }
    // The longest search string. Texts are held in strings, so this is only the search's cap.
    void SetStringBufferLen(unsigned short length) { m_bufferLen = length; }
    unsigned short GetStringBufferLen() const { return m_bufferLen; }
    void SetInctementalSearch(bool on) { m_incrementalSearch = on; }
    bool GetIncrementalSearch() const { return m_incrementalSearch; }
    void SetIncrementalSearchTimer(unsigned short ms) { m_searchTimeoutMs = ms; }
    unsigned short GetIncrementalSearchTimer() const { return m_searchTimeoutMs; }

    // The search typed so far, the search tooltip and the open editor (null when none).
    const std::wstring& SearchString() const { return m_search; }
    const host::ToolTip& SearchTip() const { return m_searchTip; }
    host::WindowHandle InPlaceEditor() const { return m_editor; }
    // The cached pictures (null before CacheVisuals).
    const host::Canvas* ComboButtonImage() const { return m_comboButton.get(); }
    const host::Canvas* CustomButtonImage() const { return m_customButton.get(); }
    const host::Canvas* CheckOffImage() const { return m_checkOff.get(); }
    const host::Canvas* CheckOnImage() const { return m_checkOn.get(); }

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;
    // Turns the list into the grid's report view and makes the search tooltip.
    void OnBound() override;

protected:
    // The cell being painted, filled before a drawing operation is called.
    struct PaintCell {
        host::Canvas* canvas = nullptr;
        int row = -1;
        int column = -1;
        host::RectPx rect{};
        bool focused = false;
        bool selected = false;
        unsigned align = 0;  // text_flag:: horizontal flag
        std::wstring text;
        int type = CellRegular;
        bool gridLines = false;
    };
    // Ends the open edit (command from the editor with control id kGridEditorId).
    virtual bool OnCommand(unsigned id, unsigned code, host::WindowHandle from);

    // Fills rect with the cell's colours and draws its text on one line.
    void DrawTextBlock(host::RectPx rect);
    host::LResult OnCustomDraw(host::NotifyCustomDraw& draw);

    PaintCell m_cell;
    host::Rgb m_frameRgb, m_backRgb, m_selBackRgb, m_faceRgb, m_textRgb, m_selTextRgb;
    bool m_systemColors = true;

private:
    bool EndInPlaceEdit(host::WindowHandle editor, bool focusLost);
    void ResetColorsToSystem();
    host::RectPx CellRectAt(int row, int column, const host::RectPx& rowRect) const;

    bool m_destroying = false;
    int m_editRow = -1;
    int m_editColumn = -1;
    int m_focusRow = -1;
    int m_focusColumn = 0;
    unsigned short m_editLimit = 100;
    unsigned short m_bufferLen = 255;
    bool m_incrementalSearch = true;
    std::wstring m_search;
    host::ToolTip m_searchTip;
    unsigned short m_searchTimeoutMs = 2500;
    host::WindowHandle m_editor;
    bool m_ending = false;
    std::unique_ptr<host::Canvas> m_comboButton, m_customButton, m_checkOff, m_checkOn;
    host::Font m_cellFont;
    int m_cellFontStyle = -1;
    // The paint's row: its rectangle and the horizontal scroll.
    host::RectPx m_paintRow{};
    int m_paintScroll = 0;
};
