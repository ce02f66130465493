/*
 * Reads a floor's name, height and origin from its drawing without needing it open.
 * ReadFloorDrawing picks a database, the file's own first and that of an open document second,
 * then finds the frame and the XREF block through FindModelSpaceReference. Missing frame data is
 * reported to the user but does not fail the read. Paths are compared through PathKey, so
 * different spellings of one path match.
 */
#include "AddIn/kx3dview/fused/floor_drawings.h"

#include "AddIn/kx3dview/app/strings.h"
#include "hostutil/xdata_core.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

#include <filesystem>
#include <optional>

namespace kx3d {

namespace floor_drawings_local {

// The path as one caseless key: absolute, with its dots and separators tidied.
std::wstring PathKey(const std::wstring& path)
{
    // The error code overload keeps a failure from throwing; the resolved path is then used as it
    // is. Tidying works on the text alone, without following links: "a/./b/../x" becomes "a/x"
    // before upper-casing.
    std::error_code error;
    const std::filesystem::path resolved = host::PathArg(path).Resolve();
    const std::filesystem::path absolute = std::filesystem::absolute(resolved, error);
    return host::ToUpperAscii(host::PathToText((error ? resolved : absolute).lexically_normal()));
}

void ShowFloorError(unsigned text)
{
    (void)host::ShowMessageBox(host::MainWindow(), LoadText(text), L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

}  // namespace floor_drawings_local

int FindModelSpaceReference(host::Database& db, const std::wstring& blockName, host::ObjectId* id)
{
    if (db.BlockTableId().IsNull())
        return -1;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return -2;
    const std::wstring wanted = host::ToUpperAscii(blockName);
    // The first match in the space's order wins. Entities that do not open as block references are
    // skipped, and id is left untouched unless a match is found.
    for (const host::ObjectId& entity : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(entity);
        if (reference && host::ToUpperAscii(reference->BlockName()) == wanted) {
            if (id != nullptr)
                *id = entity;
            return 0;
        }
    }
    return -4;
}

host::Document* FindOpenDocument(const std::wstring& path)
{
    const std::wstring key = floor_drawings_local::PathKey(path);
    // Documents without a file name are passed over before a key is made for them.
    for (host::Document* doc : host::DocumentManager::Get().All())
        if (!doc->FileName().empty() && floor_drawings_local::PathKey(doc->FileName()) == key)
            return doc;
    return nullptr;
}

int ReadFloorDrawing(const std::wstring& path, FloorDrawing& floor)
{
    host::Document* current = host::DocumentManager::Get().Current();
    // Declared outside the if so that the lock lasts until the function returns; without a current
    // document nothing is locked.
    std::optional<host::DocumentLock> lock;
    if (current != nullptr)
        lock.emplace(*current);
    host::Database* db = nullptr;
    // The file comes before the open document, so where it can be read its contents count, not
    // edits still unsaved. db points into read, which must therefore live as long as db is used.
    auto read = host::dxf::Read(host::PathArg(path).Resolve());
    if (read)
        db = &read->db;
    else if (host::Document* open = FindOpenDocument(path))
        db = &open->GetDatabase();
    if (db == nullptr)
        return -1;
    // Cleared only once a database is found, so an answer of -1 leaves the caller's floor as it
    // was.
    floor = FloorDrawing{};
    host::ObjectId frame;
    if (FindModelSpaceReference(*db, L"KX_WAKU", &frame) != 0) {
        floor_drawings_local::ShowFloorError(res::kNoFrame);
    } else if (const auto record = hostutil::XDataStrings(frame, L"KX_FLOOR"); !record) {
        floor_drawings_local::ShowFloorError(res::kNoFloorHeight);
    } else {
        // A short record is accepted: {"2F", "3000"} gives name 2F and height text 3000, {"2F"} a
        // name alone, an empty one neither.
        if (!record->empty())
            floor.name = (*record)[0];
        if (record->size() > 1)
            floor.heightText = (*record)[1];
    }
    // Read whether or not the frame was found; without an XREF block the origin keeps its default.
    host::ObjectId xref;
    if (FindModelSpaceReference(*db, L"XREF", &xref) == 0)
        if (auto reference = host::OpenForRead<host::BlockReference>(xref))
            floor.origin = reference->Position();
    return 0;
}

}  // namespace kx3d
