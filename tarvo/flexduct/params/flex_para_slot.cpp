// The flexible-duct parameter-list slot.
#include "tarvo/flexduct/params/flex_para_slot.h"

#include "tarvo/flexduct/kduct/kduct_engine_values.h"

#include <cstddef>

// Gives access to the list the engine is filling and puts single items into a list, by appending
// or by index.
host::StringList& KDuctCore_GetParaList()
{
    return tarvo::duct::flex::CurrentParaList();
}

void KDuctCore_SetParaItem(int index, const std::wstring& text, host::StringList& list, int mode)
{
    if (mode == 0) {
        list.push_back(text);
        return;
    }
    if (index < 0)
        return;
    const auto at = static_cast<std::size_t>(index);
    // Index 4 in a list of two grows it to five, with items 2 and 3 empty.
    if (list.size() <= at)
        list.resize(at + 1);
    list[at] = text;
}
