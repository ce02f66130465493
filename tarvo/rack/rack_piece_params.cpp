// The parameters of cable-rack pieces.
#include "tarvo/rack/rack_piece_params.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/resources.h"
#include "tarvo/rack/rack_link_fields.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

namespace tarvo::rack {

namespace {

// Both IDs name items of the piece's kAttributeApp record. FindItem matches them up to the first
// bar.
constexpr wchar_t kFirstSizeList[] = L"SSP1";
constexpr wchar_t kSecondSizeList[] = L"SSP2";
constexpr wchar_t kDefaultBendAngle[] = L"90";

// The keys of the sizes of SSP1, in list order.
constexpr std::array<std::wstring_view, 6> kSizeKeys = {L"W1:", L"H1:", L"W2:",
                                                        L"H2:", L"W3:", L"H3:"};

// The KX_LINK fields the keys address.
struct LinkFieldKey {
    std::wstring_view key;
    std::size_t field;
};
constexpr LinkFieldKey kLinkFieldKeys[] = {
    {L"VsNo:", 2}, {L"CRSA:", 6}, {L"CRSU:", 7}, {L"CRSD:", 7}};
constexpr std::size_t kFittingCodeField = 3;

// The index serves twice: it finds the key here and is the position of the size in the array
// ParseRackSizeList fills, so kSizeKeys must keep the order of the list. "H2:" gives 3, the fourth
// number. The comparison is case-sensitive and includes the colon.
std::optional<std::size_t> SizeIndex(std::wstring_view key)
{
    for (std::size_t i = 0; i < kSizeKeys.size(); ++i)
        if (kSizeKeys[i] == key)
            return i;
    return std::nullopt;
}

// A record that is too short counts as no source, but a field that is there and empty is returned
// as an empty text. GetRackPartParam then reports true with an empty value, unlike for an empty
// size.
std::optional<std::wstring> LinkField(host::ObjectId piece, std::size_t index)
{
    std::vector<std::wstring> fields;
    if (!ReadRackLinkFields(piece, fields) || fields.size() <= index)
        return std::nullopt;
    return fields[index];
}

host::StringList Attributes(host::ObjectId piece)
{
    return hostutil::XDataStrings(piece, kxcomn::kAttributeApp).value_or(host::StringList{});
}

// The item of the attribute list that the ID names; null when none.
const std::wstring* FindItem(const host::StringList& attributes, std::wstring_view id)
{
    // The bar must follow the ID directly, so "SSP1" does not match an item that begins with
    // "SSP10|". The result points into the caller's list and holds only while that list lives and
    // does not grow.
    for (const std::wstring& item : attributes)
        if (item.size() > id.size() && item.starts_with(id) && item[id.size()] == L'|')
            return &item;
    return nullptr;
}

// The numbers of a size list; nullopt when the piece has no such list.
std::optional<std::array<std::wstring, 6>> SizeList(host::ObjectId piece, std::wstring_view id)
{
    // Kept in a local because the item found next points into it.
    const host::StringList attributes = Attributes(piece);
    const std::wstring* item = FindItem(attributes, id);
    if (item == nullptr)
        return std::nullopt;
    // Sizes the list does not reach stay empty texts, which is how callers tell a missing size
    // from a zero one.
    std::array<std::wstring, 6> fields;
    (void)ParseRackSizeList(*item, fields);
    return fields;
}

bool HoldsNumber(const std::wstring& text)
{
    // wcstod leaves end at the start of the text when it converts nothing. A number with text
    // behind it still counts: "45x" passes, "x45" does not.
    wchar_t* end = nullptr;
    (void)std::wcstod(text.c_str(), &end);
    return end != text.c_str();
}

// With the default, a first field that is no number is replaced by "90"; without it the field is
// handed on as it stands. A first field "abc" therefore gives "90" for "A2:" and "abc" for "S2:".
std::optional<std::wstring> BendAngle(host::ObjectId piece, bool withDefault)
{
    const auto list = SizeList(piece, kSecondSizeList);
    if (list && !(*list)[0].empty() && (!withDefault || HoldsNumber((*list)[0])))
        return (*list)[0];
    if (withDefault)
        return std::wstring(kDefaultBendAngle);
    return std::nullopt;
}

std::optional<double> RotationDegrees(host::ObjectId piece)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return std::nullopt;
    return reference->RotationRad() * 180.0 / std::numbers::pi;
}

// Every source reports its absence as nullopt, so the caller's value is touched only on success.
// Two of the keys are resource texts and are loaded again on each call.
std::optional<std::wstring> ResolveKey(host::ObjectId piece, const std::wstring& key)
{
    if (key == LoadText(res::kDoubleLineProgramKey))
        return LinkField(piece, kFittingCodeField);
    if (const auto index = SizeIndex(key)) {
        const auto list = SizeList(piece, kFirstSizeList);
        if (!list || (*list)[*index].empty())
            return std::nullopt;
        return (*list)[*index];
    }
    if (key == L"A2:")
        return BendAngle(piece, true);
    if (key == L"S2:")
        return BendAngle(piece, false);
    for (const LinkFieldKey& entry : kLinkFieldKeys)
        if (key == entry.key)
            return LinkField(piece, entry.field);
    if (key == LoadText(res::kDoubleLineAngleKey)) {
        if (const auto degrees = RotationDegrees(piece))
            return host::Format(L"%f", *degrees);
    }
    return std::nullopt;
}

// For a size the piece lacks, the text stays empty and goes to WtoF like that.
double SizeNumber(host::ObjectId piece, const wchar_t* key)
{
    std::wstring text;
    (void)GetRackPartParam(piece, key, text);
    return host::WtoF(text);
}

}  // namespace

