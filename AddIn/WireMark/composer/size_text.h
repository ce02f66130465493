// The wire-size text the size composer builds from its five choices and the count, and the lists
// it offers from the kind folder's tables (配線サイズ.dat, アースサイズ.dat, 管路材サイズ.dat).
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>
#include <vector>

namespace wiremark {

struct SizeChoices {
    std::wstring wireKind;
    std::wstring wireSize;
    std::wstring earth;        // "-": no earth wire
    std::wstring racewayKind;  // "-": no raceway
    std::wstring racewaySize;
    std::wstring count;  // empty: one run
};

// Wire kind and size, then a blank and the earth, the raceway in parentheses and "x" with the
// count; trailing blanks removed ("IV1.6 E1.6(PF16)x2").
std::wstring ComposeSizeText(const SizeChoices& choices);

// Column 0 of the rows in file order, a value equal to the one added just before skipped: a kind
// repeated in adjacent rows is listed once, in rows apart it is listed again.
host::StringList DistinctKinds(const std::vector<host::StringList>& rows);
// Column 1 of every row whose column 0 is kind, in file order.
host::StringList SizesOfKind(const std::vector<host::StringList>& rows, const std::wstring& kind);
// Column 0 of every row (the earth wires).
host::StringList FirstColumn(const std::vector<host::StringList>& rows);

// The "|"-table of the kind folder, every column; nullopt when it cannot be read.
std::optional<std::vector<host::StringList>> ReadKindTable(const std::wstring& kindFolder,
                                                           const wchar_t* fileName);

inline constexpr wchar_t kWireSizeTable[] = L"配線サイズ.dat";
inline constexpr wchar_t kEarthSizeTable[] = L"アースサイズ.dat";
inline constexpr wchar_t kRacewaySizeTable[] = L"管路材サイズ.dat";

}  // namespace wiremark
