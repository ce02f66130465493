// A language module for the launcher's tests, "1033/kxce.dll" once a test puts it beside its
// launcher: the settings section and key names and the profile name under their ids, spelled
// apart from the launcher's own table so a test sees which table a name came from.
#include "host/base/resources.h"

namespace {

constexpr host::StringEntry kTestStrings[] = {
    {102, L"Environment"}, {103, L"System"},   {104, L"History"},
    {120, L"Menu"},        {121, L"The environment is not set up."},
    {123, L"Program"},     {127, L"Standard"}, {146, L"Options"},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const host::ResourceTable* HostModuleResources()
{
    static constexpr host::ResourceTable kTable{kTestStrings};
    return &kTable;
}
