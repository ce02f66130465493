// The attribute views of one entity or one attribute table.
#include "kxcomn/ui/att_view.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/tables.h"

#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <stdexcept>

namespace kxcomn {
namespace {

// The category the attribute views show a table in.
constexpr const wchar_t* kTableCategory = L"属性情報";

// An item string from fields 2 to 8 (counted from 0) of a table row, field 2 being the ID and
// field 8 ending the string without a "|".
std::wstring ItemOfTableRow(const host::StringList& row)
{
    if (row.size() < 9)
        throw std::invalid_argument("attribute table row with fewer than nine fields");
    std::wstring item;
    // Joins seven fields with six bars, for example S401|a|b|c|d|e|f, the least number of fields
    // SplitAttributeItem accepts.
    for (int field = 2; field <= 8; ++field) {
        item += row[field];
        if (field < 8)
            item += L'|';
    }
    return item;
}

bool InIdList(const host::StringList* idList, const std::wstring& id)
{
    // Without a list CAttView shows none of the entity's items and CAttView_KX puts them all under
    // the general category.
    if (idList == nullptr)
        return false;
    for (const std::wstring& listed : *idList)
        if (host::EqualCaseless(listed, id))
            return true;
    return false;
}

}  // namespace

AttributeListView::~AttributeListView() = default;

host::LResult AttributeListView::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCreate: {
            // The base class comes first; a -1 from it or from OnCreate is passed on and ends the
            // creation of the window.
            const host::LResult created = host::View::OnMessage(m);
            if (created == -1)
                return -1;
            return OnCreate();
        }
        case host::msg::kSize: {
            const host::LResult result = host::View::OnMessage(m);
            OnSize(static_cast<std::int16_t>(host::LowWord(m.lParam)),
                   static_cast<std::int16_t>(host::HighWord(m.lParam)));
            return result;
        }
        case host::msg::kContextMenu:
            return 0;
        default:
            return host::View::OnMessage(m);
    }
}

// The list starts with an empty rectangle and gets its place from the size message. A failed table
// load does not stop creation, as its result is dropped.
int AttributeListView::OnCreate()
{
    if (!m_list.Create({.className = L"ListBox",
                        .style = kPropertyListStyle,
                        .rect = {},
                        .parent = Handle(),
                        .id = kPropertyListControlId}))
        return -1;
    (void)LoadEmptyAttributeTables(Tables());
    return 0;
}

void AttributeListView::OnSize(int widthPx, int heightPx)
{
    // While the list does not exist yet there is nothing to place, so a size message handled
    // before OnCreate has no effect here.
    if (m_list.Handle().IsNull())
        return;
    // A view of 200 by 300 gives -1, -1, 199, 299: the list keeps the view's size but is shifted
    // one pixel up and left.
    m_list.Handle().Place({-1, -1, -1 + widthPx, -1 + heightPx});
    m_list.Handle().Show(host::ShowCommand::Show);
    m_list.RedrawValues();
}

void AttributeListView::ResetContent()
{
    // The list is emptied and detached from the manager before the manager drops its categories,
    // so it does not refer to items that are gone. Callers fill the manager and attach it again as
    // their last step.
    m_list.ResetList();
    m_list.SetShowCategories(ShowsCategories());
    m_list.SetItemManager(nullptr);
    m_manager.RemoveAllCategories();
}

std::vector<host::StringList> AttributeListView::SplitWithTitles(
    const host::StringList& items) const
{
    std::vector<host::StringList> records;
    records.reserve(items.size());
    for (const std::wstring& item : items) {
        host::StringList fields = SplitAttributeItem(item);
        fields.push_back(TitleOf(Tables().titles, fields[kAttId]));
        records.push_back(std::move(fields));
    }
    return records;
}

std::vector<PropertyItemDescriptor> AttributeListView::DescriptorsOf(
    const std::vector<host::StringList>& records, bool various) const
{
    std::vector<PropertyItemDescriptor> descriptors;
    // Records without a descriptor are left out, so the result can be shorter than records and the
    // indexes of the two need not match.
    for (const host::StringList& record : records)
        if (auto descriptor = AttributeDescriptor(record, Tables().parameters, various))
            descriptors.push_back(std::move(*descriptor));
    return descriptors;
}

