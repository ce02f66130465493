// Steel members of the NF records (shape "STDS"): one per KX_STEEL text of a block, read from the
// "|"-separated member fields (5 member code, 6 section, 7 and 8 the end points in millimetres in
// the block's frame, 9 size3, 14 size1, 15 size2, 26 the roll mode, 28 the roll angle in
// degrees). The casing equipment writes them; so do the records of parts hung with steel.
#pragma once

#include "AddIn/KXRVMNFFILE/records/equipment/nf_shape_primitive.h"

#include "host/base/text.h"
#include "host/db/ids.h"

namespace kxrvmnf {

inline constexpr std::size_t kSteelMemberFields = 29;

struct NfSteelMember {
    NfShapePrimitive primitive;
    // The member's fields as used (29 or 32; all empty when the text has fewer than 29), the
    // roll angle written back into field 28.
    host::StringList fields;
};

// One member from its text; placed already: its ends turned by the block's rotation and moved by
// its position (centimetres), in centimetres.
NfSteelMember ReadSteelMember(std::wstring_view text, double rotationDeg,
                              const host::Point3d& positionCm);
// One point text of a member field placed as the member's ends are, in centimetres (0 for a text
// that gives no point).
host::Point3d PlaceSteelPoint(std::wstring_view text, double rotationDeg,
                              const host::Point3d& positionCm);
// Every member of the block's KX_STEEL record, in record order; none without the record.
NfShapeList ReadSteelMembers(host::ObjectId block, double rotationDeg,
                             const host::Point3d& positionCm);

// The roll frame of an axis where the steel axes leave it open: the axis's plan part
// normalised to |x| + |y| = 1 and raised by the roll angle, turned a quarter about z (back for a
// negative cosine), the height negated for a negative sine; second = axis x first. False,
// nothing set, when neither normalised plan part reaches 0.5 (a vertical or zero axis too).
bool RollFrameFallback(const host::Vector3d& axis, double angleDeg, host::Vector3d& first,
                       host::Vector3d& second);

}  // namespace kxrvmnf
