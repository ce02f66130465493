// The collect steps and record lines of an embedded plate and the grouping of the file by name.
#include "AddIn/KXRVMNFFILE/records/nf_embedded.h"

#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/records/nf_misc_run_state.h"
#include "AddIn/KXRVMNFFILE/records/nf_record_format.h"
#include "AddIn/KXRVMNFFILE/records/nf_system_names.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <cmath>
#include <map>

namespace {

// Turns one plate's attributes and two table rows into fixed-width text lines. Collect runs the
// stages in a fixed order: plate data, header, placement, parts, records. Each stage leaves its
// results in members that later stages read, and a stage that fails ends the element with -1.
// EmbeddedFileLines works afterwards over the kept elements: it renumbers those that share a name
// and has their records built again from the parts they still hold.
constexpr std::size_t kEmbeddedHeaderItems = 13;
constexpr const wchar_t* kShapeTable = L"\\Custom\\埋込金物_形状テーブル.txt";
constexpr const wchar_t* kEmbeddedMacroTable = L"\\Custom\\埋込金物_内部マクロ番号テーブル.txt";

bool In(int i, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == i)
            return true;
    return false;
}

}  // namespace

CNfEmbedded::CNfEmbedded(host::ObjectId element, CKXNFDlg& dialog)
    : m_element(element), m_dialog(&dialog)
{
}

std::wstring CNfEmbedded::Attribute(const wchar_t* id) const
{
    return kxrvmnf::AttributeOf(m_element, id);
}

void CNfEmbedded::Reject(int code)
{
    m_dialog->Problems().push_back({m_element, code});
}

// Placement has to come before the parts, because BuildParts takes the group number and two
// direction vectors from it. The run's count goes up only once the records exist, so a dropped
// element is not counted.
int CNfEmbedded::Collect()
{
    m_lines.clear();
    m_parts.clear();
    if (!ReadPlate() || !FillHeader())
        return -1;
    FillPlacement();
    if (!BuildParts() || BuildRecords() != 0)
        return -1;
    ++kxrvmnf::MiscRunState().embeddedCount;
    return 0;
}

bool CNfEmbedded::ReadPlate()
{
    // The view number steers all later geometry: 1 is a flat plate with its anchors going up, 2 a
    // flat plate with them going down, and 3 to 6 are upright plates.
    if (NfQry_LinkNumber(true, m_element, m_view) != 0 || m_view < 1 || m_view > 6)
        return false;
    m_elevationMm = kxrvmnf::ElementElevation(m_element);
    if (NfQry_BlockRotation(m_element, m_rotationDeg) != 0)
        return false;
    m_nutp = Attribute(L"NUTP");
    m_nusz = Attribute(L"NUSZ");
    m_nucd = Attribute(L"NUCD");
    // A type of just "C" does not set the flag. The flag swaps the plate's two side lengths and
    // adds the labelled lengths to the placement record.
    m_cFlag = m_nutp.size() > 1 && m_nutp[0] == L'C';
    for (int n = 1; n <= 7; ++n)
        m_pm[n] = host::WtoF(Attribute(host::Format(L"PM%02d", n).c_str()));
    // Zeroed first because a missing table row is no error: the grid then stays 0 by 0, the anchor
    // count is 0 and BuildParts makes the plate alone.
    m_rows = m_columns = 0;
    m_g1 = m_g2 = 0.0;
    for (double& k : m_corners)
        k = 0.0;
    const auto row = kxrvmnf::FindTableRow(kShapeTable, 10, [this](const auto& fields) {
        return fields[0] == m_nutp && fields[1] == m_nusz;
    });
    if (row) {
        m_rows = host::WtoI((*row)[2]);
        m_columns = host::WtoI((*row)[3]);
        // The corner values are fields 4 to 7, so j = 1 reads field 4 and j = 4 reads field 7.
        // Field 9 is the last one read, hence the minimum of ten fields.
        for (int j = 1; j <= 4; ++j)
            m_corners[j] = host::WtoF((*row)[static_cast<std::size_t>(3 + j)]);
        m_g1 = host::WtoF((*row)[8]);
        m_g2 = host::WtoF((*row)[9]);
    }
    // A 3 by 3 grid has no anchor in its centre, which leaves 8 of 9; a grid of 3 rows and 2
    // columns gives 6.
    m_anchors = m_rows == 3 && m_columns == 3 ? 8 : m_rows * m_columns;
    return true;
}

