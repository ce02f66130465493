// KX_DUCT_VARIABLE: resuming a single placement carried into this drawing, or the parts dialog
// and what its accepted part goes on to.
#include "tarvo/duct/parts/variable_command.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/params/fitting_kind.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/parts_dialog.h"
#include "tarvo/duct/parts/route_insertion.h"

#include "host/base/resources.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

namespace tarvo::duct {
namespace {

constexpr wchar_t kContinuationCommand[] = L"KX_DUCT_VARIABLE";

PartPlacementPalette*& PaletteSlot()
{
    static PartPlacementPalette* palette = nullptr;
    return palette;
}

// Fills the part state from the accepted dialog and hands the part on; true when the size table
// is to stay for a placement that continues in a further drawing.
bool HandOnAcceptedPart(const CDuctParts& dialog)
{
    DuctPartState& state = PartState();
    const host::StringList& header = state.sizeTable.front();
    // A part code the map does not know would draw the previous part's shape: refuse the part.
    if (header.size() < 2 || DuctParts_MapPartCode(header[1], state.programCode) != 0)
        return false;
    SetSilencerValues(state);
    state.representationType = dialog.RepresentationType();
    state.fittingKind = DuctParts_GetFittingKind(state.programCode);
    switch (dialog.ResultKind()) {
        case CDuctParts::kSinglePlacement:
            return PaletteSlot() != nullptr && PaletteSlot()->OpenForPart(kContinuationCommand);
        case CDuctParts::kInsertIntoRoutes:
            state.armCount = DuctParts_GetArmCount(state.programCode);
            (void)DuctParts_InsertIntoRoutes();
            return false;
        default:
            return false;
    }
}

}  // namespace

PartPlacementPalette::~PartPlacementPalette() = default;

void SetPartPlacementPalette(PartPlacementPalette* palette)
{
    PaletteSlot() = palette;
}

void ResetPartPlacementPalette()
{
    PaletteSlot() = nullptr;
}

void RunDuctVariableCommand()
{
    DuctPartState& state = PartState();
    if (PartPlacementPalette* palette = PaletteSlot();
        palette != nullptr && palette->IsContinuationPending()) {
        if (!palette->ResumeInCurrentDrawing())
            state.sizeTable.clear();
        return;
    }
    bool keepTable = false;
    {
        host::ScopedResourceModule resources(ResourceModule());
        CDuctParts dialog(&host::MainFrame());
        if (dialog.DoModal() == host::kIdOk && !state.sizeTable.empty())
            keepTable = HandOnAcceptedPart(dialog);
    }
    if (!keepTable)
        state.sizeTable.clear();
}

}  // namespace tarvo::duct
