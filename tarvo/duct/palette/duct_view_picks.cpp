// The picks of the duct palette and its commands, and the measurements of route parts they
// share (cross-line positions, end-segment lengths, nearest connection points).
#include "tarvo/duct/palette/duct_view_picks.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_lists.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/sysvars.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

namespace {

constexpr int kPickNormal = 5100;
constexpr int kPickError = -5001;
constexpr int kPickCancel = -5002;
// After a pick that is neither normal nor cancelled, this ERRNO tells Enter from a pick that hit
// nothing; of the two, only Enter can end a loop.
constexpr int kEmptyPickErrno = 52;
constexpr std::wstring_view kViewBlockMark = L"_KX_3D";

// The direction from `from` to `to` in degrees, [0, 360).
double PickDirectionDegrees(const host::Point3d& from, const host::Point3d& to)
{
    // The end point is passed first; the other order would turn the results by 180 degrees.
    return RootComn_Get2PointAngle(to, from);
}

void ShowPicked(host::ObjectId id, bool highlighted)
{
    if (!id.IsNull())
        (void)host::Redraw(id, static_cast<int>(highlighted ? host::RedrawMode::Highlight
                                                            : host::RedrawMode::Unhighlight));
}

void UnhighlightPicked(const host::ObjectIdList& ids)
{
    for (const host::ObjectId id : ids)
        ShowPicked(id, false);
}

// A "_KX_3D" view block names the plan object by the handle its name holds after the mark.
host::ObjectId PlanObjectOfViewBlock(host::ObjectId picked)
{
    const auto name = hostutil::BlockNameOf(picked);
    host::Database* db = picked.GetDatabase();
    if (!name || db == nullptr)
        return picked;
    const std::size_t mark = name->find(kViewBlockMark);
    if (mark == std::wstring::npos)
        return picked;
    // The mark is cut out and the text on both sides joined, so "_KX_3D1A2F" and "1A2F_KX_3D" both
    // give the handle 1A2F. When no object has that handle, the picked block itself is returned.
    const std::wstring handle = name->substr(0, mark) + name->substr(mark + kViewBlockMark.size());
    const host::ObjectId plan = tarvo::IdOfHandleText(*db, handle);
    return plan.IsNull() ? picked : plan;
}

bool LinkAccepted(host::ObjectId id, const std::vector<int>* kinds)
{
    const auto link = hostutil::XDataStrings(id, kxcomn::kLinkApp);
    if (!link || link->empty())
        return false;
    const std::wstring& first = link->front();
    // The kind is the text up to the first bar, or the whole string without one: "2|7" gives "2".
    // Objects without link data do not pass.
    const std::wstring field = first.substr(0, first.find(L'|'));
    if (kinds != nullptr &&
        std::find(kinds->begin(), kinds->end(), host::WtoI(field)) != kinds->end())
        return true;
    return field == L"2";
}

bool OnUncountedLayer(const host::Entity& entity)
{
    const std::wstring& layer = entity.Layer();
    return host::EqualCaseless(layer, KXHIDE_LAYER) ||
           host::EqualCaseless(layer, KXSHELTER_LAYER) ||
           host::EqualCaseless(layer, KXSLENDER_LAYER);
}

std::wstring PickedPartShape(host::ObjectId id)
{
    std::wstring shape;
    DuctCore_GetAttrValue(id, L"S016", shape);
    if (shape.empty())
        DuctCore_GetAttrValue(id, L"S041", shape);
    // S016 goes first, S041 fills in for it, and a part with neither counts as MARU;
    // DuctView_PickDuct then still asks for the name prefix.
    return shape.empty() ? std::wstring(L"MARU") : shape;
}

}  // namespace

int DuctView_PickLinkedEntities(const std::wstring& prompt, host::ObjectIdList& ids, int mode,
                                bool clearHighlight, int wanted, DuctViewPickCheck check,
                                void* argument, std::vector<host::Point3d>* points,
                                const std::vector<int>* kinds, bool view3d)
{
    tarvo::PostActivateToDocument();
    host::PromptOptions options;
    options.prompt = prompt;
    // ids is not emptied on entry, so objects the caller passes in count towards wanted; points
    // should then hold as many entries, since both lists grow in step.
    const auto full = [&] { return static_cast<int>(ids.size()) == wanted; };
    int result = kPickNormal;
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity(options);
        if (answer.status == host::Status::Normal) {
            host::ObjectId id = answer.value.entity;
            if (view3d)
                id = PlanObjectOfViewBlock(id);
            if (!LinkAccepted(id, kinds))
                continue;
            // The check sees the plan object when a view block was picked, but the point where the
            // user really picked.
            if (check != nullptr && check(id, answer.value.point, argument) != 0)
                continue;
            // With wanted 2 and mode 0, A and B fill the list and the prompt goes on; picking C
            // drops both and leaves C alone, and Enter is then ignored until a second object is
            // held.
            if (full()) {
                UnhighlightPicked(ids);
                ids.clear();
                if (points != nullptr)
                    points->clear();
            }
            ids.push_back(id);
            if (points != nullptr)
                points->push_back(answer.value.point);
            // This return skips the unhighlighting after the loop, so with clearHighlight false
            // the picked objects stay highlighted for the caller; the exits through Enter and
            // cancel remove the highlight whatever clearHighlight says.
            if (mode != 0 && full()) {
                if (clearHighlight)
                    UnhighlightPicked(ids);
                else
                    ShowPicked(id, true);
                return kPickNormal;
            }
            ShowPicked(id, true);
            continue;
        }
        if (answer.status == host::Status::Cancel) {
            // The lists keep what was picked so far, so callers must go by the result and not by
            // the size of ids.
            result = kPickCancel;
            break;
        }
        if (host::GetVarInt(L"ERRNO") != kEmptyPickErrno)
            continue;
        if ((mode == 0 || mode == 1) && full()) {
            result = kPickNormal;
            break;
        }
        // Mode 2 returns as soon as a pick fills the list, so Enter here normally means too few
        // objects. Modes 0 and 1 have no such exit and prompt again.
        if (mode == 2) {
            result = kPickError;
            break;
        }
    }
    UnhighlightPicked(ids);
    return result;
}

