// The placement's look-ups and small records.
#include "tarvo/equipment/palette/kiki_records.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/settings_access.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>

namespace tarvo::equipment {
namespace {

// Used with >=, so a difference of exactly this much is already a miss; kSamePointDistance below
// is inclusive instead.
constexpr double kSectionAngleTolerance = 0.2;
constexpr double kSamePointDistance = 0.1;

std::optional<int> ParamOf(const std::map<std::wstring, int>& params, const wchar_t* key)
{
    // A negative value counts as absent, just like a missing key, so DuctFittingSizeText leaves it
    // out of its pattern.
    const auto it = params.find(key);
    if (it == params.end() || it->second < 0)
        return std::nullopt;
    return it->second;
}

}  // namespace

int FindSectionRoutePartIn(const std::vector<host::StringList>& rows, double angle,
                           const std::wstring& view, int firstKey, int secondKey,
                           std::wstring& viewCode, double& viewAngle)
{
    // The first matching row wins, so the order of the table matters when rows overlap. On a miss
    // viewCode and viewAngle keep what the caller put in them.
    for (const host::StringList& row : rows) {
        // The fields are view, angle, first key, view code, view angle and second key; index 5 is
        // the highest read below, hence the minimum of six.
        if (row.size() < 6)
            continue;
        if (!host::EqualCaseless(host::Trim(row[0]), host::Trim(view)))
            continue;
        if (std::fabs(host::WtoF(row[1]) - angle) >= kSectionAngleTolerance)
            continue;
        if (host::WtoI(row[2]) != firstKey || host::WtoI(row[5]) != secondKey)
            continue;
        viewCode = row[3];
        viewAngle = host::WtoF(row[4]);
        return 0;
    }
    return -1;
}

int FindSectionRoutePart(double angle, const std::wstring& view, int firstKey, int secondKey,
                         std::wstring& viewCode, double& viewAngle)
{
    std::wstring system;
    if (!KxComn_GetSystemPath(system))
        return -1;
    kxcomn::StringListArray rows;
    const std::wstring path = system + L"\\断面連動経路部品.csv";
    if (KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0) != 0)
        return -1;
    // The table arrives as pointers to lists. Their contents are copied by value before
    // KxComn_RemoveAllFree releases them, so the search below does not depend on the released
    // rows; null entries are skipped.
    std::vector<host::StringList> copied;
    for (const host::StringList* row : rows)
        if (row != nullptr)
            copied.push_back(*row);
    KxComn_RemoveAllFree(rows);
    return FindSectionRoutePartIn(copied, angle, view, firstKey, secondKey, viewCode, viewAngle);
}

std::array<double, 30> ReadFittingTableValues(const std::vector<host::StringList>& rows)
{
    std::array<double, 30> values{};
    // Row 0 is passed over and row j lands at index j - 1, so values[7] comes from rows[8]. The
    // loop stops at the shorter of the table and the array, and further rows are ignored.
    for (std::size_t j = 1; j < rows.size() && j <= values.size(); ++j)
        values[j - 1] = rows[j].size() > 1 ? host::WtoF(rows[j][1]) : 0.0;
    return values;
}

std::wstring FittingAttributeTable(const std::wstring& tablePath,
                                   const std::vector<host::StringList>& fittingRows)
{
    // The two spellings differ in the half-width and full-width T, and a path may hold either.
    constexpr std::wstring_view kTeeNames[] = {L"T字管", L"Ｔ字管"};
    constexpr std::wstring_view kYPiece = L"Y字管";
    const bool tee = std::any_of(std::begin(kTeeNames), std::end(kTeeNames), [&](auto name) {
        return tablePath.find(name) != std::wstring::npos;
    });
    // The exact comparison works because 45 has an exact double value: a field "45" or "45.0"
    // matches, and "45.5" does not. The folder name alone is not enough to switch tables.
    if (!tee || ReadFittingTableValues(fittingRows)[7] != 45.0)
        return tablePath;
    std::wstring path = tablePath;
    for (const std::wstring_view name : kTeeNames)
        for (std::size_t at = path.find(name); at != std::wstring::npos;
             at = path.find(name, at + kYPiece.size()))
            path.replace(at, name.size(), kYPiece);
    return path;
}

