// Reading and writing the frame records of a drawing.
#include "tarvo/common/records/frame_records.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "tarvo/common/records/current_project.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/change_stamps.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/selection.h"

#include <map>
#include <memory>
#include <optional>

namespace tarvo {
namespace {

constexpr wchar_t kFrameApp[] = L"KX_WAKU";
constexpr wchar_t kFloorApp[] = L"KX_FLOOR";
constexpr wchar_t kProjectApp[] = L"KX_PROJECT";
constexpr wchar_t kLevelApp[] = L"KX_LEVEL";
constexpr wchar_t kFrameBlock[] = L"KX_WAKU";
constexpr wchar_t kScaleTag[] = L"KX_SCALE";

std::wstring RecordElement(const host::StringList& record, std::size_t n)
{
    return n <= record.size() ? record[n - 1] : std::wstring();
}

void PutRecordElement(std::wstring* out, const host::StringList& record, std::size_t n)
{
    if (out != nullptr)
        *out = RecordElement(record, n);
}

// The working drawing's frame: by its KX_WAKU record, else (a drawing from before the record) by
// its block name, so that the scale attribute of an older frame is still found.
std::optional<host::ObjectId> WorkingFrame()
{
    host::ObjectId id;
    if (FindFrameInsert(kFrameApp, id) == 0)
        return id;
    const host::ObjectId byName = KxceComn_FindFrameBlock(host::WorkingDatabase());
    if (byName.IsNull())
        return std::nullopt;
    return byName;
}

// Scale from the first KX_SCALE attribute: the text after the first "/", or the whole text.
std::optional<std::wstring> ScaleAttribute(host::ObjectId frame)
{
    auto reference = host::OpenForRead<host::BlockReference>(frame);
    if (!reference)
        return std::nullopt;
    for (host::ObjectId id : reference->AttributeIds()) {
        auto attribute = host::OpenForRead<host::Attribute>(id);
        if (!attribute || !host::EqualCaseless(attribute->Tag(), kScaleTag))
            continue;
        const std::wstring& text = attribute->TextString();
        const auto slash = text.find(L'/');
        return slash == std::wstring::npos ? text : text.substr(slash + 1);
    }
    return std::nullopt;
}

// The text of the first text entity of the frame's block definition.
std::optional<std::wstring> FirstBlockText(host::ObjectId frame)
{
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(frame);
        if (!reference)
            return std::nullopt;
        block = reference->BlockRecordId();
    }
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return std::nullopt;
    for (host::ObjectId id : record->EntityIds()) {
        // Attribute definitions are texts too, but not the paper's name.
        if (host::OpenForRead<host::AttributeDefinition>(id))
            continue;
        if (auto text = host::OpenForRead<host::Text>(id))
            return text->TextString();
    }
    return std::nullopt;
}

// Opening a drawing asks for its frame a dozen times and each look-up scans the whole drawing:
// the answers are kept with the drawing until it next changes.
struct FrameLookups {
    std::uint64_t changeCount = 0;
    std::map<std::wstring, std::optional<host::ObjectId>> inserts;  // by app
    std::optional<host::ObjectId> block;                            // by block name
};

int FrameLookupsKey()
{
    static const int key = host::Database::NewAttachmentKey();
    return key;
}

// Whether the changed object may move the frame found by a record (a reference carrying one of
// the records asked for, or a frame found). The owner's name is not asked: model space keeps its.
bool MayMoveInsertAnswers(const host::DbObject& object, const FrameLookups& lookups)
{
    if (host::Cast<host::BlockReference>(&object) == nullptr)
        return false;
    for (const auto& [app, found] : lookups.inserts)
        if (found == object.Id() || !object.XData(app).empty())
            return true;
    return false;
}

// Whether the changed object may move the frame found by block name: a block record of that name
// (added, erased or renamed to it), the record of the frame found (renamed away), a reference of
// that name or the frame found itself.
bool MayMoveBlockAnswer(const host::Database& db, const host::DbObject& object,
                        const FrameLookups& lookups)
{
    if (!lookups.block)
        return false;
    const host::ObjectId found = *lookups.block;
    if (const auto* record = host::Cast<host::BlockRecord>(&object)) {
        if (record->Id() == db.ModelSpaceId())
            return false;  // stamped for each of its entities, which are asked about themselves
        if (host::EqualCaseless(record->Name(), kFrameBlock))
            return true;
        auto reference = found.IsNull() ? host::Opened<host::BlockReference>()
                                        : host::OpenForRead<host::BlockReference>(found);
        return reference && reference->BlockRecordId() == record->Id();
    }
    if (const auto* reference = host::Cast<host::BlockReference>(&object)) {
        const auto name = hostutil::BlockNameOf(*reference);
        return reference->Id() == found || (name && host::EqualCaseless(*name, kFrameBlock));
    }
    return false;
}

// Drops the kept answers that the objects changed since they were found may move. A drawing
// that becomes current again after a part was changed keeps its frame: each part used to make
// the next document switch search the whole drawing again. What cannot be told (an object gone,
// an edit the drawing no longer remembers) drops every answer.
void ForgetWhatChangesMayMove(const host::Database& db, FrameLookups& lookups)
{
    if (lookups.inserts.empty() && !lookups.block)
        return;
    const auto changed = host::ChangedSince(db, lookups.changeCount);
    bool inserts = !changed, block = !changed;
    for (std::size_t i = 0; changed && i < changed->size() && !(inserts && block); ++i) {
        auto object = host::OpenForRead<host::DbObject>((*changed)[i], true);
        if (!object) {
            inserts = block = true;
            break;
        }
        inserts = inserts || MayMoveInsertAnswers(*object, lookups);
        block = block || MayMoveBlockAnswer(db, *object, lookups);
    }
    if (inserts)
        lookups.inserts.clear();
    if (block)
        lookups.block.reset();
}

FrameLookups* FreshLookups(const host::Database* db)
{
    if (db == nullptr)
        return nullptr;
    auto* lookups = static_cast<FrameLookups*>(db->FindAttachment(FrameLookupsKey()));
    if (lookups == nullptr) {
        auto made = std::make_shared<FrameLookups>();
        lookups = made.get();
        db->SetAttachment(FrameLookupsKey(), std::move(made));
    }
    if (lookups->changeCount != db->ChangeCount()) {
        ForgetWhatChangesMayMove(*db, *lookups);
        lookups->changeCount = db->ChangeCount();
    }
    return lookups;
}

std::optional<host::ObjectId> ScanFrameInsert(const wchar_t* app)
{
    const host::CodedList filter{{0, std::wstring(L"INSERT")}, {-3, {}}, {1001, std::wstring(app)}};
    auto set = host::SelectionSet::Select(L"X", &filter);
    if (!set)
        return std::nullopt;
    const host::ObjectIdList ids = set->Ids();
    if (ids.empty())
        return std::nullopt;
    auto reference = host::OpenForRead<host::Entity>(ids.front());
    if (!reference)
        return std::nullopt;
    auto owner = host::OpenForRead<host::BlockRecord>(reference->OwnerId());
    if (!owner || !host::EqualCaseless(owner->Name(), L"*Model_Space"))
        return std::nullopt;
    return ids.front();
}

host::ObjectId ScanFrameBlock(const host::Database& db)
{
    // A drawing without a referenced frame block has no frame: a large drawing is not walked.
    if (auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId())) {
        const auto record = table->GetId(kFrameBlock);
        if (!record)
            return {};
        auto block = host::OpenForRead<host::BlockRecord>(*record);
        if (block && !block->HasReferences())
            return {};
    }
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return {};
    for (host::ObjectId entity : space->EntityIds()) {
        const auto name = hostutil::BlockNameOf(entity);
        if (name && host::EqualCaseless(*name, kFrameBlock))
            return entity;
    }
    return {};
}

