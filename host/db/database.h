// The drawing database: owns every object of one drawing, hands out ids, assigns handles, keeps
// header variables, summary information and reactors. Several databases can live at once; one of
// them is the working database.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"
#include "host/export.h"
#include "host/geom/fwd.h"

namespace host {

namespace detail {
class DatabaseImpl;
}

class IdMapping;
enum class DuplicateRecords : int;

// The objects a database is rooted in.
enum class DatabaseRoot : int {
    BlockTable,
    LayerTable,
    LinetypeTable,
    TextStyleTable,
    DimStyleTable,
    RegAppTable,
    ViewTable,
    UcsTable,
    ViewportTable,
    NamedObjects,
};
inline constexpr int kDatabaseRootCount = 10;

class HOST_API Database {
public:
    // No objects at all: what a file reader fills. Header variables have their defaults.
    static Database CreateEmpty();
    // A new drawing: the nine tables, "*Model_Space" and "*Paper_Space", layer "0", linetypes
    // "ByBlock", "ByLayer" and "Continuous", text style and dim style "Standard", regapp "ACAD",
    // viewport "*Active", and the named-object dictionary with "ACAD_GROUP" and "ACAD_LAYOUT"
    // (layouts "Model" and "Layout1").
    static Database CreateDefault();

    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    // Frees every object (their reactors hear OnGoodbye first).
    ~Database();

    // Adds whatever CreateDefault makes that the database lacks (tables, records, spaces,
    // dictionaries, layouts), with new handles; what exists is kept. For file readers after
    // reading, so every drawing is complete.
    Status AddMissingDefaults();

    // Root objects and the well-known ones below them; null when missing.
    ObjectId RootId(DatabaseRoot root) const;
    // For file readers: makes an object already in this database a root. WrongKind when its
    // class does not fit the root.
    Status SetRootId(DatabaseRoot root, ObjectId id);
    ObjectId BlockTableId() const { return RootId(DatabaseRoot::BlockTable); }
    ObjectId LayerTableId() const { return RootId(DatabaseRoot::LayerTable); }
    ObjectId LinetypeTableId() const { return RootId(DatabaseRoot::LinetypeTable); }
    ObjectId TextStyleTableId() const { return RootId(DatabaseRoot::TextStyleTable); }
    ObjectId DimStyleTableId() const { return RootId(DatabaseRoot::DimStyleTable); }
    ObjectId RegAppTableId() const { return RootId(DatabaseRoot::RegAppTable); }
    ObjectId ViewTableId() const { return RootId(DatabaseRoot::ViewTable); }
    ObjectId UcsTableId() const { return RootId(DatabaseRoot::UcsTable); }
    ObjectId ViewportTableId() const { return RootId(DatabaseRoot::ViewportTable); }
    ObjectId NamedObjectsDictionaryId() const { return RootId(DatabaseRoot::NamedObjects); }
    ObjectId GroupDictionaryId() const;   // "ACAD_GROUP" in the named-object dictionary
    ObjectId LayoutDictionaryId() const;  // "ACAD_LAYOUT"
    ObjectId ModelSpaceId() const;        // "*Model_Space"
    ObjectId PaperSpaceId() const;        // "*Paper_Space"
    // Model space while TILEMODE is 1 and, on a layout, while the model space of one of its
    // floating viewports is entered (as the installed query answers); else paper space.
    ObjectId CurrentSpaceId() const;
    // Whether the user works inside a floating viewport of db's current layout. The editor,
    // which knows, installs it when a viewport is first entered; none: never. Main thread only.
    using FloatingModelSpaceQuery = bool (*)(const Database& db);
    static void SetFloatingModelSpaceQuery(FloatingModelSpaceQuery query);

    // Adds an object with no other owner to keep it (tables and dictionaries add their own
    // through Add/SetAt). A null handle takes the next from the seed; a given one (file readers)
    // must be unused (DuplicateKey), and the seed stays above it. The object is closed after.
    // InvalidInput for a null object or one already in a database.
    Result<ObjectId> AddObject(std::unique_ptr<DbObject> object, ObjectId owner = {},
                               Handle handle = {});
    // A capacity hint: room for objectCount more objects, so a file reader that knows roughly
    // how many follow adds them without regrowing the object table. Changes nothing else; a count
    // that cannot be had is ignored.
    void Reserve(std::size_t objectCount);
    // The object with this handle, erased ones included; never creates. KeyNotFound otherwise.
    Result<ObjectId> IdFromHandle(Handle handle) const;
    // The next handle to be given out; above every handle in use ($HANDSEED).
    Handle HandleSeed() const;
    // Every object's id in the order they were added, erased ones included.
    ObjectIdList AllObjectIds() const;

    // Opening, for ids of this database (InvalidInput for another database's id).
    template <class T = DbObject>
    Opened<T> OpenForRead(ObjectId id, bool openErased = false) const
    {
        return OwnsId(id) ? host::OpenForRead<T>(id, openErased) : Opened<T>(Status::InvalidInput);
    }
    template <class T = DbObject>
    Opened<T> OpenForWrite(ObjectId id, bool openErased = false) const
    {
        return OwnsId(id) ? host::OpenForWrite<T>(id, openErased) : Opened<T>(Status::InvalidInput);
    }
    bool OwnsId(ObjectId id) const;

