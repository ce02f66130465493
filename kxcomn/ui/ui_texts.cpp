// The registry of the string-table loader of the plug-in showing the shared window pieces.
#include "kxcomn/ui/ui_texts.h"

namespace kxcomn {
namespace {

UiTextLoader& SharedUiTextLoader()
{
    static UiTextLoader loader = nullptr;
    return loader;
}

}  // namespace

void SetUiTextLoader(UiTextLoader loader)
{
    SharedUiTextLoader() = loader;
}

std::wstring UiText(unsigned id, const wchar_t* fallback)
{
    if (const UiTextLoader load = SharedUiTextLoader(); load != nullptr) {
        std::wstring text = load(id);
        if (!text.empty())
            return text;
    }
    return fallback != nullptr ? std::wstring(fallback) : std::wstring();
}

}  // namespace kxcomn
