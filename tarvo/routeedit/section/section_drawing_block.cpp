// Section drawings read into blocks, once per file or for every piece.
#include "tarvo/common/routines/product_drawing.h"
#include "tarvo/routeedit/section/section_drawing_block.h"

#include "hostutil/blocks.h"
#include "hostutil/entities.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/pipe/common/part_file_insert.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <optional>
#include <vector>

namespace {

// Turns a section drawing file into a block of the requested name and hands back a new reference
// to it at the origin. A setting chooses between two ways. The cached way reads the file once into
// a marked block and copies that block for each request. The direct way reads the file each time,
// and may fall back to a drawing without the view suffix, whose contents are then stretched in y.
// Both need the requested block name free, so the entry point clears an existing block first.
constexpr wchar_t kCachedSectionMark[] = L"$_$_$KXCE";
constexpr int kDxfDrawing = 1;  // KxceComn_FindPartDrawing: found as ".dxf"

// No value covers a missing working database, an unreadable block table and an unknown name alike.
std::optional<host::ObjectId> SectionBlockIdOf(const std::wstring& name)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return std::nullopt;
    auto table = host::OpenForRead<host::BlockTable>(db->BlockTableId());
    if (!table)
        return std::nullopt;
    auto id = table->GetId(name);
    if (!id)
        return std::nullopt;
    return *id;
}

// The drawing read into the working drawing as the block name, its code layers moved onto the
// program's layers. 1 when it cannot be read (why, when given, gets the reader's reason naming
// the file), -1 when it cannot be made a block.
int ReadSectionDrawingAsBlock(const std::wstring& path, const std::wstring& name, std::wstring* why)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    // On failure nothing has been put into the working drawing yet, so the caller can report and
    // stop.
    auto read = tarvo::ReadProductDrawing(path);
    if (!read) {
        if (why != nullptr)
            *why = read.error().message;
        return 1;
    }
    (void)PipeComn_PrepareCodeLayers(*read);
    return db->Insert(name, *read) ? 0 : -1;
}

std::unique_ptr<host::BlockReference> SectionReferenceAtOrigin(const std::wstring& block, int& made)
{
    host::BlockReference* reference = nullptr;
    made = ApiComn_CreateInsert(&reference, block.c_str(), host::Point3d(), 0.0, 1, 1, 1);
    // The raw pointer from the call is owned from here on; made carries its result and must be
    // checked along with the pointer.
    return std::unique_ptr<host::BlockReference>(reference);
}

bool SectionDrawingExists(const std::wstring& path)
{
    // A drawing found in another format counts as missing here.
    return KxceComn_FindPartDrawing(path) == kDxfDrawing;
}

// The name without its last "-" and what follows up to the extension ("PUMP-A-03.dxf" gives
// "PUMP-A.dxf"); none when there is no hyphen before the extension.
std::optional<std::wstring> WithoutViewSuffix(const std::wstring& path)
{
    const std::size_t dot = path.rfind(L'.');
    const std::size_t hyphen = path.rfind(L'-');
    const std::size_t folder = path.find_last_of(L"\\/");
    // A hyphen must lie in the file name itself: "lib-2/PUMP.dxf" has one only in its folder and
    // gives none.
    if (dot == std::wstring::npos || hyphen == std::wstring::npos || hyphen > dot ||
        (folder != std::wstring::npos && hyphen < folder))
        return std::nullopt;
    return path.substr(0, hyphen) + path.substr(dot);
}

// The reference's block replaced by its contents stretched in y by factor.
int StretchSectionBlock(host::BlockReference& reference, double factor)
{
    // The scale is set only so that exploding yields contents already stretched. With factor 2, an
    // entity point at y 50 comes out at y 100.
    if (reference.SetScaleFactors(host::Scale3d(1, factor, 1)) != host::Status::Ok)
        return -1;
    std::vector<std::unique_ptr<host::Entity>> parts;
    if (reference.Explode(parts) != host::Status::Ok)
        return -1;
    auto record = host::OpenForWrite<host::BlockRecord>(reference.BlockRecordId());
    if (!record)
        return -1;
    // The old contents may go only now, after the explode has made the stretched copies from them.
    // The definition itself is changed, so this relies on the block having been read for this one
    // request.
    for (host::ObjectId member : record->EntityIds())
        if (auto entity = host::OpenForWrite<host::Entity>(member))
            (void)entity->Erase();
    for (auto& part : parts)
        if (!record->AppendEntity(std::move(part)))
            return -1;
    // The scale goes back to 1 because the stretch now sits in the definition; left at the factor,
    // it would be applied twice.
    return reference.SetScaleFactors(host::Scale3d(1, 1, 1)) == host::Status::Ok ? 0 : -1;
}

