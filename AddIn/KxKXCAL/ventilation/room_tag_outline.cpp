// The room-tag pick, the tag's room name and the outline traced from the walls around it.
#include "AddIn/KxKXCAL/ventilation/room_tag_outline.h"

#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/toolbox/drawing_ops.h"
#include "AddIn/KxKXCAL/toolbox/layers_styles.h"
#include "AddIn/KxKXCAL/ventilation/division_attr.h"
#include "AddIn/shared/custom_object_api.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/data/wall_candidates.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"

#include <memory>

namespace {

constexpr int kEnterErrno = 52;  // ERRNO after Enter at an entity pick
// A block counts as a room tag by its layer alone; its name and attributes are not looked at.
constexpr wchar_t kRoomTagLayer[] = L"A71";

// The outermost container when it inserts an external reference, with its transform.
bool ReferenceOf(host::ObjectId outermost, host::Matrix3d& xform)
{
    // Only a container that is itself a block reference to an external drawing gives true. For an
    // ordinary nested block xform keeps the value the caller set.
    auto reference = host::OpenForRead<host::BlockReference>(outermost);
    if (!reference)
        return false;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block || !block->IsFromExternalReference())
        return false;
    xform = reference->BlockTransform();
    return true;
}

// Turns a failed wall search into the number that Kanki_TraceRoomOutline returns and
// Kanki_DivisionFromRoomTag prints, so these values are visible to the user.
int CodeOf(kxcomn::WallSearchFailure failure)
{
    switch (failure) {
        case kxcomn::WallSearchFailure::ReferenceUnreadable:
            return 246;
        case kxcomn::WallSearchFailure::ReferenceNotInsert:
            return 245;
        case kxcomn::WallSearchFailure::DefinitionUnreadable:
            return 244;
        case kxcomn::WallSearchFailure::SelectionFailed:
            return 253;
        case kxcomn::WallSearchFailure::NoneInDrawing:
            return 252;
    }
    // Reached only by a value outside the listed cases; it shares the code of a failed selection.
    return 253;
}

// The new division on the kind's layer, added to model space: 0, or 247 when it is not added.
int FinishDivision(std::unique_ptr<host::Polyline> polyline, int kind, host::ObjectId& division)
{
    // Both outline routes end here, so a division gets the same layer and ByLayer properties
    // whether it came from the room module or from traced walls. If the layer cannot be had, the
    // polyline is still added, without the kind's layer.
    const std::wstring layer = Kanki_DivisionLayerName(kind);
    host::ObjectId layerId;
    if (CalComn_GetOrCreateLayer(layer, layerId))
        (void)polyline->SetLayer(layer);
    (void)polyline->SetLinetype(L"ByLayer");
    (void)polyline->SetLineWeight(host::LineWeight::ByLayer);
    (void)polyline->SetColor(host::Color::ByLayer());
    // The append call takes a base-class pointer, so ownership moves over first; polyline is empty
    // from here on and must not be used.
    std::unique_ptr<host::Entity> entity = std::move(polyline);
    return CalComn_AppendToModelSpace(entity, division) == 1 ? 0 : 247;
}

std::wstring MainSetting(const wchar_t* key)
{
    // The lookup's result is ignored, so a key that is not found leaves an empty text unless the
    // lookup writes one.
    std::wstring value;
    (void)kxaddin::MainConfigData(L"環境設定", key, value);
    return value;
}

}  // namespace

// Decides by the rows of a table file whose path comes from two settings. No path or no file means
// that no object counts as a custom room, and callers then treat the object as an ordinary block.
bool Kanki_IsCustomRoomObject(host::ObjectId id)
{
    const std::wstring path = kxaddin::ProxyTablePath(MainSetting(L"ｼｽﾃﾑ"), MainSetting(L"ﾌﾟﾛｷｼ"));
    if (path.empty() || KxComn_findFile(path.c_str()) == 0)
        return false;
    // The first row that recognises the object decides; unreadable rows are treated like rows
    // without a match.
    if (const auto rows = kxaddin::ReadProxyKindRows(path))
        for (const kxaddin::ProxyKindRow& row : *rows)
            if (kxaddin::RowSaysRoom(row, id))
                return true;
    kxaddin::ResetCustomObjectModule();
    return false;
}

