// The box-route palette's fixed lists, paths and descriptors.
#include "tarvo/rack/box/box_palette_values.h"

#include "tarvo/common/files/project_file.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/rack/box/box_view_ids.h"
#include "tarvo/rack/conduit/denro_palette_values.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>
#include <numbers>


namespace tarvo::rack::box {
namespace {

// Turns the palette's list positions, names and table fields into paths, levels, angles and texts
// without touching a window. The functions keep no state and depend on their arguments and the
// constant lists, so they can be called in any order. Input that cannot be used comes back as an
// empty string, nullopt or a neutral value such as slope 0, and the caller has to check for it.
constexpr const wchar_t* kBoxPlainSlopes[] = {L"0",     L"1/1",   L"1/50", L"1/75",
                                              L"1/100", L"1/150", L"1/200"};
// The same slopes in the same order as the plain list without its "0". BoxSlopeRatio works by
// position alone, so a change to either list must be made in its table too.
constexpr const wchar_t* kBoxPlusSlopes[] = {L"1/1+",   L"1/50+",  L"1/75+",
                                             L"1/100+", L"1/150+", L"1/200+"};
constexpr const wchar_t* kBoxInvertLevels[] = {
    L"0",     L"-300",  L"-350",  L"-400",  L"-425",  L"-450",  L"-500",  L"-550",
    L"-600",  L"-650",  L"-700",  L"-750",  L"-800",  L"-850",  L"-900",  L"-1000",
    L"-1100", L"-1200", L"-1250", L"-1300", L"-1350", L"-1400", L"-1500", L"-2000"};

std::wstring_view LastComponentOf(std::wstring_view path)
{
    const std::size_t cut = path.find_last_of(L"\\/");
    return cut == std::wstring_view::npos ? path : path.substr(cut + 1);
}

}  // namespace

host::StringList BoxSlopes(std::wstring_view customerName)
{
    host::StringList slopes(std::begin(kBoxPlainSlopes), std::end(kBoxPlainSlopes));
    if (customerName == kPlusSlopeCustomer)
        slopes.insert(slopes.end(), std::begin(kBoxPlusSlopes), std::end(kBoxPlusSlopes));
    return slopes;
}

host::StringList BoxLevels()
{
    return host::StringList(std::begin(kBoxInvertLevels), std::end(kBoxInvertLevels));
}

std::wstring BoxKindFolder(std::wstring_view partsFolder, std::wstring_view division,
                           std::wstring_view use)
{
    // Division and use go into the path unchanged, so they are checked before anything is joined.
    if (partsFolder.empty() || !project::IsPlainName(division) || !project::IsPlainName(use))
        return {};
    return host::Format(L"%s\\経路\\桝\\%s\\%s", std::wstring(partsFolder), std::wstring(division),
                        std::wstring(use));
}

std::wstring BoxKindTablePath(std::wstring_view kindFolder)
{
    // The folder name is used twice: "C:\p\VU" gives "C:\p\VU\VU.csv". A trailing separator would
    // leave the second name empty, so the folder must come without one.
    return host::Format(L"%s\\%s.csv", std::wstring(kindFolder),
                        std::wstring(LastComponentOf(kindFolder)));
}

std::wstring BoxProductPath(std::wstring_view kindFolder)
{
    return host::Format(L"%s\\%s.pro", std::wstring(kindFolder),
                        std::wstring(LastComponentOf(kindFolder)));
}

std::optional<BoxProduct> BoxProductOf(const host::StringList& fields)
{
    if (fields.empty())
        return std::nullopt;
    BoxProduct product;
    std::wstring* into[] = {&product.name, &product.lineWeight, &product.lineType, &product.shape};
    // Stops at the shorter of the two: a short row leaves the remaining members empty, and fields
    // after the fourth are ignored.
    for (std::size_t i = 0; i < fields.size() && i < std::size(into); ++i)
        *into[i] = fields[i];
    return product;
}

std::wstring UseColumnText(std::wstring_view productName)
{
    if (productName.starts_with(L'%'))
        return {};
    std::wstring text(productName);
    // Pads only, never cuts: "VP" gets two blanks, while a name of five characters stays whole.
    if (text.size() < 4)
        text.append(4 - text.size(), L' ');
    return text;
}

std::wstring KindTableValue(const host::StringList& fields, std::wstring_view id)
{
    // Stops one short of the end so that a value always follows the id; an id in the very last
    // field is not found.
    for (std::size_t i = 0; i + 1 < fields.size(); ++i)
        if (fields[i] == id)
            return fields[i + 1] == L"-" ? std::wstring() : fields[i + 1];
    return {};
}

std::optional<std::wstring> PitDrawingOf(std::wstring_view name, std::wstring_view pitsFolder)
{
    if (!conduit::IsRelativeBelow(name))
        return std::nullopt;
    std::wstring folder(pitsFolder);
    // Drops one trailing separator because the format adds its own.
    if (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/'))
        folder.pop_back();
    return host::Format(L"%s\\%s-01.dxf", folder, std::wstring(name));
}

std::wstring PitSizeTablePath(std::wstring_view pitsFolder, std::wstring_view shape,
                              std::wstring_view size)
{
    if (!project::IsPlainName(shape) || !project::IsPlainName(size))
        return {};
    // Joined without a separator, unlike PitDrawingOf, so the pits folder must already end with
    // one.
    return host::Format(L"%s%s%s.csv", std::wstring(pitsFolder), std::wstring(shape),
                        std::wstring(size));
}

std::optional<PitRouteChoice> ParsePitDescriptor(std::wstring_view descriptor)
{
    const host::StringList fields = host::Split(descriptor, L",");
    if (fields.empty() || fields[0] != L"P")
        return std::nullopt;
    PitRouteChoice choice;
    std::wstring* into[] = {&choice.shape, &choice.division, &choice.use, &choice.material,
                            &choice.diameter};
    // Field 0 is the "P", so field i goes to target i - 1: in "P,A,B", A becomes the shape, B the
    // division, and the rest stay empty.
    for (std::size_t i = 1; i < fields.size() && i <= std::size(into); ++i)
        *into[i - 1] = fields[i];
    return choice;
}

std::wstring PitSizeText(int length, int width)
{
    std::wstring text = length != 0 ? host::Format(L"%d", length) : std::wstring();
    // 600 and 500 give "600x500"; 600 and 0 give "600φ".
    if (width != 0)
        text += host::Format(L"x%d", width);
    else
        text += L"φ";
    return text;
}

double BoxSlopeRatio(int position)
{
    // "0", the six falling slopes, then their rising counterparts in the same order.
    constexpr double kFalls[] = {1.0, 1.0 / 50, 1.0 / 75, 1.0 / 100, 1.0 / 150, 1.0 / 200};
    constexpr int kFallCount = static_cast<int>(std::size(kFalls));
    // Position 4, "1/100", reads kFalls[3] and gives -0.01.
    if (position >= 1 && position <= kFallCount)
        return -kFalls[position - 1];
    // Position 10, "1/100+", reads kFalls[3] again but keeps it positive.
    if (position > kFallCount && position <= 2 * kFallCount)
        return kFalls[position - kFallCount - 1];
    return 0.0;
}

int AdvanceBoxLevel(int level, double length, double ratio)
{
    if (ratio == 0.0)
        return level;
    // Level -500 over a length of 10000 at -0.01 gives -600. The absolute length leaves the
    // direction to the sign of the ratio.
    return static_cast<int>(std::round(level + std::abs(length) * ratio));
}

int BoxInvertOf(int level, std::wstring_view reference, int outerDiameter)
{
    // Integer division drops the half: level -500 with diameter 165 gives -582.
    if (reference == L"COP")
        return level - outerDiameter / 2;
    if (reference == L"TOP")
        return level - outerDiameter;
    return level;
}

int BoxLevelAllowance(std::wstring_view customerName, std::wstring_view setting)
{
    if (customerName != kPlusSlopeCustomer)
        return 150;
    // The setting is read as a decimal number and its fraction is cut off, so "172.8" gives 172.
    return setting.empty() ? 170 : static_cast<int>(host::WtoF(std::wstring(setting)));
}

double BoxLocatedPartAngle(int partType, const BoxLocatedAngles& angles)
{
    switch (partType) {
        case 0: return angles.rotation;
        case 1: return angles.pipeDirection;
        case 7: return angles.routeAngle;
        // The segment direction is empty while the segment has no length, and the route angle
        // stands in for it.
        default: return angles.segmentDirection.value_or(angles.routeAngle);
    }
}

std::wstring BoxAngleText(double degrees)
{
    // 45.07 becomes 45.12, then 451.2, is cut to 451 and shown as "45.1".
    return host::Format(L"%.*g", 15, std::trunc((degrees + 0.05) * 10.0) / 10.0);
}

double BoxPickedLineAngle(double startX, double startY, double endX, double endY)
{
    double degrees = std::atan2(endY - startY, endX - startX) * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180 degrees; the negative half is moved up, so -90 becomes 270.
    if (degrees < 0.0)
        degrees += 360.0;
    const double angle = std::trunc(degrees * 10.0 + 0.5) / 10.0;
    // Rounding can reach the full circle: 359.97 becomes 360.0 and is returned as 0.
    return angle >= 360.0 ? angle - 360.0 : angle;
}

std::wstring BoxNoteHeightText(int centre, int reference, double outerDiameter)
{
    // The plain level is set first because the conversion is skipped for a reference outside 1 to
    // 3.
    std::wstring height = host::Format(L"%d", centre);
    if (reference >= 1 && reference <= 3)
        (void)PipeComn_ConvertHeightRef(1, reference, outerDiameter, height);
    return height;
}

bool BoxLocateTakes(const std::optional<std::wstring>& linkKind, int partKind)
{
    if (!linkKind)
        return false;
    if (*linkKind == L"0")
        return true;
    // The part kind matters only for link kind "1"; kind "0" has already been taken above whatever
    // the part is.
    return *linkKind == L"1" && (partKind == 1 || partKind == 7);
}

bool ChangesBoxPreview(int controlId)
{
    switch (controlId) {
        case view_ids::kDivisionList:
        case view_ids::kUseList:
        case view_ids::kShapeList:
        case view_ids::kDiameterList:
        case view_ids::kMaterialList:
        case view_ids::kPitSizeList:
            return true;
        default:
            return false;
    }
}

}  // namespace tarvo::rack::box
