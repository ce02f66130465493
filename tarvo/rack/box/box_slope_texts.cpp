// The slope dialog's red level and slope texts: where they stand, how they take over the places
// of the previous pipe's texts, and their erasing.
#include "tarvo/rack/box/box_slope_texts.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/rack/box/box_slope_levels.h"
#include "tarvo/rack/box/box_slope_values.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_texts.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/geom/extents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace tarvo::rack::box {
namespace {

// Places three texts along a pipe and keeps them in step with a list of handles owned by the
// caller. ShowBoxSlopeTexts finds where the pipe's length line meets each pit, builds the texts in
// the order start, end, slope, and lets ReplaceSlopeText put each into the object at the same
// index of the list, adding a new object otherwise. That order is the only link between a handle
// and its role, so it must not change. EraseBoxSlopeTexts ends the cycle by emptying the list,
// while ClearKeptBoxSlopeTexts removes texts of the layer that the list does not name.
constexpr wchar_t kSlopeTextHandOverError[] = L"\n経路再作画エラー";

using SlopeSegment = std::array<host::Point3d, 2>;

// The outline segments of a part: a route piece's line between its route points, else the four
// sides of its extents.
std::vector<SlopeSegment> SlopeOutlineOf(host::ObjectId part)
{
    // A route piece is represented by its line, as the rectangle around a slanting piece would lie
    // well away from it. With fewer than two connection points it has no outline, and so no
    // anchor.
    if (PipeComn_PgetPartsType(part) == 1) {
        const std::vector<host::Point3d> ends = BoxSlopeMarks(part, KXCONECT_LAYER);
        if (ends.size() >= 2)
            return {SlopeSegment{ends[0], ends[1]}};
        return {};
    }
    auto entity = host::OpenForRead<host::Entity>(part);
    if (!entity)
        return {};
    const auto box = entity->GeomExtents();
    if (!box || !box->IsValid())
        return {};
    // The corners are set to z 0 because the meeting test works in plan. The sides run bottom,
    // right, top, left, which decides the one used when several are met.
    const host::Point3d a(box->Min().x, box->Min().y, 0.0);
    const host::Point3d b(box->Max().x, box->Min().y, 0.0);
    const host::Point3d c(box->Max().x, box->Max().y, 0.0);
    const host::Point3d d(box->Min().x, box->Max().y, 0.0);
    return {SlopeSegment{a, b}, SlopeSegment{b, c}, SlopeSegment{c, d}, SlopeSegment{d, a}};
}

// Where segments p and q meet (both bounded); nullopt when they do not.
std::optional<host::Point3d> SlopeSegmentsMeet(const SlopeSegment& p, const SlopeSegment& q)
{
    const double rx = p[1].x - p[0].x, ry = p[1].y - p[0].y;
    const double sx = q[1].x - q[0].x, sy = q[1].y - q[0].y;
    // The cross product of the two directions; near zero means parallel, and lines lying on each
    // other also count as not meeting.
    const double denominator = rx * sy - ry * sx;
    if (std::abs(denominator) < 1e-12)
        return std::nullopt;
    const double qx = q[0].x - p[0].x, qy = q[0].y - p[0].y;
    // t and u are the fractions along p and q at which they cross. For p from (0,0) to (10,0) and
    // q from (4,-2) to (4,2) the denominator is 40, t is 16 / 40 = 0.4 and u is 20 / 40 = 0.5,
    // giving (4,0).
    const double t = (qx * sy - qy * sx) / denominator;
    const double u = (qx * ry - qy * rx) / denominator;
    // A little slack on the fractions, so that a pipe ending right on the outline is not lost to
    // rounding.
    constexpr double kEdge = 1e-9;
    if (t < -kEdge || t > 1.0 + kEdge || u < -kEdge || u > 1.0 + kEdge)
        return std::nullopt;
    return host::Point3d(p[0].x + t * rx, p[0].y + t * ry, 0.0);
}

// The angle is in degrees, counterclockwise from the x axis, and may lie outside 0 to 360; z is
// kept.
host::Point3d SlopeMoved(const host::Point3d& p, double distance, double angleDeg)
{
    const double a = angleDeg * std::numbers::pi / 180.0;
    return {p.x + distance * std::cos(a), p.y + distance * std::sin(a), p.z};
}

// A red text on the slope layer: ByLayer line weight, the pipe notes' height and width factor.
std::unique_ptr<host::Text> MakeSlopeText(const std::wstring& wording, const host::Point3d& at,
                                          double rotationRad, host::TextHorzMode horizontal,
                                          host::TextVertMode vertical)
{
    // A global scale of zero or less would give a text without usable height, so 1 stands in for
    // it.
    const double scale = KxComn_GetGlobalScale() > 0.0 ? KxComn_GetGlobalScale() : 1.0;
    // The text is not in the drawing yet; the returned pointer owns it until it is handed over or
    // added.
    auto text = std::make_unique<host::Text>(at, wording, KxceComn_GetScaleSize(1) * scale,
                                             rotationRad);
    (void)text->SetWidthFactor(AutoAnno_Settings().pipe.widthFactor);
    (void)text->SetColor(host::Color::FromRgb(255, 0, 0));
    (void)text->SetLineWeight(host::LineWeight::ByLayer);
    (void)text->SetLayer(KXBOXSLOPE_LAYER);
    (void)text->SetHorizontalMode(horizontal);
    (void)text->SetVerticalMode(vertical);
    (void)text->SetAlignmentPoint(at);
    return text;
}

// 1 no temporary text k; -1 its handle does not resolve; 0 handed over (the new text keeps the
// old one's handle); -2 the hand-over failed (said on the command line).
int ReplaceSlopeText(std::unique_ptr<host::Text>& text, const std::vector<std::wstring>& handles,
                     std::size_t k)
{
    // The list is shorter than k on the first showing, or after it was emptied; the caller then
    // adds the text.
    if (k >= handles.size())
        return 1;
    const host::ObjectId old = BoxSlopeIdFromHandle(handles[k]);
    if (old.IsNull())
        return -1;
    // The message below also covers an object that cannot be opened for write as a text, not just
    // a refused hand-over.
    auto open = host::OpenForWrite<host::Text>(old);
    if (open && open->HandOverTo(std::move(text)) == host::Status::Ok)
        return 0;
    host::Print(kSlopeTextHandOverError);
    return -2;
}

}  // namespace

