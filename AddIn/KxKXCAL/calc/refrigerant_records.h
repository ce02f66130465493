// The records of the building-multi refrigerant sizing: the settings a run is given, the entries
// of the refrigerant pipe list drawn as a table, and the symbol blocks made during a run.
#pragma once

#include "host/db/ids.h"

#include <array>
#include <string>

// The settings of one building-multi run: the unit kind (1 indoor, 2 outdoor; 0 after a reset),
// the chosen row of the unit pipe size table with its three refrigerant size table names (for
// branch flags 0, 1 and 2), the start symbol of the list, and the capacity dialog's values.
struct CalRefrigerantSettings {
    short unitKind = 0;
    std::wstring tableName{};
    std::array<std::wstring, 3> tableTexts{};
    std::wstring startSymbol{};
    double capacity = 0.0;  // [kW]
    int capacityMode = 0;
};

// One refrigerant pipe kind of the route: one entry per distinct symbol text.
struct CalPipeListEntry {
    int threePipe = 0;
    std::wstring symbolText;
    int number = 0;                       // the position in the sorted list, from 0
    std::array<std::wstring, 3> sizes{};  // liquid, gas (or discharge gas), suction gas
    double capacity = 0.0;                // [kW]
    double textSize = 0.0;
    std::wstring symbolFile;
};

// A symbol block made from a symbol file and a text, kept so the pair makes one block only.
struct CalSymbolBlockEntry {
    std::wstring symbolFile;
    std::wstring text;
    host::ObjectId block{};
};