int DuctView_PickDuct(host::ObjectId& part, int prefixLength, host::Point3d& point)
{
    tarvo::PostActivateToDocument();
    const std::wstring_view roundPrefix = L"RTM";
    // A negative length becomes 0 and a long one is held to 3. A length of 2 asks for "RT"; 0
    // matches any name, so every MARU block passes.
    const std::size_t prefix = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(prefixLength, 0)), roundPrefix.size());
    host::ObjectId accepted;
    host::Point3d at;
    bool cancelled = false;
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity({});
        if (answer.status == host::Status::Cancel) {
            cancelled = true;
            break;
        }
        if (answer.status != host::Status::Normal) {
            if (host::GetVarInt(L"ERRNO") == kEmptyPickErrno)
                break;
            continue;
        }
        const host::ObjectId id = answer.value.entity;
        // Blocks are judged by shape: KAKU passes with any name, MARU with the prefix. An object
        // without a block name passes as a line or not at all.
        if (const auto name = hostutil::BlockNameOf(id)) {
            const std::wstring shape = PickedPartShape(id);
            const bool round = shape == L"MARU" &&
                               std::wstring_view(*name).substr(0, prefix) ==
                                   roundPrefix.substr(0, prefix);
            if (shape != L"KAKU" && !round)
                continue;
        } else if (!host::OpenForRead<host::Line>(id)) {
            continue;
        }
        ShowPicked(id, true);
        accepted = id;
        at = answer.value.point;
        break;
    }
    // part and point are written on success alone, so after Enter or a cancel the caller's values
    // stand.
    if (accepted.IsNull())
        return cancelled ? kPickCancel : kPickError;
    ShowPicked(accepted, false);
    part = accepted;
    point = {at.x, at.y, 0.0};
    return kPickNormal;
}

double DuctView_PickRouteAngle(host::Point3d& first, host::Point3d& second)
{
    first = {};
    second = {};
    host::ObjectId part;
    host::Point3d at;
    const int picked = DuctView_PickDuct(part, 2, at);
    double angle = 0.0;
    if (picked == kPickNormal) {
        std::vector<host::Point3d> connections;
        (void)KxComn_GetConnectPoint(part, connections, KXCONECT_LAYER.c_str(), nullptr);
        // Two connection points mark a piece with a route direction. Otherwise a line gives its
        // own direction, and a readable object of another type leaves the angle at 0.
        if (connections.size() >= 2) {
            angle = KXComn_AngleAptitude(DuctCore_GetRouteAngle(part));
        } else {
            if (!host::OpenForRead<host::Entity>(part))
                return -1.0;
            if (const auto line = host::OpenForRead<host::Line>(part))
                angle = PickDirectionDegrees(line->Start(), line->End());
        }
        second = at;
    } else if (picked == kPickCancel) {
        return -1.0;
    } else {
        host::PromptOptions options;
        options.prompt = tarvo::LoadText(tarvo::res::kFirstPointPrompt);
        const host::Answer<host::Point3d> a = host::PromptPoint(options);
        if (a.status != host::Status::Normal)
            return -1.0;
        options.prompt = tarvo::LoadText(tarvo::res::kSecondPointPrompt);
        options.basePoint = a.value;
        const host::Answer<host::Point3d> b = host::PromptPoint(options);
        if (b.status != host::Status::Normal)
            return -1.0;
        host::Print(L"\n");
        angle = PickDirectionDegrees(a.value, b.value);
        second = {(a.value.x + b.value.x) / 2.0, (a.value.y + b.value.y) / 2.0, 0.0};
    }
    // A direction without orientation.
    if (angle > 180.0)
        angle -= 180.0;
    // 270 becomes 90, but 180 stays 180, so 0 and 180 can both come back for the same line drawn
    // either way.
    return angle;
}

