// Tarvo.arx for the module tests of KXCeq.arx, loaded as a plain module before it: the menu-entry
// call and the settings-file query of the add-in interface, keeping what the add-in handed over.
#include <cstdint>
#include <string>
#include <vector>

// The main plug-in's menu-entry record, as its add-in interface takes it.
struct KXMenuParam {
    std::wstring caption;
    std::wstring command;
    std::int32_t id = 0;
    std::uintptr_t icon = 0;  // the host's icon handle
};

namespace {

struct Received {
    std::vector<KXMenuParam> items;
    std::wstring group;
    int calls = 0;
};

Received& Kept()
{
    static Received received;
    return received;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] void KXAddinAddMenu(const std::vector<KXMenuParam>* items,
                                                   const wchar_t* group) noexcept
{
    ++Kept().calls;
    Kept().items = items != nullptr ? *items : std::vector<KXMenuParam>{};
    Kept().group = group != nullptr ? group : L"";
}

[[gnu::visibility("default")]] const wchar_t* KXAddinGetIniFile() noexcept
{
    return L"C:\\KX 100%\\main.ini";
}

// What the last KXAddinAddMenu took: the number of calls, and of its first record the caption,
// the command and the id, with the group name.
[[gnu::visibility("default")]] int MainStubMenu(std::wstring* caption, std::wstring* command,
                                                int* id, std::wstring* group) noexcept
{
    if (!Kept().items.empty()) {
        *caption = Kept().items.front().caption;
        *command = Kept().items.front().command;
        *id = Kept().items.front().id;
    }
    *group = Kept().group;
    return Kept().calls * 100 + static_cast<int>(Kept().items.size());
}

}  // extern "C"
