// WireMark.arx for the tests: the wire-count note add-in's exports that the main plug-in binds by
// name, and its command KXWT_CHANGESCALE2. Each call prints one line naming itself and its
// arguments, so a test sees through the transcript what the plug-in asked of the add-in.
#include "tarvo/app/wire_mark_exports.h"

#include "host/base/format.h"
#include "host/editor/command_group_app.h"
#include "host/editor/command_line.h"
#include "host/editor/plugin.h"

#include <string>

namespace {

constexpr wchar_t kGroup[] = L"WIREMARK";

std::wstring Handles(const host::ObjectIdList& ids)
{
    std::wstring text;
    for (const host::ObjectId id : ids)
        text += L" " + id.GetHandle().ToText();
    return text;
}

void ChangeScale2()
{
    host::Print(L"KXWT_CHANGESCALE2");
}

host::CommandGroupApp& App()
{
    static host::CommandGroupApp app(kGroup, {{tarvo::kChangeScale2Command, ChangeScale2}});
    return app;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] void ChangeTextScale(const host::ObjectIdList& pieces)
{
    host::Print(L"ChangeTextScale" + Handles(pieces));
}

extern "C" [[gnu::visibility("default")]] void ChangeBrokenSymbolScale(
    const host::ObjectIdList& pieces, double scale)
{
    host::Print(host::Format(L"ChangeBrokenSymbolScale %g", scale) + Handles(pieces));
}

extern "C" [[gnu::visibility("default")]] int AutoMoveJosu(host::ObjectId route,
                                                           host::ObjectId note, const double* point,
                                                           int mode)
{
    if (point == nullptr)
        return -1;
    host::Print(host::Format(L"AutoMoveJosu %s %s %g,%g %d", route.GetHandle().ToText(),
                             note.GetHandle().ToText(), point[0], point[1], mode));
    return 0;
}

extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
