/*
 * Draws one hover tip at a time on the drawing view and remembers which object it belongs to.
 * ShowHoverTip erases the old tip, reads the new one into a TipContent, lets the view handle its
 * posted messages and then draws outline, dimensions and text on the canvas. Reading comes before
 * drawing, so an object without a tip costs no canvas work. The remembered target and the drawn
 * flag live in one static state that ShowHoverTip, EraseHoverTip and HoverTarget share;
 * HoverTipFor reads the same content without touching it.
 */
#include "AddIn/KXToolAddIn/tooltips/hover_tip.h"

#include "AddIn/KXToolAddIn/app/hover_tables.h"
#include "AddIn/KXToolAddIn/app/message_filter.h"
#include "AddIn/KXToolAddIn/tooltips/hover_text.h"
#include "AddIn/KXToolAddIn/tooltips/hover_tip_drawing.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "ductform/model/entity_model.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/editor/document_view.h"
#include "host/editor/drawing_view.h"
#include "host/geom/matrix.h"
#include "host/ui/pump.h"
#include "host/ui/tool_tip.h"
#include "host/ui/windows.h"

#include <cstdlib>
#include <numbers>
#include <optional>
#include <vector>

namespace kxtool {

namespace {

constexpr wchar_t kNoConnectPoints[] = L"接続点がありません";
constexpr wchar_t kNoLengthPoints[] = L"全長点がありません";
constexpr host::Rgb kRouteOutline{255, 0, 0};

// The one hover tip on the view. Main thread only.
struct HoverState {
    // Set even when no tip could be drawn, so the same object is not read again until the target
    // changes or is erased.
    host::ObjectId target;
    // Tells EraseHoverTip whether there is anything to repaint away.
    bool drawn = false;
};

HoverState& ShownTip()
{
    static HoverState state;
    return state;
}

// What a tip shows of its object, read before anything is drawn.
struct TipContent {
    std::wstring text;
    int kind = -1;
    bool segment = false;  // a route segment: its block name begins "RT"
    std::wstring lengthText;
    // Filled for route segments; the first two points are the ends that get dimensioned.
    std::vector<host::Point3d> connects;
    std::vector<host::Point3d> lengths;
    host::Point3d insertion;
};

// Splits at "|" alone and takes the first match; empty when there is none.
std::wstring SecondFieldOf(const host::StringList& strings, std::wstring_view id)
{
    for (const std::wstring& text : strings) {
        const host::StringList fields = host::Split(text, L"|");
        if (fields.size() >= 2 && fields[0] == id)
            return fields[1];
    }
    return {};
}

// The part's marks on the layer; none when the layer holds none (the stand-ins a route piece
// gets from its other layer or its insertion point are no marks of this one).
std::vector<host::Point3d> MarksOn(host::ObjectId part, const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    if (KxComn_GetConnectPoint(id, points, layer.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

std::optional<TipContent> ReadTip(host::ObjectId object)
{
    const std::optional<HoverBlock> block = ReadHoverBlock(object);
    if (!block)
        return std::nullopt;
    TipContent tip;
    const HoverTables& tables = LoadedHoverTables();
    ParameterTexts parameters(tables.attributeParameters);
    tip.text = HoverTipText(tables, parameters, *block);
    // This test comes before the point checks, so a segment without hover-tip text gets no tip,
    // not even the sentence about its points.
    if (tip.text.empty())
        return std::nullopt;
    tip.kind = block->kind;
    tip.segment = block->blockName.starts_with(L"RT");
    if (auto reference = host::OpenForRead<host::BlockReference>(object))
        tip.insertion = reference->Position();
    if (!tip.segment)
        return tip;
    // A missing S304 gives an empty string, which converts to 0 and shows as "0"; 1250.50 shows as
    // "1250.5".
    const double length = std::wcstod(SecondFieldOf(block->dataStrings, L"S304").c_str(), nullptr);
    tip.lengthText = host::Format(L"%.*g", 15, length);
    tip.connects = MarksOn(object, KXCONECT_LAYER);
    tip.lengths = MarksOn(object, KXLENGTH_LAYER);
    if (tip.connects.size() < 2)
        tip.text = kNoConnectPoints;
    // When both kinds of points are missing, this later sentence replaces the first.
    if (tip.lengths.size() < 2)
        tip.text = kNoLengthPoints;
    return tip;
}

host::Rgb ViewBackground()
{
    const std::optional<host::WindowClass> view = host::FindWindowClass(host::kDrawingViewClass);
    // White is assumed when the window class gives no background.
    return view && view->background ? *view->background : host::Rgb{255, 255, 255};
}

// The block's depth across its route: the height of a copy turned so the route runs along x.
double DepthAcross(host::ObjectId object, double angleDeg, const host::Point3d& about)
{
    auto entity = host::OpenForRead<host::Entity>(object);
    if (!entity)
        return 0.0;
    // A route at 30 degrees is turned by 150 to lie at 180, along x, so the y extent of the copy
    // is the depth; the object itself is not changed.
    const double turnRad = (180.0 - angleDeg) * std::numbers::pi / 180.0;
    auto copy = entity->TransformedCopy(host::Matrix3d::Rotation(turnRad, {0, 0, 1}, about));
    if (!copy)
        return 0.0;
    const auto extents = (*copy)->GeomExtents();
    return extents ? extents->Max().y - extents->Min().y : 0.0;
}

void DrawOutline(host::Canvas& canvas, host::ObjectId object, host::Rgb color, int widthPx)
{
    const auto makeGroup =
        kxaddin::MainExportAs<kxaddin::exports::MakeKXGroupFn>(L"KXAddinMakeKXGroup");
    if (!makeGroup)
        return;
    KXGroup* group = makeGroup(object, nullptr, nullptr);
    DrawGroupOutline(canvas, group, color, widthPx);
    // The group made for this outline is released here after drawing.
    KXFreeGroupAll(&group);
}

void DrawTip(host::Canvas& canvas, host::ObjectId target, const TipContent& tip, bool withRoute)
{
    const HoverColours colours = HoverColoursOn(ViewBackground());
    DrawOutline(canvas, target, colours.text, 2);
    if (withRoute) {
        host::ObjectIdList route;
        (void)RuleComn_getGroupRootIDs(target, route, 0, tip.kind);
        for (host::ObjectId part : route)
            DrawOutline(canvas, part, kRouteOutline, 3);
    }
    // Without a dimension the tip sits at the insertion point with angle 0, which puts the text
    // left of its leaders.
    TipPlace place{tip.insertion, 0.0};
    if (tip.segment) {
        const auto dimension = [&](const std::vector<host::Point3d>& points, bool lengthPoints) {
            // The depth uses the same readable angle from which DrawRouteDimension takes its
            // offset direction.
            const double depth =
                DepthAcross(target, ReadableAngleDeg(points[0], points[1]), points[0]);
            // Overwrites place, so with both kinds of points present the tip ends up at the middle
            // of the length points.
            place = DrawRouteDimension(canvas, points[0], points[1], depth, lengthPoints,
                                       tip.lengthText, colours);
        };
        if (tip.connects.size() >= 2)
            dimension(tip.connects, false);
        if (tip.lengths.size() >= 2)
            dimension(tip.lengths, true);
    }
    DrawTipText(canvas, place, tip.text, colours);
}

}  // namespace

bool ShowHoverTip(const ClickTarget& target, bool withRoute)
{
    HoverState& state = ShownTip();
    if (target.id == state.target)
        return false;
    // Erasing clears the whole state, so the new target must be stored after it.
    EraseHoverTip();
    state.target = target.id;
    const std::optional<TipContent> tip = ReadTip(target.id);
    if (!tip)
        return false;
    {
        // The view repaints before the tip goes on it; the filter sits out these messages.
        PumpingMessages pumping;
        (void)host::DispatchPosted();
    }
    host::Canvas* canvas = host::DrawingViewCanvas();
    // The target stays remembered here, so the next call for it returns false at once.
    if (canvas == nullptr)
        return false;
    DrawTip(*canvas, target.id, *tip, withRoute);
    host::RecordShownTip(tip->text);
    state.drawn = true;
    return true;
}

void EraseHoverTip()
{
    HoverState& state = ShownTip();
    // While document activation is disabled (a document switch under way) the view is left
    // as it is; the target is forgotten all the same.
    if (state.drawn && host::DocumentManager::Get().IsActivationEnabled())
        (void)host::RepaintDrawingView();
    state = {};
}

host::ObjectId HoverTarget()
{
    return ShownTip().target;
}

std::wstring HoverTipFor(host::ObjectId object)
{
    const std::optional<TipContent> tip = ReadTip(object);
    return tip ? tip->text : std::wstring{};
}

}  // namespace kxtool
