// Tagged preview entities of a drag: each carries a text "<tag> <rest>".
#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/result.h"
#include "host/base/text.h"

std::optional<kxcomn::route::DragTag> kxcomn::route::DragTagOf(CDrag& drag, int index)
{
    std::wstring text;
    drag.At(index, nullptr, &text);
    if (text.empty())
        return std::nullopt;
    // "RB 12 A" gives tag "RB" and rest "12 A", since only the first blank divides. "RB" alone has
    // no rest, while "RB " has an empty one.
    const auto blank = text.find(L' ');
    DragTag found{text.substr(0, blank), std::nullopt};
    if (blank != std::wstring::npos)
        found.rest = text.substr(blank + 1);
    return found;
}

bool RuleComn_getDragAtt(CDrag* drag, int index, std::wstring* tag, std::wstring* rest) noexcept
{
    if (drag == nullptr)
        return false;
    return host::Guarded(false, [&] {
        const auto found = kxcomn::route::DragTagOf(*drag, index);
        if (!found)
            return false;
        if (tag != nullptr)
            *tag = found->tag;
        // A text without a blank leaves the caller's rest unchanged, though the call still returns
        // true.
        if (rest != nullptr && found->rest)
            *rest = *found->rest;
        return true;
    });
}

void RuleComn_dragDrawEnable(host::StringList& tags, CDrag* drag) noexcept
{
    if (drag == nullptr)
        return;
    host::Guarded(0, [&] {
        for (int i = 0; i < drag->Length(); ++i) {
            const auto found = kxcomn::route::DragTagOf(*drag, i);
            // Entities without text and those tagged RT keep the state they have, whatever the
            // list says.
            if (!found || host::CompareCaseless(found->tag, L"RT") == 0)
                continue;
            const std::wstring& tag = found->tag;
            // An empty list of wanted tags therefore switches off every other tagged entity.
            bool listed = false;
            for (const std::wstring& wanted : tags)
                listed = listed || host::CompareCaseless(tag, wanted) == 0;
            drag->SetEntEnable(i, listed ? 1 : 0);
        }
        return 0;
    });
}

int RuleComn_isDragFind(const wchar_t* tag, CDrag* drag) noexcept
{
    if (tag == nullptr || drag == nullptr)
        return -1;
    // Gives the lowest matching index, compared without regard to case. The result -1 stands for
    // no match as well as for a null argument.
    return host::Guarded(-1, [&] {
        for (int i = 0; i < drag->Length(); ++i) {
            const auto found = kxcomn::route::DragTagOf(*drag, i);
            if (found && host::CompareCaseless(found->tag, tag) == 0)
                return i;
        }
        return -1;
    });
}
