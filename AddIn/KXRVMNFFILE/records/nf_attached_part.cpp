// The collect steps and record lines of instruments and hanger pieces, and the hanger-piece
// file's grouping by object name.
#include "AddIn/KXRVMNFFILE/records/nf_attached_part.h"

#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/records/equipment/nf_steel_members.h"
#include "AddIn/KXRVMNFFILE/records/nf_record_format.h"
#include "AddIn/KXRVMNFFILE/records/nf_system_names.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/tables.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <cmath>
#include <map>

namespace {

// Rebuild reads header items 0 to 15 by index without a check of its own, so FillIdentification
// turns an element away when the dialog gives fewer than this.
constexpr std::size_t kAttachedHeaderItems = 16;
constexpr double kEndExtensionMm = 1000.0;

// Shifts a point in plan and keeps its height; the callers in this class set the height afterwards
// with AtHeight.
host::Point3d Offset(const host::Point3d& p, double angleDeg, double distance)
{
    const host::Vector3d u = kxrvmnf::PlanDirection(angleDeg);
    return {p.x + u.x * distance, p.y + u.y * distance, p.z};
}

host::Point3d AtHeight(host::Point3d p, double z)
{
    p.z = z;
    return p;
}

// The end-face vector made a unit vector (straight up or down, or level, when nearly so), each
// component signed by whether towards lies above from in that coordinate.
host::Vector3d OrientedEndVector(const host::Vector3d& v, const host::Point3d& from,
                                 const host::Point3d& towards)
{
    host::Vector3d unit;
    // Both bounds are compared with the raw z, so they mean nearly vertical and nearly level for a
    // vector of about unit length: a z of 0.9995 becomes straight up, one of 0.0005 becomes level.
    if (std::fabs(v.z) > 0.999) {
        unit = {0.0, 0.0, 1.0};
    } else if (std::fabs(v.z) < 0.001) {
        const double n = std::hypot(v.x, v.y);
        // Without a plan part there is nothing to divide by, and unit keeps its default.
        if (n > 0.0)
            unit = {v.x / n, v.y / n, 0.0};
    } else {
        // The size of z is at least 0.001 here, so the length cannot be zero.
        const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        unit = {v.x / n, v.y / n, v.z / n};
    }
    // The signs of v itself are dropped and equal coordinates count as -1. A v of (1, 0, 0) taken
    // from x 2000 towards x 0 gives an x of -1.
    auto sign = [](double a, double b) { return a > b ? 1.0 : -1.0; };
    return {std::fabs(unit.x) * sign(towards.x, from.x),
            std::fabs(unit.y) * sign(towards.y, from.y),
            std::fabs(unit.z) * sign(towards.z, from.z)};
}

// The end point moved 1000 further along the direction from base to it.
host::Point3d Extended(const host::Point3d& end, const host::Point3d& base)
{
    host::Vector3d d;
    // When no direction can be had from the two points, the end stays where it is.
    if (!NfGeo_UnitVector(base, end, d))
        return end;
    return {end.x + d.x * kEndExtensionMm, end.y + d.y * kEndExtensionMm,
            end.z + d.z * kEndExtensionMm};
}

host::Point3d TimesTen(const host::Point3d& cm)
{
    return {cm.x * 10.0, cm.y * 10.0, cm.z * 10.0};
}

}  // namespace

// The dialog is kept by pointer and used by Collect, so it has to live at least that long. Nothing
// is read from the element here.
CNfAttachedPart::CNfAttachedPart(host::ObjectId element, CKXNFDlg& dialog, int mode)
    : m_element(element), m_dialog(&dialog), m_mode(mode)
{
}

// Only notes the problem for the element; the caller still has to return false itself.
void CNfAttachedPart::Reject(int code)
{
    m_dialog->Problems().push_back({m_element, code});
}

// The order matters: ReadAttributes supplies the view, height and rotation for both later steps,
// and FillPlacement sets the position from which the hanger shapes are computed. Identification
// comes first so that a rejected element costs no geometry work. Each failure of Rebuild, whatever
// its own code, comes back as -4.
int CNfAttachedPart::Collect()
{
    m_lines.clear();
    ReadAttributes();
    if (!FillIdentification())
        return -1;
    FillPlacement();
    if (m_mode == kInstrument) {
        if (!FillInstrumentShape())
            return -3;
    } else if (m_mode == kHangerPart) {
        FillHangerPartShapes();
    } else {
        FillSteelShapes();
    }
    return Rebuild() == 0 ? 0 : -4;
}

