// The batch move of equipment and its two commands.
#include "tarvo/equipment/tools/kiki_batch_move.h"

#include "hostutil/commands.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_openers.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/tools/equipment_picks.h"
#include "tarvo/equipment/tools/kiki_copy_commands.h"
#include "tarvo/equipment/tools/kiki_move_dialogs.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace tarvo::equipment::tools {
namespace {

// Moves like equipment parts by placing them anew as a grid: the user gives pitches, a reference
// part, a frontage line and a selection, then the old parts are hidden while the palette's drag
// places the grid. The old parts are erased only if at least as many were placed, and shown again
// otherwise. BatchMoveEquipment runs this sequence and returns 0 for a finished move, -1 if not.
// The two commands set the shared parts command before it and show the section page after it.
constexpr wchar_t kReferencePrompt[] = L"\r\n基準機器を選択:";
constexpr wchar_t kFrontagePrompt[] = L"\r\n間口方向の基準線を選択:";
constexpr int kConnectedPlacement = 2;  // "連結"
constexpr int kBatchMoveDragType = 7;

void ShowBarSectionPage()
{
    if (tarvo::bar::MainBarPort* bar = tarvo::bar::ExistingMainBar())
        bar->ShowSectionPage();
}

}  // namespace

int BatchMoveEquipment()
{
    // The pitches typed here are read only when the palette's layout is filled, so the dialog
    // object has to live until then.
    CKikiMove1 pitches(&host::MainFrame());
    if (pitches.RunModal() != host::kIdOk)
        return -1;
    host::ObjectId reference;
    if (PickEquipmentBlock(reference, kReferencePrompt) != kPickConfirmed)
        return -1;
    double rotation = 0;
    if (auto part = host::OpenForRead<host::BlockReference>(reference))
        rotation = host::RadToDeg(part->RotationRad());
    // Esc at the line prompt does not end the move: the frontage stays 0° and the work goes on.
    double frontage = 0;
    host::ObjectId line;
    (void)PickReferenceLine(line, frontage, kFrontagePrompt);
    // A part turned 120° on a frontage of 90° has a difference of 30°, so the grid's direction and
    // the part's turn within it are kept apart.
    const double relativeRotation = KXComn_AngleAptitude(rotation - frontage);

    host::ObjectIdList selected;
    if (SelectEquipmentBlocks(selected) < 1)
        return -1;
    host::ObjectIdList parts;
    // From here on only parts is counted, hidden and erased; selected equipment that the filter
    // leaves out is not touched.
    if (FilterSameAttributes(reference, selected, parts) < 1)
        return -1;
    AxisCounts counts;
    (void)CountOnReferenceAxes(reference, parts, frontage, counts.along, counts.across);
    if (NeedsCountDialog(parts.size(), counts)) {
        CKikiMove2 dialog(&host::MainFrame());
        // A count below 1 is raised to 1, here and in the layout, so that the grid has at least
        // one place each way.
        dialog.m_widthCount = std::max(1, counts.along);
        dialog.m_depthCount = std::max(1, counts.across);
        if (dialog.RunModal() != host::kIdOk)
            return -1;
        counts = {dialog.m_widthCount, dialog.m_depthCount};
    }

    // The palette is opened before the parts are hidden, so a failure here needs no restoring.
    CKikiDlg* palette = OpenKikiBatchMovePalette(reference);
    if (palette == nullptr)
        return -1;
    // The drag's start lays the parts out by these.
    KikiHandlerState& layout = palette->m_handlers;
    layout.savedCountFront = std::max(1, counts.along);
    layout.savedCountDepth = std::max(1, counts.across);
    layout.savedPitchFront = pitches.m_widthPitch;
    layout.savedPitchDepth = pitches.m_depthPitch;
    layout.savedAngle = relativeRotation;
    layout.savedPickedAngle = frontage;
    palette->SetPlacementMethod(kConnectedPlacement);
    palette->m_scaleBase = 0.01;
    // Every path after this has to show the parts again or erase them, or they would stay hidden.
    ShowHideEraseList(0, parts);
    (void)palette->StartPlacementDrag(kBatchMoveDragType, nullptr);
    // The move is done when the drag placed the grid anew; a grid of fewer parts than were
    // selected (counts typed smaller) erases none of them, so that no part is lost. The palette
    // object outlives its window until the next opening.
    const std::size_t placed = KikiPalette() == palette ? palette->m_handlers.placedParts.size() : 0;
    // With 6 parts selected, a 2 by 3 grid places 6 and the move is done; a 2 by 2 grid places 4,
    // and the originals are shown again.
    const bool moveDone = placed > 0 && placed >= parts.size();
    if (!moveDone) {
        ShowHideEraseList(1, parts);
        return -1;
    }
    ShowHideEraseList(2, parts);
    return 0;
}

void RunKikiBatchMoveCommand()
{
    KikiPlacement().partsCommand = L"KX_KIKI_PARTS";
    (void)BatchMoveEquipment();
    ShowBarSectionPage();
}

void RunRepeatedKikiBatchMoveCommand()
{
    // Clearing keeps a name set by an earlier command from staying in the shared settings.
    KikiPlacement().partsCommand.clear();
    const int result = BatchMoveEquipment();
    ShowBarSectionPage();
    // Only a finished move sends the next command, so cancelling at any step ends the repetition.
    if (result == 0)
        (void)ApiComn_sendCommand(L"KX_GEN_KIKI_MOVE", true, true, false);
}

}  // namespace tarvo::equipment::tools
