/*
 * Sorts the drawing's layers into 3D layers, their plan counterparts, other program layers and
 * ordinary ones, and freezes or thaws them for the current viewport. The list of ordinary layers
 * starts with all of them; each rule strikes out the layers it has dealt with, and the remainder
 * is frozen at the end unless only the plan is shown.
 */
#include "AddIn/KXDrag3D/display/viewport_show.h"

#include "AddIn/KXDrag3D/display/display_modes.h"

#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/model_viewports.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace kxdrag3d {
namespace {

constexpr std::wstring_view kShowProgramPrefix = L"_KX_";
constexpr std::wstring_view kShow3dPrefix = L"_KX_3D";
constexpr wchar_t kShowLayerZero[] = L"0";

}  // namespace

bool ShowInCurrentViewport(int mode)
{
    if (!InModelSpace())
        return false;
    const int viewport = host::GetVarInt(L"CVPORT");
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || !host::ViewportHas3dView(viewport)) {
        (void)host::ShowMessageBox({}, kIn2dViewMessage, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        return false;
    }
    host::ObjectIdList ordinary;
    {
        // The inner scope lets go of the table before the loop opens layers for write and looks
        // names up again.
        auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId());
        if (!table)
            return false;
        ordinary = table->Records();
    }
    const auto freeze = [viewport](host::ObjectId layer, bool frozen) {
        (void)host::SetLayerFrozenInViewport(viewport, layer, frozen);
    };
    const auto forget = [&ordinary](host::ObjectId layer) { std::erase(ordinary, layer); };
    // Walks a copy, because forget erases from the list itself.
    for (const host::ObjectId id : host::ObjectIdList(ordinary)) {
        auto layer = host::OpenForWrite<host::LayerRecord>(id);
        if (!layer)
            continue;
        const std::wstring name(layer->Name());
        // Has to be tested before the shorter prefix, which these names also begin with.
        if (name.starts_with(kShow3dPrefix)) {
            forget(id);
            // The counterpart of "_KX_3D" + L is L, program layer or not.
            const std::wstring counterpart = name.substr(kShow3dPrefix.size());
            std::optional<host::ObjectId> plan;
            if (auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId()))
                if (auto found = table->GetId(counterpart))
                    plan = *found;
            // A layer "_KX_3DPIPE" has the counterpart "PIPE". Striking it out keeps the last loop
            // from freezing it in the show-all mode. The name "_KX_3D" alone leaves an empty
            // counterpart and is passed over.
            if (plan && !counterpart.empty()) {
                forget(*plan);
                freeze(*plan, mode == kShow3dOnly);
            }
            freeze(id, mode == kShow2dOnly);
            // Thawing does not show a layer that is off, as View2d leaves the 3D layers.
            if (mode != kShow2dOnly && layer->IsOff())
                (void)layer->SetOff(false);
        } else if (name.starts_with(kShowProgramPrefix)) {
            forget(id);
            freeze(id, mode == kShow3dOnly);
        }
    }
    if (auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId()))
        if (auto zero = table->GetId(kShowLayerZero)) {
            // Layer 0 stays thawed in every mode; left in the list, it would be frozen with the
            // ordinary layers.
            forget(*zero);
            freeze(*zero, false);
        }
    if (mode != kShow2dOnly)
        for (const host::ObjectId id : ordinary)
            freeze(id, true);
    host::Regen();
    return true;
}

}  // namespace kxdrag3d