void CNfAttachedPart::ReadAttributes()
{
    // View 0 matches no case of the view switches, so without a link number the axes that depend
    // on the view keep their defaults.
    if (NfQry_LinkNumber(true, m_element, m_view) != 0)
        m_view = 0;
    // Steel pieces take their height from the fourth field of the first KX_STEEL text, so
    // "a|b|c|2500" gives 2500. With no record or fewer than four fields it stays 0.
    if (m_mode == kHangerSteel) {
        m_elevationMm = 0.0;
        host::StringList steel;
        if (hostutil::ReadXDataStrings(m_element, L"KX_STEEL", steel) ==
                hostutil::XDataRead::Found &&
            !steel.empty()) {
            host::StringList fields;
            kxcomn::AppendFields(steel[0], L'|', kxcomn::ColumnSelection(), fields);
            if (fields.size() > 3)
                m_elevationMm = host::WtoF(fields[3]);
        }
    } else {
        m_elevationMm = kxrvmnf::ElementElevation(m_element);
    }
    if (NfQry_BlockRotation(m_element, m_rotationDeg) != 0)
        m_rotationDeg = 0.0;
}

// Stops at the first test that fails, so an element adds at most one entry to the problem list.
// Too few header items adds none, because that concerns the dialog and not the element.
bool CNfAttachedPart::FillIdentification()
{
    using kxrvmnf::AttributeOf;
    m_dialog->GetHeaderTexts(m_items);
    if (m_items.size() < kAttachedHeaderItems)
        return false;
    std::wstring systemCode;
    if (NfDuct_LookupSystem(m_element, m_codeB, m_codeA, systemCode) != 0) {
        Reject(-9);
        return false;
    }
    const wchar_t* numberId = m_mode == kHangerSteel  ? L"SPNO"
                              : m_mode == kHangerPart ? L"TPNO"
                                                      : L"NENO";
    const std::wstring number = AttributeOf(m_element, numberId);
    // Exactly three characters in every mode: a shorter hanger number would give an object name
    // of fewer than 8 characters, which the converter cannot read.
    if (number.size() != 3) {
        Reject(-8);
        return false;
    }
    std::wstring part1 = m_mode == kInstrument
                             ? NfRec_FitWidth(2, AttributeOf(m_element, L"NE01"))
                             : std::wstring(m_mode == kHangerPart ? L"HR" : L"HS");
    // Only the first character of NE02 goes into the object name, so one character is enough here.
    const std::wstring ne02 = AttributeOf(m_element, L"NE02");
    bool valid = !ne02.empty();
    std::wstring part3 = L"H0";
    const std::wstring ne05 = AttributeOf(m_element, L"NE05");
    if (m_mode == kInstrument) {
        const std::wstring ne03 = AttributeOf(m_element, L"NE03");
        // An instrument also needs NE03 for its object name and NE05 for its long name; a lone "-"
        // in NE05 counts as no value.
        valid = valid && !ne03.empty() && !ne05.empty() && ne05 != L"-";
        part3 = NfRec_FitWidth(2, ne03);
    }
    if (!valid) {
        Reject(-12);
        return false;
    }
    // The parts take 2 + 1 + 2 + 3 = 8 characters, the width of the name column in TURI01. A
    // hanger part with NE02 "C5" and number "012" becomes "HRCH0012".
    m_objectName = part1 + ne02.substr(0, 1) + part3 + number;
    m_kindCode = m_mode == kInstrument ? L"EI" : m_mode == kHangerPart ? L"HR" : L"HS";
    // The blanks around the system code are cut before joining: code "SA  ", NE05 "3" and number
    // "012" give "SA-3-012". Hanger pieces use the bare number.
    m_longName =
        m_mode == kInstrument ? host::Trim(m_codeB, L" ") + L"-" + ne05 + L"-" + number : number;
    if (!kxrvmnf::FillNameSlots(m_objectName, AttributeOf(m_element, L"NE04"), m_names)) {
        Reject(-11);
        return false;
    }
    return true;
}

