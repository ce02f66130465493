/*
 * Moves the whole drawing between plan, model and both. SwitchDisplay drives it: it refuses
 * outside model space, sets the visual style with host commands, saves or restores the plan view,
 * records the mode, and then runs two layer passes. The mode left in the caller's DisplaySwitch by
 * one call decides in the next whether the plan view is saved or restored, so it is written only
 * after the view has been handled. The entity pass runs after the table pass and has the last word
 * on a layer both reach.
 */
#include "AddIn/KXDrag3D/display/display_modes.h"

#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_loop.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

#include <set>
#include <string_view>

namespace kxdrag3d {
namespace {

constexpr std::wstring_view kProgramLayerPrefix = L"_KX_";
constexpr std::wstring_view k3dLayerPrefix = L"_KX_3D";
constexpr wchar_t kPlanStyle[] = L"2";


void RunHostCommand(const wchar_t* command, const std::wstring& answer)
{
    (void)host::RunCommandTokens({command, answer});
}

// Step 5: 3D layers shown with the model, the other program layers with the plan.
void SwitchLayerTable(host::Database& db, int mode)
{
    auto table = host::OpenForRead<host::LayerTable>(db.LayerTableId());
    if (!table)
        return;
    // The ids are copied so that the table can be closed before its records are opened for write.
    const host::ObjectIdList records = table->Records();
    table.Close();
    for (const host::ObjectId id : records) {
        auto layer = host::OpenForWrite<host::LayerRecord>(id);
        if (!layer)
            continue;
        const std::wstring_view name = layer->Name();
        // The longer prefix must be tested first, because a 3D layer name also starts with "_KX_".
        // With "_KX_3DA" and "_KX_A", mode 0 turns the first off, mode 1 the second, and mode 2
        // turns both on.
        if (name.starts_with(k3dLayerPrefix))
            (void)layer->SetOff(mode == kDisplay2d);
        else if (name.starts_with(kProgramLayerPrefix))
            (void)layer->SetOff(mode == kDisplay3d);
    }
}

// Step 6: the layers of the program entities and of their blocks' members follow the plan.
void SwitchProgramEntityLayers(host::Database& db, int mode)
{
    // A set, so that a layer shared by many entities is opened for write once.
    std::set<host::ObjectId> layers;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return;
    const host::ObjectIdList entities = space->EntityIds();
    space.Close();
    for (const host::ObjectId id : entities) {
        if (!hostutil::HasXData(id, kxcomn::kLinkApp))
            continue;
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        layers.insert(entity->LayerId());
        const auto* reference = host::Cast<host::BlockReference>(entity.get());
        if (reference == nullptr)
            continue;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            continue;
        // Goes one level deep: a reference nested in the block adds its own layer, not those of
        // its members.
        for (const host::ObjectId member : block->EntityIds())
            if (auto part = host::OpenForRead<host::Entity>(member))
                layers.insert(part->LayerId());
    }
    // The names are not checked here, so a layer without the program prefix is switched too when a
    // linked entity uses it.
    for (const host::ObjectId id : layers)
        if (auto layer = host::OpenForWrite<host::LayerRecord>(id))
            (void)layer->SetOff(mode == kDisplay3d);
}

}  // namespace

bool InModelSpace()
{
    // TILEMODE is 1 while the model tab is current and 0 in a layout.
    if (host::GetVarInt(L"TILEMODE") == 1)
        return true;
    (void)host::ShowMessageBox({}, kInLayoutMessage, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
    return false;
}

bool SwitchDisplay(DisplaySwitch& state, int mode, const std::wstring& visualStyle)
{
    if (!InModelSpace())
        return false;
    if (mode == kDisplay3d || mode == kDisplayBoth) {
        // Saved before the style and orbit commands change the view, and only when leaving mode 0.
        // In the sequence 0, 1, 2, 0 the step from 1 to 2 saves nothing, so the last step returns
        // to the view of the first.
        if (state.mode == kDisplay2d)
            state.saved2dView = host::CurrentView();
        RunHostCommand(L".vscurrent", visualStyle);
        RunHostCommand(L".vsedges", L"0");
        (void)ApiComn_sendCommand(L"_3dorbit", false, true, false);
    } else {
        RunHostCommand(L".vscurrent", kPlanStyle);
        if (state.mode != kDisplay2d && state.saved2dView)
            (void)host::SetCurrentView(*state.saved2dView);
    }
    state.mode = mode;
    if (host::Database* db = host::WorkingDatabase()) {
        SwitchLayerTable(*db, mode);
        SwitchProgramEntityLayers(*db, mode);
    }
    return true;
}

}  // namespace kxdrag3d
