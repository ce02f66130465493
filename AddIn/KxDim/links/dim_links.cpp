#include "AddIn/KxDim/links/dim_links.h"

#include "AddIn/shared/xdata_strings.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"

namespace kxdim {

namespace {

host::Database* DrawingOf(host::ObjectId object)
{
    if (!object.IsNull())
        if (host::Database* db = object.GetDatabase())
            return db;
    return host::WorkingDatabase();
}

// Appends the dimension to the object's purged list; its handle text for the dimension's record.
std::wstring AppendToList(host::ObjectId object, const std::wstring& dimensionHandle)
{
    host::StringList list = PurgedList(DimensionRecord(object));
    list.push_back(dimensionHandle);
    (void)kxaddin::WriteXDataStrings(object, list, kDimensionApp);
    return HandleTextOf(object);
}

}  // namespace

host::StringList DimensionRecord(host::ObjectId object)
{
    host::StringList strings;
    if (!kxaddin::ReadXDataStrings(object, kDimensionApp, strings))
        strings.clear();
    return strings;
}

host::ObjectId ObjectOfHandleText(const std::wstring& handleText)
{
    const auto handle = host::Handle::FromText(handleText);
    host::Database* db = host::WorkingDatabase();
    if (!handle || db == nullptr)
        return {};
    const host::ObjectId id = db->IdFromHandle(*handle).ValueOr(host::ObjectId{});
    if (id.IsNull() || !db->OpenForRead<host::DbObject>(id))
        return {};
    return id;
}

std::wstring HandleTextOf(host::ObjectId object)
{
    host::Database* db = DrawingOf(object);
    if (object.IsNull() || db == nullptr || !db->OpenForRead<host::DbObject>(object))
        return {};
    return object.GetHandle().ToText();
}

host::StringList PurgedList(const host::StringList& handles)
{
    host::StringList kept;
    for (const std::wstring& handle : handles)
        if (!ObjectOfHandleText(handle).IsNull())
            kept.push_back(handle);
    return kept;
}

void LinkDimension(host::ObjectId dimension, host::ObjectId first, host::ObjectId second)
{
    const std::wstring dimensionHandle = HandleTextOf(dimension);
    host::StringList measured;
    for (host::ObjectId object : {first, second})
        if (!object.IsNull())
            measured.push_back(AppendToList(object, dimensionHandle));
    if (!measured.empty())
        (void)kxaddin::WriteXDataStrings(dimension, measured, kDimensionApp);
}

void DimHandle_Command()
{
    const host::CodedList filter{{-3, std::wstring(kDimensionApp)}};
    auto selection = host::SelectionSet::Select(L"", &filter);
    if (!selection)
        return;
    const host::ObjectIdList picked = selection->Ids();
    if (picked.empty())
        return;
    const host::StringList record = DimensionRecord(picked.front());
    if (record.empty())
        return;
    host::ObjectIdList named;
    for (const std::wstring& handle : record)
        if (const host::ObjectId id = ObjectOfHandleText(handle); !id.IsNull())
            named.push_back(id);
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->SetPickFirst(named);
}

}  // namespace kxdim
