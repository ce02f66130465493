#include "AddIn/shared/language_module.h"

#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"

namespace kxaddin {

namespace {
constexpr int kJapanese = 1041;
}  // namespace

bool NeedsLanguageModule(int languageId)
{
    return languageId != 0 && languageId != kJapanese;
}

host::ModuleHandle LoadLanguageModuleFor(int languageId)
{
    if (!NeedsLanguageModule(languageId))
        return {};
    const host::ModuleHandle own = host::ThisModule();
    if (auto loaded = host::LoadLanguageModule(own, languageId))
        return *loaded;
    const auto path = host::LanguageModulePath(host::ModuleFileName(own), languageId);
    host::PrintF(L"\nERROR:Resource dll load failed.\n path = %s\n", host::FromUtf8(path.native()));
    return {};
}

}  // namespace kxaddin