// The first check that fails ends the method, so an element gets at most one problem code here.
// Too few header items is the one failure that adds nothing to the problem list.
bool CNfEmbedded::FillHeader()
{
    m_dialog->GetHeaderTexts(m_items);
    if (m_items.size() < kEmbeddedHeaderItems)
        return false;
    // The prefix is cut or padded to two characters, but an empty one stays empty. Two characters,
    // "H", a one-character floor code and a four-character NU03 fill the 8 columns of the name.
    std::wstring prefix = Attribute(L"NU01");
    if (prefix.size() > 2)
        prefix.resize(2);
    else if (prefix.size() == 1)
        prefix += L' ';
    const std::wstring nu03 = Attribute(L"NU03");
    m_elementName = prefix + L"H" + kxrvmnf::ElementFloorCode(m_element) + nu03;
    std::wstring systemCode;
    if (NfDuct_LookupSystem(m_element, m_code3, m_code4, systemCode) != 0) {
        Reject(-9);
        return false;
    }
    const std::wstring digits = NfRec_DigitsOnly(nu03);
    if (nu03.size() != 4 || digits.size() < 2 || digits.size() > 3) {
        Reject(-8);
        return false;
    }
    m_plateDigits = digits;
    m_nu04 = Attribute(L"NU04");
    if (!kxrvmnf::FillNameSlots(m_elementName, m_nu04, m_names)) {
        Reject(-11);
        return false;
    }
    return true;
}

void CNfEmbedded::FillPlacement()
{
    using kxrvmnf::PlanDirection;
    m_groupNumber = 1;
    m_sequence = 0;
    m_runningIndex = 0;
    m_macroNumber.clear();
    m_tableText.clear();
    bool tableRead = false;
    const auto row = kxrvmnf::FindTableRow(
        kEmbeddedMacroTable, 5,
        [this](const auto& fields) {
            return fields[0] == m_nutp && fields[1] == m_nusz && fields[2] == m_nucd;
        },
        &tableRead);
    // The macro number tells two cases apart: zeros when the table was read but has no matching
    // row, empty when the table could not be read. A matching row then replaces the zeros.
    if (tableRead)
        m_macroNumber = L"00000000";
    if (row) {
        m_macroNumber = (*row)[3];
        m_tableText = (*row)[4];
    }
    if (auto reference = host::OpenForRead<host::BlockReference>(m_element))
        m_insertion = reference->Position();
    // The elevation from the attributes takes the place of the block's own z, so the drawing
    // height of the block never reaches the records.
    m_insertion.z = m_elevationMm;
    // The quarter turn applies to this local angle only; BuildParts and CornerMarks go on using
    // the plain rotation.
    double t = m_rotationDeg;
    if (m_view == 1 && m_cFlag)
        t -= 90.0;
    else if (m_view == 2 && m_cFlag)
        t += 90.0;
    const host::Vector3d up(0, 0, 1), down(0, 0, -1);
    // This vector points to the side away from the anchors: down in view 1, where they rise, and
    // against their plan direction in views 3 to 6.
    m_vector1 = m_view <= 2 ? (m_view == 1 ? down : up) : PlanDirection(t - 90);
    // The key joins view and flag into one number: view 3 without the flag is 6 and with it 7.
    // View 6 with the flag gives 13, the one value left for the default branch.
    switch (m_view * 2 + (m_cFlag ? 1 : 0)) {
        case 2:
        case 3:
            m_vector2 = PlanDirection(t);
            m_vector3 = PlanDirection(t - 90);
            break;
        case 4:
        case 5:
            m_vector2 = PlanDirection(t);
            m_vector3 = PlanDirection(t + 90);
            break;
        case 6:
            m_vector2 = up;
            m_vector3 = PlanDirection(t + 180);
            break;
        case 7:
            m_vector2 = PlanDirection(t + 180);
            m_vector3 = down;
            break;
        case 8:
            m_vector2 = down;
            m_vector3 = PlanDirection(t);
            break;
        case 9:
            m_vector2 = PlanDirection(t);
            m_vector3 = up;
            break;
        case 10:
            m_vector2 = PlanDirection(t);
            m_vector3 = up;
            break;
        case 11:
            m_vector2 = up;
            m_vector3 = PlanDirection(t + 180);
            break;
        case 12:
            m_vector2 = PlanDirection(t + 180);
            m_vector3 = down;
            break;
        default:
            m_vector2 = down;
            m_vector3 = PlanDirection(t);
            break;
    }
}

