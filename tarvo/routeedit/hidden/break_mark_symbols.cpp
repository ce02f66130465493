// Reading, preparing and merging the break-mark symbol drawings.
#include "tarvo/routeedit/hidden/break_mark_symbols.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/routines/plane_polygons.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/block_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/product_drawing.h"
#include "tarvo/routeedit/hidden/hide_marks.h"

#include "hostutil/blocks.h"
#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/matrix.h"
#include "host/geom/scale3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <numbers>
#include <optional>
#include <system_error>
#include <utility>

namespace {

// The stretch of a "Z" symbol's side lines, in drawing scales (3 mm on paper).
constexpr double kBreakStretchPerScale = 3.0;
// A symbol is a few lines, copied into every route piece it marks: a drawing larger than this is
// no symbol (a hand edit repeated its contents) and is not read.
constexpr std::uintmax_t kMostBreakSymbolBytes = 1024 * 1024;
// Starts with a semicolon because it continues a sentence: ReadBreakSymbol appends it to its size
// warning and also hands it to ReadProductDrawing for the failures found there.
constexpr wchar_t kBreakMarkNotDrawn[] = L"; the break mark is not drawn";

// The symbol's drawing file: the ".dxf" beside the ".dwg" name.
std::filesystem::path BreakSymbolDrawingFile(const std::wstring& path)
{
    std::filesystem::path file = host::NormalizePath(path);
    file.replace_extension(L".dxf");
    return file;
}

// The entities of the drawing's model space of a type the host does not know (a record name a
// hand edit damaged) are said once, naming the drawing, and passed over.
void DropUnknownBreakSymbolEntities(host::Database& drawing, const std::wstring& file)
{
    // The ids are copied out first and the model space is closed again, so the erasing below does
    // not change a container that is being walked. If the space does not open, the list stays
    // empty and nothing is dropped.
    host::ObjectIdList members;
    if (auto space = host::OpenForRead<host::BlockRecord>(drawing.ModelSpaceId()))
        members = space->EntityIds();
    for (const host::ObjectId id : members) {
        // The typed open doubles as the filter: an entity of a known type yields nothing here and
        // stays in the drawing.
        auto unknown = host::OpenForWrite<host::OpaqueEntity>(id);
        if (!unknown)
            continue;
        // The warning comes before the erase because it reads the type name from the entity
        // itself.
        kxcomn::WarnDataOnce(file + L": an entity of the unknown type \"" + unknown->DxfTypeName() +
                             L"\"; it is left out of the break mark");
        (void)unknown->Erase();
    }
}

// The symbol drawing for a mark; nullopt, said once with the file and why, when it is too large
// for a symbol or does not read.
std::optional<host::Database> ReadBreakSymbol(const std::wstring& path)
{
    const std::filesystem::path file = BreakSymbolDrawingFile(path);
    const std::wstring name = host::PathToText(file);
    std::error_code error;
    // A missing file counts as 0 bytes, so it passes the size test and is left to
    // ReadProductDrawing to deal with.
    const std::uintmax_t bytes =
        std::filesystem::is_regular_file(file, error) ? std::filesystem::file_size(file, error) : 0;
    // A file of exactly 1,048,576 bytes is still read. One of 1,572,864 bytes is refused and
    // reported as 1.5 MB.
    if (!error && bytes > kMostBreakSymbolBytes) {
        kxcomn::WarnDataOnce(host::Format(L"%s: %.1f MB, more than a break-mark symbol drawing "
                                          L"holds (1 MB)",
                                          name, static_cast<double>(bytes) / (1024.0 * 1024.0)) +
                             kBreakMarkNotDrawn);
        return std::nullopt;
    }
    // Unknown entities are dropped while the drawing is still a separate database, before
    // PlaceBreakSymbol inserts it, so they do not reach the block.
    std::optional<host::Database> drawing = tarvo::ReadProductDrawing(path, kBreakMarkNotDrawn);
    if (drawing)
        DropUnknownBreakSymbolEntities(*drawing, name);
    return drawing;
}

bool BreakMarkQmTool()
{
    return tarvo::Contains(tarvo::ReadOption(L"QMTOOL"), L"ON");
}

}  // namespace

std::wstring BreakMarkSymbolFolder()
{
    const std::wstring system = tarvo::SystemFolder();
    // Without this test an unreadable system folder would give a path beginning at the root of the
    // drive. Callers can test for the empty string instead.
    if (system.empty())
        return {};
    return system + L"\\破断記号\\";
}

// Plain joining: folder must already end in a backslash, as BreakMarkSymbolFolder returns it.
std::wstring BreakMarkSymbolPath(const std::wstring& folder, const std::wstring& symbol)
{
    return folder + symbol + L".dwg";
}

