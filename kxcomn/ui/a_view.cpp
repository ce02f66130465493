// The merged attribute view of several entities and its write-back.
#include "kxcomn/ui/a_view.h"

#include "hostutil/commands_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/ui/attribute_size_rebuild.h"
#include "kxcomn/ui/in_place_editors.h"

#include "host/base/numbers.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <cmath>

namespace {

// The start height every CAView remembers; main thread only.
double g_rememberedHeightMm = 0.0;

double StartHeightOf(host::ObjectId entity)
{
    CAttributeData data;
    return host::WtoF(data.GetValueAttID(entity, kxcomn::kHeightId));
}

// The width and height items of a part's record, as the bar reads and writes them.
struct SizeChange {
    host::ObjectId part;
    std::wstring width;   // S121
    std::wstring height;  // S122
};

// The value of the record's item: the field after "<ID>|"; empty without the item.
std::wstring ItemValue(const host::StringList& record, const wchar_t* item)
{
    std::wstring element;
    if (CAttributeData().GetAtAtt(&record, item, element) != 0)
        return {};
    // With S121|900|x the first bar is at 4, so from is 5; the next bar is at 8 and three
    // characters, 900, are taken. Without a second bar the count is huge and substr stops at the
    // end of the element.
    const std::size_t from = element.find(L'|') + 1;
    return element.substr(from, element.find(L'|', from) - from);
}

SizeChange SizeOf(host::ObjectId part, const host::StringList& record)
{
    return {part, ItemValue(record, L"S121|"), ItemValue(record, L"S122|")};
}

// Used in both directions: OnUpdateAttributes puts the old sizes back into a record it is about to
// write, and WriteSize puts the new ones in.
void RestoreSize(host::StringList& record, const SizeChange& size)
{
    CAttributeData data;
    (void)data.SetAtAtt(&record, L"S121|", size.width);
    (void)data.SetAtAtt(&record, L"S122|", size.height);
}

// Without a rebuild for the part the new sizes go to its record alone, as any other item.
void WriteSize(const SizeChange& size)
{
    // Reads the record again, because OnUpdateAttributes has by now written the other changed
    // items to it and an earlier copy could undo them.
    host::StringList record;
    if (hostutil::ReadXDataStrings(size.part, kxcomn::kAttributeApp, record) !=
        hostutil::XDataRead::Found)
        return;
    RestoreSize(record, size);
    (void)hostutil::WriteXDataStrings(size.part, kxcomn::kAttributeApp, record);
}

bool IdListHolds(const host::StringList* idList, const std::wstring& id)
{
    if (idList == nullptr)
        return false;
    for (const std::wstring& listed : *idList)
        if (host::EqualCaseless(listed, id))
            return true;
    return false;
}

}  // namespace

kxcomn::AttributeTables CAView::m_itemTables;

CAView::CAView() = default;
CAView::~CAView() = default;

kxcomn::AttributeTables& CAView::Tables() const
{
    return m_itemTables;
}

double CAView::RememberedHeight()
{
    return g_rememberedHeightMm;
}

void CAView::SetRememberedHeight(double heightMm)
{
    g_rememberedHeightMm = heightMm;
}

host::LResult CAView::OnMessage(host::Message& m)
{
    if (m.id == kxcomn::kValueConfirmedMessage)
        return OnSelChangeList();
    if (m.id == host::msg::kCommand &&
        host::LowWord(m.wParam) == kxcomn::kUpdateAttributesCommand) {
        OnUpdateAttributes();
        return 0;
    }
    return AttributeListView::OnMessage(m);
}

