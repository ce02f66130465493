/*
 * Finds the appliances with incomplete circuit information and repaints them in the colour that
 * the dialog state holds. The own colour is saved in the record before the entity is repainted,
 * and that order lets the information setting undo the mark.
 */
#include "AddIn/KXEC/commands/settings_check.h"

#include "AddIn/KXEC/commands/capacity_state.h"
#include "AddIn/KXEC/records/circuit_context.h"
#include "AddIn/KXEC/records/circuit_items.h"
#include "AddIn/KXEC/records/circuit_records.h"

#include "host/base/format.h"
#include "host/editor/command_loop.h"

#include <set>
#include <string>
#include <vector>

namespace kxec {

std::size_t MarkIncompleteAppliances(int colour, const PieceKindReader& kindOf)
{
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"BE"});
    std::size_t marked = 0;
    // Appliances share their block definitions: each one is repainted once per run.
    std::set<host::ObjectId> paintedBlocks;
    for (const host::ObjectId id : AllCapacityTargets(kindOf)) {
        if (kindOf(id) != 0)
            continue;
        host::StringList items;
        if (!ReadCircuitItems(id, items) || CheckCircuitInfo(items) == MissingItem::None)
            continue;
        const auto own = FindItemValue(items, kOwnColourId);
        // Only the first marking saves the colour. An appliance of colour 3 marked with 1 keeps 3
        // in $K01; a second check finds it there and does not overwrite it with 1.
        if (!own || own->empty()) {
            SetItemValue(items, kOwnColourId, host::Format(L"%d", EntityColour(id)));
            // Without a saved colour the appliance is left unpainted, since its own colour could
            // not be restored later.
            if (!WriteCircuitItems(id, items))
                continue;
        }
        if (SetEntityColour(id, colour, &paintedBlocks))
            ++marked;
    }
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".REDRAW"});
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"E"});
    return marked;
}

void SettingsCheck_Command()
{
    (void)MarkIncompleteAppliances(CapacityState().markingColour);
}

}  // namespace kxec
