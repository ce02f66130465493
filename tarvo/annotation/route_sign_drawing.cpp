// The drawing of the route-sign dialog: every item's sign at the cursor's foot on its piece (or
// on the common axis line), into the preview block while the cursor moves and into the pieces'
// own blocks, with the two halves of the line, on the accepted point.
#include "tarvo/annotation/route_sign_dialog.h"

#include "tarvo/annotation/anno_geometry.h"
#include "tarvo/annotation/part_records.h"
#include "tarvo/annotation/route_sign_items.h"
#include "tarvo/annotation/route_signs.h"
#include "tarvo/annotation/route_symbols.h"
#include "tarvo/annotation/size_drawing.h"

#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

namespace annotation = tarvo::annotation;

constexpr int kSignByLayerColour = 256;
constexpr int kSignByBlockColour = 0;

// Falls back to 1.0 when the scale cannot be read or is not positive, so the sizes multiplied by
// it do not collapse to zero.
double SignDrawingScale()
{
    double scale = 0.0;
    return KxComn_GetScale(&scale) == 0 && scale > 0.0 ? scale : 1.0;
}

double SignDistance2D(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

host::Point3d SignMinus(const host::Point3d& p, const host::Point3d& o)
{
    return {p.x - o.x, p.y - o.y, p.z - o.z};
}

// The route's own properties the preview shows its sign with.
struct RouteLook {
    int colour = 0;
    std::wstring linetype;
    host::LineWeight weight = host::LineWeight::ByLayer;
    std::wstring layer;
    // The piece's insertion point. DrawItem subtracts it from world points to get the coordinates
    // of the piece's block.
    host::Point3d origin;
};

// Copies the values out and closes the reference on return, so DrawItem can open the same piece
// for writing afterwards.
std::optional<RouteLook> ReadRouteLook(host::ObjectId route)
{
    auto reference = host::OpenForRead<host::BlockReference>(route);
    if (!reference)
        return std::nullopt;
    return RouteLook{reference->ColorIndex(), reference->Linetype(), reference->GetLineWeight(),
                     reference->Layer(), reference->Position()};
}

// Where the item's sign sits for the cursor point: the foot on its line extent, or where the
// axis line through the point meets it; the stored position when there is none.
host::Point3d SignPoint(const RouteSignItem& item, const host::Point3d& cursor,
                        const SignDialogValues& values)
{
    host::Point3d at;
    // Both helpers report a hit with 0 and fill the point. Any other result falls back to the
    // item's stored position, so a sign has a place even when the cursor's line misses the extent.
    const int missed =
        values.axisAlign != 0
            ? IntersectWithAxisLine(item.lineStart, item.lineEnd, cursor, values.axis == 1, at)
            : PerpendicularFoot(item.lineStart, item.lineEnd, cursor, at);
    return missed == 0 ? at : item.position;
}

// The sign's elements at point (block or drawing coordinates) for row text and row values.
annotation::SignElements MakeElements(const std::wstring& text, const host::Point3d& at,
                                      double angle, double symbolScale, double textSize,
                                      bool reversed)
{
    const double s = SignDrawingScale();
    const int kind = annotation::RouteSymbolKind(text);
    // The width is measured at the finished height, textSize times the drawing scale, because
    // MakeSignElements multiplies the bare textSize by the same scale for a text. The two must
    // stay in step or the gap no longer fits the text. Symbols get their gap from their shape and
    // need no width.
    const double width = kind == 0 ? annotation::MeasureTextWidth(text, at, textSize * s) : 0.0;
    // Symbols take the row's scale; texts do not.
    return annotation::MakeSignElements(text, kind, at, angle, kind == 0 ? s : s * symbolScale,
                                        textSize, width, !reversed);
}

void EraseIds(std::initializer_list<host::ObjectId> ids)
{
    // Null ids are normal here: an item without a second half or without a picked sign passes
    // them. An entity that cannot be opened is passed over and the rest are still erased.
    for (const host::ObjectId id : ids)
        if (!id.IsNull())
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
}

std::unique_ptr<host::Line> ByBlockLine(const host::Point3d& a, const host::Point3d& b,
                                        const std::wstring& layer)
{
    // By-block colour, linetype and weight let the line follow the properties of the piece's
    // reference, while the layer is set explicitly from the piece.
    auto line = std::make_unique<host::Line>(a, b);
    (void)line->SetLayer(layer);
    (void)line->SetColorIndex(kSignByBlockColour);
    (void)line->SetLinetype(L"ByBlock");
    (void)line->SetLineWeight(host::LineWeight::ByBlock);
    return line;
}

// The two halves either side of the gap e-f on the extent g-h, each running as g-h runs.
std::vector<std::pair<host::Point3d, host::Point3d>> Halves(const host::Point3d& e,
                                                           const host::Point3d& f,
                                                           const host::Point3d& g,
                                                           const host::Point3d& h)
{
    std::vector<std::pair<host::Point3d, host::Point3d>> halves;
    // Pairs each gap edge with the end on its own side so that the halves do not cross the gap.
    // With g at x 0, h at 10, e at 6 and f at 4, e is the farther from g, which gives e-h and f-g.
    if (SignDistance2D(e, g) < SignDistance2D(f, g))
        halves = {{e, g}, {f, h}};
    else
        halves = {{e, h}, {f, g}};
    // In that example f-g runs against g-h and is turned into g-f. LocateLines relies on both
    // halves running the same way when it later sorts them to the two sides of the sign.
    for (auto& [from, to] : halves)
        if (!RuleComn_isDirection(from, to, g, h, false))
            std::swap(from, to);
    return halves;
}

// Draws at the point as given, without the shift by the piece's position that DrawItem makes.
// Colour, linetype and weight are set on the entities themselves from the look, since the preview
// block is not the piece and cannot pass on the piece's properties.
void PreviewItem(host::BlockReference& preview, const RouteSignItem& item, const RouteLook& look,
                 const std::wstring& text, const host::Point3d& at, double scale,
                 double textSize, bool reversed)
{
    annotation::SignElements elements =
        MakeElements(text, at, item.angle, scale, textSize, reversed);
    for (auto& [element, kind] : elements.elements) {
        (void)element->SetColorIndex(look.colour);
        (void)element->SetLinetype(L"CONTINUOUS");
        (void)element->SetLineWeight(static_cast<host::LineWeight>(0));
        AnnoPlace_Emit(preview, std::move(element), false);
    }
    const host::Vector3d u(std::cos(item.angle), std::sin(item.angle), 0.0);
    // The loop above has moved the entities out, but halfGap is a plain number of the structure
    // and is still valid. The line drawn from it spans the gap itself, in the route's linetype.
    const double x = elements.halfGap;
    auto gap = std::make_unique<host::Line>(
        host::Point3d(at.x + x * u.x, at.y + x * u.y, at.z),
        host::Point3d(at.x - x * u.x, at.y - x * u.y, at.z));
    (void)gap->SetColorIndex(look.colour);
    (void)gap->SetLinetype(look.linetype);
    (void)gap->SetLineWeight(look.weight);
    AnnoPlace_Emit(preview, std::move(gap), false);
}

// Draws the item's sign (or, for an empty text, its whole line again) into its piece's block.
void DrawItem(const RouteSignItem& item, const RouteLook& look, const std::wstring& text,
              const host::Point3d& at, double scale, double textSize, bool reversed)
{
    auto reference = host::OpenForWrite<host::BlockReference>(item.route);
    if (!reference)
        return;
    // The reference is needed only for its block id, and it is closed before the entities inside
    // that block are erased and the definition is opened for writing.
    const host::ObjectId block = reference->ReferencedBlockId();
    reference.Close();
    // Clears the line or halves and the old sign elements found by LocateLines. It has to come
    // before the new ones are added, or the old line would run on through the gap.
    EraseIds({item.lineA, item.lineB, item.picked, item.second});
    const host::Point3d& o = look.origin;
    host::ObjectIdList marked;
    std::vector<int> kinds;
    {
        // This scope closes the definition before the records are written and the block is
        // refreshed below, both of which work from ids.
        auto definition = host::OpenForWrite<host::BlockRecord>(block);
        if (!definition)
            return;
        // An empty text means no sign: one unbroken line goes back over the full extent, from
        // outer end to outer end.
        if (text.empty()) {
            (void)definition->AppendEntity(
                ByBlockLine(SignMinus(item.lineStart, o), SignMinus(item.lineEnd, o), look.layer));
        } else {
            annotation::SignElements elements =
                MakeElements(text, SignMinus(at, o), item.angle, scale, textSize, reversed);
            const int* weights = RouteSignLineWeights().weight;
            for (auto& [element, kind] : elements.elements) {
                (void)element->SetLayer(KXRTSIGN_LAYER);
                (void)element->SetColorIndex(kSignByLayerColour);
                (void)element->SetLinetype(L"ByLayer");
                (void)element->SetLineWeight(static_cast<host::LineWeight>(weights[kind]));
                // Id and kind are stored together and only when the append succeeds, so the two
                // lists keep matching indexes for the loop after the scope.
                if (auto id = definition->AppendEntity(std::move(element))) {
                    marked.push_back(*id);
                    kinds.push_back(kind);
                }
            }
            const host::Vector3d u(std::cos(item.angle), std::sin(item.angle), 0.0);
            const double x = elements.halfGap;
            // The gap edges are worked out in world coordinates because lineStart and lineEnd are
            // world points. The piece's position is subtracted only when each half is created,
            // whereas the sign elements were built in block coordinates from the start.
            const host::Point3d e(at.x + x * u.x, at.y + x * u.y, at.z);
            const host::Point3d f(at.x - x * u.x, at.y - x * u.y, at.z);
            for (const auto& [from, to] : Halves(e, f, item.lineStart, item.lineEnd))
                (void)definition->AppendEntity(
                    ByBlockLine(SignMinus(from, o), SignMinus(to, o), look.layer));
        }
    }
    // The record marks the element as part of a sign. IsPlainLine and LocateLines look for it the
    // next time the piece is picked, so an element without it would be taken for ordinary drawing.
    for (std::size_t i = 0; i < marked.size(); ++i)
        (void)WriteLineSymbolRecord(marked[i], kinds[i]);
    (void)RuleComn_blockRefresh(item.route);
    // keepLink is set when other sign elements remain on the piece. The text in the link then
    // stays as it is.
    if (!item.keepLink)
        (void)SetLinkField3(item.route, text);
}

}  // namespace

