// The state one DXF read shares across its sections: the group stream, the database being
// filled, handle bookkeeping and the references still to resolve. Each section's reading lives in
// its own reader_*.cpp; only those files include this.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/class_info.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/dxf/detail/handle_set.h"
#include "host/db/detail/object_arena.h"
#include "host/db/detail/tables_ahead.h"
#include "host/db/detail/xdata_packer.h"
#include "host/db/entity.h"
#include "host/dxf/detail/heap_growth.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/group_reader.h"
#include "host/dxf/record_input.h"

namespace host::dxf::detail {

// What reading an entity the short way gave beside its record: the pooled name of its layer, and
// whether the entity holds its own fields already (else they are in the record's list).
struct PlainRead {
    const std::wstring* layer = nullptr;
    bool fieldsTaken = false;
    // The extended data packed already; null when it is in the record's list.
    const host::detail::XDataPacker* xdata = nullptr;
};

struct Pending {
    ObjectId id;
    RawRecord record;
};

class Reader {
public:
    // data must outlive the reader; mapped as for ReadMappedText.
    Reader(std::string_view data, std::wstring name, bool mapped);

    Result<ReadOutcome> Run();
    // No short way through records of a plain form (the tests compare the two ways).
    void TakeEveryRecordTheGeneralWay() { m_plainEntities = false; }

private:
    static std::string_view Trimmed(std::string_view s)
    {
        while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
            s.remove_suffix(1);
        while (!s.empty() && s.front() == ' ')
            s.remove_prefix(1);
        return s;
    }

    // The records of a section up to its ENDSEC, each handed to add with its trimmed type;
    // true at the ENDSEC, false on an error, at the end of the data or when add says stop. One
    // record is read into again and again, so its storage is reused.
    template <class Add>
    bool ForEachRecord(Add&& add)
    {
        Group g;
        RawRecord record;
        while (m_input.NextType(g)) {
            m_lastLine = g.line;
            const std::string_view type = Trimmed(g.text);
            if (type == "ENDSEC")
                return true;
            if (!m_input.ReadRecord(g, record) || !add(type, record))
                return false;
        }
        return false;
    }

    const ClassInfo* ClassFor(const std::wstring& type);
    void Warn(const Group& g, std::wstring message);
    void Warn(const RawRecord& r, std::wstring message);
    bool SkipTo(std::string_view end);

    // Handles
    Handle HandleFor(const RawRecord& record);
    // Notes a handle of the file now in use, by an object or a kept record.
    void NoteFileHandle(std::uint64_t handle);
    // False only when no object or kept record can have the handle, so it needs no look-up.
    bool MayBeInUse(std::uint64_t handle) const;
    bool TakeRecordHandle(std::uint64_t handle);
    void RaiseSeedOverRecordHandles();
    void NoteHandlesGiven(std::uint64_t count);
    // The database may have given handles from seedBefore (its seed then) up to its seed now.
    void NoteHandlesGivenSince(std::uint64_t seedBefore);

    // HEADER and CLASSES
    bool ReadHeader();
    bool ReadClasses();
    CodedList ClassFieldsFor(const std::wstring& type) const;

    // TABLES
    bool ReadTables();
    ObjectId StartTable(const RawRecord& record);
    void AddTableRecord(ObjectId tableId, RawRecord& record);

    // BLOCKS
    void EnsureEntityDefaults();
    bool ReadBlocks();
    void KeepFramingHandles(ObjectId block, std::uint64_t begin, std::uint64_t end);
    ObjectId BlockFor(const RawRecord& record);

    // ENTITIES
    bool ReadEntities(ObjectId block, std::string_view endType);
    bool ReadEntityRecords(ObjectId block, std::string_view endType);
    // The block record opened for entities to be appended to it; null (with the status kept in
    // m_appendingTo) when it cannot be opened. The one opened last stays open.
    BlockRecord* BlockToAppendTo(ObjectId block);
    ObjectId SpaceFor(const RawRecord& record);
    ObjectId SequenceOwner(const RawRecord& record);
    void AddVertex(RawRecord& record);
    void EndSequence(const RawRecord& record);
    // The reference open for its attributes (reopened when owner is another); null when it
    // cannot be opened.
    BlockReference* AttributesOwner(ObjectId owner);
    void CloseAttributesOwner();
    bool AddAttribute(RawRecord& record, std::unique_ptr<Entity>& entity,
                      const PlainRead* plain = nullptr);
    static int PolylineFlags(const RawRecord& record);
    std::unique_ptr<TypedObject> CreateEntityFor(const RawRecord& record);
    Status PrepareToAppend(Entity& entity);
    void AddEntity(ObjectId block, RawRecord& record);
    // Appends a made entity to block and reads the rest of its record into it (plain as for
    // Finish).
    void AppendEntity(ObjectId block, RawRecord& record, std::unique_ptr<Entity> entity,
                      const PlainRead* plain);

