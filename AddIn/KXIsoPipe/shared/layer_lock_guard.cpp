#include "AddIn/KXIsoPipe/shared/layer_lock_guard.h"

#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "kxcomn/data/layer_lock.h"

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

namespace kxisopipe {

namespace {

void Unlock(host::ObjectId layer)
{
    auto record = host::OpenForWrite<host::LayerRecord>(layer);
    if (record && record->IsLocked())
        (void)record->SetLocked(false);
}

void ReportLocked(const std::wstring& name)
{
    (void)host::ShowMessageBox(host::MainWindow(), host::Format(IsoText(text::kLayerLocked), name),
                               IsoText(text::kPaletteCaption), host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

}  // namespace

int CheckLayerLock(host::ObjectId layer, bool unlock)
{
    if (!host::OpenForRead<host::LayerRecord>(layer))
        return -1;
    if (unlock) {
        Unlock(layer);
        if (const host::Database* db = host::WorkingDatabase())
            Unlock(db->CurrentLayer());
    }
    return kxcomn::TestLayerUnlocked(layer, &ReportLocked);
}

int CheckEntityLayerLock(host::ObjectId entity, bool unlock)
{
    host::ObjectId layer;
    {
        auto opened = host::OpenForRead<host::Entity>(entity);
        if (!opened)
            return -1;
        layer = opened->LayerId();
    }
    return CheckLayerLock(layer, unlock);
}

}  // namespace kxisopipe
