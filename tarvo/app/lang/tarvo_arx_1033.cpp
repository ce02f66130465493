// The English language module of Tarvo.arx, "1033/TarvoARX.dll" beside the plug-in. It gives the
// plug-in's messages and menu title in English; section and key names of the settings files stay
// as the files spell them, so they are not here.
#include "host/base/resources.h"

namespace {

constexpr host::StringEntry kEnglishStrings[] = {
    {100, L"Tarvo"},
    {163, L"Tarvo functions"},
    {166, L"\nTarvo has been unloaded.\n"},
    {177, L"No edition file was found"},
    {178, L"Check the environment settings"},
    {179, L"The parts cannot be read. Please check them"},
    {833, L"The temporary folder cannot be found. (%d)"},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const host::ResourceTable* HostModuleResources()
{
    static constexpr host::ResourceTable kTable{kEnglishStrings};
    return &kTable;
}
