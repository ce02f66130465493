// The collect steps of a support or frame: header, placement with its orientation and key points,
// and the record lines.
#include "AddIn/KXRVMNFFILE/records/nf_support.h"

#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/records/nf_misc_fields.h"
#include "AddIn/KXRVMNFFILE/records/nf_misc_run_state.h"
#include "AddIn/KXRVMNFFILE/records/nf_record_format.h"
#include "AddIn/KXRVMNFFILE/records/nf_system_names.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <numbers>

namespace {

// Turns one support or frame block into a header line, a placement line and one line per steel
// member. Collect reads the attributes that several steps share, decides whether the block counts
// as a frame, then runs header, placement, members and records in that order until one gives a
// nonzero result. The steps hand their results on through members, and BuildRecords lays them out
// in fixed columns. Some failures also put the element on the dialog's problem list. A running
// support number, kept outside the object, advances only when a support is kept.
constexpr std::size_t kSupportHeaderItems = 11;
constexpr std::size_t kKeyPoints = 8;
constexpr const wchar_t* kSupportMacroTable = L"\\Custom\\内部マクロ番号テーブル.txt";
constexpr const wchar_t* kVerticalDuct = L"立てダクト";

bool Contains(const std::wstring& text, const wchar_t* part)
{
    return text.find(part) != std::wstring::npos;
}

bool OneOf(const std::wstring& text, std::initializer_list<const wchar_t*> values)
{
    return std::any_of(values.begin(), values.end(),
                       [&text](const wchar_t* value) { return text == value; });
}

// The support class of a type code (CTTY); -1 for none.
int SupportClass(const std::wstring& ctty)
{
    // Codes must match exactly, and the last letter alone does not settle the class: A02L is class
    // 6, but R02L is class 7. FillVectors chooses its two directions by this number, and a code
    // not listed gets zero vectors, not an error.
    if (OneOf(ctty, {L"S01",  L"S01C", L"S01D", L"S01P", L"S01S", L"S01Z", L"S01N", L"S04",
                     L"S04C", L"S04D", L"S04P", L"S04Z", L"S04N", L"A01",  L"A01C", L"A01D",
                     L"A01P", L"A04",  L"A04D", L"R01L", L"R01R", L"R04",  L"R04C", L"R04D",
                     L"R04K", L"R04P", L"R1CL", L"R1CR", L"R1DL", L"R1DR", L"R1PL", L"R1PR"}))
        return 0;
    if (OneOf(ctty, {L"S03L", L"S03R", L"S06", L"A03", L"A06", L"R03L", L"R03R", L"R06"}))
        return 3;
    if (ctty == L"S02R")
        return 5;
    if (OneOf(ctty, {L"S02L", L"S05L", L"A02L", L"A05L", L"R02R", L"R05L", L"R2SL", L"R5KL"}))
        return 6;
    if (OneOf(ctty, {L"S05R", L"A02R", L"A05R", L"R02L", L"R05R", L"R2SR", L"R5KR"}))
        return 7;
    if (OneOf(ctty, {L"AV01", L"AV2U", L"AV02U", L"RV01"}))
        return 8;
    if (OneOf(ctty, {L"AV2D", L"AV02D"}))
        return 9;
    return -1;
}

// The plan direction of the definition's first polyline, from its first to its second vertex,
// in the drawing; nullopt when that polyline has another number of vertices.
std::optional<double> BaseAngle(const host::BlockReference& reference)
{
    auto definition = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    // An unreadable definition gives angle 0, as does one without a polyline; neither counts as a
    // failure.
    if (!definition)
        return 0.0;
    const host::Matrix3d transform = reference.BlockTransform();
    for (host::ObjectId id : definition->EntityIds()) {
        auto polyline = host::OpenForRead<host::Polyline>(id);
        if (!polyline)
            continue;
        // The first polyline decides alone: if it has three vertices the result is nullopt even
        // when a two-vertex one follows, and FillVectors then leaves both vectors zero.
        if (polyline->NumVerts() != 2)
            return std::nullopt;
        auto from = polyline->PointAt(0);
        auto to = polyline->PointAt(1);
        if (!from || !to)
            return std::nullopt;
        host::Point3d a = *from, b = *to;
        // The vertices are in the definition's own coordinates; transforming them before measuring
        // brings the block's rotation into the angle.
        a.TransformBy(transform);
        b.TransformBy(transform);
        return NfGeo_PlanAngle(a, b);
    }
    return 0.0;
}

}  // namespace

