// The member list record of one created support member: its handle, shape and size, its ends
// and extra points from the support's base, the member spec it was made from, its turn and, for
// the mirrored back copy of a member, that member and the mirror plane.
#pragma once

#include "AddIn/KxSupport/defs/support_definition.h"
#include "AddIn/KxSupport/route/member_record.h"

#include "host/db/ids.h"
#include "host/geom/plane.h"
#include "host/geom/point_vector.h"

#include <string>

namespace kxsupport {

struct CreatedMember {
    host::ObjectId member;
    host::ObjectId source;  // null unless the member is the mirrored back copy of source
    std::wstring style;
    host::Point3d base;  // the points are written from it, their heights from baseHeight
    double baseHeight = 0.0;
    host::Point3d start;
    host::Point3d end;
    host::Point3d extraA;  // written with vectorA when that is not the zero vector
    host::Point3d extraB;
    host::Vector3d vectorA{0.0, 0.0, 0.0};
    host::Vector3d vectorB{0.0, 0.0, 0.0};
    std::wstring text;   // the builder's name of the member kind, 天井部材 ...
    host::Plane mirror;  // with source
    MemberSpec spec;
    std::wstring creationLevel;  // the dialog's level text, for a non-standard support
};

// The shape code of a style name's first character (φ ROD, L AN, [ CH, I and H WF, T WT, □ TS);
// empty for any other.
std::wstring ShapeCode(std::wstring_view style);

// Fills slots 4 to 32 of record (a copy of the support's record template) for the member, and
// writes KX_MEMBER_EL onto it for a non-standard support.
void RecordMember(const CreatedMember& created, MemberRecord& record);

}  // namespace kxsupport
