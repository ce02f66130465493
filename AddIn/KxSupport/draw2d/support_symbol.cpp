/*
 * Draws the plan part of a placed support: its lines go into an anonymous block with one reference
 * in model space, its label directly into model space. The horizontal and vertical entries differ
 * in how they lay out the points and which pairs they join, then share DrawSymbol. That makes the
 * layers, the label, the block, the reference and the route link in this order. Each entity added
 * to model space has its id appended to the caller's list, which GroupEntities later turns into
 * one group. Nothing is rolled back on failure, so entities added by earlier steps stay in the
 * drawing and in the list.
 */
#include "AddIn/KxSupport/draw2d/support_symbol.h"

#include "AddIn/KxSupport/defs/definition_files.h"
#include "AddIn/KxSupport/draw2d/route_link.h"
#include "AddIn/KxSupport/draw2d/support_layout.h"
#include "AddIn/KxSupport/geom/drawing_tables.h"
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/members/vertical_corners.h"
#include "AddIn/KxSupport/route/route_queries.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"

#include <cmath>
#include <memory>

namespace kxsupport {

namespace {

using P = PlacementRecord;
// With this colour index a label entity shows the colour of its layer, so the settings' colour
// affects the symbol lines only.
constexpr int kByLayer = 256;

// Heights are dropped here: the polyline's vertices are 2D, whatever z the layout left in the
// points.
std::unique_ptr<host::Polyline> PlanLine(const host::Point3d& from, const host::Point3d& to)
{
    auto line = std::make_unique<host::Polyline>();
    (void)line->AddVertexAt(0, {from.x, from.y});
    (void)line->AddVertexAt(1, {to.x, to.y});
    return line;
}

// The settings' width, colour and linetype, each where it is set.
void StyleSymbolLine(host::Polyline& line, const Symbol2DSettings& settings, double width)
{
    (void)line.SetLayer(kSymbolLayer);
    if (width != 0.0)
        (void)line.SetConstantWidth(width);
    if (settings.colour != 0)
        (void)line.SetColorIndex(settings.colour);
    if (!settings.linetype.empty())
        (void)line.SetLinetype(settings.linetype);
}

// The pairs of points the symbol's lines join.
using LinePairs = std::vector<std::pair<size_t, size_t>>;

bool AppendLabelEntity(std::unique_ptr<host::Entity> entity, MemberIds& ids)
{
    (void)entity->SetLayer(kLabelLayer);
    (void)entity->SetColorIndex(kByLayer);
    host::ObjectId id;
    if (!AppendToModelSpace(std::move(entity), id))
        return false;
    // Listed only once the entity is in the drawing, so the list holds no id of a failed append.
    ids.push_back(id);
    return true;
}

std::unique_ptr<host::Text> LabelText(const host::Point3d& at, const std::wstring& text,
                                      double height, host::ObjectId style)
{
    // Centred text is placed by its alignment point rather than its start position, so the point
    // is set again after the two modes.
    auto label = std::make_unique<host::Text>(at, text, height, 0.0);
    (void)label->SetTextStyleId(style);
    (void)label->SetHorizontalMode(host::TextHorzMode::Center);
    (void)label->SetVerticalMode(host::TextVertMode::Middle);
    (void)label->SetAlignmentPoint(at);
    return label;
}

bool EnsureSupportLayers()
{
    // Both layers must exist before any entity is put on them by name, because the results of the
    // later SetLayer calls are not checked.
    for (const wchar_t* layer : {kSymbolLayer, kLabelLayer}) {
        host::ObjectId id;
        if (!EnsureLayer(layer, id)) {
            host::PrintF(L"\n画層(%s)の作成に失敗しました。", std::wstring(layer));
            return false;
        }
    }
    return true;
}

// A reference to the block at the position, on the symbol layer, in model space.
bool InsertSymbol(host::ObjectId block, const host::Point3d& position, host::ObjectId& reference)
{
    auto entity = std::make_unique<host::BlockReference>(position, block);
    (void)entity->SetLayer(kSymbolLayer);
    host::Database* db = host::WorkingDatabase();
    // Without a database this yields an empty handle, so that case and a failed open share the
    // message below.
    auto space = db ? host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId())
                    : decltype(host::OpenForWrite<host::BlockRecord>(host::ObjectId{})){};
    if (!space) {
        host::Print(L"\nBlockTableRecordのｵｰﾌﾟﾝに失敗しました。");
        return false;
    }
    auto added = space->AppendEntity(std::move(entity));
    if (!added)
        return false;
    reference = *added;
    return true;
}

// The steps both kinds of symbol share once their layout is done.
bool DrawSymbol(host::ObjectId route, const SupportDefinition& definition,
                const PlacementRecord& placement, const LinePairs& lines,
                const Symbol2DSettings& settings, int symbolDirection, MemberIds& ids,
                host::ObjectId& symbol)
{
    if (!EnsureSupportLayers())
        return false;
    const kxcomn::CurrentDocumentWriteLock lock;
    const host::Point3d origin = placement.points[P::kOrigin];
    // The block's origin and the insertion point are both the support's origin, so the lines
    // appear exactly at the coordinates the layout computed.
    auto block = std::make_unique<host::BlockRecord>(L"*U");
    (void)block->SetOrigin(origin);
    for (const auto& [from, to] : lines) {
        auto line = PlanLine(placement.points[from], placement.points[to]);
        StyleSymbolLine(*line, settings, settings.lineWeight);
        (void)block->AppendEntity(std::move(line));
    }
    // The label goes straight into model space, not into the block, so its ids come before the
    // symbol's in the list.
    if (!DrawLabel(definition, placement, settings, ids))
        return false;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    host::ObjectId blockId;
    {
        // The inner scope closes the block table before InsertSymbol opens model space for
        // writing.
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return false;
        auto added = table->Add(std::move(block));
        if (!added)
            return false;
        blockId = *added;
    }
    host::ObjectId reference;
    if (!InsertSymbol(blockId, origin, reference))
        return false;
    // The link needs the reference's id, so it can only follow the insertion. Its result is held
    // back until the symbol has been handed out and listed.
    const bool linked = LinkToRoute(reference, route, definition, placement, symbolDirection);
    symbol = reference;
    ids.push_back(reference);
    return linked;
}

}  // namespace