CNfSupport::CNfSupport(host::ObjectId element, const std::wstring& kindLetter, CKXNFDlg& dialog)
    : m_element(element),
      m_kindText(kindLetter),
      m_dialog(&dialog),
      m_uFlag(kindLetter == L"U"),
      m_gFlag(kindLetter == L"G")
{
}

void CNfSupport::ResetSupportNumber()
{
    // Collect adds one for each kept support, so after this reset and three kept ones the number
    // stands at 4.
    kxrvmnf::MiscRunState().supportNumber = 1;
}

std::wstring CNfSupport::Attribute(const wchar_t* id) const
{
    return kxrvmnf::AttributeOf(m_element, id);
}

void CNfSupport::Reject(int code)
{
    m_dialog->Problems().push_back({m_element, code});
}

int CNfSupport::GetRecords(host::StringList& records) const
{
    records = m_lines;
    return static_cast<int>(records.size());
}

int CNfSupport::Collect()
{
    m_lines.clear();
    m_members.clear();
    m_kknd = Attribute(L"KKND");
    const std::wstring kkn2 = Attribute(L"KKN2");
    // A block is a frame when its letter is G, or when KKN2 is filled and contains neither 非標準 nor
    // 配管. The flag steers the name, the record kinds, the macro lookup and the placement fields,
    // so it must be set before the steps run.
    m_frame = (!kkn2.empty() && !Contains(kkn2, L"非標準") && !Contains(kkn2, L"配管")) || m_gFlag;
    m_kd.clear();
    m_kr.clear();
    m_ks.clear();
    // Each list gets exactly four entries whatever the attributes hold; BuildRecords checks for
    // that count and indexes by it.
    for (int n = 1; n <= 4; ++n) {
        m_kd.push_back(Attribute(host::Format(L"KD%02d", n).c_str()));
        m_kr.push_back(Attribute(host::Format(L"KR%02d", n).c_str()));
        m_ks.push_back(Attribute(host::Format(L"KS%02d", n).c_str()));
    }
    int result = FillHeader();
    if (result == 0)
        result = FillPlacement();
    if (result == 0)
        result = BuildMembers();
    if (result == 0)
        result = BuildRecords();
    // The working lists go whatever the result; the texts copied out of them stay.
    m_exclusions.clear();
    // Returning before the increment means that a rejected support uses up no number.
    if (result != 0)
        return result;
    ++kxrvmnf::MiscRunState().supportNumber;
    return 0;
}

// Builds the name in one of three layouts, each ending in the three-digit number and eight
// characters long when the floor code has one. SPNO "7" with S031 "SAH" and floor code "2" gives
// HDX2H007 for an ordinary support. False means that the number is empty or longer than three
// characters, which FillHeader lists as -8.
bool CNfSupport::ElementNameOf(std::wstring& name)
{
    std::wstring number = Attribute(L"SPNO");
    // For a frame a filled GANO replaces SPNO; with GANO empty SPNO still counts.
    if (m_frame && !Attribute(L"GANO").empty())
        number = Attribute(L"GANO");
    if (number.empty() || number.size() > 3)
        return false;
    const std::wstring digits = host::Format(L"%03d", host::WtoI(number));
    const std::wstring s031 = Attribute(L"S031");
    // The code is two characters in every case. A filled S031 other than the four words below
    // gives D and its first character, so "EXH" becomes DE; an empty one gives D and a blank.
    std::wstring s031Code = L"D ";
    if (host::EqualCaseless(s031, L"SAH"))
        s031Code = L"DX";
    else if (host::EqualCaseless(s031, L"RAH"))
        s031Code = L"DY";
    else if (host::EqualCaseless(s031, L"HAA"))
        s031Code = L"AA";
    else if (host::EqualCaseless(s031, L"HAB"))
        s031Code = L"AB";
    else if (!s031.empty())
        s031Code = L"D" + s031.substr(0, 1);
    const std::wstring floorDigit = NfQry_FloorCode(Attribute(L"SFLN"), 2);
    const std::wstring kkn2 = Attribute(L"KKN2");
    if (m_frame) {
        const std::wstring ga01 = Attribute(L"GA01"), ga02 = Attribute(L"GA02");
        // A GA01 of one character is treated like an empty one and becomes two blanks, which keeps
        // the characters behind it in place.
        name = (ga01.size() < 2 ? std::wstring(L"  ") : ga01.substr(0, 2)) +
               (ga02.empty() ? std::wstring(L" ") : ga02.substr(0, 1)) + floorDigit + L"H" + digits;
    } else if (!Contains(kkn2, L"配管")) {
        name = L"H" + s031Code + floorDigit + L"H" + digits;
    } else {
        const std::wstring pscc = Attribute(L"PSCC");
        // The lookup result can be ignored here because FillHeader repeats the lookup after the
        // name is built and rejects the support with -9 when it fails.
        std::wstring codeB, codeA, lineCode;
        (void)NfDuct_LookupSystem(m_element, codeB, codeA, lineCode);
        name = L"H" + (pscc.empty() ? std::wstring(L"W") : pscc.substr(0, 1)) +
               NfRec_FitWidth(2, lineCode) + floorDigit + digits;
    }
    return true;
}

