#include "AddIn/1KXBlockRepair/app/block_repair.h"

#include "hostutil/commands_core.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

namespace kxblockrepair {

namespace {

constexpr wchar_t kProgramBlockApp[] = L"KX_LINK";
constexpr int kCentreLineColour = 1;

// The layer, created when the drawing lacks it (the centre-line layer in red).
bool EnsureTargetLayer(host::Database& db, const wchar_t* name)
{
    bool created = false;
    auto layer = host::FindOrAddLayer(db, name, &created);
    if (!layer)
        return false;
    if (created && std::wstring_view(name) == kCentreLineLayer)
        if (auto record = host::OpenForWrite<host::LayerRecord>(*layer))
            (void)record->SetColor(host::Color::FromIndex(kCentreLineColour));
    return true;
}

bool Listed(const RepairList& list, const std::wstring& layer)
{
    for (const std::wstring& name : list.layers)
        if (name == layer)  // exactly, case included
            return true;
    return false;
}

// The list that moves an entity of this layer, or null. The five counted lists are asked in
// order; only when none matches do the other two, the later one winning.
const RepairList* MatchingList(const RepairLists& lists, const std::wstring& layer)
{
    const RepairList* chosen = nullptr;
    for (const RepairList& list : lists.lists) {
        if (list.counted && chosen == nullptr && Listed(list, layer))
            return &list;
        if (!list.counted && Listed(list, layer))
            chosen = &list;
    }
    return chosen;
}

// -1 when the definition cannot be opened, else 0.
int RepairDefinition(host::Database& db, host::ObjectId block, const RepairLists& lists,
                     int& repaired)
{
    host::ObjectIdList members;
    {
        auto definition = host::OpenForRead<host::BlockRecord>(block);
        if (!definition)
            return -1;
        members = definition->EntityIds();
    }
    for (const host::ObjectId id : members) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;  // a locked layer, say: left as it is
        const RepairList* list = MatchingList(lists, entity->Layer());
        if (list == nullptr || !EnsureTargetLayer(db, list->targetLayer))
            continue;
        if (entity->SetLayer(list->targetLayer) == host::Status::Ok && list->counted)
            ++repaired;
    }
    return 0;
}

}  // namespace

RepairOutcome RepairProgramBlocks(const RepairLists& lists)
{
    RepairOutcome outcome;
    host::Database* db = host::WorkingDatabase();
    const host::CodedList filter{
        {0, std::wstring(L"INSERT")}, {-3, {}}, {1001, std::wstring(kProgramBlockApp)}};
    host::SelectionSetName name{};
    if (db == nullptr || hostutil::SelectObjects(L"A", nullptr, nullptr, &filter, name) !=
                             static_cast<int>(host::Status::Normal)) {
        outcome.failed = true;
        return outcome;
    }
    const host::SelectionSet set(name);
    const host::ObjectIdList references = set.Ids();
    if (references.empty()) {
        outcome.failed = true;
        return outcome;
    }
    for (const host::ObjectId id : references) {
        host::ObjectId block;
        {
            auto reference = host::OpenForWrite<host::BlockReference>(id);
            if (!reference)
                continue;
            block = reference->BlockRecordId();
        }
        if (RepairDefinition(*db, block, lists, outcome.repaired) < 0) {
            outcome.failed = true;
            return outcome;
        }
    }
    return outcome;
}

std::wstring RepairMessage(const RepairOutcome& outcome)
{
    if (outcome.failed)
        return L"KXﾌﾞﾛｯｸ要素の修復に失敗しました。";
    if (outcome.repaired == 0)
        return L"修復された要素はありません。";
    return host::Format(L"KXﾌﾞﾛｯｸ内の%d個の要素が修復されました。", outcome.repaired);
}

void KxRepair_Command()
{
    const std::filesystem::path module = host::ModuleFileName(host::ThisModule());
    if (module.empty())
        return;
    const RepairLists lists = ReadRepairLists(module.parent_path() / kSettingsFileName);
    const RepairOutcome outcome = RepairProgramBlocks(lists);
    (void)host::ShowMessageBox(host::MainWindow(), RepairMessage(outcome), L"",
                               host::MessageBoxButtons::Ok,
                               outcome.failed ? host::MessageBoxIcon::Warning
                                              : host::MessageBoxIcon::Information);
}

}  // namespace kxblockrepair
