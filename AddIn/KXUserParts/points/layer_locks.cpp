#include "AddIn/KXUserParts/points/layer_locks.h"

#include "AddIn/KXUserParts/app/strings.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

namespace kxup {

namespace {

constexpr int kUsable = 0, kRefused = 1, kCannotOpen = -1;

// One layer's test: unlocked when asked; a layer still locked is refused and named.
int TestLayer(host::ObjectId id, bool unlock)
{
    std::wstring name;
    {
        auto layer = host::OpenForWrite<host::LayerRecord>(id);
        if (!layer)
            return kCannotOpen;
        if (!layer->IsLocked())
            return kUsable;
        if (unlock && layer->SetLocked(false) == host::Status::Ok)
            return kUsable;
        name = layer->Name();
    }
    (void)host::ShowMessageBox(host::MainWindow(), host::Format(LoadText(res::kLayerLocked), name),
                               LoadText(res::kCaption), host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
    return kRefused;
}

bool IsProgramLayer(std::wstring_view name)
{
    const std::wstring* program[] = {
        &KXCONECT_LAYER,  &KXLENGTH_LAYER,   &KXHIDE_LAYER,    &KXPRIMARY_LAYER,
        &STANDPIPE_LAYER, &KXSHELTER_LAYER,  &KXBASIS_LAYER,   &KXSERVICESPACE_LAYER,
        &KXSNAP_LAYER,    &KXARRANGE_LAYER,  &KXSUBHIDE_LAYER, &KXCENTERLINE_LAYER,
        &KXANNO_LAYER,    &KXANNOSIZE_LAYER, &KXANNOFL_LAYER,  &KXANNOVARIOUS_LAYER,
        &KXUNDRAW_LAYER,  &KXSLENDER_LAYER};
    for (const std::wstring* layer : program)
        if (host::EqualCaseless(name, *layer))
            return true;
    for (int code = 0; code <= 16; ++code)
        if (host::EqualCaseless(name, std::to_wstring(code)))
            return true;
    return false;
}

}  // namespace

int CheckLayerLock(host::ObjectId layer, bool unlock)
{
    const int own = TestLayer(layer, unlock);
    if (own != kUsable)
        return own;
    if (const host::Database* db = host::WorkingDatabase()) {
        const host::ObjectId current = db->CurrentLayer();
        if (current != layer && TestLayer(current, unlock) == kRefused)
            return kRefused;
    }
    UnlockProgramLayers();
    return kUsable;
}

int CheckEntityLayerLock(host::ObjectId entity, bool unlock)
{
    host::ObjectId layer;
    {
        auto opened = host::OpenForRead<host::Entity>(entity);
        if (!opened)
            return kCannotOpen;
        layer = opened->LayerId();
    }
    return CheckLayerLock(layer, unlock);
}

int CheckLayerLockByName(const std::optional<std::wstring>& name, bool unlock)
{
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return kCannotOpen;
    if (!name)
        return CheckLayerLock(db->CurrentLayer(), unlock);
    host::ObjectId layer;
    {
        auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId());
        if (!table)
            return kCannotOpen;
        const auto id = table->GetId(*name);
        if (!id)
            return kCannotOpen;
        layer = *id;
    }
    return CheckLayerLock(layer, unlock);
}

void UnlockProgramLayers()
{
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    host::ObjectIdList layers;
    if (auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId()))
        layers = table->Records();
    for (const host::ObjectId id : layers)
        if (auto layer = host::OpenForWrite<host::LayerRecord>(id))
            if (layer->IsLocked() && IsProgramLayer(layer->Name()))
                (void)layer->SetLocked(false);
}

}  // namespace kxup