LabelSizes LabelSizesOf(const Symbol2DSettings& settings, double drawingScale)
{
    LabelSizes sizes;
    sizes.radius = settings.radius != 0.0 ? settings.radius : 5.0;
    sizes.lineLength = settings.lineLength != 0.0 ? settings.lineLength : 500.0;
    // The fallback uses the radius before scaling, since both are scaled below. With all settings
    // 0 and scale 50 the radius is 250, the text height 2.5 * 50 = 125 and the line length stays
    // 500.
    sizes.textHeight = settings.textHeight != 0.0 ? settings.textHeight : sizes.radius / 2.0;
    sizes.radius *= drawingScale;
    sizes.textHeight *= drawingScale;
    return sizes;
}

bool DrawLabel(const SupportDefinition& definition, const PlacementRecord& placement,
               const Symbol2DSettings& settings, MemberIds& ids)
{
    const host::Point3d& one = placement.points[P::kLineEndA];
    const host::Point3d& two = placement.points[P::kLineEndB];
    bool oneIsAnchor = one.x > two.x;
    // Ends less than 0.001 apart in x count as vertical, so rounding noise cannot pick the end:
    // for (100.0004, 0) and (100, 300) the upper one is the anchor, although the other has the
    // larger x.
    if (std::fabs(one.x - two.x) < 0.001)
        oneIsAnchor = one.y > two.y;
    const host::Point3d anchor = oneIsAnchor ? one : two;
    const host::Point3d other = oneIsAnchor ? two : one;
    double angle = 0.0;
    (void)PlanAngle(other, anchor, angle);
    const LabelSizes sizes = LabelSizesOf(settings, DrawingScale());

    // The angle runs from the other end to the anchor, so the leader continues the support line
    // outwards. With length 500 and radius 250 the circle's centre lies 750 beyond the anchor and
    // the leader stops at its edge.
    const host::Point3d lineEnd = PolarPoint(anchor, angle, sizes.lineLength);
    const host::Point3d centre = PolarPoint(lineEnd, angle, sizes.radius);
    if (!AppendLabelEntity(PlanLine(anchor, lineEnd), ids))
        return false;
    if (!AppendLabelEntity(
            std::make_unique<host::Circle>(centre, host::Vector3d(0, 0, 1), sizes.radius), ids))
        return false;
    // The divider stays level whatever way the support line runs.
    if (!AppendLabelEntity(std::make_unique<host::Line>(PolarPoint(centre, 0.0, sizes.radius),
                                                        PolarPoint(centre, kPi, sizes.radius)),
                           ids))
        return false;
    host::ObjectId style;
    // An unset font or an unknown style name falls back to the drawing's current text style.
    if (settings.font.empty() || !FindTextStyle(settings.font, style))
        if (host::Database* db = host::WorkingDatabase())
            style = db->CurrentTextStyle();
    // Each text is centred halfway between the level divider and the circle's edge: 125 above and
    // below the centre for radius 250.
    const host::Point3d upper = PolarPoint(centre, kHalfPi, sizes.radius / 2.0);
    const host::Point3d lower = PolarPoint(centre, -kHalfPi, sizes.radius / 2.0);
    if (!AppendLabelEntity(LabelText(upper, definition.supportNumber, sizes.textHeight, style), ids))
        return false;
    return AppendLabelEntity(LabelText(lower, definition.supportType, sizes.textHeight, style),
                             ids);
}

