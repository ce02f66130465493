// The selection-data records of the open documents.
#include "tarvo/app/selection_data.h"

#include "tarvo/app/quick_selection.h"
#include "tarvo/app/reactors.h"
#include "tarvo/app/shell.h"
#include "tarvo/routeedit/section_control.h"

#include "hostutil/commands.h"
#include "hostutil/xdata.h"

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/drawing_extents.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/extents.h"

#include <algorithm>

namespace tarvo {
namespace {

// The records of the process; main thread only.
struct SelectionDataState {
    std::vector<std::unique_ptr<RaDUVezData>> records;
    RaDUVezData* current = nullptr;
};

SelectionDataState& SelectionState()
{
    static SelectionDataState state;
    return state;
}

// A block record of an external reference the host found and read (not unresolved, not bound).
bool IsResolvedXref(const host::BlockRecord& block)
{
    return block.GetXrefStatus() == host::XrefStatus::Resolved;
}

// The reference's best-fit extents in world coordinates, minimum first; both corners at the
// origin when it has none.
std::array<host::Point3d, 2> ExtentsOf(const host::BlockReference& reference)
{
    if (auto box = host::GeomExtentsBestFit(reference))
        return {box->Min(), box->Max()};
    return {};
}

bool HasLink(const host::BlockReference& reference)
{
    return ApiComn_extractAttributesArray(&reference, L"KX_LINK", nullptr) == 0;
}

void AddEntity(const host::BlockReference& reference, RaDUVezData& record)
{
    const std::wstring handle = reference.GetHandle().ToText();
    if (HasLink(reference))
        record.params.push_back({handle, ExtentsOf(reference)});
    if (auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
        block && IsResolvedXref(*block))
        record.xrefHandles.push_back(handle);
}

RaDUVezData* RecordOf(const host::Document* document)
{
    const int index = KxceComn_FindDocSelData(document);
    return index < 0 ? nullptr : SelectionState().records[static_cast<std::size_t>(index)].get();
}

// The record of the document whose drawing holds the database; null when there is none.
RaDUVezData* RecordOfDatabase(const host::Database* db)
{
    for (const auto& record : SelectionState().records)
        if (record->document != nullptr && &record->document->GetDatabase() == db)
            return record.get();
    return nullptr;
}

// Imported IFC models carry this block; it is no program object, however it is linked.
constexpr wchar_t kIfcModelBlock[] = L"IFC_:_;_*_3D";

// What an appended, changed or erased object means to its document's record.
struct ObjectState {
    std::wstring handle;
    bool listed = false;      // a live block reference with KX_LINK in model space
    bool routePiece = false;  // listed, and its block names a route piece ("RT")
    bool ifcModel = false;
    std::array<host::Point3d, 2> extents{};
};

ObjectState StateOf(const host::DbObject& object)
{
    ObjectState state;
    state.handle = object.GetHandle().ToText();
    const auto* reference = dynamic_cast<const host::BlockReference*>(&object);
    if (reference == nullptr)
        return state;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    const std::wstring name = block ? block->Name() : std::wstring();
    state.ifcModel = host::CompareCaseless(name, kIfcModelBlock) == 0;
    const host::Database* db = object.GetDatabase();
    state.listed = !object.IsErased() && db != nullptr &&
                   reference->OwnerId() == db->ModelSpaceId() && HasLink(*reference);
    if (!state.listed)
        return state;
    state.routePiece = name.starts_with(L"RT");
    state.extents = ExtentsOf(*reference);
    return state;
}

void KeepHandle(host::StringList& handles, const std::wstring& handle, bool keep)
{
    const auto it = std::find(handles.begin(), handles.end(), handle);
    if (keep && it == handles.end())
        handles.push_back(handle);
    else if (!keep && it != handles.end())
        handles.erase(it);
}

}  // namespace

std::unique_ptr<RaDUVezData> BuildSelectionData(host::Document& document)
{
    auto record = std::make_unique<RaDUVezData>();
    record->document = &document;
    const host::Database& db = document.GetDatabase();
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return record;
    for (host::ObjectId id : space->EntityIds())
        if (auto reference = host::OpenForRead<host::BlockReference>(id))
            AddEntity(*reference, *record);
    return record;
}

const std::vector<std::unique_ptr<RaDUVezData>>& SelectionDataList()
{
    return SelectionState().records;
}

RaDUVezData* CurrentSelectionData()
{
    return SelectionState().current;
}

RaDUVezData& AppendSelectionData(std::unique_ptr<RaDUVezData> record)
{
    SelectionState().records.push_back(std::move(record));
    return *SelectionState().records.back();
}

void MakeSelectionDataCurrent(const host::Document* document)
{
    SelectionState().current = RecordOf(document);
}

void RemoveSelectionData(const host::Document& document)
{
    SelectionDataState& state = SelectionState();
    const int index = KxceComn_FindDocSelData(&document);
    if (index < 0)
        return;
    if (state.current == state.records[static_cast<std::size_t>(index)].get())
        state.current = nullptr;
    state.records.erase(state.records.begin() + index);
}

void ClearSelectionData()
{
    SelectionState().current = nullptr;
    SelectionState().records.clear();
}

}  // namespace tarvo