// Needs the insertion point from FillPlacement and the corner values from ReadPlate. A corner
// value of zero or less means no mark at that corner.
void CNfEmbedded::CornerMarks(CNfEmbeddedPart& plate) const
{
    using kxrvmnf::PlanDirection;
    const double pm1 = m_pm[1], pm2 = m_pm[2], e = m_elevationMm, r = m_rotationDeg;
    const host::Point3d& ins = m_insertion;
    bool first = true;
    for (int j = 1; j <= 4; ++j) {
        const double k = m_corners[j];
        if (k <= 0.0)
            continue;
        host::Point3d point;
        host::Vector3d vector;
        if (m_view <= 2) {
            // The mark lies k/2 in from both sides. With PM01 = PM02 = 200 and k = 40 each leg is
            // 100 - 20 = 80, so d is about 113.1.
            const double d = std::hypot(pm2 / 2 - k / 2, pm1 / 2 - k / 2);
            // Corners step by 90 degrees, counter-clockwise from 45 in view 1 and clockwise from
            // 315 in view 2, because view 2 is seen from the opposite side.
            const double phi = m_view == 1 ? r + 45.0 + 90.0 * (j - 1) : r + 315.0 - 90.0 * (j - 1);
            const host::Vector3d u = PlanDirection(phi);
            point = {ins.x + u.x * d, ins.y + u.y * d, e};
            vector = u;
        } else {
            const double a = pm2 / 2 - k / 2, b = pm1 / 2 - k / 2;
            double m = 0.0, z = 0.0, s = -1.0;
            bool turned = false;
            // For an upright plate m is the offset along the plan rotation and z the offset in
            // height. Views 3 and 4 lay PM02 along the plan and PM01 upright; views 5 and 6 swap
            // the two.
            switch (m_view) {
                case 3:
                    m = In(j, {1, 2}) ? a : -a;
                    z = In(j, {1, 4}) ? b : -b;
                    turned = In(j, {3, 4});
                    s = In(j, {1, 4}) ? 1.0 : -1.0;
                    break;
                case 4:
                    m = In(j, {3, 4}) ? a : -a;
                    z = In(j, {2, 3}) ? b : -b;
                    turned = In(j, {1, 2});
                    // The layout gives -1 for corners 1 and 4 and -1 for the others as well.
                    s = -1.0;
                    break;
                case 5:
                    m = In(j, {1, 4}) ? b : -b;
                    z = In(j, {3, 4}) ? a : -a;
                    turned = In(j, {2, 3});
                    s = In(j, {3, 4}) ? 1.0 : -1.0;
                    break;
                default:
                    m = In(j, {2, 3}) ? b : -b;
                    z = In(j, {1, 2}) ? a : -a;
                    turned = In(j, {1, 4});
                    s = In(j, {1, 2}) ? 1.0 : -1.0;
                    break;
            }
            const host::Vector3d u = PlanDirection(r);
            point = {ins.x + u.x * m, ins.y + u.y * m, e + z};
            const host::Vector3d w = PlanDirection(turned ? r + 180.0 : r);
            // The plan part and the height part have equal weight, and dividing by the root of 2
            // keeps the vector at unit length.
            vector = {w.x / std::sqrt(2.0), w.y / std::sqrt(2.0), s / std::sqrt(2.0)};
        }
        // A part record has room for two marks. The first corner in use fills C and a later one
        // fills D, so with more than two the last one stays in D.
        if (first) {
            plate.pointC = point;
            plate.vectorC = vector;
            plate.hasC = true;
            first = false;
        } else {
            plate.pointD = point;
            plate.vectorD = vector;
            plate.hasD = true;
        }
    }
}