const host::Database* FrameDatabaseOrWorking(const host::Database* db)
{
    return db != nullptr ? db : host::WorkingDatabase();
}

}  // namespace
}  // namespace tarvo

void ForgetFrameLookups()
{
    host::Database::DropAttachmentEverywhere(tarvo::FrameLookupsKey());
}

int FindFrameInsert(const wchar_t* app, host::ObjectId& id)
{
    if (app == nullptr || *app == L'\0')
        return -1;
    tarvo::FrameLookups* lookups = tarvo::FreshLookups(host::WorkingDatabase());
    std::optional<host::ObjectId> found;
    if (lookups == nullptr) {
        found = tarvo::ScanFrameInsert(app);
    } else if (auto kept = lookups->inserts.find(app); kept != lookups->inserts.end()) {
        found = kept->second;
    } else {
        found = tarvo::ScanFrameInsert(app);
        lookups->inserts.emplace(app, found);
    }
    if (!found)
        return -1;
    id = *found;
    return 0;
}

host::ObjectId KxceComn_FindFrameBlock(const host::Database* db, host::ObjectId* id)
{
    host::ObjectId found;
    if (tarvo::FrameLookups* lookups = tarvo::FreshLookups(db)) {
        if (!lookups->block)
            lookups->block = tarvo::ScanFrameBlock(*db);
        found = *lookups->block;
    }
    if (id != nullptr)
        *id = found;
    return found;
}

