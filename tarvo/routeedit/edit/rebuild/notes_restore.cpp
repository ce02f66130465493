// The notes and single line of a redrawn route piece put back from its capture.
#include "tarvo/routeedit/edit/rebuild/notes_restore.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/route_kind_lookups.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/routeedit/edit/rebuild/missing_notes.h"
#include "tarvo/common/rebuild/rebuild_switches.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include "kxcomn/data/route/connect_points.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace tarvo::routeedit {

namespace {

constexpr double kSpanReach = 100.0;

host::Point3d RestoreFlatPoint(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

// The points a note is judged by, block coordinates of the old block.
std::vector<host::Point3d> RestoredNotePoints(const host::Entity& note)
{
    std::vector<host::Point3d> points;
    if (const auto* text = host::Cast<host::Text>(&note))
        points.push_back(text->IsDefaultAlignment() ? text->Position() : text->AlignmentPoint());
    else if (const auto* line = host::Cast<host::Line>(&note))
        points = {line->Start(), line->End()};
    else if (const auto* polyline = host::Cast<host::Polyline>(&note)) {
        for (int i = 0; i < polyline->NumVerts(); ++i)
            if (auto vertex = polyline->PointAt(i))
                points.push_back(*vertex);
    } else if (const auto* circle = host::Cast<host::Circle>(&note))
        points.push_back(circle->Center());
    else if (const auto* arc = host::Cast<host::Arc>(&note))
        points.push_back(arc->Center());
    else if (const auto* ellipse = host::Cast<host::Ellipse>(&note))
        points.push_back(ellipse->Center());
    for (host::Point3d& p : points)
        p = RestoreFlatPoint(p);
    return points;
}

// Lines of the new block that the single line is redrawn over: none of these layers.
bool KeepsItsLine(std::wstring_view layer)
{
    for (const std::wstring* name : {&KXPRIMARY_LAYER, &KXCENTERLINE_LAYER, &KXHIDE_LAYER,
                                     &KXSHELTER_LAYER, &KXRTSIGN_LAYER, &KXANNO_LAYER,
                                     &KXHIDEMARK_LAYER})
        if (host::EqualCaseless(layer, *name))
            return true;
    return false;
}

// A route sign carried onto a piece that runs the other way turns with it: each element half a
// circle about its own centre, so that a "%5" arc bulges toward the new piece's start as one
// drawn on it does. The dashes and strokes are the same turned; a text is left as it reads
// (turned, it would read upside down).
void TurnCarriedSignElement(host::Entity& element)
{
    if (!host::EqualCaseless(element.Layer(), KXRTSIGN_LAYER))
        return;
    if (auto* arc = host::Cast<host::Arc>(&element))
        (void)arc->TransformBy(
            host::Matrix3d::Rotation(std::numbers::pi, host::Vector3d::kZAxis, arc->Center()));
}

struct RestoredLineLook {
    std::wstring layer = L"0";
    std::wstring linetype = L"ByLayer";
    host::LineWeight weight = host::LineWeight::ByLayer;
    host::Color color = host::Color::ByLayer();
};

}  // namespace

}  // namespace tarvo::routeedit

int PointWithinSegment(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p)
{
    const host::Point3d a = tarvo::routeedit::RestoreFlatPoint(p1), b = tarvo::routeedit::RestoreFlatPoint(p2),
                        c = tarvo::routeedit::RestoreFlatPoint(p);
    const host::Vector3d axis = b - a;
    const double length2 = axis.DotProduct(axis);
    if (length2 == 0.0)
        return 0;
    const double t = (c - a).DotProduct(axis) / length2;
    if (t < 0.0 || t > 1.0)
        return 0;
    const host::Point3d foot = a + axis * t;
    return foot.DistanceTo(c) <= tarvo::routeedit::kSpanReach ? 1 : 0;
}

