// The English language resource module of the test plug-in: it replaces one text, adds one and
// leaves the others to the plug-in.
#include "host/base/resources.h"

namespace {

constexpr host::StringEntry kEnglish[] = {
    {101, L"\nDuplicate block\n"},
    {130, L"Only in English"},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const host::ResourceTable* HostModuleResources()
{
    static constexpr host::ResourceTable kTable{kEnglish};
    return &kTable;
}