int CNfSupport::FillHeader()
{
    m_dialog->GetHeaderTexts(m_items);
    // BuildRecords reads items 0 to 10 without a further check, so eleven must be there.
    if (m_items.size() < kSupportHeaderItems)
        return -1;
    if (!ElementNameOf(m_elementName)) {
        Reject(-8);
        return -1;
    }
    m_headerName = m_frame ? L"GDAI01  " : L"SUPT01  ";
    m_modelName = m_items[0];
    std::wstring systemCode;
    if (NfDuct_LookupSystem(m_element, m_code3, m_code4, systemCode) != 0) {
        Reject(-9);
        return -1;
    }
    // The number ends each name layout, so the tail is that number: HDX2H007 gives 007.
    m_nameTail =
        m_elementName.size() > 3 ? m_elementName.substr(m_elementName.size() - 3) : m_elementName;
    // The element's own name takes the first of the ten name fields in the header record, which
    // leaves room for the nine that GA03 may add.
    m_exclusions = {m_elementName};
    if (m_gFlag || m_frame) {
        const std::wstring ga03 = Attribute(L"GA03");
        if (NfRec_CheckNameList(ga03) != 0) {
            Reject(-11);
            return -1;
        }
        if (!ga03.empty()) {
            host::StringList names;
            kxcomn::AppendFields(ga03, L',', kxcomn::ColumnSelection(), names);
            if (names.size() > 9)
                names.resize(9);
            m_exclusions.insert(m_exclusions.end(), names.begin(), names.end());
        }
    }
    return 0;
}

