/*
 * Writes numbers as short decimal texts by printing them with fixed decimals, reading that text
 * back and printing the result again without trailing zeros.
 */
#include "AddIn/KXDrag3D/option/number_text.h"

#include "hostutil/files_core.h"

#include <cstdio>
#include <cwchar>

namespace kxdrag3d {

namespace {
constexpr wchar_t kOptionSection[] = L"ｵﾌﾟｼｮﾝ";
}

std::wstring RecordNumber(double value)
{
    wchar_t buffer[64];
    std::swprintf(buffer, std::size(buffer), L"%.*g", kRecordDigits, value);
    return buffer;
}

int RealAccuracy(std::wstring_view settingsFile)
{
    const auto text = hostutil::ReadEnvText(settingsFile, kOptionSection, L"REALACCURACY");
    if (!text || text->empty())
        return kDefaultRealAccuracy;
    // A text that does not begin with a number gives 0, which means no decimals.
    return static_cast<int>(std::wcstol(text->c_str(), nullptr, 10));
}

std::wstring NumberText(double value, int precision)
{
    // A negative value read from the settings file ends here too.
    if (precision < 0)
        precision = kDefaultRealAccuracy;
    wchar_t format[16];
    std::swprintf(format, std::size(format), L"%%.%dlf", precision);
    wchar_t rounded[512];
    std::swprintf(rounded, std::size(rounded), format, value);
    // With precision 3, 1.5004 is first printed as "1.500" and then comes out as "1.5".
    return RecordNumber(std::wcstod(rounded, nullptr));
}

std::wstring NumberText(double value, int precision, std::wstring_view settingsFile)
{
    return NumberText(value, precision == kSettingsPrecision ? RealAccuracy(settingsFile) : precision);
}

}  // namespace kxdrag3d
