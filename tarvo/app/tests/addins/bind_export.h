// The test add-ins bind the main plug-in's exports by name, as the suite's add-ins do.
#pragma once

#include "hostutil/files.h"

#include "host/base/modules.h"

#include <string>
#include <vector>

namespace tarvo_test_addin {

// The export of Tarvo.arx of that name as a function of type F; null, with the name appended to
// missing, when it does not bind.
template <class F>
F* BindExport(host::ModuleHandle tarvo, const wchar_t* name, std::vector<std::wstring>& missing)
{
    void* address = ApiComn_GetProcAdrs(tarvo, name);
    if (address == nullptr)
        missing.push_back(name);
    return reinterpret_cast<F*>(address);
}

}  // namespace tarvo_test_addin
