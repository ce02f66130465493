// The symbol and size data file 記号サイズデータ.dat of the standard-drawing data folder: the
// choices of the size dialog's symbol, number, size and count fields and of the information
// dialog's three dimension fields, each list with an optional default. The file is edited by
// hand; the add-in only reads it.
#pragma once

#include "host/base/text.h"

#include <array>
#include <string>

namespace kxostd {

inline constexpr wchar_t kSizeDataFileName[] = L"記号サイズデータ.dat";

enum class SizeDataList { Symbols = 0, Numbers = 1, Sizes = 2, Counts = 3 };

// Four lists in file order, each with the position of its default item (-1: none).
struct SymbolSizeData {
    std::array<host::StringList, 4> lists{};
    std::array<int, 4> defaults{-1, -1, -1, -1};

    const host::StringList& List(SizeDataList which) const
    {
        return lists[static_cast<int>(which)];
    }
    int Default(SizeDataList which) const { return defaults[static_cast<int>(which)]; }
};

// The lists of the file's text: each line trimmed; empty and "#" lines skipped; a "[" line starts
// the section of the first marker ("記号]", "番号]", "サイズ]", "台数]") it contains, or of none;
// other lines are items of the current section (ignored before the first header and in a section
// of none). An item ending in "*" loses that one character and becomes its list's default (the
// last one marked wins). "\U+XXXX" stands for that one character.
SymbolSizeData ParseSymbolSizeData(const std::wstring& text);

// The file in the data folder ("\" added when missing); four empty lists when the folder is empty
// or the file cannot be read (no message).
SymbolSizeData ReadSymbolSizeData(const std::wstring& dataFolder);

}  // namespace kxostd