int CNfSupport::FillPlacement()
{
    auto reference = host::OpenForRead<host::BlockReference>(m_element);
    if (!reference)
        return -99;
    m_rotationRad = reference->RotationRad();
    m_rotationDeg = NfRec_RadToDeg(m_rotationRad);
    m_placementName = m_frame || m_gFlag ? L"GDAI02  " : L"SUPT02  ";
    m_typeCode = m_typeCopy = Attribute(L"CTTY");
    m_classWord = L"SUPP";
    m_pattern = Attribute(L"KPAT");
    m_macroNumber.clear();
    // Only a non-frame with KKND "S" is looked up, by CTTY and KPAT, and it is rejected when no
    // row matches. Other blocks go on with an empty number.
    if (m_kknd == L"S" && !m_frame) {
        const auto row = kxrvmnf::FindTableRow(kSupportMacroTable, 3, [this](const auto& fields) {
            return fields[0] == m_typeCode && fields[1] == m_pattern;
        });
        if (row) {
            m_macroNumber = (*row)[2];
        } else if (!m_gFlag) {
            Reject(-10);
            return -1;
        }
    }
    m_insertion = reference->Position();
    // The block's own z is not used. A vertical duct takes LEVL; otherwise z is the fourth "|"
    // field of the first KX_STEEL string, so "a|b|c|2500" gives 2500 mm, written as 250.000.
    // Without that data, or with fewer than four fields, z stays 0.
    if (host::EqualCaseless(Attribute(L"SDIR"), kVerticalDuct)) {
        m_insertion.z = host::WtoF(Attribute(L"LEVL"));
    } else {
        m_insertion.z = 0.0;
        host::StringList steel;
        if (hostutil::ReadXDataStrings(m_element, L"KX_STEEL", steel) ==
                hostutil::XDataRead::Found &&
            !steel.empty()) {
            host::StringList fields;
            kxcomn::AppendFields(steel[0], L'|', kxcomn::ColumnSelection(), fields);
            if (fields.size() >= 4)
                m_insertion.z = host::WtoF(fields[3]);
        }
    }
    m_direction = host::WtoI(Attribute(L"KDIR"));
    // Must run before the type code is blanked further down, since it picks the support class from
    // m_typeCode, and after m_direction is set.
    FillVectors();
    if (!FillKeyPoints())
        return -99;
    const std::wstring kkn2 = Attribute(L"KKN2");
    const bool plainPart = Contains(kkn2, L"非標準") || Contains(kkn2, L"配管");
    // A filled KKN2 or the letter G leads here. The macro number and type code give way to blanks
    // of their field width, the kind text becomes KKND, and the class word is SUPP for 非標準 and 配管,
    // GDAI for the rest.
    if (plainPart || !kkn2.empty() || m_gFlag) {
        m_kindText = m_kknd;
        m_classWord = plainPart ? L"SUPP" : L"GDAI";
        m_macroNumber = NfRec_Blanks(8);
        m_typeCode = NfRec_Blanks(8);
        m_typeCopy = NfRec_Blanks(4);
    }
    return 0;
}

void CNfSupport::FillVectors()
{
    using kxrvmnf::PlanDirection;
    // Zeroed first, so an early return or a type without a class leaves zero vectors; the support
    // is still written with them.
    m_vector1 = m_vector2 = {};
    auto reference = host::OpenForRead<host::BlockReference>(m_element);
    if (!reference)
        return;
    const std::optional<double> base = BaseAngle(*reference);
    if (!base)
        return;
    const std::wstring& ctty = m_typeCode;
    double theta = *base;
    // KDIR 1 turns the base direction by half a turn, except for S02L and S02R.
    if (m_direction == 1 && ctty != L"S02L" && ctty != L"S02R")
        theta += std::numbers::pi;
    const double t = NfRec_RadToDeg(theta);
    const host::Vector3d up(0, 0, 1), down(0, 0, -1);
    // The two vectors are perpendicular in each class. For S01 (class 0) with base angle 0, KDIR 1
    // makes t 180, so the first vector points along plan angle 90 and the second down; with
    // another KDIR the first points along -90. Class 3 has the same first direction, since t + 270
    // equals t - 90, but points up.
    switch (SupportClass(ctty)) {
        case 0:
            m_vector1 = PlanDirection(t - 90);
            m_vector2 = down;
            break;
        case 3:
            m_vector1 = PlanDirection(t + 270);
            m_vector2 = up;
            break;
        case 5:
            m_vector1 = PlanDirection(t - 90);
            m_vector2 = PlanDirection(t);
            break;
        case 6:
            m_vector1 = PlanDirection(t + 270);
            m_vector2 = PlanDirection(t + 180);
            break;
        case 7:
            m_vector1 = PlanDirection(t + 90);
            m_vector2 = PlanDirection(t + 180);
            break;
        case 8:
            m_vector1 = down;
            m_vector2 = PlanDirection(t);
            break;
        case 9:
            m_vector1 = up;
            m_vector2 = PlanDirection(t);
            break;
        default:
            break;
    }
}

