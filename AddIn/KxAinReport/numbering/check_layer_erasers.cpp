/*
 * Erases chosen kinds of entities from the check layer. One shared loop selects the layer's
 * entities, drops those on a locked layer and hands the rest to a callback, which decides by type,
 * block name or extended data whether to erase. The list of locked layers belongs to the caller,
 * so passing the same list to both erasers keeps a layer from being reported twice.
 */
#include "AddIn/KxAinReport/numbering/check_layer_erasers.h"

#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/area/area_builder.h"

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/dialogs.h"
#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_upkeep.h"

#include <algorithm>
#include <functional>

namespace kxreport {

namespace check_layer_erasers_local {

// Whether the entity may be erased: its layer is neither listed nor locked (a locked one is
// reported now and listed).
bool OnFreeLayer(host::ObjectId entity, std::vector<std::wstring>& lockedLayers)
{
    host::ObjectId layerId;
    std::wstring layer;
    if (auto opened = host::OpenForRead<host::Entity>(entity)) {
        layerId = opened->LayerId();
        layer = opened->Layer();
    } else {
        return false;
    }
    // The list is consulted before the layer record is opened, so a listed layer costs neither
    // another test nor another box.
    if (std::find(lockedLayers.begin(), lockedLayers.end(), layer) != lockedLayers.end())
        return false;
    auto record = host::OpenForRead<host::LayerRecord>(layerId);
    // A layer record that cannot be opened counts as free; the erase then depends on whether the
    // entity itself opens for writing.
    if (!record || !record->IsLocked())
        return true;
    // Closed before the message box, which would otherwise keep the record open until the user
    // answers.
    record.Close();
    (void)host::ShowMessageBox({}, host::Format(LoadText(res::kLayerLocked), layer), L"",
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
    lockedLayers.push_back(layer);
    return false;
}

void UpdateDisplay()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->FlushGraphics();
}

// Runs erase over every entity of the check layer whose layer is free, until the break key.
void EraseOnCheckLayer(std::vector<std::wstring>& lockedLayers,
                       const std::function<void(host::ObjectId)>& erase)
{
    const host::CodedList filter{{8, std::wstring(kReportCheckLayer)}};
    auto selection = host::SelectionSet::Select(L"X", &filter);
    if (!selection)
        return;
    for (const host::ObjectId entity : selection->Ids()) {
        // A break ends the loop but not the function, so what was erased so far still shows after
        // the refresh.
        if (host::UserBreak())
            break;
        if (OnFreeLayer(entity, lockedLayers))
            erase(entity);
    }
    UpdateDisplay();
}

}  // namespace check_layer_erasers_local

void EnsureReportCheckLayer()
{
    if (host::Database* db = host::WorkingDatabase())
        (void)host::FindOrAddLayer(*db, kReportCheckLayer);
}

void EraseSerialNumbers(std::vector<std::wstring>& lockedLayers)
{
    check_layer_erasers_local::EraseOnCheckLayer(lockedLayers, [](host::ObjectId entity) {
        // Opening as a block reference serves as the type test; other entities get no block name
        // and go on to the leader test.
        const auto block = host::OpenForRead<host::BlockReference>(entity)
                               ? hostutil::BlockNameOf(entity)
                               : std::nullopt;
        if (block && block->starts_with(L"COUNTER")) {
            (void)RuleComn_eraseAll(entity);
            return;
        }
        // Number leaders are recognised by their extended data, whatever their entity type.
        if (!hostutil::HasXData(entity, kNumberLeaderApp))
            return;
        if (auto opened = host::OpenForWrite<host::Entity>(entity))
            (void)opened->Erase();
    });
}

void EraseMarks(std::vector<std::wstring>& lockedLayers)
{
    check_layer_erasers_local::EraseOnCheckLayer(lockedLayers, [](host::ObjectId entity) {
        // Opening as a circle fails for other types, so serial numbers and part marks on the same
        // layer stay.
        if (auto circle = host::OpenForWrite<host::Circle>(entity))
            (void)circle->Erase();
    });
}

}  // namespace kxreport