// Returns a host status as a number: Normal with all outputs set, None for Enter, or Cancel.
// Anything else repeats the prompt, so the caller has just these three cases to handle.
int Kanki_PickRoomTag(host::ObjectId& id, host::Point3d& point, host::Matrix3d& xform, bool& xref,
                      host::ObjectId& container)
{
    for (;;) {
        // Reset in every round, so a container or transform from a missed pick cannot be combined
        // with the next one.
        id = container = {};
        xref = false;
        xform = host::Matrix3d{};
        const host::Answer<host::NestedPick> pick =
            host::PickNested({.prompt = kxcal::LoadText(kxcal::res::kPickRoomTag)});
        // Enter can arrive as status None or as an error with ERRNO 52. An error with another
        // number, such as a pick that hit nothing, falls through to the repeat below.
        if (pick.status == host::Status::None ||
            (pick.status == host::Status::Error && host::GetVarInt(L"ERRNO") == kEnterErrno))
            return static_cast<int>(host::Status::None);
        if (pick.status == host::Status::Cancel)
            return static_cast<int>(host::Status::Cancel);
        if (pick.status != host::Status::Normal)
            continue;
        const host::NestedPick& nested = pick.value;
        if (!nested.containers.empty()) {
            // The last container is the outermost one, the only one tested for being an external
            // reference.
            container = nested.containers.back();
            xref = ReferenceOf(container, xform);
        }
        bool found = false;
        host::ObjectId picked = nested.entity;
        // A click on the tag's text hits an attribute, so its owner, the block reference, is
        // tested instead. The attribute is closed before the owner is opened.
        if (auto attribute = host::OpenForRead<host::Attribute>(picked)) {
            const host::ObjectId owner = attribute->OwnerId();
            attribute.Close();
            if (Kanki_IsRoomTagBlock(owner, xref)) {
                picked = owner;
                found = true;
            }
        } else if (const auto room = kxaddin::ModuleRoomOfNestedPick(picked, container)) {
            // The room-object module takes the pick as one of its rooms.
            picked = *room;
            found = true;
        }
        // Covers a click on plain geometry inside the tag: the entity itself is no tag, but the
        // outermost block around it may be.
        if (!found && !nested.containers.empty() && Kanki_IsRoomTagBlock(container, xref)) {
            picked = container;
            found = true;
        }
        if (picked.IsNull())
            continue;
        id = picked;
        point = nested.point;
        return static_cast<int>(host::Status::Normal);
    }
}

// The xref flag is passed along because the layer name is read differently for an entity from an
// external reference. An id that is not a block reference gives false.
bool Kanki_IsRoomTagBlock(host::ObjectId id, bool xref)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    return reference && kxcomn::WallLayerName(reference->Layer(), xref) == kRoomTagLayer;
}

// Returns an empty text when nothing is found, which the data dialog treats as no name. The
// attribute's tag is trimmed before comparing, but must otherwise equal the given one exactly; the
// first match wins.
std::wstring Kanki_GetRoomName(host::ObjectId id, std::wstring_view tag)
{
    if (Kanki_IsCustomRoomObject(id))
        return kxaddin::ModuleRoomName(id).value_or(std::wstring());
    // The ids are copied out in an inner scope, so the block reference is closed before its
    // attributes are opened.
    host::ObjectIdList attributes;
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return {};
        attributes = reference->AttributeIds();
    }
    for (const host::ObjectId attributeId : attributes) {
        auto attribute = host::OpenForRead<host::Attribute>(attributeId);
        if (attribute && host::Trim(attribute->Tag()) == tag)
            return attribute->TextString();
    }
    return {};
}

// Returns 0 with the new division, or a code with nothing added. Negative codes mean the tag
// itself could not be used, 244 to 246, 252 and 253 that the wall search failed, 251 no lines, 250
// no closed way round, 247 that the polyline was not added.
int Kanki_TraceRoomOutline(host::ObjectId tag, bool xref, host::ObjectId container,
                           const host::Matrix3d& xform, host::ObjectId& division, int kind)
{
    division = {};
    if (Kanki_IsCustomRoomObject(tag)) {
        // The module gives the room's outline; an external reference's transform places it.
        std::unique_ptr<host::Polyline> outline = kxaddin::ModuleRoomOutline(tag);
        if (!outline || outline->TransformBy(xform) != host::Status::Ok)
            return -1;
        return FinishDivision(std::move(outline), kind, division);
    }
    host::Point3d seed;
    {
        // Separates two failures: an id that cannot be opened at all gives -1, an entity that is
        // not a block reference -2.
        auto entity = host::OpenForRead<host::Entity>(tag);
        if (!entity)
            return -1;
        auto reference = host::OpenForRead<host::BlockReference>(tag);
        if (!reference)
            return -2;
        // The tag's insertion point is where tracing starts, so it has to lie inside the room. The
        // transform brings a tag from an external reference into the drawing's coordinates.
        seed = xform * reference->Position();
    }
    const kxcomn::WallSource source{xref, container, xform};
    kxcomn::WallSearchFailure failure{};
    const auto walls = kxcomn::WallEntities(source, &failure);
    if (!walls)
        return CodeOf(failure);
    std::vector<kxcomn::WallCandidate> candidates;
    bool anyLine = false;
    for (const host::ObjectId id : *walls) {
        if (auto candidate = kxcomn::WallCandidateOf(id, source)) {
            // Candidates without lines are kept for the tracer, but at least one line among them
            // all is needed to go on.
            anyLine = anyLine || !candidate->lines.empty();
            candidates.push_back(std::move(*candidate));
        }
    }
    if (!anyLine)
        return 251;
    const auto chain = kxcomn::TraceWallChain(seed, candidates);
    if (!chain)
        return 250;
    // Applied to the finished chain, so the division's vertices are reduced only after the tracing
    // no longer needs them.
    const std::vector<host::Point3d> outline = kxcomn::DropCollinearPoints(*chain);
    auto polyline = std::make_unique<host::Polyline>();
    // The index doubles as the insert position, which keeps the chain's order. Only x and y are
    // taken over; the closed flag set afterwards joins the last vertex to the first.
    for (int i = 0; i < static_cast<int>(outline.size()); ++i)
        (void)polyline->AddVertexAt(i, {outline[i].x, outline[i].y});
    (void)polyline->SetClosed(true);
    return FinishDivision(std::move(polyline), kind, division);
}
