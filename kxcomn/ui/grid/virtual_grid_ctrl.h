// CVirtualGridCtrl: the plug-in's table control. It keeps only the shape of the table (columns,
// header sections, the number and height of rows, the fixed columns on the left) and asks its
// parent window for every text, image, colour, check state and edit right by notifications
// (grid_notify.h), so what it shows is always the owner's own record. Window class
// "CVirtualGridCtrl"; made with Create or bound to a dialog's control of that class.
#pragma once

#include "kxcomn/export.h"

#include "kxcomn/ui/grid/grid_columns.h"
#include "kxcomn/ui/grid/grid_header.h"
#include "kxcomn/ui/grid/grid_notify.h"
#include "kxcomn/ui/grid/grid_rows.h"
#include "kxcomn/ui/grid/title_tip.h"

#include "host/ui/font_object.h"

#include "host/ui/framework.h"
#include "host/ui/painting.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace host {
class Canvas;
class ImageList;
}  // namespace host
class CGridEdit;
class CInPlaceEdit;
class CGridCombo;

inline constexpr wchar_t kVirtualGridClassName[] = L"CVirtualGridCtrl";

// Grid line style bits.
inline constexpr unsigned kGridLinesHorizontal = 0x1;
inline constexpr unsigned kGridLinesVertical = 0x2;
inline constexpr unsigned kGridLinesHorizontalToRight = 0x4;
inline constexpr unsigned kGridLinesVerticalToBottom = 0x8;
inline constexpr unsigned kGridLinesBothToEdges = 0x10;
inline constexpr unsigned kGridLinesDotted = 0x20;
// Navigation flags.
inline constexpr unsigned kGridNavigateKeys = 0x1;
inline constexpr unsigned kGridNavigateTab = 0x2;
inline constexpr unsigned kGridNavigateMouse = 0x8;
inline constexpr unsigned kGridNavigateMouseMore = 0x10;  // always with kGridNavigateMouse
// Focus moves of GetCursorCell.
inline constexpr int kGridMoveLeft = 0, kGridMoveRight = 1, kGridMoveUp = 2, kGridMoveDown = 3,
                     kGridMovePageUp = 4, kGridMovePageDown = 5, kGridMoveHome = 6,
                     kGridMoveEnd = 7, kGridMoveGridHome = 8, kGridMoveGridEnd = 9,
                     kGridMoveNearest = 10, kGridMoveFirst = 11, kGridMoveNext = 12,
                     kGridMovePrevious = 13;
// The grid's commands: copy the focus cell or row, paste.
inline constexpr unsigned kGridCommandCopyCell = 32868, kGridCommandCopyRow = 32869,
                          kGridCommandPaste = 32870, kGridCommandPasteToo = 32871;

class KXCOMN_API CVirtualGridCtrl : public host::Window {
public:
    using GridCell = kxcomn::GridCell;

    // Registers the window class unless a class of that name exists; throws std::runtime_error
    // when it cannot be registered.
    CVirtualGridCtrl();
    ~CVirtualGridCtrl() override;

    bool Create(const host::RectPx& rect, host::Window* parent, unsigned id, unsigned style);

