/*
 * A GUID is cut into one number of 8 bits and five of 24 bits, and each is written in base 64,
 * giving 2 + 5 * 4 = 22 characters. Making a new id adds a check for the null GUID in front of the
 * same path.
 */
#include "AddIn/KXIfc/ifctext/global_id.h"

namespace kxifc {

std::optional<std::string> EncodeBase64Digits(unsigned long number, int digitsPlusOne)
{
    if (digitsPlusOne < 1 || digitsPlusOne >= 6)
        return std::nullopt;
    const int digits = digitsPlusOne - 1;
    std::string out(static_cast<std::size_t>(digits), '0');
    // Filled from the right: 100 with two digits gives 'a' (36), then '1', so "1a".
    for (int i = digits - 1; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = kIfcBase64Alphabet[number % 64];
        number /= 64;
    }
    if (number != 0)
        return std::nullopt;
    return out;
}

std::optional<std::wstring> CompressGuid(const host::Guid& guid, std::size_t bufferChars)
{
    // Room for the 22 characters and a terminator; the size is only checked here.
    if (bufferChars < 23)
        return std::nullopt;
    const auto& d = guid.data4;
    // The fields are taken as one run of bits, so data3 is split: its high byte ends the third
    // number and its low byte starts the fourth.
    const unsigned long numbers[6] = {
        guid.data1 >> 24,
        guid.data1 & 0xFFFFFFul,
        (static_cast<unsigned long>(guid.data2) << 8) | (guid.data3 >> 8),
        ((guid.data3 & 0xFFul) << 16) | (static_cast<unsigned long>(d[0]) << 8) | d[1],
        (static_cast<unsigned long>(d[2]) << 16) | (static_cast<unsigned long>(d[3]) << 8) | d[4],
        (static_cast<unsigned long>(d[5]) << 16) | (static_cast<unsigned long>(d[6]) << 8) | d[7],
    };
    std::string text;
    for (int i = 0; i < 6; ++i) {
        const auto digits = EncodeBase64Digits(numbers[i], i == 0 ? 3 : 5);
        if (!digits)
            return std::nullopt;
        text += *digits;
    }
    return std::wstring(text.begin(), text.end());
}

std::optional<std::wstring> MakeCompressedGuidFrom(const host::Guid& guid, std::size_t bufferChars)
{
    if (guid.IsNull())
        return std::nullopt;
    return CompressGuid(guid, bufferChars);
}

std::optional<std::wstring> MakeCompressedGuid(std::size_t bufferChars)
{
    return MakeCompressedGuidFrom(host::NewGuid(), bufferChars);
}

}  // namespace kxifc