// Either extension is enough. The ".dwg" name is tried first, and its extension is then swapped
// for ".dxf" on the same path.
bool HasBreakMarkSymbol(const std::wstring& folder, const std::wstring& symbol)
{
    std::filesystem::path drawing = host::NormalizePath(BreakMarkSymbolPath(folder, symbol));
    if (host::PathExists(drawing))
        return true;
    drawing.replace_extension(L".dxf");
    return host::PathExists(drawing);
}

std::wstring SingleLineBreakSymbol(int markType)
{
    switch (markType) {
    case 1:
        return L"P";
    case 2:
        return L"H";
    default:
        return L"S";
    }
}

bool IsSingleLineRoutePiece(host::ObjectId id)
{
    std::array<wchar_t, 1024> buffer{};
    // A failed name lookup becomes an empty name, which fails the prefix test below and so gives
    // false.
    const std::wstring name =
        KxComn_GetIDByBlockName(id, buffer.data()) == 0 ? std::wstring(buffer.data()) : L"";
    // "RT05" goes on to the KX_ATTR test, while "RTM05" is refused by name. The extended data is
    // read last, just for names that pass.
    return name.starts_with(L"RT") && !name.starts_with(L"RTM") &&
           hostutil::HasXData(id, L"KX_ATTR");
}

std::wstring BreakRouteLinkKind(host::ObjectId route)
{
    const auto link = hostutil::XDataStrings(route, L"KX_LINK");
    if (!link || link->empty())
        return {};
    // A record starting "2|7" gives "2". DoubleLineBreakSymbol compares the field as text, so "02"
    // would not count as kind 2.
    const host::StringList fields = host::Split(link->front(), L"|");
    return fields.empty() ? std::wstring() : fields.front();
}

std::wstring DoubleLineBreakSymbol(host::ObjectId route, bool hiddenLineCommands,
                                   const std::wstring& fallback)
{
    const std::wstring kind = BreakRouteLinkKind(route);
    if (kind == L"1")
        return L"D";
    if (kind == L"2") {
        CAttributeData attributes;
        std::wstring shape = attributes.GetValueAttID(route, L"S016");
        // S041 is consulted just when S016 is empty. A filled S016 other than "KAKU" settles on
        // "D" without looking further.
        if (shape.empty())
            shape = attributes.GetValueAttID(route, L"S041");
        return host::EqualCaseless(shape, L"KAKU") ? L"Z" : L"D";
    }
    if (kind == L"4" && hiddenLineCommands && tarvo::Settings().ormundCustomer)
        return L"Z";
    return fallback;
}

// Changes the block definition itself, so it has to run after the drawing is inserted under
// blockName and before a reference to it is exploded; PlaceBreakSymbol keeps that order.
int BreakMark_PrepareSymbol(const std::wstring& blockName, double stretchScale,
                            host::ObjectId route)
{
    host::Database* db = host::WorkingDatabase();
    if (!db)
        return -1;
    host::ObjectId block;
    {
        auto table = host::OpenForRead<host::BlockTable>(db->BlockTableId());
        if (!table)
            return -1;
        auto id = table->GetId(blockName);
        if (!id)
            return -1;
        block = *id;
    }
    double scale = 1.0;
    (void)KxComn_GetScale(&scale);
    // With drawing scale 50 and stretchScale 2 the stretch is 3 × 50 ÷ 2 = 75. A reference
    // inserted at scale 2 enlarges that to 150, which is 3 mm on paper at 1:50. A stretchScale of
    // zero or less gives 0, and the lines keep their drawn length.
    const double stretch = stretchScale > 0.0 ? kBreakStretchPerScale * scale / stretchScale : 0.0;
    // Stays unset for a null route or one that does not open; the entities then keep the colours
    // they were drawn with.
    std::optional<int> colour;
    if (!route.IsNull())
        if (auto entity = host::OpenForRead<host::Entity>(route))
            colour = entity->ColorIndex();
    host::ObjectIdList members;
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        if (!record)
            return -2;
        members = record->EntityIds();
    }
    for (const host::ObjectId id : members) {
        // An entity that does not open ends the walk with -2, and the ones before it keep their
        // changes.
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            return -2;
        if (stretch != 0.0)
            if (auto* line = dynamic_cast<host::Line*>(entity.get())) {
                // The new end is built from the start alone, so the line becomes vertical and its
                // drawn length no longer counts. Repeating the step with the same stretch gives
                // the same line.
                const bool up = line->Layer() == L"2";
                if (up || line->Layer() == L"4")
                    (void)line->SetEnd(line->Start() +
                                       host::Vector3d(0.0, up ? stretch : -stretch, 0.0));
            }
        if (colour)
            (void)entity->SetColorIndex(*colour);
    }
    return 0;
}

