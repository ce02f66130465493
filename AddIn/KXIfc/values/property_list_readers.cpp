/*
 * Picks codes, points and parameters out of flat string lists in which a set name is followed by
 * alternating property names and values. The list readers walk from front to back with an "inside"
 * flag that a set name switches, and most take the element after a matching name as its value.
 * Coordinates all pass through ParsePointText, and ListText stands in for a value beyond the end.
 * SetListItemValue and TrimNumberText are separate helpers that rewrite a "key + value" element
 * and shorten number texts. No state is kept between calls.
 */
#include "AddIn/KXIfc/values/property_list_readers.h"

#include "hostutil/files.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace kxifc {

namespace list_reader_steps {

constexpr wchar_t kSetPrefix[] = L"Pset_BE-Bridge_";
constexpr wchar_t kDuctCommonSet[] = L"Pset_BE-Bridge_DuctCommon";
constexpr wchar_t kCommonSet[] = L"Pset_BE-Bridge_Common";
constexpr wchar_t kFlexibleSet[] = L"Pset_BE-Bridge_FlexibleSegment";

bool EqualsIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    return host::EqualCaseless(a, b);
}

bool ContainsIgnoringCase(const std::wstring& text, const std::wstring& part)
{
    return host::FindCaseless(text, part) >= 0;
}

bool Contains(const std::wstring& text, const wchar_t* part)
{
    return text.find(part) != std::wstring::npos;
}

bool BeginsWith(const std::wstring& text, const wchar_t* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

int DecimalValue(const std::wstring& text)
{
    return host::WtoI(text);
}

}  // namespace list_reader_steps

// The empty text is static because a reference is returned and must outlive the call. A reference
// to a real element lasts only as long as the list is left unchanged.
const std::wstring& ListText(const host::StringList& list, std::size_t index)
{
    static const std::wstring kEmpty;
    return index < list.size() ? list[index] : kEmpty;
}

int ReadPatternCode(const host::StringList& list, int& use)
{
    using namespace list_reader_steps;
    bool inside = false;
    int large = -1, small = -1;
    use = -1;
    bool haveLarge = false, haveSmall = false, haveUse = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::wstring& element = list[i];
        if (!inside && EqualsIgnoringCase(element, kDuctCommonSet)) {
            inside = true;
            continue;
        }
        if (!inside)
            continue;
        if (haveLarge && haveSmall && haveUse)
            break;
        // The value follows its name; past the end it reads as the empty text, which is 0.
        if (!haveLarge && ContainsIgnoringCase(element, L"large_pattern_number")) {
            large = DecimalValue(ListText(list, ++i));
            haveLarge = true;
        } else if (!haveSmall && ContainsIgnoringCase(element, L"small_pattern_number")) {
            small = DecimalValue(ListText(list, ++i));
            haveSmall = true;
        } else if (!haveUse && ContainsIgnoringCase(element, L"use")) {
            use = DecimalValue(ListText(list, ++i));
            haveUse = true;
        }
    }
    // A missing use does not fail the read, it just stays -1. With both numbers present, large 12
    // and small 3 give 12003.
    if (!haveLarge || !haveSmall)
        return -1;
    return small + large * 1000;
}

void ExtractFittingParameterList(int code, int use, const host::StringList& list,
                                 host::StringList& out)
{
    using namespace list_reader_steps;
    (void)use;  // kept by the callers' form; the sets carry their own use
    // The code is read from the list only when the caller passes 0; any other code is written as
    // given, padded to five digits, so 1002 becomes "01002".
    if (code == 0) {
        int readUse = -1;
        code = ReadPatternCode(list, readUse);
    }
    const std::wstring codeText = host::Format(L"%05d", code);
    bool inside = false;
    for (const std::wstring& element : list) {
        // The DuctCommon name also contains the prefix and "Duct", so it has to be ruled out
        // before the next test, or its properties would be copied as a fitting's.
        if (EqualsIgnoringCase(element, kDuctCommonSet)) {
            inside = false;
        } else if (Contains(element, kSetPrefix) && Contains(element, L"Duct")) {
            // The code goes out once per fitting set, in place of the set's name, so two such sets
            // give two runs that each begin with it.
            out.push_back(codeText);
            inside = true;
        } else if (Contains(element, kSetPrefix)) {
            inside = false;
        } else if (inside) {
            out.push_back(element);
        }
    }
}