// Sets everything the placement record needs beyond the header. The counter starts at 1 and stays
// so unless SetNumber changes it later.
void CNfAttachedPart::FillPlacement()
{
    m_counter1 = 1;
    m_class = L"01";
    m_position = {};
    m_axis1 = m_axis2 = {};
    // An instrument's placement record carries no position or axes; its place is given by the box
    // of KEIS03, so the position stays at its default.
    if (m_mode == kInstrument) {
        m_placementKind = L"KEIS02  ";
        m_text4 = NfRec_Blanks(4);
        return;
    }
    if (auto reference = host::OpenForRead<host::BlockReference>(m_element))
        m_position = reference->Position();
    // The height from the attributes or the steel text replaces the z of the block reference, even
    // when the reference could not be opened.
    m_position.z = m_elevationMm;
    // Steel pieces write no placement record, but the position is still needed: FillSteelShapes
    // moves the members by it.
    if (m_mode == kHangerSteel)
        return;
    m_placementKind = L"TURI02  ";
    m_text4 = L"GGEN";
    m_text8a = L"TPIECE";
    const double r = m_rotationDeg;
    const host::Vector3d up(0, 0, 1), down(0, 0, -1);
    // The two axes are at right angles in every view: both lie in plan for views 1 and 2, the
    // second is vertical for 3 and 4, the first for 5 and 6. In view 1 a rotation of 90 puts the
    // first along 0 degrees and the second along 90.
    switch (m_view) {
        case 1:
            m_axis1 = kxrvmnf::PlanDirection(r - 90);
            m_axis2 = kxrvmnf::PlanDirection(r);
            break;
        case 2:
            m_axis1 = kxrvmnf::PlanDirection(r + 90);
            m_axis2 = kxrvmnf::PlanDirection(r);
            break;
        case 3:
            m_axis1 = kxrvmnf::PlanDirection(r + 180);
            m_axis2 = up;
            break;
        case 4:
            m_axis1 = kxrvmnf::PlanDirection(r);
            m_axis2 = down;
            break;
        case 5:
            m_axis1 = up;
            m_axis2 = kxrvmnf::PlanDirection(r);
            break;
        case 6:
            m_axis1 = down;
            m_axis2 = kxrvmnf::PlanDirection(r + 180);
            break;
        default:
            break;
    }
}

