// The NF text and number services.
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/geom/point_vector.h"

#include <numbers>

namespace {

constexpr double kNfTinyNumber = 0.001;
constexpr wchar_t kNfOperators[] = L"+-*/";

bool IsNfOperator(std::wstring_view token)
{
    return token.size() == 1 && std::wstring_view(kNfOperators).find(token[0]) != std::wstring_view::npos;
}

}  // namespace

std::wstring NfRec_Blanks(int count)
{
    return count > 0 ? std::wstring(static_cast<std::size_t>(count), L' ') : std::wstring();
}

std::wstring NfRec_FitWidth(int width, std::wstring_view text)
{
    const std::size_t wanted = width > 0 ? static_cast<std::size_t>(width) : 0;
    std::wstring fitted(text.substr(0, wanted));
    fitted.resize(wanted, L' ');
    return fitted;
}

bool NfRec_ReplaceFromBlank(std::wstring& text, std::wstring_view replacement, int width)
{
    const std::size_t blank = text.find(L' ');
    if (blank == std::wstring::npos)
        return false;
    text = text.substr(0, blank) + std::wstring(replacement);
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        text.resize(static_cast<std::size_t>(width), L' ');
    return true;
}

void NfRec_ZeroIfTiny(double& number)
{
    if (number > -kNfTinyNumber && number < kNfTinyNumber)
        number = 0.0;
}

double NfRec_DegToRad(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double NfRec_RadToDeg(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

void NfRec_ScaleDown(host::Point3d& point)
{
    point.x /= 10.0;
    point.y /= 10.0;
    point.z /= 10.0;
}

void NfRec_ScaledCopy(const host::Point3d& point, host::Point3d& out)
{
    out = host::Point3d(point.x / 10.0, point.y / 10.0, point.z / 10.0);
}

int NfRec_Base36Digit(std::wstring_view text)
{
    if (text.size() != 1)
        return -1;
    const wchar_t c = text[0];
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'Z')
        return c - L'A' + 10;
    return -1;
}

std::wstring NfRec_Code3ToNumber(std::wstring_view text)
{
    if (text.size() != 3)
        return {};
    int number = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const int digit = NfRec_Base36Digit(text.substr(i, 1));
        if (digit < 0)
            return {};
        number = number * 36 + digit;
    }
    return host::Format(L"%04d", number);
}

std::wstring NfRec_NumberToCode3(int n)
{
    if (n < 0)
        return {};
    const int last = n % 36;
    const std::wstring lastDigit =
        last < 10 ? host::Format(L"%01d", last) : std::wstring(1, static_cast<wchar_t>(L'A' + last - 10));
    return host::Format(L"%02d", n / 36) + lastDigit;
}

std::wstring NfRec_DigitsOnly(std::wstring_view text)
{
    std::wstring digits;
    for (wchar_t c : text)
        if (c >= L'0' && c <= L'9')
            digits += c;
    return digits;
}

bool NfRec_IsNumberText(std::wstring_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        const bool digitOrPoint = (c >= L'0' && c <= L'9') || c == L'.';
        const bool leadingSign = i == 0 && (c == L'+' || c == L'-');
        if (!digitOrPoint && !leadingSign)
            return false;
    }
    return true;
}

bool NfRec_ParsePoint(std::wstring_view text, double (&xyz)[3])
{
    if (!text.empty() && text.front() == L'(')
        text.remove_prefix(1);
    if (!text.empty() && text.back() == L')')
        text.remove_suffix(1);
    if (text.size() <= 4)
        return false;
    const std::size_t first = text.find(L',');
    const std::size_t second = first == std::wstring_view::npos ? first : text.find(L',', first + 1);
    if (second == std::wstring_view::npos)
        return false;
    xyz[0] = host::WtoF(text.substr(0, first));
    xyz[1] = host::WtoF(text.substr(first + 1, second - first - 1));
    xyz[2] = host::WtoF(text.substr(second + 1));
    return true;
}

bool NfRec_ParsePoint(std::wstring_view text, double& x, double& y, double& z)
{
    double xyz[3] = {};
    if (!NfRec_ParsePoint(text, xyz))
        return false;
    x = xyz[0];
    y = xyz[1];
    z = xyz[2];
    return true;
}

bool NfRec_ParsePoint(std::wstring_view text, host::Vector3d& out)
{
    return NfRec_ParsePoint(text, out.x, out.y, out.z);
}

bool NfRec_SplitExpression(std::wstring_view text, host::StringList& tokens)
{
    tokens.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsNfOperator(text.substr(i, 1)))
            continue;
        tokens.emplace_back(text.substr(start, i - start));
        tokens.emplace_back(text.substr(i, 1));
        start = i + 1;
    }
    tokens.emplace_back(text.substr(start));
    return true;
}

double NfRec_EvaluateTokens(const host::StringList& tokens)
{
    host::StringList work = tokens;
    while (work.size() > 1) {
        const std::size_t before = work.size();
        for (std::size_t i = 0; i < work.size(); ++i) {
            if (!IsNfOperator(work[i]))
                continue;
            if (i == 0 || i + 1 == work.size()) {
                work[i].clear();
            } else {
                const double a = host::WtoF(work[i - 1]);
                const double b = host::WtoF(work[i + 1]);
                double value = 0.0;
                switch (work[i][0]) {
                    case L'*': value = a * b; break;
                    case L'/': value = a / b; break;
                    case L'+': value = a + b; break;
                    default: value = a - b; break;
                }
                work[i] = host::Format(L"%g", value);
                work[i - 1].clear();
                work[i + 1].clear();
            }
            break;  // one operator per pass
        }
        host::StringList kept;
        for (const std::wstring& token : work) {
            std::wstring trimmed = host::Trim(token);
            if (!trimmed.empty())
                kept.push_back(std::move(trimmed));
        }
        work = std::move(kept);
        if (work.size() == before)
            break;
    }
    return work.empty() ? 0.0 : host::WtoF(work.front());
}

namespace kxrvmnf {

bool IsHalfWidthChar(wchar_t c)
{
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F) || (c >= 0xFFE8 && c <= 0xFFEE);
}

}  // namespace kxrvmnf

bool NfRec_IsHalfWidth(std::wstring_view text, int count)
{
    const std::size_t n = count > 0 ? std::min(text.size(), static_cast<std::size_t>(count)) : 0;
    for (std::size_t i = 0; i < n; ++i)
        if (!kxrvmnf::IsHalfWidthChar(text[i]))
            return false;
    return true;
}

std::optional<std::string> NfRec_ToAnsi(std::wstring_view text)
{
    auto bytes = host::Encode(text, host::TextEncoding::Cp932);
    if (!bytes)
        return std::nullopt;
    return std::move(*bytes);
}
