// The multibyte conversion through the host's encoder (iconv), which writes unmappable characters
// as the default character.
#include "tarvo/ui/controls/wide_to_multibyte.h"

#include "host/base/encoding.h"

#include <cstring>
#include <optional>

namespace {

std::optional<host::TextEncoding> EncodingOfCodePage(int codePage)
{
    switch (codePage) {
        case kAnsiCodePage:
        case kJapaneseCodePage:
            return host::TextEncoding::Cp932;
        case kUtf8CodePage:
            return host::TextEncoding::Utf8;
        default:
            return std::nullopt;
    }
}

}  // namespace

char* WideToMultiByte(char* destination, const wchar_t* wide, int sizeBytes, int codePage)
{
    if (destination == nullptr || wide == nullptr)
        return nullptr;
    if (sizeBytes > 0)
        destination[0] = '\0';
    const auto encoding = EncodingOfCodePage(codePage);
    if (!encoding)
        return nullptr;
    const auto bytes = host::Encode(wide, *encoding);
    if (!bytes || sizeBytes < 0 || bytes->size() + 1 > static_cast<std::size_t>(sizeBytes))
        return nullptr;
    std::memcpy(destination, bytes->data(), bytes->size());
    destination[bytes->size()] = '\0';
    return destination;
}