    // Model (owners fill the grid with these).
    int AddColumn(const std::wstring& caption, int width, int alignment);
    // Null when the index is outside the columns.
    CGridColumn* GetColumn(int index) const;
    int GetColumnCount() const { return m_columns.GetCount(); }
    CGridColumns& GetColumns() { return m_columns; }
    CGridHeader& GetHeader() { return m_header; }
    CGridFixed& GetFixed() { return m_fixed; }
    CGridRows& GetRows() { return m_rows; }
    int GetRowCount() const { return m_rows.GetCount(); }
    // Negative counts are 0; the focus row moves up to the last row left.
    void SetRowCount(int count);
    int GetRowHeight() const { return m_rows.GetHeight(); }
    void SetRowHeight(int height) { m_rows.SetHeight(height); }
    // Clamped to [0, last column].
    void SetFixedColumnCount(int count) { m_fixed.SetCount(count); }
    int GetFixedColumnCount() const { return m_fixed.GetCount(); }
    void SetCellText(int column, int row, std::wstring* text);
    // 0x10 brings 8 along; without 8 the bit 0x10 is dropped.
    void SetNavigationFlags(unsigned flags);
    unsigned GetNavigationFlags() const { return m_navigationFlags; }
    void SetNotifyClick(bool on) { m_notifyClick = on; }
    void SetNotifyDblClick(bool on) { m_notifyDblClick = on; }
    void SetAllowEdit(bool on);
    bool GetAllowEdit() const { return m_allowEdit; }
    void SetAlwaysShowFocus(bool on) { m_alwaysShowFocus = on; }
    void SetShowHeader(bool on) { m_showHeader = on; }
    bool GetShowHeader() const { return m_showHeader; }
    void SetShowGridLines(bool on);
    void SetGridLineStyle(unsigned style);
    unsigned GetGridLineStyle() const { return m_gridLineStyle; }
    bool GetShowGridLines() const { return m_showGridLines; }
    int GetGridLineWidth() const { return m_gridLineWidth; }
    void SetRowSelect(bool on);
    bool GetRowSelect() const { return m_rowSelect; }
    // Off forces row select: the whole row is the focus.
    void SetAllowSelect(bool on);
    bool GetAllowSelect() const { return m_allowSelect; }
    // On: the focus cell is selected whenever the grid has rows and columns.
    void SetAlwaysSelected(bool on);
    bool GetAlwaysSelected() const { return m_alwaysSelected; }
    // Whether the reset message (kUser, the editor left) closes the editor too (on by default).
    void SetResetClosesEdit(bool on) { m_resetClosesEdit = on; }
    bool GetResetClosesEdit() const { return m_resetClosesEdit; }
    void SetReadOnly(bool on) { m_readOnly = on; }
    bool GetReadOnly() const { return m_readOnly; }
    void SetCheckBoxes(bool on);
    bool GetCheckBoxes() const { return m_checkBoxes; }
    void SetCheckStyle(int style);
    void SetDoubleBuffered(bool on);
    bool GetDoubleBuffered() const { return m_doubleBuffered; }
    void SetTextEllipsis(bool on);
    void SetImageList(host::ImageList* images) { m_images = images; }
    host::ImageList* GetImageList() const { return m_images; }
    void SetTopRow(int row);
    void SetLeftColumn(int column);
    // The first visible column and the top row at once.
    void SetVisibleOrigin(int column, int row);
    GridCell GetFocusCell() const { return m_focusCell; }
    // Moves the focus without the keyboard part of focus handling: kept in range, scrolled
    // into view when asked.
    void SetFocusCellAt(GridCell cell, bool selected, bool scroll);
    bool GetFocusSelected() const { return m_focusSelected; }
    // The focus moved the keyboard's way (SetFocusCell), scrolled into view: to another column
    // or row of the focus cell, or the focus cell selected or not.
    void SetFocusColumn(int column);
    void SetFocusRow(int row);
    void SetFocusSelected(bool selected);
    int GetTopRow() const { return m_topRow; }
    int GetFirstVisibleColumnIndex() const { return m_leftColumn; }
    int GetVisibleRowCount() const { return m_visibleRows; }
    int GetVisibleColumnCount() const { return m_visibleColumns; }
    int GetFirstVisibleColumn() const;
    host::Rgb GetGridColor() const { return m_gridColor; }
    const host::FontSpec& GetGridFont() const { return m_gridFont; }
    // Hands the grid font to the header and the fixed columns (the grid takes the font a
    // kSetFont gives it); the auto heights, measured in it, follow.
    virtual void UpdateFonts();
    // Hands the grid colour to the header and the fixed columns.
    virtual void UpdateColors();
    // The class of the grid's columns.
    virtual const std::type_info& GetColumnClass() const { return typeid(CGridColumn); }
    // The column of the section's first leaf; -1 when that leaf stands over no column.
    int GetFirstLeafColumn(const CGridHeaderSection& section) const;
    // The heights auto height gives rows and header sections, measured in the grid font.
    int GetAutoRowHeight() const;
    int GetAutoSectionHeight() const;
    // Show the whole text of a cut cell or section in a tip over it (off by default).
    bool m_bTitleTips = false;
    CZTitleTip& GetTitleTip() { return m_titleTip; }

    // Focus moves (virtual_grid_focus.cpp). GetCursorCell gives the acceptable cell a move
    // (kGridMove...) reaches from cell, or cell when none is.
    GridCell GetCursorCell(GridCell cell, int move);
    // Moves the focus the keyboard's way: the edited text is written first, the editor follows.
    void SetFocusCell(GridCell cell, bool selected, bool scroll);
    void ScrollIntoView(GridCell cell, bool partly);
    // Gives the grid the keyboard focus; AcquireFocus answers whether it (or its editor) has it.
    void SetGridFocus();
    bool AcquireFocus();
    void InvalidateFocus();
    // Keys and clipboard (virtual_grid_keys.cpp).
    virtual void OnKeyDown(int key);
    void CopyFocusCell();
    void CopyFocusRow();
    void PasteFromClipboard();
    // The widest visible content of a column, for a double click on its header edge.
    virtual int GetColumnAutoWidth(int column);
    bool IsColumnSizing() const { return m_sizing; }
    // A 3D header section pressed with the pointer still on it is drawn sunken.
    bool IsHeaderPressed(const CGridHeaderSection& section) const
    {
        return m_pressedSection == &section && m_pressedInside;
    }
    bool PreTranslate(host::Message& m) override;

