// Applying a record to its new object: fields, extended data, extension dictionary and reactors,
// with references resolved now or, when they name objects still to come, after the last section.
#include "host/dxf/detail/reader_state.h"

#include "host/dxf/group_types.h"
#include "host/db/dxf_record.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

namespace host::dxf::detail {

namespace {
// A layer's or an entity's material (a MATERIAL object in the dictionary).
constexpr int kMaterialGroup = 347;
}  // namespace

void Reader::NoteIdentity(ObjectId id, const RawRecord& record)
{
    if (record.extensionDictionary != 0)
        NoteExtensionDictionary(id, record);
    if (!record.reactors.empty())
        m_reactors.push_back({id, record.reactors});
}

// A dictionary read already is attached now; one still to come is made through its owner.
void Reader::NoteExtensionDictionary(ObjectId ownerId, const RawRecord& record)
{
    auto existing = m_db.IdFromHandle(Handle(record.extensionDictionary));
    if (!existing) {
        m_extensionOwners[record.extensionDictionary] = ownerId;
        return;
    }
    auto owner = m_db.OpenForWrite(ownerId);
    Status s = owner ? owner->SetExtensionDictionary(*existing) : owner.status();
    if (s != Status::Ok)
        Warn(record, L"extension dictionary " + Handle(record.extensionDictionary).ToText() +
                         L" not attached (" + std::wstring(StatusName(s)) + L")");
}

// Reads the fields now when every reference resolves, else once all objects exist.
void Reader::Finish(ObjectId id, RawRecord& record, const PlainRead* plain)
{
    NoteIdentity(id, record);
    if (record.hasReferences && !ResolveReferences(record.fields, nullptr)) {
        m_pending.push_back({id, std::move(record)});
        return;
    }
    Apply(id, record, plain);
}

// Turns reference handles into ids; false when one names no object yet. With warnOn set,
// unresolvable ones become null and are reported.
bool Reader::ResolveReferences(CodedList& fields, const RawRecord* warnOn)
{
    for (CodedValue& cv : fields) {
        const auto* text = std::get_if<std::wstring>(&cv.value);
        if (text == nullptr || KindOfGroupCode(cv.code) != GroupKind::Id)
            continue;
        const auto handle = ParseHandle(*text).value_or(0);
        if (handle == 0) {
            cv.value = ObjectId{};
            continue;
        }
        auto id = m_db.IdFromHandle(Handle(handle));
        if (!id) {
            if (warnOn == nullptr)
                return false;
            if (cv.code == kMaterialGroup) {
                if (m_unknownMaterials++ == 0)
                    m_firstUnknownMaterial = {m_groups.Name(), warnOn->line, cv.code,
                                              warnOn->type + L": material " + *text};
            } else if (handle != m_summaryHandle) {
                m_warnings.push_back({m_groups.Name(), warnOn->line, cv.code,
                                      warnOn->type + L": handle " + *text +
                                          L" names no object"});
            }
            cv.value = ObjectId{};
            continue;
        }
        cv.value = *id;
    }
    return true;
}

// One note for every material reference the file could not resolve: the first, and how many.
void Reader::NoteUnknownMaterials()
{
    if (m_unknownMaterials == 0)
        return;
    Diagnostic note = m_firstUnknownMaterial;
    note.message = L"note: " + note.message + L" is not in the file";
    if (m_unknownMaterials > 1)
        note.message += L", nor are the materials of " + std::to_wstring(m_unknownMaterials - 1) +
                        L" more objects";
    note.message += L": read without a material";
    m_warnings.push_back(std::move(note));
}

// The locked layer that keeps the entity from being opened for write, unlocked; null when none.
// A new entity is on layer "0" until its own fields are read.
ObjectId Reader::UnlockLayerOf(ObjectId id)
{
    std::wstring layerName;
    if (auto entity = m_db.OpenForRead<Entity>(id))
        layerName = entity->Layer();
    auto layers = m_db.OpenForRead<LayerTable>(m_db.LayerTableId());
    const auto layerId = layers ? layers->GetId(layerName) : Result<ObjectId>(Status::NullId);
    if (!layerId)
        return {};
    auto layer = m_db.OpenForWrite<LayerRecord>(*layerId);
    if (!layer || layer->SetLocked(false) != Status::Ok)
        return {};
    return *layerId;
}

// A fresh entity on the layer PrepareToAppend found unlocked is opened without looking up its
// layer again.
Opened<DbObject> Reader::OpenToApply(ObjectId id)
{
    if (m_unlockedLayer != nullptr) {
        const auto* entity = Cast<Entity>(static_cast<TypedObject*>(m_db.Internals().Peek(id)));
        if (entity != nullptr && &entity->Layer() == m_unlockedLayer) {
            DbObject* object = nullptr;
            const Status s = host::detail::OpenForWriteOnUnlockedLayer(object, id);
            return s == Status::Ok ? Opened<DbObject>(object, OpenMode::Write) : Opened<DbObject>(s);
        }
    }
    return m_db.OpenForWrite(id);
}

// A fresh entity on the layer PrepareToAppend found unlocked, in a drawing where an open for
// write would tell no one: changed without the look-ups and notices of an open and close.
bool Reader::ApplyUnobserved(ObjectId id, RawRecord& record, const PlainRead* plain)
{
    if (m_unlockedLayer == nullptr)
        return false;
    DbObject* object = m_db.Internals().Peek(id);
    const auto* entity = Cast<Entity>(static_cast<TypedObject*>(object));
    using host::detail::ObjectAccess;
    if (entity == nullptr || &entity->Layer() != m_unlockedLayer ||
        !ObjectAccess::OpenUnobserved(*object))
        return false;
    ApplyToOpen(*object, record, plain);
    ObjectAccess::CloseUnobserved(*object);
    return true;
}

void Reader::Apply(ObjectId id, RawRecord& record, const PlainRead* plain)
{
    if (ApplyUnobserved(id, record, plain))
        return;
    ObjectId unlocked;
    auto object = OpenToApply(id);
    if (object.status() == Status::OnLockedLayer) {
        unlocked = UnlockLayerOf(id);
        object = m_db.OpenForWrite(id);
    }
    ApplyTo(object, record, plain);
    object.Close();
    if (!unlocked.IsNull())
        if (auto layer = m_db.OpenForWrite<LayerRecord>(unlocked))
            (void)layer->SetLocked(true);
}

// Reads the record's fields and extended data into the object opened for them.
void Reader::ApplyTo(Opened<DbObject>& object, RawRecord& record, const PlainRead* plain)
{
    if (!object) {
        Warn(record, L"cannot open the new object (" + std::wstring(StatusName(object.status())) + L")");
        return;
    }
    ApplyToOpen(*object, record, plain);
}

void Reader::ApplyToOpen(DbObject& object, RawRecord& record, const PlainRead* plain)
{
    // An entity read the short way: the layer its group 8 named, already looked up, and taken
    // first, as the general way takes the common groups before the kind's own.
    const Status layerRead = plain != nullptr
                                 ? static_cast<Entity&>(object).ReadPooledLayer(*plain->layer)
                                 : Status::Ok;
    Status read = layerRead;
    if (read == Status::Ok && (plain == nullptr || !plain->fieldsTaken)) {
        DxfRecord fields(std::move(record.fields));
        read = object.ReadDxfFields(fields);
        for (const DxfRecord::Note& note : fields.Notes())
            m_warnings.push_back({m_groups.Name(), record.line, note.code,
                                  record.type + L": " + note.text});
        record.fields = fields.TakeGroups();
    }
    if (read != Status::Ok)
        Warn(record, L"fields not taken (" + std::wstring(StatusName(read)) + L")");
    if (plain != nullptr && plain->xdata != nullptr) {
        // Taking the layer announced the change already, and reading fields opens nothing.
        using host::detail::ObjectAccess;
        const auto bytes = plain->xdata->Bytes();
        RetryXData(object, record,
                   layerRead == Status::Ok ? ObjectAccess::TakePackedXDataInChange(object, bytes)
                                           : ObjectAccess::TakePackedXData(object, bytes));
    } else if (!record.xdata.empty()) {
        // The values move into the object; the list keeps them after a refusal, for the retry.
        Status s = object.SetXData(std::move(record.xdata));
        if (s == Status::NotRegistered && m_db.RegAppTableId().IsNull()) {
            // A record of a table before APPID (a layer's transparency or description): its
            // applications are known only once that table has been read.
            RawRecord late;
            late.type = record.type;
            late.line = record.line;
            late.xdata = std::move(record.xdata);
            m_lateXData.emplace_back(object.Id(), std::move(late));
            return;
        }
        RetryXData(object, record, s);
    }
}

// A refusal for want of a registered application registers the record's applications and sets the
// extended data again; a refusal that stays is a warning.
void Reader::RetryXData(DbObject& object, RawRecord& record, Status s)
{
    if (s == Status::NotRegistered) {
        const std::uint64_t seed = m_db.HandleSeed().Value();
        for (const CodedValue& cv : record.xdata) {
            if (cv.code == 1001)
                (void)RegisterApp(m_db, TextOf(cv.value).value_or(L""));
        }
        NoteHandlesGivenSince(seed);
        s = object.SetXData(std::move(record.xdata));
    }
    if (s != Status::Ok)
        Warn(record, L"extended data not taken (" + std::wstring(StatusName(s)) + L")");
}

void Reader::ApplyLateXData()
{
    for (auto& [id, record] : m_lateXData) {
        auto object = m_db.OpenForWrite(id);
        if (!object)
            continue;
        RetryXData(*object, record, object->SetXData(std::move(record.xdata)));
    }
    m_lateXData.clear();
}

void Reader::ResolvePending()
{
    for (Pending& p : m_pending) {
        ResolveReferences(p.record.fields, &p.record);
        Apply(p.id, p.record);
    }
    m_pending.clear();
    NoteUnknownMaterials();
    for (const auto& [id, handles] : m_reactors) {
        auto object = m_db.OpenForWrite(id);
        if (!object)
            continue;
        for (std::uint64_t h : handles) {
            if (auto reactor = m_db.IdFromHandle(Handle(h)))
                (void)object->AddPersistentReactor(*reactor);
        }
    }
}

}  // namespace host::dxf::detail
