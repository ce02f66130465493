// The wiring legend (mode 3 of the placement context): the header, the pattern name and one
// sample row per pattern row built into the preview block, the rows the drawing uses, and the
// legend placed where the user points or where the legend it replaces stood.
#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/patterns/wiring_pattern.h"
#include "AddIn/WireMark/placement/draw_josu.h"
#include "AddIn/WireMark/placement/legend_settings.h"
#include "AddIn/WireMark/placement/mark_helpers.h"
#include "AddIn/WireMark/placement/route_break.h"
#include "AddIn/WireMark/placement/route_pieces.h"
#include "AddIn/WireMark/placement/symbol_block.h"
#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <filesystem>
#include <system_error>

namespace wiremark {

namespace {

constexpr wchar_t kLegendApp[] = L"KX_WIREMARK";
constexpr wchar_t kRacewayName[] = L"Raceway";
constexpr wchar_t kContinuous[] = L"Continuous";
// Start of the first text in block coordinates, for x and y alike; unlike the distances below it
// is not multiplied by globalScale.
constexpr double kLegendOrigin = -100.0;

// Only the linetype is set on the line itself; weight and colour follow the layer.
std::unique_ptr<host::Line> SampleLine(const host::Point3d& a, const host::Point3d& b,
                                       const std::wstring& linetype, const std::wstring& layer)
{
    auto line = std::make_unique<host::Line>(a, b);
    hostutil::SetEntityLayer(*line, layer);
    hostutil::SetEntityLinetype(*line, linetype);
    (void)line->SetLineWeight(host::LineWeight::ByLayer);
    (void)line->SetColorIndex(kByLayerColour);
    return line;
}

// Uses the error_code overload, so a path that cannot be queried counts as absent instead of
// throwing.
bool FileExists(const std::wstring& path)
{
    std::error_code error;
    return std::filesystem::exists(host::PathArg(path).Resolve(), error);
}

}  // namespace

}  // namespace wiremark

// Serves the header and the pattern name as well as the rows. The point is the left end at half
// the text's height, which puts a size text level with its sample line. Height and width factor
// come from members that BuildLegend fills, so it must have read the settings first.
std::unique_ptr<host::Text> CDrawJosu::AddLegendSizeText(const std::wstring& text,
                                                         const host::Point3d& at)
{
    auto entity = std::make_unique<host::Text>(at, text, globalScale * legendTextHeight);
    (void)entity->SetWidthFactor(legendWidthFactor);
    (void)entity->SetHorizontalMode(host::TextHorzMode::Left);
    (void)entity->SetVerticalMode(host::TextVertMode::Middle);
    (void)entity->SetAlignmentPoint(at);
    hostutil::SetEntityLayer(*entity, KXANNO_LAYER);
    (void)entity->SetColorIndex(wiremark::kByLayerColour);
    (void)entity->SetLineWeight(host::LineWeight::ByLayer);
    return entity;
}

// Works downwards with y as a cursor: each text or row is placed at y, then y drops by its height
// and a gap. The settings go into members first because AddLegendSizeText and DrawLegendRow read
// them from there.
bool CDrawJosu::BuildLegend(host::BlockRecord& block)
{
    using namespace wiremark;
    const LegendSettings settings = ReadLegendSettings();
    legendTextHeight = settings.textHeight;
    legendTextWidth = settings.textWidth;
    // Text width is stored as a length, while the text entity wants a ratio: width 2.4 at height
    // 3.0 gives 0.8. A height of 0 takes 1.0 to avoid the division.
    legendWidthFactor = settings.textHeight != 0.0 ? settings.textWidth / settings.textHeight : 1.0;
    legendRouteLength = settings.routeLength;
    legendLineSpacing = settings.lineSpacing;
    legendHeader = settings.header;
    legendWithPatternName = settings.withPatternName;
    legendUsedOnly = settings.usedOnly;
    const double g = globalScale;
    const double x = kLegendOrigin;
    double y = kLegendOrigin;
    (void)block.AppendEntity(AddLegendSizeText(legendHeader, {x, y, 0}));
    // With g 1, text height 3 and spacing 4, the header stands at -100 and the pattern name at
    // -105, and the first row at -112. Without the pattern name the first row stands at -107.
    y -= g * legendTextHeight;
    if (legendWithPatternName && pattern != nullptr) {
        y -= g * legendLineSpacing * 0.5;
        (void)block.AppendEntity(
            AddLegendSizeText(host::Format(L"（%s）", pattern->name.c_str()), {x, y, 0}));
        y -= g * legendTextHeight;
    }
    y -= g * legendLineSpacing;
    // Without a pattern the legend is the header alone, which still counts as built.
    if (pattern == nullptr)
        return true;
    // FindUsedRows takes a reference to an array of exactly 100, so kPatternRowCount has to stay
    // 100 or both must change together.
    std::array<bool, kPatternRowCount> shown{};
    if (legendUsedOnly) {
        if (!FindUsedRows(shown))
            return false;
    } else {
        shown.fill(true);
    }
    const std::wstring symbolFolder =
        kxcomn::ReadSystemFolder() + L"\\" + LoadText(res::kSymbolFolder) + L"\\";
    for (int i = 0; i < kPatternRowCount; ++i) {
        const PatternRow& row = pattern->rows[static_cast<std::size_t>(i)];
        // The first row without a size text ends the table, even if later rows are filled.
        // FindPatternRow stops at the same place, so both see the same rows.
        if (row.sizeText.empty())
            break;
        // An unused row is passed over before y moves, so it leaves no gap in the legend.
        if (!shown[static_cast<std::size_t>(i)])
            continue;
        std::vector<std::unique_ptr<host::Entity>> sample;
        const std::wstring path =
            row.symbolFile.empty() ? std::wstring() : symbolFolder + row.symbolFile;
        // When the symbol cannot be inserted the row loses its sample, but its size text is still
        // written and y still advances.
        if (DrawLegendRow(row.linetype, {x, y, 0}, path, sample))
            for (std::unique_ptr<host::Entity>& entity : sample)
                (void)block.AppendEntity(std::move(entity));
        (void)block.AppendEntity(
            AddLegendSizeText(row.sizeText, {x + g * legendRouteLength * 0.01 + g * 2, y, 0}));
        y -= g * (legendTextHeight + legendLineSpacing);
    }
    return true;
}

