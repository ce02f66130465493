// The duct engine's parameter lists and their slot.
#include "tarvo/duct/core/para_lists.h"

#include "tarvo/duct/state/duct_engine_state.h"

#include <cstddef>

namespace tarvo::duct {

int ParaListIndex(int slot)
{
    return slot >= 0 && slot < kDuctParaListCount - 1 ? slot : kDuctParaListCount - 1;
}

}  // namespace tarvo::duct

void DuctCore_AddParaItem(int position, std::wstring item, host::StringList& list, int update)
{
    if (update == 0) {
        list.push_back(std::move(item));
        return;
    }
    if (position < 0)
        return;
    const auto index = static_cast<std::size_t>(position);
    if (list.size() <= index)
        list.resize(index + 1);
    list[index] = std::move(item);
}

void DuctCore_ClearParaLists()
{
    tarvo::duct::DuctEngineState& state = tarvo::duct::DuctEngine();
    state.ductParaSlot = 0;
    for (host::StringList& list : state.ductParaLists)
        list.clear();
}

host::StringList& DuctCore_GetRouteAttrArray()
{
    tarvo::duct::DuctEngineState& state = tarvo::duct::DuctEngine();
    return state.ductParaLists[tarvo::duct::ParaListIndex(state.ductParaSlot)];
}
