/*
 * Computes a table's geometry from its settings. The constructor fixes character width, row height
 * and column widths once; column edges, lines and text positions are all derived from these.
 */
#include "AddIn/KXLGTList/common/symboltable/table_layout.h"

namespace symboltable {

TableLayout::TableLayout(const TableKind& kind, const TableSettings& settings, double scale,
                         int rowCount)
    : m_symbolColumn(kind.symbolColumn),
      m_c(settings.textHeightMm * settings.aspect * scale),
      m_r(settings.lineSpacingMm * scale),
      m_textHeight(settings.textHeightMm * scale),
      m_aspect(settings.aspect),
      m_rows(rowCount)
{
    // A symbol column goes in first and shifts the text columns by one, which TextColumn has to
    // match.
    if (kind.symbolColumn)
        m_widths.push_back(settings.symbolWidth);
    for (double w :
         {settings.categoryWidth, settings.nameWidth, settings.countWidth, settings.remarkWidth})
        m_widths.push_back(w);
}

double TableLayout::ColumnLeft(int k) const
{
    double chars = 0;
    for (int i = 0; i < k && i < Columns(); ++i)
        chars += m_widths[static_cast<std::size_t>(i)];
    return chars * m_c;
}

std::vector<TableLine> TableLayout::Lines() const
{
    std::vector<TableLine> lines;
    const double w = Width(), h = Height();
    // Three symbol rows give k = 0 to 5, the last line at -5 row heights, which equals Height().
    for (int k = 0; k <= m_rows + 2; ++k)
        lines.push_back({{0, -k * m_r, 0}, {w, -k * m_r, 0}});
    for (int k = 0; k <= Columns(); ++k) {
        const double x = ColumnLeft(k);
        const double top = (k == 0 || k == Columns()) ? 0 : -m_r;
        lines.push_back({{x, top, 0}, {x, -h, 0}});
    }
    return lines;
}

host::Point3d TableLayout::CellPoint(bool header, int k, double y) const
{
    // The half character is the left margin. A header ends up on the exact column centre; a count
    // in a column 4 wide is anchored at 0.5 + 2.8 = 3.3 characters.
    double x = ColumnLeft(k) + 0.5 * m_c;
    if (header)
        x += (ColumnWidthChars(k) - 1) * m_c * 0.5;
    else if (IsCountColumn(k))
        x += (ColumnWidthChars(k) - 1.2) * m_c;
    return {x, y, 0};
}

CellAlign TableLayout::CellAlignment(bool header, int k) const
{
    if (header)
        return CellAlign::MiddleCentre;
    return IsCountColumn(k) ? CellAlign::MiddleRight : CellAlign::MiddleLeft;
}

double TableLayout::SqueezedFactor(int k, double lengthUnits) const
{
    // One character stays free as margin. With a character width of 200, a column of 16 has room
    // for 3000; a text 6000 long at aspect 0.8 gets 0.8 * 3000 / 6200, about 0.387.
    const double room = (ColumnWidthChars(k) - 1) * m_c;
    if (lengthUnits > room && room > 0 && lengthUnits > 0)
        return m_aspect * room / (m_c + lengthUnits);
    return m_aspect;
}

std::vector<std::wstring> HeaderTexts(const TableKind& kind)
{
    std::vector<std::wstring> texts;
    if (kind.symbolColumn)
        texts.emplace_back(L"シンボル");
    for (const wchar_t* text : {L"分類", L"器具名称", L"個数", L"備考"})
        texts.emplace_back(text);
    return texts;
}

}  // namespace symboltable