void CAView::AddListView(host::ObjectIdList ids, const host::StringList* idList)
{
    m_entityIds = std::move(ids);
    m_singleId = host::ObjectId{};

    CAttributeData data;
    // Heights are compared as text, so 2400 and 2400.0 count as different. When all texts agree
    // the last height stands for the set; a mismatch or an empty set remembers 0.
    m_sameHeight = true;
    std::wstring firstText;
    double lastHeight = 0.0;
    for (std::size_t i = 0; i < m_entityIds.size(); ++i) {
        const std::wstring text = data.GetValueAttID(m_entityIds[i], kxcomn::kHeightId);
        if (i == 0)
            firstText = text;
        else if (text != firstText)
            m_sameHeight = false;
        lastHeight = host::WtoF(text);
    }
    g_rememberedHeightMm = m_sameHeight && !m_entityIds.empty() ? lastHeight : 0.0;

    ResetContent();
    m_records.clear();
    // Built aside and moved into m_records at the end: an item string that is too short throws
    // while it is split, and m_records then stays empty instead of half filled.
    std::vector<MergedRecord> merged;
    for (const host::ObjectId& entity : m_entityIds) {
        host::StringList record;
        if (hostutil::ReadXDataStrings(entity, kxcomn::kAttributeApp, record) !=
                hostutil::XDataRead::Found ||
            record.size() <= 1)
            continue;
        for (std::size_t e = 1; e < record.size(); ++e) {
            host::StringList fields = kxcomn::SplitAttributeItem(record[e]);
            // The ID match is exact here, case included, unlike the look-up in idList. The same ID
            // twice in one entity is merged as well.
            auto same = std::find_if(merged.begin(), merged.end(), [&](const MergedRecord& r) {
                return r.fields[kxcomn::kAttId] == fields[kxcomn::kAttId];
            });
            if (same != merged.end()) {
                // Once set, the mark stays: for the values A, B, A the second entity sets it, and
                // the third value differs from the mark, which is then set again.
                if (same->fields[kxcomn::kAttValue] != fields[kxcomn::kAttValue])
                    same->fields[kxcomn::kAttValue] = kxcomn::kVariousValue;
                continue;
            }
            MergedRecord added;
            added.inList = IdListHolds(idList, fields[kxcomn::kAttId]);
            // Cuts the element to fields 0 to 6 so that the title pushed next lands at index 7,
            // however many fields the element had.
            fields.resize(kxcomn::kAttMinFields);
            fields.push_back(kxcomn::TitleOf(Tables().titles, fields[kxcomn::kAttId]));
            added.fields = std::move(fields);
            merged.push_back(std::move(added));
        }
    }
    m_records = std::move(merged);

    std::vector<host::StringList> shown;
    for (const MergedRecord& record : m_records)
        shown.push_back(record.fields);
    kxcomn::PropertyCategoryDescriptor category{kxcomn::LoadText(kxcomn::res::kCommonCategory),
                                                DescriptorsOf(shown, true)};
    Manager().AddCategoryFromDescriptors(category, 1);
    List().SetItemManager(&Manager());
}

void CAView::AddListView(host::ObjectId entity, const host::StringList* idList)
{
    (void)idList;  // every displayed item goes to 共通 here
    m_entityIds.clear();
    m_singleId = entity;
    m_records.clear();
    g_rememberedHeightMm = StartHeightOf(entity);
    ResetContent();
    const auto records = EntityItems(entity);
    // No value means the entity could not be read, and the list stays empty without a manager. An
    // entity without items gives an empty vector instead and goes on to an empty category.
    if (!records)
        return;
    kxcomn::PropertyCategoryDescriptor category{kxcomn::LoadText(kxcomn::res::kCommonCategory),
                                                DescriptorsOf(*records)};
    Manager().AddCategoryFromDescriptors(category, 1);
    List().SetItemManager(&Manager());
}

int CAView::OnSelChangeList()
{
    CPropertyItem* item = List().ItemAt(List().CurrentRow());
    if (item == nullptr || item->GetName().empty())
        return 1;
    const std::wstring newText = item->ValueText();
    const std::wstring id = kxcomn::AttributeIdOfName(item->GetName());
    auto record = std::find_if(m_records.begin(), m_records.end(), [&](const MergedRecord& r) {
        return r.fields[kxcomn::kAttId] == id;
    });
    if (record == m_records.end())
        return 1;
    std::wstring oldText = record->fields[kxcomn::kAttValue];
    // A type 9 item is shown as the text its stored code has in the parameter table, so the code
    // is translated first; compared raw, an unchanged choice would look modified.
    if (host::WtoI(record->fields[kxcomn::kAttType]) == 9)
        oldText = kxcomn::ParameterText(Tables().parameters, id, oldText);
    if (newText != oldText)
        item->SetModified(true);
    OnUpdateAttributes();
    return 1;
}

