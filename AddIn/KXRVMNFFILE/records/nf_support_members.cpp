// The steel members of a support or frame: the grating's box or one member per KX_STEEL entry,
// and the member record.
#include "AddIn/KXRVMNFFILE/records/nf_misc_fields.h"
#include "AddIn/KXRVMNFFILE/records/nf_misc_run_state.h"
#include "AddIn/KXRVMNFFILE/records/nf_record_format.h"
#include "AddIn/KXRVMNFFILE/records/nf_support.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>

namespace {

// Turns the data of one support, frame or grating block into CNfSteelMember objects and writes
// such an object as a fixed-width record. BuildMembers makes a single box for a grating; for other
// blocks BuildSteelMembers makes one member per KX_STEEL entry. PlacedPoint carries entry points
// from block to drawing coordinates, and the vector helpers settle the section axes. The rotation,
// insertion point and flags of the CNfSupport object are read on the way, so they have to be
// filled before BuildMembers runs.
constexpr std::size_t kMemberFields = 29;
constexpr double kMemberEndExtensionMm = 1000.0;

// The entry's fields; all empty (29 of them) when it has fewer than 29, and at least 33 so that
// the optional fields 29-32 read as empty when missing.
host::StringList SteelEntryFields(const std::wstring& entry)
{
    // A short entry is not dropped: it still becomes a member with empty texts, so later members
    // keep the numbers of their entry positions. The minimum of 33 makes the fixed indexes used
    // below, up to f[32], valid without a check.
    host::StringList fields;
    kxcomn::AppendFields(entry, L'|', kxcomn::ColumnSelection(), fields);
    if (fields.size() < kMemberFields)
        fields.assign(kMemberFields, std::wstring());
    if (fields.size() < 33)
        fields.resize(33);
    return fields;
}

std::wstring StarSection(std::wstring text)
{
    // Only the lower-case x is replaced: 100x50 becomes 100*50, while a capital X stays. The TS
    // step of BuildSteelMembers needs the star to split the size.
    for (wchar_t& c : text)
        if (c == L'\u00d7' || c == L'\uff0f' || c == L'x')
            c = L'*';
    return text;
}

host::Vector3d Between(const host::Point3d& from, const host::Point3d& to)
{
    return {to.x - from.x, to.y - from.y, to.z - from.z};
}

host::Point3d MovedFurther(const host::Point3d& end, const host::Point3d& base)
{
    // With base (0,0,0) and end (500,0,0) the result is (1500,0,0). Points that give no direction
    // leave the end where it is.
    host::Vector3d d;
    if (!NfGeo_UnitVector(base, end, d))
        return end;
    return {end.x + d.x * kMemberEndExtensionMm, end.y + d.y * kMemberEndExtensionMm,
            end.z + d.z * kMemberEndExtensionMm};
}

}  // namespace

