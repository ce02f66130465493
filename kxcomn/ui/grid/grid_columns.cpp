// The virtual grid's columns and their list.
#include "kxcomn/ui/grid/grid_columns.h"

#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include <algorithm>
#include <stdexcept>

// Stores the settings of each column and passes changes on to the grid: a width, visibility or
// caption setter that finds a new value calls the column's Changed, which calls the list's
// Changed, which calls the grid's ColumnsChanged. Both links are plain pointers tested for null,
// so a column without a list just keeps its values. The list owns its columns, and a copied column
// still carries its source's owner until SetOwner points it at this list, which must happen before
// the change is reported.
CGridColumn::CGridColumn(CGridColumns* owner) : m_owner(owner) {}

CGridColumn::~CGridColumn() = default;

void CGridColumn::SetWidth(int width)
{
    // The clamp needs a minimum not above the maximum, which the two limit setters keep true. With
    // limits of 20 and 100 a request for 150 stores 100, and repeating it reports nothing.
    const int kept = std::clamp(width, m_minWidth, m_maxWidth);
    if (kept == m_width)
        return;
    m_width = kept;
    Changed(true);
}

void CGridColumn::SetMinWidth(int width)
{
    m_minWidth = std::clamp(width, 0, m_maxWidth);
    // Applying the width again pulls it inside the new limit: a width of 64 becomes 80 when the
    // minimum rises to 80.
    SetWidth(m_width);
}

void CGridColumn::SetMaxWidth(int width)
{
    m_maxWidth = std::clamp(width, m_minWidth, kGridColumnMaxWidth);
    SetWidth(m_width);
}

void CGridColumn::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    Changed(true);
}

void CGridColumn::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    if (!readOnly)
        Changed(false);
}

namespace {

// Stores value into field and reports the change; nothing when it is the same.
template <typename T>
void StoreColumnField(CGridColumn& column, T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    column.Changed(false);
}

}  // namespace

void CGridColumn::SetEditOption(int option) { StoreColumnField(*this, m_editOption, option); }
void CGridColumn::SetEditStyle(int style) { StoreColumnField(*this, m_editStyle, style); }
void CGridColumn::SetUserText(const std::wstring& text) { StoreColumnField(*this, m_userText, text); }
void CGridColumn::SetCaption(const std::wstring& caption) { StoreColumnField(*this, m_caption, caption); }
void CGridColumn::SetAlignment(int alignment) { StoreColumnField(*this, m_alignment, alignment); }
void CGridColumn::SetMultiLine(bool multiLine) { StoreColumnField(*this, m_multiLine, multiLine); }
void CGridColumn::SetWordWrap(bool wordWrap) { StoreColumnField(*this, m_wordWrap, wordWrap); }
void CGridColumn::SetCheckKind(int kind) { StoreColumnField(*this, m_checkKind, kind); }
void CGridColumn::SetAlignmentFlag(bool flag) { StoreColumnField(*this, m_alignmentFlag, flag); }

void CGridColumn::SetTabStop(bool tabStop)
{
    if (tabStop == m_tabStop)
        return;
    m_tabStop = tabStop;
    if (m_owner != nullptr && m_owner->GetGrid() != nullptr)
        m_owner->GetGrid()->RefreshGrid();
}

void CGridColumn::Changed(bool)
{
    if (m_owner != nullptr)
        m_owner->Changed();
}

CGridColumns::CGridColumns(CVirtualGridCtrl* grid) : m_grid(grid) {}

CGridColumns::~CGridColumns() = default;

CGridColumns& CGridColumns::operator=(const CGridColumns& other)
{
    // Clearing the list would destroy the source of a self-assignment.
    if (this == &other)
        return *this;
    m_items.clear();
    for (const auto& column : other.m_items) {
        m_items.push_back(std::make_unique<CGridColumn>(*column));
        m_items.back()->SetOwner(this);
    }
    // Reported once, after the whole list is in place, so the grid does not see a half-copied one.
    Changed();
    return *this;
}

void CGridColumns::Changed()
{
    if (m_grid != nullptr)
        m_grid->ColumnsChanged();
}

CGridColumn& CGridColumns::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        throw std::invalid_argument("grid column index outside the list");
    return *m_items[static_cast<std::size_t>(index)];
}

CGridColumn& CGridColumns::Add()
{
    m_items.push_back(std::make_unique<CGridColumn>(this));
    // Columns sit behind unique_ptr, so this reference stays good when the vector grows, until the
    // column is removed or replaced.
    CGridColumn& added = *m_items.back();
    Changed();
    return added;
}

void CGridColumns::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    m_items.erase(m_items.begin() + index);
    Changed();
}

void CGridColumns::SetAt(int index, const CGridColumn& column)
{
    GetAt(index);  // throws for an index outside the list
    // The copy is made before the old column is deleted, so the argument may be the very column
    // being replaced.
    m_items[static_cast<std::size_t>(index)] = std::make_unique<CGridColumn>(column);
    m_items[static_cast<std::size_t>(index)]->SetOwner(this);
    Changed();
}
