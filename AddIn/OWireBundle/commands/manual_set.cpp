/*
 * Gathers the wires of the ticked rows first and only then walks the network, writing the same set
 * to each piece reached, so an empty selection leaves the drawing untouched.
 */
#include "AddIn/OWireBundle/commands/manual_set.h"

#include "AddIn/OWireBundle/commands/row_wire.h"
#include "AddIn/OWireBundle/editor/row_queries.h"
#include "AddIn/WireBundle/common/piece_records.h"

#include "host/editor/command_line.h"

namespace owirebundle {

bool ManualSetWires(const WireNetwork& network, const std::vector<host::ObjectId>& pieces,
                    int picked, const PatternSheet& sheet, const wirebundle::WorkItems& trunkItems,
                    const wirebundle::WorkItems& generalItems, int place)
{
    std::vector<wirebundle::Wire> wires;
    for (int row : CheckedRows(sheet)) {
        // A ticked row that gives no fields is left out, and the others still count.
        if (const auto fields = RowFields(sheet, row, trunkItems, generalItems))
            wires.push_back(WireOfRow(*fields, place));
    }
    if (wires.empty()) {
        host::PrintF(L"\nERROR:選択されているデータがありません。");
        return false;
    }
    host::PrintF(L"\n配線情報設定中...");
    for (int piece : ManualSetReach(network, picked)) {
        // Walk numbers index pieces directly, hence the shared order; a number past its end is
        // passed over.
        if (piece < static_cast<int>(pieces.size()))
            (void)wirebundle::WriteWiresToPiece(wirebundle::BuildKind::Customer, pieces[piece],
                                                wires);
    }
    host::PrintF(L"設定が終了しました。\n");
    return true;
}

}  // namespace owirebundle