// Builds one box from the SSW0, SSH0 and SSL0 sizes and the connection points. Collect turns a
// false into -3, so an instrument without a connection point gives no lines at all.
bool CNfAttachedPart::FillInstrumentShape()
{
    using kxrvmnf::AttributeOf;
    NfAttachedPrimitive box;
    box.recordKind = L"KEIS03  ";
    box.counter1 = 1;
    box.counter2 = 1;
    box.shape = L"BOX ";
    box.length1 = host::WtoF(AttributeOf(m_element, L"SSW0"));
    box.length2 = host::WtoF(AttributeOf(m_element, L"SSH0"));
    // Rebuild does not write this length; it serves to set the height of the second point in views
    // 3 and 4.
    box.length3 = host::WtoF(AttributeOf(m_element, L"SSL0"));
    std::vector<host::Point3d> points;
    host::ObjectId element = m_element;
    if (KxComn_GetConnectPoint(element, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.empty())
        return false;
    box.point1 = points[0];
    // With a single connection point both ends coincide in plan, and views 3 and 4 then part them
    // in height.
    box.point2 = points.size() > 1 ? points[1] : points[0];
    const double e = m_elevationMm, r = m_rotationDeg;
    const host::Vector3d up(0, 0, 1), down(0, 0, -1);
    // For a known view the heights of the connection points are replaced by the element's. With e
    // 3000 and an SSL0 of 200 the second point lies at 3200 in view 3, at 2800 in view 4 and at
    // 3000 in the others.
    if (m_view >= 1 && m_view <= 6) {
        box.point1.z = e;
        box.point2.z = m_view == 3 ? e + box.length3 : m_view == 4 ? e - box.length3 : e;
    }
    switch (m_view) {
        case 1:
            box.axis1 = kxrvmnf::PlanDirection(r + 90);
            box.axis2 = up;
            break;
        case 2:
            box.axis1 = kxrvmnf::PlanDirection(r + 270);
            box.axis2 = down;
            break;
        case 3:
            box.axis1 = kxrvmnf::PlanDirection(r);
            box.axis2 = kxrvmnf::PlanDirection(r + 90);
            break;
        case 4:
            box.axis1 = kxrvmnf::PlanDirection(r + 180);
            box.axis2 = kxrvmnf::PlanDirection(r + 90);
            break;
        case 5:
            box.axis1 = down;
            box.axis2 = kxrvmnf::PlanDirection(r + 90);
            break;
        case 6:
            box.axis1 = up;
            box.axis2 = kxrvmnf::PlanDirection(r + 90);
            break;
        default:
            break;
    }
    m_primitives = {box};
    return true;
}

// Describes the piece by two parallel primitives of length L: a box whose line runs H/2 away from
// the position, and a cylinder whose line runs the full H away, on the same side. The view decides
// which way is "away" and which way the length runs.
void CNfAttachedPart::FillHangerPartShapes()
{
    using kxrvmnf::AttributeOf;
    const double L = host::WtoF(AttributeOf(m_element, L"SSL0"));
    const double W = host::WtoF(AttributeOf(m_element, L"SSW0"));
    const double H = host::WtoF(AttributeOf(m_element, L"SSH0"));
    const double e = m_elevationMm, r = m_rotationDeg;
    // The height is left at 0 because every point built from P gets its own through AtHeight.
    const host::Point3d P(m_position.x, m_position.y, 0.0);
    NfAttachedPrimitive a, b;
    a.counter2 = 1;
    a.shape = L"BOX ";
    b.counter2 = 2;
    b.shape = L"CYL ";
    const host::Vector3d up(0, 0, 1), down(0, 0, -1);
    switch (m_view) {
        case 1:
        case 2: {
            // View 1 hangs downwards and view 2 stands upwards. With L 200, H 60 and e 3000, view
            // 1 puts the box line at 2970 and the cylinder line at 2940, each reaching 100 to
            // either side of the position.
            const double side = m_view == 1 ? -1.0 : 1.0;
            const double first = m_view == 1 ? r + 180 : r, second = m_view == 1 ? r : r + 180;
            a.point1 = AtHeight(Offset(P, first, L / 2), e + side * H / 2);
            a.point2 = AtHeight(Offset(P, second, L / 2), e + side * H / 2);
            a.axis1 = m_view == 1 ? down : up;
            a.axis2 = kxrvmnf::PlanDirection(m_view == 1 ? r + 90 : r - 90);
            b.point1 = AtHeight(a.point1, e + side * H);
            b.point2 = AtHeight(a.point2, e + side * H);
            break;
        }
        case 3:
        case 4: {
            // The length runs vertically here and H is laid off in plan. With L 200 and e 3000,
            // view 3 goes from 2900 up to 3100 and view 4 from 3100 down to 2900.
            const double side = m_view == 3 ? -1.0 : 1.0;
            a.point1 = AtHeight(Offset(P, r - 90, H / 2), e + side * L / 2);
            a.point2 = AtHeight(a.point1, e - side * L / 2);
            a.axis1 = kxrvmnf::PlanDirection(r - 90);
            a.axis2 = kxrvmnf::PlanDirection(m_view == 3 ? r : r + 180);
            b.point1 = AtHeight(Offset(P, r - 90, H), e + side * L / 2);
            b.point2 = AtHeight(b.point1, e - side * L / 2);
            break;
        }
        case 5:
        case 6: {
            // Everything lies level at e: L runs along the rotation and H is laid off at r - 90.
            // The two views differ in the order of the ends and in the second axis.
            const double first = m_view == 5 ? r - 180 : r, second = m_view == 5 ? r : r - 180;
            a.point1 = AtHeight(Offset(Offset(P, first, L / 2), r - 90, H / 2), e);
            a.point2 = AtHeight(Offset(Offset(P, second, L / 2), r - 90, H / 2), e);
            a.axis1 = kxrvmnf::PlanDirection(r - 90);
            a.axis2 = m_view == 5 ? down : up;
            b.point1 = AtHeight(Offset(Offset(P, first, L / 2), r - 90, H), e);
            b.point2 = AtHeight(Offset(Offset(P, second, L / 2), r - 90, H), e);
            break;
        }
        default:
            break;
    }
    a.length1 = W;
    a.length2 = H;
    b.length4 = W;
    m_primitives = {a, b};
}

// Turns each KX_STEEL text into one primitive. Without the record the list stays empty, and
// Rebuild then writes TURI01 alone.
void CNfAttachedPart::FillSteelShapes()
{
    m_primitives.clear();
    host::StringList texts;
    if (hostutil::ReadXDataStrings(m_element, L"KX_STEEL", texts) != hostutil::XDataRead::Found)
        return;
    // The steel reader works in centimetres while this class keeps millimetres, so the position is
    // divided by 10 here and the results go back through TimesTen.
    const host::Point3d positionCm(m_position.x / 10.0, m_position.y / 10.0, m_position.z / 10.0);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The equipment's steel members: ends turned and moved, section text and axes.
        const kxrvmnf::NfSteelMember member =
            kxrvmnf::ReadSteelMember(texts[i], m_rotationDeg, positionCm);
        // The fixed indices below rely on ReadSteelMember giving at least 29 fields, also for a
        // text that is too short.
        const host::StringList& fields = member.fields;
        NfAttachedPrimitive steel;
        steel.counter1 = static_cast<int>(i) + 1;
        steel.shape = L"STDS";
        steel.memberCode = member.primitive.memberCode;
        steel.sectionText = member.primitive.sectionText;
        steel.point1 = TimesTen(member.primitive.start);
        steel.point2 = TimesTen(member.primitive.end);
        steel.axis1 = member.primitive.firstDirection;
        steel.axis2 = member.primitive.secondDirection;
        steel.length4 = host::WtoF(fields[9]);
        steel.length1 = host::WtoF(fields[14]);
        steel.length2 = host::WtoF(fields[15]);
        auto placed = [&](const std::wstring& text) {
            return TimesTen(kxrvmnf::PlaceSteelPoint(text, m_rotationDeg, positionCm));
        };
        // Fields 10 and 12 hold the point and vector of the first end, 11 and 13 those of the
        // second; an empty point field means that end has no face. The vector is signed from the
        // far end towards this one, so it points out of the member.
        if (!fields[10].empty()) {
            steel.endA = true;
            host::Vector3d v;
            (void)NfRec_ParsePoint(fields[12], v);
            steel.endAPoint = Extended(placed(fields[10]), steel.point2);
            steel.endAVector = OrientedEndVector(v, steel.point2, steel.point1);
        }
        if (!fields[11].empty()) {
            steel.endB = true;
            host::Vector3d v;
            (void)NfRec_ParsePoint(fields[13], v);
            steel.endBPoint = Extended(placed(fields[11]), steel.point1);
            steel.endBVector = OrientedEndVector(v, steel.point1, steel.point2);
        }
        // Swapped only after both ends are worked out, since each needs the other's original
        // point. For a member from x 0 to 2000 with an end point at x 100, the extended point is x
        // -900: the member now starts at -900 and the end face gets the original 0.
        if (steel.endA)
            std::swap(steel.point1, steel.endAPoint);
        if (steel.endB)
            std::swap(steel.point2, steel.endBPoint);
        m_primitives.push_back(steel);
    }
}

