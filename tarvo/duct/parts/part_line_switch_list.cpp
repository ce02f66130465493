// The values the part switch computes before it touches the part: the default parameter list,
// the square-arm test, the symbol scale, the placement item and the library file of a name.
#include "tarvo/duct/parts/part_line_switch.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/parts/parts_dialog_paths.h"

#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

namespace tarvo::duct {
namespace {

// Works out the texts and numbers the switch needs without opening the part itself. The default
// list is built as a fixed run of head items followed by sizes for the part's shape; sizes known
// from the attributes win over the size table's rows, and fixed sizes serve when there is no
// table. Items are later found again by their key text, so the keys written here must match those
// the lookups use. Reading a table field past the end of its row gives an empty text, which lets
// short header rows through.
std::wstring Field(const host::StringList& row, std::size_t index)
{
    return index < row.size() ? row[index] : std::wstring();
}

std::wstring SizeItem(std::wstring_view key, double value)
{
    return host::Format(L"%s:%f", key, value);
}

// Width and height of a rectangular part: S121 and S122 when both are set, else the two
// numbers of SSP1 around its first "x" (not at its start), else 0.
void RectangularSize(const SwitchListSource& source, double& width, double& height)
{
    width = 0.0;
    height = 0.0;
    // Both attributes must be set; one alone is ignored and SSP1 is tried. There "500x250" gives
    // width 500 and height 250, while a text without a lower-case x leaves both at 0.
    if (!source.width.empty() && !source.height.empty()) {
        width = host::WtoF(source.width);
        height = host::WtoF(source.height);
        return;
    }
    const std::size_t x = source.firstPort.find(L'x');
    if (x != std::wstring::npos && x > 0) {
        width = host::WtoF(source.firstPort.substr(0, x));
        height = host::WtoF(source.firstPort.substr(x + 1));
    }
}

void AppendRectangularSizes(const SwitchListSource& source, host::StringList& list)
{
    double width = 0.0;
    double height = 0.0;
    RectangularSize(source, width, height);
    if (!source.sizeTable.empty()) {
        // Row 0 is the header, which supplies the list's head items, so sizes start at row 1.
        for (std::size_t i = 1; i < source.sizeTable.size(); ++i) {
            const host::StringList& row = source.sizeTable[i];
            if (row.size() < 2)
                continue;
            // The table's value stands unless the part has its own. With width 500, rows W1 and W2
            // both become 500 whatever the table says, while a row such as F1 keeps its table
            // value. A width or height of 0.5 or less counts as not given.
            double value = host::WtoF(row[1]);
            if (row[0].starts_with(L'W') && width > 0.5)
                value = width;
            else if (row[0].starts_with(L'H') && height > 0.5)
                value = height;
            list.push_back(SizeItem(row[0], value));
        }
        // With a table the sizes end here; the fixed ones below are for a part without one.
        return;
    }
    if (width < 0.5)
        width = 400.0;
    if (height < 0.5)
        height = 300.0;
    // Both ends get the same width and height, so the default is a straight piece without
    // reduction.
    list.push_back(SizeItem(L"W1", width));
    list.push_back(SizeItem(L"H1", height));
    list.push_back(SizeItem(L"W2", width));
    list.push_back(SizeItem(L"H2", height));
    list.push_back(SizeItem(L"L2", 200.0));
    list.push_back(SizeItem(L"F1", 25.0));
    list.push_back(SizeItem(L"F2", 25.0));
}

void AppendRoundSizes(const SwitchListSource& source, host::StringList& list)
{
    double diameter = 0.0;
    // S120 goes before SSP1, which is read only when S120 is empty.
    if (!source.diameter.empty())
        diameter = host::WtoF(source.diameter);
    else if (!source.firstPort.empty())
        diameter = host::WtoF(source.firstPort);
    if (!source.sizeTable.empty()) {
        for (std::size_t i = 1; i < source.sizeTable.size(); ++i) {
            const host::StringList& row = source.sizeTable[i];
            if (row.size() < 2)
                continue;
            // Each row whose name begins with D takes the part's diameter, so D1 and D2 come out
            // equal; other rows keep the table's value.
            const bool takesDiameter = row[0].starts_with(L'D') && diameter > 0.5;
            list.push_back(SizeItem(row[0], takesDiameter ? diameter : host::WtoF(row[1])));
        }
        return;
    }
    if (diameter < 0.5)
        diameter = 400.0;
    list.push_back(SizeItem(L"D1", diameter));
    list.push_back(SizeItem(L"L2", 200.0));
}

// The whole-number difference of two arm angles within one turn, and whether it is square.
bool SquareDifference(double first, double second)
{
    // The difference is brought into one turn first: arms at 0 and 270 give -270, then 90, which
    // is square.
    double difference = first - second;
    if (difference < 0.0)
        difference += 360.0;
    // The cast cuts off decimals, so 0.01 is added to keep an angle just under a whole degree from
    // losing one: 89.999999 becomes 90.009999 and then 90. A difference of 45 leaves a remainder
    // and fails.
    const auto whole = static_cast<long long>(difference + 0.01);
    return whole % 90 == 0;
}

}  // namespace

std::wstring SwitchParaValue(const host::StringList& list, std::wstring_view key)
{
    const std::optional<std::size_t> at = FindParaItem(list, key, KeyCase::Ignored);
    // Cutting by the key's length works although case is ignored, since the matched text is as
    // long as the key.
    return at ? list[*at].substr(key.size()) : std::wstring();
}

double WholeDegrees(double angleRad)
{
    // Rounding comes before the wrap, so 359.7 degrees becomes 360 and then 0.
    double degrees = std::round(angleRad * 180.0 / std::numbers::pi);
    if (degrees >= 360.0)
        degrees -= 360.0;
    return degrees;
}

host::StringList BuildDefaultSwitchList(const SwitchListSource& source)
{
    const bool fromTable = !source.sizeTable.empty();
    const host::StringList header = fromTable ? source.sizeTable.front() : host::StringList();
    host::StringList list;
    // The name must stay the first item, because the single-line switch takes the front of the
    // list as the part's name.
    list.push_back(fromTable ? Field(header, 2) : LoadText(res::kDefaultPartName));
    list.push_back(fromTable ? host::Format(LoadText(res::kSingleProgramItemFormat), Field(header, 1).c_str())
                             : LoadText(res::kSingleProgramDamper));
    list.push_back(LoadText(res::kSingleAngleZero));
    list.push_back(LoadText(res::kSingleScaleOne));
    list.push_back(LoadText(res::kBranchFormDirect));
    list.push_back(LoadText(res::kWhiskerOff));
    // The arm points opposite to the rotation: 270 degrees gives 450, wrapped to 90.
    double arm = source.rotationDeg + 180.0;
    if (arm >= 360.0)
        arm -= 360.0;
    list.push_back(host::Format(L"ARM1:%f", arm));
    list.push_back(L"ARML:200.000000");
    list.push_back(host::Format(LoadText(res::kDoubleProgramFormat), source.doubleLineCode.c_str()));
    // Later switches read this item back to choose the view and its turn.
    list.push_back(L"VsNo:1");
    list.push_back(LoadText(res::kMaterialZero));
    double turned = source.turnedRotationDeg;
    if (turned >= 360.0)
        turned -= 360.0;
    list.push_back(host::Format(LoadText(res::kDoubleAngleFormat), turned));
    list.push_back(LoadText(res::kDoubleScaleItem));
    // A shape other than these two gets the head items without sizes.
    if (source.shape == L"KAKU")
        AppendRectangularSizes(source, list);
    else if (source.shape == L"MARU")
        AppendRoundSizes(source, list);
    return list;
}

bool IsSquareArmed(const host::StringList& list)
{
    const std::wstring arm2 = SwitchParaValue(list, L"ARM2:");
    if (arm2.empty())
        return true;
    const double a1 = host::WtoF(SwitchParaValue(list, L"ARM1:"));
    const double a2 = host::WtoF(arm2);
    const std::wstring arm3 = SwitchParaValue(list, L"ARM3:");
    if (arm3.empty())
        return SquareDifference(a1, a2);
    const double a3 = host::WtoF(arm3);
    // With three arms each pair must pass, so 0, 90 and 225 is not square.
    return SquareDifference(a1, a2) && SquareDifference(a1, a3) && SquareDifference(a2, a3);
}

double SwitchSymbolScale(const std::wstring& sscl, const std::wstring& factorText)
{
    if (sscl.find(L"/99") != std::wstring::npos)
        return 1.0;
    if (sscl.empty())
        return KxceComn_GetScaledLength(nullptr, 0.0);
    return KxceComn_CalcSymbolScale(sscl, host::WtoF(factorText.empty() ? L"1" : factorText));
}

host::StringList WithPartPlacement(host::StringList list)
{
    const std::wstring key = LoadText(res::kPartPlacementKey);
    const std::wstring placed = LoadText(res::kPartPlacementOn);
    const std::optional<std::size_t> at = FindParaItem(list, key, KeyCase::Exact);
    // Only an item with text after the key is replaced in place.
    if (at && list[*at].size() > key.size()) {
        list[*at] = placed;
        return list;
    }
    // An empty value counts as none: the item goes after the single-line scale.
    if (const std::optional<std::size_t> scale =
            FindParaItem(list, LoadText(res::kSingleScaleKey), KeyCase::Exact))
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(*scale) + 1, placed);
    return list;
}

std::wstring SwitchPartFile(const std::wstring& name, const std::wstring& ext)
{
    if (name.empty())
        return {};
    // A name "ABC" with ".dxf" becomes "ABC.dxf", while a name that already has a dot is used as
    // it stands.
    return PartPathInLibrary(name.find(L'.') == std::wstring::npos ? name + ext : name);
}

bool SwitchFileExists(const std::wstring& path)
{
    return !path.empty() && KxComn_findFile(path.c_str()) == 1;
}

}  // namespace tarvo::duct

double KxceComn_CalcSymbolScale(const std::wstring& sscl, double multiplier)
{
    const double scale = KxceComn_GetScaledLength(sscl.empty() ? nullptr : sscl.c_str(), 0.0);
    // A multiplier of 0 would shrink the symbol to nothing, so it counts as no multiplier.
    return multiplier != 0.0 ? scale * multiplier : scale;
}
