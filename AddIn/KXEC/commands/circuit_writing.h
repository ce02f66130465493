// The writing half of the information setting: the dialog's circuit information completed from
// the figure table, then written into appliances (all four items) and other program parts such
// as wiring (the number only), giving marked appliances their own colour back.
#pragma once

#include "AddIn/KXEC/records/circuit_context.h"
#include "AddIn/KXEC/records/circuit_items.h"
#include "AddIn/KXEC/records/circuit_tables.h"

#include "host/db/ids.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace kxec {

// Takes the first figure when info names none, then the voltage and kind of the figure's row;
// returns that row's number text height (0 when there is no row or no number).
double CompleteFromFigures(CircuitInfo& info, const std::vector<CircuitFigure>& figures);

// Writes info into each target that carries the items it needs; kindCode is the code of
// info.kind. An entity that cannot be written keeps its record. Returns how many were written.
std::size_t WriteCircuitInfo(const host::ObjectIdList& targets, const CircuitInfo& info,
                             std::wstring_view kindCode, const PieceKindReader& kindOf = PieceKind);

}  // namespace kxec
