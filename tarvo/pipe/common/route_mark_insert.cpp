// Route-mark and material piece drawings (".dwg" names, read from the ".dxf" beside them) made
// into blocks of the working drawing, straight from the file or through the side database.
#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/common/side_database.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/pipe/common/part_members.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

constexpr int kUnreadable = 1;
constexpr int kFailed = -1;
// A route-mark or material drawing is a symbol of a few kilobytes; a file past this is no such
// drawing (a damaged copy grown by its own entities), and reading it at every piece would stall
// the drag.
constexpr std::uintmax_t kMostDrawingBytes = 4u * 1024 * 1024;
constexpr wchar_t kNoPieceLeft[] = L"; no route-mark piece is made of it";

const host::Scale3d kUnitScale(1.0, 1.0, 1.0);

// The file a read of path opens: for a ".dwg" name the ".dxf" beside it.
std::filesystem::path DrawingFileOf(const std::wstring& path)
{
    std::filesystem::path file = host::PathArg(path).Resolve();
    const std::wstring extension = host::ToUpperWide(host::PathToText(file.extension()));
    if (extension == L".DWG" || extension == L".DWT")
        file.replace_extension(".dxf");
    return file;
}

// Whether the drawing's file is no larger than a route-mark drawing can be; said once otherwise.
bool HasDrawingSize(const std::wstring& path)
{
    const std::filesystem::path file = DrawingFileOf(path);
    std::error_code ec;
    const std::uintmax_t bytes =
        std::filesystem::is_regular_file(file, ec) ? std::filesystem::file_size(file, ec) : 0;
    if (ec || bytes <= kMostDrawingBytes)
        return true;
    kxcomn::WarnDataOnce(host::Format(L"%s: %llu bytes, more than a route-mark drawing can be "
                                      L"(%llu)",
                                      host::PathToText(file),
                                      static_cast<unsigned long long>(bytes),
                                      static_cast<unsigned long long>(kMostDrawingBytes)) +
                         kNoPieceLeft);
    return false;
}

// The drawing of path read into a side database and prepared; none when it cannot be read,
// which is said once when the file is there (a missing one its caller tells, see
// MissingRouteMarkDrawing).
std::optional<host::Database> ReadPrepared(const std::wstring& path)
{
    if (!HasDrawingSize(path))
        return std::nullopt;
    auto read = host::dxf::Read(host::PathArg(path).Resolve());
    if (!read) {
        // A link that leads nowhere reads as no file, though its entry is there.
        if (!MissingRouteMarkDrawing(path))
            kxcomn::WarnDataOnce(
                (read.status() == host::Status::FileNotFound
                     ? host::PathToText(DrawingFileOf(path)) + L": is there but cannot be opened"
                     : read.error().message) +
                kNoPieceLeft);
        return std::nullopt;
    }
    (void)PipeComn_PrepareCodeLayers(read->db);
    (void)PipeComn_MoveToConnectPoint(read->db);
    return std::move(read->db);
}

// Whether the drawing can be read: the file itself or, for a ".dwg" name, the ".dxf" beside it.
bool DrawingExists(const std::wstring& path)
{
    std::filesystem::path file = host::PathArg(path).Resolve();
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec))
        return true;
    for (const char* extension : {".dxf", ".DXF"})
        if (std::filesystem::is_regular_file(file.replace_extension(extension), ec))
            return true;
    return false;
}

// The generic drawing a missing "X-NN.dwg" falls back to: the name without the part from its last
// "-" up to its last "."; none without both.
std::optional<std::wstring> GenericDrawing(const std::wstring& path)
{
    const std::size_t dot = path.rfind(L'.');
    const std::size_t hyphen = path.rfind(L'-', dot);
    if (dot == std::wstring::npos || hyphen == std::wstring::npos)
        return std::nullopt;
    const std::size_t folder = path.find_last_of(L"\\/");
    if (folder != std::wstring::npos && hyphen < folder)
        return std::nullopt;
    return path.substr(0, hyphen) + path.substr(dot);
}

// The block's entities stretched in y by dimension about the origin, as a reference scaled by
// (1, dimension, 1) shows them: each replaced by its stretched copy (arcs and circles become
// what a stretch makes of them). An entity that has no stretched form stays as it is.
void StretchInY(host::ObjectId block, double dimension)
{
    host::Matrix3d stretch = host::Matrix3d::Identity();
    stretch(1, 1) = dimension;
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    if (!record)
        return;
    for (const host::ObjectId id : record->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        auto copy = entity->TransformedCopy(stretch);
        if (!copy)
            continue;
        (void)entity->Erase();
        entity.Close();
        (void)record->AppendEntity(std::move(*copy));
    }
}

// Members on code layer "1" take the current layer, colour, linetype and line weight; those on
// "2" the current layer and colour, CONTINUOUS and the route line weight.
void StyleCodeLayerMembers(host::Database& db, host::ObjectId block)
{
    std::wstring layer;
    if (auto record = host::OpenForRead<host::LayerRecord>(db.CurrentLayer()))
        layer = record->Name();
    const int colour = tarvo::pipe::HeaderInt(db, L"CECOLOR", 256);
    const int weight = tarvo::pipe::HeaderInt(db, L"CELWEIGHT", -1);
    const std::wstring linetype = KxComn_GetCurCeltype();
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return;
    for (const host::ObjectId id : record->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        const bool one = entity->Layer() == L"1";
        if (!one && entity->Layer() != L"2")
            continue;
        (void)entity->SetLayer(layer);
        (void)entity->SetColorIndex(colour);
        (void)entity->SetLinetype(one ? linetype : std::wstring(L"CONTINUOUS"));
        (void)entity->SetLineWeight(one ? static_cast<host::LineWeight>(weight)
                                        : gblComn_lineWeight);
    }
}

