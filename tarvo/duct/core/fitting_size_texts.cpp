// Size texts of round duct fittings.
#include "tarvo/duct/core/fitting_size_texts.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/real_precision.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace {

namespace res = tarvo::res;

enum class SizeKind { Elbow, Tee, Cross, Hopper, Transition };

// Part names in the order they are tested; a name without a kind says the fitting has no text
// (a rectangular fitting) and keeps the item from being read as a size.
struct PartName {
    unsigned textId;
    std::optional<SizeKind> kind;
};
constexpr PartName kPartNames[] = {
    {res::kPartRectElbow, std::nullopt},           {res::kPartRoundElbow, SizeKind::Elbow},
    {res::kPartRound45Elbow, SizeKind::Elbow},     {res::kPartRect45Elbow, std::nullopt},
    {res::kPartRectRiseElbow, std::nullopt},       {res::kPartRoundRiseElbow, SizeKind::Elbow},
    {res::kPartRoundTee, SizeKind::Tee},           {res::kPartRectTee, std::nullopt},
    {res::kPartRoundRiserTee, SizeKind::Tee},      {res::kPartRectRiserTee, std::nullopt},
    {res::kPartRoundCross, SizeKind::Cross},       {res::kPartRectCross, std::nullopt},
    {res::kPartRoundHopper, SizeKind::Hopper},     {res::kPartRectHopper, std::nullopt},
    {res::kPartRectToRound, SizeKind::Transition}, {res::kPartRoundToRect, std::nullopt},
    {res::kBranchFormDirect, std::nullopt},        {res::kBranchFormForked, std::nullopt},
};

struct ListSizes {
    std::wstring code;
    int reverse = 0;
    std::optional<double> w1, h1, d1, d2, d3, d4;
};

// Reads a size item into its slot; false when the item is no size item.
bool ReadSizeItem(const std::wstring& item, ListSizes& sizes)
{
    const std::array<std::pair<std::wstring_view, std::optional<double>*>, 6> keys{{
        {L"W1:", &sizes.w1},
        {L"H1:", &sizes.h1},
        {L"D1:", &sizes.d1},
        {L"D2:", &sizes.d2},
        {L"D3:", &sizes.d3},
        {L"D4:", &sizes.d4},
    }};
    for (const auto& [key, slot] : keys) {
        if (item.starts_with(key)) {
            *slot = host::WtoF(std::wstring_view(item).substr(key.size()));
            return true;
        }
    }
    return false;
}

int Whole(const std::optional<double>& value)
{
    return static_cast<int>(value.value_or(0.0));
}

std::wstring JoinWhole(std::initializer_list<int> numbers)
{
    std::wstring text;
    for (const int n : numbers) {
        if (!text.empty())
            text += L'x';
        text += host::Format(L"%d", n);
    }
    return text;
}

std::wstring JoinReal(const tarvo::duct::FittingSizeRecord& record,
                      std::initializer_list<std::size_t> members)
{
    const int decimals = tarvo::duct::RealPrecision();
    std::wstring text;
    for (const std::size_t member : members) {
        if (!text.empty())
            text += L'x';
        text += KxComn_RealFormat(record[member], decimals, 1);
    }
    return text;
}

}  // namespace

int DuctCore_GetFittingSizeText(const host::StringList& list, std::wstring& text)
{
    const std::wstring programKey = tarvo::LoadText(res::kDoubleLineProgramKey);
    std::array<std::wstring, std::size(kPartNames)> partNames;
    for (std::size_t i = 0; i < partNames.size(); ++i)
        partNames[i] = tarvo::LoadText(kPartNames[i].textId);
    std::optional<SizeKind> kind;
    ListSizes sizes;
    for (const std::wstring& item : list) {
        bool named = false;
        for (std::size_t i = 0; i < partNames.size(); ++i) {
            if (!partNames[i].empty() && item.starts_with(partNames[i])) {
                if (kPartNames[i].kind)
                    kind = kPartNames[i].kind;
                named = true;
                break;
            }
        }
        if (named)
            continue;
        if (!programKey.empty() && item.starts_with(programKey))
            sizes.code = item.substr(programKey.size());
        else if (item.starts_with(L"REVE:"))
            sizes.reverse = host::WtoI(std::wstring_view(item).substr(5));
        else
            (void)ReadSizeItem(item, sizes);
    }
    if (sizes.code == L"LJD461")
        kind = SizeKind::Tee;
    if (!kind)
        return 0;
    switch (*kind) {
        case SizeKind::Elbow:
            text = JoinWhole({Whole(sizes.d1), Whole(sizes.d2)});
            break;
        case SizeKind::Tee:
            if (sizes.code == L"LJD420")
                text = JoinWhole({Whole(sizes.d1), Whole(sizes.d2)});
            else if (sizes.code == L"LJD461")
                // The lists written for this tee carry no D1; its first number is then the width.
                text = JoinWhole(
                    {Whole(sizes.d1 ? sizes.d1 : sizes.w1), Whole(sizes.w1), Whole(sizes.h1)});
            else
                text = JoinWhole({Whole(sizes.d1), Whole(sizes.d2), Whole(sizes.d3)});
            break;
        case SizeKind::Cross:
            text = JoinWhole({Whole(sizes.d1), Whole(sizes.d2), Whole(sizes.d3), Whole(sizes.d4)});
            break;
        case SizeKind::Hopper:
            text = sizes.reverse != 0 ? JoinWhole({Whole(sizes.d2), Whole(sizes.d1)})
                                      : JoinWhole({Whole(sizes.d1), Whole(sizes.d2)});
            break;
        case SizeKind::Transition:
            break;  // a rectangular-to-round transition has no size text
    }
    return 0;
}

void DuctCore_GetShapeSizeText(std::wstring& text, const std::wstring& code,
                               const tarvo::duct::FittingSizeRecord& record)
{
    const auto is = [&](std::initializer_list<const wchar_t*> codes) {
        for (const wchar_t* c : codes)
            if (host::EqualCaseless(code, c))
                return true;
        return false;
    };
    if (is({L"LMDP001SS"}))
        text = JoinReal(record, {0});
    else if (is({L"LJD420", L"LJD420X", L"LJD420Y", L"LJD410"}))
        text = JoinReal(record, {0, 1});
    else if (is({L"LJD440", L"LJD440X", L"LJD440Y"}))
        text = JoinReal(record, {0, 1, 8});
    else
        text.clear();
}