host::ObjectId BoxSlopeIdFromHandle(const std::wstring& handle)
{
    host::Database* db = host::WorkingDatabase();
    const std::optional<host::Handle> parsed = host::Handle::FromText(handle);
    if (db == nullptr || !parsed)
        return {};
    const auto id = db->IdFromHandle(*parsed);
    if (!id || id->IsNull())
        return {};
    // Having an id is not enough: the object is opened and its erased state read, so that a text
    // erased in the meantime counts as gone.
    if (auto object = host::OpenForRead<host::DbObject>(*id); !object || object->IsErased())
        return {};
    return *id;
}

std::optional<BoxSlopeAnchor> BoxSlopeTextAnchor(host::ObjectId part, host::ObjectId pipe)
{
    const std::vector<host::Point3d> ends = BoxPipeLengthPoints(pipe);
    if (ends.size() < 2)
        return std::nullopt;
    // Flattened to z 0 like the outlines, so the distances compared below are plan distances.
    const SlopeSegment length{host::Point3d(ends[0].x, ends[0].y, 0.0),
                              host::Point3d(ends[1].x, ends[1].y, 0.0)};
    // The first side met wins, even if the line runs right through the rectangle and crosses a
    // second one. Both segments are bounded, so a pipe ending short of the outline gives no
    // anchor.
    for (const SlopeSegment& side : SlopeOutlineOf(part))
        if (const auto meet = SlopeSegmentsMeet(length, side))
            return BoxSlopeAnchor{*meet, meet->DistanceTo(length[0]) <= meet->DistanceTo(length[1])
                                             ? 0
                                             : 1};
    return std::nullopt;
}

