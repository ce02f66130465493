// One cloning call's state: the drawings, the mapping and the rule for duplicate records. Shared
// by the cloning, wblock and insert code.
#pragma once

#include "host/base/result.h"
#include "host/db/clone.h"
#include "host/db/database.h"
#include "host/geom/fwd.h"

#include <string>

namespace host::detail {

struct CloneSession {
    const Database& source;
    Database& destination;
    IdMapping& mapping;
    DuplicateRecords duplicates;

    bool BetweenDrawings() const;
    void Map(ObjectId key, ObjectId value, bool cloned, bool primary);

    // Copies the entity (with its attributes and extension dictionary) into owner: a block
    // record, or the block reference that owns a copied attribute. Between drawings the records
    // it needs come first.
    Status CloneEntity(ObjectId sourceId, ObjectId owner, bool primary);
    Status CloneExtensionDictionary(const DbObject& from, ObjectId to);
    Status CopyEntries(ObjectId fromDictionary, ObjectId toDictionary);
    // Between drawings: maps every record the object names or points to, and its regapps.
    Status MapDependencies(const DbObject& object);
    // The destination record standing for a source record, copied or matched by name.
    Result<ObjectId> MapRecord(ObjectId sourceRecord);
    Result<ObjectId> AddRecordCopy(const SymbolRecord& record, DatabaseRoot table,
                                   const std::wstring& name);
    Result<ObjectId> CopyBlockEntities(ObjectId sourceBlock, ObjectId targetBlock);
    Status ReplaceRecord(const SymbolRecord& record, ObjectId target);
    // The destination's name for a source record's name (the name itself when unmapped).
    std::wstring MappedName(DatabaseRoot table, const std::wstring& name) const;

    // Rewrites the references in a copy's fields; true when something changed.
    static bool TranslateFields(CodedList& fields, const IdMapping& mapping,
                                const Database* sourceDb, const Database* destinationDb);
    // Translates every copy of the mapping not translated yet; the first failure, after all.
    static Status Translate(IdMapping& mapping);
};

// Transforms the copies the caller named (attributes follow their references).
Status TransformPrimaryCopies(const IdMapping& mapping, const Matrix3d& transform);

// Erases the entities of a block (for redefining it).
Status EraseBlockEntities(Database& db, ObjectId block);

}  // namespace host::detail