// Builds the lines first, then inserts the symbol as a temporary reference, explodes it and cuts
// the lines with its outline. Everything stays in local lists until the explode has succeeded, so
// a failure leaves out as it was.
bool CDrawJosu::DrawLegendRow(int linetypeIndex, const host::Point3d& at,
                              const std::wstring& symbolFile,
                              std::vector<std::unique_ptr<host::Entity>>& out)
{
    using namespace wiremark;
    const double g = globalScale;
    std::wstring linetype;
    // A missing name list or an index outside it leaves the name empty, and the row is then drawn
    // as one continuous line.
    if (linetypeNames != nullptr && linetypeIndex >= 0 &&
        static_cast<std::size_t>(linetypeIndex) < linetypeNames->size())
        linetype = (*linetypeNames)[static_cast<std::size_t>(linetypeIndex)];
    const bool raceway = host::EqualCaseless(linetype, kRacewayName);
    if (linetype.empty() || raceway)
        linetype = kContinuous;
    const std::wstring legendLayer = LoadText(res::kLegendLayer);
    const double length = g * legendRouteLength * 0.01;
    std::vector<std::unique_ptr<host::Entity>> lines;
    // A raceway is drawn as two parallel lines, 0.4 apart at g 1; other routes get one line at the
    // row's height.
    for (const double dy : raceway ? std::vector<double>{-0.2, 0.2} : std::vector<double>{0.0})
        lines.push_back(SampleLine({at.x, at.y + g * dy, 0}, {at.x + length, at.y + g * dy, 0},
                                   linetype, legendLayer));
    // A row with no symbol, or whose drawing is not on disk, is complete with its plain lines and
    // counts as success.
    if (symbolFile.empty() || !FileExists(symbolFile)) {
        for (auto& line : lines)
            out.push_back(std::move(line));
        return true;
    }
    const std::optional<std::wstring> name = ImportSymbolBlock(symbolFile);
    std::unique_ptr<host::BlockReference> reference;
    const double scale = g * 0.01;
    // The symbol stands on the first (for a raceway the lower) line, at its middle.
    const host::Point3d middle(at.x + length / 2, at.y + (raceway ? -0.2 * g : 0.0), 0);
    const bool made = name && hostutil::MakeInsert(reference, *name, middle, 0.0,
                                                   host::Scale3d(scale, scale, scale)) ==
                                  hostutil::InsertMaking::Made;
    std::vector<std::unique_ptr<host::Entity>> symbol;
    const bool exploded = made && reference->Explode(symbol) == host::Status::Ok;
    // The temporary insert goes before its block is erased. The exploded entities are separate
    // objects and remain usable; the erase also runs after a failed explode, so the import is
    // cleaned up either way.
    reference.reset();
    if (name)
        (void)hostutil::EraseBlockIfUnused(*name);
    if (!exploded)
        return false;
    // The lines give way where the symbol's outline crosses them.
    std::vector<std::unique_ptr<host::Entity>> outline;
    // Entities on KXHIDE_LAYER form the outline. They are cloned because the symbol list keeps
    // owning the originals, which the last loop then skips.
    for (const std::unique_ptr<host::Entity>& entity : symbol)
        if (entity->Layer() == KXHIDE_LAYER)
            outline.push_back(std::unique_ptr<host::Entity>(
                static_cast<host::Entity*>(entity->Clone().release())));
    std::vector<std::unique_ptr<host::Entity>> pieces;
    // If the clipping reports false, the uncut lines are kept.
    if (ClipLinesBySymbol(outline, lines, pieces))
        lines = std::move(pieces);
    for (auto& line : lines)
        out.push_back(std::move(line));
    for (std::unique_ptr<host::Entity>& entity : symbol) {
        // The outline serves only for cutting and never reaches the legend.
        if (entity->Layer() == KXHIDE_LAYER)
            continue;
        hostutil::SetEntityLayer(*entity, KXANNO_LAYER);
        (void)entity->SetColorIndex(kByLayerColour);
        (void)entity->SetLineWeight(host::LineWeight::ByLayer);
        (void)entity->SetLinetype(L"ByLayer");
        out.push_back(std::move(entity));
    }
    return true;
}

