/*
 * Turns the user's picks into input for the section commands. Both public pick functions loop over
 * PickEntity until an answer fits or the user ends the prompt. For a reference direction,
 * PickSectionSource sorts the picked entity by kind: a room or part block is first turned into a
 * section, while a line or route block goes back to PickReferenceAngle, which measures its angle.
 * A nested pick also carries the transform out of its containing blocks, and may put a room name
 * into the bar on the way. The lighting pick uses plain picks and checks the part name only after
 * Enter.
 */
#include "AddIn/KXGenTaniDlg/picks/section_picks.h"

#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/geometry/section_geometry.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"
#include "AddIn/KXGenTaniDlg/records/section_records.h"
#include "AddIn/KXGenTaniDlg/rooms/room_objects.h"
#include "AddIn/KXGenTaniDlg/rooms/room_gathering.h"
#include "AddIn/KXGenTaniDlg/sections/room_sections.h"
#include "AddIn/KXGenTaniDlg/sections/walls_section.h"
#include "AddIn/KXGenTaniDlg/ui/bar_window.h"

#include "AddIn/KXGenTaniDlg/parts/part_blocks.h"
#include "AddIn/KXGenTaniDlg/sections/section_blocks.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/sysvars.h"

#include <cmath>
#include <numbers>

namespace gentani {

namespace {

constexpr wchar_t kRoomBlockLayer[] = L"A71";
constexpr wchar_t kRoomNameTag[] = L"ROOMNAME";
// ERRNO values read after a prompt that returned no entity; PickEntity uses them to tell an empty
// answer from a pick that hit nothing.
constexpr int kErrnoEmptyInput = 52;
constexpr int kErrnoNothingFound = 7;

void Highlight(host::ObjectId id, bool on)
{
    if (!id.IsNull())
        (void)host::Redraw(id, static_cast<int>(on ? host::RedrawMode::Highlight
                                                   : host::RedrawMode::Unhighlight));
}

// The bar record takes the name whether or not a bar window is open; the window's field is
// refreshed only when there is one.
void TakeRoomName(const std::wstring& name)
{
    GentaniBar().m_roomName = name;
    if (CGentaniBarWnd* window = CurrentBar())
        (void)window->Control(bar_id::kRoomName).SetText(name);
}

// What one nested pick gave beyond the entity.
struct NestedContext {
    host::Matrix3d transform = host::Matrix3d::Identity();
    bool inXref = false;
    host::ObjectId container;  // the innermost block reference holding the pick
};

// An id that is not a block reference gives false, as does a reference whose block record cannot
// be opened.
bool IsXrefReference(host::ObjectId id)
{
    auto ref = host::OpenForRead<host::BlockReference>(id);
    if (!ref)
        return false;
    auto block = host::OpenForRead<host::BlockRecord>(ref->BlockRecordId());
    return block && block->IsFromExternalReference();
}

// A room object named by the custom-object module or a room block's attribute (the picked
// attribute's owner, else the outermost container) names the room; the pick then stays on it.
void TakeRoomOfPick(host::ObjectId& picked, const host::NestedPick& pick, bool inXref)
{
    std::wstring name;
    if (GetRoomNameOfObject(picked, name)) {
        TakeRoomName(name);
        return;
    }
    if (auto attribute = host::OpenForRead<host::Attribute>(picked)) {
        const host::ObjectId owner = attribute->OwnerId();
        if (IsRoomBlock(owner, inXref)) {
            // Replacing the picked attribute by its owner lets the caller classify the room block
            // instead of the text inside it.
            picked = owner;
            TakeRoomName(RoomNameAttribute(owner));
            return;
        }
    }
    // The last container is the outermost one. Here picked stays the entity that was hit, and only
    // the room name is taken from the container.
    if (!pick.containers.empty() && IsRoomBlock(pick.containers.back(), inXref))
        TakeRoomName(RoomNameAttribute(pick.containers.back()));
}

// One entity: nested with keyword A (typed angle in whole degrees, Keyword), or plain, where
// every pick is highlighted and the last one before Enter is the answer.
host::Status PickEntity(bool keepAsking, bool nested, host::ObjectId& id, host::Point3d& point,
                        const std::wstring& prompt, NestedContext& context, double& typedAngle)
{
    // The id passed in counts as already picked: it is highlighted at the start and Enter accepts
    // it.
    host::ObjectId current = id;
    Highlight(current, true);
    for (;;) {
        host::ObjectId picked;
        if (nested) {
            const auto answer = host::PickNested({.prompt = prompt, .keywords = L"A"});
            if (answer.status == host::Status::Keyword) {
                const auto angle = host::PromptAngle({.prompt = LoadText(res::kTypeAnglePrompt)});
                if (angle.status == host::Status::Normal) {
                    // The prompt answers in radians, so an input of 0.5236 becomes 30.0003 degrees
                    // and is rounded to 30.
                    typedAngle = std::round(angle.value * 180.0 / std::numbers::pi);
                    Highlight(current, false);
                    return host::Status::Keyword;
                }
                continue;
            }
            if (answer.status == host::Status::Cancel) {
                Highlight(current, false);
                return host::Status::Cancel;
            }
            if (answer.status != host::Status::Normal) {
                const int error = host::GetVarInt(L"ERRNO");
                // Enter ends the prompt in both modes. A pick that hits nothing ends it only when
                // keepAsking is false; otherwise the loop asks again. The result is None without a
                // current entity and Normal with one.
                if (error == kErrnoEmptyInput || (error == kErrnoNothingFound && !keepAsking)) {
                    Highlight(current, false);
                    return current.IsNull() ? host::Status::None : host::Status::Normal;
                }
                continue;
            }
            context.transform = answer.value.xform;
            if (!answer.value.containers.empty()) {
                // The first container is the innermost one. The external-reference test is made on
                // this block, and its result decides how layer names are read in TakeRoomOfPick.
                context.container = answer.value.containers.front();
                context.inXref = IsXrefReference(context.container);
            }
            picked = answer.value.entity;
            point = answer.value.point;
            if (host::OpenForRead<host::Entity>(picked))
                (void)ModuleReviewNestedPick(picked, answer.value.containers.empty()
                                                         ? host::ObjectId()
                                                         : answer.value.containers.front());
            // This call may replace picked, so it has to run before the id is stored below, and
            // after inXref has been set.
            TakeRoomOfPick(picked, answer.value, context.inXref);
        } else {
            const auto answer = host::PickEntity({.prompt = prompt});
            if (answer.status == host::Status::Cancel) {
                Highlight(current, false);
                return host::Status::Cancel;
            }
            if (answer.status != host::Status::Normal) {
                const int error = host::GetVarInt(L"ERRNO");
                if (error == kErrnoEmptyInput || (error == kErrnoNothingFound && !keepAsking)) {
                    Highlight(current, false);
                    id = current;
                    return current.IsNull() ? host::Status::None : host::Status::Normal;
                }
                continue;
            }
            picked = answer.value.entity;
            point = answer.value.point;
        }
        if (picked.IsNull())
            continue;
        // The old entity loses its highlight before the new one takes its place, so at most one
        // entity is marked by this loop.
        Highlight(current, false);
        current = picked;
        id = picked;
        // A nested pick is final at once and its highlight is already off. A plain pick is
        // highlighted and the loop waits for another pick or Enter.
        if (nested)
            return host::Status::Normal;
        Highlight(current, true);
    }
}

enum class SourceKind { Other, Line, Room, PartBlock, RouteBlock };

// The order of the tests matters: rooms are recognised before the block test, so a room that is
// also a block reference does not end up as a part block. A block reference whose part name does
// not begin with "RT" counts as a part block.
SourceKind KindOfSource(host::ObjectId id)
{
    if (host::OpenForRead<host::Line>(id))
        return SourceKind::Line;
    if (IsRoomObject(id))
        return SourceKind::Room;
    if (!host::OpenForRead<host::BlockReference>(id))
        return SourceKind::Other;
    return PartNameBeginsWith(id, L"RT") ? SourceKind::RouteBlock : SourceKind::PartBlock;
}

// A section made from a room or a block becomes the answer; the message says how it went.
void ReportCreation(bool made)
{
    host::Print(LoadText(made ? res::kAutoCreated : res::kNotAutoCreated));
}

// Returns Normal in two forms: with created set and id cleared when a section was made, or with id
// and transform set when the caller still has to find a direction. The other results of PickEntity
// pass through unchanged.
host::Status PickSectionSource(host::ObjectId& id, host::Point3d& point,
                               const std::wstring& prompt, host::Matrix3d& transform,
                               double& typedAngle, host::ObjectId& created)
{
    for (;;) {
        // Transform, context and id start afresh in each round, so nothing from a rejected pick
        // reaches the next one.
        transform = host::Matrix3d::Identity();
        NestedContext context;
        id = {};
        const host::Status status =
            PickEntity(false, true, id, point, prompt, context, typedAngle);
        if (status != host::Status::Normal)
            return status;
        if (id.IsNull())
            continue;
        transform = context.transform;
        switch (KindOfSource(id)) {
            case SourceKind::Room: {
                host::ObjectIdList existing;
                // The sections already present are collected before the new one is made, so the
                // list handed on does not contain it.
                CollectAutoSections(existing);
                host::Print(LoadText(res::kAutoCreating));
                const host::ObjectId section = CreateSectionFromRoom(
                    existing, id, GetRoomOutlineInHost(id), XrefReferenceOfRoom(id),
                    std::nullopt, std::nullopt);
                if (!section.IsNull()) {
                    // The new section's handle becomes the current one in the shared section
                    // state, and clearing id tells the caller that no source is left to measure.
                    Section().sectionHandle = GetHandleText(section);
                    id = {};
                    created = section;
                }
                ReportCreation(!section.IsNull());
                return host::Status::Normal;
            }
            case SourceKind::PartBlock: {
                host::Print(LoadText(res::kAutoCreating));
                host::ObjectId section;
                const int made = CreateSectionFromWalls(id, context.inXref, context.container,
                                                        transform, section);
                // Both the result code and the id must confirm the section. On failure id keeps
                // the block, so PickReferenceAngle can still try its connect points.
                if (made == walls_result::kCreated && !section.IsNull()) {
                    id = {};
                    created = section;
                }
                ReportCreation(!created.IsNull());
                return host::Status::Normal;
            }
            case SourceKind::Line:
            case SourceKind::RouteBlock: return host::Status::Normal;
            // This continue belongs to the outer loop: an entity of another kind is dropped and
            // the prompt appears again.
            case SourceKind::Other: continue;
        }
    }
}

}  // namespace

// False when the block has no readable part name. The length is tested first, so a name shorter
// than the prefix never matches.
bool PartNameBeginsWith(host::ObjectId id, std::wstring_view prefix)
{
    wchar_t name[260] = {};
    if (KxComn_GetIDByBlockName(id, name) != 0)
        return false;
    const std::wstring partName(name);
    return partName.size() >= prefix.size() &&
           host::CompareCaseless(partName.substr(0, prefix.size()), prefix) == 0;
}

bool IsRoomBlockLayer(std::wstring_view layer, bool inXref)
{
    if (inXref) {
        // The search runs from the end because names from nested external references can hold
        // several bars: "PLAN|CORE|A71" is reduced to "A71". The comparison that follows is
        // case-sensitive.
        const auto bar = layer.rfind(L'|');
        if (bar != std::wstring_view::npos)
            layer = layer.substr(bar + 1);
    }
    return layer == kRoomBlockLayer;
}

bool IsRoomBlock(host::ObjectId id, bool inXref)
{
    auto ref = host::OpenForRead<host::BlockReference>(id);
    return ref && IsRoomBlockLayer(ref->Layer(), inXref);
}

// The first attribute with the exact tag wins, and an id that cannot be opened as a block
// reference gives an empty name.
std::wstring RoomNameAttribute(host::ObjectId roomBlock)
{
    auto ref = host::OpenForRead<host::BlockReference>(roomBlock);
    if (!ref)
        return {};
    for (const host::ObjectId attributeId : ref->AttributeIds())
        if (auto attribute = host::OpenForRead<host::Attribute>(attributeId))
            if (attribute->Tag() == kRoomNameTag)
                return attribute->TextString();
    return {};
}

// Loops until a pick gives a direction or a section. createdSection is not cleared here, so it
// must arrive null; an id left in it would end the first normal pick with angle 0.
host::Status PickReferenceAngle(double& angleDeg, host::Point3d& pickPoint,
                                const std::wstring& prompt, host::ObjectId& createdSection)
{
    const std::wstring text = prompt.empty() ? LoadText(res::kDirectionPrompt) : prompt;
    angleDeg = 0.0;
    for (;;) {
        host::ObjectId id;
        host::Matrix3d transform;
        double typed = 0.0;
        const host::Status status =
            PickSectionSource(id, pickPoint, text, transform, typed, createdSection);
        if (status == host::Status::None || status == host::Status::Cancel)
            return status;
        if (status == host::Status::Keyword) {
            angleDeg = typed;
            return host::Status::Normal;
        }
        if (status != host::Status::Normal)
            continue;
        // This test comes before id is opened, since id has been cleared when a section was made.
        if (!createdSection.IsNull())
            return host::Status::Normal;
        if (auto line = host::OpenForRead<host::Line>(id)) {
            // The end points are stored in the coordinates of the block that holds the line.
            // Without the transform, a line inside a rotated block would give the angle it has in
            // the definition, not the one seen in the drawing.
            const host::Point3d from = transform * line->StartPoint().ValueOr({});
            const host::Point3d to = transform * line->EndPoint().ValueOr({});
            angleDeg = DirectionDeg(from, to);
            return host::Status::Normal;
        }
        // A block with a KX_LINK record takes its direction from its first connect point to its
        // second. With fewer than two points there is no direction, and the user is asked again.
        if (hostutil::HasXData(id, L"KX_LINK")) {
            std::vector<host::Point3d> points;
            host::ObjectId part = id;
            (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
            if (points.size() >= 2) {
                angleDeg = DirectionDeg(transform * points[0], transform * points[1]);
                return host::Status::Normal;
            }
        }
    }
}

host::Status PickLightingSection(host::ObjectId& id)
{
    for (;;) {
        NestedContext context;
        host::Point3d point;
        double typed = 0.0;
        // Each round starts again from the caller's id, so an entity that failed the name test is
        // not offered as the current pick next time.
        host::ObjectId picked = id;
        const host::Status status = PickEntity(true, false, picked, point,
                                               LoadText(res::kPickSectionPrompt), context, typed);
        if (status != host::Status::Normal)
            return status;
        // Only the entity confirmed with Enter is tested. The caller's id changes on a match
        // alone, so None and Cancel leave it as it was.
        if (PartNameBeginsWith(picked, kSectionBlockPrefix)) {
            id = picked;
            return host::Status::Normal;
        }
    }
}

}  // namespace gentani
