/*
 * Converts between colour text, colour index and RGB with the index as the middle step both ways,
 * so an RGB value that is not a palette colour comes back changed after a round trip through text.
 */
#include "AddIn/KxXrefCommands/layersets/colour_text.h"

#include "host/base/numbers.h"
#include "host/ui/aci_colors.h"
#include "host/ui/aci_match.h"

#include <array>

namespace kxxref {

namespace {

// In index order: the position plus one is the colour index.
constexpr std::array<std::wstring_view, 7> kColorNames = {L"red",  L"yellow",  L"green", L"cyan",
                                                          L"blue", L"magenta", L"white"};

}  // namespace

int ColorIndexOfText(std::wstring_view text)
{
    for (std::size_t i = 0; i < kColorNames.size(); ++i)
        if (text == kColorNames[i])
            return static_cast<int>(i) + 1;
    // A name in another case, such as "Red", also lands here and gives 0.
    return host::WtoI(text);
}

std::wstring TextOfColorIndex(int index)
{
    // Index 1 reads position 0 and 7 reads position 6; 0, 8 and negative values become digits.
    if (index >= 1 && index <= static_cast<int>(kColorNames.size()))
        return std::wstring(kColorNames[static_cast<std::size_t>(index - 1)]);
    return std::to_wstring(index);
}

host::Rgb TrueColorOfText(std::wstring_view text)
{
    return host::AciToRgb(ColorIndexOfText(text));
}

int TextOfTrueColor(host::Rgb color, std::wstring& text)
{
    const int index = host::NearestColorIndex(color);
    text = TextOfColorIndex(index);
    return index;
}

}  // namespace kxxref
