// BlockRecord: origin, entities, references and the DXF fields of the block-record table entry.
#include "host/db/block_record.h"

#include <algorithm>

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/dxf_record.h"
#include "host/db/entity.h"

namespace host {

BlockRecord::BlockRecord(std::wstring_view name)
{
    (void)SetName(name);
}

// The entity lists, the layout id and the framing handles are not copied, so a clone is an empty
// definition with the same settings. They belong to the original: the unadded entities are
// uniquely owned, and the ids and handles name its own objects.
BlockRecord::BlockRecord(const BlockRecord& other)
    : SymbolRecord(other),
      m_origin(other.m_origin),
      m_pathName(other.m_pathName),
      m_blockFlags(other.m_blockFlags),
      m_comments(other.m_comments),
      m_insertUnits(other.m_insertUnits),
      m_explodable(other.m_explodable)
{
}

BlockRecord::~BlockRecord() = default;

const ClassInfo& BlockRecord::Type()
{
    static const ClassInfo& info = ClassInfo::Register({L"AcDbBlockTableRecord", L"BLOCK_RECORD",
                                                        &SymbolRecord::Type(),
                                                        &CreateInstance<BlockRecord>});
    return info;
}

std::unique_ptr<DbObject> BlockRecord::Clone() const
{
    return std::unique_ptr<DbObject>(new BlockRecord(*this));
}

Status BlockRecord::SetFramingRecordHandles(Handle begin, Handle end)
{
    // The setters of this class share this order: PrepareToModify first, and the field changes
    // only when it answers Ok, so a refused call leaves the record unchanged.
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_beginHandle = begin;
    m_endHandle = end;
    return Status::Ok;
}

Status BlockRecord::SetOrigin(const Point3d& origin)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_origin = origin;
    return Status::Ok;
}

// A leading '*' is not enough, because the layout spaces have one too. "*U12" is anonymous; a name
// that starts with the paper-space name is not, whatever number follows.
bool BlockRecord::IsAnonymous() const
{
    // "*Paper_Space0", "*Paper_Space1", ... are the spaces of further layouts.
    return !Name().empty() && Name().front() == L'*' && !EqualCaseless(Name(), kModelSpaceName) &&
           FindCaseless(Name(), kPaperSpaceName) != 0;
}

bool BlockRecord::IsLayout() const
{
    // Either sign is enough: the name marks a space whose layout id is not set yet, and the id
    // marks a layout block under another name. The paper-space test is on the start of the name,
    // so numbered spaces count.
    return !m_layout.IsNull() || EqualCaseless(Name(), kModelSpaceName) ||
           FindCaseless(Name(), kPaperSpaceName) == 0;
}

Status BlockRecord::SetLayoutId(ObjectId layout)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_layout = layout;
    return Status::Ok;
}

Status BlockRecord::SetPathName(std::wstring_view path)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_pathName = path;
    return Status::Ok;
}

bool BlockRecord::IsFromExternalReference() const
{
    // Once flags are set they decide alone, even against a path. Without them a non-empty path
    // name is what makes the block an external reference.
    if (m_blockFlags)
        return (*m_blockFlags & block_flags::kExternalReference) != 0;
    return !m_pathName.empty();
}

bool BlockRecord::IsOverlaidReference() const
{
    // The overlay bit counts only beside the external-reference bit. A block known as external by
    // its path alone has no flags and so is never an overlay.
    return IsFromExternalReference() && m_blockFlags &&
           (*m_blockFlags & block_flags::kOverlay) != 0;
}

XrefStatus BlockRecord::GetXrefStatus() const
{
    // Bound is reached only when flags are set without the external-reference bit while the path
    // is still there; with no flags, the same path would have made the block external.
    if (!IsFromExternalReference())
        return m_pathName.empty() ? XrefStatus::NotAnXref : XrefStatus::Bound;
    const Database* db = GetDatabase();
    // Without a database, or in a drawing with no file name, the path is tried only as given. The
    // files are looked up on each call, so the answer can change while the record does not.
    const std::wstring drawing = db != nullptr ? db->FileName() : std::wstring();
    return !m_pathName.empty() && FindXrefFile(m_pathName, drawing) ? XrefStatus::Resolved
                                                                     : XrefStatus::Unresolved;
}

