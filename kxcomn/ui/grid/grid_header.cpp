// The header's sections: the tree, its synchronisation with the columns and its layout.
#include "kxcomn/ui/grid/grid_header.h"

#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/system_colors.h"

#include <algorithm>
#include <stdexcept>

// Keeps a tree of header sections in step with the grid's columns and turns it into rectangles.
// Adding or removing a section goes from its list to CGridHeader::Changed, which hands over to the
// grid or, without one, lays the tree out directly. SynchronizeSections numbers the leaves, adds
// sections for uncovered columns or drops leaves past the last one, then lays out again, while
// m_synchronizing holds back refreshes. Column indexes and bounds are results of UpdateSections,
// so whatever reads them relies on a layout having run since the tree last changed.
CGridHeaderSections::CGridHeaderSections(CGridHeader* header, CGridHeaderSection* ownerSection)
    : m_header(header), m_ownerSection(ownerSection)
{
}

// Defined here, where CGridHeaderSection is complete; in the header the list's unique_ptr elements
// still point to a type that is only declared.
CGridHeaderSections::~CGridHeaderSections() = default;

CGridHeaderSections& CGridHeaderSections::operator=(const CGridHeaderSections& other)
{
    // Without this test, clear() would empty the source before it is copied.
    if (this == &other)
        return *this;
    m_items.clear();
    for (const auto& source : other.m_items) {
        // The copy is built on this list, so it takes this list's header and not the source's.
        // Bounds and column index are not copied: the index stays -1 until the next layout. No
        // refresh is sent either; the caller does that.
        auto copy = std::make_unique<CGridHeaderSection>(this);
        copy->m_caption = source->m_caption;
        copy->m_color = source->m_color;
        copy->m_textColor = source->m_textColor;
        copy->m_width = source->m_width;
        copy->m_alignment = source->m_alignment;
        copy->m_wordWrap = source->m_wordWrap;
        // Recurses through this same operator, one level of sub-sections at a time.
        copy->m_sections = source->m_sections;
        m_items.push_back(std::move(copy));
    }
    return *this;
}

void CGridHeaderSections::Changed()
{
    if (m_header != nullptr)
        m_header->Changed();
}

CGridHeaderSection& CGridHeaderSections::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        throw std::invalid_argument("header section index outside the list");
    return *m_items[static_cast<std::size_t>(index)];
}

CGridHeaderSection& CGridHeaderSections::Add()
{
    m_items.push_back(std::make_unique<CGridHeaderSection>(this));
    // Taken before Changed so that the caller gets this section whatever the refresh does to the
    // end of the list. Sections live on the heap, so the reference survives growth of the vector.
    CGridHeaderSection& added = *m_items.back();
    Changed();
    return added;
}

void CGridHeaderSections::RemoveAt(int index)
{
    // Unlike GetAt, a bad index is ignored here. A valid one destroys the section with everything
    // below it, so pointers into that subtree become invalid.
    if (index < 0 || index >= GetCount())
        return;
    m_items.erase(m_items.begin() + index);
    Changed();
}

int CGridHeaderSections::GetMaxLevel() const
{
    // A flat list gives 0; a list with a section whose sub-sections are all leaves gives 1 + 0 =
    // 1.
    int deepest = 0;
    for (const auto& section : m_items)
        if (section->HasSubSections())
            deepest = std::max(deepest, 1 + section->m_sections.GetMaxLevel());
    return deepest;
}

CGridHeaderSection::CGridHeaderSection(CGridHeaderSections* owner)
    : m_owner(owner),
      m_sections(owner != nullptr ? owner->GetHeader() : nullptr, this),
      m_color(host::SystemColor(host::sys_color::kButtonFace)),
      m_textColor(host::SystemColor(host::sys_color::kButtonText))
{
}

CGridHeaderSection::~CGridHeaderSection() = default;

int CGridHeaderSection::GetLevel() const
{
    int level = 0;
    for (const CGridHeaderSection* above = m_owner ? m_owner->GetOwnerSection() : nullptr;
         above != nullptr; above = above->m_owner ? above->m_owner->GetOwnerSection() : nullptr)
        ++level;
    return level;
}

