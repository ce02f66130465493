/*
 * Finds the entities on the check layer and erases them, and reads or sets the frozen and locked
 * state of a layer by name. Both erase functions take their entities from the same selection and
 * hold one run object, which keeps the document locked, drives the meter and refreshes the display
 * at the end. Only the erase of confirmation copies looks at part names and layer locks.
 */
#include "AddIn/KXPlotImage/legend/check_layer.h"

#include "AddIn/KXPlotImage/util/library_calls.h"
#include "hostutil/commands_core.h"
#include "kxcomn/data/layer_lock.h"

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/dialogs.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace kxplot {

namespace {

// Nullopt means no working drawing, no readable layer table or no such layer; callers treat the
// three alike.
std::optional<host::ObjectId> CheckLayerIdByName(std::wstring_view name)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return std::nullopt;
    auto table = db->OpenForRead<host::LayerTable>(db->LayerTableId());
    if (!table)
        return std::nullopt;
    auto id = table->GetId(name);
    return id ? std::optional<host::ObjectId>(*id) : std::nullopt;
}

// The warning naming the locked layer.
void WarnLockedLayer(const std::wstring& name)
{
    (void)host::ShowMessageBox({},
                               host::Format(L"画層 %s がﾛｯｸされています、確認してください。", name),
                               L"", host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
}

// The entities of the check layer: the pick-first set's when it holds some, else all of them.
host::ObjectIdList CheckLayerEntities()
{
    // Group code 8 is the layer name, so the selection holds only entities of the check layer.
    const host::CodedList filter{{8, std::wstring(kCheckLayerName)}};
    // The pick-first set must be tried before the whole drawing. A failed or empty selection moves
    // on to the next mode.
    for (const wchar_t* mode : {L"I", L"A"}) {
        host::SelectionSetName name{};
        if (hostutil::SelectObjects(mode, nullptr, nullptr, &filter, name) !=
            static_cast<int>(host::Status::Normal))
            continue;
        host::SelectionSet set(name);
        host::ObjectIdList ids = set.Ids();
        if (!ids.empty())
            return ids;
    }
    return {};
}

// Meter, display and document lock of one erase run; all put back at its end.
class CheckLayerEraseRun {
public:
    CheckLayerEraseRun(const wchar_t* label, bool showProgress, int count)
        : m_showProgress(showProgress)
    {
        // Without a current document the lock stays empty and the run goes on.
        if (host::Document* doc = host::DocumentManager::Get().Current())
            m_lock.emplace(*doc);
        if (m_showProgress)
            (void)host::StatusProgress().Start(label, 0, count);
    }
    // The lock is a member and is released only after this body, so the refresh still runs under
    // it.
    ~CheckLayerEraseRun()
    {
        if (m_showProgress)
            (void)host::StatusProgress().Restore();
        if (host::Document* doc = host::DocumentManager::Get().Current()) {
            doc->FlushGraphics();
            doc->UpdateDisplay();
        }
    }
    void Step(int done)
    {
        if (m_showProgress)
            (void)host::StatusProgress().SetPosition(done);
    }
    // A copy would restore the meter and refresh the display a second time.
    CheckLayerEraseRun(const CheckLayerEraseRun&) = delete;
    CheckLayerEraseRun& operator=(const CheckLayerEraseRun&) = delete;

private:
    bool m_showProgress;
    std::optional<host::DocumentLock> m_lock;
};

}  // namespace

int CheckLayerUnlocked(host::ObjectId layer)
{
    // The callback gets the name of the locked layer and shows the warning.
    return kxcomn::TestLayerUnlocked(layer, WarnLockedLayer);
}

void EraseConfirmMarks(bool showProgress)
{
    const host::ObjectIdList ids = CheckLayerEntities();
    if (ids.empty())
        return;
    CheckLayerEraseRun run(L"凡例確認取り消し中…", showProgress, static_cast<int>(ids.size()));
    // Names of layers already refused, so that a layer with many entities is tested and warned
    // about only once.
    std::vector<std::wstring> lockedLayers;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Esc keeps what is already erased; the run object still restores the meter and the
        // display.
        if (host::UserBreak())
            break;
        // The position counts from 1, so the last entity brings the meter to its full count.
        run.Step(static_cast<int>(i + 1));
        std::wstring layerName;
        // The entity is open for read only within this statement, so it is not still held when it
        // is opened for write below.
        if (auto entity = host::OpenForRead<host::Entity>(ids[i]))
            layerName = entity->Layer();
        else
            continue;
        if (std::find(lockedLayers.begin(), lockedLayers.end(), layerName) != lockedLayers.end())
            continue;
        const auto layer = CheckLayerIdByName(layerName);
        // Both a locked layer (1) and one that cannot be opened (-1) put the name on the list, as
        // does a name that is not found.
        if (!layer || CheckLayerUnlocked(*layer) != 0) {
            lockedLayers.push_back(layerName);
            continue;
        }
        // MakeConfirmCopy gives its blocks names that begin with TEMP; check labels and other
        // entities without that start stay.
        if (!PartName(ids[i]).starts_with(L"TEMP"))
            continue;
        if (auto entity = host::OpenForWrite<host::Entity>(ids[i]))
            (void)entity->Erase();
    }
}

// Part names and layer locks are not tested here. An entity that cannot be opened for write is
// passed over.
void EraseCheckTexts(bool showProgress)
{
    const host::ObjectIdList ids = CheckLayerEntities();
    if (ids.empty())
        return;
    CheckLayerEraseRun run(L"確認用文字削除中…", showProgress, static_cast<int>(ids.size()));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (host::UserBreak())
            break;
        run.Step(static_cast<int>(i + 1));
        if (auto entity = host::OpenForWrite<host::Entity>(ids[i]))
            (void)entity->Erase();
    }
}

int GetLayerFrozenLocked(std::wstring_view layer, bool& frozen, bool& locked)
{
    // Cleared before the lookup, so both are false whenever -1 is returned.
    frozen = locked = false;
    const auto id = CheckLayerIdByName(layer);
    // A missing layer gives an empty handle, so the one test below covers both an unknown name and
    // a failed open.
    auto record = id ? host::OpenForRead<host::LayerRecord>(*id) : host::Opened<host::LayerRecord>();
    if (!record)
        return -1;
    frozen = record->IsFrozen();
    locked = record->IsLocked();
    return 0;
}

// Sets both flags together, so to change only one, first read the other with GetLayerFrozenLocked
// and pass it back. The 0 tells that the record was opened for write.
int SetLayerFrozenLocked(std::wstring_view layer, bool frozen, bool locked)
{
    const auto id = CheckLayerIdByName(layer);
    auto record = id ? host::OpenForWrite<host::LayerRecord>(*id) : host::Opened<host::LayerRecord>();
    if (!record)
        return -1;
    (void)record->SetFrozen(frozen);
    (void)record->SetLocked(locked);
    return 0;
}

}  // namespace kxplot