Status BlockRecord::SetBlockFlags(std::int16_t flags)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Bits outside kKept are dropped. Setting 0 is not the same as leaving the flags unset: it
    // makes IsFromExternalReference false even when a path is present.
    m_blockFlags = static_cast<std::int16_t>(flags & block_flags::kKept);
    return Status::Ok;
}

namespace {
// The file, or for a drawing name the ".dxf" beside it.
std::optional<std::filesystem::path> ExistingDrawingFile(const std::wstring& path)
{
    // The match is caseless, and a folder of that name does not count as a drawing.
    if (auto found = FindCaseless(path); found && std::filesystem::is_regular_file(*found))
        return found;
    const PathParts parts = SplitPath(path);
    if (EqualCaseless(parts.extension, L".dwg") || EqualCaseless(parts.extension, L".dwt")) {
        // Only the extension is exchanged: "plans/Site.DWG" is looked for as "plans/Site.dxf".
        // This is reached only when the named file itself was not found.
        const std::wstring beside = path.substr(0, path.size() - parts.extension.size()) + L".dxf";
        if (auto found = FindCaseless(beside); found && std::filesystem::is_regular_file(*found))
            return found;
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::filesystem::path> FindXrefFile(std::wstring_view xrefPath,
                                                  std::wstring_view drawingFile)
{
    if (xrefPath.empty())
        return std::nullopt;
    const std::wstring given(xrefPath);
    const std::filesystem::path normal = NormalizePath(given);
    // A relative path is tried beside the drawing first. For "refs/site.dwg" named in
    // "/jobs/a/main.dwg" that is "/jobs/a/refs/site.dwg", then the ".dxf" there, and only then the
    // path as given, which the system resolves against the working directory.
    if (!drawingFile.empty() && normal.is_relative()) {
        const std::filesystem::path folder = NormalizePath(drawingFile).parent_path();
        std::wstring inFolder = PathToText(folder) + L"/" + given;
        if (auto found = ExistingDrawingFile(inFolder))
            return found;
    }
    return ExistingDrawingFile(given);
}

Status BlockRecord::SetComments(std::wstring_view text)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_comments = text;
    return Status::Ok;
}

Status BlockRecord::SetInsertUnits(std::int16_t units)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_insertUnits = units;
    return Status::Ok;
}

Status BlockRecord::SetExplodable(bool on)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_explodable = on;
    return Status::Ok;
}

// A refused entity goes with the parameter.
Result<ObjectId> BlockRecord::AppendEntity(std::unique_ptr<Entity> entity, Handle handle)
{
    return Append(entity, handle, true);
}

Result<ObjectId> BlockRecord::AppendPreparedEntity(std::unique_ptr<Entity> entity, Handle handle)
{
    // Skips the linetype and layer step, so the caller must have put the entity through
    // PrepareEntityForDatabase for this drawing already.
    return Append(entity, handle, false);
}

Result<ObjectId> BlockRecord::AppendEntityOrKeep(std::unique_ptr<Entity>& entity)
{
    // The pointer is passed by reference and Append moves from it only after its checks, so an
    // entity refused by one of them is still the caller's.
    return Append(entity, {}, true);
}

