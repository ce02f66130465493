// The placement's entry on the recent-parts bar.
#include "tarvo/equipment/drag/placement_history.h"

#include "tarvo/common/chosen_part.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/ui/controls/history_bar.h"

#include "kxcomn/data/attribute_data.h"

namespace tarvo::equipment {

// The scale and height go only into the tooltip text; the drawing path is stored as it was chosen.
void AddPlacementToHistory(double scale, double heightMm)
{
    // The cast gives null for a missing palette and for one of another type, so one test below
    // covers both.
    auto* bar = dynamic_cast<CHistoryBar*>(FindPalette(PaletteKind::HistoryBar));
    const ChosenPartValues& chosen = ChosenPart();
    if (bar == nullptr || !bar->Handle().Exists() || chosen.ChosenPartDrawing.empty() ||
        chosen.ChosenPartToolTip.empty())
        return;
    // Copied because the update rewrites its text in place, while the chosen part has to keep its
    // own tooltip.
    std::wstring description = chosen.ChosenPartToolTip;
    CAttributeData().toolTipStrUpDate(description, scale, heightMm);
    bar->AddHistory({chosen.ChosenPartDrawing, description, {}, 0});
}

}  // namespace tarvo::equipment