// The lines already built hold the old counters as text and do not change here.
void CNfAttachedPart::SetNumber(int n)
{
    m_counter1 = n;
    for (NfAttachedPrimitive& primitive : m_primitives)
        primitive.counter1 = n;
}

// Works from the stored fields alone and does not read the element again, so it can be repeated
// after SetNumber. On a failure it leaves no lines, so an element is written whole or not at all.
// TURI01 goes in first; HangerPieceFileLines counts on that.
int CNfAttachedPart::Rebuild()
{
    using kxrvmnf::NfRecordBuilder;
    m_lines.clear();
    auto item = [this](std::size_t n) { return m_items[n]; };
    NfRecordBuilder head(L"TURI01  ");
    head.Text(item(0), 8).Text(m_objectName, 8).Text(item(1), 24).Text(item(2), 3);
    head.Text(item(3), 3).Text(item(4), 24).Text(item(5), 3).Text(item(6), 3);
    head.Text(item(7), 15).Filler(15).Text(item(8), 8).Text(item(9), 8).Text(item(10), 8);
    for (std::size_t n = 11; n <= 14; ++n)
        head.Text(item(n), 4);
    head.Text(item(15), 9).Text(m_codeA, 4).Text(m_codeB, 4).Text(m_kindCode, 4);
    head.Text(m_longName, 24);
    for (const std::wstring& name : m_names)
        head.Text(name, 8);
    const auto identification = head.Finish(233, m_element);
    if (!identification)
        return -1;
    m_lines.push_back(*identification);

    if (m_mode != kHangerSteel) {
        NfRecordBuilder place(m_placementKind);
        // The filler of 20 equals the 4 + 8 + 8 columns of the other branch, so the fields that
        // follow start in the same column for both kinds.
        place.Counter(m_counter1, 4).Counter(0, 3).Raw(m_class).Counter(0, 4).Text(m_text4, 4);
        if (m_mode == kInstrument)
            place.Filler(20);
        else
            place.Filler(4).Text(m_text8a, 8).Text(m_text8b, 8);
        place.Counter(m_counter1, 4).Counter(0, 3);
        if (m_mode == kHangerPart)
            place.Point(m_position).Axis(m_axis1).Axis(m_axis2);
        const auto placement = place.Finish(m_mode == kInstrument ? 460 : 370, m_element);
        if (!placement) {
            m_lines.clear();
            return -2;
        }
        m_lines.push_back(*placement);
    }

    for (const NfAttachedPrimitive& primitive : m_primitives) {
        NfRecordBuilder shape(primitive.recordKind);
        shape.Counter(primitive.counter1, 4).Counter(primitive.counter2, 3).Raw(L"02");
        shape.Counter(primitive.counter3, 4).Text(primitive.shape, 4);
        // Again 20 blank columns stand in for the 4 of the member code and the 16 of the section
        // text.
        if (m_mode == kInstrument)
            shape.Filler(20);
        else
            shape.Text(primitive.memberCode, 4).Text(primitive.sectionText, 16);
        shape.Point(primitive.point1).Point(primitive.point2);
        shape.Axis(primitive.axis1).Axis(primitive.axis2);
        std::optional<std::wstring> line;
        if (m_mode == kInstrument) {
            shape.Length(primitive.length1).Length(primitive.length2);
            line = shape.Finish(317, m_element);
        } else {
            shape.Length(primitive.length1).Length(primitive.length2).Length(primitive.length4);
            // Both end slots are written for every hanger primitive. A missing end is filled with
            // 63 blanks, the room of its point and vector, so that the second slot and the line
            // length do not shift.
            for (int end = 0; end < 2; ++end) {
                const bool present = end == 0 ? primitive.endA : primitive.endB;
                if (m_mode == kHangerSteel && present)
                    shape.Point(end == 0 ? primitive.endAPoint : primitive.endBPoint)
                        .Axis(end == 0 ? primitive.endAVector : primitive.endBVector);
                else
                    shape.Filler(63);
            }
            line = shape.Finish(179, m_element);
        }
        if (!line) {
            m_lines.clear();
            return -3;
        }
        m_lines.push_back(*line);
    }
    return 0;
}