bool GetRackPartParam(host::ObjectId piece, const std::wstring& key, std::wstring& value)
{
    auto found = ResolveKey(piece, key);
    if (!found)
        return false;
    value = std::move(*found);
    return true;
}

int ParseRackSizeList(const std::wstring& item, std::array<std::wstring, 6>& fields)
{
    // Cleared first, so that a caller's earlier contents never pass for sizes when the list is
    // short or missing.
    for (std::wstring& field : fields)
        field.clear();
    const std::size_t first = item.find(L'|');
    if (first == std::wstring::npos)
        return 0;
    // In "SSP1|200.0 100.0|2|1|99|1|" the bars stand at 4 and 16, so the list is the 11 characters
    // between them and two fields are filled. Without a second bar the list runs to the end of the
    // item.
    const std::size_t second = item.find(L'|', first + 1);
    const std::wstring_view list = std::wstring_view(item).substr(
        first + 1, second == std::wstring::npos ? std::wstring::npos : second - first - 1);
    int count = 0;
    std::size_t at = 0;
    while (count < static_cast<int>(fields.size())) {
        at = list.find_first_not_of(L" \t", at);
        if (at == std::wstring_view::npos)
            break;
        // The last number has no blank behind it; the search then gives npos, which the minimum
        // turns into the end of the list. The next round finds nothing more and stops.
        const std::size_t end = std::min(list.find_first_of(L" \t", at), list.size());
        fields[static_cast<std::size_t>(count++)] = std::wstring(list.substr(at, end - at));
        at = end;
    }
    return count;
}

std::wstring GetRackFittingCode(host::ObjectId piece)
{
    std::wstring code;
    (void)GetRackPartParam(piece, LoadText(res::kDoubleLineProgramKey), code);
    return code;
}

int GetRackViewNumber(host::ObjectId piece)
{
    std::wstring view;
    (void)GetRackPartParam(piece, L"VsNo:", view);
    return host::WtoI(view);
}

bool GetRackPartRotation(host::ObjectId piece, double offsetDeg, double& angleDeg)
{
    const auto degrees = RotationDegrees(piece);
    if (!degrees)
        return false;
    // One correction is enough only while the sum lies from -360 to below 720: 300 plus an offset
    // of 90 gives 390 and becomes 30.
    double angle = *degrees + offsetDeg;
    if (angle >= 360.0)
        angle -= 360.0;
    else if (angle < 0.0)
        angle += 360.0;
    angleDeg = angle;
    return true;
}

