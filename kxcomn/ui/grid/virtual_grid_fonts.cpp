// The virtual grid's font and colour handed to its header and fixed columns, and the heights
// that auto height measures for rows and header sections.
#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/ui/font_metrics.h"
#include "host/ui/image_list.h"

#include <algorithm>

namespace {

// The section height's room around its text.
constexpr int kSectionTextMargin = 4;
constexpr int kSectionImageMargin = 2;

}  // namespace

void CVirtualGridCtrl::UpdateFonts()
{
    m_fixed.GridFontChanged(m_gridFont);
    m_header.GridFontChanged(m_gridFont);
    m_header.UpdateAutoHeight();
    UpdateRows();
}

void CVirtualGridCtrl::UpdateColors()
{
    m_fixed.GridColorChanged(m_gridColor);
    m_header.GridColorChanged(m_gridColor);
}

int CVirtualGridCtrl::GetAutoRowHeight() const
{
    const bool horizontalLines = m_showGridLines && (m_gridLineStyle & kGridLinesHorizontal);
    // What a check box or an image needs beyond its own height, by the look of the lines.
    int addition = 0;
    if (m_fixed.GetCount() == 0)
        addition = horizontalLines ? 1 : 0;
    else if (!m_fixed.GetFlat())
        addition = 3;
    else if (!m_fixed.GetGridColor())
        addition = m_showGridLines && m_gridLineStyle != 0 ? 1 : 0;
    int height = host::MeasureFont(host::Font{m_gridFont}).heightPx + m_textTopIndent;
    if (m_checkBoxes)
        height = std::max(height, m_checkHeight + addition);
    if (m_images != nullptr && m_images->Count() > 0)
        height = std::max(height, m_images->ImageSize().cy + m_imageIndent.y + addition);
    if (horizontalLines)
        height = std::max(height, 2 * m_gridLineWidth);
    return height;
}

int CVirtualGridCtrl::GetAutoSectionHeight() const
{
    int height = host::MeasureFont(host::Font{m_gridFont}).heightPx + kSectionTextMargin;
    if (const host::ImageList* images = m_header.GetImageList(); images != nullptr)
        height = std::max(height, images->ImageSize().cy + kSectionImageMargin);
    if (!m_header.GetGridColor())
        ++height;
    if (!m_header.GetFlat())
        ++height;
    return height;
}

int CVirtualGridCtrl::GetFirstLeafColumn(const CGridHeaderSection& section) const
{
    const CGridHeaderSection* leaf = &section;
    while (leaf->HasSubSections())
        leaf = &leaf->GetSections().GetAt(0);
    const int column = leaf->GetColumnIndex();
    return column >= 0 && column < m_columns.GetCount() ? column : -1;
}
