// The flexible-pipe palette's and engine's small rules.
#include "tarvo/flexduct/pipe/kpipe_route_values.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cstdlib>
#include <string>

namespace tarvo::flexpipe {

// Stateless rules that turn a drawing scale, part name, angle pair or field text into the value
// the palette and engine work with. Nothing is stored between calls, so they can be called in any
// order; only DisplayFactor builds on another rule, BandFactor.
double BandFactor(double scale)
{
    if (scale >= 1.0 && scale < 30.0)
        return 1.0;
    if (scale >= 30.0 && scale < 100.0)
        return 1.25;
    if (scale >= 100.0 && scale < 200.0)
        return 1.0;
    return 0.8;
}

double DisplayFactor(double scale)
{
    // The factor does not rise steadily with the scale: 99 gives 99 * 1.25 / 100 = 1.2375, while
    // 100 gives 1.0.
    return scale * BandFactor(scale) / 100.0;
}

// Prefixes match by exact case, so "rt" is no program part.
PartKind PartKindOfName(std::wstring_view name)
{
    if (name.starts_with(L"KK"))
        return kPartEquipment;
    if (name.starts_with(L"RT"))
        return kPartRouteLine;
    if (!name.starts_with(L"RB"))
        return kPartNone;
    // Guards name[2] below: a bare "RB" has no third letter.
    if (name.size() < 3)
        return kPartOtherBend;
    switch (name[2]) {
        case L'L': return kPartBendL;
        case L'T': return kPartBendT;
        case L'C': return kPartBendC;
        case L'S':
            // A bare "RBS" fails both size checks and ends as a riser.
            if (name.size() > 3 && name[3] == L'L')
                return kPartStandL;
            if (name.size() > 3 && name[3] == L'T')
                return kPartStandT;
            return kPartRiser;
        case L'R': return kPartReducer;
        case L'E': return kPartEnd;
        case L'4': return kPartFortyFive;
        case L'9': return kPartNinety;
        default: return kPartOtherBend;
    }
}

TeeChoice TeeForAngles(int routeDeg, int pieceDeg)
{
    // Takes off one half turn only, so angles are expected in 0 to 359.
    const int e = routeDeg > 179 ? routeDeg - 180 : routeDeg;
    const int g = pieceDeg > 179 ? pieceDeg - 180 : pieceDeg;
    // Only exact differences count: 10 and 235 reduce to 10 and 55, giving the 45-degree branch,
    // while 10 and 56 give none.
    const int difference = std::abs(e - g);
    if (difference == 45 || difference == 135)
        return TeeChoice::FortyFive;
    if (difference == 90)
        return TeeChoice::Ninety;
    return TeeChoice::None;
}

std::wstring NormalisedRadius(std::wstring_view text)
{
    const int value = host::WtoI(std::wstring(text).c_str());
    return value <= 0 ? std::wstring(L"150") : host::Format(L"%d", value);
}

std::wstring NormalisedHeight(std::wstring_view text)
{
    return host::Format(L"%d", static_cast<int>(host::WtoF(std::wstring(text).c_str())));
}

std::wstring ProductColumn(std::wstring_view product)
{
    std::wstring column = product.starts_with(L"%") ? std::wstring() : std::wstring(product);
    // Longer texts are not cut.
    if (column.size() < 4)
        column.append(4 - column.size(), L' ');
    return column;
}

}  // namespace tarvo::flexpipe
