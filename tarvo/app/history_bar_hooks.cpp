// The shell's side of the recent-parts bar, and KX_PARTS_SPECIAL.
#include "tarvo/app/history_bar_hooks.h"

#include "tarvo/common/chosen_part.h"
#include "tarvo/common/routines/route_part_selection.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/ui/controls/history_bar.h"

#include "hostutil/commands.h"

namespace tarvo {
namespace {

// Links the recent-parts bar to drawing events and to the placement commands. The bar belongs to
// the palette registry and is looked up again for each event, so no pointer to it is kept here.
// Placement data travels through shared state that is set before a command is sent.
CHistoryBar* LiveHistoryBar()
{
    // A missing palette, one of another class, or a bar whose window is gone all count as no bar.
    auto* bar = dynamic_cast<CHistoryBar*>(FindPalette(PaletteKind::HistoryBar));
    return bar != nullptr && bar->Handle().Exists() ? bar : nullptr;
}

}  // namespace

void MakeHistoryBarWhenWanted()
{
    if (ReadOption(L"部品箱") != L"ON" || FindPalette(PaletteKind::HistoryBar) != nullptr)
        return;
    // Creation may yield null, and then nothing is registered.
    if (std::unique_ptr<CHistoryBar> bar = ui::CreateHistoryBar())
        RegisterPalette(PaletteKind::HistoryBar, std::move(bar));
}

void ChooseHistoryPart(const PartPlaceInfo& part)
{
    // The command is sent by name alone, so the part must be in the shared state first. The table
    // is cleared so that none stays from an earlier choice.
    ChosenPart().ChosenPartDrawing = part.partPath;
    ChosenPart().ChosenPartToolTip = part.description;
    ChosenPart().ChosenPartTable.clear();
    (void)ApiComn_sendCommand(L"KX_KIKI_DESIGN", true, false, false);
}

void SaveHistoryAfterSave(std::wstring_view path)
{
    if (CHistoryBar* bar = LiveHistoryBar(); bar != nullptr && !path.empty())
        bar->SaveHistory(ui::HistoryFileName(path));
}

void ReloadHistoryForCurrentDrawing()
{
    if (CHistoryBar* bar = LiveHistoryBar())
        bar->ReloadHistory();
}

void PartsSpecialCommand()
{
    // Cleared before the command is sent, so an earlier simultaneous part is not carried over.
    gblRoutePart_withPartPath.clear();
    (void)ApiComn_sendCommand(L"KX_PIPE_OTHER", true, true, false);
}

}  // namespace tarvo