    // In-place editing (virtual_grid_edit.cpp).
    void SetAlwaysEdit(bool on);
    bool GetAlwaysEdit() const { return m_alwaysEdit; }
    GridCell GetEditCell() const { return m_editCell; }
    CGridEdit* GetEditor() const { return m_editor.get(); }
    CGridColumn* GetEditColumn() const { return GetColumn(m_editCell.column); }
    bool IsEditing() const { return m_editing; }
    // The editor for the grid's cells; derived grids may give one of their own class.
    virtual std::unique_ptr<CGridEdit> CreateEditor();
    bool CanShowEdit();
    virtual bool CanEditCell(GridCell cell) { return !IsCellReadOnly(cell); }
    virtual bool CanEditAcceptKey(GridCell cell, unsigned key);
    void ShowEdit(bool show);
    void ShowEditor();
    void ShowEditChar(wchar_t character);
    void UpdateEdit(bool activate);
    void HideEdit();
    void ApplyEdit();
    void EndEdit() { ApplyEdit(); }
    void ResetEdit(bool keepText);
    void CancelEdit();
    void DropDownEdit();
    virtual std::wstring GetEditText(GridCell cell) { return GetCellText(cell); }
    virtual void EditCloseUp(GridCell, int, bool&) {}
    // The cell's rectangle less its check box and image and the grid lines.
    host::RectPx GetEditRect(GridCell cell);
    // Free-standing editors over a cell; they report back with the end-of-edit notification and
    // delete themselves. Null when the cell has no rectangle or the window cannot be made.
    CInPlaceEdit* ShowEditBox(int row, int column, int limit);
    CGridCombo* ShowComboBox(int row, int column, const host::StringList& items);

    // Owner queries (each one notification, grid_notify.h).
    virtual bool CanFocusCell(GridCell cell);
    virtual int GetEditStyle(GridCell cell);
    virtual bool IsCellReadOnly(GridCell cell);
    virtual void EditButtonPress(GridCell cell);
    virtual host::StringList GetEditList(GridCell cell);
    virtual bool QueryEditShow(GridCell cell);
    virtual host::LResult CellNotify(GridCell cell);
    virtual host::PointPx GetTextIndent(GridCell cell);
    virtual host::PointPx GetCellImageIndent(GridCell cell);
    virtual bool QueryHeaderClick(CGridHeaderSection& section);
    virtual void HeaderClick(CGridHeaderSection& section);
    virtual int GetCheckKind(GridCell cell);
    virtual int GetCheckState(GridCell cell);
    bool IsCellChecked(GridCell cell) { return GetCheckState(cell) != 0; }
    virtual int GetHeaderImage(CGridHeaderSection& section);
    virtual std::wstring GetCellText(GridCell cell);
    virtual int GetCellImage(GridCell cell);
    // Sets the default colours and font into canvas, then lets the owner change them.
    virtual void GetCellColors(GridCell cell, host::Canvas& canvas);
    // Sends the text to the owner and puts the owner's final text back.
    virtual void SetEditText(GridCell cell, std::wstring& text);
    virtual void CellClick(GridCell cell, int code);
    virtual void CheckClick(GridCell cell);
    // The record of the last notification (tests and owners read what it carried back).
    const NMVIRTUALGRID& GetNotifyRecord() const { return m_notify; }

