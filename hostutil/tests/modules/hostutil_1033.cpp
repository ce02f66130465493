// An English language module of the utility library, built beside it for the tests. It holds a
// few of the library's ids; the others come from the library's own table.
#include "host/base/resources.h"

namespace {

constexpr host::StringEntry kEnglish[] = {
    {100, L"HostUtil"},
    {119, L"\nA system failure occurred. Please restart."},
    {120, L"Size"},
    {121, L"Move"},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const host::ResourceTable* HostModuleResources()
{
    static constexpr host::ResourceTable kTable{kEnglish};
    return &kTable;
}
