// Steel members from their KX_STEEL texts.
#include "AddIn/KXRVMNFFILE/records/equipment/nf_steel_members.h"

#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "kxcomn/data/tables.h"

#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>

namespace {

// Each KX_STEEL text is split at "|" into fields, and fixed field numbers supply the member's
// code, section, ends, sizes and roll. The ends are placed first, because the section directions
// are worked out from the axis between them. Directions come from NfGeo_PartAxes, with
// RollFrameFallback as the second choice. The resulting primitives are already in drawing
// coordinates, so PlacePrimitive must not be applied to them again.
constexpr std::size_t kSteelMemberFieldsWithExtras = 32;
constexpr std::size_t kMemberCodeField = 5;
constexpr std::size_t kSectionField = 6;
constexpr std::size_t kStartField = 7;
constexpr std::size_t kEndField = 8;
constexpr std::size_t kSize3Field = 9;
constexpr std::size_t kSize1Field = 14;
constexpr std::size_t kSize2Field = 15;
constexpr std::size_t kRollModeField = 26;
constexpr std::size_t kRollAngleField = 28;

host::StringList MemberFields(std::wstring_view text)
{
    host::StringList all;
    kxcomn::AppendFields(text, L'|', kxcomn::ColumnSelection(), all);
    // A text with too few fields becomes a list of empty ones instead of an error, so the fixed
    // indexes stay valid. Field 28 is read even from the short form, so kSteelMemberFields must be
    // at least 29.
    if (all.size() < kxrvmnf::kSteelMemberFields)
        return host::StringList(kxrvmnf::kSteelMemberFields);
    // Only two lengths leave this function: 40 fields are cut to 32, while 31 are cut to
    // kSteelMemberFields.
    all.resize(all.size() >= kSteelMemberFieldsWithExtras ? kSteelMemberFieldsWithExtras
                                                          : kxrvmnf::kSteelMemberFields);
    return all;
}

// "×", "／" and "x" of the section become "*".
std::wstring SectionText(std::wstring section)
{
    // "100x50" becomes "100*50"; a capital X stays.
    for (wchar_t& c : section)
        if (c == L'\u00d7' || c == L'\uff0f' || c == L'x')
            c = L'*';
    return section;
}

// A member end: millimetres in the block's frame to centimetres in the drawing.
host::Point3d PlacedEnd(std::wstring_view text, double rotationDeg, const host::Point3d& positionCm)
{
    host::Vector3d p;
    (void)NfRec_ParsePoint(text, p);
    // Turns first, then adds the position, which is raised to millimetres for the sum. The point
    // (1000, 0, 0) at 90 degrees with position (50, 20, 0) gives (50, 120, 0).
    const double a = NfRec_DegToRad(rotationDeg);
    const double x = p.x * std::cos(a) - p.y * std::sin(a);
    const double y = p.x * std::sin(a) + p.y * std::cos(a);
    return {(x + positionCm.x * 10.0) / 10.0, (y + positionCm.y * 10.0) / 10.0,
            (p.z + positionCm.z * 10.0) / 10.0};
}

// The roll angle of the member, turned by field 26 and written back.
double RollAngleDeg(host::StringList& fields)
{
    double angle = host::WtoF(fields[kRollAngleField]);
    if (fields[kRollModeField] == L"2") {
        // Code "AN" gets a quarter turn and other codes a half turn: 270 + 180 = 450 becomes 90.
        angle += fields[kMemberCodeField] == L"AN" ? 90.0 : 180.0;
        if (angle >= 360.0)
            angle -= 360.0;
        // The mode field stays "2", so a second call on the same list would add the turn again.
        // The text holds six significant digits, while the returned angle is not rounded.
        fields[kRollAngleField] = host::Format(L"%g", angle);
    }
    return angle;
}

host::Vector3d Cross(const host::Vector3d& a, const host::Vector3d& b)
{
    // Uses the normal of the plane through the origin and the two vector tips, which is
    // perpendicular to both vectors.
    double nx = 0.0, ny = 0.0, nz = 0.0, d = 0.0;
    (void)NfGeo_PlaneThrough(host::Point3d::kOrigin, host::Point3d(a.x, a.y, a.z),
                             host::Point3d(b.x, b.y, b.z), nx, ny, nz, d);
    return {nx, ny, nz};
}

void SteelMemberDirections(host::StringList& fields, NfShapePrimitive& member)
{
    const double angleDeg = RollAngleDeg(fields);
    host::Vector3d axis;
    (void)NfGeo_UnitVector(member.start, member.end, axis);
    // Copies are handed to NfGeo_PartAxes, so the member's own ends cannot be changed by it.
    host::Point3d start = member.start, end = member.end;
    host::Vector3d first, second;
    // The fallback runs only when the first call fails. If both fail, the member keeps the
    // directions it had.
    if (NfGeo_PartAxes(NfRec_DegToRad(angleDeg), axis, first, second, start, end) ||
        kxrvmnf::RollFrameFallback(axis, angleDeg, first, second)) {
        member.firstDirection = first;
        member.secondDirection = second;
    }
}

}  // namespace

