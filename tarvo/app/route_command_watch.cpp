// The route selection filter's watch of one shape-editing command.
#include "tarvo/app/route_command_watch.h"

#include "tarvo/app/log_options.h"
#include "tarvo/app/reactors.h"
#include "tarvo/app/route_filter.h"

#include "host/base/text.h"

#include <algorithm>

namespace {

// The name without prefixes such as "'", "_" or "-".
std::wstring BareCommandName(std::wstring_view globalName)
{
    const auto start = std::find_if(globalName.begin(), globalName.end(),
                                    [](wchar_t c) { return c >= L'0' && c <= L'z'; });
    // Upper case here lets names be compared without regard to case; a name with no character in
    // the range gives an empty string.
    return host::ToUpperWide(std::wstring(start, globalName.end()));
}

}  // namespace

// Only a reference is kept, so the editor reactor must outlive this object.
RouteCommandWatch::RouteCommandWatch(const CKXEditorReactor& editorReactor)
    : m_editorReactor(editorReactor)
{
}

RouteCommandWatch::~RouteCommandWatch() = default;

void RouteCommandWatch::OnCommandWillStart(std::wstring_view globalName)
{
    // A filter that is already current stays as it is, so a command started inside a watched one
    // can't replace the watch.
    if (CurrentRouteFilter() != nullptr || !m_editorReactor.enabled)
        return;
    const std::wstring name = BareCommandName(globalName);
    const auto& watched = m_editorReactor.shapeEditCommands;
    // List entries are upper-cased but keep any prefix, so they must equal the bare name in full.
    if (std::none_of(watched.begin(), watched.end(),
                     [&](const std::wstring& w) { return host::ToUpperWide(w) == name; }))
        return;
    if (!KxceComn_IsOptionOn(L"AcadComJoint"))
        return;
    BeginRouteCommandWatch(name);
}

void RouteCommandWatch::OnCommandEnded(std::wstring_view globalName)
{
    End(globalName, 5100);
}

void RouteCommandWatch::OnCommandCancelled(std::wstring_view globalName)
{
    End(globalName, -5002);
}

void RouteCommandWatch::OnCommandFailed(std::wstring_view globalName)
{
    // A failure ends the watch with the same status as a cancel.
    End(globalName, -5002);
}

void RouteCommandWatch::End(std::wstring_view globalName, int status)
{
    const CSSGetFilter* filter = CurrentRouteFilter();
    // With STRETCH watched, the end of 'ZOOM compares as ZOOM and leaves the watch running.
    if (filter != nullptr && filter->commandName == BareCommandName(globalName))
        EndRouteCommandWatch(status);
}
