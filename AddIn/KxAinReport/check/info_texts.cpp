/*
 * Places the composed lines beside one entity and adds them to the drawing. WriteInfoTexts reads
 * the attributes, has the lines composed, lets the mode choose one of three placements and then
 * writes the texts on the check layers. A placement that yields nullopt ends the work for that
 * entity. Offsets are multiples of the global scale, whereas text height and width factor come
 * from the run, so both must be set before the call.
 */
#include "AddIn/KxAinReport/check/info_texts.h"

#include "AddIn/KxAinReport/app/main_route_exports.h"
#include "AddIn/KxAinReport/app/main_texts.h"
#include "AddIn/KxAinReport/area/area_builder.h"
#include "AddIn/KxAinReport/common/entity_queries.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace kxreport {

namespace {

// The angle is in degrees, counterclockwise from the x axis, and the result always lies at z 0,
// whatever the height of the starting point.
host::Point3d Towards(const host::Point3d& from, double distance, double angleDeg)
{
    const double a = ApiComn_ConvToRadian(angleDeg);
    return {from.x + distance * std::cos(a), from.y + distance * std::sin(a), 0.0};
}

host::Point3d Middle(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0.0};
}

// -1 means the kind could not be read. It differs from kind 0, which the route and symbol
// placements refuse outright.
int LinkKindOf(host::ObjectId entity)
{
    int kind = -1;
    if (RootComn_GetBlockRootKind(entity, kind) != 0)
        return -1;
    return kind;
}

// The width along x of a line made as a middle-centred text; 0 for an empty line.
double LineWidth(const std::wstring& line, const InfoRun& run)
{
    if (line.empty())
        return 0.0;
    // This text serves only for measuring and is never added to the drawing. It is made at angle 0
    // because the extents along x equal the text's length only when it is not turned.
    const auto text = MakeMainText({}, line, 0.0, 5, run.textHeight, run.widthFactor);
    if (!text)
        return 0.0;
    const auto box = text->GeomExtents();
    return box && box->IsValid() ? box->Max().x - box->Min().x : 0.0;
}

// Half the size of a duct of this shape plus the margin; nullopt for no shape.
std::optional<double> DuctHalfSize(const AttributeLookUp& value, double margin)
{
    const int shape = DuctShapeFrom(value(L"S016"), value(L"S041"));
    if (shape < 0)
        return std::nullopt;
    // For shape 1 with S121 at 400 and a margin of 75 this gives 200 + 75 = 275 from the centre
    // line.
    return host::WtoF(value(shape == 1 ? L"S121" : L"S120")) / 2.0 + margin;
}

std::optional<double> RouteOffset(host::ObjectId entity, int kind, const AttributeLookUp& value,
                                  const InfoRun& run, double gs)
{
    // An entity without a line kind is handled as 0 and gets a fixed distance; kind 1 measures
    // from the real size, and other line kinds get no text.
    const int lineKind = RoutePieceLineKind(entity).value_or(0);
    if (lineKind == 0)
        return (kind == 1 || kind == 3) ? 0.5 * gs : 0.75 * gs;
    if (lineKind != 1)
        return std::nullopt;
    switch (kind) {
        case 1:
        case 5:
        case 6: {
            const std::wstring size =
                kind == 1 && run.pipeBSize ? value(L"B120") : value(L"S120");
            const std::wstring code = value(L"$P02");
            // Without this code the offset is 0, which puts both texts' points on the middle of
            // the piece.
            if (code.empty())
                return 0.0;
            if (code == L"2")
                return 0.5 * gs;
            // Half the third column of the material row plus the margin: "60" at a global scale of
            // 50 gives 30 + 25 = 55. A missing row or a short one means no placement.
            const auto row = MainMaterialRow(value(L"S040"), size);
            if (!row || row->size() < 3)
                return std::nullopt;
            return host::WtoF((*row)[2]) / 2.0 + 0.5 * gs;
        }
        case 2: return DuctHalfSize(value, 0.75 * gs);
        case 3: return 0.5 * gs;
        case 4: return host::WtoF(value(L"S121")) / 2.0 + 0.5 * gs;
        default: return std::nullopt;
    }
}

std::optional<double> LargestCircleRadius(host::ObjectId entity)
{
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(entity))
        block = reference->BlockRecordId();
    auto definition = host::OpenForRead<host::BlockRecord>(block);
    if (!definition)
        return std::nullopt;
    std::optional<double> largest;
    // Only circles lying directly in the definition are measured, not those inside nested blocks.
    // With none found the result stays nullopt and the symbol gets no texts.
    for (host::ObjectId id : definition->EntityIds())
        if (auto circle = host::OpenForRead<host::Circle>(id))
            largest = std::max(largest.value_or(0.0), circle->Radius());
    return largest;
}

