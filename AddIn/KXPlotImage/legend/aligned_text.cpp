/*
 * Makes a text object that belongs to the caller, turning a keypad-like code from 1 to 9 into the
 * horizontal and vertical modes.
 */
#include "AddIn/KXPlotImage/legend/aligned_text.h"

#include "host/db/entities/text.h"

namespace kxplot {

std::unique_ptr<host::Text> MakeAlignedText(const host::Point3d& point, const std::wstring& text,
                                            double rotationRad, int alignment, double height,
                                            double widthFactor)
{
    // The limits themselves are refused too: a height of exactly 0.5 gives null, so callers must
    // test the result.
    if (height <= 0.5 || widthFactor <= 0.1)
        return nullptr;
    auto made = std::make_unique<host::Text>(point, text, height, rotationRad);
    (void)made->SetWidthFactor(widthFactor);
    // These defaults stand for any code outside 1 to 9, such as 0.
    host::TextHorzMode horizontal = host::TextHorzMode::Left;
    host::TextVertMode vertical = host::TextVertMode::Base;
    if (alignment >= 1 && alignment <= 9) {
        constexpr host::TextHorzMode columns[] = {host::TextHorzMode::Left,
                                                  host::TextHorzMode::Center,
                                                  host::TextHorzMode::Right};
        constexpr host::TextVertMode rows[] = {host::TextVertMode::Top, host::TextVertMode::Middle,
                                               host::TextVertMode::Bottom};
        // The remainder picks the column and the quotient the row. Code 8 gives 7 % 3 = 1 and 7 /
        // 3 = 2, which is bottom centre; code 4 gives 0 and 1, which is middle left.
        horizontal = columns[(alignment - 1) % 3];
        vertical = rows[(alignment - 1) / 3];
    }
    (void)made->SetHorizontalMode(horizontal);
    (void)made->SetVerticalMode(vertical);
    (void)made->SetAlignmentPoint(point);
    return made;
}

}  // namespace kxplot