void WriteFittingChoiceSizes(const std::wstring& partCode,
                             const std::vector<host::StringList>& fittingRows,
                             host::StringList& attributes)
{
    const std::array<double, 30> values = ReadFittingTableValues(fittingRows);
    const auto whole = [](double value) {
        // The small addition makes up for reals stored just below a whole number before the cast
        // cuts off the fraction: 299.9995 gives 300 instead of 299. It is not rounding, as 299.5
        // still gives 299.
        return host::Format(L"%ld", static_cast<long>(value + 0.001));
    };
    CAttributeData data;
    // The code is compared whole and with case, so "LMDP001SS" does not fall into this branch
    // although it starts the same way.
    if (partCode == L"LMDP001") {
        const std::wstring width = whole(values[0]), height = whole(values[1]);
        (void)data.SetAtAtt(&attributes, L"S121", width);
        (void)data.SetAtAtt(&attributes, L"S122", height);
        (void)data.SetAtAtt(&attributes, L"SSP1", width + L"x" + height);
    } else if (partCode == L"LMDP001SS") {
        const std::wstring diameter = whole(values[0]);
        (void)data.SetAtAtt(&attributes, L"S120", diameter);
        (void)data.SetAtAtt(&attributes, L"SSP1", diameter);
    }
}

std::wstring DuctFittingSizeText(const std::map<std::wstring, int>& params)
{
    const auto d1 = ParamOf(params, L"D1"), d2 = ParamOf(params, L"D2"),
               d3 = ParamOf(params, L"D3"), d4 = ParamOf(params, L"D4"),
               w1 = ParamOf(params, L"W1"), h1 = ParamOf(params, L"H1"),
               w2 = ParamOf(params, L"W2"), h2 = ParamOf(params, L"H2");
    // The keys present, as a pattern over D1 D2 D3 D4 W1 H1 W2 H2.
    const std::wstring present = std::wstring() + (d1 ? L'1' : L'0') + (d2 ? L'1' : L'0') +
                                 (d3 ? L'1' : L'0') + (d4 ? L'1' : L'0') + (w1 ? L'1' : L'0') +
                                 (h1 ? L'1' : L'0') + (w2 ? L'1' : L'0') + (h2 ? L'1' : L'0');
    // The whole pattern must match, so one extra key empties the text: D1 200 and D2 150 give
    // "200x150", but with W1 300 added the pattern is "11001000" and nothing is returned.
    if (present == L"10000000")
        return host::Format(L"%d", *d1);
    if (present == L"11000000")
        return host::Format(L"%dx%d", *d1, *d2);
    if (present == L"11100000")
        return host::Format(L"%dx%dx%d", *d1, *d2, *d3);
    if (present == L"11110000")
        return host::Format(L"%dx%dx%dx%d", *d1, *d2, *d3, *d4);
    if (present == L"10000011")
        return host::Format(L"%dx%dx%d", *d1, *w2, *h2);
    // The third size is a fixed 0: D2 100 with W1 300 gives "100x300x0".
    if (present == L"01001000")
        return host::Format(L"%dx%dx0", *d2, *w1);
    return {};
}

bool IsRoundDuctFittingTable(const std::wstring& attributeTable)
{
    const std::size_t last = attributeTable.find_last_of(L'\\');
    // Without a backslash there is no folder to test, and with one at position 0 the search from
    // last - 1 below would wrap around.
    if (last == std::wstring::npos || last == 0)
        return false;
    const std::size_t before = attributeTable.find_last_of(L'\\', last - 1);
    // The folder name lies between the last two backslashes, or starts at 0 if there is just one.
    // For "a\b\c.csv" last is 3, before is 1 and start is 2, which gives "b".
    const std::size_t start = before == std::wstring::npos ? 0 : before + 1;
    const std::wstring folder = attributeTable.substr(start, last - start);
    for (const wchar_t* name : {L"丸ダクト継手", L"フレキシブルダクト継手", L"消音フレキシブルダクト継手"})
        if (host::EqualCaseless(folder, name))
            return true;
    return false;
}

int SetDuctFittingSizeText(const std::wstring& attributeTable,
                           const std::map<std::wstring, int>& params, host::StringList& list)
{
    // The size text is written even when it is empty, so a combination of keys that
    // DuctFittingSizeText does not know blanks an existing SSP1.
    if (IsRoundDuctFittingTable(attributeTable))
        (void)CAttributeData().SetAtAtt(&list, L"SSP1", DuctFittingSizeText(params));
    return 0;
}

void SetAttributeScaleAndHeight(host::StringList& list, double scale, double height)
{
    if (list.empty())
        return;
    // Element 0 is rebuilt from its first two fields and the new scale, so anything after its
    // third field is dropped. A scale of 1 is written as "1.00", the trim removing the padding of
    // the format.
    const host::StringList head = host::Split(list[0], L"|");
    list[0] = host::Format(L"%s|%s|%s|", head.size() > 0 ? head[0] : std::wstring(),
                           head.size() > 1 ? head[1] : std::wstring(),
                           host::Trim(host::Format(L"%5.2f", scale)));
    for (std::size_t i = 1; i < list.size(); ++i) {
        host::StringList f = host::Split(list[i], L"|");
        if (f.empty() || !host::EqualCaseless(f[0], L"S401"))
            continue;
        // Padding to six fields keeps f[2] to f[5] readable for short records, and the max avoids
        // cutting longer ones here, though just six are written back. "S401|0|1" with height 2500
        // becomes "S401|2500.000000|1||||".
        f.resize(std::max<std::size_t>(f.size(), 6));
        list[i] = host::Format(L"%s|%s|%s|%s|%s|%s|", f[0], host::Format(L"%f", height), f[2],
                               f[3], f[4], f[5]);
        return;
    }
}