// Takes over the entity and gives it up to ApiComn_AddEntity, so callers must not use it
// afterwards. Linetype and line weight are left to the layer.
void AppendCheckEntity(std::unique_ptr<host::Entity> entity, const wchar_t* layer)
{
    (void)entity->SetLayer(layer);
    (void)entity->SetLinetype(L"ByLayer");
    (void)entity->SetLineWeight(host::LineWeight::ByLayer);
    (void)entity->SetColorIndex(256);
    host::ObjectId added;
    (void)ApiComn_AddEntity(entity.release(), &added);
}

std::optional<InfoPlacement> PlaceBesideSymbol(host::ObjectId entity, const InfoLines& lines,
                                               const AttributeLookUp& value, const InfoRun& run,
                                               double gs)
{
    const int kind = LinkKindOf(entity);
    // Checked before anything is drawn, since this placement also adds a line that would otherwise
    // be left without texts.
    if ((lines.line1.empty() && lines.line2.empty()) || !MainTextMakerFound() || kind == 0)
        return std::nullopt;
    std::optional<double> e;
    switch (kind) {
        case 1:
        case 5:
        case 6:
            if (const auto r = LargestCircleRadius(entity))
                e = *r + 0.5 * gs;
            break;
        case 2: e = DuctHalfSize(value, 0.75 * gs); break;
        case 3: e = 0.5 * gs; break;
        case 4: e = host::WtoF(value(L"S121")) / 2.0 + 0.5 * gs; break;
        default: break;
    }
    // Reached with no distance when the kind has no case above, the duct has no shape or the block
    // has no circle.
    if (!e)
        return std::nullopt;
    const double w = std::max(LineWidth(lines.line1, run), LineWidth(lines.line2, run));
    const host::Point3d at = RuleComn_getInsertPos(entity);
    // The line starts clear of the symbol and is as long as the wider text: a distance of 5 and a
    // width of 20 run from 5 to 25 along 45 degrees, with the texts centred at 15.
    const host::Point3d q1 = Towards(at, *e, 45), q2 = Towards(q1, w, 45);
    const host::Point3d n = Middle(q1, q2);
    AppendCheckEntity(std::make_unique<host::Line>(q1, q2), kReportCheckLayer);
    // The two texts sit on either side of the line. The third point stays at its default, because
    // line three is composed only in switch mode, which PlaceBesidePart handles.
    return InfoPlacement{Towards(n, 0.5 * gs, 135), Towards(n, 0.5 * gs, 315), {}, 45.0};
}

std::optional<InfoPlacement> PlaceBesidePart(host::ObjectId entity, const InfoLines& lines,
                                             const InfoRun& run, double gs)
{
    if ((lines.line1.empty() && lines.line2.empty() && lines.line3.empty()) ||
        !MainTextMakerFound())
        return std::nullopt;
    // Line three is left out of the width, as it has its own point and is written level.
    const double w = std::max(LineWidth(lines.line1, run), LineWidth(lines.line2, run));
    const host::Point3d at = RuleComn_getInsertPos(entity);
    // The texts begin three scale units out towards the lower left, yet keep the angle 45 so that
    // they read upwards to the right.
    const host::Point3d b = Towards(at, 3 * gs, 225), c = Towards(b, w, 225);
    const host::Point3d d = Middle(b, c);
    // The switch text starts on the insertion point and stays there when fewer than two corners
    // come back or the position is not 1 to 4.
    InfoPlacement placement{Towards(d, 0.5 * gs, 135), Towards(d, 0.5 * gs, 315), at, 45.0};
    std::vector<host::Point3d> corners;
    {
        auto opened = host::OpenForRead<host::Entity>(entity);
        if (!opened)
            return std::nullopt;
        RuleComn_getRang(opened.get(), &corners);
    }
    if (corners.size() >= 2) {
        // Taking the smaller and larger values makes the order of the two corners irrelevant.
        const double left = std::min(corners[0].x, corners[1].x);
        const double right = std::max(corners[0].x, corners[1].x);
        const double bottom = std::min(corners[0].y, corners[1].y);
        const double top = std::max(corners[0].y, corners[1].y);
        // Moves the switch text one scale unit outside the box: position 2 with the bottom at 100
        // and a scale of 50 gives y = 50.
        switch (run.switchPosition) {
            case 1: placement.p3 = {at.x, top + gs, 0}; break;
            case 2: placement.p3 = {at.x, bottom - gs, 0}; break;
            case 3: placement.p3 = {right + gs, at.y, 0}; break;
            case 4: placement.p3 = {left - gs, at.y, 0}; break;
            default: break;
        }
    }
    return placement;
}

