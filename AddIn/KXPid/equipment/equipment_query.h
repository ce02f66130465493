// The P&ID palette's equipment choice over the workbook's rows, kept apart from its controls: the
// query that collects numbers or key values under the key conditions, the lists of the three keys
// and of the numbers as each key change leaves them, and the number search with "*" at the head or
// tail of the typed text. The palette mirrors a PidLists into its controls. Main thread only.
#pragma once

#include "AddIn/KXPid/definitions/pid_definition.h"

#include <string>
#include <vector>

namespace kxpid {

// What a query collects: the equipment numbers (with their rows) under all three keys, or the
// values of one key under the other two.
enum class QueryMode { Numbers = 0, Key1 = 1, Key2 = 2, Key3 = 3 };

struct QueryResult {
    std::vector<std::wstring> values;  // each once, at its first row; empty values left out
    std::vector<unsigned> rows;        // Numbers only: the row of each value
};

// Rows whose fields equal every non-empty key (exactly) that the mode conditions on.
QueryResult QueryEquipment(const std::vector<PidEquipmentRow>& rows, QueryMode mode,
                           const std::wstring& key1, const std::wstring& key2,
                           const std::wstring& key3);

// The same over PidState's rows with the mode as a number: 0, or -1 (outputs empty) when there
// are no rows or the mode is not 0 to 3.
int PidQueryEquipmentList(int mode, const std::wstring& key1, const std::wstring& key2,
                          const std::wstring& key3, std::vector<std::wstring>& values,
                          std::vector<unsigned>& rows);

// One drop-down list: its entries and the selected one (-1: none).
struct ChoiceList {
    std::vector<std::wstring> entries;
    int selection = -1;

    // The selected entry's text; empty without a selection.
    std::wstring Selected() const;
};

// The palette's four lists: the key lists begin with an empty entry (no condition); rowOfItem
// gives the row of each number entry, one for one.
struct PidLists {
    ChoiceList key1, key2, key3;
    ChoiceList numbers;
    std::vector<unsigned> rowOfItem;
    std::wstring numberText;  // the number box's text: the selected number, or what was typed
};

// All four lists from the rows (the first value of each key chosen); lists unchanged for no rows.
void RefreshLists(const std::vector<PidEquipmentRow>& rows, PidLists& lists);
// The lists after the user chose entry index of a key list.
void ChooseKey1(const std::vector<PidEquipmentRow>& rows, PidLists& lists, int index);
void ChooseKey2(const std::vector<PidEquipmentRow>& rows, PidLists& lists, int index);
void ChooseKey3(const std::vector<PidEquipmentRow>& rows, PidLists& lists, int index);

// 検索 with lists.numberText typed: the number list of the chosen keys narrowed by the text, with
// "*" at the head, the tail or both. The message to show (information), empty when none.
std::wstring SearchNumbers(const std::vector<PidEquipmentRow>& rows, PidLists& lists);

}  // namespace kxpid
