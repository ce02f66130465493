// The linked-section table lookup of a program part's other view.
#include "tarvo/app/prog_part_block.h"

#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"
#include "tarvo/app/resources.h"
#include "tarvo/app/settings_access.h"
#include "tarvo/pipe/pipe_common.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/dialogs.h"

#include <cmath>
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
        CPipeRoot::IsRootSD(id) == 1 || attributes.GetValueAttID(id, L"$PP1") == L"1";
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

void ShowError(const std::wstring& text)
{
    (void)host::ShowMessageBox({}, text, LoadText(res::kCaption), host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

}  // namespace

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
    auto rows = kxcomn::ReadTable(host::PathArg(JoinPath(SystemFolder(), kSectionTable)), 0,
                                  kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return -1;
    const SideColumns columns = side == L"T" ? kSectionSide : kPlanSide;
    const TableRow* row = FindRow(*rows, columns, *read, read->angleDeg);
    if (row == nullptr && ReadOption(L"PIPE_FREELY_ELBOW").find(L"ON") != std::wstring::npos) {
        // A freely turned elbow is looked up once more at the nearest of the diagonals.
        read->angleDeg = NearestDiagonalDeg(read->angleDeg);
        row = FindRow(*rows, columns, *read, read->angleDeg);
    }
    if (row == nullptr) {
        ShowError(host::Format(kNotRegistered, read->viewCode.c_str(), kAngleDigits, read->angleDeg,
                               read->joint));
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
