// Part blocks made from part drawings (DXF or figure files) and a reference to place them.
#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_drawing_files.h"

#include "host/base/atomic_file.h"
#include "host/base/file_check_rounds.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/scale3d.h"

#include <cwchar>
#include <filesystem>
#include <optional>

namespace {

// Whether anything at all is there under the name: a file, a folder, or a link, followed or not.
bool NamesAPartFileEntry(const std::wstring& path)
{
    const std::filesystem::path entry = host::NormalizePath(path);
    std::error_code ec;
    return !entry.empty() && std::filesystem::exists(std::filesystem::symlink_status(entry, ec));
}

// Whether a part file can be opened: a file is there under its name. A folder or a link that
// cannot be followed in its place is a damaged library, said once as the host's reader words it.
bool CanOpen(const std::wstring& path)
{
    // The name is resolved once and looked at once when nothing is there: a part drawing missing
    // from the library (a programmed part drawn from its record) is asked for at every part of a
    // run, under three names.
    const std::filesystem::path entry = host::NormalizePath(path);
    if (entry.empty())
        return false;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(entry, ec)))
        return false;
    if (std::filesystem::is_regular_file(entry, ec))
        return true;
    if (const auto read = host::ReadFileBytes(entry); !read)
        kxcomn::WarnDataOnce(read.error().message + L"; it is taken as missing");
    return false;
}

// The path with the three characters after its file name's dot replaced by extension.
std::wstring WithExtension(const std::wstring& path, const wchar_t* extension)
{
    const std::optional<std::size_t> dot = host::FileNameDot(path);
    if (!dot)
        return path + L"." + extension;
    return path.substr(0, *dot + 1) + extension + path.substr(std::min(path.size(), *dot + 4));
}

// Adds the layer to the drawing when missing, frozen when freezeNew says so.
void CreateLayer(host::Database& db, const std::wstring& name, bool freezeNew)
{
    bool created = false;
    auto layer = host::FindOrAddLayer(db, name, &created);
    if (!layer || !created || !freezeNew)
        return;
    if (auto record = host::OpenForWrite<host::LayerRecord>(*layer))
        (void)record->SetFrozen(true);
}

int MakeDxfEntity(host::Entity** entity, const wchar_t* path, const wchar_t* prefix,
                  const host::Point3d& point, bool full, bool flag, int mode)
{
    if (entity == nullptr || path == nullptr || prefix == nullptr)
        return -2;
    *entity = nullptr;
    const std::optional<std::wstring> name = hostutil::FreeBlockName(prefix, 4);
    if (!name)
        return -1;
    // A part found only as a drawing (.dwg) file cannot be read here.
    const int found = kxcomn::PartDrawingFileKind(path, kxcomn::FigureFileOf(path));
    if (found != 1 && found != 2)
        return -2;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -2;
    CreateLayer(*db, KXCONECT_LAYER, false);
    CreateLayer(*db, KXHIDE_LAYER, true);
    CreateLayer(*db, STANDPIPE_LAYER, true);

    CAcadDxf dxf(std::wstring(path), 1, 0, 0);
    const int status =
        full ? dxf.MakeBlock(*name, flag, mode, false) : dxf.MakeBlockDxf(*name, mode);
    if (status != 0)
        return -2;
    std::unique_ptr<host::BlockReference> reference;
    if (hostutil::MakeInsert(reference, *name, point, 0.0, host::Scale3d(1.0, 1.0, 1.0)) !=
        hostutil::InsertMaking::Made)
        return -3;
    if (full)
        reference->SetLinetype(L"CONTINUOUS");
    *entity = reference.release();
    return 0;
}

}  // namespace

namespace kxcomn {

std::wstring FigureFileOf(std::wstring_view dxfPath)
{
    return WithExtension(std::wstring(dxfPath), L"kxf");
}

namespace part_drawing_kinds {

int LookedFor(std::wstring_view dxfPath, std::wstring_view figurePath)
{
    if (!dxfPath.empty() && CanOpen(std::wstring(dxfPath)))
        return 1;
    if (!figurePath.empty() && CanOpen(std::wstring(figurePath)))
        return 2;
    if (host::FileNameDot(dxfPath) &&
        CanOpen(WithExtension(std::wstring(dxfPath), L"dwg")))
        return 3;
    return 0;
}

// The kinds looked for in the round of file checks under way, by the names asked for: every
// fitting of a run asks for its part drawing under the same names.
host::KeptInRound<int>& Kept()
{
    static host::KeptInRound<int> kept;
    return kept;
}

}  // namespace part_drawing_kinds

int PartDrawingFileKind(std::wstring_view dxfPath, std::wstring_view figurePath)
{
    std::wstring key(dxfPath);
    key += L'\n';
    key += figurePath;
    return part_drawing_kinds::Kept().Get(
        key, [&] { return part_drawing_kinds::LookedFor(dxfPath, figurePath); });
}

void SayMissingPartDrawing(std::wstring_view dxfPath, std::wstring_view left)
{
    if (dxfPath.empty() || PartDrawingFileKind(dxfPath, FigureFileOf(dxfPath)) != 0)
        return;
    const std::wstring path(dxfPath);
    for (const std::wstring& name : {path, FigureFileOf(path)})
        if (NamesAPartFileEntry(name))
            return;  // a folder or a link in its place, said as such
    WarnDataOnce(path + L": not found" + std::wstring(left));
}

}  // namespace kxcomn

extern "C" {

int KxComn_makeDxfEntity(host::Entity** entity, const wchar_t* path, const wchar_t* prefix,
                         const host::Point3d& point, bool flag, int mode)
{
    return host::Guarded(
        -2, [&] { return MakeDxfEntity(entity, path, prefix, point, true, flag, mode); });
}

int KxComn_makeDxfEntity2(host::Entity** entity, const wchar_t* path, const wchar_t* prefix,
                          const host::Point3d& point, int mode)
{
    return host::Guarded(
        -2, [&] { return MakeDxfEntity(entity, path, prefix, point, false, false, mode); });
}

int KXComn_DxfOrKxfFileExistOrNot(const wchar_t* dxfPath, const wchar_t* kxfPath)
{
    return host::Guarded(0, [&] {
        return kxcomn::PartDrawingFileKind(dxfPath != nullptr ? dxfPath : L"",
                                           kxfPath != nullptr ? kxfPath : L"");
    });
}

void KXComn_GetKxfNameFromDxfName(const wchar_t* dxfPath, std::wstring* kxfPath)
{
    if (dxfPath == nullptr || kxfPath == nullptr)
        return;
    host::Guarded(0, [&] {
        *kxfPath = kxcomn::FigureFileOf(dxfPath);
        return 0;
    });
}

}  // extern "C"
