/*
 * Tells the user about a locked layer and hands the result of the shared layer test on to the
 * caller.
 */
#include "AddIn/KxAinSeikiList/attributes/layer_checks.h"

#include "kxcomn/data/layer_lock.h"

#include "host/base/format.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

namespace seikilist {

int SeikiList_CheckEntityLayer(host::ObjectId entity)
{
    // Only the id leaves the inner block: the entity is closed again before the layer test, which
    // may unlock layers.
    host::ObjectId layer;
    {
        auto opened = host::OpenForRead<host::Entity>(entity);
        if (!opened)
            return -1;
        layer = opened->LayerId();
    }
    return kxcomn::TestLayerUnlocked(layer, [](const std::wstring& name) {
        (void)host::ShowMessageBox(
            host::MainWindow(),
            host::Format(L"画層 %s がﾛｯｸされています、確認してください。", name.c_str()), L"",
            host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
    });
}

}  // namespace seikilist
