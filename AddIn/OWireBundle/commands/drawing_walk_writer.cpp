/*
 * Carries out the walk's requests, which name pieces and rows by index, on the drawing and the
 * sheet. A piece index selects an object id and a row index a row of the sheet; values are looked
 * up at each call, so changes to the referenced sheet show at once. Indexes out of range are
 * tolerated: reads give an empty text and a panel link write does nothing.
 */
#include "AddIn/OWireBundle/commands/drawing_walk_writer.h"

#include "AddIn/OWireBundle/commands/row_wire.h"
#include "AddIn/OWireBundle/commands/run_marks.h"
#include "AddIn/OWireBundle/editor/row_queries.h"

#include "host/editor/command_line.h"

namespace owirebundle {

DrawingWalkWriter::DrawingWalkWriter(const std::vector<host::ObjectId>& pieces,
                                     const PatternSheet& sheet,
                                     const wirebundle::WorkItems& trunkItems,
                                     const wirebundle::WorkItems& generalItems, int place)
    : m_pieces(pieces), m_sheet(sheet), m_trunkItems(trunkItems), m_generalItems(generalItems),
      m_place(place)
{
}

DrawingWalkWriter::~DrawingWalkWriter() = default;

// Returns false silently for a piece out of range, but prints an error when the row yields no
// fields. Otherwise the fields are turned into a wire for the sheet's place, and the result is
// that of the write.
bool DrawingWalkWriter::WriteRow(int piece, int row)
{
    if (piece < 0 || piece >= static_cast<int>(m_pieces.size()))
        return false;
    const auto fields = RowFields(m_sheet, row, m_trunkItems, m_generalItems);
    if (!fields) {
        host::PrintF(L"\nERROR:設定ﾃﾞｰﾀが取得出来ません。");
        return false;
    }
    return WriteAutomaticRow(m_pieces[piece], WireOfRow(*fields, m_place));
}

std::wstring DrawingWalkWriter::PanelLink(int piece)
{
    return piece >= 0 && piece < static_cast<int>(m_pieces.size()) ? ReadPanelLink(m_pieces[piece])
                                                                    : std::wstring();
}

void DrawingWalkWriter::SetPanelLink(int piece, const std::wstring& text)
{
    if (piece >= 0 && piece < static_cast<int>(m_pieces.size()))
        (void)WritePanelLink(m_pieces[piece], text);
}

std::wstring DrawingWalkWriter::PanelName(int row)
{
    return row >= 0 && row < static_cast<int>(m_sheet.rows.size()) ? m_sheet.rows[row].fields.ban
                                                                    : std::wstring();
}

std::optional<int> DrawingWalkWriter::RowForPanels(const std::wstring& names)
{
    return FindRowByPanelNames(m_sheet, names);
}

}  // namespace owirebundle
