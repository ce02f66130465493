// An English language module of the common library, built beside it for the tests. It holds a
// few layer names, one of them empty; every other text comes from the library's own table.
#include "host/base/resources.h"

namespace {

constexpr host::StringEntry kEnglish[] = {
    {101, L"_KX_CONNECTION"}, {113, L""}, {118, L"_KX_FINE"}, {132, L"RISER"},
    {210, L"_KX_ROUTE_SIGN"},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const host::ResourceTable* HostModuleResources()
{
    static constexpr host::ResourceTable kTable{kEnglish};
    return &kTable;
}
