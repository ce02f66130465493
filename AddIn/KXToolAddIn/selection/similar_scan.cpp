#include "AddIn/KXToolAddIn/selection/similar_scan.h"

#include "AddIn/KXToolAddIn/selection/similar_attributes.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_loop.h"
#include "host/ui/dialogs.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace kxtool {

namespace {

// The texts of the entity's KX_ATTR record; empty without one.
std::vector<std::wstring> AttributeRecord(const host::Entity& entity)
{
    std::vector<std::wstring> record;
    for (const host::CodedValue& item : entity.XData(L"KX_ATTR"))
        if (item.code == 1000)
            if (const auto* text = std::get_if<std::wstring>(&item.value))
                record.push_back(*text);
    return record;
}

bool Contains(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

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
        KXCONECT_LAYER,  KXLENGTH_LAYER,     KXHIDE_LAYER,         KXPRIMARY_LAYER,
        STANDPIPE_LAYER, KXSHELTER_LAYER,    KXBASIS_LAYER,        KXSERVICESPACE_LAYER,
        KXSNAP_LAYER,    KXARRANGE_LAYER,    KXSUBHIDE_LAYER,      KXCENTERLINE_LAYER,
        KXANNO_LAYER,    KXANNOSIZE_LAYER,   KXANNOFL_LAYER,       KXANNOVARIOUS_LAYER,
        KXUNDRAW_LAYER,  KXSLENDER_LAYER};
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
    for (const std::wstring& name : ProgramLayers())
        if (const auto id = table->GetId(name))
            if (auto layer = host::OpenForRead<host::LayerRecord>(*id); layer && layer->IsLocked())
                locked.push_back(*id);
    for (const host::ObjectId id : locked)
        if (auto layer = host::OpenForWrite<host::LayerRecord>(id))
            (void)layer->SetLocked(false);
}

// The layer check of one scan: each locked layer reported once; the program's layers unlocked
// at the first candidate taken.
class LayerCheck {
public:
    explicit LayerCheck(host::Database& db) : m_db(db) {}

    bool Accepts(const host::Entity& entity)
    {
        const std::wstring& name = entity.Layer();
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
            if (m_locked.insert(current->Name()).second)
                ShowLocked(current->Name());
            return false;
        }
        if (!m_unlocked) {
            UnlockProgramLayers(m_db);
            m_unlocked = true;
        }
        return true;
    }

private:
    host::Database& m_db;
    std::set<std::wstring> m_locked;
    bool m_unlocked = false;
};

// The status bar's meter for the length of one scan.
class ScanProgress {
public:
    explicit ScanProgress(int count) { (void)host::StatusProgress().Start(L"要素選択中…", 0, count); }
    ~ScanProgress() { (void)host::StatusProgress().Restore(); }
    ScanProgress(const ScanProgress&) = delete;
    ScanProgress& operator=(const ScanProgress&) = delete;
    void At(int position) const { (void)host::StatusProgress().SetPosition(position); }
};

// How many candidates pass between two looks at the break key and moves of the meter.
constexpr std::size_t kBreakCheckEvery = 256;

}  // namespace

host::ObjectIdList SimilarObjects(host::Database& db, const host::ObjectIdList& samples,
                                  const host::ObjectIdList& excluded)
{
    std::vector<AttributePairs> wanted;
    for (const host::ObjectId id : samples)
        if (auto entity = host::OpenForRead<host::Entity>(id))
            if (AttributePairs pairs = ComparedAttributes(AttributeRecord(*entity)); !pairs.empty())
                wanted.push_back(std::move(pairs));
    host::ObjectIdList found;
    if (wanted.empty())
        return found;
    auto model = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!model)
        return found;
    LayerCheck layers(db);
    const host::ObjectIdList candidates = model->EntityIds();
    const ScanProgress progress(static_cast<int>(candidates.size()));
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const host::ObjectId id = candidates[i];
        if (i % kBreakCheckEvery == 0) {
            if (host::UserBreak())
                break;  // what was found so far stays
            progress.At(static_cast<int>(i));
        }
        if (Contains(excluded, id))
            continue;
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || entity->XData(L"KX_LINK").empty())
            continue;
        const AttributePairs own = ComparedAttributes(AttributeRecord(*entity));
        const bool similar = std::any_of(wanted.begin(), wanted.end(), [&](const auto& sample) {
            return IsSimilar(sample, own);
        });
        if (similar && layers.Accepts(*entity))
            found.push_back(id);
    }
    return found;
}

}  // namespace kxtool