namespace kxrvmnf {

// The limits 0.999 and 0.001 are compared with v.z as given, so v has to come in at about unit
// length; (3,0,4) would count as vertical.
host::Vector3d SignedMemberVector(const host::Vector3d& v, const host::Vector3d& d)
{
    auto s = [](double c) { return c > 0.0 ? 1.0 : -1.0; };
    if (std::fabs(v.z) > 0.999)
        return {0.0, 0.0, d.z > 0.0 ? 1.0 : -1.0};
    if (std::fabs(v.z) < 0.001) {
        const double n = std::hypot(v.x, v.y);
        if (n == 0.0)
            return {};
        return {std::fabs(v.x) / n * s(d.x), std::fabs(v.y) / n * s(d.y), 0.0};
    }
    // v (0.6,0,0.8) with d (-1,0,1) gives -0.6 in x and 0.8 in z. The length cannot be zero here,
    // because the level case has already returned.
    const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {std::fabs(v.x) / n * s(d.x), std::fabs(v.y) / n * s(d.y), std::fabs(v.z) / n * s(d.z)};
}

bool MemberRollFallback(const host::Vector3d& d, double angleRad, host::Vector3d& first,
                        host::Vector3d& second)
{
    // A vertical direction has no plan part, so the sum is 0 and the division below must not be
    // reached.
    const double s = std::fabs(d.x) + std::fabs(d.y);
    if (s <= 0.0)
        return false;
    const double e = d.x / s, f = d.y / s;
    // e and f add up to 1 in size, so one of them is at least 0.5 apart from rounding. g keeps its
    // sign, which makes the height depend on which way the member runs.
    double g = 0.0;
    if (std::fabs(e) >= 0.5)
        g = e;
    else if (std::fabs(f) >= 0.5)
        g = f;
    else
        return false;
    // For d (1,0,0) and 45 degrees h is 1 and n is 1.414, so first is (0,0.707,0.707) and second
    // (0,-0.707,0.707). Near 90 degrees h grows huge, and dividing by n leaves first practically
    // vertical.
    const double h = g * std::fabs(std::sin(angleRad)) / std::fabs(std::cos(angleRad));
    const double n = std::sqrt(e * e + f * f + h * h);
    // A quarter turn in plan: back for a negative angle.
    first = angleRad < 0.0 ? host::Vector3d(f / n, -e / n, h / n)
                           : host::Vector3d(-f / n, e / n, h / n);
    if (std::sin(angleRad) < 0.0)
        first.z = -first.z;
    second = d.CrossProduct(first);
    if (std::fabs(d.x - first.x) < 0.001 && std::fabs(d.y - first.y) < 0.001 &&
        std::fabs(d.z - first.z) < 0.001)
        second = {};
    return true;
}

}  // namespace kxrvmnf

std::optional<std::wstring> CNfSteelMember::Record(host::ObjectId element) const
{
    // The columns are fixed, so each filler is as wide as the fields it stands for: a point takes
    // 36 characters, an axis 27, a length 12. Name and fields come to 361, and the 151 given to
    // Finish make up the 512.
    kxrvmnf::NfRecordBuilder record(recordName);
    record.Counter(memberNumber, 4).Counter(subNumber, 3).Text(shape, 4).Text(sizeText, 16);
    record.Point(point1).Point(point2);
    if (shape == L"RELB")
        record.Filler(54);
    else
        record.Axis(vector1).Axis(vector2);
    if (lengthMm != 0.0)
        record.Length(lengthMm);
    else
        record.Filler(12);
    if (hasPoint3)
        record.Point(point3).Axis(vector3);
    else
        record.Filler(63);
    if (hasPoint4)
        record.Point(point4).Axis(vector4);
    else
        record.Filler(63);
    // Both sizes are needed: if either is 0, both columns stay blank.
    if (sectionA != 0.0 && sectionB != 0.0)
        record.Length(sectionA).Length(sectionB);
    else
        record.Filler(24);
    record.Text(faceCode, 2);
    if (hasPoint5)
        record.Point(point5);
    else
        record.Filler(36);
    return record.Finish(151, element);
}

