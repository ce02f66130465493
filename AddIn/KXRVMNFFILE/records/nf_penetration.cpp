// The collect steps and the three record lines of a penetration.
#include "AddIn/KXRVMNFFILE/records/nf_penetration.h"

#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/records/nf_record_format.h"
#include "AddIn/KXRVMNFFILE/records/nf_system_names.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

namespace {

// Turns one penetration block into three fixed-width lines. Collect runs the steps in order, each
// leaving its results in members that later ones read: the attributes give kind, view and sizes,
// identification builds the object name, placement finds the macro number and the axes, and shape
// derives two end points and the lengths. BuildRecords then lays these members out as text. A
// failing step ends the collection with a negative code, and some failures also put the element on
// the dialog's problem list.
constexpr std::size_t kPenetrationHeaderItems = 13;
constexpr const wchar_t* kPenetrationMacroTable = L"\\Custom\\貫通孔_内部マクロ番号テーブル.txt";

}  // namespace

CNfPenetration::CNfPenetration(host::ObjectId element, CKXNFDlg& dialog)
    : m_element(element), m_dialog(&dialog)
{
}

// Only adds to the dialog's list; each caller must still return false itself to stop the
// collection.
void CNfPenetration::Reject(int code)
{
    m_dialog->Problems().push_back({m_element, code});
}

// The lines are cleared first, so after a failure GetRecords gives an empty list and 0. A code
// from ReadAttributes passes through unchanged, while the other steps answer true or false and get
// their code here. The order matters: FillShape reads axes that FillPlacement sets, and both need
// values from ReadAttributes.
int CNfPenetration::Collect()
{
    m_lines.clear();
    if (const int read = ReadAttributes(); read != 0)
        return read;
    if (!FillIdentification())
        return -1;
    if (!FillPlacement())
        return -2;
    if (!FillShape())
        return -3;
    if (!BuildRecords())
        return -4;
    return 0;
}

int CNfPenetration::GetRecords(host::StringList& records) const
{
    records = m_lines;
    return static_cast<int>(records.size());
}

int CNfPenetration::ReadAttributes()
{
    using kxrvmnf::AttributeOf;
    // View codes outside 1 to 6 stop here, which is why the default branch of the switch in
    // FillPlacement can stand for view 6.
    if (NfQry_LinkNumber(true, m_element, m_view) != 0 || m_view < 1 || m_view > 6)
        return -1;
    m_elevationMm = kxrvmnf::ElementElevation(m_element);
    if (NfQry_BlockRotation(m_element, m_rotationDeg) != 0)
        return -2;
    const std::wstring nk03 = AttributeOf(m_element, L"NK03");
    if (nk03 == L"D")
        m_kind = Kind::Duct;
    else if (nk03 == L"P")
        m_kind = Kind::Pipe;
    else if (nk03 == L"K")
        m_kind = Kind::Instrument;
    else
        return -4;
    m_nkca = AttributeOf(m_element, L"NKCA");
    m_nktp = AttributeOf(m_element, L"NKTP");
    m_nksz = AttributeOf(m_element, L"NKSZ");
    m_nkno = AttributeOf(m_element, L"NKNO");
    m_s011 = AttributeOf(m_element, L"S011");
    auto number = [this](const wchar_t* id) { return host::WtoF(AttributeOf(m_element, id)); };
    for (int n = 0; n < 4; ++n)
        m_pm[n] = number(n == 0 ? L"PM01" : n == 1 ? L"PM02" : n == 2 ? L"PM03" : L"PM04");
    // Emptied first because the kinds fill different numbers of slots: three for a duct, four for
    // a pipe, five for an instrument.
    for (DimensionSlot& slot : m_slots)
        slot = DimensionSlot{};
    switch (m_kind) {
        case Kind::Duct:
            m_slots[0] = {L"AW", number(L"SSL0")};
            m_slots[1] = {L"BH", number(L"SSH0")};
            m_slots[2] = {L"CL", number(L"SSW0")};
            break;
        case Kind::Pipe:
            m_slots[0] = {L"LA", m_pm[0]};
            m_slots[1] = {L"LB", m_pm[1]};
            m_slots[2] = {L"LC", m_pm[2]};
            // Nameless, so BuildRecords writes this slot as blanks; FillShape takes the same PM04
            // value from m_pm[3] as the pipe's length.
            m_slots[3] = {L"", m_pm[3]};
            break;
        case Kind::Instrument:
            m_slots[0] = {L"AW", number(L"SSL0")};
            m_slots[1] = {L"BH", number(L"SSH0")};
            m_slots[2] = {L"LA", m_pm[0]};
            m_slots[3] = {L"LB", m_pm[1]};
            m_slots[4] = {L"LC", m_pm[2]};
            break;
    }
    return 0;
}

