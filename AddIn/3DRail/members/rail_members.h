// The handrail's posts and rails: structural members of the role's steel (role 0 the handrail
// steel of the top rails, any other role the support steel of posts and middle rails), on the
// route-layer table's layer or "3DRAIL", coloured by layer, with a render material of their colour
// when the materials switch is on, and the steel's size handed back for the layout and records.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace host {
class BlockRecord;
}

// The size number of a member name: from its first digit on, digits and "." until any other
// character, as text (digits) and as a number (0 and an empty text without a digit): "φ13" gives
// 13, "FB-9.5x4" 9.5.
double Rail_SizeFromName(const std::wstring& name, std::wstring& digits);

// A vertical member at base's x and y from footMm up by lengthMm (base's z is not used), turned by
// rollRad. target: a block open for write, or null for model space of the working drawing. id is
// null when nothing was made; size and sizeText are the steel's (a listed pipe's diameter).
void Rail_MakePost(host::ObjectId& id, int role, const host::Point3d& base, double rollRad,
                   double footMm, double lengthMm, int transparency, double& size,
                   std::wstring& sizeText, host::BlockRecord* target);
// A level member from start's to end's x and y at heightMm; when |reverse| is above 0.5 it runs
// from end to start.
void Rail_MakeRail(host::ObjectId& id, int role, const host::Point3d& start,
                   const host::Point3d& end, double reverse, double heightMm, int transparency,
                   double& size, std::wstring& sizeText, host::BlockRecord* target);
