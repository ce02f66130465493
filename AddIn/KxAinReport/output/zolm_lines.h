// The ゾルム variant's aggregate lines: the items of one group gathered by key, each key one line
// with its summed count or length.
#pragma once

#include "AddIn/KxAinReport/takeoff/takeoff_records.h"

#include <functional>
#include <string>
#include <vector>

namespace kxreport {

// The lines of one group, in the order their keys were first met.
class ZolmBatch {
public:
    struct Entry {
        std::wstring key;
        std::wstring text;  // the line up to the unit column
        int kind = 1;       // 0 length, 1 count
        long long length = 0;  // whole millimetres
        int count = 0;
    };

    // Adds an item with its keys; the first `named` keys carry the item's name and attribute
    // texts, the later ones the ゾルム code of the key (zolmCode) and the key.
    void Add(const TakeOffItem& item, const std::vector<std::wstring>& keys, int named,
             const std::function<std::wstring(const std::wstring&)>& zolmCode);

    // The batch's lines, closed by the unit of the group's last item, its quantity and the key;
    // lengths in millimetres (unit 1) or metres with the digits given. The batch is emptied.
    std::wstring Take(const TakeOffItem& last, int unit, int digits);

    bool Empty() const { return m_entries.empty(); }

private:
    std::vector<Entry> m_entries;
};

// The item's names for the ゾルム sheet from its entity's keys: each cut at its first "&" for the
// CI-NET code table (no row: the placeholder), cut at its first blank, and a key "head&,terms"
// built through the name expression into one name per size. named gets 1 after each key plus one
// for every further size of it (so it reflects the last key).
std::vector<std::wstring> ZolmNames(const std::vector<std::wstring>& keys,
                                    const std::function<bool(const std::wstring&)>& hasCodeRow,
                                    const std::function<std::wstring(const std::wstring&)>& value,
                                    int& named);

}  // namespace kxreport
