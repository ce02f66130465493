// The collect steps of CNfEquipment that identify the equipment and fill its TURI01 and TURI02
// sources, the numbering of its body, and the writing of its record lines.
#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment.h"

#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/records/equipment/nf_steel_members.h"
#include "AddIn/KXRVMNFFILE/records/nf_problems.h"
#include "AddIn/KXRVMNFFILE/records/nf_system_names.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns one equipment block into its export record lines. Kind, view, parameters and header are
// settled first, and a failure there ends the collection before any record is built. Later steps
// build on earlier ones: the placement block supplies the position at which the body is placed,
// and the extras continue the numbering of the nozzles or the body. The lines are formatted last
// from the stored results, so renumbering shows only after they are written again. The kind number
// steers most choices, so a new kind touches the code tables, the body choice and the numbering
// alike.
constexpr int kCasingKind = 51;
// Fewer header items than this refuse the equipment; surplus ones are cut off.
constexpr std::size_t kEquipmentHeaderItems = 13;
constexpr int kLastPm = 85;
constexpr int kLastTb = 15;
constexpr int kMaxNozzles = 5;

// The three kind codes of kinds 11 to 14: first nozzle towards +y, towards -y, no nozzle.
struct UnitKindCodes {
    int kind;
    const wchar_t* codes[3];
};
constexpr UnitKindCodes kUnitKindCodes[] = {
    {11, {L"LCUNMMRL", L"LCUNIMRL", L"LCUNINRL"}},
    {12, {L"LCUNMMLR", L"LCUNIMLR", L"LCUNMNLR"}},
    {13, {L"LCHHOMRR", L"LCHHOMRL", L"LCHHONRL"}},
    {14, {L"LCHHOMLR", L"LCHHOMLL", L"LCHHONLL"}},
};

// The kind codes of the other kinds; kinds not listed have none.
struct FixedKindCode {
    int kind;
    const wchar_t* code;
};
constexpr FixedKindCode kFixedKindCodes[] = {
    {21, L"LCWFANUP"}, {22, L"LCWFANHO"}, {31, L"FANENDDU"}, {32, L"FANENDDU"},
    {33, L"FANENDCU"}, {34, L"FANENDCU"}, {46, L"HVCOILHT"}, {47, L"HVCOILHT"},
};

// The kind class of a kind code: 1 for the units and fans with nozzles, 0 without.
struct KindClassOfCode {
    const wchar_t* code;
    int kindClass;
};
// Codes missing here, such as FANENDDU, HVCOILHT and the BAGFILT codes, make KindClass return -1.
constexpr KindClassOfCode kKindClasses[] = {
    {L"LCUNMMRL", 1}, {L"LCUNIMRL", 1}, {L"LCUNIMLR", 1}, {L"LCUNMMLR", 1}, {L"LCHHOMRR", 1},
    {L"LCHHOMRL", 1}, {L"LCHHOMLR", 1}, {L"LCHHOMLL", 1}, {L"LCWFANUP", 1}, {L"LCWFANHO", 1},
    {L"LCUNINRL", 0}, {L"LCUNMNLR", 0}, {L"LCHHONRL", 0}, {L"LCHHONLL", 0},
};

// The placement directions of the equipment by its view, at angle a in degrees.
void ViewDirections(int view, double angleDeg, host::Vector3d& first, host::Vector3d& second)
{
    auto plan = [](double deg) {
        const double a = NfRec_DegToRad(deg);
        return host::Vector3d(std::cos(a), std::sin(a), 0.0);
    };
    // At angle 0, view 1 gives (1,0,0) and (0,1,0), and view 2 flips the second to (0,-1,0). Views
    // 3 to 6 stand one of the two directions along z. Any other view, including the 0 set for an
    // unreadable link, leaves both vectors at their default.
    switch (view) {
        case 1: first = plan(angleDeg); second = plan(angleDeg + 90); break;
        case 2: first = plan(angleDeg); second = plan(angleDeg - 90); break;
        case 3: first = {0, 0, 1}; second = plan(angleDeg); break;
        case 4: first = {0, 0, -1}; second = plan(angleDeg + 180); break;
        case 5: first = plan(angleDeg); second = {0, 0, -1}; break;
        case 6: first = plan(angleDeg + 180); second = {0, 0, 1}; break;
        default: first = {}; second = {}; break;
    }
}

