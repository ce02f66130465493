// IFC GlobalIds: the 22-character compressed form of a 128-bit GUID in the IFC base-64 alphabet
// "0-9A-Za-z_$".
#pragma once

#include "host/base/guid.h"

#include <cstddef>
#include <optional>
#include <string>

namespace kxifc {

inline constexpr char kIfcBase64Alphabet[] =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";

// digitsPlusOne - 1 digits of the number (below 6 digits), the lowest six bits last; nullopt when
// bits are left over.
std::optional<std::string> EncodeBase64Digits(unsigned long number, int digitsPlusOne);

// The GlobalId of the GUID; nullopt for a buffer of fewer than 23 characters.
std::optional<std::wstring> CompressGuid(const host::Guid& guid, std::size_t bufferChars);

// The GlobalId of a new GUID; nullopt for the null GUID or a buffer below 23 characters.
std::optional<std::wstring> MakeCompressedGuid(std::size_t bufferChars);
// The same from a GUID the caller supplies (the host's NewGuid by default).
std::optional<std::wstring> MakeCompressedGuidFrom(const host::Guid& guid, std::size_t bufferChars);

}  // namespace kxifc
