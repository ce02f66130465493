// What the flag-mark settings page edits besides its plain values: the attribute title table
// (id and title per row) and, per class of part, the ordered attribute ids a mark shows.
#pragma once

#include "host/base/text.h"

#include <array>
#include <string>
#include <vector>

namespace kxwater {

// The classes the page edits, in the order of its class box, each its settings key.
inline constexpr std::array<const wchar_t*, 4> kPageClassKeys = {L"経路", L"継手", L"機器",
                                                                 L"その他"};

// The rows of the standard-parts folder's attribute title table; rows with fewer than two
// fields are left out of the look-ups.
class AttributeTitles {
public:
    AttributeTitles() = default;
    explicit AttributeTitles(std::vector<host::StringList> rows) : m_rows(std::move(rows)) {}

    // "属性IDタイトル.csv" of the standard-parts folder named by the main settings file; none
    // when the file or the key is missing.
    static AttributeTitles Read();

    // The title of the first row whose id equals id without regard to case; empty when none.
    std::wstring IdToTitle(const std::wstring& id) const;
    // The id of the first row whose title equals title without regard to case; empty when none.
    std::wstring TitleToId(const std::wstring& title) const;
    // Every row's title, in file order.
    host::StringList Titles() const;
    // The id of the row at the index of Titles(); empty out of range.
    std::wstring IdAt(int titleIndex) const;

private:
    std::vector<host::StringList> m_rows;
};

// Exchanges the ids at row and its neighbour (step -1 up, +1 down), as the list exchanges the
// rows' texts, so an id without title keeps its place. False, nothing changed, at either end or
// for a row out of range.
bool MoveClassRow(host::StringList& ids, int row, int step);

}  // namespace kxwater