// The definition is a copy that takes the route's size, while the placement is the caller's own,
// so the computed line ends go back to it.
bool DrawHorizontalSymbol(host::ObjectId route, SupportDefinition definition,
                          PlacementRecord& placement, MemberIds& ids, host::ObjectId& symbol)
{
    symbol = {};
    // Returns before the layout, so a non-standard support's placement keeps the points it came
    // with.
    if (definition.nonStandard)
        return true;
    const Symbol2DSettings settings = Read2DSettings(DefinitionFolder());
    int symbolDirection = 0;
    if (!LayoutSymbol(route, definition, placement, false, symbolDirection))
        return false;
    return DrawSymbol(route, definition, placement, {{P::kLineEndA, P::kLineEndB}}, settings,
                      symbolDirection, ids, symbol);
}

bool DrawVerticalSymbol(host::ObjectId route, SupportDefinition definition,
                        PlacementRecord& placement, MemberIds& ids, host::ObjectId& symbol)
{
    symbol = {};
    if (definition.nonStandard)
        return true;
    const Symbol2DSettings settings = Read2DSettings(DefinitionFolder());
    if (!VerticalCorners(route, definition, placement))
        return false;
    // Points 1 to 8 are the ends of four separate lines. DrawLabel reads only points 1 and 2, so
    // the label hangs on the first of them. The 0 passes no wall side to the link.
    return DrawSymbol(route, definition, placement, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}, settings, 0,
                      ids, symbol);
}

bool GroupEntities(const MemberIds& ids)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    const kxcomn::CurrentDocumentWriteLock lock;
    host::ObjectId groupId;
    {
        auto groups = host::OpenForWrite<host::Dictionary>(db->GroupDictionaryId());
        if (!groups)
            return false;
        // The key "*" asks the dictionary for an anonymous name, so groups of different supports
        // do not replace one another.
        auto added = groups->SetAt(L"*", std::make_unique<host::Group>(L"", true));
        if (!added)
            return false;
        groupId = *added;
    }
    // The group is opened by id only after the dictionary has been closed at the end of the scope
    // above.
    auto group = host::OpenForWrite<host::Group>(groupId);
    if (!group)
        return false;
    // The first id that is refused ends the loop; the group stays in the drawing with the members
    // added so far.
    for (host::ObjectId id : ids)
        if (group->Append(id) != host::Status::Ok)
            return false;
    return true;
}

}  // namespace kxsupport
