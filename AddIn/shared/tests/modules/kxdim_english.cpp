// The English language module of KxDim.arx for the tests, "<add-in folder>/1033/KxDim.dll": the
// caption of the add-in's menu dialog.
#include "host/base/resources.h"

namespace {
constexpr host::StringEntry kEnglish[] = {{1, L"Dimension lines"}};
}  // namespace

extern "C" [[gnu::visibility("default")]] const host::ResourceTable* HostModuleResources()
{
    static constexpr host::ResourceTable kTable{kEnglish};
    return &kTable;
}
