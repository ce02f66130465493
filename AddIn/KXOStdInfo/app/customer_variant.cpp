#include "AddIn/KXOStdInfo/app/customer_variant.h"

#include "hostutil/files_core.h"

#include "host/base/text.h"

namespace kxostd {

bool IsCustomerVariant(const std::wstring& mainSettingsFile)
{
    if (mainSettingsFile.empty())
        return false;
    const auto name = hostutil::ReadEnvText(mainSettingsFile, L"CUSTOM", L"CUSTOMNAME");
    // The marker "error" of a missing key counts as missing in any letter case.
    if (!name || host::EqualCaseless(*name, L"error"))
        return false;
    return *name == kCustomerName;
}

}  // namespace kxostd
