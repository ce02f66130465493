// CNfSteelMember: one steel member of a support or frame (a bar, pipe, rod, angle, box or
// similar section between two points), written as one SUPT03 or GDAI03 record. Points in drawing
// units (millimetres), written in centimetres.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

class CNfSteelMember {
public:
    CNfSteelMember() = default;

    // The member record; nullopt when it is not 512 characters (the record writer's note said
    // which).
    std::optional<std::wstring> Record(host::ObjectId element) const;

    std::wstring recordName;
    int memberNumber = 0;
    int subNumber = 0;
    std::wstring shape;
    std::wstring sizeText;
    host::Point3d point1, point2;
    host::Vector3d vector1, vector2;
    double lengthMm = 0.0;
    host::Point3d point3, point4;
    bool hasPoint3 = false, hasPoint4 = false;
    host::Vector3d vector3, vector4;
    double sectionA = 0.0, sectionB = 0.0;
    std::wstring faceCode = L"01";
    host::Point3d point5;
    bool hasPoint5 = false;
};

namespace kxrvmnf {

// A member vector made a unit vector signed by a direction: straight up or down (by d.z) when
// nearly vertical, level when nearly level, else normalised; each component then takes the sign
// of the matching component of d (+ only for a positive one).
host::Vector3d SignedMemberVector(const host::Vector3d& v, const host::Vector3d& d);
// The first and second vector of a member whose steel axes leave it open: the direction's plan
// part normalised to |x| + |y| = 1, raised by the roll angle, turned a quarter in plan (back for a
// negative angle), its height negated for a negative sine; second = direction x first. False,
// nothing set, when neither normalised plan part reaches 0.5.
bool MemberRollFallback(const host::Vector3d& d, double angleRad, host::Vector3d& first,
                        host::Vector3d& second);

}  // namespace kxrvmnf