// Makes the plate as part 1 and then two cylinders per anchor as parts 2 and up. A grid outside
// the handled layouts returns false, which drops the whole element.
bool CNfEmbedded::BuildParts()
{
    using kxrvmnf::PlanDirection;
    m_parts.clear();
    // The plate runs from 1 mm on one side of the elevation to T on the other, so the two points
    // are PM03 apart: with PM03 = 9 they lie at e - 1 and e + 8 in view 1.
    const double e = m_elevationMm, r = m_rotationDeg, T = m_pm[3] - 1.0;
    const host::Point3d& ins = m_insertion;
    // ins + the plan offset (x, y) turned by the rotation.
    auto rot = [&](double x, double y, double z) {
        // x runs along the rotation and y 90 degrees counter-clockwise from it, which is the way
        // the anchors of an upright plate go.
        const double a = NfRec_DegToRad(r);
        return host::Point3d(ins.x + x * std::cos(a) - y * std::sin(a),
                             ins.y + x * std::sin(a) + y * std::cos(a), z);
    };
    CNfEmbeddedPart plate;
    plate.groupNumber = m_groupNumber;
    plate.partIndex = 1;
    plate.shape = L"BOX";
    plate.partCode = L"E010";
    plate.size = m_nusz;
    plate.dimensions[0] = m_cFlag ? m_pm[2] : m_pm[1];
    plate.dimensions[1] = m_cFlag ? m_pm[1] : m_pm[2];
    if (m_view == 1) {
        plate.pointA = {ins.x, ins.y, e - 1.0};
        plate.pointB = {ins.x, ins.y, e + T};
    } else if (m_view == 2) {
        plate.pointA = {ins.x, ins.y, e + 1.0};
        plate.pointB = {ins.x, ins.y, e - T};
    } else {
        const host::Vector3d back = PlanDirection(r - 90), ahead = PlanDirection(r + 90);
        plate.pointA = {ins.x + back.x, ins.y + back.y, e};
        plate.pointB = {ins.x + ahead.x * T, ins.y + ahead.y * T, e};
    }
    plate.vector1 = -m_vector2;
    plate.vector2 = m_vector3;
    CornerMarks(plate);
    m_parts.push_back(plate);

    const int R = m_rows, C = m_columns;
    // The spacing is what remains between the edge distances, divided by the gaps: PM02 = 200, G1
    // = 30 and 3 rows give 140 / 2 = 70. A single row or column gets 0, which also avoids a
    // division by zero.
    const double sR = R >= 2 ? (m_pm[2] - 2.0 * m_g1) / (R - 1) : 0.0;
    const double sC = C >= 2 ? (m_pm[1] - 2.0 * m_g2) / (C - 1) : 0.0;
    const double bp = plate.pointB.z;
    // Parts i = 1 and 2 belong to the first anchor, 3 and 4 to the second and so on. The odd part
    // starts at the plate and the even one continues it.
    for (int i = 1; i <= 2 * m_anchors; ++i) {
        double gx = 0.0, gy = 0.0;
        if (C == 1) {
            gx = 0.0;
            gy = R == 2 ? (i <= 2 ? 0.5 : -0.5) : 0.0;
        } else if (C == 2) {
            // Each row takes four parts, two per anchor. With 3 rows, parts 1-4 get gy = 1, parts
            // 5-8 get 0 and parts 9-12 get -1.
            gx = i % 4 == 1 || i % 4 == 2 ? 0.5 : -0.5;
            gy = (R - 1) / 2.0 - static_cast<double>((i - 1) / 4);
        } else if (C == 3 && R == 3) {
            // The 16 parts go round the missing centre: parts 7 to 10 are the middle row and hold
            // just the two outer columns.
            gx = In(i, {1, 2, 7, 8, 11, 12}) ? 1.0 : In(i, {3, 4, 13, 14}) ? 0.0 : -1.0;
            gy = i <= 6 ? 1.0 : i <= 10 ? 0.0 : -1.0;
        } else {
            return false;
        }
        const bool odd = i % 2 == 1;
        const double h = gy * sR, l = gx * sC;
        const double d = odd ? m_pm[5] : m_pm[7];
        CNfEmbeddedPart anchor;
        anchor.groupNumber = m_groupNumber;
        anchor.partIndex = i + 1;
        anchor.shape = L"CYL";
        anchor.partCode = L"E020";
        anchor.size = m_nusz;
        anchor.dimensions[2] = odd ? m_pm[4] : m_pm[6];
        if (m_view <= 2) {
            // The even part starts where the part pushed just before it ends, so the two parts of
            // an anchor must stay next to each other in this order.
            const double bz = odd ? bp : m_parts.back().pointB.z;
            anchor.pointA = rot(l, h, bz);
            anchor.pointB = rot(l, h, m_view == 1 ? bz + d : bz - d);
        } else {
            // An upright plate maps the grid as CornerMarks does: rows run along the plan in views
            // 3 and 4 and along the height in views 5 and 6. Views 4 and 6 mirror views 3 and 5.
            const double u = m_view == 3 ? h : m_view == 4 ? -h : m_view == 5 ? l : -l;
            const double t0 = odd ? T : T + m_pm[5];
            const double z = m_view == 3   ? bp + l
                             : m_view == 4 ? bp - l
                             : m_view == 5 ? bp - h
                                           : bp + h;
            anchor.pointA = rot(u, t0, z);
            anchor.pointB = rot(u, t0 + d, z);
        }
        m_parts.push_back(anchor);
    }
    return true;
}

