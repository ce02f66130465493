// Blocks from drawing files on disk: one block of a file, a whole file as a block, a file's block
// flattened into a record, and a file's preview image. The working drawing's own blocks always
// win: a file never redefines a block the drawing has.
#include "hostutil/blocks.h"
#include "hostutil/blocks_core.h"

#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/dxf/drawing_preview.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/matrix.h"
#include "host/ui/image.h"
#include "host/ui/paint_scope.h"
#include "host/ui/canvas.h"
#include "host/ui/window_handle.h"
#include "hostutil/detail/block_support.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using hostutil::detail::BlockLookup;
using hostutil::detail::FindBlockId;

bool WorkingDrawingHas(const host::Database& db, std::wstring_view name)
{
    host::ObjectId id;
    return FindBlockId(db, name, id) == BlockLookup::Found;
}

host::Result<host::Database> ReadSideDatabase(std::wstring_view path)
{
    auto read = host::dxf::Read(host::NormalizePath(path));
    if (!read)
        return read.error();
    host::dxf::LogReadWarnings(read->warnings);
    return std::move(read->db);
}

// Entities with an extension dictionary take its contents along when copied.
void TreatExtensionDictionariesAsHard(const host::ObjectIdList& ids)
{
    for (host::ObjectId id : ids) {
        host::ObjectId dictionaryId;
        if (auto entity = host::OpenForRead<host::Entity>(id))
            dictionaryId = entity->ExtensionDictionary();
        if (dictionaryId.IsNull())
            continue;
        if (auto dictionary = host::OpenForWrite<host::Dictionary>(dictionaryId))
            dictionary->SetTreatElementsAsHard(true);
    }
}

int CopyFileBlockInto(host::Database& working, std::wstring_view path, std::wstring_view blockName,
                      std::optional<std::wstring_view> newName)
{
    const std::wstring targetName(newName.value_or(blockName));
    if (WorkingDrawingHas(working, blockName) || WorkingDrawingHas(working, targetName))
        return 4;
    auto side = ReadSideDatabase(path);
    if (!side)
        return host::ReportFailure(side.error(), 1);
    host::ObjectId block;
    if (FindBlockId(*side, blockName, block) != BlockLookup::Found)
        return 2;
    host::ObjectIdList ids;
    if (!hostutil::detail::ReadBlockEntities(block, ids))
        return 3;
    TreatExtensionDictionariesAsHard(ids);
    auto copy = side->Wblock(ids, host::Point3d::kOrigin);
    if (!copy)
        return host::ReportFailure(copy.error(), 5);
    // Nested blocks whose names the working drawing has keep the drawing's definitions: the
    // insert uses the existing records and never redefines them.
    auto inserted = working.Insert(targetName, *copy);
    if (!inserted)
        return host::ReportFailure(inserted.error(), 5);
    return 0;
}

// Appends copies of the block's entities, carried by transform, on layer "0"; nested references
// are replaced by their own block's entities. path holds the blocks being flattened, so a block
// that contains itself is not entered again.
void AppendFlattened(host::ObjectId block, const host::Matrix3d& transform,
                     host::BlockRecord& target, host::ObjectIdList& path)
{
    host::ObjectIdList ids;
    if (!hostutil::detail::ReadBlockEntities(block, ids))
        return;
    path.push_back(block);
    for (host::ObjectId id : ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        if (auto* reference = host::Cast<host::BlockReference>(
                static_cast<host::TypedObject*>(entity.get()))) {
            const host::ObjectId nested = reference->BlockRecordId();
            // The nested reference's own placement applies, so its entities land where the
            // reference showed them.
            const host::Matrix3d nestedTransform = transform * reference->BlockTransform();
            entity.Close();
            if (!nested.IsNull() && std::find(path.begin(), path.end(), nested) == path.end())
                AppendFlattened(nested, nestedTransform, target, path);
            continue;
        }
        std::unique_ptr<host::DbObject> clone = entity->Clone();
        entity.Close();
        auto* copy = host::Cast<host::Entity>(static_cast<host::TypedObject*>(clone.get()));
        if (copy == nullptr)
            continue;
        std::unique_ptr<host::Entity> owned(copy);
        clone.release();
        (void)owned->SetLayer(L"0");
        (void)owned->TransformBy(transform);
        (void)target.AppendEntity(std::move(owned));
    }
    path.pop_back();
}

}  // namespace