int BreakMark_MergeIntoRoute(const host::BlockReference& mark, host::ObjectId route,
                             host::ObjectIdList* pieces)
{
    host::ObjectId block;
    host::Matrix3d move;
    {
        // The read of the route is closed at the end of this scope, before its block is opened for
        // writing. Both values needed from it are copied out.
        auto reference = host::OpenForRead<host::BlockReference>(route);
        if (!reference)
            return -1;
        block = reference->BlockRecordId();
        // Turned pieces too: the mark's pieces go through the inverse block transform.
        move = reference->BlockTransform().Inverse().value_or(host::Matrix3d());
    }
    // The exploded pieces are new objects owned by this list until they are appended to the
    // route's block.
    std::vector<std::unique_ptr<host::Entity>> parts;
    (void)mark.Explode(parts);
    host::Database* db = host::WorkingDatabase();
    // The layer has to exist before the pieces are put on it below.
    if (db)
        (void)host::FindOrAddLayer(*db, KXHIDEMARK_LAYER);
    const bool invisible = BreakMarkQmTool() && tarvo::GetHideMarkType() == tarvo::kNoHideMark;
    host::StringList cameFrom;
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        if (!record)
            return -1;
        for (std::unique_ptr<host::Entity>& part : parts) {
            // The layer must be noted before SetLayer overwrites it. Each name is kept once, for
            // the layer clean-up after the loop.
            const std::wstring layer = part->Layer();
            if (std::find(cameFrom.begin(), cameFrom.end(), layer) == cameFrom.end())
                cameFrom.push_back(layer);
            (void)part->SetColorIndex(0);
            (void)part->SetLayer(KXHIDEMARK_LAYER);
            (void)part->TransformBy(move);
            if (invisible)
                (void)part->SetVisible(false);
            // Ownership passes to the block here, so part must not be used afterwards. A piece
            // that is not appended is missing from pieces, and the result is still 0.
            auto id = record->AppendEntity(std::move(part));
            if (id && pieces)
                pieces->push_back(*id);
        }
    }
    (void)KxceComn_FindLayerIds(cameFrom);
    (void)RuleComn_blockRefresh(route);
    // The refresh steps follow the closing of the block, so they see the finished contents.
    PipeComn_UpdateDisplay();
    return 0;
}

BreakSymbolPlacing PlaceBreakSymbol(const std::wstring& folder, const std::wstring& symbol,
                                    double stretchScale, const host::Point3d& at,
                                    double rotationRad, double scale, host::ObjectId route,
                                    host::ObjectIdList* pieces, host::Extents3d* extents)
{
    // The buffer is both input and output: it goes in as the base name and comes back as the
    // unique name, which the insert, the preparation and the reference below all use.
    wchar_t name[256] = L"KXBREAK";
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || ApiComn_SpaceBlockName(name, 4) != 0)
        return BreakSymbolPlacing::FileUnreadable;
    const std::optional<host::Database> drawing =
        ReadBreakSymbol(BreakMarkSymbolPath(folder, symbol));
    if (!drawing || !db->Insert(name, *drawing))
        return BreakSymbolPlacing::FileUnreadable;
    (void)BreakMark_PrepareSymbol(name, stretchScale, route);
    std::unique_ptr<host::BlockReference> mark;
    if (hostutil::MakeInsert(mark, name, at, rotationRad, host::Scale3d(scale, scale, scale)) !=
            hostutil::InsertMaking::Made ||
        !mark)
        return BreakSymbolPlacing::NoReference;
    // Taken before the merge, while the mark still has drawing coordinates; merging moves its
    // pieces into the block's own. Without a box the caller's extents stay as they were, and they
    // are filled even when the merge then fails.
    if (extents)
        if (auto box = mark->GeomExtents())
            *extents = *box;
    return BreakMark_MergeIntoRoute(*mark, route, pieces) == 0 ? BreakSymbolPlacing::Placed
                                                               : BreakSymbolPlacing::NotMerged;
}

host::Point3d BreakMark_MidPoint(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

// The tolerance applies to each axis separately, so points 0.009 apart in both x and y still match
// although they lie about 0.013 apart. The height is ignored.
bool BreakMark_SamePoint2d(const host::Point3d& a, const host::Point3d& b)
{
    return std::fabs(a.x - b.x) < 0.01 && std::fabs(a.y - b.y) < 0.01;
}

bool BreakMark_IsInsidePolygon(const host::Point3d& p, const std::vector<host::Point3d>& outline)
{
    // A ray that reaches past every corner: the landed test then counts every edge to the right.
    double reach = 0.0;
    // No point of an edge is farther from p than the farther of its two corners, so the largest
    // corner distance covers the whole outline. A corner 3 across and 4 up from p needs a reach of
    // 5.
    for (const host::Point3d& corner : outline)
        reach = std::max(reach, std::hypot(corner.x - p.x, corner.y - p.y));
    return IsPointInPolygon(outline, p, reach);
}