int CNfSupport::BuildMembers()
{
    m_members.clear();
    if (!m_gFlag) {
        BuildSteelMembers();
        return 0;
    }
    using kxrvmnf::PlanDirection;
    CNfSteelMember box;
    box.recordName = L"GDAI03  ";
    box.memberNumber = 1;
    box.shape = L"BOX";
    const double L = host::WtoF(Attribute(L"SSL0"));
    const double W = host::WtoF(Attribute(L"SSW0"));
    const double H = host::WtoF(Attribute(L"SSH0"));
    std::vector<host::Point3d> points;
    host::ObjectId element = m_element;
    if (KxComn_GetConnectPoint(element, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.empty())
        return -1;
    // A single connection point serves as both ends.
    box.point1 = points[0];
    box.point2 = points.size() > 1 ? points[1] : points[0];
    int view = 0;
    if (NfQry_LinkNumber(true, m_element, view) != 0)
        view = 0;
    const double e = host::WtoF(Attribute(L"SELV"));
    const double r = m_rotationDeg;
    // Views 1 to 6 replace the heights of the connection points by SELV. With SELV 2000 and SSL0
    // 1000, view 3 runs from 2000 up to 3000 and view 4 down to 1000. For another view the points
    // keep their own heights and the vectors stay unset.
    if (view >= 1 && view <= 6) {
        box.point1.z = e;
        box.point2.z = view == 3 ? e + L : view == 4 ? e - L : e;
    }
    const host::Vector3d up(0, 0, 1), down(0, 0, -1);
    switch (view) {
        case 1:
            box.vector1 = PlanDirection(r + 90);
            box.vector2 = up;
            break;
        case 2:
            box.vector1 = PlanDirection(r + 270);
            box.vector2 = down;
            break;
        case 3:
            box.vector1 = PlanDirection(r);
            box.vector2 = PlanDirection(r + 90);
            break;
        case 4:
            box.vector1 = PlanDirection(r + 180);
            box.vector2 = PlanDirection(r + 90);
            break;
        case 5:
            box.vector1 = down;
            box.vector2 = PlanDirection(r + 90);
            break;
        case 6:
            box.vector1 = up;
            box.vector2 = PlanDirection(r + 90);
            break;
        default:
            break;
    }
    // The length is left at 0, so Record writes blanks for it.
    box.sectionA = W;
    box.sectionB = H;
    box.faceCode = L"01";
    m_members.push_back(box);
    m_memberCount = 1;
    return 0;
}

host::Point3d CNfSupport::PlacedPoint(const std::wstring& text, double firstEntryField2) const
{
    host::Vector3d local;
    (void)NfRec_ParsePoint(text, local);
    // Turned about the vertical axis first, then shifted: with a rotation of 90 degrees and
    // insertion (1000,2000,0), local (100,0,50) lands on (1000,2100,50).
    const double c = std::cos(m_rotationRad), s = std::sin(m_rotationRad);
    host::Point3d placed(local.x * c - local.y * s + m_insertion.x,
                         local.x * s + local.y * c + m_insertion.y, m_insertion.z + local.z);
    // For this direction the height is also lowered by S401 and raised by field 2 of the first
    // entry: insertion height 3000, S401 500, field 2 200 and local height 50 give 2750.
    if (host::EqualCaseless(Attribute(L"SDIR"), L"立てダクト"))
        placed.z = m_insertion.z - host::WtoF(Attribute(L"S401")) + firstEntryField2 + local.z;
    return placed;
}

void CNfSupport::BuildSteelMembers()
{
    host::StringList entries;
    if (hostutil::ReadXDataStrings(m_element, L"KX_STEEL", entries) != hostutil::XDataRead::Found)
        return;
    m_memberCount = static_cast<int>(entries.size());
    const double field2 = entries.empty() ? 0.0 : host::WtoF(SteelEntryFields(entries[0])[2]);
    const bool standard = host::EqualCaseless(m_kknd, L"S") && !m_frame;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const host::StringList f = SteelEntryFields(entries[k]);
        CNfSteelMember member;
        member.recordName = m_frame ? L"GDAI03  " : L"SUPT03  ";
        // Support number 7 with two entries gives 7/1 and 7/2; a frame gives 1/0 and 2/0.
        member.memberNumber =
            m_frame ? static_cast<int>(k) + 1 : kxrvmnf::MiscRunState().supportNumber;
        member.subNumber = m_frame ? 0 : static_cast<int>(k) + 1;
        member.shape = f[5];
        member.sizeText = StarSection(f[6]);
        if (m_frame && (member.shape == L"ROD" || member.shape == L"PIPE")) {
            member.shape = L"CYL";
            member.sizeText = NfRec_Blanks(16);
        }
        member.point1 = PlacedPoint(f[7], field2);
        member.point2 = PlacedPoint(f[8], field2);
        if (!f[32].empty()) {
            member.point5 = PlacedPoint(f[32], field2);
            member.hasPoint5 = true;
        }
        // First and second vector.
        if (member.shape != L"RELB") {
            double a = host::WtoF(f[28]);
            // An AN at 300 degrees becomes 390 and then 30. One subtraction is enough for entry
            // angles below 360.
            if (f[26] == L"2") {
                a += member.shape == L"AN" ? 90.0 : 180.0;
                if (a >= 360.0)
                    a -= 360.0;
            }
            host::Vector3d d;
            (void)NfGeo_UnitVector(member.point1, member.point2, d);
            if (member.shape == L"BOX") {
                member.vector1 = {-d.y, d.x, 0.0};
                member.vector2 = {0.0, 0.0, 1.0};
            } else {
                double angle = NfRec_DegToRad(a);
                if (m_uFlag)
                    angle += m_rotationRad;
                // Copies are handed over, so the member's own points stay unchanged whatever
                // NfGeo_PartAxes does with them. The roll fallback runs only when that call fails;
                // if both fail, the vectors stay unset.
                host::Point3d start = member.point1, end = member.point2;
                host::Vector3d first, second;
                if (NfGeo_PartAxes(angle, d, first, second, start, end) ||
                    kxrvmnf::MemberRollFallback(d, angle, first, second)) {
                    member.vector1 = first;
                    member.vector2 = second;
                }
            }
        }
        // Taken from the entry and not measured, so moving the ends below does not change it.
        member.lengthMm = host::WtoF(f[9]);
        // The vector is read without the block's rotation; its signs are set further down from the
        // placed points.
        if (!f[10].empty()) {
            member.point3 = PlacedPoint(f[10], field2);
            (void)NfRec_ParsePoint(f[12], member.vector3);
            member.hasPoint3 = true;
        }
        if (!f[11].empty()) {
            member.point4 = PlacedPoint(f[11], field2);
            (void)NfRec_ParsePoint(f[13], member.vector4);
            member.hasPoint4 = true;
        }
        // Both ends are extended and signed before either swap, since each uses the other end as
        // its base. With point1 at x 0, point2 at 2000 and point3 at -100, point3 moves to -1100
        // and its vector points to negative x.
        if (member.hasPoint3) {
            member.point3 = MovedFurther(member.point3, member.point2);
            member.vector3 =
                kxrvmnf::SignedMemberVector(member.vector3, Between(member.point2, member.point1));
        }
        if (member.hasPoint4) {
            member.point4 = MovedFurther(member.point4, member.point1);
            member.vector4 =
                kxrvmnf::SignedMemberVector(member.vector4, Between(member.point1, member.point2));
        }
        // Now point1 is the extended end (-1100 in that example) and point3 holds the former
        // point1; point2 and point4 trade places likewise.
        if (member.hasPoint3)
            std::swap(member.point1, member.point3);
        if (member.hasPoint4)
            std::swap(member.point2, member.point4);
        member.sectionA = host::WtoF(f[14]);
        member.sectionB = host::WtoF(f[15]);
        member.faceCode = standard ? L"02" : L"01";
        // Has to stay after the vector step: there the shape must still be TS, or the member would
        // get the plain BOX vectors instead of its rolled axes.
        if (m_frame && f[5] == L"TS") {
            member.shape = L"BOX";
            const std::wstring size = StarSection(f[6]);
            member.sizeText = NfRec_Blanks(16);
            const std::size_t star = size.find(L'*');
            // 100*50 gives sectionA 50 and sectionB 100. Without a star, or with one at the end,
            // fields 14 and 15 remain in use.
            if (star != std::wstring::npos && size.back() != L'*') {
                member.sectionA = host::WtoF(size.substr(star + 1));
                member.sectionB = host::WtoF(size.substr(0, star));
            }
        }
        m_members.push_back(member);
    }
}