Result<ObjectId> BlockRecord::Append(std::unique_ptr<Entity>& entity, Handle handle, bool prepare)
{
    detail::DatabaseImpl* db = DatabaseInternals();
    if (entity == nullptr || entity->IsDatabaseResident())
        return Error{Status::InvalidInput, L"no entity to append, or one already in a drawing"};
    if (db == nullptr) {
        // Handles are the drawing's to give: a definition built before it is added has none.
        if (!handle.IsNull())
            return Error{Status::InvalidInput,
                         L"block \"" + Name() + L"\" is not in a drawing: no handle to keep"};
        // The block owns the entity until OnAddedToDatabase hands it on. Success comes with a null
        // id here, because ids exist only in a drawing; callers must not take the null for a
        // failure.
        m_unadded.push_back(std::move(entity));
        return ObjectId{};
    }
    if (!IsWriteEnabled())
        return Status::NotOpenForWrite;
    // Checked before the entity is prepared, since preparing can add a layer to the drawing; a
    // handle in use is refused with nothing changed.
    if (!handle.IsNull() && db->IsHandleInUse(handle))
        return Error{Status::DuplicateKey, L"handle " + handle.ToText() + L" is in use"};
    if (prepare) {
        if (Status s = PrepareEntityForDatabase(*db->owner, *entity); s != Status::Ok)
            return Error{s, L"linetype \"" + entity->Linetype() + L"\" is not in the drawing"};
    }
    // Open for write, checked above: only the first change of the open has more to do.
    if (IsFirstChangeOfOpen()) {
        if (Status s = PrepareToModify(); s != Status::Ok)
            return s;
    }
    // This block's id goes along as the owner, which BlockReferenceIds later follows from a
    // reference to its holder. Only an entity the database took is listed, in the order of
    // appending.
    auto id = db->Add(std::move(entity), Id(), handle);
    if (id)
        m_entities.push_back(*id);
    return id;
}

void BlockRecord::DiscardUnaddedEntities()
{
    // Only entities still waiting for a drawing are destroyed; those already listed by id are not
    // touched.
    m_unadded.clear();
}

void BlockRecord::OnAddedToDatabase()
{
    detail::DatabaseImpl* db = DatabaseInternals();
    // The list is emptied into a local one, so the member holds nothing by the time the entities
    // are handed over. The clear() is there because a moved-from vector is only promised to be
    // valid, not empty.
    std::vector<std::unique_ptr<Entity>> unadded = std::move(m_unadded);
    m_unadded.clear();
    for (std::unique_ptr<Entity>& entity : unadded) {
        // The same checks an append in the drawing makes; an entity such an append would refuse
        // (a linetype the drawing lacks, a layer it cannot make) is dropped and the reason logged.
        if (Status s = PrepareEntityForDatabase(*db->owner, *entity); s != Status::Ok) {
            LogLine(L"block \"" + Name() + L"\": an entity is left out: " +
                    (s == Status::KeyNotFound
                         ? L"its linetype \"" + entity->Linetype() + L"\" is not in the drawing"
                         : L"its layer \"" + entity->Layer() + L"\" cannot be made"));
            continue;
        }
        // The empty handle leaves the choice to the drawing, as entities kept before that could
        // not bring one of their own.
        if (auto id = db->Add(std::move(entity), Id(), {}))
            m_entities.push_back(*id);
    }
}

void BlockRecord::ReserveEntities(std::size_t count)
{
    m_entities.reserve(count);
}

ObjectIdList BlockRecord::EntityIds(bool includeErased) const
{
    // The stored list keeps the ids of erased entities, so this answer can be longer than the
    // filtered one. Entities not yet added to a drawing have no id and appear in neither.
    if (includeErased)
        return m_entities;
    ObjectIdList live;
    live.reserve(m_entities.size());
    detail::DatabaseImpl* db = DatabaseInternals();
    for (ObjectId id : m_entities) {
        // Peek looks at the object without opening it, so no open mode gets in the way of listing.
        const DbObject* o = db != nullptr ? db->Peek(id) : nullptr;
        if (o != nullptr && !o->IsErased())
            live.push_back(id);
    }
    return live;
}

ObjectIdList BlockRecord::BlockReferenceIds(bool directOnly) const
{
    detail::DatabaseImpl* db = DatabaseInternals();
    if (db == nullptr)
        return {};
    // In drawing order, as a walk over the slots would find them.
    auto directReferences = [db](ObjectId block) {
        const auto listed = db->referencesOf.find(block);
        // A block without references may have no entry in the index at all, which counts as an
        // empty list.
        if (listed == db->referencesOf.end())
            return ObjectIdList{};
        ObjectIdList refs;
        refs.reserve(listed->second.Size());
        listed->second.ForEach([&](std::uint32_t slot) { refs.push_back(db->MakeId(slot)); });
        return refs;
    };
    ObjectIdList result = directReferences(Id());
    if (directOnly)
        return result;
    // Follow the blocks that hold references, each block once (nested blocks may repeat).
    ObjectIdList visitedBlocks{Id()};
    // The list grows while it is walked, so the loop goes by index and reads the size anew each
    // time. If A is inserted in B and B in model space, the insert of A leads to B, whose insert
    // is appended; its holder is a layout, and the walk ends.
    for (std::size_t i = 0; i < result.size(); ++i) {
        const DbObject* ref = db->Peek(result[i]);
        const auto* holder = db->PeekAs<BlockRecord>(ref != nullptr ? ref->OwnerId() : ObjectId{});
        if (holder == nullptr || holder->IsLayout() ||
            std::find(visitedBlocks.begin(), visitedBlocks.end(), holder->Id()) != visitedBlocks.end())
            continue;
        visitedBlocks.push_back(holder->Id());
        for (ObjectId outer : directReferences(holder->Id()))
            result.push_back(outer);
    }
    return result;
}