namespace {

// The foot on the line g-h of the perpendicular from p, drawn at the axis direction in whole
// degrees plus 90; none when that perpendicular runs along the line.
std::optional<host::Point3d> SpanFoot(const host::Point3d& g, const host::Point3d& h,
                                      const host::Point3d& p)
{
    const double axisDeg = std::round(std::atan2(h.y - g.y, h.x - g.x) * 180.0 / std::numbers::pi);
    const double across = (axisDeg + 90.0) * std::numbers::pi / 180.0;
    const double ux = std::cos(across), uy = std::sin(across);
    const double ax = h.x - g.x, ay = h.y - g.y;
    const double denominator = ax * uy - ay * ux;
    if (std::abs(denominator) < 1e-12)
        return std::nullopt;
    // g + t * (h - g) = p + s * u, solved for t.
    const double t = ((p.x - g.x) * uy - (p.y - g.y) * ux) / denominator;
    return host::Point3d(g.x + t * ax, g.y + t * ay, 0.0);
}

// During a lump size or kind change: whether a text on layer stays with a piece of the route
// kind, by the automatic-annotation switch of its note kind (pipe size and height, duct size,
// height and use). The customer variant オルムンド keeps every such text; texts of other layers
// and of other route kinds stay.
bool LumpChangeKeepsText(const std::wstring& layer, int routeKind)
{
    if (tarvo::Settings().ormundCustomer)
        return true;
    const AutoAnnoSettings& notes = AutoAnno_Settings();
    const bool size = host::EqualCaseless(layer, KXANNOSIZE_LAYER);
    const bool height = host::EqualCaseless(layer, KXANNOFL_LAYER);
    const bool use = host::EqualCaseless(layer, KXANNOVARIOUS_LAYER);
    if (routeKind == 1) {
        if (size)
            return notes.pipe.sizeEntry;
        if (height)
            return notes.pipe.heightEntry;
        return !use;
    }
    if (routeKind == 2) {
        if (size)
            return notes.duct.SizeNoteOn;
        if (height)
            return notes.duct.HeightNoteOn;
        if (use)
            return notes.duct.UseNoteOn;
    }
    return true;
}

// The top/centre/bottom reference a pipe level is given for: "TOP" 1, "COP" 2, "BOP" 3 (the
// first of them the text holds, in that order), else 0.
int LevelReferenceOf(const std::wstring& text)
{
    if (text.find(L"TOP") != std::wstring::npos)
        return 1;
    if (text.find(L"COP") != std::wstring::npos)
        return 2;
    if (text.find(L"BOP") != std::wstring::npos)
        return 3;
    return 0;
}

// During a lump change: whether a pipe height text stays by the centre-of-pipe rules. A part
// given for its centre keeps a COP text only with the COP note on and a plain one only with it
// off; a part without a reference keeps no COP text and a plain one only with the COP note off.
// Parts given for their top or bottom keep every text.
bool LumpChangeKeepsPipeLevel(int partReference, const std::wstring& text)
{
    const bool copOn = AutoAnno_Settings().pipe.cop;
    const int textReference = LevelReferenceOf(text);
    if (partReference == 2)
        return !((textReference == 2 && !copOn) || (textReference == 0 && copOn));
    if (partReference == 0)
        return !(textReference == 2 || (textReference == 0 && copOn));
    return true;
}

}  // namespace

