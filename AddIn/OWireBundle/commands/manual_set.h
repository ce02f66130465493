// The customer build's manual wire setting on a drawing: every ticked row of the sheet written
// onto the picked piece and onto every piece the manual walk reaches from it.
#pragma once

#include "AddIn/OWireBundle/commands/network_walk.h"
#include "AddIn/OWireBundle/editor/pattern_sheet.h"
#include "AddIn/WireBundle/common/files/data_lists.h"

#include "host/db/ids.h"

#include <vector>

namespace owirebundle {

// pieces are the drawing's pieces in the network's order; place the conduit place shown (0-3).
// False with "\nERROR:選択されているデータがありません。" and nothing written when no row is
// ticked; otherwise true (a piece that cannot take the wires says so and the rest go on).
bool ManualSetWires(const WireNetwork& network, const std::vector<host::ObjectId>& pieces,
                    int picked, const PatternSheet& sheet, const wirebundle::WorkItems& trunkItems,
                    const wirebundle::WorkItems& generalItems, int place);

}  // namespace owirebundle