bool CNfPenetration::FillIdentification()
{
    m_dialog->GetHeaderTexts(m_items);
    if (m_items.size() < kPenetrationHeaderItems)
        return false;
    std::wstring systemCode;
    if (NfDuct_LookupSystem(m_element, m_codeB, m_codeA, systemCode) != 0) {
        Reject(-9);
        return false;
    }
    // The object name reserves three characters for the number, so a longer one is rejected rather
    // than cut.
    if (m_nkno.empty() || m_nkno.size() > 3) {
        Reject(-8);
        return false;
    }
    const std::wstring number = NfRec_FitWidth(3, m_nkno);
    std::wstring prefix = kxrvmnf::AttributeOf(m_element, L"NK01");
    if (prefix.size() > 2)
        prefix.resize(2);
    else if (prefix.size() == 1)
        prefix += L' ';
    const std::wstring floorCode = kxrvmnf::ElementFloorCode(m_element);
    // Z is used unless S011 has at least two characters and starts with neither Z nor IN: "RC1"
    // gives R, while "INS", "Z2" and a lone "R" all give Z.
    std::wstring classLetter = L"Z";
    if (m_s011.size() >= 2 && m_s011[0] != L'Z' && m_s011.rfind(L"IN", 0) != 0)
        classLetter = m_s011.substr(0, 1);
    m_objectName = prefix + L"H" + floorCode + classLetter + number;
    if (!kxrvmnf::FillNameSlots(m_objectName, kxrvmnf::AttributeOf(m_element, L"NK04"), m_names)) {
        Reject(-11);
        return false;
    }
    return true;
}

bool CNfPenetration::FillPlacement()
{
    m_sleeveKind = m_kind == Kind::Duct   ? L"SLDUCT  "
                   : m_kind == Kind::Pipe ? L"SLPIPE  "
                                          : L"SLINST  ";
    m_macroNumber = L"00000000";
    // Columns 0 to 2 must equal NKCA, NKTP and NKSZ exactly; column 3 is the macro number.
    const auto row = kxrvmnf::FindTableRow(kPenetrationMacroTable, 4, [this](const auto& fields) {
        return fields[0] == m_nkca && fields[1] == m_nktp && fields[2] == m_nksz;
    });
    if (!row) {
        Reject(-10);
        return false;
    }
    m_macroNumber = (*row)[3];
    if (auto reference = host::OpenForRead<host::BlockReference>(m_element))
        m_position = reference->Position();
    // The block's own z is replaced by the element's elevation, so just its x and y reach the
    // record.
    m_position.z = m_elevationMm;
    const double r = m_rotationDeg;
    const host::Vector3d up(0, 0, 1), down(0, 0, -1);
    // Each view sets three perpendicular directions, the third being the cross product of the
    // first two. With r = 0 and plan angles counted counterclockwise from x, view 1 gives
    // (-1,0,0), (0,-1,0) and (0,0,1). A changed case must keep this relation, as KANN02 holds only
    // the first two and FillShape uses the third.
    switch (m_view) {
        case 1:
            m_axis1 = kxrvmnf::PlanDirection(r + 180);
            m_axis2 = kxrvmnf::PlanDirection(r + 270);
            m_axis3 = up;
            break;
        case 2:
            m_axis1 = kxrvmnf::PlanDirection(r);
            m_axis2 = kxrvmnf::PlanDirection(r + 270);
            m_axis3 = down;
            break;
        case 3:
            m_axis1 = down;
            m_axis2 = kxrvmnf::PlanDirection(r + 180);
            m_axis3 = kxrvmnf::PlanDirection(r + 90);
            break;
        case 4:
            m_axis1 = up;
            m_axis2 = kxrvmnf::PlanDirection(r);
            m_axis3 = kxrvmnf::PlanDirection(r + 90);
            break;
        case 5:
            m_axis1 = kxrvmnf::PlanDirection(r + 180);
            m_axis2 = up;
            m_axis3 = kxrvmnf::PlanDirection(r + 90);
            break;
        default:
            m_axis1 = kxrvmnf::PlanDirection(r);
            m_axis2 = down;
            m_axis3 = kxrvmnf::PlanDirection(r + 90);
            break;
    }
    return true;
}

