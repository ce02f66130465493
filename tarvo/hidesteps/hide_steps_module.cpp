// KxHideSteps.arx: a plug-in for looking the hidden-line processing over step by step. It reaches
// the main plug-in only through the hidden-line exports an add-in binds by name: KXHIDEAUTO runs
// the automatic decision for each picked part, KXHIDEUNDO undoes the cut of each picked part, and
// KXHIDEPAIR cuts the second picked part under the first. Each command runs with the hidden-line
// switch on and gives the switch back as it found it; each result goes to the command line.
#include "host/base/modules.h"
#include "host/db/ids.h"
#include "host/editor/command_group_app.h"
#include "host/editor/command_line.h"
#include "host/editor/plugin.h"
#include "host/editor/prompts.h"

#include <string>
#include <string_view>

namespace {

constexpr wchar_t kGroup[] = L"KXHIDESTEPS";
constexpr wchar_t kMainModule[] = L"Tarvo.arx";

// The export of the main plug-in, or null (reported under the command's name) when it is not
// loaded or lacks it.
template <class Fn>
Fn* Export(std::wstring_view command, std::string_view name)
{
    auto* function = host::FindLoadedExportAs<Fn*>(kMainModule, name);
    if (function == nullptr)
        host::Print(std::wstring(command) + L": " + kMainModule + L" does not export " +
                    std::wstring(name.begin(), name.end()));
    return function;
}

// Turns the hidden-line switch on for one command and back afterwards.
class SwitchOn {
public:
    explicit SwitchOn(std::wstring_view command)
        : m_get(Export<bool()>(command, "KXAddinHideState")),
          m_set(Export<void(bool)>(command, "KXAddinSetHideState"))
    {
        if (m_get == nullptr || m_set == nullptr)
            return;
        m_was = m_get();
        m_set(true);
    }
    ~SwitchOn()
    {
        if (m_set != nullptr)
            m_set(m_was);
    }
    SwitchOn(const SwitchOn&) = delete;
    SwitchOn& operator=(const SwitchOn&) = delete;
    bool Ready() const { return m_set != nullptr; }

private:
    bool (*m_get)() = nullptr;
    void (*m_set)(bool) = nullptr;
    bool m_was = false;
};

// The next picked part; null at Enter, Esc or an empty input.
host::ObjectId PickPart(const wchar_t* prompt)
{
    host::PromptOptions options;
    options.prompt = prompt;
    const auto answer = host::PickEntity(options);
    return answer.status == host::Status::Normal ? answer.value.entity : host::ObjectId{};
}

void Report(std::wstring_view command, host::ObjectId part, int result)
{
    host::Print(std::wstring(command) + L" " + part.GetHandle().ToText() + L": " +
                std::to_wstring(result));
}

// Runs export `name` (int(ObjectId)) on each picked part until Enter.
void EachPicked(const wchar_t* command, std::string_view name)
{
    SwitchOn on(command);
    auto* run = Export<int(host::ObjectId)>(command, name);
    if (!on.Ready() || run == nullptr)
        return;
    for (host::ObjectId part = PickPart(L"\nSelect part: "); !part.IsNull();
         part = PickPart(L"\nSelect part: "))
        Report(command, part, run(part));
}

void AutoHide()
{
    EachPicked(L"KXHIDEAUTO", "KXAddinAutoHide");
}

void UndoHide()
{
    EachPicked(L"KXHIDEUNDO", "KXAddinUndoHide");
}

void HidePair()
{
    constexpr wchar_t kCommand[] = L"KXHIDEPAIR";
    SwitchOn on(kCommand);
    auto* hide = Export<int(host::ObjectId, host::ObjectId)>(kCommand, "KXAddinHide");
    if (!on.Ready() || hide == nullptr)
        return;
    const host::ObjectId cover = PickPart(L"\nSelect covering part: ");
    if (cover.IsNull())
        return;
    const host::ObjectId lower = PickPart(L"\nSelect part to cut: ");
    if (lower.IsNull())
        return;
    Report(kCommand, lower, hide(cover, lower));
}

host::CommandGroupApp& App()
{
    static host::CommandGroupApp app(kGroup, {
                                                 {L"KXHIDEAUTO", AutoHide},
                                                 {L"KXHIDEUNDO", UndoHide},
                                                 {L"KXHIDEPAIR", HidePair},
                                             });
    return app;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
