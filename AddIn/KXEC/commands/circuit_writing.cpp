/*
 * Completes the circuit information from the figure table and stores it in the targets.
 * CompleteFromFigures must run before WriteCircuitInfo, whose caller derives the kind code from
 * the completed kind.
 */
#include "AddIn/KXEC/commands/circuit_writing.h"

#include "AddIn/KXEC/records/circuit_records.h"

#include "host/base/numbers.h"

namespace kxec {

double CompleteFromFigures(CircuitInfo& info, const std::vector<CircuitFigure>& figures)
{
    if (info.figure.empty() && !figures.empty())
        info.figure = figures.front().file;
    // A figure without a row leaves voltage and kind as they were.
    const auto row = FindFigure(figures, info.figure);
    if (!row)
        return 0.0;
    info.voltage = row->voltage;
    info.kind = row->kind;
    return host::WtoF(row->textHeight);
}

std::size_t WriteCircuitInfo(const host::ObjectIdList& targets, const CircuitInfo& info,
                             std::wstring_view kindCode, const PieceKindReader& kindOf)
{
    std::size_t written = 0;
    for (const host::ObjectId id : targets) {
        host::StringList items;
        if (!ReadCircuitItems(id, items))
            continue;
        // Piece kind 0 is an appliance; the flag decides both which items must be present and
        // which are written.
        const bool appliance = kindOf(id) == 0;
        if (!HasCircuitItems(items, appliance))
            continue;
        SetCircuitInfo(items, info, kindCode, appliance);
        // The colour is touched only after the record was written, so a failed write leaves the
        // mark visible. With $K01 holding 3 and the entity now showing 1, the entity goes back to
        // 3.
        if (!WriteCircuitItems(id, items))
            continue;
        // A check marked it: its own colour comes back, $K01 stays for the next check.
        const auto own = FindItemValue(items, kOwnColourId);
        if (own && !own->empty()) {
            const int colour = host::WtoI(*own);
            if (colour != EntityColour(id))
                (void)SetEntityColour(id, colour);
        }
        ++written;
    }
    return written;
}

}  // namespace kxec
