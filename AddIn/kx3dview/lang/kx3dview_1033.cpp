// The English language module of kx3dview.arx, "1033/kx3dview.dll" beside the add-in. Section and
// key names of the settings files stay as the files spell them, so they are not here.
#include "host/base/resources.h"

namespace {

constexpr host::StringEntry kEnglishStrings[] = {
    {104, L"3D view: the XML component is not installed. Please install it."},
    {105, L"3D view: the start failed. Please check the settings file."},
    {127, L"Real-time update "},
    {128, L" now"},
    {163, L"Flush "},
    {164, L"3D"},
    {175, L"3D convert"},
    {176, L"3D delete"},
    {177, L"Real-time 3D"},
    {178, L"3D view"},
    {167, L"Shown"},
    {168, L"Layer name"},
    {166, L"The images could not be made.\n"},
    {161, L"Part XML:"},
    {162, L"Parameter XML:"},
    {171, L"\n3D view: a system error occurred.\n"},
    {174, L"単独配置"},
    {179, L"\n3D view: cannot read the 3D part file: %s (part %s)\n"},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const host::ResourceTable* HostModuleResources()
{
    static constexpr host::ResourceTable kTable{kEnglishStrings};
    return &kTable;
}
