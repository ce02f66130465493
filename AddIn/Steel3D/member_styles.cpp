/*
 * Finds member styles in a drawing and brings a missing one into the working drawing from the
 * support template. Steel3D_EnsureMemberStyle runs the whole path: it looks in the working
 * drawing, opens the template with Steel3D_OpenDrawing, looks there, and copies with
 * Steel3D_CopyMemberStyle. In the lookups a null database stands for the working drawing. A
 * SteelStyleDrawing may own the database it points to, so it must outlive the use of its db
 * pointer.
 */
#include "AddIn/Steel3D/member_styles.h"

#include "AddIn/Steel3D/steel_state.h"

#include "host/base/paths.h"
#include "host/db/aec_member_styles.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

namespace {

const host::Database* DrawingOrWorking(const host::Database* db)
{
    return db != nullptr ? db : host::WorkingDatabase();
}

// The entries of the named dictionary of the drawing's named objects; empty when it has none.
std::vector<std::pair<std::wstring, host::ObjectId>> DictionaryEntries(
    const host::Database* db, const std::wstring& dictionary)
{
    if (db == nullptr)
        return {};
    auto named = host::OpenForRead<host::Dictionary>(db->NamedObjectsDictionaryId());
    if (!named)
        return {};
    auto id = named->GetAt(dictionary);
    if (!id)
        return {};
    auto entries = host::OpenForRead<host::Dictionary>(*id);
    if (!entries)
        return {};
    // The entries are returned by value, so they stay usable after both dictionaries are closed.
    return entries->Entries();
}

// Whether path names the file the working drawing was read from: the same text, or a ".dwg" name
// whose ".dxf" beside it is that file.
bool IsWorkingDrawingFile(const std::wstring& path, const host::Database& working)
{
    if (path == working.FileName())
        return true;
    // A drawing without a file name can match only an equally empty path, which the test above has
    // already answered.
    if (working.FileName().empty())
        return false;
    const auto file = host::dxf::DrawingFileToRead(host::PathArg(path).Resolve());
    return file && *file == host::PathArg(working.FileName()).Resolve();
}

}  // namespace

// These are defaulted here, where host::Database is a complete type, as destroying the database
// held by side requires.
SteelStyleDrawing::SteelStyleDrawing() = default;
SteelStyleDrawing::~SteelStyleDrawing() = default;
SteelStyleDrawing::SteelStyleDrawing(SteelStyleDrawing&&) noexcept = default;
SteelStyleDrawing& SteelStyleDrawing::operator=(SteelStyleDrawing&&) noexcept = default;

bool Steel3D_EnsureMemberStyle(const std::wstring& name)
{
    const std::wstring style = host::Trim(name, L" \t");
    if (style.empty())
        return false;
    // A style already in the drawing is kept, and the template is not read at all.
    if (!Steel3D_FindMemberStyle(nullptr, style).IsNull())
        return true;
    const std::wstring& templatePath = steel3d::Steel3D_State().supportTemplate;
    if (!host::dxf::DrawingFileToRead(host::PathArg(templatePath).Resolve()))
        return false;
    // This owner must live until the copy is done, since a template read from file is freed with
    // it on return.
    SteelStyleDrawing drawing;
    if (!Steel3D_OpenDrawing(templatePath, false, drawing))
        return false;
    if (Steel3D_FindMemberStyle(drawing.db, style).IsNull())
        return true;  // the member takes the default style
    return Steel3D_CopyMemberStyle(*drawing.db, style);
}

bool Steel3D_CopyMemberStyle(const host::Database& source, const std::wstring& name)
{
    host::Database* working = host::WorkingDatabase();
    // The source may be the working drawing itself, because Steel3D_OpenDrawing hands that out
    // when the path names its file; copying onto itself is refused.
    if (working == nullptr || working == &source || Steel3D_FindMemberStyle(&source, name).IsNull())
        return false;
    return static_cast<bool>(host::CopyAecMemberStyle(*working, source, name));
}

bool Steel3D_OpenDrawing(const std::wstring& path, bool /*share*/, SteelStyleDrawing& drawing,
                         host::Status* readStatus)
{
    host::Database* working = host::WorkingDatabase();
    // The open database is used in place of its file, so changes not yet saved are seen. side is
    // emptied because the working drawing is not owned here.
    if (working != nullptr && IsWorkingDrawingFile(path, *working)) {
        drawing.db = working;
        drawing.side.reset();
        return true;
    }
    auto read = host::dxf::Read(host::PathArg(path).Resolve());
    if (!read) {
        // The status is written only when reading fails, and drawing then keeps what it held
        // before.
        if (readStatus != nullptr)
            *readStatus = read.status();
        return false;
    }
    // db points into the database that side owns, so the two must be set together.
    drawing.side = std::make_unique<host::Database>(std::move(read->db));
    drawing.db = drawing.side.get();
    return true;
}

host::ObjectId Steel3D_FindDictEntry(const host::Database* db, const std::wstring& dictionary,
                                     const std::wstring& entryName)
{
    // Entries are matched by the name stored in the record, not by the dictionary key, and case
    // counts: "Beam" does not find "BEAM". The first match wins, and records that cannot be opened
    // are passed over.
    for (const auto& [key, id] : DictionaryEntries(DrawingOrWorking(db), dictionary)) {
        auto record = host::OpenForRead<host::AecDictRecord>(id);
        if (record && record->RecordName() == entryName)
            return id;
    }
    return {};
}

host::ObjectId Steel3D_FindMemberStyle(const host::Database* db, const std::wstring& name)
{
    const host::ObjectId id = Steel3D_FindDictEntry(db, host::kAecMemberStylesKey, name);
    // Opening the entry as a member style also checks its type, so a record of another kind under
    // that name gives a null id.
    if (id.IsNull() || !host::OpenForRead<host::AecMemberStyle>(id))
        return {};
    return id;
}

void Steel3D_ListMemberStyles(const host::Database* db, host::StringList& names)
{
    // Names are added after those already in the list, and an entry that does not open is left
    // out.
    for (const auto& [key, id] : DictionaryEntries(DrawingOrWorking(db), host::kAecMemberStylesKey))
        if (auto record = host::OpenForRead<host::AecDictRecord>(id))
            names.push_back(record->RecordName());
}
