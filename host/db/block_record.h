// Block definitions: model space, paper space, named and anonymous blocks. A block record owns
// the entities appended to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/base/result.h"
#include "host/db/symbol_table.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

inline constexpr wchar_t kModelSpaceName[] = L"*Model_Space";
inline constexpr wchar_t kPaperSpaceName[] = L"*Paper_Space";

// What an external-reference block is now. Bound: a block that keeps the path of the drawing it
// came from (DXF group 1) without being a reference any more (no flag 4): its definition lives in
// this drawing.
enum class XrefStatus { NotAnXref, Resolved, Unresolved, Bound };

// The block-type flags of a file's BLOCK record (DXF group 70) that a block keeps. Anonymity (1)
// follows the name; 32 (resolved) and 64 (referenced) are the reader's to work out, never kept.
namespace block_flags {
inline constexpr std::int16_t kAnonymous = 1;
inline constexpr std::int16_t kNonConstantAttributes = 2;
inline constexpr std::int16_t kExternalReference = 4;
inline constexpr std::int16_t kOverlay = 8;
inline constexpr std::int16_t kExternallyDependent = 16;
inline constexpr std::int16_t kResolved = 32;
inline constexpr std::int16_t kKept = kNonConstantAttributes | kExternalReference | kOverlay |
                                      kExternallyDependent;
}  // namespace block_flags

// The file an external reference names, looked for in the folder of the drawing that refers to
// it (drawingFile; a relative path is taken from there), then as given; a ".dwg" or ".dwt" name
// is found by the ".dxf" beside it too, as drawings are read. Windows-style paths are normalised;
// names compare caselessly. Nullopt when there is no such file.
HOST_API std::optional<std::filesystem::path> FindXrefFile(std::wstring_view xrefPath,
                                                           std::wstring_view drawingFile);

class HOST_API BlockRecord final : public SymbolRecord {
public:
    BlockRecord() = default;
    explicit BlockRecord(std::wstring_view name);
    ~BlockRecord() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    // A copy without entities and layout.
    std::unique_ptr<DbObject> Clone() const override;

    // The base point, in world coordinates.
    const Point3d& Origin() const { return m_origin; }
    Status SetOrigin(const Point3d& origin);
    // Names starting with '*' other than the two spaces ("*U3", "*D1", ...).
    bool IsAnonymous() const;
    // Model space, paper space and every block with a layout.
    bool IsLayout() const;
    ObjectId LayoutId() const { return m_layout; }
    Status SetLayoutId(ObjectId layout);
    // An external reference: the file's BLOCK record has flag 4, or, for a block made here with
    // no flags given, it has a path.
    bool IsFromExternalReference() const;
    // An external reference drawn over, not carried into drawings that refer to this one (flag 8).
    bool IsOverlaidReference() const;
    // Resolved when the referenced file is there (FindXrefFile, from the drawing's own file).
    XrefStatus GetXrefStatus() const;
    // The file's path as stored (DXF group 1 of the BLOCK record); empty for most blocks.
    const std::wstring& PathName() const { return m_pathName; }
    Status SetPathName(std::wstring_view path);
    // The kept block-type flags (block_flags::kKept) given by a file or SetBlockFlags; nullopt
    // when none were given.
    std::optional<std::int16_t> BlockFlags() const { return m_blockFlags; }
    // Keeps the kKept bits of flags; the others are dropped.
    Status SetBlockFlags(std::int16_t flags);
    const std::wstring& Comments() const { return m_comments; }
    Status SetComments(std::wstring_view text);
    // DXF group 70 of the record: the insertion units of the block.
    std::int16_t InsertUnits() const { return m_insertUnits; }
    Status SetInsertUnits(std::int16_t units);
    bool IsExplodable() const { return m_explodable; }
    Status SetExplodable(bool on);