int ReadCommonPlacementPoints(const host::StringList& list, CommonPlacementPoints& points)
{
    using namespace list_reader_steps;
    points = CommonPlacementPoints{};
    static const wchar_t* const kNames[] = {
        L"setting_basis_point", L"connecting_point_1", L"connecting_point_2", L"connecting_point_3",
        L"connecting_point_4",  L"main_vecter",        L"sub_vecter",         L"tarvo_basis_point"};
    // Same order as kNames: index n ties a name to its output and its read flag, and 1 to 4 are
    // the connection points counted below. A new name must be added at the same place in both
    // arrays, and the bounds of 8 and 4 adjusted.
    host::Point3d* const outputs[] = {&points.basePoint,  &points.connect[0],    &points.connect[1],
                                      &points.connect[2], &points.connect[3],    &points.mainVector,
                                      &points.subVector,  &points.tarvoBasePoint};
    bool read[8] = {};
    int connectCount = 0;
    bool inside = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::wstring& element = list[i];
        if (EqualsIgnoringCase(element, kCommonSet)) {
            inside = true;
            continue;
        }
        if (BeginsWith(element, kSetPrefix)) {
            inside = false;
            continue;
        }
        if (!inside)
            continue;
        for (int n = 0; n < 8; ++n) {
            if (!EqualsIgnoringCase(element, kNames[n]))
                continue;
            (void)ParsePointText(ListText(list, ++i), *outputs[n]);
            // A repeated name overwrites its point but is counted once, so the result never
            // exceeds 4.
            if (!read[n] && n >= 1 && n <= 4)
                ++connectCount;
            read[n] = true;
            break;
        }
        // The scan stops as soon as names 1 to 7 have been read, whether or not the base point was
        // among them. The base point therefore has to stand before the last of these in the list.
        bool allButBase = true;
        for (int n = 1; n < 8; ++n)
            allButBase = allButBase && read[n];
        if (allButBase)
            break;
    }
    return connectCount;
}

int ReadFlexibleConnectPoints(const host::StringList& list, std::vector<host::Point3d>& points)
{
    using namespace list_reader_steps;
    bool inside = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::wstring& element = list[i];
        if (EqualsIgnoringCase(element, kFlexibleSet)) {
            inside = true;
            continue;
        }
        if (BeginsWith(element, kSetPrefix)) {
            inside = false;
            continue;
        }
        // A "cp" that is the last element has no value; it is passed over and the caller's points
        // stay as they were.
        if (inside && EqualsIgnoringCase(element, L"cp") && i + 1 < list.size())
            return ParsePointListText(list[i + 1], points);
    }
    return static_cast<int>(points.size());
}

int ParsePointListText(const std::wstring& text, std::vector<host::Point3d>& points)
{
    points.clear();
    host::StringList parts;
    if (!text.empty())
        (void)KxComn_GetSplitString(text.c_str(), parts, nullptr, L";");
    for (const std::wstring& part : parts) {
        host::Point3d point;
        (void)ParsePointText(part, point);
        // A part without readable numbers still adds a point, so the positions of the points keep
        // matching the parts of the text.
        points.push_back(point);
    }
    return static_cast<int>(points.size());
}

int ParsePointText(const std::wstring& text, host::Point3d& point)
{
    point = host::Point3d();
    if (text.empty())
        return 0;
    host::StringList fields;
    (void)KxComn_GetSplitString(text.c_str(), fields, nullptr, L",");
    double* const coordinates[] = {&point.x, &point.y, &point.z};
    int read = 0;
    // Missing coordinates stay 0 and further fields are ignored: "1000,250" gives (1000,250,0) and
    // returns 2, while "1,2,3,0" gives (1,2,3) and returns 3.
    for (; read < 3 && read < static_cast<int>(fields.size()); ++read)
        *coordinates[read] = ApiComn_atof(fields[static_cast<std::size_t>(read)].c_str());
    return read;
}

int SetListItemValue(host::StringList& list, const std::wstring& key, const std::wstring& value)
{
    using namespace list_reader_steps;
    for (std::wstring& element : list) {
        if (!host::StartsWithCaseless(element, key))
            continue;
        // The whole element is rebuilt, so the old value goes and the key takes the caller's
        // spelling. A key should include its separator, since a bare "L" would also match an
        // element beginning "LA".
        element = key + value;
        return 0;
    }
    return -1;
}

std::wstring TrimNumberText(const std::wstring& text)
{
    if (text.find(L'.') == std::wstring::npos)
        return text;
    std::wstring out;
    std::wstring token;
    for (wchar_t c : text) {
        if (c != L' ' && c != L'\n') {
            token += c;
            continue;
        }
        // Zeros are cut only from tokens with a point, so "100" keeps its zeros. "100 12.500 2.0"
        // with a line feed after it becomes "100 12.5 2" and the line feed: "2.0" loses its zero
        // first and then its point.
        if (token.find(L'.') != std::wstring::npos) {
            while (!token.empty() && token.back() == L'0')
                token.pop_back();
            if (!token.empty() && token.back() == L'.')
                token.pop_back();
        }
        out += token;
        out += c;
        token.clear();
        if (c == L'\n')
            break;
    }
    return out.empty() ? text : out;
}

}  // namespace kxifc