// A reference at the origin, scale 1, to the named block with the route-mark member styles.
int RouteMarkReference(std::unique_ptr<host::BlockReference>& reference, const std::wstring& name)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || hostutil::MakeInsert(reference, name, host::Point3d(0, 0, 0), 0.0,
                                              kUnitScale) != hostutil::InsertMaking::Made) {
        reference.reset();
        return kFailed;
    }
    tarvo::pipe::TakeCurrentProperties(*reference, *db, 1);
    return 0;
}

// The cached branch: the drawing read once into the cache, copied into the working drawing under
// a free "RTM" name. 0 and the block; 1 unreadable; -1 otherwise.
int RouteMarkThroughCache(host::Database& cache, const std::wstring& path, host::ObjectId& block,
                          std::wstring& name)
{
    host::Database* db = host::WorkingDatabase();
    const auto free = hostutil::FreeBlockName(L"RTM", 4);
    if (db == nullptr || !free)
        return kFailed;
    name = *free;
    auto cached = tarvo::pipe::CachedDrawingBlock(cache, path);
    if (!cached) {
        auto read = ReadPrepared(path);
        if (!read)
            return kUnreadable;
        auto made =
            cache.Insert(tarvo::pipe::PartCacheBlockName(tarvo::pipe::PartCacheKey(path)), *read);
        if (!made)
            return kFailed;
        cached = *made;
    }
    const auto inserted = tarvo::pipe::CopyBlockInto(cache, *cached, *db, name);
    if (!inserted)
        return kFailed;
    block = *inserted;
    return 0;
}

}  // namespace

std::optional<std::wstring> MissingRouteMarkDrawing(const std::wstring& path)
{
    // The entry itself, not what a link leads to: a link that leads nowhere is there and
    // unreadable, which the read says.
    const std::filesystem::path file = DrawingFileOf(path);
    std::error_code ec;
    if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found)
        return std::nullopt;
    return host::PathToText(file);
}

int PipeComn_LoadRouteMarkBlock(const std::wstring& path, host::ObjectId* block, std::wstring* name,
                                double dimension)
{
    host::Database* db = host::WorkingDatabase();
    const auto free = hostutil::FreeBlockName(L"RTM", 4);
    if (db == nullptr || !free)
        return kFailed;
    if (name != nullptr)
        *name = *free;
    std::wstring drawing = path;
    bool generic = false;
    if (!DrawingExists(drawing)) {
        const auto fallback = GenericDrawing(path);
        if (!fallback || !DrawingExists(*fallback))
            return kFailed;
        drawing = *fallback;
        generic = true;
    }
    auto read = ReadPrepared(drawing);
    if (!read)
        return kUnreadable;
    auto made = db->Insert(name != nullptr ? std::wstring(L"*U") : *free, *read);
    if (!made)
        return kFailed;
    if (generic)
        StretchInY(*made, dimension);
    StyleCodeLayerMembers(*db, *made);
    if (block != nullptr)
        *block = *made;
    return 0;
}

int PipeComn_InsertRouteMarkFromDwg(std::unique_ptr<host::BlockReference>& reference,
                                    const std::wstring& path, double dimension)
{
    reference.reset();
    host::ObjectId block;
    std::wstring name;
    if (host::Database* cache = tarvo::SideDatabase().get()) {
        if (const int status = RouteMarkThroughCache(*cache, path, block, name); status != 0)
            return status;
        return RouteMarkReference(reference, name);
    }
    if (PipeComn_LoadRouteMarkBlock(path, &block, nullptr, dimension) != 0)
        return kFailed;
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return kFailed;
    name = record->Name();
    record.Close();
    return RouteMarkReference(reference, name);
}

int PipeComn_ReloadRouteMarkFromDwg(host::ObjectId* block, const std::wstring& path,
                                    double dimension)
{
    host::ObjectId made;
    std::wstring name;
    if (host::Database* cache = tarvo::SideDatabase().get()) {
        if (const int status = RouteMarkThroughCache(*cache, path, made, name); status != 0)
            return status;
    } else {
        if (PipeComn_LoadRouteMarkBlock(path, &made, &name, dimension) != 0)
            return kFailed;
        if (hostutil::WriteXDataStrings(made, kKxElementApp, host::StringList{name}) !=
            hostutil::XDataWrite::Written)
            return kFailed;
    }
    if (block != nullptr)
        *block = made;
    return 0;
}

std::unique_ptr<host::BlockReference> PipeComn_LoadRoutePieceDwg(const std::wstring& path)
{
    host::Database* db = host::WorkingDatabase();
    const auto name = hostutil::FreeBlockName(L"RT", 4);
    if (db == nullptr || !name)
        return nullptr;
    auto read = ReadPrepared(path);
    if (!read)
        return nullptr;
    auto made = db->Insert(*name, *read);
    if (!made)
        return nullptr;
    if (auto record = host::OpenForRead<host::BlockRecord>(*made))
        for (const host::ObjectId id : record->EntityIds())
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                if (entity->Layer() == L"1" || entity->Layer() == L"2")
                    (void)entity->SetLayer(L"0");
    std::unique_ptr<host::BlockReference> reference;
    if (hostutil::MakeInsert(reference, *name, host::Point3d(0, 0, 0), 0.0, kUnitScale) !=
        hostutil::InsertMaking::Made)
        return nullptr;
    return reference;
}
