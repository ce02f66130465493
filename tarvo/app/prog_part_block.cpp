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

#include <cmath>

namespace tarvo {

namespace {

constexpr int kRiserSymbol = 7;
constexpr wchar_t kSectionTable[] = L"断面連動.csv";
constexpr wchar_t kRoutePartIndexKey[] = L"経路部品索引";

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

}  // namespace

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
                               std::wstring* viewCode)
{
    using namespace tarvo;
    const std::wstring system = SystemFolder();
    if (system.empty())
        return -1;
    const auto link = hostutil::XDataStrings(part, L"KX_LINK");
    if (!link || link->empty() || !hostutil::HasXData(part, L"KX_ATTR"))
        return -1;
    const host::StringList fields = host::Split(link->front(), L"|");
    if (fields.size() < 6)
        return -1;
    const std::wstring& code = fields[5];

    CAttributeData attributes;
    const bool doubleLine =
        CPipeRoot::IsRootSD(part) == 1 || attributes.GetValueAttID(part, L"$PP1") == L"1";
    const std::wstring name = attributes.GetValueAttID(part, doubleLine ? L"SDNM" : L"SSNM");
    if (PipeComn_PgetPartsType(part) == kRiserSymbol)
        return 0;
    const int joint = JointNumber(attributes.GetValueAttID(part, L"SSCL"));
    if (joint == -1)
        return -1;
    double partAngleDeg = 0.0;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return -1;
        partAngleDeg = ApiComn_ConvToAngle(reference->RotationRad());
    }

    auto rows = kxcomn::ReadTable(host::PathArg(JoinPath(system, kSectionTable)), 0,
                                  kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return -1;
    const SideColumns columns = side == L"T" ? kSectionSide : kPlanSide;
    for (const host::StringList& row : *rows) {
        if (row.size() < 6 || !host::EqualCaseless(row[columns.keyCode], code) ||
            host::WtoF(row[columns.keyAngle]) != partAngleDeg || host::WtoI(row[kUseColumn]) != 0 ||
            host::WtoI(row[kJointColumn]) != joint)
            continue;
        const std::wstring resultCode = row[columns.resultCode];
        double resultDeg = host::WtoF(row[columns.resultAngle]);
        if (plane != L"A")
            resultDeg = IntoFullCircle(resultDeg - LetterTurnDeg(plane));
        const std::wstring standard = ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey);
        const std::wstring folder =
            ReadSetting(LoadText(res::kEnvironmentSection), kRoutePartIndexKey);
        if (standard.empty() || folder.empty())
            return -1;
        const std::wstring file =
            doubleLine ? name + attributes.GetValueAttID(part, L"SSP1") + L"-" + resultCode
                       : name + L"-" + resultCode;
        const std::wstring path = JoinPath(folder, file + L".dxf");
        if (!host::PathExists(path))
            return -1;
        angleDeg = resultDeg;
        drawing = path;
        if (viewCode != nullptr)
            *viewCode = resultCode;
        return 0;
    }
    return -1;
}