// Walks model space and maps each wiring run, raceway or floor duct to a pattern row by its
// linetype and size text. Several runs may hit the same row; it is simply set again.
bool CDrawJosu::FindUsedRows(std::array<bool, 100>& used)
{
    using namespace wiremark;
    // Cleared before the early exits, so a false result also means no flag is set.
    used.fill(false);
    const host::Database* drawing = host::WorkingDatabase();
    if (drawing == nullptr || pattern == nullptr)
        return false;
    auto modelSpace = host::OpenForRead<host::BlockRecord>(drawing->ModelSpaceId());
    if (!modelSpace)
        return false;
    // The ids are copied out and model space is closed before the entities are opened one by one.
    const host::ObjectIdList entities = modelSpace->EntityIds();
    modelSpace.Close();
    bool any = false;
    CAttributeData attributes;
    for (const host::ObjectId id : entities) {
        if (!hostutil::HasXData(id, L"KX_LINK") && !hostutil::HasXData(id, L"KX_ATTR"))
            continue;
        const int kind = RouteKindOf(id);
        // Pipe routes count only when they are raceways or floor ducts; both are then looked up
        // under the name Raceway, whatever linetype the entity has.
        const bool raceway = kind == kPipeRoute && (IsRaceway(id) || IsFloorDuct(id));
        if (kind != kWiringRoute && !raceway)
            continue;
        std::wstring linetype;
        {
            // The inner scope ends the read access before the data and attribute lookups below.
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            linetype = raceway ? std::wstring(kRacewayName) : reference->Linetype();
        }
        const std::optional<host::StringList> count = hostutil::XDataStrings(id, L"KX_WIREJOSU");
        const std::wstring symbol = count && !count->empty() ? count->front() : std::wstring();
        const std::wstring size = attributes.GetValueAttID(id, L"S002");
        if (symbol.empty() && size.empty())
            continue;
        const int row = FindPatternRow(linetype, symbol, size);
        if (row >= 0) {
            used[static_cast<std::size_t>(row)] = true;
            any = true;
        }
    }
    return any;
}

// The size must match exactly, while the linetype ignores case. An empty size never matches, since
// the loop ends at the first row without one. If rows 2 and 5 share linetype and size, the answer
// is 2.
int CDrawJosu::FindPatternRow(const std::wstring& linetype, const std::wstring& /*symbol*/,
                              const std::wstring& size)
{
    // Rows are matched on linetype and size; the symbol names are not compared, so that a row
    // also counts as used where its marks were replaced by size texts.
    if (pattern == nullptr)
        return -1;
    for (int i = 0; i < wiremark::kPatternRowCount; ++i) {
        const wiremark::PatternRow& row = pattern->rows[static_cast<std::size_t>(i)];
        if (row.sizeText.empty())
            break;
        std::wstring rowLinetype;
        // An index outside the list leaves the name empty, so a raceway matches only if the list
        // itself has a Raceway entry that the row points to.
        if (linetypeNames != nullptr && row.linetype >= 0 &&
            static_cast<std::size_t>(row.linetype) < linetypeNames->size())
            rowLinetype = (*linetypeNames)[static_cast<std::size_t>(row.linetype)];
        if (host::EqualCaseless(rowLinetype, linetype) && row.sizeText == size)
            return i;
    }
    return -1;
}

// During the drag, commit is false and only the preview moves; the drawing is touched on the
// commit alone.
int CDrawJosu::PlaceLegend(host::Entity* preview, host::ObjectId oldLegend,
                           const host::Point3d& point, bool commit)
{
    auto* reference = host::Cast<host::BlockReference>(preview);
    if (reference == nullptr)
        return -1;
    (void)reference->SetPosition(point);
    if (!commit)
        return 1;
    if (!oldLegend.IsNull())
        if (auto old = host::OpenForWrite<host::Entity>(oldLegend))
            (void)old->Erase();
    // A copy is added because the preview still belongs to the caller.
    std::unique_ptr<host::BlockReference> placed(
        static_cast<host::BlockReference*>(reference->Clone().release()));
    hostutil::SetEntityLayer(*placed, wiremark::LoadText(wiremark::res::kLegendLayer));
    host::ObjectId id;
    // On failure the copy is still owned here and is freed on return; after success ownership must
    // be given up, or the added entity would be deleted. placedLegend is set only in that case.
    if (KxComn_addEntity(placed.get(), &id) != 0)
        return 1;
    (void)placed.release();
    placedLegend = id;
    (void)hostutil::WriteXDataStrings(id, wiremark::kLegendApp, {noteProject, notePattern});
    return 1;
}