void AnnotationSign::DrawSigns(host::BlockReference& preview, const host::Point3d& point,
                               bool final)
{
    // The layer must exist before DrawItem puts sign elements on it. The preview sets no layer, so
    // it does without.
    if (final)
        (void)KxComn_createLayer(KXRTSIGN_LAYER.c_str(), nullptr);
    // The last preview is removed in both modes, so on the accepted point it does not stay on top
    // of the final signs. When clearing fails, nothing is drawn.
    if (!AnnoPlace_ClearPreview(preview))
        return;
    const auto& items = RouteSignItems();
    for (std::size_t t = 0; t < items.size(); ++t) {
        const RouteSignItem& item = *items[t];
        // The row values are read only below kRouteSignRows, which keeps the index inside the
        // dialog's ten rows for longer item lists.
        const bool shown = t < kRouteSignRows;
        const std::wstring text = shown ? m_values.texts[t] : std::wstring();
        // An empty text is skipped only while previewing. On the final call it goes on to
        // DrawItem, which removes the old sign and closes the line again.
        if (text.empty() && !final)
            continue;
        const double rowScale = shown ? host::WtoF(m_values.scales[t]) : 0.0;
        // A scale that is not above zero counts as 1.0, so a cleared or zero entry does not shrink
        // the symbol to nothing.
        const double scale = rowScale > 0.0 ? rowScale : 1.0;
        const bool reversed = shown && m_values.reversed[t] != 0;
        // A piece that cannot be read is left out and the other items are still drawn.
        const std::optional<RouteLook> look = ReadRouteLook(item.route);
        if (!look)
            continue;
        const host::Point3d at = SignPoint(item, point, m_values);
        if (final)
            DrawItem(item, *look, text, at, scale, m_values.textSize, reversed);
        else
            PreviewItem(preview, item, *look, text, at, scale, m_values.textSize, reversed);
    }
}
