// Part classification and symbol names of the flexible-duct engine.
#include "tarvo/flexduct/core/flex_part_classes.h"

#include "hostutil/blocks.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/view_numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The link kind is the eleventh field, so ten bars have to be passed to reach it.
constexpr std::size_t kLinkKindBars = 10;

}  // namespace

int KDuctCore_GetPartKind(host::ObjectId id)
{
    return DuctCore_GetPartKind(id);
}

int KDuctCore_GetPartKindDetail(host::ObjectId id)
{
    return DuctCore_GetPartKindDetail(id);
}

int KDuctCore_LinkFlagOfText(const std::wstring& first)
{
    std::size_t at = 0;
    for (std::size_t bar = 0; bar < kLinkKindBars; ++bar) {
        at = first.find(L'|', at);
        if (at == std::wstring::npos)
            return 0;  // too few fields: no link kind (the scan must not wrap to the start)
        // Steps past the bar just found; without it the next search would find the same bar again.
        ++at;
    }
    // A text that ends at its tenth bar has an empty eleventh field and nothing to read.
    if (at >= first.size())
        return 0;
    const wchar_t digit = first[at];
    return digit >= L'0' && digit <= L'9' ? digit - L'0' : 0;
}

int KDuctCore_GetLinkFlag(host::ObjectId id)
{
    host::StringList link;
    // An object whose record is absent, unreadable or empty counts as kind 0, and front() below is
    // reached with at least one item.
    if (hostutil::ReadXDataStrings(id, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found ||
        link.empty())
        return 0;
    return KDuctCore_LinkFlagOfText(link.front());
}

std::wstring KDuctCore_ChooseSymbolPrefix(const host::StringList& paraList,
                                          const std::wstring& oldName, int vsNo, double angle)
{
    // The angle is cut, not rounded: 90.7 becomes 90, but 89.9 becomes 89 and no longer matches a
    // quarter turn.
    const wchar_t* prefix = tarvo::duct::ChooseSymbolPrefix(
        paraList, oldName, vsNo, static_cast<int>(std::trunc(angle)));
    // A null result is turned into empty text, because a std::wstring must not be built from a
    // null pointer.
    return prefix != nullptr ? prefix : L"";
}

int KDuctCore_GetSymbolBlockName(const host::StringList& paraList, std::wstring oldName, int vsNo,
                                 double angle, std::wstring& newName)
{
    const std::wstring prefix = KDuctCore_ChooseSymbolPrefix(paraList, oldName, vsNo, angle);
    if (prefix.empty())
        return -1;  // nothing chosen: no nameless "-n" block is to be made
    // The buffer starts zeroed, so the copied prefix is already terminated when
    // ApiComn_SpaceBlockName extends it in place. The copy has no length check: a prefix must stay
    // well below 260 characters.
    std::array<wchar_t, 260> name{};
    std::copy(prefix.begin(), prefix.end(), name.begin());
    if (ApiComn_SpaceBlockName(name.data(), 4) != 0)
        return -1;
    // Assigned last, so every failure above leaves the caller's name as it was.
    newName = name.data();
    return 0;
}
