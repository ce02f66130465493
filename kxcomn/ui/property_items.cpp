// Property items, categories and the item managers: values, look-ups, painting and the choice of
// in-place editor for each kind of item.
#include "kxcomn/ui/property_items.h"

#include "kxcomn/ui/in_place_editors.h"
#include "kxcomn/ui/property_list_ctrl.h"

#include "host/ui/canvas.h"

namespace {

// The kind digit attribute items begin their names with: "0" a plain value.
constexpr wchar_t kPlainValueKindDigit = L'0';

}  // namespace

// ---- CPropertyItem

CPropertyItem::CPropertyItem(std::wstring name) : m_name(std::move(name)) {}

CPropertyItem::~CPropertyItem() = default;

std::wstring CPropertyItem::DisplayName() const
{
    const auto bar = m_name.find(L'|');
    return bar == std::wstring::npos ? m_name : m_name.substr(bar + 1);
}

bool CPropertyItem::SetShown(bool shown)
{
    const bool changed = m_shown != shown;
    m_shown = shown;
    return changed;
}

std::uint32_t CPropertyItem::ValueColour() const
{
    if (!m_editable)
        return kxcomn::kReadOnlyValueColour;
    return m_modified ? kxcomn::kModifiedValueColour : m_colour;
}

std::wstring CPropertyItem::ValueText() const
{
    return {};
}

void CPropertyItem::PaintValue(host::Canvas&, const host::RectPx&) const {}

void CPropertyItem::OpenEditor(CPropertyListCtrl&, const host::RectPx&,
                               std::unique_ptr<host::Window>& editor)
{
    editor.reset();
}

void CPropertyItem::ReadEditor(host::Window&) {}

void CPropertyItem::PaintValueText(host::Canvas& canvas, const host::RectPx& valueRect,
                                   const std::wstring& text) const
{
    const host::Rgb previous = canvas.SetTextRgb(host::RgbFromValue(ValueColour()));
    host::RectPx box = valueRect;
    canvas.DrawTextIn(box, text,
                      host::text_flag::kSingleLine | host::text_flag::kVCenter |
                          host::text_flag::kLeft | host::text_flag::kNoPrefix);
    canvas.SetTextRgb(previous);
}

// ---- CPropertyItemString

CPropertyItemString::CPropertyItemString(std::wstring name, std::wstring value)
    : CPropertyItem(std::move(name)), m_value(std::move(value))
{
}

CPropertyItemString::~CPropertyItemString() = default;

std::wstring CPropertyItemString::ValueText() const
{
    return m_value;
}

void CPropertyItemString::PaintValue(host::Canvas& canvas, const host::RectPx& valueRect) const
{
    PaintValueText(canvas, valueRect, m_value);
}

void CPropertyItemString::OpenEditor(CPropertyListCtrl& list, const host::RectPx& valueRect,
                                     std::unique_ptr<host::Window>& editor)
{
    if (auto* edit = dynamic_cast<CInPlaceEditPropItemString*>(editor.get())) {
        edit->MoveValueEdit(valueRect);
        edit->SetValueText(m_value);
        return;
    }
    editor.reset();
    auto edit = CInPlaceEditPropItemString::CreateValueEdit(m_value, list.Handle(), valueRect);
    if (edit)
        edit->SetValueText(m_value);
    editor = std::move(edit);
}

void CPropertyItemString::ReadEditor(host::Window& editor)
{
    // Only an edit box holds a text value; a drop-down left over a shifted row holds none.
    if (dynamic_cast<CInPlaceEditImp*>(&editor) != nullptr)
        m_value = editor.Handle().Text();
}

// ---- CPropertyItemList

CPropertyItemList::CPropertyItemList(std::wstring name) : CPropertyItem(std::move(name)) {}

CPropertyItemList::~CPropertyItemList() = default;

std::optional<std::wstring> CPropertyItemList::ChoiceText(int) const
{
    return std::nullopt;
}

std::wstring CPropertyItemList::ValueText() const
{
    return ChoiceText(m_index).value_or(std::wstring());
}

void CPropertyItemList::PaintValue(host::Canvas& canvas, const host::RectPx& valueRect) const
{
    if (const auto text = ChoiceText(m_index))
        PaintValueText(canvas, valueRect, *text);
}

