/*
 * Runs the wiring check in one pass: it takes colour and text height from the open legend check
 * dialog, collects the wiring and the circuit starts, walks the circuits, resolves each item's
 * spec and then draws labels and marks. The steps hand results on through shared state
 * (WirePickup, the wiring rows, LegendState), so their order matters.
 */
#include "AddIn/KXPlotImage/app/wire_info_command.h"

#include "AddIn/KXPlotImage/legend/check_layer.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/legend/wire_linetypes.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/ui/legend_check_dialog.h"
#include "AddIn/KXPlotImage/wiring/check_driver.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_items.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_rows.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_systems.h"
#include "AddIn/KXPlotImage/wiring/wire_spec_labels.h"
#include "AddIn/KXPlotImage/wiring/wire_spec_propagation.h"
#include "AddIn/KXPlotImage/wiring/wiring_info_check.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "kxcomn/data/part_blocks.h"

#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"

#include <vector>

namespace kxplot {

namespace {

// The spec of each wiring pick-up item, as the pick-up list would get it, without the list.
void ResolveItemSpecs(const host::ObjectIdList& blocks, const std::vector<host::Point3d>& starts)
{
    WirePickup().remainingPhase = false;
    (void)CollectWiringItems(blocks);
    MergeContainedItems();
    // Rows of an earlier run are dropped before the systems are numbered again.
    ClearWiringRows();
    // Any answer but 0 ends the work here, before specs are spread or the conversion file is
    // written.
    if (NumberWiringSystems(starts) != 0)
        return;
    // The spreading starts with every item unvisited, whatever earlier steps left in the field.
    for (WirePickupItem& item : WirePickup().items)
        item.visited = 0;
    (void)PropagateWireSpecs();
    MergeJunctionSpecs();
    if (!LegendState().pickupFolder.empty())
        WriteLegendConversionFile();
}

}  // namespace

void ConfirmWireInfoCommand()
{
    const CHanreiMainDlg* dialog = LegendCheckDialog();
    host::Document* doc = host::DocumentManager::Get().Current();
    if (dialog == nullptr) {
        host::Print(L"\n配線情報確認は凡例チェックダイアログ (KX_WIREHANREI) から実行して下さい。\n");
        return;
    }
    if (doc == nullptr)
        return;
    const std::wstring colour = dialog->ColourIndexText();
    const double textHeight = dialog->CheckTextHeight();
    // Stays 1.0 if the call below does not set it.
    double scale = 1.0;
    (void)KxComn_GetScale(&scale);
    // The pick-up and the legend each keep their own scale, so both are set before the walk and
    // the drawing use them.
    Pickup().drawingScale = scale;
    LegendState().drawingScale = scale;

    const host::Database& db = doc->GetDatabase();
    host::ObjectIdList candidates;
    (void)CollectWiringCandidates(db, candidates);
    // The count works on a copy, so the candidates reach the later steps just as they were
    // collected.
    host::ObjectIdList counted = candidates;
    int other = 0, wiring = 0;
    CountRouteKinds(counted, other, wiring);
    if (wiring <= 0) {
        (void)host::ShowMessageBox({}, L"処理対象の要素が図面内にありません。　", L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::None);
        return;
    }
    std::vector<CircuitStart> starts;
    (void)CollectCircuitStarts(db, starts);
    host::ObjectIdList startIds;
    std::vector<host::Point3d> startPoints;
    // The two lists run in parallel: the same index means the same circuit start in both.
    for (const CircuitStart& start : starts) {
        startIds.push_back(start.object);
        startPoints.push_back(start.point);
    }
    (void)RunCheckDriver(candidates, startIds, startPoints);

    ResolveItemSpecs(candidates, startPoints);
    (void)DrawWireSpecLabels(scale, textHeight);
    // Marks of an earlier run go before the new marking. After it, this erase would take any new
    // TEMP copies on the check layer too.
    EraseConfirmMarks(false);
    host::ObjectIdList marked = candidates;
    (void)MarkWiringWithoutSpecification(marked, colour);
}

}  // namespace kxplot