bool ShowBoxSlopeTexts(host::ObjectId startPit, host::ObjectId pipe, host::ObjectId endPit,
                       const std::wstring& startText, const std::wstring& endText,
                       const std::wstring& slopeText, std::vector<std::wstring>& handles)
{
    // Both anchors are found before anything is changed, so a missing one leaves the previous
    // pipe's texts as they were.
    const auto first = BoxSlopeTextAnchor(startPit, pipe);
    const auto second = BoxSlopeTextAnchor(endPit, pipe);
    host::Database* db = host::WorkingDatabase();
    host::Document* doc = host::DocumentManager::Get().Current();
    if (!first || !second || db == nullptr || doc == nullptr)
        return false;
    // Held to the end of the function. The layer is ensured next, before the texts that are put on
    // it are made.
    const host::DocumentLock lock(*doc);
    (void)host::FindOrAddLayer(*db, KXBOXSLOPE_LAYER);
    host::Point3d t1 = first->point;
    host::Point3d t2 = second->point;
    const double rho = std::atan2(t2.y - t1.y, t2.x - t1.x);
    double theta = rho * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180 degrees; the shift to 0 to 360 lets a single range decide the flip.
    if (theta < 0.0)
        theta += 360.0;
    // Texts along a pipe running leftwards would stand upside down, so they are turned by half a
    // circle: 200 degrees is shown as 20, and 270 as 90. Exactly 90 stays as it is.
    const bool flipped = theta > 90.0 && theta <= 270.0;
    const double shown = flipped ? theta - 180.0 : theta;
    const double rotation = flipped ? rho - std::numbers::pi : rho;
    host::Point3d middle((t1.x + t2.x) / 2.0, (t1.y + t2.y) / 2.0, 0.0);
    // Without a readable diameter the shift is 0 and the texts stay by the centre line.
    if (tarvo::duct::PartNameOf(pipe).starts_with(L"RTM")) {
        // A double-line pipe: the level texts beside one of its lines, the slope by the other.
        const double half = BoxSlopeOuterDiameter(pipe).value_or(0) / 2.0;
        t1 = SlopeMoved(t1, half, shown + 90.0);
        t2 = SlopeMoved(t2, half, shown + 90.0);
        middle = SlopeMoved(middle, half, shown - 90.0);
    }
    const double scale = KxComn_GetGlobalScale() > 0.0 ? KxComn_GetGlobalScale() : 1.0;
    const double step = scale / 3.0;
    // The level texts move towards each other along the pipe, clear of the pits. This uses the
    // true direction theta, whereas sideways moves use the shown angle so that above and below
    // follow the reading direction.
    t1 = SlopeMoved(t1, step, theta);
    t2 = SlopeMoved(t2, step, theta + 180.0);
    middle = SlopeMoved(middle, step, shown - 90.0);

    // Flipping reverses the reading direction, so left and right alignment swap with it. Either
    // way both level texts extend from their pit inwards along the pipe.
    std::unique_ptr<host::Text> texts[3] = {
        MakeSlopeText(startText, t1, rotation,
                      flipped ? host::TextHorzMode::Right : host::TextHorzMode::Left,
                      host::TextVertMode::Bottom),
        MakeSlopeText(endText, t2, rotation,
                      flipped ? host::TextHorzMode::Left : host::TextHorzMode::Right,
                      host::TextVertMode::Bottom),
        MakeSlopeText(slopeText, middle, rotation, host::TextHorzMode::Center,
                      host::TextVertMode::Top)};
    // With an empty list each added text makes it one longer, so index k is again past its end on
    // the next pass, and the three handles land at 0, 1 and 2.
    for (std::size_t k = 0; k < 3; ++k) {
        if (ReplaceSlopeText(texts[k], handles, k) == 0)
            continue;
        host::ObjectId id;
        host::Text* text = texts[k].get();
        // A text that could not be added still belongs to the pointer and is freed with it; once
        // added, it belongs to the drawing and the pointer must let go.
        if (RuleComn_addEntity(text, &id) != 0 || id.IsNull())
            continue;
        (void)texts[k].release();
        handles.push_back(KxceComn_GetHandleStringById(id));
    }
    return true;
}

void EraseBoxSlopeTexts(std::vector<std::wstring>& handles)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc != nullptr) {
        const host::DocumentLock lock(*doc);
        // Handles that no longer resolve, such as those of texts already erased by hand, are
        // passed over.
        for (const std::wstring& handle : handles)
            if (const host::ObjectId id = BoxSlopeIdFromHandle(handle); !id.IsNull())
                if (auto text = host::OpenForWrite<host::DbObject>(id))
                    (void)text->Erase();
    }
    // An empty list makes the next ShowBoxSlopeTexts add new texts instead of looking for old
    // ones.
    handles.clear();
}

void ClearKeptBoxSlopeTexts(const std::vector<std::wstring>& handles)
{
    host::Database* db = host::WorkingDatabase();
    host::Document* doc = host::DocumentManager::Get().Current();
    if (db == nullptr || doc == nullptr)
        return;
    // The ids are gathered first and erased afterwards, so model space is no longer open or being
    // walked while its texts are erased. Handles are compared as plain text, which works because
    // ShowBoxSlopeTexts stores them from the same handle function.
    host::ObjectIdList kept;
    if (auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId()))
        for (host::ObjectId id : space->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id);
                text && text->Layer() == KXBOXSLOPE_LAYER &&
                std::find(handles.begin(), handles.end(), KxceComn_GetHandleStringById(id)) ==
                    handles.end())
                kept.push_back(id);
    const host::DocumentLock lock(*doc);
    for (host::ObjectId id : kept)
        if (auto text = host::OpenForWrite<host::DbObject>(id))
            (void)text->Erase();
}

}  // namespace tarvo::rack::box