std::size_t BlockRecord::ReferenceCount() const
{
    const detail::DatabaseImpl* db = DatabaseInternals();
    if (db == nullptr)
        return 0;
    // Counts direct references only, straight from the index, without building the id list that
    // BlockReferenceIds returns.
    const auto listed = db->referencesOf.find(Id());
    return listed != db->referencesOf.end() ? listed->second.Size() : 0;
}

Status BlockRecord::OnErasing(bool erasing)
{
    // Only erasing is refused; undoing an erase goes on to the base class. The paper-space name
    // must match in full, so this test does not stop the numbered spaces of further layouts.
    if (erasing && (EqualCaseless(Name(), kModelSpaceName) || EqualCaseless(Name(), kPaperSpaceName)))
        return Status::Refused;
    return SymbolRecord::OnErasing(erasing);
}

Status BlockRecord::CheckRename(std::wstring_view name) const
{
    // Layout blocks are recognised by their names in IsLayout, IsAnonymous and OnErasing, so a new
    // name would change how they are treated.
    if (IsLayout())
        return Status::Refused;
    // Of the names with a leading '*', "*U12" passes, while "*U" has no number and "*Q5" has a
    // letter outside the set, so both are refused.
    if (name.empty() || name.front() != L'*')
        return Status::Ok;
    // An anonymous name: '*', one of the anonymous letters and a number.
    const bool anonymous = name.size() > 2 &&
                           std::wstring_view(L"UuDdXxTtEe").find(name[1]) != std::wstring_view::npos &&
                           std::all_of(name.begin() + 2, name.end(),
                                       [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    return anonymous ? Status::Ok : Status::Refused;
}

void BlockRecord::AppendDxfFields(CodedList& out) const
{
    SymbolRecord::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbBlockTableRecord")});
    out.push_back({2, Name()});
    // Written even when null, so a block without a layout still has the field. The origin, path,
    // flags and comments are not among the fields added here.
    out.push_back({340, m_layout});
    out.push_back({70, m_insertUnits});
    out.push_back({280, static_cast<std::int16_t>(m_explodable ? 1 : 0)});
    out.push_back({281, std::int16_t{1}});
}

Status BlockRecord::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = SymbolRecord::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbBlockTableRecord");
    // A field the record lacks leaves the member as it was, so the defaults of a new object stand
    // in for it.
    if (auto layout = section.Id(340))
        m_layout = *layout;
    if (auto units = section.Int(70))
        m_insertUnits = static_cast<std::int16_t>(*units);
    if (auto explodable = section.Int(280))
        m_explodable = *explodable != 0;
    return Status::Ok;
}

Status PrepareEntityForDatabase(Database& db, Entity& entity)
{
    detail::DatabaseImpl& impl = db.Internals();
    // The linetype comes first because this test only looks, whereas the next step can add a
    // layer. An entity refused for its linetype thus leaves no new layer behind.
    if (impl.Record(DatabaseRoot::LinetypeTable, entity.Linetype()) == nullptr)
        return Status::KeyNotFound;
    auto layer = impl.EnsurePooledLayerName(entity.Layer(), NameSource::Command);
    if (!layer)
        return layer.status();
    // The table's spelling when it differs (names are caseless). Entities hold pooled names, one
    // copy per spelling: another copy is another spelling.
    if (*layer != &entity.Layer())
        (void)entity.SetLayer(**layer);
    return Status::Ok;
}

}  // namespace host