namespace hostutil {

FileBlockCopying CopyBlockFromFile(std::wstring_view path, std::wstring_view blockName,
                                   std::optional<std::wstring_view> newName)
{
    host::Database* working = detail::WorkingDb();
    if (working == nullptr)
        return FileBlockCopying::FileUnreadable;
    return static_cast<FileBlockCopying>(CopyFileBlockInto(*working, path, blockName, newName));
}

FileBlockMaking MakeBlockFromFile(std::wstring_view path, std::wstring_view blockName)
{
    host::Database* working = detail::WorkingDb();
    if (working == nullptr)
        return FileBlockMaking::NotInserted;
    auto side = ReadSideDatabase(path);
    if (!side) {
        (void)host::ReportFailure(side.error(), 0);
        return FileBlockMaking::FileUnreadable;
    }
    if (WorkingDrawingHas(*working, blockName))
        return FileBlockMaking::NotInserted;
    auto inserted = working->Insert(blockName, *side);
    if (!inserted) {
        (void)host::ReportFailure(inserted.error(), 0);
        return FileBlockMaking::NotInserted;
    }
    return FileBlockMaking::Made;
}

std::optional<BlockErasing> AppendBlockFromFile(host::BlockRecord& target, std::wstring_view path,
                                                std::wstring_view blockName,
                                                const std::optional<host::Point3d>& point)
{
    if (CopyBlockFromFile(path, blockName) != FileBlockCopying::Copied)
        return std::nullopt;
    host::Database* working = detail::WorkingDb();
    host::ObjectId block;
    if (working == nullptr || FindBlockId(*working, blockName, block) != BlockLookup::Found)
        return std::nullopt;
    host::Matrix3d transform;
    if (point) {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        if (record)
            transform = host::Matrix3d::Translation(*point - record->Origin());
    }
    host::ObjectIdList visiting;
    AppendFlattened(block, transform, target, visiting);
    return EraseBlockIfUnused(blockName);
}

bool ShowFilePreview(host::WindowHandle window, std::wstring_view path)
{
    auto bytes = host::dxf::ReadDrawingPreview(host::NormalizePath(path));
    if (!bytes || !bytes->has_value())
        return false;
    auto image = host::DecodeImage(**bytes);
    if (!image) {
        (void)host::ReportFailure(image.error(), 0);
        return false;
    }
    host::Canvas* canvas = host::BackingCanvas(window);
    if (canvas == nullptr)
        return false;
    canvas->DrawBitmap(window.ClientRect(), *image);
    return true;
}

}  // namespace hostutil

extern "C" {

HOSTUTIL_API int ApiComn_GetDwgByBlock(const wchar_t* path, const wchar_t* blockName,
                                       const wchar_t* newName)
{
    if (path == nullptr)
        return 1;
    if (blockName == nullptr)
        return 2;
    return host::Guarded(1, [&] {
        // No new name keeps the block's own.
        return static_cast<int>(hostutil::CopyBlockFromFile(
            path, blockName,
            newName != nullptr ? std::optional<std::wstring_view>(newName) : std::nullopt));
    });
}

HOSTUTIL_API int ApiComn_MakeDwgBlock(const wchar_t* path, const wchar_t* blockName)
{
    if (path == nullptr)
        return 1;
    if (blockName == nullptr)
        return 2;
    return host::Guarded(
        2, [&] { return static_cast<int>(hostutil::MakeBlockFromFile(path, blockName)); });
}

HOSTUTIL_API int ApiComn_AppendDwgByBlock(host::BlockRecord* target, const wchar_t* path,
                                          const wchar_t* blockName, const host::Point3d* point)
{
    if (target == nullptr || path == nullptr || blockName == nullptr)
        return 1;
    return host::Guarded(1, [&] {
        const auto erased = hostutil::AppendBlockFromFile(
            *target, path, blockName,
            point != nullptr ? std::optional<host::Point3d>(*point) : std::nullopt);
        return erased ? static_cast<int>(*erased) : 1;
    });
}

HOSTUTIL_API int ApiComn_DwgPreView(host::WindowHandle window, const wchar_t* path)
{
    if (path == nullptr)
        return -1;
    return host::Guarded(-1, [&] { return hostutil::ShowFilePreview(window, path) ? 0 : -1; });
}

}  // extern "C"
