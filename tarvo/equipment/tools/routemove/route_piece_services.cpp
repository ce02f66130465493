// Duplicating, classifying, restyling and showing route pieces and part blocks.
#include "tarvo/equipment/tools/routemove/route_piece_services.h"

#include "tarvo/common/routines/block_routines.h"
#include "tarvo/common/routines/part_reads.h"

#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route_block_display.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <array>
#include <cmath>
#include <string>

namespace tarvo::equipment {
namespace {

// Gives the move code its common operations on blocks: copying a piece with its groups and
// properties, telling a part's class, and reading marks from its definition. Most reads take two
// steps, first the block reference for its definition id and then the definition itself, with the
// reference closed in between. PartMarksOnLayer is the base for the end mark test here and for the
// fitting of rebuilt pieces. Failed opens give a fallback value or an empty list, so callers
// cannot tell them from a part without marks or arcs.
constexpr double kArcRadiusWhenNone = 150.0;

}  // namespace

// On failure copy is left null. A true result speaks only for the block copy, because the outcome
// of joining the groups is not reported.
bool DuplicateRoutePiece(host::ObjectId source, host::ObjectId& copy)
{
    copy = KxceComn_DuplicatePartBlock(source);
    if (copy.IsNull())
        return false;
    CopyRouteGroups(source, copy);
    return true;
}

void CopyRouteGroups(host::ObjectId source, host::ObjectId target)
{
    if (source.IsNull() || target.IsNull())
        return;
    // The kind also filters the groups that are read, so target joins only groups of the source's
    // own route kind.
    const int kind = tarvo::RouteKindOf(source);
    if (kind == -1)
        return;
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(source, count, groups, names, kinds, kind, 0);
    for (host::ObjectId group : groups) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, target, name);
    }
}

// The line properties are a best effort: when they cannot be read the step is skipped without an
// error and the extended data is still copied.
host::Status CopyPieceProperties(host::ObjectId source, host::ObjectId target)
{
    if (source.IsNull() || target.IsNull())
        return host::Status::NullId;
    std::wstring layer;
    std::wstring linetype;
    int lineWeight = 0;
    int colour = 0;
    if (RootComn_GetRootLineInfo(source, nullptr, layer, linetype, lineWeight, colour) == 0)
        KxComn_ExChangeProperties(target, layer.c_str(), linetype.c_str(), lineWeight, colour, 0,
                                  0);
    // Source is read into a local list and closed before target is opened for writing.
    host::CodedList data;
    {
        auto object = host::OpenForRead<host::DbObject>(source);
        if (!object)
            return object.status();
        data = object->XData();
    }
    // A source without extended data leaves the target's own records as they are and counts as
    // success.
    if (data.empty())
        return host::Status::Ok;
    auto object = host::OpenForWrite<host::DbObject>(target);
    if (!object)
        return object.status();
    // The copy of the records is no edit of its own for the user to undo.
    object->DisableUndoRecording(true);
    const host::Status written = object->SetXData(data);
    // Recording is switched on again before the object closes and whatever SetXData returned, so
    // later edits of the target can be undone.
    object->DisableUndoRecording(false);
    return written;
}

host::Point3d MidPoint3d(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5};
}

// The radius comes from the definition, so a scale on the reference is not applied. With several
// arcs the order of the block's entities decides.
double GetPartArcRadius(host::ObjectId part)
{
    host::ObjectId definition;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return kArcRadiusWhenNone;
        definition = reference->BlockRecordId();
    }
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    if (!block)
        return kArcRadiusWhenNone;
    for (host::ObjectId id : block->EntityIds()) {
        if (auto arc = host::OpenForRead<host::Arc>(id))
            return arc->Radius();
    }
    return kArcRadiusWhenNone;
}

// The prefix is settled first and the third character only within RB names: RBL-E is a bend on
// every route, RB-1 is a bend for route kind 3 and a symbol otherwise, and RBT-1 is a symbol. The
// size checks let a bare RB fall through to symbol.
int PartClassOfName(const std::wstring& name, int routeKind)
{
    if (name.starts_with(L"KK"))
        return kClassEquipment;
    if (name.starts_with(L"RT"))
        return kClassRoutePiece;
    if (!name.starts_with(L"RB"))
        return -1;
    if (name.size() > 2 && name[2] == L'L')
        return kClassBend;
    if (name.size() > 2 && name[2] == L'-')
        return routeKind == 3 ? kClassBend : kClassSymbol;
    return kClassSymbol;
}

int GetPartClassByName(host::ObjectId part)
{
    return PartClassOfName(tarvo::PartNameOf(part), tarvo::RouteKindOf(part));
}

// The order of the result is the order of the block's entities, and callers rely on it when they
// match marks by index.
std::vector<host::Point3d> PartMarksOnLayer(host::ObjectId part, const std::wstring& layer)
{
    std::vector<host::Point3d> marks;
    host::ObjectId definition;
    host::Matrix3d toWorld;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return marks;
        definition = reference->BlockRecordId();
        // Marks are stored relative to the block, so the transform is copied out while the
        // reference is open. A mark at (10, 0) in an unturned, unscaled block placed at (500, 0)
        // comes back as (510, 0).
        toWorld = reference->BlockTransform();
    }
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    if (!block)
        return marks;
    for (host::ObjectId id : block->EntityIds()) {
        auto point = host::OpenForRead<host::PointEntity>(id);
        if (point && host::EqualCaseless(point->Layer(), layer))
            marks.push_back(toWorld * point->Position());
    }
    return marks;
}

double WholeDegreesFromTo(const host::Point3d& a, const host::Point3d& b)
{
    return ApiComn_ConvToAngle(host::AngleOf(a, b));
}

bool IsEndMarkBlock(host::ObjectId part)
{
    if (tarvo::RouteKindOf(part) != -1)
        return false;
    host::StringList record;
    // A part with a readable attribute record is an ordinary part, even if it has no route kind
    // and a single connection point.
    if (hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, record) ==
        hostutil::XDataRead::Found)
        return false;
    auto reference = host::OpenForRead<host::BlockReference>(part);
    return reference && PartMarksOnLayer(part, KXCONECT_LAYER).size() == 1;
}

// Attributes of a block reference are entities with their own visibility, so changing the
// reference alone would leave its texts in the other state. Their ids are gathered while the
// reference is open and the attributes are changed after it has closed.
void ShowEntity(host::ObjectId entity, bool show)
{
    if (entity.IsNull())
        return;
    host::ObjectIdList attributes;
    {
        auto opened = host::OpenForWrite<host::Entity>(entity);
        if (!opened)
            return;
        (void)opened->SetVisible(show);
        // For an entity that is no block reference the cast gives null and the attribute list
        // stays empty.
        if (auto* reference = dynamic_cast<host::BlockReference*>(opened.get()))
            attributes = reference->AttributeIds();
    }
    for (host::ObjectId id : attributes) {
        if (auto attribute = host::OpenForWrite<host::Entity>(id))
            (void)attribute->SetVisible(show);
    }
}

}  // namespace tarvo::equipment