    // Entities of the form most writers give the common kinds, read straight into their objects:
    // false, with the reading position back at the record's first group, for any other form.
    bool ReadPlainEntity(ObjectId block, const Group& typeGroup, std::string_view type);
    bool ReadPlainHead(std::string_view marker, RawRecord& record, Group& layer);
    bool ReadPlainTail(const Group& g, RawRecord& record, bool& packed);
    bool ReadPlainXData(const Group& app);
    bool ReadPlainSequenceEnd(const Group& typeGroup);
    // A kind's own groups of the usual form straight into a new entity, with end the group
    // after them; null for any other form. The kinds: TEXT, INSERT and LWPOLYLINE.
    std::unique_ptr<Entity> ReadDirectFields(std::string_view type, Group& end);
    bool ReadDirectTextHead(Group& end, Point3d& at, double& height, double& rotationRad);
    std::unique_ptr<Entity> ReadDirectText(Group& end);
    std::unique_ptr<Entity> ReadDirectInsert(Group& end);
    std::unique_ptr<Entity> ReadDirectPolyline(Group& end);
    std::unique_ptr<Entity> ReadDirectAttribute(Group& end);
    bool TakeWorldZ(Group& end);
    bool TakeRotationAndNormal(Group& end, double& rotationRad);
    // The names PooledNameFor answered last, by their bytes in the file: a drawing's entities
    // name few layers and applications, over and over. The tables only gain records while
    // entities are read.
    struct KnownName {
        std::string bytes;
        const std::wstring* pooled = nullptr;
    };
    struct KnownNames {
        std::array<KnownName, 8> names;
        std::size_t next = 0;
    };
    // The pooled name of a record the table holds, by the bytes of the group that names it; null
    // when the table lacks it or the bytes are no text.
    const std::wstring* PooledNameFor(DatabaseRoot table, std::string_view bytes, KnownNames& known);

    // OBJECTS
    bool ReadObjects();
    void AddObject(RawRecord& record);

    // Fields, extended data, references
    void NoteIdentity(ObjectId id, const RawRecord& record);
    void NoteExtensionDictionary(ObjectId ownerId, const RawRecord& record);
    // plain: for an entity read the short way (null for every other record).
    void Finish(ObjectId id, RawRecord& record, const PlainRead* plain = nullptr);
    bool ResolveReferences(CodedList& fields, const RawRecord* warnOn);
    Opened<DbObject> OpenToApply(ObjectId id);
    void Apply(ObjectId id, RawRecord& record, const PlainRead* plain = nullptr);
    bool ApplyUnobserved(ObjectId id, RawRecord& record, const PlainRead* plain);
    void ApplyTo(Opened<DbObject>& object, RawRecord& record, const PlainRead* plain);
    // ApplyTo for an object open for write.
    void ApplyToOpen(DbObject& object, RawRecord& record, const PlainRead* plain);
    ObjectId UnlockLayerOf(ObjectId id);
    void ResolvePending();
    void NoteUnknownMaterials();
    // The ACDSDATA section: the binary bodies of other programs' solids, kept on their entities.
    // Bodies are given to their solids once every object is complete (ApplyModelerBodies): a
    // solid of ours is told by its stored model, which needs its extension dictionary resolved.
    bool ReadModelerData();
    void KeepForeignBody(const CodedList& fields);
    void ApplyModelerBodies();
    // Extended data of table records read before the APPID table: set once it has been read.
    void ApplyLateXData();
    void RetryXData(DbObject& object, RawRecord& record, Status setResult);