bool CGridHeaderSection::IsVisible() const
{
    if (HasSubSections()) {
        for (int i = 0; i < m_sections.GetCount(); ++i)
            if (m_sections.GetAt(i).IsVisible())
                return true;
        return false;
    }
    const CGridHeader* header = GetHeader();
    const CVirtualGridCtrl* grid = header != nullptr ? header->GetGrid() : nullptr;
    // A leaf with no column, either not laid out yet (-1) or past the last column, falls through
    // and counts as visible.
    if (grid != nullptr && m_columnIndex >= 0 && m_columnIndex < grid->GetColumnCount())
        return grid->GetColumn(m_columnIndex)->GetVisible();
    return true;
}

void CGridHeaderSection::SetCaption(const std::wstring& caption)
{
    // The Changed called next is the section's own virtual hook, empty in this class; it does not
    // reach the header's refresh.
    m_caption = caption;
    Changed();
}

void CGridHeaderSection::SetAlignment(int alignment)
{
    m_alignment = alignment;
    Changed();
}

void CGridHeaderSection::SetWordWrap(bool wordWrap)
{
    m_wordWrap = wordWrap;
    Changed();
}

void CGridHeaderSection::SetWidth(int width)
{
    if (width < 0)
        return;
    const CGridHeader* header = GetHeader();
    const CVirtualGridCtrl* grid = header != nullptr ? header->GetGrid() : nullptr;
    const bool beyondColumns = grid != nullptr && m_columnIndex >= grid->GetColumnCount();
    if (beyondColumns && HasSubSections()) {
        CGridHeaderSection& last = m_sections.GetAt(m_sections.GetCount() - 1);
        // Passes on the difference, not the new width: going from 100 to 130 turns a last
        // sub-section of 40 into 70. This must run before m_width is overwritten, because the
        // difference is taken from the old value.
        last.SetWidth(last.m_width + width - m_width);
    }
    m_width = width;
    Changed();
}

CGridHeader::CGridHeader(CVirtualGridCtrl* grid)
    : m_grid(grid),
      m_sections(this, nullptr),
      m_color(host::SystemColor(host::sys_color::kButtonFace))
{
}

CGridHeader::~CGridHeader() = default;

int CGridHeader::GetHeight() const
{
    // With a section height of 17 and one level of sub-sections this is (1 + 1) * 17 = 34.
    return (m_sections.GetMaxLevel() + 1) * m_sectionHeight;
}

void CGridHeader::SetSectionHeight(int height)
{
    // An unchanged height stops here, so repeated measuring under auto height causes no further
    // refresh.
    if (height == m_sectionHeight || height < 0)
        return;
    m_sectionHeight = height;
    Changed();
}

void CGridHeader::SetAutoHeight(bool on)
{
    if (on == m_autoHeight)
        return;
    // Switching off keeps the last measured height, since UpdateAutoHeight then does nothing.
    m_autoHeight = on;
    UpdateAutoHeight();
}

void CGridHeader::UpdateAutoHeight()
{
    if (m_autoHeight && m_grid != nullptr)
        SetSectionHeight(m_grid->GetAutoSectionHeight());
}

void CGridHeader::Changed()
{
    // The rebuild's own Add and RemoveAt calls end up here and must not start a refresh halfway
    // through.
    if (m_synchronizing)
        return;
    if (m_grid != nullptr)
        m_grid->HeaderChanged();
    else
        UpdateSections();
}