void CPropertyItemList::OpenEditor(CPropertyListCtrl& list, const host::RectPx& valueRect,
                                   std::unique_ptr<host::Window>& editor)
{
    auto* dropDown = dynamic_cast<CInPlaceComboBoxImp*>(editor.get());
    if (dropDown != nullptr) {
        dropDown->MoveDropDown(valueRect);
        dropDown->ResetChoices();
    } else {
        editor.reset();
        auto created = CInPlaceComboBoxImp::CreateDropDown(list.Handle(), valueRect);
        dropDown = created.get();
        editor = std::move(created);
        if (dropDown == nullptr)
            return;
    }
    for (int i = 0;; ++i) {
        const auto text = ChoiceText(i);
        if (!text)
            break;
        dropDown->AddChoice(*text, 0);
    }
    dropDown->SelectChoice(m_index, false);  // -1, nothing selected, past the last choice
    dropDown->FitChoiceHeight();
}

void CPropertyItemList::ReadEditor(host::Window& editor)
{
    if (const auto* dropDown = dynamic_cast<const CInPlaceComboBoxImp*>(&editor))
        m_index = dropDown->CurrentIndex();
}

// ---- CPropertyItemArray

CPropertyItemArray::CPropertyItemArray(std::wstring name, host::StringList choices)
    : CPropertyItemList(std::move(name)), m_choices(std::move(choices))
{
}

CPropertyItemArray::~CPropertyItemArray() = default;

std::optional<std::wstring> CPropertyItemArray::ChoiceText(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_choices.size()))
        return std::nullopt;
    return m_choices[static_cast<std::size_t>(index)];
}

// ---- CPropertyItemCategory

CPropertyItemCategory::CPropertyItemCategory(std::wstring name) : CPropertyItem(std::move(name)) {}

CPropertyItemCategory::~CPropertyItemCategory() = default;

CPropertyItem& CPropertyItemCategory::AddItem(std::unique_ptr<CPropertyItem> item)
{
    return m_items.AddTail(std::move(item));
}

int CPropertyItemCategory::ShownItemCount() const
{
    int count = 0;
    for (const CPropertyItem& item : m_items)
        count += item.IsShown() ? 1 : 0;
    return count;
}

// ---- CPropertyItemManager

CPropertyItemManager::CPropertyItemManager() = default;

CPropertyItemManager::~CPropertyItemManager() = default;

void CPropertyItemManager::OnItemChanged(CPropertyItem&, CPropertyListCtrl&, int) {}

CPropertyItemCategory& CPropertyItemManager::AddCategory(std::wstring name)
{
    return m_categories.AddTail(std::make_unique<CPropertyItemCategory>(std::move(name)));
}

void CPropertyItemManager::RemoveAllCategories()
{
    m_categories.RemoveAll();
}

void CPropertyItemManager::GetAll(host::StringList& names, host::StringList& values) const
{
    for (const CPropertyItemCategory& category : m_categories) {
        for (const CPropertyItem& item : category.GetItems()) {
            names.push_back(item.GetName());
            std::wstring value;
            if (dynamic_cast<const CPropertyItemList*>(&item) != nullptr) {
                value = item.ValueText();
            } else if (dynamic_cast<const CPropertyItemString*>(&item) != nullptr &&
                       !item.GetName().empty() && item.GetName().front() == kPlainValueKindDigit) {
                value = item.ValueText();
            }
            values.push_back(std::move(value));
        }
    }
}

CPropertyItem* CPropertyItemManager::FindItemById(int id) const
{
    for (const CPropertyItemCategory& category : m_categories) {
        for (CPropertyItem& item : category.GetItems()) {
            if (item.GetId() == id)
                return &item;
        }
    }
    return nullptr;
}

bool CPropertyItemManager::FindNameById(int id, std::wstring& name) const
{
    const CPropertyItem* item = FindItemById(id);
    if (item == nullptr)
        return false;
    name = item->GetName();
    return true;
}

bool CPropertyItemManager::FindValueById(int id, std::wstring& value) const
{
    const CPropertyItem* item = FindItemById(id);
    if (item == nullptr)
        return false;
    value = item->ValueText();
    return true;
}

bool CPropertyItemManager::SetValueByKey(std::wstring_view key, const std::wstring& value)
{
    bool any = false;
    for (const CPropertyItemCategory& category : m_categories) {
        for (CPropertyItem& item : category.GetItems()) {
            if (item.GetName().find(key) == std::wstring::npos)
                continue;
            if (auto* text = dynamic_cast<CPropertyItemString*>(&item)) {
                text->SetValue(value);
                any = true;
            } else if (auto* list = dynamic_cast<CPropertyItemList*>(&item)) {
                // The scan ends at the first missing or empty choice text.
                for (int i = 0;; ++i) {
                    const auto choice = list->ChoiceText(i);
                    if (!choice || choice->empty())
                        break;
                    if (*choice == value) {
                        list->SetIndex(i);
                        any = true;
                        break;
                    }
                }
            }
            break;  // one item per category
        }
    }
    return any;
}

