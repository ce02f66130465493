// The selection-data records of the open documents.
#include "tarvo/common/records/selection_data.h"

#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/section/section_objects.h"
#include "tarvo/common/section/section_control.h"

#include "kxcomn/data/attribute_data.h"

#include "hostutil/commands.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"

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

// The reference's best-fit extents in world coordinates, minimum first; both corners at the
// origin when it has none.
std::array<host::Point3d, 2> ExtentsOf(const host::BlockReference& reference)
{
    if (auto box = host::GeomExtentsBestFit(reference))
        return {box->Min(), box->Max()};
    return {};
}

// A block reference is a program object by its link record (KX_LINK); attributes (KX_ATTR)
// alone, as a copied or half-made part carries, do not make it one.
bool IsProgramObject(const host::BlockReference& reference)
{
    return hostutil::HasXData(reference, kxcomn::kLinkApp);
}

// Makes the index of the record's entries by handle again; the first of two entries of one
// handle is the one found, as a walk from the front finds it.
void IndexParams(RaDUVezData& record)
{
    record.erasedSinceNumbered = 0;
    record.paramPositions.clear();
    for (std::size_t i = 0; i < record.params.size(); ++i)
        record.paramPositions.emplace(record.params[i].handle, i);
}

// The position of the entry of handle in the record; params.size() when it has none.
std::size_t ParamPosition(RaDUVezData& record, const std::wstring& handle)
{
    if (record.paramPositions.size() != record.params.size())
        IndexParams(record);
    if (record.paramPositions.size() == record.params.size()) {
        const auto found = record.paramPositions.find(handle);
        if (found == record.paramPositions.end())
            return record.params.size();
        // Erases since the numbering moved the entry at most that many places forward.
        const std::size_t kept = std::min(found->second, record.params.size() - 1);
        const std::size_t nearest =
            kept > record.erasedSinceNumbered ? kept - record.erasedSinceNumbered : 0;
        for (std::size_t i = kept + 1; i-- > nearest;) {
            if (record.params[i].handle == handle) {
                found->second = i;
                return i;
            }
        }
    }
    // Two entries of one handle keep the index short of params: the walk decides then.
    const auto entry = std::find_if(record.params.begin(), record.params.end(),
                                    [&](const SSGetParam& param) { return param.handle == handle; });
    return static_cast<std::size_t>(entry - record.params.begin());
}

void AppendParam(RaDUVezData& record, SSGetParam param)
{
    if (record.paramPositions.size() == record.params.size())
        record.paramPositions.emplace(param.handle, record.params.size());
    record.params.push_back(std::move(param));
}

// How many erases the positions may lag behind before they are numbered anew.
constexpr std::size_t kErasesBeforeNumbering = 64;

void EraseParam(RaDUVezData& record, std::size_t position)
{
    const bool indexed = record.paramPositions.size() == record.params.size();
    if (indexed)
        record.paramPositions.erase(record.params[position].handle);
    record.params.erase(record.params.begin() + static_cast<std::ptrdiff_t>(position));
    if (!indexed)
        return;
    if (position == record.params.size())
        return;  // the last entry: no other moved
    if (++record.erasedSinceNumbered > kErasesBeforeNumbering)
        IndexParams(record);
}

void AddEntity(const host::BlockReference& reference, RaDUVezData& record)
{
    const std::wstring handle = reference.GetHandle().ToText();
    if (IsProgramObject(reference))
        AppendParam(record, {handle, ExtentsOf(reference)});
    if (KxceComn_IsResolvedXref(reference))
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

bool IsIfcModel(const host::BlockReference& reference)
{
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    return block && host::CompareCaseless(block->Name(), kIfcModelBlock) == 0;
}

// Only program objects of model space are listed; a reference inside a block definition is
// part of another object.
bool IsInModelSpace(const host::DbObject& object)
{
    const host::Database* db = object.GetDatabase();
    return db != nullptr && object.OwnerId() == db->ModelSpaceId();
}

// Route kinds whose objects a linked section draws: equipment, pipes, ducts, cable racks.
bool IsSectionRouteKind(int kind)
{
    return kind == 0 || kind == 1 || kind == 2 || kind == 4;
}

// Whether the current document has a section drawing to show the object in.
bool CurrentHasPartner()
{
    host::Document* partner = nullptr;
    return CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), partner) &&
           partner != nullptr;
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

const std::array<host::Point3d, 2>& ParamExtents(const RaDUVezData& record, const SSGetParam& param)
{
    if (!param.extentsDue)
        return param.extents;
    param.extents = {};
    param.extentsDue = false;
    if (record.document == nullptr)
        return param.extents;
    const host::ObjectId id = IdOfHandleText(record.document->GetDatabase(), param.handle);
    if (auto reference = host::OpenForRead<host::BlockReference>(id, true))
        param.extents = ExtentsOf(*reference);
    return param.extents;
}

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

void KxceComn_TrackDocObject(host::ObjectId id)
{
    if (auto object = host::OpenForRead(id, true))
        KxceComn_TrackDocObject(*object);
}

void KxceComn_TrackDocObject(const host::DbObject& object)
{
    // Tracking is off while the host's own selection is in force.
    if (tarvo::CurrentSelectionData() == nullptr || object.Id().IsNull())
        return;
    // Only block references are ever listed; the host reports every other change as well, and
    // a record of a large plan is long.
    const auto* reference = host::Cast<host::BlockReference>(&object);
    if (reference == nullptr || tarvo::IsIfcModel(*reference))
        return;
    RaDUVezData* record = tarvo::RecordOfDatabase(object.GetDatabase());
    if (record == nullptr)
        return;
    const std::wstring handle = object.GetHandle().ToText();
    const std::size_t entry = tarvo::ParamPosition(*record, handle);
    const bool listed = entry < record->params.size();
    const bool program = tarvo::IsProgramObject(*reference) && tarvo::IsInModelSpace(object);
    if (!program) {
        if (listed) {
            tarvo::EraseParam(*record, entry);
            tarvo::KeepHandle(record->sectionHandles, handle, false);
        } else if (KxceComn_IsResolvedXref(*reference)) {
            tarvo::KeepHandle(record->xrefHandles, handle, !object.IsErased());
        }
        return;
    }
    if (object.IsErased()) {
        if (listed)
            tarvo::EraseParam(*record, entry);
        tarvo::KeepHandle(record->sectionHandles, handle, false);
        return;
    }
    if (listed)
        record->params[entry].extentsDue = true;
    else
        tarvo::AppendParam(*record, {handle, {}, true});
    // The next rebuild of the plan's section drawing draws what changed in the plan.
    if (CSecCtrl::GetLinkedRole(record->document) == CSecCtrl::kPlanWithSectionsRole &&
        tarvo::CurrentHasPartner() && tarvo::IsSectionRouteKind(tarvo::LinkKindOf(object.Id())))
        tarvo::KeepHandle(record->sectionHandles, handle, true);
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

tarvo::DatabaseWatch& RegisteredWatch()
{
    static tarvo::DatabaseWatch watch = nullptr;  // main thread only
    return watch;
}

// The program's selections answer from the current record, and the drawing's objects are
// collected during host commands: the shell's watch, when it has registered one.
void WatchWorkingDatabase()
{
    if (const tarvo::DatabaseWatch watch = RegisteredWatch())
        watch();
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

void tarvo::SetDatabaseWatch(DatabaseWatch watch)
{
    RegisteredWatch() = watch;
}