int DuctView_FindNearestConnectPoint(const host::Point3d& point, const host::ObjectIdList& ids,
                                     host::ObjectId& found)
{
    double best = std::numeric_limits<double>::max();
    // index counts in ids as passed in, skipped parts included. Without a match, found keeps the
    // caller's value.
    int index = -1;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        host::ObjectId id = ids[i];
        if (DuctCore_GetPartKind(id) != 1)
            continue;
        std::vector<host::Point3d> connections;
        (void)KxComn_GetConnectPoint(id, connections, KXCONECT_LAYER.c_str(), nullptr);
        if (connections.size() < 2)
            continue;
        for (int end = 0; end < 2; ++end) {
            const double distance = point.DistanceTo(connections[static_cast<std::size_t>(end)]);
            if (distance <= best) {
                best = distance;
                index = static_cast<int>(i);
                found = id;
            }
        }
    }
    return index;
}

int DuctView_ApplyAxisToBaseAngle(CDuctView* palette, std::wstring& text)
{
    const host::WindowHandle box =
        palette != nullptr ? palette->Item(tarvo::duct::buttons::kAxisCheck) : host::WindowHandle();
    const int state = box.IsNull() ? 1 : tarvo::duct::controls::IsChecked(box) ? 1 : 0;
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    engine.cornerAxisOffsetDeg = state == 1 ? 0.0 : 90.0;
    // A base angle of 135 with the box unchecked gives 225, folded to 45; 180 folds to 0 here.
    double reference = KXComn_AngleAptitude(engine.baseAngleDeg + engine.cornerAxisOffsetDeg);
    if (reference >= 180.0)
        reference -= 180.0;
    text = host::Format(L"%f", reference);
    DuctCore_TrimDecimalText(text, false);
    // The engine gets the angle read back from the text, so it holds the same rounded value that
    // the text shows.
    engine.cornerReferenceAngleDeg = host::WtoF(text);
    return state;
}

int DuctView_CollectLineOffsets(host::ObjectId reference, double, double angleDeg,
                                host::StringList& texts)
{
    host::ObjectId blockId;
    {
        const auto block = host::OpenForRead<host::BlockReference>(reference);
        if (!block)
            return -1;
        blockId = block->BlockRecordId();
    }
    host::ObjectIdList entities;
    {
        const auto record = host::OpenForRead<host::BlockRecord>(blockId);
        if (!record)
            return -1;
        entities = record->EntityIds(false);
    }
    int added = 0;
    for (const host::ObjectId id : entities) {
        const auto line = host::OpenForRead<host::Line>(id);
        if (!line || line->IsErased() || OnUncountedLayer(*line))
            continue;
        // Angles are compared exactly below, which works because the direction is rounded to three
        // decimals; angleDeg has to be rounded the same way, as DuctView_GetEndSegmentLength does.
        const double direction =
            KXComn_AngleAptitude(DuctCore_Round3(PickDirectionDegrees(line->Start(), line->End())));
        // A line may be drawn from either end, so for an angleDeg of 90 a direction of 270 counts
        // too.
        const double opposite = KXComn_AngleAptitude(direction + 180.0);
        if (direction != angleDeg && opposite != angleDeg)
            continue;
        const host::Point3d mid{(line->Start().x + line->End().x) / 2.0,
                                (line->Start().y + line->End().y) / 2.0, 0.0};
        // The distance has no sign and is compared as text with six decimals: lines at 50 on
        // either side of the origin give one entry, not two.
        const std::wstring text = host::Format(L"%f", mid.DistanceTo({0.0, 0.0, 0.0}));
        if (DuctView_IndexOfNoCase(text, texts) >= 0)
            continue;
        texts.push_back(text);
        ++added;
    }
    return added;
}

int DuctView_GetEndSegmentLength(host::ObjectId part, const host::Point3d& point, double& length)
{
    length = 0.0;
    if (DuctCore_GetPartKindDetail(part) != 1)
        return 0;
    int pointCount = 0;
    const int end = RootComn_GetConnectPointNo(part, point, pointCount);
    // Joint lines run across the route, so a route at 30 degrees looks for lines at 120 or 300.
    const double across =
        KXComn_AngleAptitude(DuctCore_Round3(DuctCore_GetRouteAngle(part)) + 90.0);
    host::StringList positions;
    (void)DuctView_CollectLineOffsets(part, 0.0, across, positions);
    // The positions are texts, and in text order "1000.000000" would come before "50.000000"; the
    // end segments below need them by value.
    DuctView_SortNumericTexts(positions);
    const std::size_t n = positions.size();
    // positions[0] is taken as 0. With 0, 50, 900 and 1000, end 0 gives 50 and the other end 1000
    // - 900 = 100; with just 0 and 1000 the piece is one segment and its length is 1000 at both
    // ends. Fewer than two positions, as after a failed read, leave length at 0.
    if (n == 2) {
        length = host::WtoF(positions[1]);
    } else if (n > 2) {
        length = end == 0 ? host::WtoF(positions[1])
                          : host::WtoF(positions[n - 1]) - host::WtoF(positions[n - 2]);
    }
    return static_cast<int>(n);
}