void WriteText(const host::Point3d& at, const std::wstring& text, double angleDeg,
               int justification, const InfoRun& run, const wchar_t* layer)
{
    auto made = MakeMainText(at, text, ApiComn_ConvToRadian(angleDeg), justification,
                             run.textHeight, run.widthFactor);
    if (made)
        AppendCheckEntity(std::move(made), layer);
}

// Must stay in step with the positions in PlaceBesidePart: above the part uses 8, as line one
// does, and below uses 2, as line two does. The fallback 5 goes with a text left on the insertion
// point.
int SwitchJustification(int position)
{
    switch (position) {
        case 1: return 8;
        case 2: return 2;
        case 3: return 4;
        case 4: return 6;
        default: return 5;
    }
}

}  // namespace

std::optional<InfoPlacement> PlaceBesideRoute(host::ObjectId entity, const AttributeLookUp& value,
                                              const InfoRun& run, double gs)
{
    // This is the entity's own link kind, even when WriteInfoTexts treats a marked entity as kind
    // 3, so the distance still follows what is drawn.
    const int kind = LinkKindOf(entity);
    if (kind == 0)
        return std::nullopt;
    host::Point3d a, b;
    if (RuleComn_rootPoint(entity, a, b, false) != 0)
        return std::nullopt;
    const auto d = RouteOffset(entity, kind, value, run, gs);
    if (!d)
        return std::nullopt;
    InfoPlacement placement;
    // RootComn_Get2PointAngle gives the direction from its second point to its first.
    placement.angleDeg = RouteTextAngle(RootComn_Get2PointAngle(b, a));
    const host::Point3d m = Middle(a, b);
    // Line one goes a quarter turn counterclockwise from the reading direction, line two opposite:
    // at angle 300 they lie towards 30 and 210 degrees. On a vertical piece that is left and
    // right.
    placement.p1 = Towards(m, *d, placement.angleDeg + 90);
    placement.p2 = Towards(m, *d, placement.angleDeg + 270);
    return placement;
}

int EtatValueOf(host::ObjectId entity)
{
    CAttributeData attributes;
    const int etat = host::WtoI(attributes.GetValueAttID(entity, L"ETAT"));
    return etat == 3 ? 0 : etat;
}

// Returns -1 when no lines could be composed or no place found. 0 does not promise a text: a route
// whose lines are all empty is still placed and returns 0.
int WriteInfoTexts(host::ObjectId entity, int mode, const InfoRun& run)
{
    const AttributeLookUp value = [entity](const std::wstring& id) {
        CAttributeData attributes;
        return attributes.GetValueAttID(entity, id);
    };
    const bool etatMarked = EtatValueOf(entity) != 0;
    // Marked entities are composed as wiring, so their size comes from S002 and they also reach
    // the wire texts below.
    const int kind = etatMarked ? 3 : LinkKindOf(entity);
    const std::vector<std::wstring> entries =
        hostutil::XDataStrings(entity, L"KX_ATTR").value_or(host::StringList{});
    // Composed before placing, because the symbol and part placements measure the lines.
    const auto lines = ComposeInfoLines(kind, etatMarked, mode, value, entries, run);
    if (!lines)
        return -1;
    const double gs = KxComn_GetGlobalScale();
    std::optional<InfoPlacement> placement;
    if (mode == kInfoRoute)
        placement = PlaceBesideRoute(entity, value, run, gs);
    else if (mode == kInfoSymbol)
        placement = PlaceBesideSymbol(entity, *lines, value, run, gs);
    else
        placement = PlaceBesidePart(entity, *lines, run, gs);
    if (!placement)
        return -1;
    if (MainTextMakerFound()) {
        if (!lines->line1.empty())
            WriteText(placement->p1, lines->line1, placement->angleDeg, 8, run, kReportCheckLayer);
        if (!lines->line2.empty())
            WriteText(placement->p2, lines->line2, placement->angleDeg, 2, run, kReportCheckLayer);
        if (run.switchMode && !lines->line3.empty())
            WriteText(placement->p3, lines->line3, 0.0, SwitchJustification(run.switchPosition),
                      run, kSwitchLayer);
    }
    if (kind == 3) {
        host::Point3d at = placement->p1;
        for (const std::wstring& wire : WireTexts(value, run)) {
            // The step comes before the writing, so the first wire clears line one: scale 10 and
            // text height 3 put the wires 10.5, 21 and so on away from it. An empty wire still
            // takes its row.
            at = Towards(at, 0.75 * gs + run.textHeight, placement->angleDeg + 90);
            if (!wire.empty() && MainTextMakerFound())
                WriteText(at, wire, placement->angleDeg, 8, run, kReportCheckLayer);
        }
    }
    return 0;
}

}  // namespace kxreport