void SetHeightsFromTexts(host::StringList& list, const std::wstring& upperText,
                         const std::wstring& lowerText)
{
    const std::wstring upper = host::Trim(upperText), lower = host::Trim(lowerText);
    const auto whole = [](double value) { return host::Format(L"%.0f", value); };
    std::wstring height, length;
    // Upper 3000 and lower 2500 give S401 "2500" and S304 "500". With one text alone there is no
    // difference to take, so S304 gets a sign in its place: "-" beside an upper height, "+" beside
    // a lower one.
    if (!upper.empty() && !lower.empty()) {
        height = whole(host::WtoF(lower));
        length = whole(host::WtoF(upper) - host::WtoF(lower));
    } else if (!upper.empty()) {
        height = whole(host::WtoF(upper));
        length = L"-";
    } else if (!lower.empty()) {
        height = whole(host::WtoF(lower));
        length = L"+";
    }
    // Both items are set without a test for emptiness, so two blank texts clear the heights the
    // list held before.
    const CAttributeData data;
    (void)data.SetAtAtt(&list, L"S401", height);
    (void)data.SetAtAtt(&list, L"S304", length);
}

void SetHeightFromDialogBar(host::StringList& list)
{
    const tarvo::bar::MainBarPort* bar = tarvo::bar::ExistingMainBar();
    if (bar == nullptr) {
        SetHeightsFromTexts(list, {}, {});
        return;
    }
    SetHeightsFromTexts(list, bar->Control(12170).Text(), bar->Control(12171).Text());
}

int AddUniquePoint(std::vector<host::Point3d>& list, const host::Point3d& point)
{
    // The distance is taken to points already listed, so the order of arrival counts: at 0, 0.08
    // and 0.16 along one axis, the second is dropped as too near the first, and the third is kept
    // because it is compared with 0 alone.
    for (const host::Point3d& p : list)
        if (std::sqrt((p.x - point.x) * (p.x - point.x) + (p.y - point.y) * (p.y - point.y) +
                      (p.z - point.z) * (p.z - point.z)) <= kSamePointDistance)
            return 0;
    list.push_back(point);
    return 1;
}

int AddUniquePoints(std::vector<host::Point3d>& list, const std::vector<host::Point3d>& more)
{
    int added = 0;
    // Points go in one at a time, so those of more are also checked against each other and not
    // just against the earlier list.
    for (const host::Point3d& p : more)
        added += AddUniquePoint(list, p);
    return added;
}

bool WallOutletAdjusts(const std::wstring& option, const std::wstring& wolt)
{
    if (!host::EqualCaseless(option, L"ON"))
        return false;
    // WOLT is compared as a number, and a table without a value for it leaves the adjustment off.
    return !wolt.empty() && host::WtoI(wolt) == 1;
}

bool IsWallOutletAdjust(const std::wstring& tablePath)
{
    // The option is tested before the table is opened, which spares the file read when the
    // adjustment is off. A table that cannot be read counts as no adjustment.
    const std::wstring option = tarvo::ReadOption(L"WALLOUTLET_ADJUSTANGLE");
    if (!host::EqualCaseless(option, L"ON") || tablePath.empty())
        return false;
    host::StringList fields;
    if (KxComn_ReadConfigFile(tablePath.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return false;
    return WallOutletAdjusts(option, CAttributeData().GetValueAtt(&fields, L"WOLT"));
}

int GetPointsOnLayer(const host::BlockReference& reference, std::vector<host::Point3d>& points,
                     const std::wstring& layer)
{
    // The X factor is applied to all three coordinates. The reference's rotation and insertion
    // point are not, so the results are still relative to the block origin.
    const double scale = reference.ScaleFactors().sx;
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return -1;
    for (const host::ObjectId id : block->EntityIds()) {
        auto point = host::OpenForRead<host::PointEntity>(id);
        // An entity that does not open as a point is skipped here along with points on other
        // layers.
        if (!point || !host::EqualCaseless(point->Layer(), layer))
            continue;
        const host::Point3d at = point->Position();
        // Points are added behind what the list already holds; a caller that wants those of this
        // reference alone must pass an empty list. Duplicates are kept, unlike in AddUniquePoint.
        points.push_back({at.x * scale, at.y * scale, at.z * scale});
    }
    return -1;
}

}  // namespace tarvo::equipment
