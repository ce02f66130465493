/*
 * Decides which candidates a scan of model space may take and shows how far it has come.
 * LayerCheck remembers across candidates which layers were already reported and whether the
 * program's layers have been unlocked, so one object should serve a whole scan. ScanProgress ties
 * the status bar's meter to a scope: it starts on construction and is restored on destruction.
 */
#include "AddIn/KXToolAddIn/selection/scan_checks.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/dialogs.h"
#include "host/ui/status_progress.h"

#include <vector>

namespace kxtool {

namespace {

void ShowLocked(const std::wstring& layer)
{
    (void)host::ShowMessageBox({}, L"画層 " + layer + L" がﾛｯｸされています、確認してください。",
                               L"", host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

// The program's own layers, which an accepted candidate's scan unlocks so that what follows the
// selection can change the objects on them: the common library's route and annotation layers
// and the numbered layers "0" to "16".
std::vector<std::wstring> ProgramLayers()
{
    std::vector<std::wstring> layers = {
        KXCONECT_LAYER,  KXLENGTH_LAYER,   KXHIDE_LAYER,    KXPRIMARY_LAYER,
        STANDPIPE_LAYER, KXSHELTER_LAYER,  KXBASIS_LAYER,   KXSERVICESPACE_LAYER,
        KXSNAP_LAYER,    KXARRANGE_LAYER,  KXSUBHIDE_LAYER, KXCENTERLINE_LAYER,
        KXANNO_LAYER,    KXANNOSIZE_LAYER, KXANNOFL_LAYER,  KXANNOVARIOUS_LAYER,
        KXUNDRAW_LAYER,  KXSLENDER_LAYER};
    // Both ends are included, which makes seventeen numbered layers.
    for (int i = 0; i <= 16; ++i)
        layers.push_back(std::to_wstring(i));
    return layers;
}

void UnlockProgramLayers(host::Database& db)
{
    auto table = host::OpenForRead<host::LayerTable>(db.LayerTableId());
    if (!table)
        return;
    host::ObjectIdList locked;
    // Locked layers are first gathered with their records open for reading and changed in a second
    // pass, so that no record is opened for writing while its own read is still open. Names the
    // drawing does not have are skipped.
    for (const std::wstring& name : ProgramLayers())
        if (const auto id = table->GetId(name))
            if (auto layer = host::OpenForRead<host::LayerRecord>(*id); layer && layer->IsLocked())
                locked.push_back(*id);
    for (const host::ObjectId id : locked)
        if (auto layer = host::OpenForWrite<host::LayerRecord>(id))
            (void)layer->SetLocked(false);
}

}  // namespace

bool LayerCheck::Accepts(const host::Entity& entity)
{
    const std::wstring& name = entity.Layer();
    // A name stays in the set for the rest of the scan, even if the unlocking below later opens
    // that layer, so its objects remain left out.
    if (m_locked.count(name) != 0)
        return false;
    if (auto layer = host::OpenForRead<host::LayerRecord>(entity.LayerId());
        layer && layer->IsLocked()) {
        ShowLocked(name);
        m_locked.insert(name);
        return false;
    }
    auto current = host::OpenForRead<host::LayerRecord>(m_db.CurrentLayer());
    if (current && current->IsLocked()) {
        // The second member of insert's result is true only for a new name, so the message appears
        // once although each candidate reaching this point is refused.
        if (m_locked.insert(current->Name()).second)
            ShowLocked(current->Name());
        return false;
    }
    // Comes after both lock tests, so a scan in which nothing is accepted leaves the layers' locks
    // unchanged.
    if (!m_unlocked) {
        UnlockProgramLayers(m_db);
        m_unlocked = true;
    }
    return true;
}

ScanProgress::ScanProgress(int count)
{
    (void)host::StatusProgress().Start(L"要素選択中…", 0, count);
}

// Restoring here gives the status bar back even when the scan is left early.
ScanProgress::~ScanProgress()
{
    (void)host::StatusProgress().Restore();
}

void ScanProgress::At(int position) const
{
    (void)host::StatusProgress().SetPosition(position);
}

}  // namespace kxtool