namespace {

// Lays out list from left at top: leaves reach down to bottom, a section with sub-sections is
// one section tall over its sub-sections. Numbers the leaves from nextLeaf; returns the right edge.
int LayOutHeaderSections(CGridHeaderSections& list, int left, int top, int bottom, int sectionHeight,
                   int& nextLeaf, const CVirtualGridCtrl* grid,
                   void (*place)(CGridHeaderSection&, const host::RectPx&, int))
{
    int x = left;
    for (int i = 0; i < list.GetCount(); ++i) {
        CGridHeaderSection& section = list.GetAt(i);
        if (section.HasSubSections()) {
            // The sub-sections go first because the parent needs their right edge and the column
            // index of the last one. For a parent at top 0 with height 17 and bottom 34, the
            // parent covers 0 to 17 and its leaves 17 to 34.
            const int right = LayOutHeaderSections(section.GetSections(), x, top + sectionHeight, bottom,
                                             sectionHeight, nextLeaf, grid, place);
            const auto& subs = section.GetSections();
            place(section, {x, top, right, top + sectionHeight},
                  subs.GetAt(subs.GetCount() - 1).GetColumnIndex());
            x = right;
            continue;
        }
        // The counter is shared by reference through the recursion, so leaves are numbered left to
        // right across the whole tree, whatever their depth.
        const int column = nextLeaf++;
        // A leaf over an existing column takes the column's width; its own stored width counts
        // only past the last column or without a grid.
        const int width = grid != nullptr && column < grid->GetColumnCount()
                              ? grid->GetColumn(column)->GetVisibleWidth()
                              : section.GetWidth();
        place(section, {x, top, x + width, bottom}, column);
        x += width;
    }
    return x;
}

}  // namespace

void CGridHeader::UpdateSections()
{
    const int left = m_grid != nullptr ? m_grid->GetClientArea().left : 0;
    const int top = m_grid != nullptr ? m_grid->GetClientArea().top : 0;
    int nextLeaf = 0;
    LayOutHeaderSections(m_sections, left, top, top + GetHeight(), m_sectionHeight, nextLeaf, m_grid,
                   [](CGridHeaderSection& s, const host::RectPx& rect, int column) {
                       // The private fields are written in this lambda because it has the friend
                       // access of CGridHeader, which the free layout function lacks. It captures
                       // nothing, so it converts to the plain function pointer.
                       s.m_bounds = rect;
                       s.m_columnIndex = column;
                   });
}

namespace {

// The last leaf of the list, descending through the last section at every level.
CGridHeaderSection* LastLeafSection(CGridHeaderSections& list)
{
    if (list.GetCount() == 0)
        return nullptr;
    CGridHeaderSection& last = list.GetAt(list.GetCount() - 1);
    return last.HasSubSections() ? LastLeafSection(last.GetSections()) : &last;
}

// Removes, from the end, every leaf below list standing over a column after lastColumn.
void RemoveLeafSectionsBeyond(CGridHeaderSections& list, int lastColumn)
{
    // Going backwards keeps the indexes still to be visited valid after an erase. The column
    // indexes compared are those of the layout made before the removal.
    for (int i = list.GetCount() - 1; i >= 0; --i) {
        CGridHeaderSection& section = list.GetAt(i);
        if (section.HasSubSections())
            RemoveLeafSectionsBeyond(section.GetSections(), lastColumn);
        else if (section.GetColumnIndex() > lastColumn)
            list.RemoveAt(i);
    }
}

}  // namespace

void CGridHeader::SynchronizeSections()
{
    if (m_grid == nullptr)
        return;
    m_synchronizing = true;
    // The leaves need current numbers before they are compared with the columns; newly copied
    // sections still hold -1.
    UpdateSections();
    const int lastColumn = m_grid->GetColumnCount() - 1;
    const CGridHeaderSection* lastLeaf = LastLeafSection(m_sections);
    const bool fresh = lastLeaf == nullptr;
    // If the last leaf stands over column 2 and there are five columns, top-level sections are
    // added for columns 3 and 4.
    const int firstMissing = fresh ? 0 : lastLeaf->GetColumnIndex() + 1;
    for (int column = firstMissing; column <= lastColumn; ++column) {
        CGridHeaderSection& added = m_sections.Add();
        // Only a header that started empty takes captions and alignments here; sections appended
        // to an existing tree keep their defaults unless full synchronising fills them below.
        if (fresh) {
            added.m_caption = m_grid->GetColumn(column)->GetCaption();
            added.m_alignment = m_grid->GetColumn(column)->GetAlignment();
        }
    }
    // The pointer is still good after the additions, as only the vector's unique_ptrs move. With
    // leaves up to column 4 and three columns left, those over 3 and 4 go.
    if (!fresh && lastLeaf->GetColumnIndex() > lastColumn)
        RemoveLeafSectionsBeyond(m_sections, lastColumn);
    UpdateSections();
    for (CGridHeaderSection* section : AllSections()) {
        const int column = section->GetColumnIndex();
        // Parents keep their own caption and width; their index is merely that of their last leaf.
        if (section->HasSubSections() || column < 0 || column > lastColumn)
            continue;
        const CGridColumn& source = *m_grid->GetColumn(column);
        section->m_width = source.GetVisibleWidth();
        if (m_fullSynchronizing) {
            section->m_caption = source.GetCaption();
            section->m_alignment = source.GetAlignment();
        }
    }
    UpdateSections();
    m_synchronizing = false;
}

