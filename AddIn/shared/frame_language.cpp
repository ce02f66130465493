#include "AddIn/shared/frame_language.h"

#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/language_module.h"

#include "host/base/profile.h"
#include "host/base/resources.h"

#include <cwchar>
#include <string>

namespace kxaddin {

namespace {
constexpr std::size_t kLcidChars = 255;
}  // namespace

int LanguageIdFrom(std::wstring_view lcidText)
{
    if (lcidText.empty())
        return host::UiLanguageId();
    const std::wstring text(lcidText);
    return static_cast<int>(static_cast<unsigned short>(std::wcstol(text.c_str(), nullptr, 10)));
}

void ChooseLanguage()
{
    FrameState& state = State();
    const std::wstring lcid =
        state.settingsFile.empty()
            ? std::wstring()
            : host::ReadProfileString(state.settingsFile, L"LANGUAGE", L"LCID", L"", kLcidChars);
    state.languageId = LanguageIdFrom(lcid);
    state.languageModule = LoadLanguageModuleFor(state.languageId);
}

}  // namespace kxaddin
