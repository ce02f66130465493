// The add-in lists.
#include "tarvo/app/setup/addin_loading.h"

#include "tarvo/app/pending_calls.h"

namespace tarvo {

void ReadAddinList(const wchar_t*)
{
    RecordPendingCall(L"ReadAddinList", {});
}

void LoadAddinModules()
{
    RecordPendingCall(L"LoadAddinModules", {});
}

}  // namespace tarvo
