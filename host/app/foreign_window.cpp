/*
 * Plays the window of another program for scripts. OpenForeignWindow finds or creates the window
 * and stores the answer in its user data; ForeignWindowProc later logs each copy-data payload
 * through ForeignPayloadLine and returns that stored answer. Keeping the answer on the window lets
 * several classes share one procedure.
 */
#include "host/app/foreign_window.h"

#include "host/base/format.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/windows.h"

namespace host {

namespace {

LResult ForeignWindowProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (id != msg::kCopyData)
        return DefaultProcedure(window, id, wParam, lParam);
    const auto* record = reinterpret_cast<const CopyDataRecord*>(lParam);
    // A null record leaves no transcript line, yet the sender still gets the answer.
    if (record != nullptr)
        Transcript::Get().AddLine(
            ForeignPayloadLine(window.ClassName(), record->data, record->bytes, record->size));
    return window.UserData();
}

}  // namespace

WindowHandle OpenForeignWindow(std::wstring_view className, std::int64_t answer)
{
    // The procedure tells this code's own classes from others, so a class registered elsewhere is
    // left untouched.
    if (const auto known = FindWindowClass(className)) {
        if (known->proc != ForeignWindowProc)
            return {};
    } else if (!RegisterWindowClass({.name = std::wstring(className), .proc = ForeignWindowProc})) {
        return {};
    }
    WindowHandle window = FindTopWindow(className, L"");
    if (window.IsNull())
        window = NewWindow({.className = std::wstring(className), .text = std::wstring(className)});
    if (!window.IsNull())
        (void)window.SetUserData(static_cast<LParam>(answer));
    return window;
}

std::wstring ForeignPayloadLine(std::wstring_view className, std::uintptr_t data, const void* bytes,
                                std::uint32_t size)
{
    std::wstring line =
        Format(L"@foreign-window \"%s\": data %llu, %u bytes:", std::wstring(className),
               static_cast<unsigned long long>(data), size);
    // Unsigned bytes keep the hex at two digits; a signed 0xff would widen to ffffffff.
    const auto* at = static_cast<const unsigned char*>(bytes);
    for (std::uint32_t i = 0; at != nullptr && i < size; ++i)
        line += Format(L" %02x", static_cast<unsigned>(at[i]));
    return line;
}

}  // namespace host