// A nozzle attribute value that marks the nozzle present: neither empty, "0" nor "-".
bool IsPresentNozzle(const std::wstring& value)
{
    return !value.empty() && value != L"0" && value != L"-";
}

}  // namespace

CNfEquipment::CNfEquipment(host::ObjectId element, CKXNFDlg& context, int casing)
    : m_element(element), m_context(&context), m_casing(casing)
{
}

std::wstring CNfEquipment::Attribute(const std::wstring& id) const
{
    return CAttributeData().GetValueAttID(m_element, id);
}

// Reject just records the problem; the caller must still return false to leave the equipment out.
void CNfEquipment::Reject(int code)
{
    m_context->Problems().push_back({m_element, code});
}

// Meant to run once per object, since BuildBody and BuildExtras append to their lists without
// clearing them. A record that cannot be written does not change the result 0; its code stays in
// LastWriteResult.
int CNfEquipment::Collect()
{
    if (!Identify() || !FillHeader())
        return -1;
    FillRecordBlock();
    AppendDimensions();
    BuildBody();
    BuildNozzles();
    BuildExtras();
    (void)WriteRecords();
    return 0;
}

bool CNfEquipment::Identify()
{
    if (NfQry_BlockRotation(m_element, m_rotationDeg) != 0)
        return false;
    if (auto reference = host::OpenForRead<host::BlockReference>(m_element))
        m_insertionMm = reference->Position();
    // The height comes from the SELV attribute; the z of the insertion point is not used for the
    // placement.
    m_elevationMm = host::WtoF(Attribute(L"SELV"));
    // The casing flag overrides KKTP, although a KKTP of 51 leads to the same handling.
    m_kind = m_casing != 0 ? kCasingKind : host::WtoI(Attribute(L"KKTP"));
    if (m_kind <= 0)
        return false;
    // An unreadable view becomes 0. That drops kinds up to 41, which need view 1, while higher
    // kinds go on without placement directions.
    if (NfQry_LinkNumber(true, m_element, m_view) != 0)
        m_view = 0;
    if (m_kind <= 41 && m_view != 1)
        return false;
    // A casing takes its body from steel members, so its PM and TB values are neither read nor
    // checked.
    if (m_kind == kCasingKind)
        return true;
    return ReadParameters(L"PM%02d", kLastPm, m_pm) && ReadParameters(L"TB%02d", kLastTb, m_tb);
}

// The values up to the first empty one. A value that is no number, or one after a gap, would be
// written as something the user did not set: the equipment is refused with -13 instead.
bool CNfEquipment::ReadParameters(const wchar_t* idFormat, int last, std::vector<double>& values)
{
    // The index is zero-based: values[0] holds number 01. An empty first attribute gives an empty
    // list and still succeeds, so users of m_pm must check its size.
    values.clear();
    int n = 1;
    for (; n <= last; ++n) {
        const std::wstring text = Attribute(host::Format(idFormat, n));
        if (text.empty())
            break;
        const std::optional<double> value = host::ParseRealStrict(text);
        if (!value) {
            host::LogLine(host::Format(L"%s: %s \"%s\" is not a number",
                                       m_element.GetHandle().ToText().c_str(),
                                       host::Format(idFormat, n).c_str(), text.c_str()));
            Reject(-13);
            return false;
        }
        values.push_back(*value);
    }
    // n is the first empty number here, or last + 1 when all are filled, and then this loop does
    // not run. With PM01 to PM03 set, PM04 empty and PM05 set, the search starts at PM05 and
    // refuses the equipment.
    for (int later = n + 1; later <= last; ++later) {
        if (!Attribute(host::Format(idFormat, later)).empty()) {
            host::LogLine(host::Format(L"%s: %s is missing before %s",
                                       m_element.GetHandle().ToText().c_str(),
                                       host::Format(idFormat, n).c_str(),
                                       host::Format(idFormat, later).c_str()));
            Reject(-13);
            return false;
        }
    }
    return true;
}