namespace kxrvmnf {

bool RollFrameFallback(const host::Vector3d& axis, double angleDeg, host::Vector3d& first,
                       host::Vector3d& second)
{
    // The sum of the absolute values, not the true length. A vertical axis gives 0 and has no plan
    // direction to work from.
    const double planLength = std::fabs(axis.x) + std::fabs(axis.y);
    if (planLength <= 0.0)
        return false;
    const double dx = axis.x / planLength;
    const double dy = axis.y / planLength;
    double e = 0.0;
    // After the division |dx| + |dy| is 1, so the larger part is at least about 0.5. It lends e
    // its sign and size: axis (3, 1, 0) gives dx 0.75, dy 0.25 and e 0.75.
    if (std::fabs(dx) >= 0.5)
        e = dx;
    else if (std::fabs(dy) >= 0.5)
        e = dy;
    else
        return false;
    const double s = std::sin(NfRec_DegToRad(angleDeg));
    const double c = std::cos(NfRec_DegToRad(angleDeg));
    // For axis (1, 0, 0) at 45 degrees k is 1 and h the root of 2, so raised is (0.707, 0, 0.707)
    // and first becomes (0, 0.707, 0.707). Close to 90 degrees k grows very large, and the
    // division by h leaves raised almost vertical.
    const double k = e * std::fabs(s) / std::fabs(c);
    const double h = std::sqrt(dx * dx + dy * dy + k * k);
    const host::Vector3d raised(dx / h, dy / h, k / h);
    // A quarter turn about z: back for a negative cosine, forward otherwise.
    first = c < 0.0 ? host::Vector3d(raised.y, -raised.x, raised.z)
                    : host::Vector3d(-raised.y, raised.x, raised.z);
    // The absolute values above lose the quadrant; the signs of cosine and sine restore it. At 225
    // degrees the same axis gives (0, -0.707, -0.707).
    if (s < 0.0)
        first.z = -first.z;
    second = Cross(axis, first);
    return true;
}

NfSteelMember ReadSteelMember(std::wstring_view text, double rotationDeg,
                              const host::Point3d& positionCm)
{
    NfSteelMember member;
    member.fields = MemberFields(text);
    // A reference, so the roll angle written back by SteelMemberDirections also reaches the caller
    // in member.fields.
    host::StringList& fields = member.fields;
    NfShapePrimitive& primitive = member.primitive;
    primitive.shape = L"STDS";
    primitive.subNumber = L"0000";
    primitive.primitiveClass = L"01";
    primitive.memberCode = fields[kMemberCodeField];
    primitive.sectionText = SectionText(fields[kSectionField]);
    primitive.start = PlacedEnd(fields[kStartField], rotationDeg, positionCm);
    primitive.end = PlacedEnd(fields[kEndField], rotationDeg, positionCm);
    // Needs start and end already set, since the axis is taken from them.
    SteelMemberDirections(fields, primitive);
    primitive.size3 = host::WtoF(fields[kSize3Field]);
    primitive.size1 = host::WtoF(fields[kSize1Field]);
    primitive.size2 = host::WtoF(fields[kSize2Field]);
    return member;
}

// Gives other steel points exactly the placement the member ends get.
host::Point3d PlaceSteelPoint(std::wstring_view text, double rotationDeg,
                              const host::Point3d& positionCm)
{
    return PlacedEnd(text, rotationDeg, positionCm);
}

NfShapeList ReadSteelMembers(host::ObjectId block, double rotationDeg,
                             const host::Point3d& positionCm)
{
    host::StringList texts;
    NfShapeList members;
    // A block without readable KX_STEEL data gives an empty list.
    if (hostutil::ReadXDataStrings(block, L"KX_STEEL", texts) != hostutil::XDataRead::Found)
        return members;
    // One primitive per text, in the stored order, even for a text that is too short. The field
    // lists are dropped, and equipment and sequence numbers are left for the caller to fill.
    for (const std::wstring& text : texts)
        members.push_back(ReadSteelMember(text, rotationDeg, positionCm).primitive);
    return members;
}

}  // namespace kxrvmnf
