// The linked-section table lookup of a program part's other view.
#include "tarvo/pipe/common/prog_part_block.h"

#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/pipe/common/prog_parts_record.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/view_numbers.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/linked_section_table.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/dialogs.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace tarvo {

namespace {

constexpr int kRiserSymbol = 7;
constexpr wchar_t kSectionTable[] = L"断面連動.csv";
constexpr wchar_t kRoutePartIndexKey[] = L"経路部品索引";
constexpr wchar_t kDrawingMissing[] = L"[%s]\n[視方向=%s][角度=%.*g][継手=%d]のﾌｧｲﾙがありません。";
constexpr wchar_t kNotRegistered[] = L"[視方向=%s][角度=%.*g][継手=%d]が登録されていません。";
constexpr int kAngleDigits = 4;
constexpr double kWholeDegreeSlack = 1e-9;

// Columns of a table row by side: the key code and angle looked up, the code and angle answered.
struct SideColumns {
    std::size_t keyCode;
    std::size_t keyAngle;
    std::size_t resultCode;
    std::size_t resultAngle;
};
constexpr SideColumns kPlanSide{0, 1, 3, 4};
constexpr SideColumns kSectionSide{3, 4, 0, 1};
constexpr std::size_t kUseColumn = 2;
constexpr std::size_t kJointColumn = 5;

// The view letter turns the answered angle: B by -270, C by -180, D by -90 degrees.
double LetterTurnDeg(const std::wstring& plane)
{
    if (plane == L"B")
        return 270.0;
    if (plane == L"C")
        return 180.0;
    if (plane == L"D")
        return 90.0;
    return 0.0;
}

double IntoFullCircle(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

// The nearest of 45, 135, 225 and 315 by plain difference (no wrap at 360); the first of equals.
double NearestDiagonalDeg(double degrees)
{
    double nearest = 45.0;
    for (const double diagonal : {135.0, 225.0, 315.0})
        if (std::abs(diagonal - degrees) < std::abs(nearest - degrees))
            nearest = diagonal;
    return nearest;
}

// What the lookup needs of the placed part.
struct ProgPart {
    std::wstring viewCode;     // KX_LINK field 5
    std::wstring drawingName;  // SSNM, or SDNM and SSP1 for double-line parts
    int joint = -1;
    double angleDeg = 0.0;  // rotation in whole degrees
    bool riser = false;
    host::ObjectId block;  // its definition
};

std::optional<ProgPart> ReadProgPart(host::ObjectId id)
{
    if (SystemFolder().empty())
        return std::nullopt;
    const auto link = hostutil::XDataStrings(id, L"KX_LINK");
    if (!link || link->empty() || !hostutil::HasXData(id, L"KX_ATTR"))
        return std::nullopt;
    const host::StringList fields = host::Split(link->front(), L"|");
    if (fields.size() < 6)
        return std::nullopt;
    ProgPart part;
    part.viewCode = fields[5];
    CAttributeData attributes;
    const bool doubleLine =
        CPipeRoot{}.IsRootSD(id) == 1 || attributes.GetValueAttID(id, L"$PP1") == L"1";
    part.drawingName =
        doubleLine ? attributes.GetValueAttID(id, L"SDNM") + attributes.GetValueAttID(id, L"SSP1")
                   : attributes.GetValueAttID(id, L"SSNM");
    part.riser = PipeComn_PgetPartsType(id) == kRiserSymbol;
    part.joint = JointNumber(attributes.GetValueAttID(id, L"SSCL"));
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return std::nullopt;
    part.angleDeg = ApiComn_ConvToAngle(reference->RotationRad());
    part.block = reference->BlockRecordId();
    return part;
}

using TableRow = host::StringList;

// The first row of at least six columns whose key code equals the part's (ignoring case), whose
// key angle equals angleDeg, which is in use and whose joint number is the part's; null when none.
const TableRow* FindRow(const std::vector<TableRow>& rows, const SideColumns& columns,
                        const ProgPart& part, double angleDeg)
{
    for (const TableRow& row : rows)
        if (row.size() >= 6 && host::EqualCaseless(row[columns.keyCode], part.viewCode) &&
            host::WtoF(row[columns.keyAngle]) == angleDeg && host::WtoI(row[kUseColumn]) == 0 &&
            host::WtoI(row[kJointColumn]) == part.joint)
            return &row;
    return nullptr;
}

// The rows of the linked-section table this look-up accepts, taken from the shared table reader
// on first use and kept for later calls (the program-part look-up does not follow later edits of
// the file). Main thread only; forgotten with the plug-in's process reset.
struct SectionTable {
    bool read = false;
    std::vector<TableRow> rows;
};

SectionTable& LinkedSectionTable()
{
    static SectionTable table;
    return table;
}

// The rows of the table; null when it cannot be read (it is looked for again next time).
const std::vector<TableRow>* SectionRows()
{
    SectionTable& table = LinkedSectionTable();
    if (!table.read) {
        host::Status failure = host::Status::Ok;
        const section::LinkedSectionTableFile* read =
            section::ReadLinkedSectionTable(false, &failure);
        if (read == nullptr) {
            // An unreadable table its reader has said.
            if (failure == host::Status::FileNotFound)
                kxcomn::WarnDataOnce(JoinPath(SystemFolder(), kSectionTable) +
                                     L": not found; no part has a linked view");
            return nullptr;
        }
        if (read->rows.empty() && read->passedOver == 0)
            kxcomn::WarnDataOnce(read->file + L": no row; no part has a linked view");
        // A row cut short or with a word for a number, which the look-ups would read as 0, the
        // table's reader has passed over and said.
        table.rows = read->rows;
        table.read = true;
    }
    return &table.rows;
}

void ShowError(const std::wstring& text)
{
    (void)host::ShowMessageBox({}, text, LoadText(res::kCaption), host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

void ShowNotRegistered(const ProgPart& part)
{
    ShowError(host::Format(kNotRegistered, part.viewCode.c_str(), kAngleDigits, part.angleDeg,
                           part.joint));
}

// The ",RFA" view letter turns, the other way round: B by 90, C by 180, D by 270 degrees.
double QuarterTurnsDeg(const std::wstring& plane)
{
    const double turn = LetterTurnDeg(plane);
    return turn == 0.0 ? 0.0 : 360.0 - turn;
}

// The direction in whole degrees (0 to 359) from the part's insertion point to its second
// connection point; none without one.
std::optional<int> WholeDegreesToSecondConnection(host::ObjectId part)
{
    host::Point3d origin;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        origin = reference->Position();
    else
        return std::nullopt;
    const std::vector<host::Point3d> points = MarksOn(part, KXCONECT_LAYER);
    if (points.size() < 2)
        return std::nullopt;
    const double degrees = std::atan2(points[1].y - origin.y, points[1].x - origin.x) * 180.0 /
                           std::numbers::pi;
    // The whole part of a direction computed in floating point: 89.9999999 counts as 90.
    return static_cast<int>(std::floor(IntoFullCircle(degrees) + kWholeDegreeSlack)) % 360;
}

// The part's other view looked up as its half turn (no view letter, angle 0, extra 180); the two
// characters after the drawing's last "-" and the view code then follow the part: 04 or 03 for a
// second connection point at 90 or 270 degrees, and the view of its own VsNo and A2 for its
// rotation (whose angle, turned by the view letter, is answered) when the view table has one.
int ReflectedLookup(host::ObjectId part, const std::wstring& plane, const std::wstring& side,
                    double& angleDeg, std::wstring& drawing, std::wstring* viewCode)
{
    const std::wstring noTurn = L"0";
    const std::wstring halfTurn = L"180";
    double lookedDeg = 0.0;
    std::wstring path;
    std::wstring code;
    const int status =
        KxceComn_MakeProgPartBlock(part, L"", side, lookedDeg, path, &code, &noTurn, &halfTurn);
    if (status != 0)
        return status;
    const std::size_t dash = path.rfind(L'-');
    const bool hasCode = dash != std::wstring::npos && dash + 2 < path.size();
    std::wstring partCode = hasCode ? path.substr(dash + 1, 2) : code;
    if (const auto toSecond = WholeDegreesToSecondConnection(part); toSecond == 90)
        partCode = L"04";
    else if (toSecond == 270)
        partCode = L"03";
    host::StringList record;
    double rotationDeg = 0.0;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        rotationDeg = ApiComn_ConvToAngle(reference->RotationRad());
    if (KxceComn_ReadProgPartsOfRef(part, record) == 0) {
        const auto vsNo = progparts::FindElement(record, progparts::kViewKey);
        const auto bend = progparts::FindElement(record, L"A2:");
        double bendDeg = bend ? progparts::ElementValue(record[*bend]) : 0.0;
        int view = 0;
        double insertDeg = 0.0;
        // A view table without the sector's entry falls back on view 0, which names no drawing.
        if (vsNo &&
            DuctCore_GetPartViewNo(static_cast<int>(progparts::ElementValue(record[*vsNo])),
                                   rotationDeg, 0, view, insertDeg, &bendDeg) != 0 &&
            view >= 1) {
            lookedDeg = insertDeg + QuarterTurnsDeg(plane);
            partCode = host::Format(L"%02d", view);
        }
    }
    if (hasCode) {
        path.replace(dash + 1, 2, partCode);
        code = partCode;
    }
    angleDeg = lookedDeg;
    drawing = path;
    if (viewCode != nullptr)
        *viewCode = code;
    return 0;
}

}  // namespace

void ResetLinkedSectionTable()
{
    LinkedSectionTable() = SectionTable{};
    section::ForgetLinkedSectionRows();
}

std::wstring RoutePartIndexFolder()
{
    return ReadSetting(LoadText(res::kEnvironmentSection), kRoutePartIndexKey);
}

int JointNumber(const std::wstring& sscl)
{
    const auto slash = sscl.rfind(L'/');
    if (sscl.empty() || slash == std::wstring::npos)
        return -1;
    return host::WtoI(sscl.substr(slash + 1));
}

}  // namespace tarvo

int KxceComn_MakeProgPartBlock(host::ObjectId part, const std::wstring& plane,
                               const std::wstring& side, double& angleDeg, std::wstring& drawing,
                               std::wstring* viewCode, const std::wstring* angleText,
                               const std::wstring* extraAngleText)
{
    using namespace tarvo;
    std::optional<ProgPart> read = ReadProgPart(part);
    if (!read)
        return -1;
    if (read->riser)
        return 0;
    if (read->joint == -1)
        return -1;
    if (angleText != nullptr)
        read->angleDeg = host::WtoF(*angleText);
    const std::vector<TableRow>* rows = SectionRows();
    if (rows == nullptr)
        return -1;
    const SideColumns columns = side == L"T" ? kSectionSide : kPlanSide;
    const TableRow* row = FindRow(*rows, columns, *read, read->angleDeg);
    if (row == nullptr && !plane.empty() && hostutil::HasXData(read->block, kProgPartsApp)) {
        // A program part seen from a side the table does not know: with ",RFA" the other view of
        // its half turn, its view from its own record; without, it is not registered.
        if (ReadOption(L"SEC").find(L",RFA") != std::wstring::npos)
            return ReflectedLookup(part, plane, side, angleDeg, drawing, viewCode);
        ShowNotRegistered(*read);
        return -1;
    }
    if (row == nullptr && ReadOption(L"PIPE_FREELY_ELBOW").find(L"ON") != std::wstring::npos) {
        // A freely turned elbow is looked up once more at the nearest of the diagonals.
        read->angleDeg = NearestDiagonalDeg(read->angleDeg);
        row = FindRow(*rows, columns, *read, read->angleDeg);
    }
    if (row == nullptr) {
        ShowNotRegistered(*read);
        return -1;
    }
    const std::wstring resultCode = (*row)[columns.resultCode];
    double resultDeg = host::WtoF((*row)[columns.resultAngle]);
    if (extraAngleText != nullptr)
        resultDeg += host::WtoF(*extraAngleText);
    if (plane != L"A")
        resultDeg = IntoFullCircle(resultDeg - LetterTurnDeg(plane));
    const std::wstring standard = ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey);
    const std::wstring folder = RoutePartIndexFolder();
    if (standard.empty() || folder.empty())
        return -1;
    const std::wstring path = JoinPath(folder, read->drawingName + L"-" + resultCode + L".dxf");
    if (KxceComn_FindPartDrawing(path) == 0 && !hostutil::HasXData(read->block, kProgPartsApp)) {
        ShowError(host::Format(kDrawingMissing, path.c_str(), read->viewCode.c_str(), kAngleDigits,
                               read->angleDeg, read->joint));
        return -1;
    }
    angleDeg = resultDeg;
    drawing = path;
    if (viewCode != nullptr)
        *viewCode = resultCode;
    return 0;
}

int KxceComn_FindPartDrawing(const std::wstring& path)
{
    const std::wstring extension = host::SplitPath(path).extension;
    const std::wstring base = path.substr(0, path.size() - extension.size());
    int kind = 1;
    for (const wchar_t* ending : {L".dxf", L".kxf", L".dwg"}) {
        if (host::PathExists(base + ending))
            return kind;
        ++kind;
    }
    return 0;
}
