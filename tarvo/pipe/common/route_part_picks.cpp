// The pick routines of the pipe edit commands.
#include "tarvo/pipe/common/route_part_picks.h"

#include "hostutil/xdata_core.h"

#include "host/base/status.h"
#include "host/base/text.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/ui/frame_window.h"
#include "host/ui/view.h"

#include <algorithm>
#include <cwctype>
#include <optional>
#include <string>

namespace {

// The ERRNO value that tells an Enter from a pick that hit nothing; PickEntity reports both as
// Status::Error.
constexpr int kRoutePickEmptyErrno = 52;

// The kind field of the part's KX_LINK record; empty without a record.
std::wstring RoutePickLinkKind(host::ObjectId part)
{
    const std::optional<host::StringList> link = hostutil::XDataStrings(part, L"KX_LINK");
    if (!link || link->empty())
        return {};
    const std::wstring& first = link->front();
    // The kind is the text before the first bar, so "12|A" gives "12". Without a bar find returns
    // npos and the whole string is the kind.
    return first.substr(0, first.find(L'|'));
}

bool IsPlainRoutePickKind(const std::wstring& kind)
{
    // The whole field must be this one character, so "11" or "1 " is not the plain kind.
    return kind.size() == 1 && std::towlower(kind.front()) == L'1';
}

bool RoutePickKindListed(const std::wstring& kind, const std::vector<int>* kinds)
{
    if (kinds == nullptr || kind.empty())
        return false;
    wchar_t* end = nullptr;
    const long value = std::wcstol(kind.c_str(), &end, 10);
    // When wcstol finds no number it leaves end at the start, which keeps such text from matching
    // a listed 0. Text after the digits is ignored, so "12A" is looked up as 12.
    return end != kind.c_str() && std::find(kinds->begin(), kinds->end(), value) != kinds->end();
}

bool RoutePickAccepted(host::ObjectId part, const host::Point3d& point, RoutePartPickTest test, void* data,
              const std::vector<int>* kinds)
{
    const std::wstring kind = RoutePickLinkKind(part);
    // The kind is checked before test runs, so a caller's test sees only parts that passed it. The
    // list adds to the plain kind and does not replace it.
    if (!RoutePickKindListed(kind, kinds) && !IsPlainRoutePickKind(kind))
        return false;
    return test == nullptr || test(part, point, data) == 0;
}

void ShowRoutePick(host::ObjectId part, host::RedrawMode mode)
{
    (void)host::Redraw(part, static_cast<int>(mode));
}

void ShowRoutePicksPlain(const host::ObjectIdList& parts)
{
    for (const host::ObjectId part : parts)
        ShowRoutePick(part, host::RedrawMode::Unhighlight);
}

void FocusDrawingForRoutePick()
{
    if (host::View* view = host::MainFrame().ActiveView())
        (void)view->Handle().TakeFocus();
}

}  // namespace

int PipeComn_SelectPartSet(const wchar_t* prompt, host::ObjectIdList& ids)
{
    host::SelectionPrompts prompts;
    prompts.select = prompt != nullptr ? prompt : L"";
    prompts.remove = prompts.select;
    host::SelectionSetName name{};
    // Any status but Normal returns before ids is touched. On success the selection is appended to
    // what the caller already had in the list.
    if (host::SelectionGet(L":$", nullptr, nullptr, nullptr, name, &prompts) !=
        host::Status::Normal)
        return -1;
    const host::SelectionSet set(name);
    for (const host::ObjectId id : set.Ids())
        ids.push_back(id);
    return 0;
}

int PipeComn_SelectRoutePart(const wchar_t* prompt, host::ObjectIdList& ids, int mode,
                             bool unhighlight, int count, RoutePartPickTest test, void* data,
                             std::vector<host::Point3d>* points, const std::vector<int>* kinds)
{
    FocusDrawingForRoutePick();
    host::PromptOptions options;
    options.prompt = prompt != nullptr ? prompt : L"";
    // A negative count is raised to 0 before the cast, as it would otherwise turn into a huge
    // unsigned number.
    const auto wanted = static_cast<std::size_t>(std::max(count, 0));
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity(options);
        if (answer.status == host::Status::Normal) {
            const host::ObjectId part = answer.value.entity;
            // A refused part leaves the lists and the highlighting alone, and the user is asked
            // again.
            if (part.IsNull() || !RoutePickAccepted(part, answer.value.point, test, data, kinds))
                continue;
            // With mode 0 and a count of 2, the third pick unhighlights the first two, empties the
            // lists and becomes pick one. Entries already in ids on entry count towards the
            // number, so a caller wanting a fresh set passes empty lists.
            if (ids.size() >= wanted) {
                ShowRoutePicksPlain(ids);
                ids.clear();
                if (points != nullptr)
                    points->clear();
            }
            ids.push_back(part);
            if (points != nullptr)
                points->push_back(answer.value.point);
            // Earlier picks were highlighted as they were made. The last one is not yet, so it
            // alone needs highlighting when the set is to stay visible.
            if (mode != 0 && ids.size() == wanted) {
                if (unhighlight)
                    ShowRoutePicksPlain(ids);
                else
                    ShowRoutePick(part, host::RedrawMode::Highlight);
                return static_cast<int>(host::Status::Normal);
            }
            ShowRoutePick(part, host::RedrawMode::Highlight);
            continue;
        }
        if (answer.status == host::Status::Error) {
            if (host::GetVarInt(L"ERRNO") != kRoutePickEmptyErrno)
                continue;  // a pick that hit nothing
            // In mode 2 an Enter ends the routine with what was picked so far still in ids; the
            // caller must go by the return value.
            if (mode == 2) {
                ShowRoutePicksPlain(ids);
                return static_cast<int>(host::Status::Error);
            }
            // Enter finishes only on the exact count; with fewer picks the prompt comes back. The
            // parts are shown plain here whatever unhighlight says.
            if (ids.size() == wanted) {
                ShowRoutePicksPlain(ids);
                return static_cast<int>(host::Status::Normal);
            }
            continue;
        }
        // Every status other than Normal and Error counts as a cancel. The highlighting is taken
        // off, but ids and points keep the picks made so far.
        ShowRoutePicksPlain(ids);
        return static_cast<int>(host::Status::Cancel);
    }
}