void CAView::OnUpdateAttributes()
{
    host::StringList names, values;
    GetAttAll(names, values);
    // Read before the lock is taken and before an entity is touched, so a failure here leaves the
    // drawing as it was.
    auto parameters = kxcomn::ReadParameterTableForWrite();
    if (!parameters)
        return;
    const kxcomn::AttributeChanges changes =
        kxcomn::BuildAttributeChanges(names, values, *parameters);
    kxcomn::FreeRows(*parameters);

    // The single ID decides the mode, since m_entityIds may also hold that entity once the section
    // command has been queued.
    const host::ObjectIdList targets =
        m_singleId.IsNull() ? m_entityIds : host::ObjectIdList{m_singleId};
    double heightMm = 0.0;
    std::vector<SizeChange> resized;
    {
        // The inner scope ends the lock before the rebuilds and the queued command below run.
        kxcomn::CurrentDocumentWriteLock lock;
        for (const host::ObjectId& target : targets) {
            if (layerLockState(target) != 0)
                continue;
            host::StringList record;
            if (hostutil::ReadXDataStrings(target, kxcomn::kAttributeApp, record) !=
                hostutil::XDataRead::Found)
                continue;
            // The sizes are taken on both sides of the change because changes covers all items at
            // once. If the width goes from 450 to 600, 600 goes to resized and the record is
            // written with 450 and its other new values.
            const SizeChange before = SizeOf(target, record);
            kxcomn::ApplyAttributeChanges(record, changes);
            const SizeChange after = SizeOf(target, record);
            // A new width or height is the rebuild's to write, with the part redrawn to it.
            if (after.width != before.width || after.height != before.height) {
                resized.push_back(after);
                RestoreSize(record, before);
            }
            (void)hostutil::WriteXDataStrings(target, kxcomn::kAttributeApp, record);
            // Read back after the write, so it is the stored height; with several targets the last
            // one written counts.
            heightMm = StartHeightOf(target);
        }
    }
    for (const SizeChange& size : resized)
        if (!kxcomn::RebuildAtAttributeSize(size.part, size.width, size.height))
            WriteSize(size);
    // Compared with the height from before the write, so g_rememberedHeightMm must not be updated
    // until after this test.
    const bool moved = std::isnan(heightMm) || heightMm != g_rememberedHeightMm;
    if (moved && m_sameHeight) {
        // The queued command reads its entities from m_entityIds, which single mode leaves empty.
        if (m_entityIds.empty())
            m_entityIds.push_back(m_singleId);
        (void)hostutil::SendCommandLine(kxcomn::kAttributeSectionCommand, true, false, true);
    }
    g_rememberedHeightMm = heightMm;
}

bool CAView::IsUpdateEnable(const std::wstring& item)
{
    return kxcomn::IsWritableItem(item);
}

std::wstring CAView::GetAttDetails(const std::wstring& item, int n)
{
    return kxcomn::AttributeDetail(item, n);
}

bool CAView::GetAttIDCode(std::wstring& code, const kxcomn::StringListArray& parameters,
                          const std::wstring& id, const std::wstring& shownText)
{
    return kxcomn::FindAttributeCode(code, parameters, id, shownText);
}

int CAView::layerLockState(host::ObjectId entity) const
{
    return kxcomn::LayerLockStateOf(entity, Handle());
}

void CAView::SetValue(const std::wstring& id, const std::wstring& value)
{
    // The bar ends the key, so setting S12 does not reach S121. OnUpdateAttributes is not called
    // here, so this method itself starts no write-back.
    if (Manager().SetValueByKey(id + L"|", value))
        List().RedrawValues();
}