bool CNfEquipment::FillHeader()
{
    m_context->GetHeaderTexts(m_header.items);
    if (m_header.items.size() < kEquipmentHeaderItems)
        return false;
    m_header.items.resize(kEquipmentHeaderItems);
    m_header.drawingNumber = Attribute(L"KD02");
    m_header.revision = Attribute(L"KR02");
    m_header.sheet = Attribute(L"KS02");
    std::wstring systemCode;
    if (NfDuct_LookupSystem(m_element, m_header.systemCode3, m_header.systemCode4, systemCode) !=
        0) {
        Reject(-9);
        return false;
    }
    m_header.kk05 = NfRec_FitWidth(4, Attribute(L"KK05"));
    m_header.kk06 = NfRec_FitWidth(24, Attribute(L"KK06"));
    const std::wstring kk01 = Attribute(L"KK01");
    const std::wstring kk02 = Attribute(L"KK02");
    // Merge kinds have a three-character KK02 because KK03 goes in before it. With KK01 "AB",
    // system code "S" and KK02 "0012" a plain kind gets "ABS0012"; KK03 "X" and KK02 "012" make a
    // merge kind "ABSX012".
    const std::size_t kk02Length = IsMergeKind() ? 3 : 4;
    if (kk01.size() != 2 || kk02.size() != kk02Length) {
        Reject(-13);
        return false;
    }
    m_header.equipmentCode = IsMergeKind() ? kk01 + systemCode + Attribute(L"KK03") + kk02
                                           : kk01 + systemCode + kk02;
    const std::wstring kk04 = Attribute(L"KK04");
    if (NfRec_CheckNameList(kk04) != 0) {
        Reject(-11);
        return false;
    }
    m_header.exclusionNames = {};
    // The first slot always holds the equipment's own code, so the names of KK04 start at the
    // second.
    m_header.exclusionNames[0] = m_header.equipmentCode;
    if (!kk04.empty()) {
        host::StringList names;
        kxcomn::AppendFields(kk04, L',', kxcomn::ColumnSelection(), names);
        // Names beyond the remaining slots are dropped without a problem entry.
        for (std::size_t n = 0; n < names.size() && n + 1 < m_header.exclusionNames.size(); ++n)
            m_header.exclusionNames[n + 1] = names[n];
    }
    return true;
}

std::wstring CNfEquipment::KindCode() const
{
    for (const UnitKindCodes& unit : kUnitKindCodes) {
        if (unit.kind != m_kind)
            continue;
        // The first present nozzle alone decides. If NOZ1 is "-" and NOZ2 is set, NZY2 chooses the
        // code: 250 takes the first, 0 or a negative value the second.
        for (int n = 1; n <= kMaxNozzles; ++n) {
            if (!IsPresentNozzle(Attribute(host::Format(L"NOZ%d", n))))
                continue;
            return unit.codes[host::WtoF(Attribute(host::Format(L"NZY%d", n))) > 0.0 ? 0 : 1];
        }
        return unit.codes[2];
    }
    for (const FixedKindCode& fixed : kFixedKindCodes)
        if (fixed.kind == m_kind)
            return fixed.code;
    // The product of PM01 and PM02 is rounded to the nearest whole number: 2 and 3 give BAGFILT6.
    // With fewer than two parameters the code stays empty.
    if (m_kind == 45 && m_pm.size() >= 2)
        return host::Format(L"BAGFILT%01d", static_cast<int>(m_pm[0] * m_pm[1] + 0.5));
    return {};
}

void CNfEquipment::FillRecordBlock()
{
    // Starting from a fresh block also clears the numbers set by Renumber, so renumbering has to
    // come after this step.
    m_block = NfRecordBlock{};
    m_block.kindCode = KindCode();
    m_block.position = {m_insertionMm.x / 10.0, m_insertionMm.y / 10.0, m_elevationMm / 10.0};
    // The added quarter turns affect the two directions in the record, not the body, which is
    // placed with the plain rotation. Kind 41 at rotation 30 uses 300 degrees, so in view 1 the
    // first direction is (0.5, -0.866, 0).
    double angleDeg = m_rotationDeg;
    if (m_kind == 21 || m_kind == 22)
        angleDeg += 90.0;
    else if (m_kind == 41)
        angleDeg += 270.0;
    else if (m_kind == 45 && m_pm.size() >= 2 && m_pm[1] >= 2.0)
        angleDeg += 90.0;
    ViewDirections(m_view, angleDeg, m_block.firstDirection, m_block.secondDirection);
    m_block.tolerance = m_context->GetToleranceTenth();
}

