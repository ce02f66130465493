// The entries of the circuit figure list: one per row of the figure table, labelled by voltage
// and power kind, and the file a chosen label stands for.
#pragma once

#include "AddIn/KXEC/records/circuit_tables.h"

#include <string>
#include <string_view>
#include <vector>

namespace kxec {

struct FigureItem {
    std::wstring file;
    std::wstring label;  // "%sＶ %s": voltage and power-kind label
};

std::vector<FigureItem> FigureItems(const std::vector<CircuitFigure>& figures);

// The file of the first item with the label: rows of equal voltage and kind give the first
// file. The label itself when no item has it.
std::wstring FileForLabel(const std::vector<FigureItem>& items, std::wstring_view label);

}  // namespace kxec