    // The database takes the entity and closes it. Needs this record open for write. A layer the
    // entity names that the drawing lacks is created with default properties; a missing linetype
    // is KeyNotFound. A file reader passes the stored handle (DuplicateKey when in use). On
    // failure the entity is destroyed.
    // A record not yet in a database keeps the entity itself (a null id; a handle is
    // InvalidInput): a definition can be built first and then added to the block table, which
    // brings its entities into the drawing, or dropped, which frees them.
    Result<ObjectId> AppendEntity(std::unique_ptr<Entity> entity, Handle handle = {});
    // AppendEntity for an entity whose layer and linetype the caller has made sure of with
    // PrepareEntityForDatabase (or for another entity naming the same pooled names, with neither
    // table losing or renaming a record since): a file reader appending thousands of fresh
    // entities on the same defaults checks them once, not at every entity.
    Result<ObjectId> AppendPreparedEntity(std::unique_ptr<Entity> entity, Handle handle = {});
    // AppendEntity for a caller that keeps what the drawing refuses: a refused entity stays in
    // entity, which is null once the drawing has it.
    Result<ObjectId> AppendEntityOrKeep(std::unique_ptr<Entity>& entity);
    // Room for count entities in all without regrowing the list of them, for a file reader
    // that knows roughly how many are coming. Changes nothing the record holds.
    void ReserveEntities(std::size_t count);
    // The entities a record outside a database holds until it is added, and their dropping.
    std::size_t UnaddedEntityCount() const { return m_unadded.size(); }
    void DiscardUnaddedEntities();
    // In the order appended.
    ObjectIdList EntityIds(bool includeErased = false) const;
    // Block references (entities whose ReferencedBlockId is this record), not erased. With
    // directOnly false, also the references of every block that holds one of them, and so on.
    ObjectIdList BlockReferenceIds(bool directOnly = true) const;
    // The number of direct references in the drawing (BlockReferenceIds(true).size()), kept as
    // references are appended, erased, unerased, undone, read, copied or pointed at another
    // block: asking costs no walk over the drawing. 0 outside a database.
    std::size_t ReferenceCount() const;
    // Whether anything in the drawing refers to this definition directly.
    bool HasReferences() const { return ReferenceCount() != 0; }

    // The handles of the BLOCK and ENDBLK records that frame the block in a file; null until a
    // file gives them. Kept so that every save writes the same ones. Needs write.
    Handle BeginRecordHandle() const { return m_beginHandle; }
    Handle EndRecordHandle() const { return m_endHandle; }
    Status SetFramingRecordHandles(Handle begin, Handle end);

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    Status OnErasing(bool erasing) override;
    // Brings the entities appended before the record was added into the drawing, in their order.
    void OnAddedToDatabase() override;
    // Refused for a layout's block (model space, paper space) and for a name starting with '*'
    // other than an anonymous one ("*U" and a number): those names are the host's to give.
    Status CheckRename(std::wstring_view name) const override;

private:
    BlockRecord(const BlockRecord& other);
    // AppendEntity, with the entity's layer and linetype made sure of when prepare is set;
    // entity is null once the drawing (or this record) has it, and keeps a refused one.
    Result<ObjectId> Append(std::unique_ptr<Entity>& entity, Handle handle, bool prepare);

    Point3d m_origin;
    ObjectId m_layout;
    std::wstring m_pathName;
    std::optional<std::int16_t> m_blockFlags;
    std::wstring m_comments;
    std::int16_t m_insertUnits = 0;
    bool m_explodable = true;
    ObjectIdList m_entities;
    std::vector<std::unique_ptr<Entity>> m_unadded;  // while outside a database
    Handle m_beginHandle;  // not copied: a copy is a new block
    Handle m_endHandle;
};

// Makes sure the drawing has what an entity names: creates its layer when missing; KeyNotFound
// when its linetype is missing. Used when entities enter a drawing.
HOST_API Status PrepareEntityForDatabase(Database& db, Entity& entity);

}  // namespace host
