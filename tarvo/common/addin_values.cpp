// The plug-in-wide values of the add-in hooks.
#include "tarvo/common/addin_values.h"

namespace tarvo {

AddInValues& AddInSettings()
{
    static AddInValues values;
    return values;
}

void ResetAddInSettings()
{
    AddInSettings() = AddInValues{};
}

}  // namespace tarvo