    // Layout (client coordinates).
    virtual host::RectPx GetHeaderRect() const;
    int GetHeaderHeight() const { return m_header.GetHeight(); }
    virtual host::RectPx GetGridRect() const;
    virtual host::RectPx GetFixedRect() const;
    int GetFixedWidth() const { return GetFixedRect().Width(); }
    int GetGridHeight() const { return GetGridRect().Height(); }
    virtual host::PointPx GetClientOrigin() const { return {0, 0}; }
    host::RectPx GetClientArea() const;
    int GetColumnsWidth(int first, int last) const;
    int GetRowsHeight(int first, int last) const;
    host::RectPx GetColumnRect(int column) const;
    host::RectPx GetRowTopBottom(int row) const;
    host::RectPx GetCellRect(GridCell cell) const;
    host::RectPx GetColumnFullRect(int column) const;
    host::RectPx GetRowRect(int row) const;
    // The union of the full rectangles of two columns, or of two rows.
    host::RectPx GetColumnsRect(int first, int last) const;
    host::RectPx GetRowsRect(int first, int last) const;
    // Whether the full column or row meets the grid rectangle.
    bool IsColumnVisible(int column) const;
    bool IsRowVisible(int row) const;
    // The room the cell's text needs (at 0, 0), as the cell paints it; empty for a column
    // outside the columns.
    virtual host::RectPx GetCellTextBounds(GridCell cell);
    virtual host::RectPx GetCheckRect(GridCell cell);
    virtual host::PointPx GetCheckIndent(GridCell) const { return {0, 0}; }
    virtual host::RectPx GetCellImageRect(GridCell cell);
    virtual host::RectPx GetTextRect(GridCell cell);
    virtual host::RectPx GetFocusRect();
    virtual int GetColumnAt(int x) const;
    virtual int GetRowAt(int y) const;
    virtual GridCell GetCellAt(int x, int y) const;
    bool IsCellValid(GridCell cell, bool checkRange = true, bool checkVisible = true) const;
    bool IsCellVisible(GridCell cell, bool partly) const;
    bool IsCellFocused(GridCell cell) const;
    bool IsFocusVisible() const;
    host::RectPx GetSectionRect(const CGridHeaderSection& section) const;
    CGridHeaderSection* GetSectionAt(host::PointPx point) const;
    CGridHeaderSection* GetResizeSectionAt(host::PointPx point) const;
    // (-horizontal position, -(row height x vertical position)); 0 without scroll information.
    host::PointPx GetScrollOffset() const;

    // Refresh sequences the parts run when they change.
    void ColumnsChanged();
    void RowsChanged();
    void FixedChanged();
    void HeaderChanged();
    virtual void UpdateVisibleArea();
    virtual void UpdateScrollBars();
    virtual void UpdateScrollPos();
    virtual void UpdateRows() { m_rows.SetHeight(m_rows.GetHeight()); }
    virtual void UpdateHeader();
    virtual void UpdateFixed() { m_fixed.SetCount(m_fixed.GetCount()); }
    virtual void UpdateFocus();
    void RefreshGrid();
    void InvalidateGrid();
    // Invalidation (virtual_grid_invalidate.cpp). Cells, columns and rows take the focus box
    // along where it crosses them, so the next paint draws it whole.
    void InvalidateCell(GridCell cell);
    void InvalidateColumn(int column);
    void InvalidateColumns(int first, int last);
    void InvalidateRow(int row);
    void InvalidateRows(int first, int last);
    void InvalidateCheck(GridCell cell);
    void InvalidateFixed();
    void InvalidateHeader();

    // Painting: the whole client area into canvas, clipped to its clip box.
    virtual void Paint(host::Canvas& canvas);
    virtual void PaintCell(host::Canvas& canvas, GridCell cell, const host::RectPx& rect);
    virtual void PaintCellContent(host::Canvas& canvas, GridCell cell, const host::RectPx& rect);
    virtual host::RectPx CalcTextRect(host::Canvas& canvas, const host::RectPx& rect, int indentX,
                                      int alignment, bool multiLine, bool wordWrap,
                                      const std::wstring& text);
    virtual host::Rgb GetLineColor() const;