bool CNfSupport::FillKeyPoints()
{
    const std::wstring& ctty = Attribute(L"CTTY");
    const bool withoutCb = OneOf(ctty, {L"S02L", L"S02R", L"S03L", L"S03R", L"S05L", L"S05R"});
    const bool withoutCa = OneOf(ctty, {L"S02L", L"S02R", L"S05L", L"S05R"});
    m_keyCodes.clear();
    m_keyMarks.clear();
    host::StringList texts;
    // Takes the first eight codes that are not dropped. If CC, CD and CE each occur once among the
    // twelve, nine remain and the loop stops at the eighth.
    for (int n = 1; n <= 12 && m_keyCodes.size() < kKeyPoints; ++n) {
        const std::wstring code = Attribute(host::Format(L"KP%02d", n).c_str());
        if (OneOf(code, {L"CC", L"CD", L"CE"}) || (withoutCb && code == L"CB") ||
            (withoutCa && code == L"CA"))
            continue;
        // Empty codes are kept and use up a place. Code, mark and value text are added together so
        // that one index fits all three lists.
        m_keyCodes.push_back(code);
        m_keyMarks.push_back(code.empty() ? std::wstring() : std::wstring(L"C"));
        texts.push_back(Attribute(host::Format(L"KV%02d", n).c_str()));
    }
    m_keyValues = kxrvmnf::KeyPointValues(m_keyCodes, texts);
    // BuildRecords indexes eight entries in each list, so a shorter result fails the support with
    // -99.
    return m_keyCodes.size() == kKeyPoints && m_keyValues.size() == kKeyPoints;
}

int CNfSupport::BuildRecords()
{
    using kxrvmnf::NfRecordBuilder;
    if (m_kd.size() != 4 || m_kr.size() != 4 || m_ks.size() != 4)
        return -99;
    NfRecordBuilder head(m_headerName);
    head.Text(m_modelName, 8).Text(m_elementName, 8);
    for (std::size_t n = 0; n < 4; ++n)
        head.Text(m_kd[n], 24).Text(m_kr[n], 3).Text(m_ks[n], 3);
    head.Text(m_items[1], 15).Text(m_items[2], 15);
    for (std::size_t n = 3; n <= 5; ++n)
        head.Text(m_items[n], 8);
    for (std::size_t n = 6; n <= 9; ++n)
        head.Text(m_items[n], 4);
    head.Text(m_items[10], 9).Text(m_code4, 4).Text(m_code3, 4).Text(m_nameTail, 24);
    // Unused places are written as blanks, so the names fill 80 characters whatever their number.
    for (std::size_t n = 0; n < 10; ++n)
        head.Text(n < m_exclusions.size() ? m_exclusions[n] : std::wstring(), 8);
    head.Raw(m_frame ? L"GDAI" : L"SUPT");
    // The fields before the filler take 339 characters, and 339 + 173 = 512; a changed width needs
    // the opposite change here.
    const auto header = head.Finish(173, m_element);

    NfRecordBuilder place(m_placementName);
    place.Text(m_typeCode, 8).Text(m_macroNumber, 8).Text(m_classWord, 4).Text(m_typeCopy, 4);
    place.Text(m_pattern, 4);
    // The 90 blanks match a point of 36 characters and two axes of 27 each, so the key points
    // start in the same column either way.
    if (m_kknd == L"S" && !m_frame)
        place.Point(m_insertion).Axis(m_vector1).Axis(m_vector2);
    else
        place.Filler(90);
    for (std::size_t n = 0; n < kKeyPoints; ++n) {
        place.Text(m_keyCodes[n], 2).Text(m_keyMarks[n], 2);
        // An empty code has an empty mark too, so its whole place is 2 + 2 + 12 = 16 blanks; a
        // value listed for it is not written.
        if (m_keyCodes[n].empty()) {
            place.Filler(12);
        } else {
            // Values are taken as millimetres and written in centimetres, 1250 as 125.000. The
            // test for a tiny value follows the division so that it sees the number that is
            // printed.
            double value = m_keyValues[n] / 10.0;
            NfRec_ZeroIfTiny(value);
            place.Raw(host::Format(L"%12.3lf", value));
        }
    }
    place.Text(m_kindText, 13);
    const auto placement = place.Finish(245, m_element);
    if (!header || !placement)
        return -99;
    // The lines are gathered in a local list and moved over at the end, so one bad member record
    // leaves m_lines empty, as Collect cleared it, and not half filled.
    host::StringList lines{*header, *placement};
    for (const CNfSteelMember& member : m_members) {
        const auto line = member.Record(m_element);
        if (!line)
            return -99;
        lines.push_back(*line);
    }
    m_lines = std::move(lines);
    return 0;
}
