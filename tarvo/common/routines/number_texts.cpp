// Number texts, angle conversion and scale factors of the shared routines.
#include "tarvo/common/routines/number_texts.h"

#include "tarvo/common/files/kxf_format.h"
#include "tarvo/common/routines/shared_values.h"

#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int kSignificantDigits = 15;

// The factor of the scale range s falls in, from the six factors f1 (200 and above, below 1) to
// f6 (10 to 20).
double RangeFactor(const std::vector<double>& factors, double scale)
{
    const auto factor = [&](std::size_t n) { return n <= factors.size() ? factors[n - 1] : 0.0; };
    if (scale >= 1 && scale < 10)
        return 1;
    if (scale >= 10 && scale < 20)
        return factor(6);
    if (scale >= 20 && scale < 30)
        return factor(5);
    if (scale >= 30 && scale < 50)
        return factor(4);
    if (scale >= 50 && scale < 100)
        return factor(3);
    if (scale >= 100 && scale < 200)
        return factor(2);
    return factor(1);
}

std::vector<double> SplitFactors(std::wstring text)
{
    if (const std::size_t slash = text.find(L'/'); slash != std::wstring::npos)
        text.resize(slash);
    std::vector<double> factors;
    std::size_t start = 0;
    while (factors.size() < 6) {
        const std::size_t comma = text.find(L',', start);
        factors.push_back(host::WtoF(text.substr(start, comma - start)));
        if (comma == std::wstring::npos)
            break;
        start = comma + 1;
    }
    return factors;
}

}  // namespace

std::wstring KxceComn_FormatReal(double value, int decimals)
{
    const int places = decimals < 0 ? 0 : decimals;
    const double rounded = host::WtoF(host::Format(L"%.*f", places, value));
    // Rounding to zero keeps the sign in the text ("-0.00"); a drawing wants a plain 0.
    if (rounded == 0 || !std::isfinite(rounded))
        return L"0";
    const std::wstring general = host::Format(L"%.*g", kSignificantDigits, rounded);
    if (general.find_first_of(L"eE") == std::wstring::npos)
        return general;
    // Very small or very large values come back in exponent form; write them out in full,
    // keeping the 15 significant digits the general form had.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
    const int wanted = kSignificantDigits - 1 - magnitude;
    return KxceComn_DropDecimalZeros(
        host::Format(L"%.*f", wanted < 0 ? 0 : (wanted > places ? places : wanted), rounded));
}

double KxceComn_RadToDeg(double angleRad)
{
    double angleDeg = angleRad / host::kPi * 180.0;
    if (angleDeg >= 360.0)
        angleDeg -= 360.0;
    return angleDeg;
}

double KxceComn_DegToRad(double angleDeg)
{
    return KxceComn_DegreeToRadian360(angleDeg);
}

double KxceComn_GetScaledLength(const wchar_t* factors, double lengthMm)
{
    const double scale = KxComn_GetGlobalScale();
    double scaled = 0;
    if (factors != nullptr && *factors != L'\0') {
        scaled = RangeFactor(SplitFactors(factors), scale) * scale;
    } else if ((scale >= 1 && scale < 30) || (scale >= 100 && scale < 200)) {
        scaled = scale;
    } else if (scale >= 30 && scale < 100) {
        scaled = scale * 1.25;
    } else {
        scaled = scale * 0.8;
    }
    return lengthMm == 0 ? scaled / 100.0 : scaled / 100.0 * lengthMm;
}

double KxceComn_GetAnnoScaleFactor(int kind, double scale)
{
    if (kind < 1 || kind > 3)
        return 1;
    const std::size_t step = scale < 20 ? 0 : scale < 30 ? 1 : scale < 50 ? 2 : scale < 100 ? 3 : 4;
    return tarvo::SharedRoutineValues().annoScaleFactors[static_cast<std::size_t>(kind - 1)][step];
}

std::wstring KxceComn_DropDecimalZeros(std::wstring text)
{
    if (text.find(L'.') == std::wstring::npos)
        return text;
    while (!text.empty() && text.back() == L'0')
        text.pop_back();
    if (!text.empty() && text.back() == L'.')
        text.pop_back();
    return text;
}

int tarvo::WholePart32(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, kLowest, kHighest));
}

double DuctCore_Round3(double value)
{
    const double scaled = value * 1000.0;
    return tarvo::WholePart32(scaled >= 0.0 ? scaled + 0.5 : scaled - 0.5) / 1000.0;
}

void DuctCore_TrimDecimalText(std::wstring& text, bool keepWhole)
{
    std::wstring trimmed = host::Trim(text);
    const std::size_t point = trimmed.find(L'.');
    if (point == std::wstring::npos)
        return;
    if (keepWhole) {
        trimmed.erase(point);
    } else {
        // One digit after the point always stays, so that the text still reads as a real.
        std::size_t end = trimmed.size();
        while (end > point + 2 && trimmed[end - 1] == L'0')
            --end;
        trimmed.erase(end);
    }
    text = std::move(trimmed);
}