void CGridHeader::SetSections(const CGridHeaderSections& sections)
{
    m_sections = sections;
    // Under auto synchronising this call rebuilds from the columns instead, so the copied tree is
    // extended or trimmed to fit them.
    SetSynchronized(false);
    Changed();
}

void CGridHeader::SetSynchronized(bool on)
{
    // A request for the current state is dropped, except "off" under auto synchronising, which
    // goes on and rebuilds.
    if (on == m_synchronized && !(m_autoSynchronize && !on))
        return;
    // Switching it off while auto synchronising switches it straight back on.
    m_synchronized = on || m_autoSynchronize;
    if (m_synchronized)
        SynchronizeSections();
}

void CGridHeader::SetAutoSynchronize(bool on)
{
    if (on == m_autoSynchronize)
        return;
    // Switching this off leaves m_synchronized as it is.
    m_autoSynchronize = on;
    if (on)
        SetSynchronized(true);
}

void CGridHeader::SetFullSynchronizing(bool on)
{
    if (on == m_fullSynchronizing)
        return;
    m_fullSynchronizing = on;
    if (m_synchronized)
        SynchronizeSections();
}

void CGridHeader::SetColor(host::Rgb color)
{
    // An explicit colour ends the use of the grid's colour.
    m_gridColor = false;
    m_color = color;
    Changed();
}

void CGridHeader::SetGridColor(bool on)
{
    if (on == m_gridColor)
        return;
    m_gridColor = on;
    UpdateAutoHeight();
    Changed();
}

void CGridHeader::SetFlat(bool flat)
{
    if (flat == m_flat)
        return;
    m_flat = flat;
    // Only switching to flat is passed on to the grid's fixed part; switching back leaves that
    // part as it is.
    if (flat && m_grid != nullptr)
        m_grid->GetFixed().SetFlat(true);
    UpdateAutoHeight();
    // Needed even after UpdateAutoHeight, which does nothing when auto height is off or the height
    // comes out the same.
    Changed();
}

void CGridHeader::SetImageList(host::ImageList* images)
{
    // Only the pointer is stored and the header never deletes it, so the image list must outlive
    // its use here.
    m_images = images;
    UpdateAutoHeight();
    Changed();
}

void CGridHeader::SetGridFont(bool on)
{
    if (on == m_gridFont)
        return;
    m_gridFont = on;
    Changed();
}

std::vector<CGridHeaderSection*> CGridHeader::AllSections() const
{
    std::vector<CGridHeaderSection*> all;
    // A lambda cannot name itself, so it receives itself as a parameter in order to recurse.
    auto walk = [&all](const CGridHeaderSections& list, auto& self) -> void {
        for (int i = 0; i < list.GetCount(); ++i) {
            all.push_back(&list.GetAt(i));
            self(list.GetAt(i).GetSections(), self);
        }
    };
    walk(m_sections, walk);
    return all;
}

CGridHeaderSection* CGridHeader::FindLeafForColumn(int column) const
{
    for (CGridHeaderSection* section : AllSections())
        if (!section->HasSubSections() && section->GetColumnIndex() == column)
            return section;
    return nullptr;
}
