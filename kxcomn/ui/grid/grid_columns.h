// The virtual grid's columns: each one's caption, width limits, alignment, flags and pick list,
// and their ordered list, which tells the grid when a column changed.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"

#include <memory>
#include <string>
#include <vector>

class CVirtualGridCtrl;
class CGridColumns;

inline constexpr int kGridColumnDefaultWidth = 64;
inline constexpr int kGridColumnMaxWidth = 10000;

class KXCOMN_API CGridColumn {
public:
    explicit CGridColumn(CGridColumns* owner);
    virtual ~CGridColumn();
    CGridColumn(const CGridColumn& other) = default;

    // Kept inside [minimum, maximum]; a change refreshes the grid.
    virtual void SetWidth(int width);
    virtual void SetVisible(bool visible);
    virtual void SetReadOnly(bool readOnly);
    virtual void SetEditOption(int option);
    virtual void SetEditStyle(int style);
    virtual void SetUserText(const std::wstring& text);
    virtual void SetCaption(const std::wstring& caption);
    // Tells the list (and so the grid) that the column changed.
    virtual void Changed(bool widthChanged);

    void SetMinWidth(int width);  // clamped to [0, maximum], then the width re-applied
    void SetMaxWidth(int width);  // clamped to [minimum, 10000], then the width re-applied
    void SetFixedSize(bool fixedSize) { m_fixedSize = fixedSize; }
    void SetTabStop(bool tabStop);
    void SetAlignment(int alignment);
    void SetMultiLine(bool multiLine);
    void SetWordWrap(bool wordWrap);
    void SetCheckKind(int kind);
    void SetAlignmentFlag(bool flag);
    void SetHeaderClickAllowed(bool allowed) { m_headerClickAllowed = allowed; }
    void SetPickList(const host::StringList& list) { m_pickList = list; }

    CGridColumns* GetOwner() const { return m_owner; }
    void SetOwner(CGridColumns* owner) { m_owner = owner; }
    const std::wstring& GetCaption() const { return m_caption; }
    int GetWidth() const { return m_width; }
    // The width the layout gives the column: 0 while it is hidden.
    int GetVisibleWidth() const { return m_visible ? m_width : 0; }
    int GetMinWidth() const { return m_minWidth; }
    int GetMaxWidth() const { return m_maxWidth; }
    bool GetFixedSize() const { return m_fixedSize; }
    int GetEditOption() const { return m_editOption; }
    int GetAlignment() const { return m_alignment; }
    // The alignment once more, only while the alignment flag is set (else 0).
    int GetFlaggedAlignment() const { return m_alignmentFlag ? m_alignment : 0; }
    bool GetReadOnly() const { return m_readOnly; }
    bool GetMultiLine() const { return m_multiLine; }
    bool GetWordWrap() const { return m_wordWrap; }
    int GetEditStyle() const { return m_editStyle; }
    const std::wstring& GetUserText() const { return m_userText; }
    int GetCheckKind() const { return m_checkKind; }
    bool GetTabStop() const { return m_tabStop; }
    bool GetVisible() const { return m_visible; }
    const host::StringList& GetPickList() const { return m_pickList; }
    bool GetHeaderClickAllowed() const { return m_headerClickAllowed; }
    bool GetAlignmentFlag() const { return m_alignmentFlag; }

private:
    CGridColumns* m_owner = nullptr;
    std::wstring m_caption;
    int m_width = kGridColumnDefaultWidth;
    int m_minWidth = 0;
    int m_maxWidth = kGridColumnMaxWidth;
    bool m_fixedSize = false;
    int m_editOption = 0;
    int m_alignment = 0;  // 0 left, 1 right, 2 centre
    bool m_readOnly = false;
    bool m_multiLine = false;
    bool m_wordWrap = false;
    int m_editStyle = 0;
    std::wstring m_userText;
    int m_checkKind = 0;
    bool m_tabStop = true;
    bool m_visible = true;
    host::StringList m_pickList;
    bool m_headerClickAllowed = true;
    bool m_alignmentFlag = false;
};

class KXCOMN_API CGridColumns {
public:
    explicit CGridColumns(CVirtualGridCtrl* grid);
    virtual ~CGridColumns();
    CGridColumns(const CGridColumns&) = delete;
    // Deep copies of the other list's columns, each pointed at this list.
    CGridColumns& operator=(const CGridColumns& other);

    // Runs the grid's columns-changed sequence.
    virtual void Changed();

    int GetCount() const { return static_cast<int>(m_items.size()); }
    // Throws std::invalid_argument for an index outside the list.
    CGridColumn& GetAt(int index) const;
    // Appends a default column, then the columns-changed sequence; returns it.
    CGridColumn& Add();
    // Deletes the column, then the columns-changed sequence; nothing for an index outside.
    void RemoveAt(int index);
    // Replaces the column at index (deleting it) by a copy of column.
    void SetAt(int index, const CGridColumn& column);
    CVirtualGridCtrl* GetGrid() const { return m_grid; }

private:
    CVirtualGridCtrl* m_grid = nullptr;
    std::vector<std::unique_ptr<CGridColumn>> m_items;
};
