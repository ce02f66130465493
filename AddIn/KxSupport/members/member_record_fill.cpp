/*
 * Turns a created member into the text slots of its list record. The record arrives as a copy of a
 * template, so a slot that is not written keeps the template's text, and some are cleared for that
 * reason. Points are written relative to the support's base, while directions and the mirror plane
 * are not shifted. The member must already be in the drawing, since its actual turn is read back
 * from it.
 */
#include "AddIn/KxSupport/members/member_record_fill.h"

#include "AddIn/KxSupport/members/member_creation.h"
#include "AddIn/KxSupport/route/member_list_writer.h"

namespace kxsupport {

namespace {

std::wstring Whole(int value)
{
    return std::to_wstring(value);
}

// The height is taken from baseHeight and not from base.z: with base (1000, 2000, 0) and
// baseHeight 500, the point (1200, 2000, 3000) becomes (200, 0, 2500).
std::wstring FromBase(const host::Point3d& point, const CreatedMember& created)
{
    return MemberPointText(
        {point.x - created.base.x, point.y - created.base.y, point.z - created.baseHeight});
}

std::wstring MemberVectorText(const host::Vector3d& v)
{
    return MemberPointText({v.x, v.y, v.z});
}

// An exact comparison is enough, because the vectors start as exact zeros and zero means "not
// given".
bool IsZero(const host::Vector3d& v)
{
    return v.x == 0.0 && v.y == 0.0 && v.z == 0.0;
}

}  // namespace

std::wstring ShapeCode(std::wstring_view style)
{
    if (style.empty())
        return {};
    switch (style.front()) {
        case L'φ':
        case L'Φ':
            return L"ROD";
        case L'L':
            return L"AN";
        case L'[':
            return L"CH";
        case L'I':
        case L'H':
            return L"WF";
        case L'T':
            return L"WT";
        case L'□':
            return L"TS";
        default:
            return {};
    }
}

void RecordMember(const CreatedMember& created, MemberRecord& record)
{
    auto& slots = record.slots;
    slots[kSlotMemberHandle] = HandleText(created.member);
    std::wstring size;
    // "[100x50" gives the shape CH and the size "100x50". With an unknown first character slot 5
    // keeps the template's text and the size stays empty.
    if (!created.style.empty()) {
        const std::wstring shape = ShapeCode(created.style);
        if (!shape.empty()) {
            slots[5] = shape;
            size = created.style.substr(1);
        }
    }
    slots[6] = size;
    slots[7] = FromBase(created.start, created);
    slots[8] = FromBase(created.end, created);
    // Only rods repeat their size here.
    slots[9] = slots[5] == L"ROD" ? size : std::wstring{};
    if (!IsZero(created.vectorA)) {
        slots[10] = FromBase(created.extraA, created);
        slots[12] = MemberVectorText(created.vectorA);
    }
    if (!IsZero(created.vectorB)) {
        slots[11] = FromBase(created.extraB, created);
        slots[13] = MemberVectorText(created.vectorB);
    }
    slots[14].clear();
    slots[15].clear();
    slots[16] = created.text;
    const MemberSpec& spec = created.spec;
    slots[17] = spec.role;
    slots[18] = spec.rightMember;
    slots[19] = spec.leftMember;
    slots[20] = MemberNumberText(spec.rotation);
    slots[21] = MemberNumberText(spec.rightRotation);
    slots[22] = MemberNumberText(spec.leftRotation);
    slots[23] = Whole(spec.mirror);
    slots[24] = Whole(spec.rightMirror);
    slots[25] = Whole(spec.leftMirror);
    // "2" marks a mirrored back copy; other members carry the spec's own flag.
    slots[kSlotBackMember] = created.source.IsNull() ? Whole(spec.addBackMember) : L"2";
    slots[27] = Whole(spec.endCut);
    // Slot 20 holds the turn the spec asks for, this one the turn the drawn member has.
    double rotation = 0.0;
    if (!MemberRotation(created.member, rotation))
        rotation = 0.0;
    slots[28] = MemberNumberText(rotation);
    if (created.source.IsNull()) {
        slots[29].clear();
    } else {
        slots[29] = HandleText(created.source);
        const host::Vector3d normal = created.mirror.normal.Normal();
        const host::Point3d& on = created.mirror.origin;
        // Solves normal · point + d = 0 for the plane's origin: normal (1, 0, 0) through (1500, 0,
        // 0) gives d = -1500.
        const double d = -(normal.x * on.x + normal.y * on.y + normal.z * on.z);
        slots[kSlotPlaneCoefficients] = MemberNumberText(normal.x) + L"," +
                                        MemberNumberText(normal.y) + L"," +
                                        MemberNumberText(normal.z) + L"," + MemberNumberText(d);
        slots[31] = MemberPointText(on);
        slots[32] = MemberVectorText(normal);
    }
    (void)WriteMemberLevel(record, created.member, NonStandardSupport(), created.creationLevel);
}

}  // namespace kxsupport