    HeapGrowthAdvice m_heap;
    GroupReader m_groups;
    RecordInput m_input;
    Database m_db;
    // The objects the read creates are placed in the database's arena.
    host::detail::ObjectArenaScope m_arenaScope;
    bool m_blank = false;  // nothing but blanks and line ends: an empty file
    std::size_t m_recordsAtMost = 0;  // the file's size over the least text a record takes
    // A large file's object tables made resident ahead of their use, told every so many records.
    std::unique_ptr<host::detail::TablesAhead> m_tablesAhead;
    std::uint32_t m_untilTablesTell = 0;
    std::wstring m_version = L"AC1009";
    std::uint64_t m_handSeed = 0;
    std::uint64_t m_summaryHandle = 0;
    std::size_t m_lastLine = 0;
    bool m_defaultsChecked = false;
    // The pooled layer and linetype names PrepareToAppend has made sure of in this block.
    const std::wstring* m_preparedLayer = nullptr;
    const std::wstring* m_preparedLinetype = nullptr;
    // m_preparedLayer when its record is not locked (null otherwise): entities on it open for
    // their fields without a look-up of it. Entities lock and unlock no layer while they are read.
    const std::wstring* m_unlockedLayer = nullptr;
    std::uint64_t m_sequenceOwnerHandle = 0;  // its handle, when the file gave it that one
    ObjectId m_sequenceOwner;  // the POLYLINE or INSERT whose vertices or attributes may follow
    // The block record entities are appended to, open while the entities of a section or block
    // are read (nothing else opens a block record then): not opened and closed for each one.
    Opened<BlockRecord> m_appendingTo;
    ObjectId m_appendingToId;
    // The reference attributes were appended to last, open until its SEQEND or the next record of
    // another kind: a part's few attributes do not open and close it each.
    Opened<BlockReference> m_attributesTo;
    ObjectId m_attributesToId;
    // The block record SpaceFor found last, by its handle (block records stay while a file is
    // read).
    std::uint64_t m_lastSpaceHandle = 0;
    ObjectId m_lastSpace;
    std::uint64_t m_highestHandle = 0;  // in the file so far
    // The file's handles in use, one bit each, for handles below the file's seed: most files
    // number densely from 1, so a few bits a record answer what a look-up would.
    std::vector<bool> m_fileHandles;
    // Handles the database gave itself lie between these two (the lowest above the highest
    // while it gave none).
    std::uint64_t m_lowestGiven = UINT64_MAX;
    std::uint64_t m_highestGiven = 0;
    HandleSet m_recordHandles;  // kept by records without objects
    std::unordered_map<std::uint64_t, ObjectId> m_extensionOwners;
    std::unordered_map<std::wstring, const ClassInfo*> m_classes;
    std::unordered_map<std::wstring, CodedList> m_classFields;  // CLASS records by type
    std::vector<std::pair<ObjectId, std::vector<std::uint64_t>>> m_reactors;
    std::vector<Pending> m_pending;
    std::vector<std::pair<ObjectId, RawRecord>> m_lateXData;  // type, line and xdata only
    std::vector<Diagnostic> m_warnings;  // what the read got past
    // References to materials the file does not hold (group 347): told once, as a note after
    // the warnings, since the drawing shows the same without them. The first one and the count.
    Diagnostic m_firstUnknownMaterial;
    std::size_t m_unknownMaterials = 0;
    std::vector<std::pair<std::uint64_t, std::string>> m_modelerBodies;  // owner handle, body
    RawRecord m_entity;  // read into for each entity, so its storage is reused
    bool m_plainEntities = true;
    // The handle, owner and extended data of an entity read the short way: one for each kind,
    // each keeping its type from one entity to the next.
    RawRecord m_plain[6];  // a line, each listed kind, a sequence end
    KnownNames m_knownLayers;
    KnownNames m_knownApps;
    host::detail::XDataPacker m_plainXData;
    std::wstring m_plainXDataText;  // extended text of other characters, decoded
    std::wstring m_directText;
    std::wstring m_directTag;  // an attribute's tag read the short way  // a text read the short way, decoded into the same storage
    // The block a reference read the short way named last, by the bytes of its name.
    std::string m_knownBlockBytes;
    ObjectId m_knownBlock;
};

// The text of a record's group 2 (a table's or a symbol's name); empty when it has none.
std::wstring NameOf(const RawRecord& record);

}  // namespace host::dxf::detail
