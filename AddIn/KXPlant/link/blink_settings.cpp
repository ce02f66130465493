#include "AddIn/KXPlant/link/blink_settings.h"

#include "AddIn/KXPlant/db/builders.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/ui/aci_match.h"

namespace kxplant {

namespace {
constexpr wchar_t kSection[] = L"環境設定";
constexpr double kPatternUnit = 800.0 / 25.4;

std::uint8_t LowByte(int value)
{
    return static_cast<std::uint8_t>(static_cast<unsigned>(value) & 0xFFu);
}
}  // namespace

int BlinkColorIndex(std::wstring_view colorText)
{
    const std::size_t comma = colorText.find(L',');
    if (comma == std::wstring_view::npos || comma == 0)
        return host::WtoI(colorText);
    host::StringList parts;
    (void)FmDb_SplitText(std::wstring(colorText), parts, L',');
    int red = host::WtoI(colorText);
    int green = 0;
    int blue = 0;
    if (parts.size() >= 3) {
        red = host::WtoI(parts[0]);
        green = host::WtoI(parts[1]);
        blue = host::WtoI(parts[2]);
    }
    return host::NearestColorIndex({LowByte(red), LowByte(green), LowByte(blue)});
}

double BlinkPatternScale(double pitch, double drawingScale)
{
    return kPatternUnit / (100.0 / drawingScale) * pitch;
}

BlinkSettings ReadBlinkSettings(const std::wstring& settingsFile)
{
    const auto read = [&settingsFile](const wchar_t* key) {
        return KxComn_GetEnv(settingsFile.c_str(), kSection, key);
    };
    BlinkSettings settings;
    std::wstring color = read(L"BLINKCOLOR");
    settings.colorIndex = BlinkColorIndex(color.empty() ? L"255,0,0" : color);
    const std::wstring pitch = read(L"BLINKHATCHPITCH");
    settings.pitch = pitch.empty() ? 100.0 : host::WtoF(pitch);
    settings.keepMark = read(L"BLINKNOERASE") == L"1";
    return settings;
}

}  // namespace kxplant