// ---- CMyStaticPropertyItemManager

CMyStaticPropertyItemManager::CMyStaticPropertyItemManager() = default;

CMyStaticPropertyItemManager::~CMyStaticPropertyItemManager() = default;

namespace {

std::unique_ptr<CPropertyItem> MakeItemFromDescriptor(
    const kxcomn::PropertyItemDescriptor& descriptor)
{
    if (descriptor.choices.empty())
        return std::make_unique<CPropertyItemString>(descriptor.name, descriptor.value);
    auto array = std::make_unique<CPropertyItemArray>(descriptor.name, descriptor.choices);
    int index = 0;
    const int count = static_cast<int>(descriptor.choices.size());
    while (
        index < count &&
        !host::EqualCaseless(descriptor.choices[static_cast<std::size_t>(index)], descriptor.value))
        ++index;
    array->SetIndex(index);  // the number of choices when the value is none of them
    return array;
}

}  // namespace

int CMyStaticPropertyItemManager::AddCategoryFromDescriptors(
    const kxcomn::PropertyCategoryDescriptor& category, int firstId)
{
    CPropertyItemCategory& added = AddCategory(category.name);
    added.SetShown(true);
    int id = firstId;
    for (const kxcomn::PropertyItemDescriptor& descriptor : category.items) {
        std::unique_ptr<CPropertyItem> item = MakeItemFromDescriptor(descriptor);
        item->SetShown(true);
        item->SetId(id++);
        item->SetEditable(descriptor.editable);
        item->SetColour(descriptor.colour);
        added.AddItem(std::move(item));
    }
    return id;
}

namespace {

// Which record field each of the exchanged ids carries.
enum class RecordField { Text1, Text2, Flag, Text3, Number1 };

struct ExchangedItem {
    int id;
    RecordField field;
};

constexpr ExchangedItem kExchangedItems[] = {
    {1, RecordField::Text1}, {2, RecordField::Text2},   {3, RecordField::Flag},
    {4, RecordField::Text3}, {5, RecordField::Number1},
};

std::wstring* RecordText(CMyData& record, RecordField field)
{
    switch (field) {
        case RecordField::Text1:
            return &record.m_text1;
        case RecordField::Text2:
            return &record.m_text2;
        case RecordField::Text3:
            return &record.m_text3;
        default:
            return nullptr;
    }
}

std::int32_t* RecordNumber(CMyData& record, RecordField field)
{
    switch (field) {
        case RecordField::Flag:
            return &record.m_flag;
        case RecordField::Number1:
            return &record.m_number1;
        default:
            return nullptr;
    }
}

// The exchanged field of an item's id; null for the ids outside the exchange.
const ExchangedItem* ExchangeOf(const CPropertyItem& item)
{
    for (const ExchangedItem& exchanged : kExchangedItems) {
        if (exchanged.id == item.GetId())
            return &exchanged;
    }
    return nullptr;
}

}  // namespace

bool CMyStaticPropertyItemManager::LoadFromRecord(const CMyData& record)
{
    CMyData source = record;
    for (const CPropertyItemCategory& category : GetCategories()) {
        for (CPropertyItem& item : category.GetItems()) {
            const ExchangedItem* exchanged = ExchangeOf(item);
            if (exchanged == nullptr)
                continue;
            if (auto* text = dynamic_cast<CPropertyItemString*>(&item)) {
                if (const std::wstring* field = RecordText(source, exchanged->field))
                    text->SetValue(*field);
            } else if (auto* list = dynamic_cast<CPropertyItemList*>(&item)) {
                if (const std::int32_t* field = RecordNumber(source, exchanged->field))
                    list->SetIndex(*field);
            }
        }
    }
    return true;
}

bool CMyStaticPropertyItemManager::SaveToRecord(CMyData& record) const
{
    for (const CPropertyItemCategory& category : GetCategories()) {
        for (const CPropertyItem& item : category.GetItems()) {
            const ExchangedItem* exchanged = ExchangeOf(item);
            if (exchanged == nullptr)
                continue;
            if (const auto* text = dynamic_cast<const CPropertyItemString*>(&item)) {
                if (std::wstring* field = RecordText(record, exchanged->field))
                    *field = text->GetValue();
            } else if (const auto* list = dynamic_cast<const CPropertyItemList*>(&item)) {
                // The flag is a yes/no: any choice but the first counts as yes.
                if (std::int32_t* field = RecordNumber(record, exchanged->field))
                    *field = exchanged->field == RecordField::Flag ? (list->GetIndex() != 0 ? 1 : 0)
                                                                   : list->GetIndex();
            }
        }
    }
    return true;
}