int InsertCachedSectionDrawing(std::unique_ptr<host::BlockReference>& reference,
                               const std::wstring& path, const std::wstring& blockName,
                               std::wstring* why)
{
    const std::wstring cacheName = tarvo::section::CachedSectionBlockName(path);
    // A block already in the drawing under the cache name is used as it is, and the file is not
    // read again.
    std::optional<host::ObjectId> cache = SectionBlockIdOf(cacheName);
    if (!cache) {
        // The reader's code is passed on unchanged, so a file that cannot be read returns 1 here,
        // while the direct way turns it into -1.
        if (const int read = ReadSectionDrawingAsBlock(path, cacheName, why); read != 0)
            return read;
        cache = SectionBlockIdOf(cacheName);
        if (!cache)
            return -1;
    }
    // The reference is made to a copy, so the cached block stays untouched for later requests.
    host::ObjectId copy;
    if (KxComn_Copy_Block(*cache, blockName.c_str(), &copy, 1) != 0)
        return -1;
    int made = 0;
    reference = SectionReferenceAtOrigin(blockName, made);
    return made;
}

int InsertDirectSectionDrawing(std::unique_ptr<host::BlockReference>& reference,
                               const std::wstring& path, double yFactor,
                               const std::wstring& blockName, std::wstring* why)
{
    std::wstring drawing = path;
    bool fallback = false;
    // The suffix is dropped only when the exact drawing is missing: without "PUMP-A-03.dxf",
    // "PUMP-A.dxf" is tried.
    if (!SectionDrawingExists(drawing)) {
        const std::optional<std::wstring> plain = WithoutViewSuffix(drawing);
        if (!plain || !SectionDrawingExists(*plain)) {
            if (why != nullptr)
                *why = drawing + L": not found" + (plain ? L", nor " + *plain : L"");
            return -1;
        }
        drawing = *plain;
        fallback = true;
    }
    if (ReadSectionDrawingAsBlock(drawing, blockName, why) != 0)
        return -1;
    int made = 0;
    reference = SectionReferenceAtOrigin(blockName, made);
    if (made != 0 || !reference)
        return -1;
    // yFactor matters only for the fallback drawing; an exact match keeps its own height.
    if (fallback && StretchSectionBlock(*reference, yFactor) != 0)
        return -1;
    return 0;
}

}  // namespace

namespace tarvo::section {

std::wstring CachedSectionBlockName(const std::wstring& path)
{
    // "lib/PUMP-A.dxf" gives "PUMP-A$_$_$KXCE": the folder and the extension are cut, and the mark
    // sets the cache block apart from the requested names.
    std::wstring name = path;
    if (const std::size_t folder = name.find_last_of(L"\\/"); folder != std::wstring::npos)
        name.erase(0, folder + 1);
    if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos)
        name.erase(dot);
    return name + kCachedSectionMark;
}

}  // namespace tarvo::section

int InsertSectionDrawingBlock(std::unique_ptr<host::BlockReference>& reference,
                              const std::wstring& path, double yFactor,
                              const std::wstring& blockName, std::wstring* why)
{
    // The old reference is let go before its block may be erased, and the caller holds null if a
    // later step fails before making a new one.
    reference.reset();
    if (SectionBlockIdOf(blockName))
        (void)ApiComn_BlockErase(blockName.c_str());
    std::wstring direct;
    (void)KxComn_readEnvConfig(direct, L"ボス直付");
    // The direct way needs "ON" in capitals somewhere in the setting; an empty or different value
    // takes the cached way, which does not use yFactor.
    if (direct.find(L"ON") == std::wstring::npos)
        return InsertCachedSectionDrawing(reference, path, blockName, why);
    return InsertDirectSectionDrawing(reference, path, yFactor, blockName, why);
}
