#include "AddIn/shared/language_module.h"

#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"

namespace kxaddin {

namespace {
constexpr int kJapanese = 1041;
constexpr std::size_t kTextBuffer = 260;  // the common library's string buffer, its end included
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

std::wstring LoadBufferedText(host::ModuleHandle resources, unsigned id)
{
    const host::ModuleHandle from = resources ? resources : host::ThisModule();
    std::wstring text = host::LoadResourceString(from, id).value_or(std::wstring());
    if (text.size() > kTextBuffer - 1)
        text.resize(kTextBuffer - 1);
    return text;
}

}  // namespace kxaddin
