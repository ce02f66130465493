#include "AddIn/KXToolAddIn/selection/object_selection.h"

#include "host/base/status.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <optional>

namespace kxtool {

namespace {

std::optional<host::Point3d> PointFrom(const double* xyz)
{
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
    return static_cast<int>(host::SelectionGet(mode == nullptr ? L"" : mode,
                                               first ? &*first : nullptr,
                                               second ? &*second : nullptr, filter, set));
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
        document->SetPickFirst({});
        return static_cast<int>(status == host::Status::Cancel ? status : host::Status::Normal);
    }
    host::SelectionSet chosen(name);
    document->SetPickFirst(chosen.Ids());
    return static_cast<int>(host::Status::Normal);
}

}  // namespace kxtool
