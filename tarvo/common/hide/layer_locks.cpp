// Layer-lock checks and the unlocking of the program layers.
#include "tarvo/common/hide/layer_locks.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <string>

namespace tarvo {
namespace {

// One layer: 1 locked, 0 usable (unlocked here when unlock is set), -1 unreadable.
int CheckOneLayer(host::ObjectId layer, bool unlock)
{
    bool locked = false;
    {
        // The read handle lives only inside this block, so the layer is no longer held for reading
        // when it is reopened for write further down.
        auto record = host::OpenForRead<host::LayerRecord>(layer);
        if (!record)
            return -1;
        locked = record->IsLocked();
    }
    if (!locked)
        return 0;
    if (!unlock)
        return 1;
    // A layer that cannot be opened for write, or that refuses the change, counts as still locked
    // (1), not as unreadable (-1).
    auto record = host::OpenForWrite<host::LayerRecord>(layer);
    if (!record || record->SetLocked(false) != host::Status::Ok)
        return 1;
    return 0;
}

}  // namespace

bool IsProgramLayer(const std::wstring& name)
{
    for (const std::wstring* layer :
         {&KXCONECT_LAYER, &KXLENGTH_LAYER, &KXHIDE_LAYER, &KXPRIMARY_LAYER, &STANDPIPE_LAYER,
          &KXSHELTER_LAYER, &KXBASIS_LAYER, &KXSERVICESPACE_LAYER, &KXSNAP_LAYER,
          &KXARRANGE_LAYER, &KXSUBHIDE_LAYER, &KXCENTERLINE_LAYER, &KXANNO_LAYER,
          &KXANNOSIZE_LAYER, &KXANNOFL_LAYER, &KXANNOVARIOUS_LAYER, &KXUNDRAW_LAYER,
          &KXSLENDER_LAYER})
        if (name == *layer)
            return true;
    // The code layers "0" to "16".
    if (name.empty() || name.size() > 2)
        return false;
    int code = 0;
    for (wchar_t c : name) {
        if (c < L'0' || c > L'9')
            return false;
        code = code * 10 + (c - L'0');
    }
    // "16" gives 1 * 10 + 6 = 16 and passes; "17" is too large; "07" is refused for its leading
    // zero, while a lone "0" passes.
    return (name.size() == 1 || name[0] != L'0') && code <= 16;
}

std::wstring LockedLayerText(host::ObjectId entity)
{
    // The order decides the message: the entity's own layer is tested first, and the current layer
    // is named only when the first one is not locked.
    host::ObjectIdList layers;
    if (auto opened = host::OpenForRead<host::Entity>(entity))
        layers.push_back(opened->LayerId());
    if (host::Database* db = host::WorkingDatabase())
        layers.push_back(db->CurrentLayer());
    for (const host::ObjectId layer : layers) {
        auto record = host::OpenForRead<host::LayerRecord>(layer);
        if (record && record->IsLocked())
            return host::Format(kxcomn::LoadText(kxcomn::res::kLayerLocked), record->Name());
    }
    return {};
}

void UnlockProgramLayers(host::Database& db)
{
    // The ids are collected first, so the layer table is closed again before single records are
    // opened for write.
    host::ObjectIdList layers;
    if (auto table = host::OpenForRead<host::LayerTable>(db.LayerTableId()))
        layers = table->Records();
    for (const host::ObjectId id : layers) {
        bool wanted = false;
        if (auto record = host::OpenForRead<host::LayerRecord>(id))
            wanted = record->IsLocked() && IsProgramLayer(record->Name());
        if (!wanted)
            continue;
        if (auto record = host::OpenForWrite<host::LayerRecord>(id))
            (void)record->SetLocked(false);
    }
}

}  // namespace tarvo

int KxceComn_CheckLayerIdLock(host::ObjectId layer, bool unlock)
{
    host::Database* db = nullptr;
    {
        auto record = host::OpenForRead<host::LayerRecord>(layer);
        if (!record)
            return -1;
        // The drawing comes from the layer record itself, so the current layer checked below
        // belongs to the layer's own drawing, which need not be the working one.
        db = record->GetDatabase();
    }
    const int own = tarvo::CheckOneLayer(layer, unlock);
    if (own != 0)
        return own;
    if (db == nullptr)
        return 0;
    const host::ObjectId current = db->CurrentLayer();
    // Only a locked current layer (1) stops the check; one that cannot be read (-1) is let
    // through. By now the part's own layer may already have been unlocked, and it stays so even
    // when 1 is returned here.
    if (!current.IsNull() && current != layer && tarvo::CheckOneLayer(current, unlock) == 1)
        return 1;
    // This runs with unlock false too: the flag covers the given layer and the current one, so
    // even a plain check can change program layers.
    tarvo::UnlockProgramLayers(*db);
    return 0;
}

int KxceComn_CheckLayerLock(const wchar_t* layerName, bool unlock)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    // A null name means the current layer, so the table lookup and its -1 for an unknown name are
    // passed over.
    if (layerName == nullptr)
        return KxceComn_CheckLayerIdLock(db->CurrentLayer(), unlock);
    host::ObjectId layer;
    {
        auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId());
        if (!table)
            return -1;
        auto found = table->GetId(layerName);
        if (!found)
            return -1;
        layer = *found;
    }
    return KxceComn_CheckLayerIdLock(layer, unlock);
}

int KxceComn_CheckEntityLayerLock(host::ObjectId entity, bool unlock)
{
    host::ObjectId layer;
    {
        auto opened = host::OpenForRead<host::Entity>(entity);
        if (!opened)
            return -1;
        layer = opened->LayerId();
    }
    return KxceComn_CheckLayerIdLock(layer, unlock);
}

void KxceComn_UnlockProgramLayers()
{
    if (host::Database* db = host::WorkingDatabase())
        tarvo::UnlockProgramLayers(*db);
}