int RestoreNotesAndOutline(host::ObjectId part, tarvo::routeedit::EntityCopies& notes,
                           std::vector<host::Point3d>& points, const host::Vector3d& move,
                           const int* reanchor)
{
    using namespace tarvo::routeedit;
    EntityCopies taken = std::move(notes);
    std::vector<host::Point3d> linePoints = std::move(points);
    notes.clear();
    points.clear();
    std::optional<host::Point3d> oldSecond;
    if (linePoints.size() >= 2) {
        oldSecond = linePoints.back();
        linePoints.erase(linePoints.begin());
        linePoints.pop_back();
    }
    if (taken.empty() && linePoints.empty()) {
        if (LumpChangeActive != 0) {
            AddMissingNotes(part, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
            (void)RuleComn_blockRefresh(part);
            PipeComn_UpdateDisplay();
        }
        return -1;
    }
    std::vector<host::Point3d> connections;
    GetRouteConnectPoints(part, connections);
    std::vector<host::Point3d> lengths;
    host::ObjectId lengthPart = part;
    (void)KxComn_GetConnectPoint(lengthPart, lengths, KXLENGTH_LAYER.c_str(), nullptr);
    if (connections.size() < 2 || lengths.size() < 2)
        return -1;
    host::Point3d position;
    host::ObjectId blockId;
    if (auto reference = host::OpenForRead<host::BlockReference>(part)) {
        position = reference->Position();
        blockId = reference->BlockRecordId();
    }
    auto block = host::OpenForWrite<host::BlockRecord>(blockId);
    if (!block)
        return -1;
    const host::Vector3d toBlock = host::Point3d(0, 0, 0) - position;
    const host::Point3d g = RestoreFlatPoint(connections[0] + toBlock);
    const host::Point3d h = RestoreFlatPoint(connections[1] + toBlock);
    const bool turned = reanchor != nullptr && *reanchor != 0;
    const bool flipped = turned && oldSecond.has_value();
    const host::Vector3d flatMove(move.x, move.y, 0.0);
    const auto place = [&](const host::Point3d& p) {
        if (!flipped)
            return RestoreFlatPoint(p + flatMove);
        return RestoreFlatPoint(g + (RestoreFlatPoint(p) - RestoreFlatPoint(*oldSecond)));
    };
    const host::Matrix3d translation = host::Matrix3d::Translation(move);
    const int routeKind = LumpChangeActive != 0 ? GetLinkRouteKind(part) : 0;
    int partReference = 0;
    if (routeKind == 1) {
        CAttributeData attributes;
        partReference = LevelReferenceOf(attributes.GetValueAttID(part, L"$TCB"));
    }
    // The note kinds the texts put back hold, for the notes a lump change has to add.
    int pipeSize = 0, pipeHeight = 0, ductSize = 0, ductHeight = 0, ductUse = 0;

    for (auto& note : taken) {
        const std::wstring layer = note->Layer();
        const bool isText = host::Cast<host::Text>(note.get()) != nullptr;
        if (isText && KeepNotesInPlace == 0 && LumpChangeActive != 0) {
            if (!LumpChangeKeepsText(layer, routeKind))
                continue;
            if (routeKind == 1 && host::EqualCaseless(layer, KXANNOFL_LAYER) &&
                !LumpChangeKeepsPipeLevel(partReference,
                                          host::Cast<host::Text>(note.get())->TextString()))
                continue;
        }
        std::vector<host::Point3d> judged;
        if (!(isText && KeepNotesInPlace != 0))
            judged = RestoredNotePoints(*note);
        bool inside = !judged.empty();
        for (const host::Point3d& p : judged) {
            const std::optional<host::Point3d> foot = SpanFoot(g, h, place(p));
            const bool on = foot && PointWithinSegment(g, h, *foot) == 1;
            if (!on && !(isText && KeepOutlyingTexts != 0))
                inside = false;
        }
        if (isText && RouteMoveActive == 0)
            inside = true;
        const bool always = host::EqualCaseless(layer, KXHIDEMARK_LAYER) ||
                            host::EqualCaseless(layer, KXANNO_LAYER);
        if (!always && !(KeepNotesInPlace == 0 && inside))
            continue;
        if (isText && routeKind == 1) {
            pipeSize |= host::EqualCaseless(layer, KXANNOSIZE_LAYER) ? 1 : 0;
            pipeHeight |= host::EqualCaseless(layer, KXANNOFL_LAYER) ? 1 : 0;
        } else if (isText && routeKind == 2) {
            ductSize |= host::EqualCaseless(layer, KXANNOSIZE_LAYER) ? 1 : 0;
            ductHeight |= host::EqualCaseless(layer, KXANNOFL_LAYER) ? 1 : 0;
            ductUse |= host::EqualCaseless(layer, KXANNOVARIOUS_LAYER) ? 1 : 0;
        }
        if (turned)
            TurnCarriedSignElement(*note);
        (void)note->TransformBy(translation);
        (void)block->AppendEntity(std::move(note));
    }

    if (linePoints.size() >= 2) {
        RestoredLineLook look;
        for (const host::ObjectId id : block->EntityIds()) {
            auto line = host::OpenForWrite<host::Line>(id);
            if (!line || KeepsItsLine(line->Layer()))
                continue;
            look = {line->Layer(), line->Linetype(), line->GetLineWeight(), line->GetColor()};
            (void)line->Erase();
        }
        if (flipped)
            std::reverse(linePoints.begin(), linePoints.end());
        const auto world = [&](const host::Point3d& p) { return p - toBlock; };
        bool drawn = false;
        const auto draw = [&](const host::Point3d& a, const host::Point3d& b) {
            auto line = std::make_unique<host::Line>(a, b);
            (void)line->SetLayer(look.layer);
            (void)line->SetLinetype(look.linetype);
            (void)line->SetLineWeight(look.weight);
            (void)line->SetColor(look.color);
            drawn = block->AppendEntity(std::move(line)).HasValue() || drawn;
        };
        const std::size_t pairs = linePoints.size() / 2;
        for (std::size_t i = 0; i < pairs; ++i) {
            const bool first = i == 0, last = i + 1 == pairs;
            host::Point3d start = first ? g : place(linePoints[2 * i]);
            host::Point3d end = last ? h : place(linePoints[2 * i + 1]);
            const bool startIn =
                PointWithinSegment(connections[0], connections[1], world(start)) == 1;
            const bool endIn = PointWithinSegment(connections[0], connections[1], world(end)) == 1;
            if (!startIn) {
                if (!endIn || last)
                    continue;
                start = g;
            }
            if (!endIn) {
                if (first)
                    continue;
                end = h;
            }
            draw(start, end);
        }
        if (!drawn)
            draw(g, h);
    }
    block.Close();
    if (LumpChangeActive != 0 && !tarvo::Settings().ormundCustomer)
        AddMissingNotes(part, &pipeSize, &pipeHeight, nullptr, &ductSize, &ductHeight, &ductUse);
    (void)RuleComn_blockRefresh(part);
    return 0;
}
