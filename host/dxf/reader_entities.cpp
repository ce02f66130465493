// Reading entities (of the ENTITIES section or of a block), with the vertices, attributes and
// SEQEND records that follow their owners.
#include "host/db/block_record.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/vertex_records.h"
#include "host/db/layer_record.h"
#include "host/dxf/common_groups.h"
#include "host/dxf/detail/reader_state.h"

#include <cstring>

namespace host::dxf::detail {

namespace {
// Record types the reader routes by name; views, so a comparison needs no length count.
constexpr std::wstring_view kDimensionType = L"DIMENSION";
constexpr std::wstring_view kPolylineType = L"POLYLINE";
constexpr std::wstring_view kInsertType = L"INSERT";

// Whether a record's type is the kind named. The first byte settles most records (the common
// kinds of six letters share their length), and a kind named in the code is compared inline.
inline bool IsType(std::string_view type, std::string_view kind)
{
    return type.size() == kind.size() &&
           (type.empty() ||
            (type[0] == kind[0] && std::memcmp(type.data(), kind.data(), kind.size()) == 0));
}
}  // namespace

// Entities up to the end marker; each into block, or (block null) into the space its owner
// or group 67 names. The block record entities were appended to last stays open until the end.
bool Reader::ReadEntities(ObjectId block, std::string_view endType)
{
    EnsureEntityDefaults();
    m_preparedLayer = m_preparedLinetype = m_unlockedLayer = nullptr;
    // Most of a large file is its model space: its list of entities is made once, where growing
    // it would copy it again and again into fresh memory.
    if (block.IsNull()) {
        if (BlockRecord* model = BlockToAppendTo(m_db.ModelSpaceId()))
            model->ReserveEntities(m_recordsAtMost);
    }
    const bool read = ReadEntityRecords(block, endType);
    CloseAttributesOwner();
    m_appendingTo.Close();
    m_appendingToId = ObjectId{};
    return read;
}

BlockRecord* Reader::BlockToAppendTo(ObjectId block)
{
    if (block != m_appendingToId || !m_appendingTo) {
        m_appendingTo.Close();
        m_appendingTo = m_db.OpenForWrite<BlockRecord>(block);
        m_appendingToId = m_appendingTo ? block : ObjectId{};
    }
    return m_appendingTo ? &*m_appendingTo : nullptr;
}

BlockReference* Reader::AttributesOwner(ObjectId owner)
{
    if (owner != m_attributesToId || !m_attributesTo) {
        CloseAttributesOwner();
        m_attributesTo = m_db.OpenForWrite<BlockReference>(owner);
        m_attributesToId = m_attributesTo ? owner : ObjectId{};
    }
    return m_attributesTo ? &*m_attributesTo : nullptr;
}

void Reader::CloseAttributesOwner()
{
    m_attributesTo.Close();
    m_attributesToId = ObjectId{};
}

bool Reader::ReadEntityRecords(ObjectId block, std::string_view endType)
{
    Group g;
    while (m_input.NextType(g)) {
        m_lastLine = g.line;
        const std::string_view type = Trimmed(g.text);
        if (IsType(type, endType)) {
            m_groups.PushBack(g);
            if (endType == "ENDSEC")
                m_groups.Next(g);
            return true;
        }
        if (type == "ENDSEC" || type == "EOF") {
            m_groups.Fail(g, std::string("the section ends before ") + std::string(endType));
            return false;
        }
        m_heap.Check();
        if (m_tablesAhead != nullptr && m_untilTablesTell-- == 0) {
            // A few hundred kilobytes of records: well within each table's lead.
            constexpr std::uint32_t kRecordsPerTell = 2048;
            m_untilTablesTell = kRecordsPerTell;
            m_tablesAhead->Tell();
        }
        // Only a reference's attributes and their end come while it is open for them.
        if (m_attributesTo && !IsType(type, "ATTRIB") && !IsType(type, "SEQEND"))
            CloseAttributesOwner();
        if (ReadPlainEntity(block, g, type))
            continue;
        RawRecord& record = m_entity;
        if (!m_input.ReadRecord(g, record))
            return false;
        if (type == "SEQEND") {
            EndSequence(record);  // ends the vertices or attributes after their owner
            continue;
        }
        if (type == "VERTEX") {
            AddVertex(record);
            continue;
        }
        AddEntity(block, record);
    }
    if (!m_groups.Failed())
        m_groups.FailAt(m_lastLine, "the file ends inside a section");
    return false;
}

ObjectId Reader::SpaceFor(const RawRecord& record)
{
    if (record.owner != 0) {
        // Entities come in long runs of one space: the block record found last answers them.
        if (record.owner == m_lastSpaceHandle)
            return m_lastSpace;
        if (auto owner = m_db.IdFromHandle(Handle(record.owner))) {
            // Looked at, not opened: the block record entities go to stays open for them.
            const auto* space = m_db.Internals().PeekAs<BlockRecord>(*owner);
            if (space != nullptr && !space->IsErased()) {
                m_lastSpaceHandle = record.owner;
                m_lastSpace = *owner;
                return *owner;
            }
            // Attributes and vertices: into the block of the entity that owns them.
            if (auto entity = m_db.OpenForRead<Entity>(*owner))
                return entity->OwnerId();
        }
    }
    for (const CodedValue& cv : record.fields) {
        if (cv.code == 67 && IntOf(cv.value).value_or(0) == 1)
            return m_db.PaperSpaceId();
    }
    return m_db.ModelSpaceId();
}

// The entity a vertex or attribute belongs to: its owner handle, or in older files without
// handles the POLYLINE or INSERT just before.
ObjectId Reader::SequenceOwner(const RawRecord& record)
{
    // Mostly the entity just read, which holds the handle the file gave it.
    if (record.owner != 0 && record.owner == m_sequenceOwnerHandle)
        return m_sequenceOwner;
    if (record.owner != 0) {
        auto id = m_db.IdFromHandle(Handle(record.owner));
        // Some writers name the layout's block as the owner; the sequence decides then. The
        // reference open for its attributes is an entity, though it cannot be opened again.
        if (id && ((*id == m_attributesToId && m_attributesTo) || m_db.OpenForRead<Entity>(*id)))
            return *id;
    }
    return m_sequenceOwner;
}

// A VERTEX record of any POLYLINE kind: a 2D or 3D polyline's vertex, a mesh vertex or a
// polyface mesh's face record.
void Reader::AddVertex(RawRecord& record)
{
    auto owner = m_db.OpenForWrite<Entity>(SequenceOwner(record));
    if (!owner || owner->Class().DxfName() != L"POLYLINE") {
        Warn(record, L"a vertex of no polyline: skipped");
        return;
    }
    CodedList fields;
    fields.reserve(record.fields.size() + 1);
    if (TakeRecordHandle(record.handle))
        fields.push_back({5, Handle(record.handle).ToText()});
    fields.insert(fields.end(), record.fields.begin(), record.fields.end());
    if (Status s = ReadVertexRecordFields(*owner, DxfRecord(std::move(fields)));
        s != Status::Ok)
        Warn(record, L"vertex not taken (" + std::wstring(StatusName(s)) + L")");
}

// The SEQEND's handle stays with its owner so that the next save writes it again.
void Reader::EndSequence(const RawRecord& record)
{
    const ObjectId ownerId = SequenceOwner(record);
    m_sequenceOwner = {};
    m_sequenceOwnerHandle = 0;
    if (ownerId.IsNull()) {
        CloseAttributesOwner();
        return;
    }
    // The end of the attributes of the reference open for them: that open takes it too.
    if (ownerId == m_attributesToId && m_attributesTo) {
        if (TakeRecordHandle(record.handle))
            (void)m_attributesTo->SetSeqEndHandle(Handle(record.handle));
        CloseAttributesOwner();
        return;
    }
    CloseAttributesOwner();
    auto owner = m_db.OpenForWrite<Entity>(ownerId);
    if (!owner || !TakeRecordHandle(record.handle))
        return;
    if (SetSeqEndRecordHandle(*owner, Handle(record.handle)) == Status::NotApplicable) {
        if (auto* reference = Cast<BlockReference>(owner.get()))
            (void)reference->SetSeqEndHandle(Handle(record.handle));
    }
}

// An attribute goes to the reference that owns it.
bool Reader::AddAttribute(RawRecord& record, std::unique_ptr<Entity>& entity,
                          const PlainRead* plain)
{
    if (Cast<Attribute>(entity.get()) == nullptr)
        return false;
    const ObjectId ownerId = SequenceOwner(record);
    if (ownerId.IsNull())
        return false;
    BlockReference* reference = AttributesOwner(ownerId);
    if (reference == nullptr)
        return false;
    std::unique_ptr<Attribute> attribute(static_cast<Attribute*>(entity.release()));
    // The handle is taken first, as appending takes it before it checks the attribute.
    const Handle handle = HandleFor(record);
    const Status prepared = PrepareToAppend(*attribute);
    Result<ObjectId> added =
        prepared != Status::Ok ? Result<ObjectId>(prepared)
                               : reference->AppendPreparedAttribute(std::move(attribute), handle);
    if (!added) {
        Warn(record, L"attribute not added (" + std::wstring(StatusName(added.status())) + L")");
        return true;
    }
    Finish(*added, record, plain);
    return true;
}

// A POLYLINE's flags (group 70), which tell its kind.
int Reader::PolylineFlags(const RawRecord& record)
{
    const CodedValue* flags = FindCode(record.fields, 70);
    return flags != nullptr ? IntOf(flags->value).value_or(0) : 0;
}

// The entity a record's type names; null for a type the host does not model. A POLYLINE's
// and a DIMENSION's kind come from their flags (group 70).
std::unique_ptr<TypedObject> Reader::CreateEntityFor(const RawRecord& record)
{
    if (record.type == kDimensionType)
        return Dimension::CreateForDxf(DxfRecord(record.fields));
    const ClassInfo* cls = record.type == kPolylineType
                               ? &PolylineClassForFlags(PolylineFlags(record))
                               : ClassFor(record.type);
    return cls != nullptr ? cls->Create() : nullptr;
}

// A fresh entity is on layer "0" with linetype "ByLayer" until its fields are read: the drawing
// is made sure of them once, not at every entity. While entities are read, the layer and
// linetype tables only gain records, so an answer stays true.
Status Reader::PrepareToAppend(Entity& entity)
{
    const std::wstring* layer = &entity.Layer();
    const std::wstring* linetype = &entity.Linetype();
    if (layer == m_preparedLayer && linetype == m_preparedLinetype)
        return Status::Ok;
    const Status s = PrepareEntityForDatabase(m_db, entity);
    // Kept only when the entity kept its names: a layer spelt otherwise in the table is changed.
    if (s == Status::Ok && layer == &entity.Layer()) {
        m_preparedLayer = layer;
        m_preparedLinetype = linetype;
        const auto* record = Cast<LayerRecord>(
            m_db.Internals().Record(DatabaseRoot::LayerTable, entity.Layer()));
        m_unlockedLayer = record != nullptr && !record->IsLocked() ? layer : nullptr;
    }
    return s;
}

void Reader::AddEntity(ObjectId block, RawRecord& record)
{
    if (block.IsNull())
        block = SpaceFor(record);
    std::unique_ptr<TypedObject> created = CreateEntityFor(record);
    std::unique_ptr<Entity> entity;
    if (Cast<Entity>(created.get()) != nullptr) {
        entity.reset(static_cast<Entity*>(created.release()));
    } else {
        // A type name the decoder could not read (U+FFFD for its bad bytes) is a damaged file
        // rather than a type of another program: kept as found, but told.
        if (record.type.find(L'\uFFFD') != std::wstring::npos)
            Warn(record,
                 L"the entity type name holds bytes that are not text in the file's code "
                 L"page: kept as an unknown entity");
        auto opaque = std::make_unique<OpaqueEntity>(record.type);
        (void)opaque->SetClassFields(ClassFieldsFor(record.type));
        entity = std::move(opaque);
    }
    // Types the host does not know may use these codes for fields of their own.
    if (Cast<OpaqueEntity>(entity.get()) == nullptr)
        GatherCommonEntityGroups(record.fields);
    if (AddAttribute(record, entity))
        return;
    AppendEntity(block, record, std::move(entity), nullptr);
}

void Reader::AppendEntity(ObjectId block, RawRecord& record, std::unique_ptr<Entity> entity,
                          const PlainRead* plain)
{
    BlockRecord* owner = BlockToAppendTo(block);
    if (owner == nullptr) {
        Warn(record, L"no block to hold the entity: skipped");
        return;
    }
    // The handle is taken first, as appending takes it before it checks the entity.
    const Handle handle = HandleFor(record);
    if (Status s = PrepareToAppend(*entity); s != Status::Ok) {
        Warn(record, L"entity not added (" + std::wstring(StatusName(s)) + L")");
        return;
    }
    auto added = owner->AppendPreparedEntity(std::move(entity), handle);
    if (!added) {
        Warn(record, L"entity not added (" + std::wstring(StatusName(added.status())) + L")");
        return;
    }
    const bool ownsSequence = record.type == kPolylineType || record.type == kInsertType;
    m_sequenceOwner = ownsSequence ? *added : ObjectId{};
    m_sequenceOwnerHandle = ownsSequence && handle.Value() == record.handle ? record.handle : 0;
    Finish(*added, record, plain);
}

}  // namespace host::dxf::detail