std::optional<std::vector<host::StringList>> AttributeListView::EntityItems(
    host::ObjectId entity) const
{
    host::StringList record;
    const hostutil::XDataRead read = hostutil::ReadXDataStrings(entity, kAttributeApp, record);
    // Only an unreadable entity gives no value. One without a record, or with just the header,
    // gives an empty vector, and callers then still add their category.
    if (read == hostutil::XDataRead::Unreadable)
        return std::nullopt;
    if (record.size() <= 1)
        return std::vector<host::StringList>{};
    // The header is not an item string and must not be split as one.
    record.erase(record.begin());
    return SplitWithTitles(record);
}

void AttributeListView::AddGrid(const std::wstring& path, const host::StringList* rows)
{
    // Clearing first means that an early return or an exception below leaves an empty list.
    ResetContent();
    host::StringList items;
    if (rows != nullptr) {
        items = *rows;
    } else {
        auto table = ReadTable(path, 0, ColumnSelection(), L'|');
        if (!table || table->empty())
            return;
        // All rows are converted before the manager is filled, so one short row means that none
        // are shown.
        for (const host::StringList& row : *table)
            items.push_back(ItemOfTableRow(row));
    }
    PropertyCategoryDescriptor category{kTableCategory, DescriptorsOf(SplitWithTitles(items))};
    m_manager.AddCategoryFromDescriptors(category, 1);
    m_list.SetItemManager(&m_manager);
}

void AttributeListView::GetAttAll(host::StringList& names, host::StringList& values) const
{
    m_manager.GetAll(names, values);
}

int AttributeListView::GetAttSel(host::StringList& names, host::StringList& values) const
{
    const CPropertyItem* item = m_list.ItemAt(m_list.CurrentRow());
    if (item == nullptr || dynamic_cast<const CPropertyItemCategory*>(item) != nullptr)
        return -1;
    std::wstring value;
    // The value comes from the manager by the item's id, which is why ids have to be unique across
    // the categories.
    m_manager.FindValueById(item->GetId(), value);
    names.push_back(item->GetName());
    values.push_back(value);
    return 0;
}

}  // namespace kxcomn

// Separate tables for the two classes; the virtual Tables() picks the right ones while the shared
// code in the base class loads and reads them.
kxcomn::AttributeTables CAttView::m_itemTables;
kxcomn::AttributeTables CAttView_KX::m_itemTables;

CAttView::CAttView() = default;
CAttView::~CAttView() = default;

kxcomn::AttributeTables& CAttView::Tables() const
{
    return m_itemTables;
}

void CAttView::AddListView(host::ObjectId entity, const host::StringList* idList)
{
    ResetContent();
    const auto records = EntityItems(entity);
    if (!records)
        return;
    std::vector<host::StringList> common;
    for (const host::StringList& record : *records)
        if (kxcomn::InIdList(idList, record[kxcomn::kAttId]))
            common.push_back(record);
    kxcomn::PropertyCategoryDescriptor category{kxcomn::LoadText(kxcomn::res::kCommonCategory),
                                                DescriptorsOf(common)};
    Manager().AddCategoryFromDescriptors(category, 1);
    List().SetItemManager(&Manager());
}

void CAttView::SetValue(const std::wstring& id, const std::wstring& value)
{
    // The bar keeps S12 from matching S121; without a match there is no repaint.
    if (Manager().SetValueByKey(id + L"|", value))
        List().RedrawValues();
}

CAttView_KX::CAttView_KX() = default;
CAttView_KX::~CAttView_KX() = default;

kxcomn::AttributeTables& CAttView_KX::Tables() const
{
    return m_itemTables;
}

void CAttView_KX::AddListView(host::ObjectId entity, const host::StringList* idList)
{
    ResetContent();
    const auto records = EntityItems(entity);
    if (!records)
        return;
    std::vector<host::StringList> common, general;
    for (const host::StringList& record : *records)
        (kxcomn::InIdList(idList, record[kxcomn::kAttId]) ? common : general).push_back(record);
    kxcomn::PropertyCategoryDescriptor first{kxcomn::LoadText(kxcomn::res::kCommonCategory),
                                             DescriptorsOf(common)};
    kxcomn::PropertyCategoryDescriptor second{kxcomn::LoadText(kxcomn::res::kGeneralCategory),
                                              DescriptorsOf(general)};
    // The second category's ids continue from the result of the first call, so the two calls must
    // keep this order for ids to match rows.
    const int next = Manager().AddCategoryFromDescriptors(first, 1);
    Manager().AddCategoryFromDescriptors(second, next + 1);
    List().SetItemManager(&Manager());
}
