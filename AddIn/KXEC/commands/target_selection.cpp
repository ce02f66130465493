/*
 * Turns a user selection into the list of capacity targets. An empty selection leads to the
 * question whether to take the whole drawing, and the three outcomes (cancelled, no targets, some
 * targets) stay distinct for the callers.
 */
#include "AddIn/KXEC/commands/target_selection.h"

#include "AddIn/KXEC/records/circuit_records.h"

#include "host/base/status.h"
#include "host/db/coded_value.h"
#include "host/editor/selection.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

#include <string>

namespace kxec {

std::optional<host::ObjectIdList> ChooseTargets(std::wstring_view question,
                                                std::wstring_view caption,
                                                const PieceKindReader& kindOf)
{
    // Code 0 is the entity type, so the selection accepts block references only; the -4 pairs are
    // the grouping operators around it.
    const host::CodedList filter{
        {-4, std::wstring(L"<AND")}, {0, std::wstring(L"INSERT")}, {-4, std::wstring(L"AND>")}};
    auto selected = host::SelectionSet::Select(L"", &filter);
    // Only a cancel ends the command here. Any other failed selection counts as empty and leads to
    // the question below.
    if (!selected && selected.status() == host::Status::Cancel)
        return std::nullopt;
    const host::ObjectIdList picked = selected ? selected->Ids() : host::ObjectIdList{};
    if (picked.empty()) {
        const int answer =
            host::ShowMessageBox(host::MainFrame().Handle(), question, caption,
                                 host::MessageBoxButtons::OkCancel, host::MessageBoxIcon::Information);
        if (answer != host::kIdOk)
            return std::nullopt;
        return AllCapacityTargets(kindOf);
    }
    // A selection holding no targets gives an empty list; it does not widen to the whole drawing.
    host::ObjectIdList targets;
    for (const host::ObjectId id : picked)
        if (IsCapacityTarget(id, kindOf))
            targets.push_back(id);
    return targets;
}

void WarnNoTargets(std::wstring_view text)
{
    (void)host::ShowMessageBox(host::MainFrame().Handle(), text, L"情報",
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
}

}  // namespace kxec
