/*
 * Walks a drawing's external references depth first, copying each referenced file and pointing the
 * block record at the copy. Every copy is then treated as a drawing of its own, one level deeper,
 * before the walk goes on. The drawing itself is written last, after all its references succeeded,
 * and the first non-zero code ends the whole run.
 */
#include "AddIn/KXPlant/drawing/xref_copies.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <system_error>

namespace kxplant {

namespace {

constexpr int kUnreadable = -1;
constexpr int kNotRewritable = -2;
constexpr int kNotSaved = -3;

// The file a stored reference path names, relative ones beside the referring drawing's original.
std::filesystem::path ReferencedFile(const std::filesystem::path& referringFolder,
                                     const std::wstring& storedPath)
{
    // Stored paths may use backslashes, which are turned so the path also splits into folders
    // where only "/" separates them. "..\sub\a.dxf" under "/plant/d" gives
    // "/plant/d/../sub/a.dxf".
    std::wstring normal = storedPath;
    std::replace(normal.begin(), normal.end(), L'\\', L'/');
    const std::filesystem::path path = host::ToPath(normal);
    return path.is_absolute() ? path : referringFolder / path;
}

// The references of one drawing, which is read from file; its relative references are found in
// sourceFolder (the folder of the drawing it is a copy of).
int CopyReferencesOf(const std::filesystem::path& file, const std::filesystem::path& sourceFolder,
                     const std::filesystem::path& targetFolder, int number, int level)
{
    auto read = host::dxf::Read(file);
    if (!read)
        return kUnreadable;
    // Refers into the read result, which must therefore stay alive until the final write.
    host::Database& db = read->db;
    const auto table = host::OpenForRead<host::SymbolTable>(db.BlockTableId());
    if (!table)
        return kUnreadable;
    const host::ObjectIdList records = table->Records();
    bool redirected = false;
    for (const host::ObjectId id : records) {
        // The record is open for reading only inside this block, so that it is closed again when
        // it is opened for writing below.
        std::wstring stored;
        {
            const auto record = host::OpenForRead<host::BlockRecord>(id);
            // Ordinary blocks are passed over, and so are references that are not inserted
            // anywhere.
            if (!record || !record->IsFromExternalReference() ||
                record->BlockReferenceIds().empty())
                continue;
            stored = record->PathName();
        }
        const std::filesystem::path source = ReferencedFile(sourceFolder, stored);
        if (!host::IsRegularFile(source))
            continue;  // file not found: the reference stays as it is
        const std::filesystem::path copy = XrefCopyName(targetFolder, stored, number, level);
        // Such a name would mean the target folder or its parent instead of a file in it.
        if (copy.filename().empty() || copy.filename() == "." || copy.filename() == "..")
            continue;
        // The false forbids overwriting, so a copy left by an earlier run under the same number
        // and level ends this one with the system's code.
        if (host::CopyFileTo(source, copy, false) != host::Status::Ok)
            return host::LastSystemError();
        {
            auto record = host::OpenForWrite<host::BlockRecord>(id);
            if (!record || record->SetPathName(host::PathToText(copy)) != host::Status::Ok)
                return kNotRewritable;
        }
        redirected = true;
        // The copy is the file to edit, but its relative references are looked up beside the
        // source it came from.
        const int nested =
            CopyReferencesOf(copy, source.parent_path(), targetFolder, number, level + 1);
        // Returning here leaves this drawing's file untouched: its new paths exist only in memory.
        if (nested != 0)
            return nested;
    }
    if (!redirected)
        return 0;
    std::error_code error;
    // Keeps the content from before the write, "a.dxf" as "a.dxf.bak", replacing an older backup.
    // Its failure is ignored and does not prevent the save.
    std::filesystem::copy_file(file, std::filesystem::path(file).concat(".bak"),
                               std::filesystem::copy_options::overwrite_existing, error);
    return host::dxf::Write(db, file) ? 0 : kNotSaved;
}

}  // namespace

std::filesystem::path XrefCopyName(const std::filesystem::path& targetFolder,
                                   const std::wstring& storedPath, int drawingNumber, int level)
{
    // Only the file name of the stored path counts: its folders, ".." among them, never lead
    // the copy out of the target folder.
    const host::PathParts parts = host::SplitPath(storedPath);
    // Number 42, level 1 and "..\x\pump.dxf" give "0000000042_1_pump.dxf"; number 0 gives
    // "pump.dxf". The level keeps files of the same name at different depths apart.
    const std::wstring name =
        drawingNumber < 1
            ? parts.baseName + parts.extension
            : host::Format(L"%010d_%d_%s%s", drawingNumber, level, parts.baseName, parts.extension);
    return targetFolder / host::ToPath(name);
}

int CopyExternalReferences(const std::filesystem::path& drawing,
                           const std::filesystem::path& targetFolder, int drawingNumber, int level)
{
    return CopyReferencesOf(drawing, drawing.parent_path(), targetFolder, drawingNumber, level);
}

int CopyExternalReferences(const std::filesystem::path& drawing,
                           const std::filesystem::path& originalFolder,
                           const std::filesystem::path& targetFolder, int drawingNumber, int level)
{
    return CopyReferencesOf(drawing, originalFolder, targetFolder, drawingNumber, level);
}

}  // namespace kxplant
