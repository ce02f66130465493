#include "AddIn/KXIfc/import/exported_part_sets.h"

#include "AddIn/KXIfc/import/material_codes.h"
#include "AddIn/KXIfc/import/property_set_ops.h"

#include "host/base/text.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <utility>

namespace kxifc {

namespace exported_part_sets_steps {

constexpr std::wstring_view kCommon = kCommonSet;
constexpr std::wstring_view kDuctCommon = kDuctCommonSet;
constexpr std::wstring_view kPipeCommon = kPipeCommonSet;
constexpr std::wstring_view kPipePart = kPipePartSet;
// The rebuild takes a duct's parameters from any set named with "Duct" other than DuctCommon.
constexpr wchar_t kRectangleFitting[] = L"Pset_BE-Bridge_DuctRectangleFitting";
constexpr wchar_t kCircleFitting[] = L"Pset_BE-Bridge_DuctCircleFitting";
// The material text of a row of the import's material table (field 8, counted from 1).
constexpr std::size_t kMaterialTextField = 7;
constexpr std::size_t kCodeFields = 6;

bool Same(std::wstring_view a, std::wstring_view b)
{
    return host::EqualCaseless(a, b);
}

bool IsSetName(std::wstring_view element)
{
    return host::StartsWithCaseless(element, kBeBridgePrefix);
}

// The first element of the set and the one past its last pair; none when the list lacks it.
struct SetRange {
    std::size_t first = 0, end = 0;
};

std::optional<SetRange> RangeOf(const host::StringList& list, std::wstring_view set)
{
    for (std::size_t n = 0; n < list.size(); ++n) {
        if (!Same(list[n], set))
            continue;
        std::size_t end = n + 1;
        while (end < list.size() && !IsSetName(list[end]))
            end += 2;
        return SetRange{n + 1, std::min(end, list.size())};
    }
    return std::nullopt;
}

std::optional<std::wstring> ValueIn(const host::StringList& list, std::wstring_view set,
                                    std::wstring_view name)
{
    const auto range = RangeOf(list, set);
    if (!range)
        return std::nullopt;
    for (std::size_t n = range->first; n < range->end && n + 1 < list.size(); n += 2)
        if (Same(list[n], name))
            return list[n + 1];
    return std::nullopt;
}

std::wstring TextIn(const host::StringList& list, std::wstring_view set, std::wstring_view name)
{
    return ValueIn(list, set, name).value_or(std::wstring());
}

// The first value of name in any set of the list; empty when none has it.
std::wstring AnyValue(const host::StringList& list, std::wstring_view name)
{
    for (std::size_t n = 0; n + 1 < list.size(); ++n)
        if (!IsSetName(list[n]) && Same(list[n], name))
            return list[n + 1];
    return {};
}

// The plan position of a point written as "x,y,z[,...]"; none when it is not.
std::optional<std::pair<double, double>> PlanOfPointText(const std::wstring& text)
{
    wchar_t* end = nullptr;
    const double x = std::wcstod(text.c_str(), &end);
    if (end == text.c_str() || *end != L',')
        return std::nullopt;
    const wchar_t* second = end + 1;
    const double y = std::wcstod(second, &end);
    if (end == second)
        return std::nullopt;
    return std::pair{x, y};
}

// Whether the list's first two connecting points lie within 1 mm of each other in plan: a
// piece standing upright, such as a riser.
bool StandsUpright(const host::StringList& list)
{
    const auto a = PlanOfPointText(TextIn(list, kCommon, L"connecting_point_1"));
    const auto b = PlanOfPointText(TextIn(list, kCommon, L"connecting_point_2"));
    return a && b && std::hypot(a->first - b->first, a->second - b->second) < 1.0;
}

// Adds the pair at the end of the set (the set at the end of the list when it has none);
// a name the set holds already keeps its value.
void Add(host::StringList& list, std::wstring_view set, std::wstring_view name,
         const std::wstring& value)
{
    if (ValueIn(list, set, name))
        return;
    auto range = RangeOf(list, set);
    if (!range) {
        list.emplace_back(set);
        range = SetRange{list.size(), list.size()};
    }
    const auto at = list.begin() + static_cast<std::ptrdiff_t>(range->end);
    list.insert(at, {std::wstring(name), value});
}

struct DuctKind {
    const wchar_t* part;
    bool circular;
    int pattern;
};

constexpr DuctKind kDuctKinds[] = {
    {L"Straight", false, 3001}, {L"Straight", true, 13001}, {L"Elbow", false, 1001},
    {L"Elbow", true, 11001},    {L"Tee", false, 5001},
};

// A part's own set, named as BE-Bridge names the set of its kind, where its Part is not told.
struct OwnSetKind {
    const wchar_t* set;  // after "Pset_BE-Bridge_"
    int pattern;
};

constexpr OwnSetKind kOwnSetKinds[] = {
    {L"RectangularDuctStraight", 3001}, {L"CircularDuctStraight", 13001},
    {L"RectangularDuctElbow", 1001},    {L"CircularDuctElbow", 11001},
    {L"RectangularDuctTee", 5001},      {L"RectangularDuctOffset", 2004},
};

std::optional<int> PatternOfOwnSet(const host::StringList& list)
{
    for (const std::wstring& element : list) {
        if (!IsSetName(element))
            continue;
        const std::wstring_view name = std::wstring_view(element).substr(kBeBridgePrefix.size());
        for (const OwnSetKind& kind : kOwnSetKinds)
            if (Same(name, kind.set))
                return kind.pattern;
    }
    return std::nullopt;
}

// A fitting parameter of the rebuild's name, unless it has no value or the export wrote that
// name itself (a set of BE-Bridge's own names: its value stands).
void AddParameter(host::StringList& list, std::wstring_view set, std::wstring_view name,
                  const std::wstring& value)
{
    if (!value.empty() && AnyValue(list, name).empty())
        Add(list, set, name, value);
}

// A size of the export: the number of the text, with a unit letter after it ("50A") dropped.
std::wstring SizeNumber(const std::wstring& text)
{
    std::size_t end = 0;
    while (end < text.size() && ((text[end] >= L'0' && text[end] <= L'9') || text[end] == L'.'))
        ++end;
    return text.substr(0, end);
}

// A duct's size: its number when above 0 (a size the export could not read comes as "0"), else
// the empty text.
std::wstring DuctSize(const std::wstring& text)
{
    const std::wstring number = SizeNumber(text);
    return std::wcstod(number.c_str(), nullptr) > 0 ? number : std::wstring();
}

// The size the export wrote under name in any set, else otherwise (a missing size comes as "0").
std::wstring OwnSizeOr(const host::StringList& list, std::wstring_view name,
                       const std::wstring& otherwise)
{
    const std::wstring value = DuctSize(AnyValue(list, name));
    return value.empty() ? otherwise : value;
}

void AddDuctNames(host::StringList& list)
{
    if (ValueIn(list, kDuctCommon, L"large_pattern_number"))
        return;  // a BE-Bridge duct: its own numbers
    const std::wstring shape = TextIn(list, kDuctCommon, L"Shape");
    auto pattern = ExportedDuctPattern(TextIn(list, kCommon, L"Part"), shape);
    if (!pattern)
        pattern = PatternOfOwnSet(list);
    if (!pattern)
        return;
    Add(list, kDuctCommon, L"large_pattern_number", std::to_wstring(*pattern / 1000));
    Add(list, kDuctCommon, L"small_pattern_number", std::to_wstring(*pattern % 1000));
    Add(list, kDuctCommon, L"use", L"1");  // supply, when the export wrote none
    const std::wstring width = DuctSize(TextIn(list, kDuctCommon, L"Width"));
    const std::wstring height = DuctSize(TextIn(list, kDuctCommon, L"Height"));
    const std::wstring radius = SizeNumber(AnyValue(list, L"Radius"));
    const std::wstring angle = SizeNumber(AnyValue(list, L"Angle"));
    const bool circular = *pattern >= 11000;
    const wchar_t* fitting = circular ? kCircleFitting : kRectangleFitting;
    if (circular) {
        const std::wstring diameter = DuctSize(TextIn(list, kDuctCommon, L"Diameter"));
        const std::wstring size = diameter.empty() ? width : diameter;
        AddParameter(list, fitting, L"da", size);
        AddParameter(list, fitting, L"db", size);
    } else {
        AddParameter(list, fitting, L"wa", width);
        AddParameter(list, fitting, L"ha", height);
    }
    if (*pattern == 3001 || *pattern == 13001) {
        AddParameter(list, fitting, L"spal", L"1");  // the section upright: its width level
        return;
    }
    if (*pattern == 5001) {  // a tee: its branch (the second end) and its third end, each its own
        AddParameter(list, fitting, L"wb", OwnSizeOr(list, L"BranchWidth", width));
        AddParameter(list, fitting, L"hb", OwnSizeOr(list, L"BranchHeight", height));
        AddParameter(list, fitting, L"wc", OwnSizeOr(list, L"EndWidth", width));
        AddParameter(list, fitting, L"hc", OwnSizeOr(list, L"EndHeight", height));
        AddParameter(list, fitting, L"lx", DuctSize(AnyValue(list, L"Length")));
        // The rebuild's tee takes the branch's angle as rb and its radius as rib.
        AddParameter(list, fitting, L"rb", angle.empty() ? std::wstring(L"90") : angle);
        AddParameter(list, fitting, L"rib", radius);
        return;
    }
    if (*pattern == 2004) {  // an S-offset: its other end, its collars and its length
        AddParameter(list, fitting, L"wb", OwnSizeOr(list, L"EndWidth", width));
        AddParameter(list, fitting, L"hb", OwnSizeOr(list, L"EndHeight", height));
        AddParameter(list, fitting, L"na", DuctSize(AnyValue(list, L"CollarLength")));
        AddParameter(list, fitting, L"nb", DuctSize(AnyValue(list, L"EndCollarLength")));
        AddParameter(list, fitting, L"la", DuctSize(AnyValue(list, L"Length")));
        return;
    }
    if (!circular) {  // an elbow that changes size gives its other end's own
        AddParameter(list, fitting, L"wb", OwnSizeOr(list, L"EndWidth", width));
        AddParameter(list, fitting, L"hb", OwnSizeOr(list, L"EndHeight", height));
        AddParameter(list, fitting, L"ri", radius);
    }
    AddParameter(list, fitting, L"ra", angle.empty() ? std::wstring(L"90") : angle);
}

// A pipe's codes make the rebuild draw it as a straight piece between its first two points, so
// only a straight piece (or one the export names no part of) gets them: a pipe fitting without
// codes stays an imported object rather than coming back as a pipe.
bool IsStraightPipe(const host::StringList& list)
{
    const std::wstring part = TextIn(list, kCommon, L"Part");
    return part.empty() || Same(part, L"Straight");
}

void AddPipeNames(host::StringList& list, const PipeMaterialRows& materials)
{
    if (!RangeOf(list, kPipeCommon) || !IsStraightPipe(list))
        return;
    if (!ValueIn(list, kPipeCommon, L"large_material_code"))
        if (const auto codes =
                MaterialCodesOfText(materials, TextIn(list, kPipeCommon, L"Material"))) {
            Add(list, kPipeCommon, L"large_material_code", (*codes)[0]);
            Add(list, kPipeCommon, L"middle_material_code", (*codes)[1]);
            Add(list, kPipeCommon, L"small_material_code", (*codes)[2]);
        }
    const std::wstring size = SizeNumber(TextIn(list, kPipeCommon, L"Size"));
    if (!size.empty())
        Add(list, kPipeCommon, L"nominal_outer_size_1", size);
}

}  // namespace exported_part_sets_steps

std::wstring PropertySetText(const host::StringList& list, std::wstring_view set,
                             std::wstring_view name)
{
    return exported_part_sets_steps::TextIn(list, set, name);
}

std::optional<int> ExportedDuctPattern(std::wstring_view part, std::wstring_view shape)
{
    using namespace exported_part_sets_steps;
    const bool circular = Same(shape, L"Circular");
    if (!circular && !shape.empty() && !Same(shape, L"Rectangular"))
        return std::nullopt;
    for (const DuctKind& kind : kDuctKinds)
        if (Same(part, kind.part) && kind.circular == circular)
            return kind.pattern;
    return std::nullopt;
}

std::optional<host::StringList> MaterialCodesOfText(const PipeMaterialRows& table,
                                                    std::wstring_view material)
{
    using namespace exported_part_sets_steps;
    if (material.empty())
        return std::nullopt;
    for (const host::StringList& row : table.rows)
        if (row.size() > kMaterialTextField && row.size() >= kCodeFields &&
            Same(row[kMaterialTextField], material))
            return host::StringList{row[3], row[4], row[5]};
    return std::nullopt;
}

void AddRebuildNamesOfExportedSets(host::StringList& list, const PipeMaterialRows& materials)
{
    using namespace exported_part_sets_steps;
    if (!RangeOf(list, kCommon))
        return;
    const std::wstring kind = TextIn(list, kCommon, L"SetKind");
    if (!kind.empty())
        Add(list, kCommon, L"data_class", kind);
    const std::wstring dataClass = TextIn(list, kCommon, L"data_class");
    const std::wstring category = TextIn(list, kCommon, L"Category");
    if (Same(dataClass, L"D") || Same(category, L"Duct"))
        AddDuctNames(list);
    else if (Same(dataClass, L"P") || Same(category, L"Pipe"))
        AddPipeNames(list, materials);
}

}  // namespace kxifc

namespace kxifc {

bool ExportedPartRebuildable(const host::StringList& list)
{
    using namespace exported_part_sets_steps;
    if (!ValueIn(list, kCommon, L"SetKind") && !ValueIn(list, kCommon, L"Category"))
        return true;  // BE-Bridge's own names: the rebuild decides
    const std::wstring dataClass = TextIn(list, kCommon, L"data_class");
    if (Same(dataClass, L"D"))  // its kind and its size: a width or a diameter
        return ValueIn(list, kDuctCommon, L"large_pattern_number").has_value() &&
               (!AnyValue(list, L"wa").empty() || !AnyValue(list, L"da").empty());
    if (Same(dataClass, L"P") && !TextIn(list, kPipePart, L"PartTable").empty())
        return true;  // a fitting or valve: placed again from its own part table
    if (Same(dataClass, L"P"))  // the rebuild makes level pipes: an upright one (a riser) stays
        return ValueIn(list, kPipeCommon, L"large_material_code").has_value() &&
               !StandsUpright(list);
    return true;
}

}  // namespace kxifc
