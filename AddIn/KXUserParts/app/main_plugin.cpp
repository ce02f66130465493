#include "AddIn/KXUserParts/app/main_plugin.h"

#include "AddIn/KXUserParts/app/module_state.h"
#include "AddIn/KXUserParts/app/strings.h"
#include "AddIn/shared/language_texts.h"
#include "AddIn/shared/main_plugin_binder.h"

namespace kxup {

std::optional<std::wstring> MainSettingsFile()
{
    std::wstring file;
    if (!kxaddin::MainIniFile(file))
        return std::nullopt;
    return file;
}

void ChooseLanguage()
{
    kxaddin::SelectLanguage(OwnStrings(), ModuleState().mainSettingsFile);
}

}  // namespace kxup
