// The registry of the shell's string-table loader.
#include "tarvo/ui/ui_texts.h"

namespace tarvo::ui {
namespace {

// Keeps one process-wide loader that UiText asks first; the caller's fallback is used when no
// loader is set or the loader returns an empty text.
UiTextLoader& Loader()
{
    static UiTextLoader loader;
    return loader;
}

}  // namespace

void SetUiTextLoader(UiTextLoader loader)
{
    Loader() = std::move(loader);
}

std::wstring UiText(unsigned id, const wchar_t* fallback)
{
    if (const UiTextLoader& load = Loader(); load) {
        std::wstring text = load(id);
        if (!text.empty())
            return text;
    }
    // A null fallback must not reach the std::wstring constructor, which requires a valid pointer.
    return fallback != nullptr ? std::wstring(fallback) : std::wstring();
}

}  // namespace tarvo::ui