    // Header variables by name, with or without "$", caseless. The value's code is the DXF
    // group code ($LTSCALE {40, 1.0}). Known variables keep their code and kind: setting one to
    // a value of another kind is InvalidInput (integers widen to reals). $HANDSEED reads the
    // seed and can only raise it; $CLAYER, $CELTYPE, $TEXTSTYLE and $DIMSTYLE name the current
    // records. Unknown names are kept as given (files carry variables we do not know).
    std::optional<CodedValue> HeaderVar(std::wstring_view name) const;
    Status SetHeaderVar(std::wstring_view name, const CodedValue& value);
    // Every variable set or known, upper case without "$", in the order of the known table, then
    // the others in the order they were set.
    StringList HeaderVarNames() const;

    // Current records: the named record, or the default one ("0", "ByLayer", "Standard") when the
    // name is missing. Setting takes a record of the right table (WrongKind, InvalidInput).
    ObjectId CurrentLayer() const;
    Status SetCurrentLayer(ObjectId layer);
    ObjectId CurrentLinetype() const;
    Status SetCurrentLinetype(ObjectId linetype);
    ObjectId CurrentTextStyle() const;
    Status SetCurrentTextStyle(ObjectId style);
    ObjectId CurrentDimStyle() const;
    Status SetCurrentDimStyle(ObjectId style);

    SummaryInfo GetSummaryInfo() const;
    Status SetSummaryInfo(const SummaryInfo& info);

    // Loads the linetypes of a .lin file whose names match the pattern (caseless wildcards;
    // "*" for all) and are not in the table yet. FileNotFound; ReadFailed for a malformed file
    // (logged: "file:line: what"); KeyNotFound when no linetype of the file matches.
    Status LoadLinetypes(std::wstring_view namePattern, const std::filesystem::path& linFile);

    bool IsUndoRecording() const;
    void SetUndoRecording(bool on);

    // Whether anything changed since creation, reading or the last ClearModified (DBMOD).
    bool IsModified() const;
    void ClearModified();
    // Saves the modified state; PopModified restores it, so internal edits leave DBMOD as it was.
    void PushModified();
    void PopModified();

    // The file the drawing came from or was last saved as; empty for a new drawing.
    std::wstring FileName() const;
    void SetFileName(std::wstring path);

    // A number that grows with every append, modification, erase and header variable change:
    // caches built from the drawing compare it to know they are stale.
    std::uint64_t ChangeCount() const;
    // Data other parts of the host keep with the drawing (a pick index), freed with it. Keys
    // come from NewAttachmentKey; null when nothing is kept under the key.
    void* FindAttachment(int key) const;
    void SetAttachment(int key, std::shared_ptr<void> value) const;
    static int NewAttachmentKey();
    // Frees what every live drawing keeps under key. A module that keeps data with drawings calls
    // it as it unloads: that data is destroyed by the module's own code.
    static void DropAttachmentEverywhere(int key);

    // Database reactors, not owned; adding one twice keeps one.
    void AddReactor(DatabaseReactor* reactor);
    void RemoveReactor(DatabaseReactor* reactor);

    // Copying (clone.cpp, wblock.cpp; IdMapping and DuplicateRecords in host/db/clone.h).
    // Copies entities of this drawing into the block record owner of this drawing, with the
    // objects they own (attributes, extension dictionaries); references between the copies are
    // redirected to the copies, others (a reference's block) stay. Object reactors of each source
    // hear OnCopied. Without deferral every untranslated copy in the mapping is translated.
    // InvalidInput for ids of another drawing, WrongKind for a non-entity or an owner that is
    // not a block record.
    Status DeepCloneObjects(const ObjectIdList& ids, ObjectId owner, IdMapping& mapping,
                            bool deferXlation = false);
    // Copies entities of this drawing into the block record owner of another drawing, with the
    // records they need (layers, linetypes, text and dim styles, blocks of nested references,
    // regapps of extended data) matched by name; duplicates decides about names the destination
    // has. Layer "0", the ByLayer/ByBlock/Continuous linetypes and the two spaces are always
    // the destination's. The source is not changed.
    Status WblockCloneObjects(const ObjectIdList& ids, ObjectId owner, IdMapping& mapping,
                              DuplicateRecords duplicates, bool deferXlation = false) const;
    // A new drawing whose model space holds copies of the entities, moved so base is its origin.
    Result<Database> Wblock(const ObjectIdList& ids, const Point3d& base) const;
    // A new drawing whose model space holds copies of the block's entities; $INSBASE is the
    // block's origin.
    Result<Database> Wblock(ObjectId blockRecord) const;
    // Makes source's model space the block blockName of this drawing, based at source's $INSBASE,
    // with the records and nested blocks it needs (names this drawing has keep this drawing's
    // records). An existing block of that name is redefined: its entities are erased and
    // replaced, so its references show the new content (their attributes stay as they are).
    // The source is never changed, whatever preserveSrc says. InvalidInput for an empty name,
    // the source being this drawing, or a layout's block.
    Result<ObjectId> Insert(std::wstring_view blockName, const Database& source,
                            bool preserveSrc = true);
    // Copies source's model space into this model space, carried by transform (records as above).
    Status Insert(const Matrix3d& transform, const Database& source, bool preserveSrc = true);

    // For the host's own code.
    detail::DatabaseImpl& Internals() const { return *m_impl; }

private:
    Database();
    std::unique_ptr<detail::DatabaseImpl> m_impl;
};

// The database host calls work on when none is named; null when none. Not owned.
HOST_API Database* WorkingDatabase();
// Null clears it. A database that is destroyed stops being the working one.
HOST_API void SetWorkingDatabase(Database* db);

// Adds the application name to the drawing's regapp table; Ok when it is there already.
// InvalidInput for an empty or malformed name.
HOST_API Status RegisterApp(Database& db, std::wstring_view app);

}  // namespace host
