// The link rebuilt from a located route and the route symbol's link weight.
#include "tarvo/equipment/palette/kiki_part_link.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace tarvo::equipment {

// Rebuilds "|"-separated records into the link data of a placed part. The weight depends on the
// number after the last "/" of the SSCL value: "1/50/1" gives 15, "1/50/2" gives none. The link
// rebuild takes such an optional weight, and with none the located field is copied as it stands.
std::optional<int> RouteSymbolLinkWeight(const host::StringList& attributes)
{
    std::wstring item;
    if (CAttributeData().GetAtAtt(&attributes, L"SSCL", item) != 0)
        return 15;
    const host::StringList fields = host::Split(item, L"|", true);
    const std::wstring scale = fields.size() > 1 ? fields[1] : std::wstring();
    const std::size_t slash = scale.find_last_of(L'/');
    if (scale.empty() || slash == std::wstring::npos)
        return 15;
    return host::WtoI(scale.substr(slash + 1)) == 1 ? std::optional<int>(15) : std::nullopt;
}

std::wstring PipeSideLinkFromLocated(const std::wstring& located, int viewType,
                                     bool onRoutePiece, std::optional<int> linkWeight,
                                     bool doubleLine)
{
    const host::StringList fields = host::Split(located, L"|", true);
    if (fields.size() <= 5)
        return {};
    std::size_t last = fields.size();
    // Trailing empty fields are dropped, so the rebuilt link ends in a filled field and its "|".
    while (last > 0 && fields[last - 1].empty())
        --last;
    std::wstring link;
    for (std::size_t i = 0; i < last; ++i) {
        if (i == 5) {
            link += host::Format(L"%02d|", viewType);
            if (onRoutePiece)
                link += fields[i] + L"|";
        } else if (i == 6 && onRoutePiece && linkWeight) {
            // The extra field written after the view type shifts the later ones by one, so the
            // weight lands in output field 7 here too.
            link += host::Format(L"%d|", *linkWeight);
        } else if (i == 7 && !onRoutePiece && linkWeight) {
            link += host::Format(L"%d|", *linkWeight);
        } else {
            link += fields[i] + L"|";
        }
    }
    // The character before the closing "|" belongs to the last field, so "0|" becomes "1|"; an
    // empty link is left alone.
    if (doubleLine && link.size() >= 2)
        link[link.size() - 2] = L'1';
    return link;
}

}  // namespace tarvo::equipment
