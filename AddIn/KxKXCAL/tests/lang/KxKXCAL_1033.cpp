// An English language module of KxKXCAL.arx for the tests: a few of the add-in's texts in English,
// the rest from the add-in itself.
#include "host/base/resources.h"

namespace {

constexpr host::StringEntry kEnglishStrings[] = {
    {110, L"\nSelect the size notes.\n"},
    {137, L"Duct size calculation"},
    {198, L"Calculation"},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const host::ResourceTable* HostModuleResources()
{
    static constexpr host::ResourceTable kTable{kEnglishStrings};
    return &kTable;
}
