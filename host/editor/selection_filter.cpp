#include "host/editor/selection_filter.h"

#include "host/base/process_state.h"
#include "host/editor/document.h"
#include "host/editor/detail/prompts_support.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"

#include <algorithm>

namespace host {

namespace {

// Item points are kept relative to the view target (world minus TARGET), as pick data gives them.
Vector3d ViewTargetOffset()
{
    return detail::InputVarPoint(L"TARGET", Point3d::kOrigin) - Point3d::kOrigin;
}

}  // namespace

SelectionService::SelectionService(std::vector<SelectionItem>& batch, std::wstring mode,
                                   std::vector<Point3d> points)
    : m_batch(batch), m_mode(std::move(mode)), m_points(std::move(points))
{
}

Result<CodedList> SelectionService::Item(int index) const
{
    if (index < 0 || index >= ItemCount())
        return Error{Status::InvalidInput, L"no selection item " + std::to_wstring(index)};
    return PickDataOf(m_batch[static_cast<std::size_t>(index)]);
}

Status SelectionService::AddItem(const CodedList& item)
{
    SelectionItem added;
    const Vector3d target = ViewTargetOffset();
    for (const CodedValue& v : item) {
        if (v.code == rt::kEntityName)
            added.entity = IdOf(v.value).value_or(ObjectId{});
        else if (v.code == rt::kShort && added.entity.IsNull())
            added.method = IntOf(v.value).value_or(0);
        else if (v.code == rt::kPoint3d)
            if (auto p = PointOf(v.value))
                added.points.push_back(*p + target);
    }
    if (added.entity.IsNull())
        return Status::InvalidInput;
    m_batch.push_back(std::move(added));
    return Status::Ok;
}

Status SelectionService::RemoveItem(int index)
{
    if (index < 0 || index >= ItemCount())
        return Status::InvalidInput;
    m_batch.erase(m_batch.begin() + index);
    return Status::Ok;
}

Status SelectionService::RemoveItems(int first, int count)
{
    if (first < 0 || count < 0 || first + count > ItemCount())
        return Status::InvalidInput;
    m_batch.erase(m_batch.begin() + first, m_batch.begin() + first + count);
    return Status::Ok;
}

SelectionFilter::~SelectionFilter() = default;
void SelectionFilter::OnItemsAdded(unsigned, SelectionService&, SelectionSetName,
                                   const ObjectIdList&)
{
}
void SelectionFilter::OnAddFailed(unsigned, int, const std::vector<Point3d>&) {}
void SelectionFilter::OnSelectionEnd(Status, unsigned, SelectionService&, SelectionSetName) {}

namespace {

using FilterList = std::vector<SelectionFilter*>;

// Filters added while no drawing is open.
FilterList& FiltersWithoutDocument()
{
    static FilterList withoutDocument;
    return withoutDocument;
}

FilterList& FiltersOf(Document* doc)
{
    static PerDocument<FilterList> perDocument;
    if (doc == nullptr)
        doc = DocumentManager::Get().Current();
    return doc != nullptr ? perDocument.Get(*doc) : FiltersWithoutDocument();
}

}  // namespace

Status AddSelectionFilter(SelectionFilter* filter, Document* doc)
{
    if (filter == nullptr)
        return Status::InvalidInput;
    FilterList& list = FiltersOf(doc);
    if (std::find(list.begin(), list.end(), filter) != list.end())
        return Status::DuplicateKey;
    list.push_back(filter);
    return Status::Ok;
}

Status RemoveSelectionFilter(SelectionFilter* filter, Document* doc)
{
    FilterList& list = FiltersOf(doc);
    auto it = std::find(list.begin(), list.end(), filter);
    if (it == list.end())
        return Status::KeyNotFound;
    list.erase(it);
    return Status::Ok;
}

std::size_t RemoveSelectionFiltersOf(ModuleHandle module)
{
    if (!module)
        return 0;
    const auto ofModule = [&](SelectionFilter* f) { return ModuleOfClass(*f) == module; };
    std::size_t removed = std::erase_if(FiltersWithoutDocument(), ofModule);
    for (Document* doc : DocumentManager::Get().All())
        removed += std::erase_if(FiltersOf(doc), ofModule);
    return removed;
}

std::vector<SelectionFilter*> CurrentSelectionFilters()
{
    return FiltersOf(nullptr);
}

CodedList PickDataOf(const SelectionItem& item)
{
    CodedList data{{rt::kListBegin, {}},
                   {rt::kShort, static_cast<std::int16_t>(item.method)},
                   {rt::kEntityName, item.entity},
                   {rt::kShort, static_cast<std::int16_t>(item.marker)}};
    if (!item.points.empty()) {
        const Vector3d target = ViewTargetOffset();
        data.push_back({rt::kListBegin, {}});
        for (const Point3d& p : item.points)
            data.push_back({rt::kPoint3d, p - target});
        data.push_back({rt::kListEnd, {}});
    }
    data.push_back({rt::kListEnd, {}});
    return data;
}

}  // namespace host

void host::state::ResetSelectionFilters()
{
    FiltersWithoutDocument().clear();
}

void host::RequestCrossingSelection(const Point3d& first, const Point3d& second)
{
    InputQueue::Get().PushFront({AreaSelection{AreaKind::Crossing, {first, second}}}, {});
}
