// The route symbol of a single-line pipe piece: the mark or text of its KX_LINK field 3 at the
// middle of the piece line, and the piece line broken around it.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/settings.h"
#include "tarvo/annotation/route_symbols.h"
#include "tarvo/annotation/text_entities.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/parts/route_piece_makers.h"
#include "tarvo/duct/parts/route_piece_makers_detail.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/extents.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using namespace tarvo::duct;
namespace annotation = tarvo::annotation;

// Puts the route symbol in the middle of a single-line piece and opens a gap in the piece line for
// it. ChgeComn_DrawRouteSymbol first works out everything in block coordinates, with the symbol
// entities held in memory, and can leave at any of these steps without having changed the drawing.
// Only then does it append the symbol and two shorter lines to the block, erase the old line, tag
// the symbol and refresh the piece. The gap width comes from the symbol itself, either from its
// measured text or from its shape.
constexpr int kByLayerColour = 256;
constexpr double kRouteSymbolDefaultTextSize = 2.5;

bool RouteSymbolsWanted()
{
    std::wstring value;
    (void)KxComn_readEnvConfig(value, L"複線→単線時経路記号");
    // Either of the two settings is enough, and each must be exactly ON.
    return value == L"ON" || tarvo::ReadOption(L"SINGLEIZE_MARK") == L"ON";
}

double RouteSymbolDrawingScale()
{
    double scale = 0.0;
    // A failed read, zero or a negative scale falls back to 1, so that text height and gap, which
    // are multiplied by it, do not collapse.
    return KxComn_GetScale(&scale) == 0 && scale > 0.0 ? scale : 1.0;
}

double RouteSymbolTextSize()
{
    const std::wstring file = tarvo::ConfigFile();
    if (file.empty())
        return kRouteSymbolDefaultTextSize;
    const std::optional<std::wstring> value = tarvo::ReadKey(file, L"経路記号", L"文字サイズ");
    // The size is the height before scaling: 2.5 at a scale of 50 is drawn 125 high. The default
    // stands in both for a missing file and for a missing key.
    return value ? host::WtoF(*value) : kRouteSymbolDefaultTextSize;
}

// The symbol follows its own layer in colour and linetype; only the line weight is set directly.
void StyleSymbolEntity(host::Entity& entity, int lineWeight)
{
    (void)entity.SetLayer(KXRTSIGN_LAYER);
    (void)entity.SetColorIndex(kByLayerColour);
    (void)entity.SetLinetype(L"ByLayer");
    (void)entity.SetLineWeight(static_cast<host::LineWeight>(lineWeight));
}

// The piece line: the first line of the block on the reference's layer or on "0".
struct PieceLine {
    // The id is kept so that the line can be erased later, when the handles used for the search
    // are closed.
    host::ObjectId id;
    host::Point3d start, end;  // block coordinates
    std::wstring layer;        // the reference's layer
};

std::optional<PieceLine> FindPieceLine(host::ObjectId piece, host::ObjectId& block)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return std::nullopt;
    block = reference->ReferencedBlockId();
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return std::nullopt;
    // The first match in block order wins. The result carries the reference's layer even when the
    // line was found on layer 0, so the two new lines move to the reference's layer.
    for (const host::ObjectId id : record->EntityIds()) {
        auto line = host::OpenForRead<host::Line>(id);
        if (line && (SameTextNoCase(line->Layer(), reference->Layer()) || line->Layer() == L"0"))
            return PieceLine{id, line->Start(), line->End(), reference->Layer()};
    }
    return std::nullopt;
}

// A text symbol's entity at middle, turned upright along the piece; halfGap gets half its
// measured width plus the scale.
std::unique_ptr<host::Entity> MakeSymbolText(const std::wstring& text, const host::Point3d& middle,
                                             double angleDeg, double scale, double& halfGap)
{
    const double height = RouteSymbolTextSize() * scale;
    std::unique_ptr<host::Entity> measure;
    // The text is first made without rotation, because extents are measured along the axes: a text
    // 40 wide and 10 high, turned by 90 degrees, would measure 10. This first entity serves only
    // for measuring and is freed on return.
    CreateTextEntity(measure, middle, text, 0.0, 5, height, -1.0, true);
    if (!measure)
        return nullptr;
    const auto extents = measure->GeomExtents();
    const double width = extents ? extents->Max().x - extents->Min().x : 0.0;
    // The scale adds a margin on each side: a width of 300 at scale 50 gives a half gap of 200.
    // Without extents the margin alone remains.
    halfGap = width / 2.0 + scale;
    std::unique_ptr<host::Entity> turned;
    CreateTextEntity(turned, middle, text,
                     annotation::RouteSymbolAngleDeg(angleDeg) * std::numbers::pi / 180.0, 5,
                     height, -1.0, true);
    return turned;
}

}  // namespace