bool SetRackPartSize(host::ObjectId piece, const std::wstring& key, double value)
{
    const auto index = SizeIndex(key);
    if (!index)
        return false;
    host::StringList attributes = Attributes(piece);
    std::array<std::wstring, 6> fields;
    int count = 0;
    const std::wstring* item = FindItem(attributes, kFirstSizeList);
    if (item != nullptr)
        count = ParseRackSizeList(*item, fields);
    fields[*index] = host::Format(L"%.1f", value);
    // A key beyond the present end lengthens the list, and the sizes skipped are written as 0.0.
    // With "200.0 100.0", setting "H2:" to 50 makes four numbers: 200.0, 100.0, 0.0 and 50.0.
    // "W2:" then reads as "0.0" and no longer as missing.
    count = std::max(count, static_cast<int>(*index) + 1);
    std::wstring list;
    for (int i = 0; i < count; ++i) {
        const std::wstring& field = fields[static_cast<std::size_t>(i)];
        const double number = field.empty() ? 0.0 : host::WtoF(field);
        list += (i == 0 ? L"" : L" ") + host::Format(L"%-5.1f", number);
    }
    // The item pointer is still good here, since nothing has been added to attributes since
    // FindItem; its distance from the start gives the writable element.
    if (item != nullptr) {
        // The list replaces the item's second field; the item's other fields stay.
        std::wstring& kept = attributes[static_cast<std::size_t>(item - attributes.data())];
        const std::size_t first = kept.find(L'|');
        const std::size_t second = kept.find(L'|', first + 1);
        kept = kept.substr(0, first + 1) + list +
               (second == std::wstring::npos ? L"|" : kept.substr(second));
    } else {
        attributes.push_back(host::Format(L"%s|%s|2|1|99|1|", kFirstSizeList, list.c_str()));
    }
    return hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, attributes) ==
           hostutil::XDataWrite::Written;
}

int SwapRackFittingSizes(host::ObjectId piece, int fittingKind, int viewNumber, double angleDeg)
{
    if (fittingKind < 100 || fittingKind > 107 || (viewNumber != 1 && viewNumber != 2))
        return 0;
    // The comparison is exact, so an angle of 90.001 counts as off the axes.
    for (const double axis : {0.0, 90.0, 180.0, 270.0, 360.0})
        if (angleDeg == axis)
            return 0;
    // All four sizes are read before the first write. Each write changes the stored list, so a
    // later read would return a size already exchanged. Sizes 200 x 100 and 300 x 150 become 300 x
    // 150 and 200 x 100; W3 and H3 keep their places.
    const double w1 = SizeNumber(piece, L"W1:"), w2 = SizeNumber(piece, L"W2:");
    const double h1 = SizeNumber(piece, L"H1:"), h2 = SizeNumber(piece, L"H2:");
    (void)SetRackPartSize(piece, L"W1:", w2);
    (void)SetRackPartSize(piece, L"W2:", w1);
    (void)SetRackPartSize(piece, L"H1:", h2);
    (void)SetRackPartSize(piece, L"H2:", h1);
    return 1;
}

bool IsTwistedSizeElbow(host::ObjectId piece, const std::wstring& viewLetter)
{
    static constexpr std::wstring_view kElbowCodes[] = {
        L"LJD120",  L"LJD121",  L"LJD126",  L"LJD127",  L"LJD12B",
        L"LMJD12A", L"LJD121K", L"LJD127K", L"LJD12BK", L"LJD120T"};
    const std::wstring code = GetRackFittingCode(piece);
    bool elbow = false;
    for (const std::wstring_view known : kElbowCodes)
        elbow = elbow || host::EqualCaseless(code, known);
    if (!elbow)
        return false;
    const double w1 = SizeNumber(piece, L"W1:"), w2 = SizeNumber(piece, L"W2:");
    const double h1 = SizeNumber(piece, L"H1:"), h2 = SizeNumber(piece, L"H2:");
    const bool sideView = viewLetter == L"B" || viewLetter == L"D";
    // Sizes 200 x 100 and 100 x 200 cross and give true in any view. With all four at 100 the
    // crossing holds trivially, so only view letter B or D gives true.
    return w2 == h1 && w1 == h2 && (sideView || w1 != w2);
}

}  // namespace tarvo::rack
