/*
 * Runs one interactive placement per command call: the command builds a preview reference, hands
 * it to a drag and lets the callbacks do the rest. Updates move and turn the preview, accepting
 * places the real symbol through the palette's dialog and queues the command again, and cancelling
 * ends the run. The palette's dialog is looked up afresh in the callbacks that need it, and they
 * do nothing with it when it is gone.
 */
#include "AddIn/KXPid/app/placement_drag.h"

#include "AddIn/KXPid/palette/pid_dialog.h"
#include "AddIn/KXPid/palette/pid_palette.h"
#include "AddIn/KXPid/symbols/pid_layers.h"
#include "AddIn/KXPid/symbols/symbol_blocks.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"

#include "host/db/entities/block_reference.h"
#include "host/ui/font_object.h"
#include "host/ui/painting.h"

#include <numbers>

namespace kxpid {

namespace {

constexpr wchar_t kCommandName[] = L"kx_PidInPSym";

double AngleRad(const CPidDialog& dialog)
{
    return dialog.Angle() * std::numbers::pi / 180.0;
}

// The readout's font: the main plug-in's when it gives one, else the default GUI font.
host::FontSpec ReadoutFont()
{
    host::FontSpec* main = nullptr;
    if (kxaddin::MainFont(main) && main != nullptr)
        return *main;
    const host::FontSpec* gui = host::FontObjectSpec(host::DefaultGuiFont());
    return gui != nullptr ? *gui : host::FontSpec{};
}

}  // namespace

int PidAddSymbolPreview(CDrag& drag, const host::Point3d& point)
{
    CPidDialog* dialog = PidDialog();
    host::ObjectId block;
    (void)PidImportSymbolBlock(block);
    if (dialog == nullptr || block.IsNull())
        return 0;
    // Lives until the function returns, so it spans both the creation of the reference and its
    // move to the symbol layer.
    const LayerUnlocked unlocked(PidGetLayerId(kSymbolLayer));
    std::unique_ptr<host::BlockReference> reference;
    if (PidCreateBlockRef(reference, kSymbolBlockName, point, AngleRad(*dialog), 1.0, 1.0, 1.0) !=
        0)
        return 0;
    (void)reference->SetColorIndex(0);
    (void)reference->SetLinetype(L"CONTINUOUS");
    (void)reference->SetLineWeight(host::LineWeight::ByLayer);
    (void)reference->SetLayer(kSymbolLayer);
    (void)drag.Append(reference.release(), nullptr, -1);
    return 1;
}

int PidOnPlaceAccepted(dragdata* data)
{
    // Copied before the drag's entities are removed, so the placement does not depend on what
    // RemoveAll leaves in data.
    const host::Point3d point = data->point;
    // The preview goes, the symbol block stays: the placement below references it, so the
    // symbol drawing is not read again.
    data->drag->RemoveAll(0);
    if (CPidDialog* dialog = PidDialog())
        (void)dialog->PlacePointSymbol(data, point);
    (void)ApiComn_sendCommand(kCommandName, false, true, false);
    return 0;
}

int PidOnPlaceCancelled(dragdata* data)
{
    // Passes 1 where accepting passes 0: no placement follows that would need the symbol block,
    // and the command is not queued again.
    data->drag->RemoveAll(1);
    return 0;
}

void PidMoveSymbolPreview(dragdata& data, double angleDeg)
{
    // The drag may hold nothing, and front() on an empty list is undefined.
    if (data.entities.empty())
        return;
    // The preview is the first entity because PidAddSymbolPreview is the first to append to the
    // drag. An angle of 90 degrees is set as pi / 2 radians.
    if (auto* reference = host::Cast<host::BlockReference>(data.entities.front())) {
        (void)reference->SetPosition(data.point);
        (void)reference->SetRotationRad(angleDeg * std::numbers::pi / 180.0);
    }
}

void PidOnPlaceUpdate(dragdata* data)
{
    // The angle is read at every move, so the palette's turn buttons turn the preview.
    if (const CPidDialog* dialog = PidDialog())
        PidMoveSymbolPreview(*data, dialog->Angle());
}

void PidOnPlaceUndo(dragdata* /*data*/)
{
    if (CPidDialog* dialog = PidDialog())
        dialog->UndoLastSymbol();
}

void PidInPSym_Command()
{
    CPidDialog* dialog = PidDialog();
    if (dialog == nullptr)
        return;
    CDrag drag(0);
    if (PidAddSymbolPreview(drag, host::Point3d{0, 0, 0}) == 0)
        return;
    const host::FontSpec font = ReadoutFont();
    drag.DistEnabled(1, 15.0, 1, 50.0, 50.0, 1, &font, 1);
    drag.SetBasePoint(host::Point3d{0, 0, 0});
    // Undo is offered when the dialog already holds placed symbols. Each placement is a new
    // command call, so this is decided afresh every time.
    if (!dialog->PlacedIds().empty())
        drag.EnableUndo(1);
    (void)drag.Dynamic(L"機器配置点を指示", &PidOnPlaceAccepted, &PidOnPlaceCancelled,
                       &PidOnPlaceUpdate, &PidOnPlaceUndo, nullptr, nullptr, true, 0.0, 1.0, 1.0,
                       1.0);
}

}  // namespace kxpid