void ChgeComn_DrawRouteSymbol(host::ObjectId piece)
{
    if (!RouteSymbolsWanted())
        return;
    std::wstring text;
    if (GetRouteSymbolText(piece, text) != 0 || text.empty())
        return;
    host::ObjectId blockId;
    const std::optional<PieceLine> line = FindPieceLine(piece, blockId);
    if (!line)
        return;
    const annotation::RouteSymbolWeights weights = LoadRouteSymbolWeights();
    const double scale = RouteSymbolDrawingScale();
    const int kind = annotation::RouteSymbolKind(text);

    // Only the plan direction counts. A piece whose ends differ in height alone has length 0 here
    // and gets no symbol, which also keeps the division for the unit vector away from zero.
    const host::Vector3d run(line->end.x - line->start.x, line->end.y - line->start.y, 0.0);
    const double length = run.Length();
    if (length <= 0.0)
        return;
    const host::Vector3d along(run.x / length, run.y / length, 0.0);
    const host::Point3d middle((line->start.x + line->end.x) / 2.0,
                               (line->start.y + line->end.y) / 2.0,
                               (line->start.z + line->end.z) / 2.0);
    // The angle comes out between -180 and 180 and is moved to the range from 0 to 360: a run
    // straight down is -90 and becomes 270.
    double angleDeg = std::atan2(run.y, run.x) * 180.0 / std::numbers::pi;
    if (angleDeg < 0.0)
        angleDeg += 360.0;

    std::vector<std::unique_ptr<host::Entity>> symbol;
    double halfGap = 0.0;
    // Kind 0 is written as text; the other kinds are built from arcs and lines, which bring their
    // own half gap.
    if (kind == 0) {
        if (auto entity = MakeSymbolText(text, middle, angleDeg, scale, halfGap))
            symbol.push_back(std::move(entity));
    } else {
        const annotation::RouteSymbolShape shape =
            annotation::MakeRouteSymbolShape(kind, middle, along, scale);
        halfGap = shape.halfGap;
        for (const annotation::RouteSymbolMark& mark : shape.marks) {
            if (mark.arc)
                symbol.push_back(
                    std::make_unique<host::Arc>(mark.a, host::Vector3d(0, 0, 1), mark.radius,
                                                mark.startDeg * std::numbers::pi / 180.0,
                                                mark.endDeg * std::numbers::pi / 180.0));
            else
                symbol.push_back(std::make_unique<host::Line>(mark.a, mark.b));
        }
    }
    // Too short a piece keeps its whole line and shows no symbol.
    if (symbol.empty() || length < 2.0 * halfGap + 10.0)
        return;

    // On a line from x = 0 to x = 1000 with a half gap of 200, the gap runs from 300 to 700. Such
    // a symbol needs a piece at least 410 long.
    const host::Point3d nearGap(middle.x - along.x * halfGap, middle.y - along.y * halfGap,
                                middle.z);
    const host::Point3d farGap(middle.x + along.x * halfGap, middle.y + along.y * halfGap,
                               middle.z);
    host::ObjectIdList symbolIds;
    {
        // When the block cannot be opened, the call ends with the old line still whole, as it is
        // erased only after this scope.
        auto block = host::OpenForWrite<host::BlockRecord>(blockId);
        if (!block)
            return;
        for (auto& entity : symbol) {
            StyleSymbolEntity(*entity, weights.weight[kind]);
            if (auto id = block->AppendEntity(std::move(entity)))
                symbolIds.push_back(*id);
        }
        for (const auto& [from, to] :
             {std::pair{line->start, nearGap}, std::pair{farGap, line->end}}) {
            // The ByBlock settings make both lines take linetype and weight from the reference,
            // which is where ApplyLinkLineStyle sets them.
            auto piecePart = std::make_unique<host::Line>(from, to);
            (void)piecePart->SetLayer(line->layer);
            (void)piecePart->SetColorIndex(0);
            (void)piecePart->SetLinetype(L"ByBlock");
            (void)piecePart->SetLineWeight(host::LineWeight::ByBlock);
            (void)block->AppendEntity(std::move(piecePart));
        }
    }
    if (auto old = host::OpenForWrite<host::Entity>(line->id))
        (void)old->Erase();
    // The tags are written by id once the block is closed; only the symbol's entities get them,
    // not the two line parts.
    for (const host::ObjectId id : symbolIds)
        (void)hostutil::WriteXDataStrings(id, L"KX_LSYMBOL", {std::to_wstring(kind)});
    (void)RuleComn_blockRefresh(piece);
    PipeComn_UpdateDisplay();
}