bool CNfEquipment::IsMergeKind() const
{
    return m_kind == 42 || m_kind == 43 || m_kind == 44;
}

int CNfEquipment::KindClass() const
{
    if (m_kind == 41)
        return 2;
    for (const KindClassOfCode& entry : kKindClasses)
        if (m_block.kindCode == entry.code)
            return entry.kindClass;
    return -1;
}

kxrvmnf::NfBodyInput CNfEquipment::BodyInput() const
{
    return {m_kind, m_view, m_pm, m_tb};
}

void CNfEquipment::BuildBody()
{
    using namespace kxrvmnf;
    const NfBodyInput in = BodyInput();
    if (m_kind == kCasingKind) {
        // The reader is handed rotation and position itself, so the members skip PlacePrimitive.
        m_body = ReadSteelMembers(m_element, m_rotationDeg, m_block.position);
        NumberBody();
        return;
    }
    NfShapeList body;
    // Extra turns on top of the block rotation, separate for points and for direction vectors.
    // Kinds 11 to 14 turn both by 90 degrees, kinds 21 and 22 the points alone, and the others
    // neither.
    double pointAngleDeg = 0.0, directionAngleDeg = 0.0;
    if (m_kind >= 11 && m_kind <= 14) {
        body = BuildKind11To14Body(in);
        pointAngleDeg = directionAngleDeg = 90.0;
    } else if (m_kind == 21 || m_kind == 22) {
        body = BuildKind21To22Body(in);
        pointAngleDeg = 90.0;
    } else if (m_kind >= 31 && m_kind <= 34) {
        (void)BuildKind31To34Body(in, body);
    } else if (m_kind == 41) {
        body = BuildKind41Body(in);
    } else if (m_kind == 42 || m_kind == 43) {
        body = BuildBoxBody(in);
    } else if (m_kind == 44) {
        body = BuildCylinderBody(in);
    } else if (m_kind == 45) {
        body = BuildBagFilterBody(in);
    } else if (m_kind == 46 || m_kind == 47) {
        body = BuildCoilBody(in);
    }
    for (NfShapePrimitive& primitive : body)
        PlacePrimitive(primitive, m_rotationDeg, pointAngleDeg, directionAngleDeg,
                       m_block.position);
    m_body.insert(m_body.end(), body.begin(), body.end());
    NumberBody();
}

void CNfEquipment::NumberBody()
{
    for (std::size_t c = 0; c < m_body.size(); ++c) {
        NfShapePrimitive& primitive = m_body[c];
        const int index = static_cast<int>(c);
        // Each casing member gets an equipment number of its own, 0001 upwards, whereas the
        // primitives of other kinds share the one in the block.
        primitive.equipmentNumber = m_kind == kCasingKind ? host::Format(L"%04d", index + 1)
                                                          : m_block.equipmentNumber;
        if (m_kind == 41) {
            primitive.subNumber = L"0001";
            // Kind 41 counts its body from 2: three primitives get 2, 3 and 4.
            primitive.sequenceNumber = index + 2;
            primitive.primitiveClass = L"03";
        } else if (IsMergeKind() || m_kind == kCasingKind) {
            // Merge kinds keep 0 until Renumber puts the sub number here.
            primitive.sequenceNumber = 0;
            primitive.primitiveClass = L"01";
        } else {
            primitive.sequenceNumber = index + 1;
            primitive.primitiveClass = L"02";
        }
    }
}

