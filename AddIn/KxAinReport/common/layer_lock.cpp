/*
 * Decides whether an entity may be changed by the state of its layer, handing the lock test to the
 * common library together with a callback that shows the error box. LockedLayerList puts a
 * caller-owned list of names in front of that test, so a loop over many entities raises one box
 * per layer.
 */
#include "AddIn/KxAinReport/common/layer_lock.h"

#include "AddIn/KxAinReport/app/strings.h"
#include "kxcomn/data/layer_lock.h"

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/ui/dialogs.h"

#include <algorithm>
#include <optional>

namespace kxreport {

namespace {

// The error box naming the locked layer (string 133).
void ReportLockedLayer(const std::wstring& name)
{
    (void)host::ShowMessageBox({}, host::Format(LoadText(res::kLayerLocked), name), L"",
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

}  // namespace

int TestEntityLayerLocked(host::ObjectId entity)
{
    host::ObjectId layer;
    if (auto opened = host::OpenForRead<host::Entity>(entity))
        layer = opened->LayerId();
    else
        return -1;
    return kxcomn::TestLayerUnlocked(layer, ReportLockedLayer);
}

bool LockedLayerList::Usable(host::ObjectId entity)
{
    std::wstring layerName;
    if (auto opened = host::OpenForRead<host::Entity>(entity))
        layerName = opened->Layer();
    else
        return false;
    if (std::find(m_names.begin(), m_names.end(), layerName) != m_names.end())
        return false;
    // Any result but 0 lists the layer, a failed test included, so later entities on it are
    // refused without another test.
    if (TestEntityLayerLocked(entity) != 0) {
        m_names.push_back(layerName);
        return false;
    }
    return true;
}

}  // namespace kxreport
