// The item collection of the pick-up output: the selected entities turned into pick-up item,
// segment and pit records (pickup_records.h), with the attribute look-ups it needs.
#pragma once

#include "AddIn/KXPlotImage/pickup/pickup_records.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

namespace kxplot {

// The allowed-value table 属性IDパラメータ.csv of the standard-parts folder, read once for many
// look-ups.
class AttributeNames {
public:
    // Reads the table named by key 標準部品 of section 環境設定 of the main settings file.
    static AttributeNames Load();
    // Rows of ID, value and name, as the table holds them (for the tests).
    explicit AttributeNames(std::vector<host::StringList> rows) : m_rows(std::move(rows)) {}
    AttributeNames() = default;
    // The third column of the first row whose first column equals the ID and second the value
    // (both ignoring case); false when no row matches.
    bool Find(const std::wstring& attributeId, const std::wstring& value, std::wstring& name) const;

private:
    std::vector<host::StringList> m_rows;
};

// S016, or S041 when S016 is empty: "KAKU" (any case) 1 rectangular, "MARU" 0 circular, -1 other.
int DuctShape(const std::wstring& s016, const std::wstring& s041);

// Fills the item, segment and pit records from the selected entities (taken over and emptied),
// replacing what they held; entities that cannot be read are passed over. 0.
int CollectPickupItems(host::ObjectIdList& ids, const AttributeNames& names);

}  // namespace kxplot