void CNfEquipment::BuildExtras()
{
    using namespace kxrvmnf;
    const NfBodyInput in = BodyInput();
    NfShapeList extras;
    if (m_kind == 21 || m_kind == 22)
        extras = BuildKind21To22Extras(in);
    else if (m_kind >= 31 && m_kind <= 34)
        extras = BuildKind31To34Extras(in);
    if (extras.empty())
        return;
    // Numbering goes on from the last cylinder of the last nozzle if it has one, otherwise from
    // the last body primitive, so BuildNozzles must have run. A body ending at 6 and cylinders
    // ending at 9 make the first extra 10.
    int last = m_body.empty() ? 0 : m_body.back().sequenceNumber;
    if (!m_nozzles.empty() && !m_nozzles.back().cylinders.empty())
        last = m_nozzles.back().cylinders.back().sequenceNumber;
    for (std::size_t j = 0; j < extras.size(); ++j) {
        NfShapePrimitive& extra = extras[j];
        // Extras get no additional turn, unlike the bodies of kinds 21 and 22.
        PlacePrimitive(extra, m_rotationDeg, 0.0, 0.0, m_block.position);
        extra.equipmentNumber = m_block.equipmentNumber;
        extra.primitiveClass = L"02";
        extra.subNumber = L"0000";
        extra.sequenceNumber = last + static_cast<int>(j) + 1;
        m_extras.push_back(extra);
    }
}

// The stored lines keep the old numbers until WriteRecords is called. Renumber(7, 2) gives "0007"
// and "002", and every body primitive gets the same sequence number 2, not a running count.
int CNfEquipment::Renumber(int equipmentNumber, int subNumber)
{
    m_block.equipmentNumber = host::Format(L"%04d", equipmentNumber);
    m_block.subNumber = host::Format(L"%03d", subNumber);
    for (NfShapePrimitive& primitive : m_body)
        primitive.sequenceNumber = subNumber;
    return 0;
}

int CNfEquipment::WriteRecords()
{
    using namespace kxrvmnf;
    // Clearing first lets the method run again after Renumber without doubling lines.
    m_lines.clear();
    auto append = [this](const std::optional<std::wstring>& line) {
        if (line)
            m_lines.push_back(*line);
        return line.has_value();
    };
    // Stores the code and returns it in one step. It also serves the normal end with 0, which
    // wipes the code of an earlier run.
    auto fail = [this](int code) { return m_writeResult = code; };
    if (!append(EquipmentHeaderRecord(m_header, m_element)))
        return fail(-1);
    if (!append(PlacementRecord(m_block, false, m_element)))
        return fail(-2);
    for (int index = 0; index < DimensionRecordCount(m_dimensions.size()); ++index)
        if (!append(DimensionRecord(m_dimensions, index, m_element)))
            return fail(-3);
    // Nozzles past this limit get no summary, but their own placement and cylinder records still
    // follow below.
    const int summaries = std::min<int>(kMaxNozzleSummaries, static_cast<int>(m_nozzles.size()));
    for (int index = 0; index < summaries; ++index)
        if (!append(NozzleSummaryRecord(m_nozzles[static_cast<std::size_t>(index)], index,
                                        m_element)))
            return fail(-4);
    // Kind 41 has a second placement record, written with the flag set, directly ahead of its
    // body.
    if (m_kind == 41 && !append(PlacementRecord(m_block, true, m_element)))
        return fail(-5);
    // The tolerance goes into the shape records of casing members; other kinds pass none.
    const std::optional<double> memberTolerance =
        m_kind == kCasingKind ? std::optional<double>(m_block.tolerance) : std::nullopt;
    for (const NfShapePrimitive& primitive : m_body) {
        if (!append(ShapeRecord(primitive, memberTolerance, m_element)))
            return fail(-5);
        // The corners record must directly follow its reducer, and is written when all eight
        // corners are there.
        if (IsReducer(primitive) && primitive.points.size() == 8 &&
            !append(ReducerCornersRecord(primitive, m_element)))
            return fail(-5);
    }
    for (const NfNozzle& nozzle : m_nozzles) {
        if (!append(PlacementRecord(nozzle.block, false, m_element)))
            return fail(0);
        for (const NfShapePrimitive& cylinder : nozzle.cylinders)
            if (!append(ShapeRecord(cylinder, std::nullopt, m_element)))
                return fail(0);
    }
    for (const NfShapePrimitive& extra : m_extras)
        if (!append(ShapeRecord(extra, std::nullopt, m_element)))
            return fail(0);
    return fail(0);
}