void KxceComn_UpdateSelectionData(host::ObjectId id)
{
    if (auto object = host::OpenForRead(id, true))
        KxceComn_UpdateSelectionData(*object);
}

void KxceComn_UpdateSelectionData(const host::DbObject& object)
{
    // Only block references are ever listed; the host reports every other change as well, and
    // a record of a large plan is long.
    if (dynamic_cast<const host::BlockReference*>(&object) == nullptr)
        return;
    RaDUVezData* record = tarvo::RecordOfDatabase(object.GetDatabase());
    if (record == nullptr)
        return;
    const tarvo::ObjectState state = tarvo::StateOf(object);
    if (state.ifcModel)
        return;
    auto& params = record->params;
    const auto entry = std::find_if(params.begin(), params.end(), [&](const SSGetParam& param) {
        return param.handle == state.handle;
    });
    if (!state.listed) {
        if (entry != params.end())
            params.erase(entry);
    } else if (entry != params.end()) {
        entry->extents = state.extents;
    } else {
        params.push_back({state.handle, state.extents});
    }
    // Only a plan with section drawings has routes waiting for their sections.
    if (CSecCtrl::GetDocumentRole(record->document) == 1 && (state.routePiece || !state.listed))
        tarvo::KeepHandle(record->sectionHandles, state.handle, state.routePiece);
}

int KxceComn_FindDocSelData(const host::Document* document)
{
    const auto& records = tarvo::SelectionState().records;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i]->document == document)
            return static_cast<int>(i);
    return -1;
}

namespace {

// The program's selections answer from the current record, and the drawing's objects are
// collected during host commands.
void WatchWorkingDatabase()
{
    ApiComn_ssgetFunc(&kxedSSGet);
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    tarvo::ShellObjects& shell = tarvo::Shell();
    if (!shell.databaseReactor)
        shell.databaseReactor = std::make_unique<CKXDatabaseReactor>();
    db->AddReactor(shell.databaseReactor.get());
}

void RebuildCurrentRecord(host::Document& doc)
{
    tarvo::RemoveSelectionData(doc);
    tarvo::AppendSelectionData(tarvo::BuildSelectionData(doc));
    tarvo::MakeSelectionDataCurrent(&doc);
    WatchWorkingDatabase();
}

}  // namespace

void KXDbReactor() noexcept
{
    // Exports are firewalls: nothing thrown inside leaves the plug-in.
    (void)host::Guarded(0, [] {
        host::Document* doc = host::DocumentManager::Get().Current();
        // A document that has a record keeps it as it is.
        if (doc == nullptr || KxceComn_FindDocSelData(doc) >= 0)
            return 0;
        auto record = std::make_unique<RaDUVezData>();
        record->document = doc;
        tarvo::AppendSelectionData(std::move(record));
        tarvo::MakeSelectionDataCurrent(doc);
        WatchWorkingDatabase();
        return 0;
    });
}

void RADUvezEnable() noexcept
{
    (void)host::Guarded(0, [] {
        host::Document* doc = host::DocumentManager::Get().Current();
        if (doc == nullptr)
            return 0;
        // Filtering comes back without a rebuild when the document still has its record.
        if (KxceComn_FindDocSelData(doc) >= 0)
            tarvo::MakeSelectionDataCurrent(doc);
        else
            RebuildCurrentRecord(*doc);
        return 0;
    });
}

void RADUvezDisable() noexcept
{
    tarvo::SelectionState().current = nullptr;
}

int RADUvezReset() noexcept
{
    (void)host::Guarded(0, [] {
        if (host::Document* doc = host::DocumentManager::Get().Current())
            RebuildCurrentRecord(*doc);
        return 0;
    });
    return 0;
}
