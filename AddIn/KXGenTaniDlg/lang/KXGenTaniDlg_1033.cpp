// The English language module of KXGenTaniDlg.arx, "1033/KXGenTaniDlg.dll" beside the add-in.
// Record labels, the customer's name and settings names are data, spelt as the files spell them:
// they are not here, so the add-in's own texts serve for them.
#include "host/base/resources.h"

namespace {

constexpr host::StringEntry kEnglishStrings[] = {
    {153, L"No section is set."},
    {154, L"The section cannot be found."},
    {126, L"There are no custom objects to work on."},
    {128, L"Room name"},
    {129, L"Section"},
    {186, L"Creating sections..."},
    {149, L"Placing parts in every section..."},
    {175, L"\nSelect a line or [Angle(A)]"},
    {176, L"\nBase point:"},
    {177, L"End point"},
    {178, L"\nCreating the section automatically ... "},
    {179, L"Created automatically.\n"},
    {180, L"Not created automatically.\n"},
    {181, L"Enter an angle:"},
    {182, L"\r\nLocate a lighting section:"},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const host::ResourceTable* HostModuleResources()
{
    static constexpr host::ResourceTable kTable{kEnglishStrings};
    return &kTable;
}
