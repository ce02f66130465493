// The small texts and numbers both passes of the import's DXF rewrite share.
#include "AddIn/KXCeq/import/import_dxf_steps.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/records/number_texts.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <span>

namespace kxceq::import_dxf {

namespace {

// An absolute bound in drawing units, not scaled to the coordinates: 100.00005 counts as 100.0,
// while 100.001 does not.
constexpr double kCoordinateTolerance = 0.0001;

}  // namespace

std::string Rewrite::NextHandle()
{
    // The handle is lower-case hexadecimal without leading zeros: a seed of 0x1af gives "1af" and
    // moves on to 0x1b0. A 64-bit value needs at most 16 digits, so the buffer suffices. to_chars
    // writes no terminator, hence the string built from the end pointer.
    char text[20];
    const auto [end, error] = std::to_chars(text, text + sizeof text, seed++, 16);
    return std::string(text, end);
}

bool IsZero(double value)
{
    return std::fabs(value) <= kCoordinateTolerance;
}

bool SameCoordinate(double a, double b)
{
    return std::fabs(a - b) <= kCoordinateTolerance;
}

std::wstring FromCp932(const std::string& bytes)
{
    auto text = host::DecodeAs(std::as_bytes(std::span(bytes.data(), bytes.size())),
                               host::TextEncoding::Cp932);
    // An empty result therefore also stands for an empty line; a caller cannot tell the two apart.
    return text ? std::move(text.value()) : std::wstring();
}

double Number(const std::string& text)
{
    // Leading blanks are skipped and text after the number is ignored; text without a number gives
    // 0.0.
    return std::strtod(text.c_str(), nullptr);
}

std::string Cp932(const std::wstring& text)
{
    auto bytes = host::Encode(text, host::TextEncoding::Cp932);
    return bytes ? std::move(bytes.value()) : std::string();
}

std::string CleanDecimal(double value)
{
    // Six decimals are kept here, so anything finer is gone before the cleaning.
    std::wstring text = host::Format(L"%lf", value);
    CleanNumberText(text, 0);
    return host::ToUtf8(text);
}

std::optional<long> AnonymousNumber(const std::string& name)
{
    if (name.size() < 3 || name[0] != '*' || name[1] != 'U')
        return std::nullopt;
    long number = 0;
    const auto [end, error] = std::from_chars(name.data() + 2, name.data() + name.size(), number);
    // The whole rest must be digits: "*U12" gives 12, "*U12a" gives nothing.
    if (error != std::errc() || end != name.data() + name.size())
        return std::nullopt;
    return number;
}

bool IsKeptPositionKind(const ImportElementRecord& record)
{
    const std::wstring& sub = record.subCode2;
    if (record.kindCode == L"3")
        return sub == L"2" || sub == L"3";
    if (record.kindCode == L"7")
        return sub == L"4" || sub == L"5" || sub == L"6" || sub == L"7" || sub == L"8";
    return false;
}

std::string Lower(std::string text)
{
    // The unsigned char matters: CP932 bytes above 127 may be negative as char, which tolower does
    // not accept.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsContinuous(const std::string& linetype)
{
    return Lower(linetype).find("continuous") != std::string::npos;
}

std::string Colour6(const ImportElementRecord& e)
{
    // Padded on the left and cut at six: "7" becomes five blanks and a 7.
    return Cp932(host::Format(L"%6.6s", e.colourText));
}

// A piece without a colour or layer from the CEQ file keeps the DXF's: an empty group value
// would not read back.
bool HasColour(const ImportElementRecord& e)
{
    return !host::Trim(e.colourText).empty();
}
std::string LayerOr(const ImportElementRecord& e, const std::string& dxfLayer)
{
    // The trimming serves the test alone; a layer that is used keeps its blanks.
    return host::Trim(e.layerText).empty() ? dxfLayer : Cp932(e.layerText);
}

}  // namespace kxceq::import_dxf