// Changes the numbers held for the placement and the parts but not the finished lines;
// BuildRecords has to run again before Lines shows them.
void CNfEmbedded::SetGroupNumber(int n, int sequence)
{
    m_groupNumber = n;
    m_sequence = sequence;
    for (CNfEmbeddedPart& part : m_parts) {
        part.groupNumber = n;
        part.spareNumber = sequence;
    }
}

// Can be run again at any time after Collect, since it only reads the collected members. The lines
// are cleared first and set only when every record is done, so a failure leaves none instead of a
// partial set.
int CNfEmbedded::BuildRecords()
{
    using kxrvmnf::NfRecordBuilder;
    m_lines.clear();
    NfRecordBuilder head(L"UMEK01  ");
    head.Text(m_items[0], 8).Text(m_elementName, 8).Text(m_items[1], 24).Text(m_items[2], 3);
    head.Text(m_items[3], 3).Text(m_items[4], 15).Filler(15);
    for (std::size_t n = 5; n <= 7; ++n)
        head.Text(m_items[n], 8);
    for (std::size_t n = 8; n <= 11; ++n)
        head.Text(m_items[n], 4);
    head.Text(m_items[12], 9).Text(m_code4, 4).Text(m_code3, 4).Raw(L"PLAT");
    head.Text(m_plateDigits, 24);
    for (const std::wstring& name : m_names)
        head.Text(name, 8);
    const auto header = head.Finish(263, m_element);
    if (!header)
        return -1;

    NfRecordBuilder place(L"UMEK02  ");
    place.Counter(m_groupNumber, 4).Raw(NfRec_NumberToCode3(m_runningIndex)).Raw(L"01");
    place.Counter(m_sequence, 4).Raw(L"PLAT").Text(m_tableText, 8).Text(m_macroNumber, 8);
    place.Text(m_nusz, 13).Text(m_nucd, 4).Text(m_nutp, 14);
    place.Point(m_insertion).Axis(m_vector1).Axis(m_vector2);
    if (m_cFlag) {
        // The record's order differs from the attribute order, so each label carries its PM index:
        // "FDC " takes PM06 and "PHC " takes PM01.
        const std::pair<const wchar_t*, int> labels[] = {{L"FDC ", 6}, {L"FLC ", 7}, {L"PHC ", 1},
                                                         {L"PLC ", 2}, {L"PTC ", 3}, {L"SDC ", 4},
                                                         {L"SLC ", 5}};
        for (const auto& [label, n] : labels)
            place.Raw(label).Length(m_pm[n]);
    } else {
        // Blank space for the seven labelled lengths, 7 * 16 = 112 columns, so that both kinds of
        // plate reach the same record length.
        place.Filler(112);
    }
    const auto placement = place.Finish(238, m_element);
    if (!placement)
        return -2;

    host::StringList lines{*header, *placement};
    for (const CNfEmbeddedPart& part : m_parts) {
        NfRecordBuilder record(part.recordName);
        record.Counter(part.groupNumber, 4).Raw(NfRec_NumberToCode3(part.partIndex));
        record.Counter(part.spareNumber, 4).Text(part.shape, 4).Text(part.partCode, 4);
        record.Text(part.size, 13).Point(part.pointA).Point(part.pointB);
        record.Axis(part.vector1).Axis(part.vector2);
        for (double dimension : part.dimensions)
            record.Length(dimension);
        if (part.hasC)
            record.Point(part.pointC).Axis(part.vectorC);
        else
            record.Filler(63);
        if (part.hasD)
            record.Point(part.pointD).Axis(part.vectorD);
        else
            record.Filler(63);
        const auto line = record.Finish(184, m_element);
        if (!line)
            return -3;
        lines.push_back(*line);
    }
    m_lines = std::move(lines);
    return 0;
}

