#include "AddIn/shared/frame_language.h"

#include "AddIn/shared/frame_state.h"

#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"

#include <cwchar>
#include <string>

namespace kxaddin {

namespace {
constexpr int kJapanese = 1041;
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
    if (state.languageId == 0 || state.languageId == kJapanese)
        return;
    const host::ModuleHandle own = host::ThisModule();
    auto loaded = host::LoadLanguageModule(own, state.languageId);
    if (loaded) {
        state.languageModule = *loaded;
        return;
    }
    const auto path = host::LanguageModulePath(host::ModuleFileName(own), state.languageId);
    host::PrintF(L"\nERROR:Resource dll load failed.\n path = %s\n", host::FromUtf8(path.native()));
}

}  // namespace kxaddin
