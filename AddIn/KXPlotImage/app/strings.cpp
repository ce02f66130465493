/*
 * Registers the module's string table and reads texts back from it by id.
 */
#include "AddIn/KXPlotImage/app/strings.h"

#include "host/base/modules.h"
#include "host/base/resources.h"

namespace kxplot {

namespace {

constexpr host::StringEntry kStrings[] = {
    {res::kModuleName, L"KXPlotImage"},
};

}  // namespace

void RegisterStrings()
{
    (void)host::RegisterStringTable(host::ThisModule(), kStrings);
}

std::wstring LoadText(unsigned id)
{
    // An unknown id gives an empty text, so callers need no separate check.
    return host::LoadResourceString(host::ThisModule(), id).value_or(std::wstring());
}

}  // namespace kxplot
