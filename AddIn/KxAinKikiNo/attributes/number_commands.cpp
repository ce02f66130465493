/*
 * Runs the two commands that carry number values between one picked item and the palette. Both
 * show the palette first, let the user pick, and then fetch the palette again before using it.
 * Reading goes from the item through ShownNumberOf to the palette; writing gathers the palette's
 * members into NumberValues and hands them to the record writer.
 */
#include "AddIn/KxAinKikiNo/attributes/number_commands.h"

#include "AddIn/KxAinKikiNo/app/kikino_texts.h"
#include "AddIn/KxAinKikiNo/attributes/item_number.h"
#include "AddIn/KxAinKikiNo/palette/kikino_palette.h"
#include "AddIn/KxAinKikiNo/palette/palette_lists.h"
#include "hostutil/commands.h"
#include "kxcomn/data/route/picking.h"

#include "host/base/text.h"
#include "host/ui/dialogs.h"

namespace kikino {

namespace {

// The result of KxComn_locate that counts as a confirmed pick; PickItem gives up on any other.
constexpr int kNormal = 5100;
constexpr int kEquipmentLink = 0;

// One picked item; none when the pick is not confirmed. A confirmed pick of nothing starts the
// command again.
std::optional<host::ObjectId> PickItem(const wchar_t* command)
{
    host::ObjectIdList ids;
    const std::wstring prompt = KikiNoText(text::kPickItem);
    if (KxComn_locate(prompt.c_str(), ids, {kEquipmentLink}, 1, 1, 1, nullptr, nullptr, nullptr) !=
        kNormal)
        return std::nullopt;
    // The restart is sent as a new command and this run ends with none, so callers treat it like a
    // cancelled pick.
    if (ids.empty()) {
        (void)ApiComn_sendCommand(command, true, false, true);
        return std::nullopt;
    }
    return ids.front();
}

// Category 0 is electrical; any other value counts as mechanical.
Category CategoryOf(const CAinKikiNo& palette)
{
    return palette.m_category == 0 ? Category::Electrical : Category::Mechanical;
}

}  // namespace

void GetAttributesCommand()
{
    const BusyMark busy;
    if (!ShowKikiNoPalette())
        return;
    const auto item = PickItem(L"KX_AIN_KIKINO_GETATT");
    // Fetched only after the pick, since the palette may be gone by then; a pointer taken earlier
    // must not be used here.
    CAinKikiNo* palette = KikiNoPalette();
    if (!item || palette == nullptr)
        return;
    (void)palette->TransferData(true);
    // The category shown now is passed in, because a switch is asked for only when the item's code
    // calls for the other one.
    palette->ShowNumber(ShownNumberOf(ReadItemNumberValues(*item),
                                      KikiNoState::Get().tables.attributes, CategoryOf(*palette)));
}

void SetAttributesCommand()
{
    const BusyMark busy;
    if (!ShowKikiNoPalette())
        return;
    // This pointer lives only for the transfer before the pick; the one used afterwards is fetched
    // anew.
    if (CAinKikiNo* palette = KikiNoPalette())
        (void)palette->TransferData(true);
    const auto item = PickItem(L"KX_AIN_KIKINO_SETATT");
    CAinKikiNo* palette = KikiNoPalette();
    if (!item || palette == nullptr)
        return;
    (void)palette->TransferData(true);
    const std::wstring workItem = palette->SelectedWorkItem();
    // Without a work item nothing is written, not even the number or the spec.
    if (workItem.empty()) {
        (void)host::ShowMessageBox(palette->Handle(), KikiNoText(text::kNoWorkItem), L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    const KikiNoState& state = KikiNoState::Get();
    NumberValues values;
    // A work item without a row in the table gives none, which leaves the item's S501 as it is.
    values.workItemCode = WorkItemCode(state.tables.attributes, workItem);
    values.number = JoinNumberValue({palette->m_symbol, palette->m_number});
    values.spec = palette->m_spec;
    // Three cases: a symbol row with a second field gives the name, a shorter row gives an empty
    // name that clears SNAM, and no row leaves the name unset so that SNAM stays.
    if (const auto row = SymbolRow(state.currentList, palette->m_symbol); row && row->size() > 1)
        values.name = (*row)[1];
    else if (row)
        values.name = std::wstring();
    (void)WriteItemNumberValues(*item, values);
}

}  // namespace kikino