bool CNfPenetration::FillShape()
{
    std::vector<host::Point3d> points;
    host::ObjectId element = m_element;
    if (KxComn_GetConnectPoint(element, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.empty())
        return false;
    m_point1 = points[0];
    // One connection point is enough: it then serves as both ends.
    m_point2 = points.size() > 1 ? points[1] : points[0];
    const double below = m_kind == Kind::Duct ? 0.0 : m_pm[0];
    const double above = m_kind == Kind::Duct ? m_slots[2].valueMm : m_pm[1] + m_pm[2];
    const double e = m_elevationMm;
    // In views 3 and 4, where the first axis is vertical, the ends are moved apart in z by the
    // depth on each side plus 1 mm. A pipe with PM01 100, PM02 50 and PM03 30 at elevation 3000
    // runs from 2899 to 3081 in view 3, and from 3101 down to 2919 in view 4.
    if (m_view == 3) {
        m_point1.z = e - (below + 1.0);
        m_point2.z = e + above + 1.0;
    } else if (m_view == 4) {
        m_point1.z = e + below + 1.0;
        m_point2.z = e - (above + 1.0);
    } else {
        m_point1.z = m_point2.z = e;
    }
    if (m_kind == Kind::Pipe) {
        m_shapeAxis1 = m_shapeAxis2 = {};
        m_length1 = m_pm[3];
        m_length2 = 0.0;
    } else {
        m_shapeAxis1 = -m_axis2;
        m_shapeAxis2 = m_axis3;
        m_length1 = m_slots[0].valueMm;
        m_length2 = m_slots[1].valueMm;
    }
    return true;
}

bool CNfPenetration::BuildRecords()
{
    using kxrvmnf::NfRecordBuilder;
    auto item = [this](std::size_t n) { return m_items[n]; };
    NfRecordBuilder head(L"KANN01  ");
    head.Text(item(0), 8).Text(m_objectName, 8).Text(item(1), 24).Text(item(2), 3);
    head.Text(item(5), 8).Text(item(4), 15).Text(item(6), 8).Text(item(7), 8).Text(item(3), 3);
    for (std::size_t n = 8; n <= 11; ++n)
        head.Text(item(n), 4);
    head.Text(m_codeA, 4).Text(m_codeB, 4).Text(m_nkno, 4).Text(m_s011, 24).Text(item(12), 9);
    head.Raw(L"00000000000");
    for (const std::wstring& name : m_names)
        head.Text(name, 8);
    // The fields so far must fill 245 characters, as 245 + 267 = 512. Widening one means lowering
    // this count by as much, or Finish drops the record.
    const auto identification = head.Finish(267, m_element);

    NfRecordBuilder place(L"KANN02  ");
    place.Text(m_sleeveKind, 8).Text(m_macroNumber, 8).Counter(1, 4).Counter(0, 3).Counter(0, 4);
    place.Filler(4).Point(m_position).Axis(m_axis1).Axis(m_axis2);
    place.Raw(L"01").Raw(L"SLEV").Raw(L"P").Text(m_nkca, 4).Text(m_nktp, 14).Text(m_nksz, 13);
    const auto placement = place.Finish(345, m_element);

    const bool pipe = m_kind == Kind::Pipe;
    NfRecordBuilder shape(L"KANN03  ");
    shape.Counter(1, 4).Counter(1, 3).Counter(0, 4).Point(m_point1).Point(m_point2);
    // Both branches take 78 characters, 54 + 12 + 12 or 27 + 27 + 12 + 12, so the fields behind
    // them keep their columns.
    if (pipe)
        shape.Filler(54).Length(m_length1).Filler(12);
    else
        shape.Axis(m_shapeAxis1).Axis(m_shapeAxis2).Length(m_length1).Length(m_length2);
    shape.Raw(L"02").Raw(L"P");
    for (const DimensionSlot& slot : m_slots) {
        // A blank slot is as wide as a named one: 2 + 2 + 12 = 16.
        if (slot.name.empty())
            shape.Filler(16);
        else
            shape.Text(slot.name, 2).Raw(L"C ").Length(slot.valueMm);
    }
    shape.Raw(pipe ? L"CYL " : L"BOX ").Text(m_nksz, 13);
    const auto shapeRecord = shape.Finish(243, m_element);

    // Tested after all three are finished, so each bad record gets its own note; the lines are
    // kept only as a full set.
    if (!identification || !placement || !shapeRecord)
        return false;
    m_lines = {*identification, *placement, *shapeRecord};
    return true;
}
