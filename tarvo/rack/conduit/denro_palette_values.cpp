// The conduit palette's window-free values.
#include "tarvo/rack/conduit/denro_palette_values.h"

#include "tarvo/common/files/project_file.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <array>
#include <cmath>
#include <cwctype>
#include <limits>

namespace tarvo::rack::conduit {
namespace {

// The array size is written out: an added height needs a larger number to compile, while a removed
// one without a smaller number would leave an extra 0 at the end of the list.
constexpr std::array<int, 62> kHeights = {
    4250, 4000, 3800, 3500, 3400, 3300, 3200, 3100,  3000,  2850,  2700,  2600,  2500,
    2450, 2300, 2200, 2100, 2000, 1500, 1200, 1100,  1000,  950,   900,   850,   800,
    750,  700,  650,  600,  550,  500,  450,  400,   350,   300,   200,   100,   0,
    -300, -350, -400, -425, -450, -500, -550, -600,  -650,  -700,  -750,  -800,  -850,
    -900, -1000, -1100, -1200, -1250, -1300, -1350, -1400, -1500, -2000};

bool IsPlainComponent(std::wstring_view name)
{
    return project::IsPlainName(name);
}

}  // namespace

std::span<const int> DenroHeights()
{
    return kHeights;
}

std::wstring WholeHeightText(std::wstring_view text)
{
    const double value = host::WtoF(host::Trim(text));
    // Infinity and not-a-number have no whole part and could not be converted to an int, so they
    // become "0".
    if (!std::isfinite(value))
        return L"0";
    // The cut is towards zero, not downwards: "-1250.7" gives "-1250", and "-0.5" gives "0".
    const double whole = std::trunc(value);
    // A number past the range of the list's integers keeps the nearest one it can show.
    constexpr double kLimit = static_cast<double>(std::numeric_limits<int>::max());
    // The limits are applied while the value is still a double, because converting one outside the
    // int range is undefined. "9999999999" gives "2147483647"; the lower end is -2147483647.
    const double clamped = std::fmax(-kLimit, std::fmin(kLimit, whole));
    return host::Format(L"%d", static_cast<int>(clamped));
}

int UpdateSavedSelections(DenroSelections& saved, const DenroSelections& now)
{
    int mask = 0;
    if (saved.usage != now.usage)
        mask += 1;
    if (saved.size != now.size)
        mask += 2;
    // Height and material share one bit, so the caller cannot tell them apart: a new usage
    // together with a new material gives 1 + 4 = 5.
    if (saved.height != now.height || saved.material != now.material)
        mask |= 4;
    // Stored after the comparisons, so a second call with the same texts returns 0.
    saved = now;
    return mask;
}

bool DenroPickAccepts(const std::optional<std::wstring>& linkKind, std::wstring_view kikiOption)
{
    if (!linkKind)
        return false;
    if (*linkKind == L"1")
        return true;
    // The option matters only for kind "0" and must be exactly "ON"; other kinds are refused
    // whatever it says.
    return *linkKind == L"0" && kikiOption == L"ON";
}

bool IsRelativeBelow(std::wstring_view path)
{
    if (path.empty())
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find_first_of(L"\\/", start);
        // For the last component end is npos, and substr cuts the oversized count at the end of
        // the text. A trailing separator leaves an empty last component, so "A\B\" is refused
        // while "A\B" passes.
        if (!IsPlainComponent(path.substr(start, end - start)))
            return false;
        if (end == std::wstring_view::npos)
            return true;
        start = end + 1;
    }
}

std::optional<std::wstring> RouteMarkDrawingOf(const std::vector<host::StringList>& sizeRows,
                                               std::wstring_view size,
                                               std::wstring_view systemFolder)
{
    const std::wstring wanted = host::ToUpperWide(size);
    for (const host::StringList& row : sizeRows) {
        if (row.empty() || host::ToUpperWide(row.front()) != wanted)
            continue;
        // The first row with the wanted size decides: when it is too short or its name is not
        // plain, the search stops here and a later row of the same size is not tried.
        if (row.size() < 6 || !IsPlainComponent(row[5]) || systemFolder.empty())
            return std::nullopt;
        return host::Format(L"%s\\材質\\%s.dwg", std::wstring(systemFolder).c_str(),
                            row[5].c_str());
    }
    return std::nullopt;
}

DenroJointValues JointValuesOf(const std::vector<host::StringList>& jointRows)
{
    DenroJointValues values;
    if (jointRows.empty())
        return values;
    const host::StringList& first = jointRows.front();
    // The fields are tested one by one, so a row of two fields still gives its folder and leaves
    // value2 empty. A refused folder does not stop value2 from being taken.
    if (first.size() > 1 && IsRelativeBelow(first[1]))
        values.folder = first[1];
    if (first.size() > 2)
        values.value2 = first[2];
    return values;
}

std::wstring UsageFolder(std::wstring_view partsFolder, std::wstring_view division,
                         std::wstring_view usage)
{
    // Division and usage must each be a single plain name, so neither can add a level or climb out
    // of the folder. The parts folder is only tested for being empty.
    if (partsFolder.empty() || !IsPlainComponent(division) || !IsPlainComponent(usage))
        return {};
    return host::Format(L"%s\\経路\\電路\\%s\\%s", std::wstring(partsFolder).c_str(),
                        std::wstring(division).c_str(), std::wstring(usage).c_str());
}

std::wstring UsageTablePath(std::wstring_view usageFolder)
{
    // The table bears the name of its own folder: a usage folder ending in "\A\B" gives
    // "\A\B\B.csv". Text without a separator serves as both folder and name.
    const std::size_t cut = usageFolder.find_last_of(L"\\/");
    const std::wstring_view name =
        cut == std::wstring_view::npos ? usageFolder : usageFolder.substr(cut + 1);
    return host::Format(L"%s\\%s.csv", std::wstring(usageFolder).c_str(),
                        std::wstring(name).c_str());
}

}  // namespace tarvo::rack::conduit
