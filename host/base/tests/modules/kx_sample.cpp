// A plug-in the module and resource tests load: its entry registers its string table on the init
// message, as every plug-in does, and two exports answer the tests.
#include "host/base/modules.h"
#include "host/base/resources.h"

namespace {

constexpr int kInitMessage = 1;
constexpr int kEntryOk = 0;
constexpr int kEntryError = 3;

constexpr host::StringEntry kStrings[] = {
    {100, L"KxSample"},
    {101, L"\nﾌﾞﾛｯｸが重複しています\n"},
    {120, L"サイズ"},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) int HostModuleEntry(int message, void*)
{
    if (message != kInitMessage)
        return kEntryOk;
    const host::Status registered = host::RegisterStringTable(host::ThisModule(), kStrings);
    return registered == host::Status::Ok ? kEntryOk : kEntryError;
}

extern "C" __attribute__((visibility("default"))) int KxSampleAnswer()
{
    return 42;
}

// The module's handle as its own code finds it.
extern "C" __attribute__((visibility("default"))) void* KxSampleOwnModule()
{
    return host::ThisModule().m_impl;
}
