// Selections and pick loops over placed parts.
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_names.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/picking.h"
#include "kxcomn/data/route/route_part_support.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace kxcomn::route {
namespace {

constexpr int kNormal = static_cast<int>(host::Status::Normal);
constexpr int kError = static_cast<int>(host::Status::Error);
constexpr int kCancel = static_cast<int>(host::Status::Cancel);
// ERRNO value that KxComn_locate takes as Enter without a pick; with another value an Error status
// counts as a click on nothing.
constexpr int kEmptyAnswer = 52;

// The drawing window is made active first, as a click on it would.
void ActivateDrawingWindow()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
}

bool IsPlacedPartName(std::wstring_view name)
{
    return StartsCaseless(name, L"KK") || StartsCaseless(name, L"RT") ||
           StartsCaseless(name, L"RB");
}

void Highlight(const host::ObjectIdList& ids, bool on)
{
    for (host::ObjectId id : ids)
        host::Redraw(
            id, static_cast<int>(on ? host::RedrawMode::Highlight : host::RedrawMode::Unhighlight));
}

// The link kind of a picked entity: the number before the first "|" of its KX_LINK record.
std::optional<int> LinkKind(host::ObjectId id)
{
    // No record gives nullopt rather than 0, so an entity without one cannot pass for a part of
    // kind 0.
    std::wstring record;
    if (!FirstRecordString(id, kLinkApp, record))
        return std::nullopt;
    return host::WtoI(record);
}

}  // namespace

int SelectFirstPlacedPart(host::ObjectIdList& ids, std::wstring& partName)
{
    ActivateDrawingWindow();
    host::SelectionSetName set;
    if (host::SelectionGet(L"", nullptr, nullptr, nullptr, set) != host::Status::Normal)
        return -1;
    // Cleared only once a selection exists; after -1 both the list and the name are as the caller
    // passed them.
    ids.clear();
    std::int32_t length = 0;
    host::SelectionLength(set, length);
    int result = 0;
    for (std::int32_t i = 0; i < length; ++i) {
        host::ObjectId id;
        if (host::SelectionMember(set, i, id) != host::Status::Normal || id.IsNull())
            continue;
        // Anything that is no part reference has no name and leaves the last one read.
        std::wstring name = PartNameOf(id);
        if (name.empty())
            continue;
        // Stored before the prefix test, which is why a result of 0 leaves the last name read in
        // partName. A selection without a single name leaves it unchanged.
        partName = std::move(name);
        if (IsPlacedPartName(partName)) {
            ids.push_back(id);
            result = 1;
            // Leaves the loop rather than the function, so that the selection set is still freed
            // below.
            break;
        }
    }
    host::SelectionFree(set);
    return result;
}

}  // namespace kxcomn::route

using namespace kxcomn::route;

int KxComn_GetSelectOidFromRootEdit(host::ObjectIdList& ids, std::wstring& partName) noexcept
{
    return host::Guarded(-1, [&] { return SelectFirstPlacedPart(ids, partName); });
}

int KxComn_locate(const wchar_t* prompt, host::ObjectIdList& ids, std::vector<int> kinds,
                  int finishMode, int unhighlight, int count, KxComnLocateCheck check,
                  void* checkData, std::vector<host::Point3d>* points) noexcept
{
    return host::Guarded(kError, [&] {
        ActivateDrawingWindow();
        host::PromptOptions options;
        if (prompt != nullptr)
            options.prompt = prompt;
        // Ids the caller passes in count towards the set, since the list is not cleared at the
        // start. The points list has to match it on entry if the two are to stay paired.
        const auto full = [&] { return static_cast<int>(ids.size()) == count; };
        // Takes the highlight off the set but leaves ids and points filled, so after Cancel or
        // Error the caller may hold a partial set.
        const auto end = [&](int status) {
            Highlight(ids, false);
            return status;
        };
        for (;;) {
            const host::Answer<host::Pick> answer = host::PickEntity(options);
            if (answer.status == host::Status::Normal) {
                const host::ObjectId id = answer.value.entity;
                const auto kind = LinkKind(id);
                if (!kind || std::find(kinds.begin(), kinds.end(), *kind) == kinds.end())
                    continue;
                // A refused pick changes nothing: neither list grows and the prompt comes again.
                if (check != nullptr && check(id, answer.value.point, checkData) != 0)
                    continue;
                // Mainly for finish mode 0, where a full set does not end the loop. With count 2
                // and picks A, B, C, the third drops A and B and starts a new set holding C alone;
                // Enter is then ignored until a fourth pick completes it.
                if (full()) {
                    Highlight(ids, false);
                    ids.clear();
                    if (points != nullptr)
                        points->clear();
                }
                ids.push_back(id);
                if (points != nullptr)
                    points->push_back(answer.value.point);
                // Mode 2 ends here too, not only mode 1.
                if (finishMode != 0 && full()) {
                    // A zero unhighlight leaves the finished set highlighted, and the caller then
                    // has to take the highlight off; other values clear it here.
                    Highlight(ids, unhighlight == 0);
                    return kNormal;
                }
                Highlight({id}, true);
                continue;
            }
            if (answer.status == host::Status::Error) {
                if (host::GetVarInt(L"ERRNO") != kEmptyAnswer)
                    continue;  // a click on nothing
                if (finishMode == 0 || finishMode == 1) {
                    if (full())
                        return end(kNormal);
                    // Enter on an incomplete set is ignored and the picking goes on.
                    continue;
                }
                // Enter ends mode 2 with Error whatever has been picked so far, so the caller must
                // look at ids to tell an empty set from a partial one.
                if (finishMode == 2)
                    return end(kError);
                continue;
            }
            if (answer.status == host::Status::Cancel)
                return end(kCancel);
        }
    });
}
