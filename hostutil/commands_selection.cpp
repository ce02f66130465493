// Object selections, replaceable by one module, and single-object picks.
#include "hostutil/commands.h"
#include "hostutil/commands_core.h"

#include "host/base/result.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

// Module-wide: the main plug-in serves some modes from its own per-drawing data.
ApiComnSelectionFunction g_selectionReplacement = nullptr;

// ERRNO after an entity pick answered with Enter or Space.
constexpr int kErrnoEmptyAnswer = 52;

int StatusCode(host::Status s)
{
    return static_cast<int>(s);
}

std::optional<host::Point3d> PointFrom(const double* xyz)
{
    if (xyz == nullptr)
        return std::nullopt;
    return host::Point3d(xyz[0], xyz[1], xyz[2]);
}

int HostSelection(const wchar_t* mode, const double* p1, const double* p2,
                  const host::CodedList* filter, host::SelectionSetName& set)
{
    const auto first = PointFrom(p1);
    const auto second = PointFrom(p2);
    return StatusCode(host::SelectionGet(mode == nullptr ? L"" : mode, first ? &*first : nullptr,
                                         second ? &*second : nullptr, filter, set));
}

void Highlight(host::ObjectId id, bool on)
{
    (void)host::Redraw(
        id, static_cast<int>(on ? host::RedrawMode::Highlight : host::RedrawMode::Unhighlight));
}

}  // namespace

namespace hostutil {

int SelectObjects(const wchar_t* mode, const double* p1, const double* p2,
                  const host::CodedList* filter, host::SelectionSetName& set, int extra)
{
    if (g_selectionReplacement != nullptr)
        return g_selectionReplacement(mode, p1, p2, filter, set, extra);
    return HostSelection(mode, p1, p2, filter, set);
}

host::Status SelectionSetLength(host::SelectionSetName set, std::int32_t& length)
{
    std::int32_t n = 0;
    const host::Status status = host::SelectionLength(set, n);
    length = host::Succeeded(status) ? n : 0;
    return status;
}

host::Status LocateOne(host::ObjectId& out, int (*test)(host::ObjectId), std::wstring_view prompt,
                       bool keep)
{
    host::PromptOptions options;
    options.prompt = std::wstring(prompt);
    host::ObjectId kept;
    host::Status status = host::Status::Normal;
    for (;;) {
        const auto pick = host::PickEntity(options);
        if (pick.status == host::Status::Normal) {
            const host::ObjectId id = pick.value.entity;
            if (test != nullptr && test(id) == 0)
                continue;
            if (!keep) {
                out = id;
                return host::Status::Normal;
            }
            if (!kept.IsNull())
                Highlight(kept, false);
            kept = id;
            Highlight(kept, true);
            continue;
        }
        if (pick.status == host::Status::Error) {
            if (host::GetVarInt(L"ERRNO") == kErrnoEmptyAnswer)
                break;  // the user is done: a normal end
            continue;   // a miss: ask again
        }
        if (pick.status == host::Status::Cancel) {
            status = host::Status::Cancel;
            break;
        }
        // Keywords and the like: ask again.
    }
    if (!kept.IsNull()) {
        Highlight(kept, false);
        out = kept;
    }
    return status;
}

void SetSelectionReplacement(SelectionFunction replacement)
{
    g_selectionReplacement = replacement;
}

SelectionFunction SelectionReplacement()
{
    return g_selectionReplacement;
}

}  // namespace hostutil

extern "C" HOSTUTIL_API void ApiComn_ssgetFunc(ApiComnSelectionFunction replacement)
{
    hostutil::SetSelectionReplacement(replacement);
}

extern "C" HOSTUTIL_API ApiComnSelectionFunction ApiComn_ssget()
{
    return hostutil::SelectionReplacement();
}

extern "C" HOSTUTIL_API int ApiComn_acedSSGet(const wchar_t* mode, const double* p1,
                                              const double* p2, const host::CodedList* filter,
                                              host::SelectionSetName* set, int extra)
{
    if (set == nullptr)
        return StatusCode(host::Status::Error);
    return host::Guarded(StatusCode(host::Status::Error), [&] {
        return hostutil::SelectObjects(mode, p1, p2, filter, *set, extra);
    });
}

extern "C" HOSTUTIL_API int spedSSLength(host::SelectionSetName set, std::int32_t* length)
{
    if (length == nullptr)
        return StatusCode(host::Status::Error);
    return host::Guarded(StatusCode(host::Status::Error),
                         [&] { return StatusCode(hostutil::SelectionSetLength(set, *length)); });
}

extern "C" HOSTUTIL_API int ApiComn_SingleLocate(host::ObjectId* id, ApiComnLocateTest test,
                                                 const wchar_t* prompt, int keep)
{
    if (id == nullptr)
        return StatusCode(host::Status::Error);
    return host::Guarded(StatusCode(host::Status::Error), [&] {
        return StatusCode(hostutil::LocateOne(
            *id, test, prompt != nullptr ? std::wstring_view(prompt) : std::wstring_view(),
            keep != 0));
    });
}
