#include "AddIn/KXPlant/commands/command_messages.h"

#include "AddIn/KXPlant/drawing/drawing_properties.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace kxplant {

void ShowBox(const wchar_t* text, host::MessageBoxIcon icon, const wchar_t* caption)
{
    (void)host::ShowMessageBox({}, text, caption, host::MessageBoxButtons::Ok, icon);
}

std::optional<std::wstring> ReadDrawingNumber()
{
    std::wstring number;
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr || !GetDrawingProperty(doc->GetDatabase(), kDrawingNumberKey, number)) {
        ShowBox(kNoDrawingNumber, host::MessageBoxIcon::Error);
        return std::nullopt;
    }
    if (number.empty()) {
        ShowBox(kDrawingNotRegistered, host::MessageBoxIcon::Warning);
        return std::nullopt;
    }
    return number;
}

}  // namespace kxplant