int CNfEmbedded::GetRecords(host::StringList& records) const
{
    records = m_lines;
    return static_cast<int>(records.size());
}

std::wstring CNfEmbedded::GetGroupName(int replaceBlanks) const
{
    std::wstring name = m_elementName;
    // "A H" and "A-H" count as the same group name after this, while the records keep the name
    // with its blank.
    if (replaceBlanks != 0)
        for (std::size_t n = 0; n < name.size() && n < 8; ++n)
            if (name[n] == L' ')
                name[n] = L'-';
    return name;
}

namespace kxrvmnf {

host::StringList EmbeddedFileLines(std::vector<CNfEmbedded>& kept)
{
    // The counts must be complete before any line is written, because they decide which of the two
    // passes below an element belongs to. Names A, B, A give both A elements first and then B.
    std::map<std::wstring, int> uses;
    for (const CNfEmbedded& element : kept)
        ++uses[element.GetGroupName(1)];
    host::StringList lines;
    std::map<std::wstring, bool> written;
    for (const CNfEmbedded& first : kept) {
        const std::wstring name = first.GetGroupName(1);
        if (uses[name] < 2 || written[name])
            continue;
        written[name] = true;
        int number = 0;
        bool headerWritten = false;
        for (CNfEmbedded& member : kept) {
            if (member.GetGroupName(1) != name)
                continue;
            // The number is used up even if the rebuild fails. The header flag then stays as it
            // was, so the next member that succeeds still brings the group's header.
            member.SetGroupNumber(++number, 0);
            if (member.BuildRecords() != 0)
                continue;
            const host::StringList& own = member.Lines();
            // The header is the first line of an element, and a successful rebuild has at least
            // header and placement, so skipping one line stays within the list.
            lines.insert(lines.end(), own.begin() + (headerWritten ? 1 : 0), own.end());
            headerWritten = true;
        }
    }
    // Elements with a name of their own keep the lines Collect built, with group number 1.
    for (const CNfEmbedded& element : kept)
        if (uses[element.GetGroupName(1)] == 1)
            lines.insert(lines.end(), element.Lines().begin(), element.Lines().end());
    return lines;
}

}  // namespace kxrvmnf
