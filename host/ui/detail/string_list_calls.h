// How the combo box and list box wrappers talk to their controls: an index and a text go in, an
// item's text or number comes out. A window that is gone answers kControlError (or no text).
#pragma once

#include "host/ui/controls.h"
#include "host/ui/message.h"
#include "host/ui/window_handle.h"

#include <string>
#include <string_view>

namespace host::detail {

inline WParam IndexParam(int index)
{
    return static_cast<WParam>(static_cast<LParam>(index));
}

// Sends text as a caller's zero-ended string along with index.
inline int SendIndexText(WindowHandle window, MessageId id, int index, std::wstring_view text)
{
    if (!window.Exists())
        return static_cast<int>(kControlError);
    const std::wstring copy(text);
    return static_cast<int>(
        Send(window, id, IndexParam(index), reinterpret_cast<LParam>(copy.c_str())));
}

// Asks the item's text length first, then has the text copied into a buffer that fits.
inline std::wstring ReceiveItemText(WindowHandle window, MessageId lengthId, MessageId textId,
                                    int index)
{
    const LResult length = Send(window, lengthId, IndexParam(index));
    if (length < 0 || !window.Exists())
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    Send(window, textId, IndexParam(index), reinterpret_cast<LParam>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

inline LParam ReceiveItemData(WindowHandle window, MessageId id, int index)
{
    return window.Exists() ? Send(window, id, IndexParam(index)) : kControlError;
}

}  // namespace host::detail