    // Hooks for derived grids.
    virtual void OnRowsChanged() {}
    virtual void OnFixedChanged() {}
    virtual void OnColumnsChanged() {}
    virtual void OnEditAllowedChanged() {}
    virtual void OnFocusChanging() {}
    virtual void OnFocusChanged() {}
    virtual void OnShowEditChanged() {}
    virtual void OnColumnResizing(int, int&) {}
    virtual void OnColumnResize(int, int&) {}
    virtual void OnColumnAutoSize(int, int&) {}
    virtual int OnPaintLeafSection(host::Canvas&, CGridHeaderSection&, host::RectPx&) { return 0; }
    virtual void BeforePaintHeaderSection(host::Canvas&, CGridHeaderSection&, host::RectPx&) {}

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;
    // The pre-subclass steps: client edge, the parent's font, the title tip's owner.
    void OnBound() override;

private:
    friend class CGridHeader;
    friend class CGridEdit;
    GridCell ValidateFocusCell(GridCell cell, bool& selected);
    void ActivateFocus();
    void DeactivateFocus();
    bool FocusCellFlaggedReadOnly();
    void OnDoubleClickHeader(host::PointPx point);
    void BeginColumnSizing(CGridHeaderSection& section, int x);
    void MoveColumnSizing(int x);
    void EndColumnSizing(bool apply);
    void OnRightButtonDown(host::PointPx point);
    void OnEditorLeft();
    // The focus box is drawn over the cells by the paint: invalidating its whole box lets the
    // next paint draw it again in one piece.
    void HideFocus();
    void OnCommand(unsigned id);
    void Send(int code);
    void SendCell(int code, GridCell cell);
    void ScrollTo(int bar, int position, bool wholeClient);
    void OnScroll(int bar, unsigned code);
    void OnMouseMove(host::PointPx point);
    void OnLeftButtonDown(host::PointPx point, bool doubleClick);
    void PaintHeader(host::Canvas& canvas, bool fixedPart);
    void PaintHeaderSections(host::Canvas& canvas, const CGridHeaderSections& list, bool fixedPart);
    void PaintHeaderSection(host::Canvas& canvas, CGridHeaderSection& section, host::RectPx rect);
    void PaintFreeArea(host::Canvas& canvas);
    void PaintFixed(host::Canvas& canvas);
    void PaintFixedGridLines(host::Canvas& canvas);
    void PaintCells(host::Canvas& canvas);
    void PaintGridLines(host::Canvas& canvas);
    void PaintFocusRect(host::Canvas& canvas);
    void PaintDotLines(host::Canvas& canvas, const std::vector<host::PointPx>& points);
    void PaintCellText(host::Canvas& canvas, host::RectPx rect, int indentX, int indentY,
                       int alignment, bool multiLine, bool wordWrap, const std::wstring& text);
    void Paint3DFrame(host::Canvas& canvas, host::RectPx rect, unsigned sides);

    NMVIRTUALGRID m_notify;
    host::Pen m_pen1;  // button shadow
    host::Pen m_pen2;  // button highlight
    host::Pen m_pen3;  // grid lines
    host::FontSpec m_gridFont;
    CZTitleTip m_titleTip;
    CGridHeader m_header;
    CGridColumns m_columns;
    CGridRows m_rows;
    CGridFixed m_fixed;
    host::ImageList* m_images = nullptr;
    host::PointPx m_imageIndent{2, 1};
    GridCell m_focusCell{0, 0};
    bool m_focusSelected = false;
    bool m_focusOnImages = false;
    int m_leftColumn = 0;
    int m_topRow = 0;
    int m_visibleColumns = 0;
    int m_visibleRows = 0;
    bool m_showHeader = true;
    bool m_showGridLines = true;
    int m_gridLineWidth = 1;
    unsigned m_gridLineStyle = kGridLinesHorizontal | kGridLinesVertical;
    unsigned m_navigationFlags = 0x2B;
    host::Rgb m_gridColor;
    bool m_textEllipsis = true;
    bool m_showFocusRect = true;
    bool m_alwaysSelected = false;
    bool m_rowSelect = false;
    bool m_allowSelect = true;
    int m_textLeftIndent = 6;
    int m_textRightIndent = 6;
    int m_textTopIndent = 2;
    bool m_columnsSizing = true;
    bool m_columnClick = true;
    bool m_allowEdit = false;
    bool m_alwaysEdit = false;
    bool m_readOnly = false;
    bool m_checkBoxes = false;
    int m_checkStyle = 0;
    int m_checkWidth = 16;
    int m_checkHeight = 16;
    bool m_doubleBuffered = true;
    bool m_resetClosesEdit = true;
    bool m_alwaysShowFocus = true;
    int m_horzPage = 100;
    int m_horzLine = 8;
    bool m_notifyClick = false;
    bool m_notifyDblClick = false;
    bool m_hasKeyboardFocus = false;
    // Editing.
    std::unique_ptr<CGridEdit> m_editor;
    host::FontObject m_editFont;
    GridCell m_editCell{-1, -1};
    bool m_editing = false;
    GridCell m_clickCell{-1, -1};
    // Column sizing: the section, its column (-1 beyond the columns), the column's rectangle,
    // the width limits and the offset of the press from the right edge.
    bool m_sizing = false;
    CGridHeaderSection* m_sizingSection = nullptr;
    int m_sizingColumn = -1;
    host::RectPx m_sizingRect{};
    int m_sizingMin = 0, m_sizingMax = 0, m_sizingOffset = 0, m_sizingPos = 0, m_sizingMoves = 0;
    // Header press tracking.
    CGridHeaderSection* m_pressedSection = nullptr;
    host::RectPx m_pressedRect{};
    bool m_pressedInside = false;
    host::PointPx m_hitTestPoint{};
};
