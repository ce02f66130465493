// One cloning call's state: the drawings, the mapping and the rule for duplicate records. Shared
// by the cloning, wblock and insert code.
#pragma once

#include "host/base/result.h"
#include "host/db/clone.h"
#include "host/db/database.h"
#include "host/geom/fwd.h"

#include <cstddef>
#include <string>
#include <vector>

namespace host::detail {

struct CloneSession {
    CloneSession(const Database& from, Database& to, IdMapping& map, DuplicateRecords rule)
        : source(from),
          destination(to),
          mapping(map),
          duplicates(rule),
          firstUntranslated(map.m_untranslated.size())
    {
    }

    const Database& source;
    Database& destination;
    IdMapping& mapping;
    DuplicateRecords duplicates;

    // What stands in the destination for a record name entities of the source carry, both
    // pooled (name_pool.h): entities of one drawing hold the very same copy of a name, so a
    // copy on a layer already met is answered without a look-up.
    struct KnownName {
        DatabaseRoot table;
        const std::wstring* source;
        const std::wstring* destination;
    };
    std::vector<KnownName> knownNames;
    // Record names in fields whose records are mapped already (or missing from the source).
    struct MappedNameField {
        DatabaseRoot table;
        std::wstring name;
    };
    std::vector<MappedNameField> mappedNameFields;
    // The fields of the object MapDependencies reads, kept for the next one to fill.
    CodedList fieldsBuffer;
    // The copies of this session in the mapping's untranslated list, from this position on: for
    // each, whether its fields hold nothing to translate (see CloneEntity).
    std::size_t firstUntranslated;
    std::vector<bool> valueOnlyCopies;

    // Room in a new mapping for that many copies (the entities named, not what they need).
    void ReserveFor(std::size_t copies);
    bool BetweenDrawings() const;
    void Map(ObjectId key, ObjectId value, bool cloned, bool primary);

    // Copies the entity (with its attributes and extension dictionary) into owner: a block
    // record, or the block reference that owns a copied attribute. Between drawings the records
    // it needs come first.
    Status CloneEntity(ObjectId sourceId, ObjectId owner, bool primary);
    Status CloneExtensionDictionary(const DbObject& from, ObjectId to);
    Status CopyEntries(ObjectId fromDictionary, ObjectId toDictionary);
    // Between drawings: maps every record the object names or points to, and its regapps.
    // valueFieldsOnly, when given, tells whether the object's fields hold nothing but values,
    // the section markers and the names of its layer and linetype (no reference, no other text).
    Status MapDependencies(const DbObject& object, bool* valueFieldsOnly = nullptr);
    // MapRecord for a record a field names; nothing for a name the source's table lacks.
    Status MapNamedRecord(DatabaseRoot table, const std::wstring& name);
    // The destination record standing for a source record, copied or matched by name.
    Result<ObjectId> MapRecord(ObjectId sourceRecord);
    Result<ObjectId> AddRecordCopy(const SymbolRecord& record, DatabaseRoot table,
                                   const std::wstring& name);
    Result<ObjectId> CopyBlockEntities(ObjectId sourceBlock, ObjectId targetBlock);
    Status ReplaceRecord(const SymbolRecord& record, ObjectId target);
    // The destination's name for a record name an entity of the source holds (the name itself
    // when unmapped); both pooled.
    const std::wstring& MappedEntityName(DatabaseRoot table, const std::wstring& pooledName);

    // Rewrites the references in a copy's fields; true when something changed. With
    // entityNamesMapped the layer and linetype names are the destination's already and stay.
    static bool TranslateFields(CodedList& fields, const IdMapping& mapping,
                                const Database* sourceDb, const Database* destinationDb,
                                bool entityNamesMapped);
    // Translates every copy of the mapping not translated yet; the first failure, after all.
    Status Translate();
};

// Transforms the copies the caller named (attributes follow their references).
Status TransformPrimaryCopies(const IdMapping& mapping, const Matrix3d& transform);

// Erases the entities of a block (for redefining it).
Status EraseBlockEntities(Database& db, ObjectId block);

}  // namespace host::detail
