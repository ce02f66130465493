// The pick-first selection of the equipment commands: cleared, or read for equipment blocks.
#include "tarvo/equipment/implied_selection.h"

#include "tarvo/equipment/kiki_replace.h"

#include "host/editor/selection.h"

#include <algorithm>
#include <string>

namespace tarvo::equipment {

void CollectImpliedEquipment(host::ObjectIdList& ids)
{
    const host::CodedList partData{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    auto implied = host::SelectionSet::Select(L"I", &partData);
    if (!implied)
        return;
    for (const host::ObjectId id : implied->Ids())
        if (GetPartBlockClass(id) == 0 && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
}

}  // namespace tarvo::equipment
