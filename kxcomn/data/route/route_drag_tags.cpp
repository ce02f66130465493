// Tagged preview entities of a drag: each carries a text "<tag> <rest>".
#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/result.h"
#include "host/base/text.h"

bool RuleComn_getDragAtt(CDrag* drag, int index, std::wstring* tag, std::wstring* rest) noexcept
{
    if (drag == nullptr)
        return false;
    return host::Guarded(false, [&] {
        std::wstring text;
        drag->At(index, nullptr, &text);
        if (text.empty())
            return false;
        const auto blank = text.find(L' ');
        if (tag != nullptr)
            *tag = text.substr(0, blank);
        if (rest != nullptr && blank != std::wstring::npos)
            *rest = text.substr(blank + 1);
        return true;
    });
}

void RuleComn_dragDrawEnable(host::StringList& tags, CDrag* drag) noexcept
{
    if (drag == nullptr)
        return;
    host::Guarded(0, [&] {
        for (int i = 0; i < drag->Length(); ++i) {
            std::wstring tag;
            if (!RuleComn_getDragAtt(drag, i, &tag, nullptr) ||
                host::CompareCaseless(tag, L"RT") == 0)
                continue;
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
    return host::Guarded(-1, [&] {
        for (int i = 0; i < drag->Length(); ++i) {
            std::wstring found;
            if (RuleComn_getDragAtt(drag, i, &found, nullptr) &&
                host::CompareCaseless(found, tag) == 0)
                return i;
        }
        return -1;
    });
}
