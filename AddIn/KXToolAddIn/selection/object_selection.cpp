/*
 * Wraps the host's selection in two entry points. With a mode, SelectObjects passes its arguments
 * straight on; without one, it moves the pick-first set into the prompt's input and hooks a
 * keyword to quick select, whose finds reach the same prompt as picks. SelectIntoPickFirst goes
 * the other way and turns a selection's result into the pick-first set.
 */
#include "AddIn/KXToolAddIn/selection/object_selection.h"

#include "AddIn/KXToolAddIn/selection/quick_select.h"
#include "AddIn/KXToolAddIn/selection/similar_collect.h"

#include "host/base/status.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <optional>

namespace kxtool {

namespace {

std::optional<host::Point3d> PointFrom(const double* xyz)
{
    // A non-null pointer must lead to three doubles, as all three are read.
    if (xyz == nullptr)
        return std::nullopt;
    return host::Point3d(xyz[0], xyz[1], xyz[2]);
}

}  // namespace

int SelectObjects(const wchar_t* mode, const double* p1, const double* p2,
                  const host::CodedList* filter, host::SelectionSetName& set, int /*extra*/)
{
    const auto first = PointFrom(p1);
    const auto second = PointFrom(p2);
    // These point into the two optionals above, which live until the function returns and so
    // outlast either host call.
    const host::Point3d* firstPoint = first ? &*first : nullptr;
    const host::Point3d* secondPoint = second ? &*second : nullptr;
    if (mode != nullptr && *mode != L'\0')
        return static_cast<int>(host::SelectionGet(mode, firstPoint, secondPoint, filter, set));
    // The pick-first set joins the selection as picks the prompt reads first.
    if (host::Document* document = host::DocumentManager::Get().Current()) {
        // Copied before the set is cleared, as nothing would be left to inject afterwards.
        const host::ObjectIdList pickFirst = document->PickFirst();
        document->SetPickFirst({});
        InjectPicks(pickFirst);
    }
    host::SelectionPrompts prompts;
    prompts.select = L"\nｵﾌﾞｼﾞｪｸﾄ選択 または [ｸｲｯｸ選択(QS)]:";
    prompts.keywords = L"Qs _ Quick";
    prompts.onKeyword = [](const std::wstring& keyword) {
        // The name after the underscore in the keyword list is the one compared here, not the "QS"
        // shown to the user.
        if (keyword == L"Quick")
            (void)QuickSelectInside();
        return false;  // the prompt goes on
    };
    return static_cast<int>(
        host::SelectionGet(L"_:$", firstPoint, secondPoint, filter, set, &prompts));
}

int SelectIntoPickFirst()
{
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr)
        return static_cast<int>(host::Status::Error);
    host::SelectionSetName name{};
    const host::Status status = host::SelectionGet(L"", nullptr, nullptr, nullptr, name);
    // An empty pick answers with an error status of its own; it ends normally here.
    if (status != host::Status::Normal) {
        // A cancelled selection empties the pick-first set too; of the failures, only Cancel is
        // passed on to the caller.
        document->SetPickFirst({});
        return static_cast<int>(status == host::Status::Cancel ? status : host::Status::Normal);
    }
    host::SelectionSet chosen(name);
    document->SetPickFirst(chosen.Ids());
    return static_cast<int>(host::Status::Normal);
}

}  // namespace kxtool
