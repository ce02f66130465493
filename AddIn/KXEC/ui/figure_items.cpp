/*
 * Turns the rows of the figure table into labelled entries in the same order, and finds the file
 * for a label by searching from the front.
 */
#include "AddIn/KXEC/ui/figure_items.h"

#include "host/base/format.h"

namespace kxec {

std::vector<FigureItem> FigureItems(const std::vector<CircuitFigure>& figures)
{
    std::vector<FigureItem> items;
    for (const CircuitFigure& figure : figures)
        items.push_back({figure.file, host::Format(L"%sＶ %s", figure.voltage, figure.kind)});
    return items;
}

std::wstring FileForLabel(const std::vector<FigureItem>& items, std::wstring_view label)
{
    for (const FigureItem& item : items)
        if (item.label == label)
            return item.file;
    return std::wstring(label);
}

}  // namespace kxec
