/*
 * Works out the mounting height of a wiring type and how far a straight piece's neighbours lie
 * from a given height. GetWiringHeight asks the main plug-in's exports for project, floor and
 * floor heights, finds the project file through the configuration and passes both to
 * WiringHeightFrom, which applies the file's rule. A missing input ends in an empty optional, so a
 * height of 0 stays a real result; only the project name has a default.
 */
#include "AddIn/WireMark/placement/wiring_height.h"

#include "AddIn/WireMark/placement/route_pieces.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"

#include <cmath>
#include <cstdlib>

namespace wiremark {

namespace {

using GetProjectFn = int (*)(std::wstring*) noexcept;
using GetFloorFn = int (*)(std::wstring*, std::wstring*) noexcept;
using GetProjectHeightFn = int (*)(const wchar_t*, const wchar_t*, std::wstring*,
                                   std::wstring*) noexcept;

constexpr wchar_t kDefaultProject[] = L"KXACE";
constexpr std::size_t kProjectValueRoom = 260;

template <class Fn>
Fn MainExport(const char* name)
{
    return kxaddin::MainExportAs<Fn>(std::string_view(name));
}

std::optional<std::wstring> ProjectKey(const std::wstring& file, const std::wstring& section,
                                       const wchar_t* key)
{
    // A marker no project file holds tells a missing key from an empty one.
    constexpr wchar_t kMissing[] = L"\x01missing";
    std::wstring value = host::ReadProfileString(file, section, key, kMissing, kProjectValueRoom);
    if (value == kMissing)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> WiringHeightFrom(const std::wstring& projectFile, int wiringType,
                                    const FloorHeights& floor)
{
    if (wiringType < 0 || wiringType > kLastHeightWiringType || projectFile.empty())
        return std::nullopt;
    // Sections count from 1 while wiring types count from 0: type 0 reads "WIRE-001".
    const std::wstring section = host::Format(L"WIRE-%03d", wiringType + 1);
    const std::optional<std::wstring> base = ProjectKey(projectFile, section, L"BASE");
    if (!base)
        return std::nullopt;
    // The key for the base is preferred, and plain HEIGHT stands in when that key is missing or
    // empty.
    const auto heightOr = [&](const wchar_t* key) -> std::optional<std::wstring> {
        std::optional<std::wstring> value = ProjectKey(projectFile, section, key);
        if (!value || value->empty())
            value = ProjectKey(projectFile, section, L"HEIGHT");
        return value;
    };
    // Here the stored height is an offset from the ceiling: -300 with a ceiling height of 2700
    // gives 2400.
    if (*base == L"天井") {
        const auto value = heightOr(L"HEIGHT-2");
        return value ? std::optional<int>(host::WtoI(*value) + floor.ceilingHeight) : std::nullopt;
    }
    // Same rule, measured from the storey level instead of the ceiling.
    if (*base == L"上階") {
        const auto value = heightOr(L"HEIGHT-3");
        return value ? std::optional<int>(host::WtoI(*value) + floor.storeyLevel) : std::nullopt;
    }
    // For any other BASE, an empty one included, HEIGHT is used as it stands, with no floor height
    // added.
    const auto value = ProjectKey(projectFile, section, L"HEIGHT");
    return value ? std::optional<int>(host::WtoI(*value)) : std::nullopt;
}

std::optional<int> GetWiringHeight(int wiringType)
{
    if (wiringType < 0 || wiringType > kLastHeightWiringType)
        return std::nullopt;
    std::wstring project;
    const auto getProject = MainExport<GetProjectFn>("KXAddinGetProject");
    if (getProject == nullptr || getProject(&project) != 0 || project.empty())
        project = kDefaultProject;
    // Only the part before the first bar names the project; it goes into both the height query and
    // the file name.
    project = host::Split(project, L"|").front();
    std::wstring floorName;
    const auto getFloor = MainExport<GetFloorFn>("KXAddinGetFloor");
    if (getFloor == nullptr || getFloor(&floorName, nullptr) != 0 || floorName.empty())
        return std::nullopt;
    FloorHeights floor;
    std::wstring level, ceiling;
    // This export reports success with 1, unlike the two above, which report it with 0.
    const auto getHeights = MainExport<GetProjectHeightFn>("KXAddinGetProjectHeight");
    if (getHeights == nullptr ||
        getHeights(project.c_str(), floorName.c_str(), &level, &ceiling) != 1)
        return std::nullopt;
    floor.storeyLevel = host::WtoI(level);
    floor.ceilingHeight = host::WtoI(ceiling);
    const std::wstring config = kxcomn::ConfigFilePath();
    if (config.empty())
        return std::nullopt;
    std::wstring store =
        host::ReadProfileString(config, L"ﾌﾟﾛｼﾞｪｸﾄ管理", L"保管場所", L"", kProjectValueRoom);
    if (store.empty())
        return std::nullopt;
    // The file name is appended directly, so the folder must end in a separator. Reading the last
    // character relies on the empty check above.
    if (store.back() != L'\\' && store.back() != L'/')
        store += L'\\';
    return WiringHeightFrom(store + project + L".prj", wiringType, floor);
}

// Differences are added as absolute values, so parts above and below do not cancel out: height
// 2700 with neighbours at 2400 and 3000 gives 300 + 300 = 600.
std::optional<int> SumHeightDifference(host::ObjectId piece, int height)
{
    if (PieceKind(piece) != kStraightPiece)
        return std::nullopt;
    const host::ObjectIdList members = CollectRouteGroupMembers(piece);
    if (members.empty())
        return std::nullopt;
    // The status is ignored; if no parts are listed, the loop finds nothing and the result is
    // empty.
    host::ObjectIdList joined;
    (void)RootComn_GetConnectBlock4(members, piece, joined, 0, 0);
    CAttributeData attributes;
    int sum = 0;
    bool any = false;
    for (const host::ObjectId part : joined) {
        // The piece itself may be among the joined parts and must not count as its own neighbour.
        if (part == piece)
            continue;
        // Parts with no S401 value, or with "-", are left out instead of being counted as height
        // 0.
        const std::wstring value = attributes.GetValueAttID(part, L"S401");
        if (value.empty() || value == L"-")
            continue;
        sum += std::abs(height - host::WtoI(value));
        any = true;
    }
    // The flag tells a sum of 0, where the neighbours lie at the same height, from having no
    // neighbour with a height.
    return any ? std::optional<int>(sum) : std::nullopt;
}

}  // namespace wiremark
