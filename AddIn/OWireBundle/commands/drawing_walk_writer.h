// The automatic setting's writer bound to a drawing and the pattern editor's current sheet: the
// network's pieces are the drawing's pieces in the same order, the rows and their panel names
// come from the sheet, and every write goes into the piece's records with the run's marks.
#pragma once

#include "AddIn/OWireBundle/commands/network_walk.h"
#include "AddIn/OWireBundle/editor/pattern_sheet.h"
#include "AddIn/WireBundle/common/files/data_lists.h"

#include "host/db/ids.h"

#include <vector>

namespace owirebundle {

class DrawingWalkWriter : public WalkWriter {
public:
    // The writer keeps references: pieces, sheet and the work items outlive it. place is the
    // conduit place of the sheet as shown (0-3).
    DrawingWalkWriter(const std::vector<host::ObjectId>& pieces, const PatternSheet& sheet,
                      const wirebundle::WorkItems& trunkItems,
                      const wirebundle::WorkItems& generalItems, int place);
    ~DrawingWalkWriter() override;

    bool WriteRow(int piece, int row) override;
    std::wstring PanelLink(int piece) override;
    void SetPanelLink(int piece, const std::wstring& text) override;
    std::wstring PanelName(int row) override;
    std::optional<int> RowForPanels(const std::wstring& names) override;

private:
    const std::vector<host::ObjectId>& m_pieces;
    const PatternSheet& m_sheet;
    const wirebundle::WorkItems& m_trunkItems;
    const wirebundle::WorkItems& m_generalItems;
    int m_place;
};

}  // namespace owirebundle
