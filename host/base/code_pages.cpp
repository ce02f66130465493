// Double-byte characters of the East Asian code pages through iconv.
#include "host/base/code_pages.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

namespace host {
namespace {

// Turns a host code page id into a real code page number, and one character code of such a page
// into a wide character. Both lookups scan the same table, so a page needs a row there to be known
// to either. The decoder opens a converter for each call and keeps no state between calls.
struct CodePage {
    int hostId;
    int realCodePage;
    const char* iconvName;
};

constexpr CodePage kCodePages[] = {
    {code_page_id::kJapanese, 932, "CP932"},
    {code_page_id::kTraditionalChinese, 950, "CP950"},
    {code_page_id::kKorean, 949, "CP949"},
    {code_page_id::kKoreanJohab, 1361, "JOHAB"},
    {code_page_id::kSimplifiedChinese, 936, "CP936"},
};

// Closes the converter on every path.
class Converter {
public:
    explicit Converter(const char* from) : m_cd(::iconv_open("UTF-32LE", from)) {}
    ~Converter()
    {
        if (IsOpen())
            ::iconv_close(m_cd);
    }
    // A copy would close the same iconv descriptor twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return m_cd; }

private:
    iconv_t m_cd;
};

}  // namespace

std::optional<int> RealCodePageOf(int hostCodePageId)
{
    for (const auto& page : kCodePages)
        if (page.hostId == hostCodePageId)
            return page.realCodePage;
    return std::nullopt;
}

std::optional<wchar_t> DecodeCodePageChar(int realCodePage, unsigned code)
{
    const char* name = nullptr;
    for (const auto& page : kCodePages)
        if (page.realCodePage == realCodePage)
            name = page.iconvName;
    // A larger code would not fit the two input bytes below.
    if (name == nullptr || code > 0xFFFF)
        return std::nullopt;
    Converter converter(name);
    if (!converter.IsOpen())
        return std::nullopt;

    char in[2];
    std::size_t inLeft = 0;
    // Lead byte goes first: 0x82A0 becomes 82 A0, while 0x41 stays the single byte 41.
    if (code > 0xFF)
        in[inLeft++] = static_cast<char>(code >> 8);
    in[inLeft++] = static_cast<char>(code & 0xFF);
    char* inPtr = in;
    // Room for two UTF-32 units, so that 0x4142, which is two letters in CP932, converts fully and
    // is then refused for yielding 8 bytes.
    unsigned char out[8] = {};
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof(out);
    if (::iconv(converter.Get(), &inPtr, &inLeft, &outPtr, &outLeft) ==
        static_cast<std::size_t>(-1))
        return std::nullopt;
    // Exactly one character, all input taken.
    if (inLeft != 0 || sizeof(out) - outLeft != 4)
        return std::nullopt;
    // Lowest byte first, as UTF-32LE stores it: 42 30 00 00 gives 0x3042.
    const std::uint32_t value =
        out[0] | (out[1] << 8) | (out[2] << 16) | (std::uint32_t{out[3]} << 24);
    return static_cast<wchar_t>(value);
}

}  // namespace host
