// The B sizes of the nozzle sizes, "Ｂサイズ.csv" in the system folder: rows "<size>x<size>|<B size>"
// ("15x15|1/2"), no lines skipped.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kxnozzle {

inline constexpr wchar_t kBSizeFile[] = L"Ｂサイズ.csv";
// Said when the file cannot be read where a command needs it.
inline constexpr wchar_t kBSizesUnread[] = L"\nＢサイズ.csvからデータを読み込めませんでした。\n";

using BSizeTable = std::vector<std::pair<std::wstring, std::wstring>>;

// The pairs of the file; nullopt when it cannot be read or holds no row. Rows of fewer than two
// fields are left out.
std::optional<BSizeTable> ReadBSizeTable(const std::wstring& file);

// The B size of the size ("50" looks up "50x50"): the first row whose key equals it exactly;
// empty when none does.
std::wstring BSizeOf(const BSizeTable& table, const std::wstring& size);

}  // namespace kxnozzle