// Gives a copy of the lines and their count, which is 0 before Collect and after a failed Rebuild.
int CNfAttachedPart::GetRecords(host::StringList& records) const
{
    records = m_lines;
    return static_cast<int>(records.size());
}

namespace kxrvmnf {

host::StringList HangerPieceFileLines(std::vector<CNfAttachedPart>& kept)
{
    // All names are counted before any line is written, because the first element of a group must
    // already know whether others share its name.
    std::map<std::wstring, int> uses;
    for (const CNfAttachedPart& part : kept)
        ++uses[part.ObjectName()];
    host::StringList lines;
    std::map<std::wstring, bool> written;
    for (const CNfAttachedPart& first : kept) {
        // The reference stays good through the inner loop: SetNumber and Rebuild leave the object
        // name alone.
        const std::wstring& name = first.ObjectName();
        if (uses[name] < 2 || written[name])
            continue;
        written[name] = true;
        int number = 0;
        bool headerWritten = false;
        for (CNfAttachedPart& member : kept) {
            if (member.ObjectName() != name)
                continue;
            // The number is taken before Rebuild can fail, so a member that is skipped still uses
            // up its number.
            member.SetNumber(++number);
            if (member.Rebuild() != 0)
                continue;
            const host::StringList& own = member.Lines();
            // The heading comes from the first member that rebuilds. Three members of four lines
            // each give 4 + 3 + 3 = 10 lines.
            lines.insert(lines.end(), own.begin() + (headerWritten ? 1 : 0), own.end());
            headerWritten = true;
        }
    }
    // Names that occur once follow after all groups, with the lines and the counter 1 they got in
    // Collect.
    for (const CNfAttachedPart& part : kept)
        if (uses[part.ObjectName()] == 1)
            lines.insert(lines.end(), part.Lines().begin(), part.Lines().end());
    return lines;
}

}  // namespace kxrvmnf