int GetDrawingFrame(double* scale, std::wstring* scaleText, host::ObjectId* frame,
                    std::wstring* paper)
{
    using namespace tarvo;
    const auto found = WorkingFrame();
    if (!found)
        return -1;
    if (frame != nullptr)
        *frame = *found;
    if (const auto record = hostutil::XDataStrings(*found, kFrameApp)) {
        const std::wstring text = RecordElement(*record, 1);
        if (scale != nullptr)
            *scale = host::WtoF(text);
        if (scaleText != nullptr)
            *scaleText = text;
        if (paper != nullptr && record->size() >= 2)
            *paper = (*record)[1];
        else if (paper != nullptr)
            *paper = FirstBlockText(*found).value_or(std::wstring());
        return 0;
    }
    if (paper != nullptr)
        *paper = FirstBlockText(*found).value_or(std::wstring());
    const auto text = ScaleAttribute(*found);
    if (!text) {
        if (scale != nullptr)
            *scale = 1.0;
        if (scaleText != nullptr)
            *scaleText = L"1";
        return 1;
    }
    if (scale != nullptr)
        *scale = host::WtoF(*text);
    if (scaleText != nullptr)
        *scaleText = *text;
    return 0;
}

int GetDrawingFrameScale(double* scale, std::wstring* scaleText, host::ObjectId* frame)
{
    return GetDrawingFrame(scale, scaleText, frame, nullptr);
}

int GetDrawingFramePaper(std::wstring* paper)
{
    using namespace tarvo;
    const auto found = WorkingFrame();
    if (!found)
        return -1;
    const auto record = hostutil::XDataStrings(*found, kFrameApp);
    if (record && record->size() >= 2) {
        if (paper != nullptr)
            *paper = (*record)[1];
        return 0;
    }
    const auto text = FirstBlockText(*found);
    if (!text)
        return 1;
    if (paper != nullptr)
        *paper = *text;
    return 0;
}

int GetFrameFloor(std::wstring* floor, std::wstring* height)
{
    host::ObjectId frame;
    if (FindFrameInsert(tarvo::kFrameApp, frame) != 0)
        return -1;
    const auto record = hostutil::XDataStrings(frame, tarvo::kFloorApp);
    if (!record)
        return -1;
    tarvo::PutRecordElement(floor, *record, 1);
    tarvo::PutRecordElement(height, *record, 2);
    return 0;
}

int GetFrameProject(std::wstring& project)
{
    project.clear();
    host::ObjectId frame;
    if (FindFrameInsert(tarvo::kFrameApp, frame) != 0)
        return -1;
    const auto record = hostutil::XDataStrings(frame, tarvo::kProjectApp);
    if (!record)
        return -1;
    project = tarvo::RecordElement(*record, 1);
    return 0;
}

int KxceComn_GetFloor(std::wstring* floor, std::wstring* height, const host::Database* db)
{
    const host::ObjectId frame = KxceComn_FindFrameBlock(tarvo::FrameDatabaseOrWorking(db));
    if (frame.IsNull())
        return -1;
    const auto record = hostutil::XDataStrings(frame, tarvo::kFloorApp);
    if (!record)
        return -1;
    tarvo::PutRecordElement(floor, *record, 1);
    tarvo::PutRecordElement(height, *record, 2);
    return 0;
}

int KxceComn_GetLevel(std::wstring* groundDifference, std::wstring* groundHeight,
                      std::wstring* seaLevelDifference, const host::Database* db)
{
    const host::ObjectId frame = KxceComn_FindFrameBlock(tarvo::FrameDatabaseOrWorking(db));
    if (frame.IsNull())
        return -1;
    const auto record = hostutil::XDataStrings(frame, tarvo::kLevelApp);
    if (!record)
        return -1;
    tarvo::PutRecordElement(groundDifference, *record, 1);
    tarvo::PutRecordElement(groundHeight, *record, 2);
    tarvo::PutRecordElement(seaLevelDifference, *record, 3);
    return 0;
}

int KxceComn_SetLevel(const wchar_t* groundDifference, const wchar_t* groundHeight,
                      const wchar_t* seaLevelDifference, host::Database* db)
{
    const host::ObjectId frame = KxceComn_FindFrameBlock(tarvo::FrameDatabaseOrWorking(db));
    if (frame.IsNull())
        return -1;
    auto text = [](const wchar_t* value) { return std::wstring(value != nullptr ? value : L""); };
    const host::StringList record{text(groundDifference), text(groundHeight),
                                  text(seaLevelDifference)};
    return hostutil::WriteXDataStrings(frame, tarvo::kLevelApp, record) ==
                   hostutil::XDataWrite::Written
               ? 0
               : -1;
}

int KxceComn_GetProject(std::wstring* project, const host::Database* db)
{
    const host::ObjectId frame = KxceComn_FindFrameBlock(db);
    if (frame.IsNull())
        return -1;
    if (const auto floor = hostutil::XDataStrings(frame, tarvo::kFloorApp))
        tarvo::CurrentFloorName() = tarvo::RecordElement(*floor, 1);
    if (project != nullptr) {
        project->clear();
        if (const auto record = hostutil::XDataStrings(frame, tarvo::kProjectApp))
            *project = tarvo::RecordElement(*record, 1);
    }
    return 0;
}
