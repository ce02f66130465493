// Item strings, ID tables, descriptors and write-back changes shared by the attribute windows.
#include "kxcomn/ui/attribute_items.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_id_tables.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

#include <stdexcept>

namespace kxcomn {
namespace {

// Converts attribute items both ways between record strings and property rows. Going in,
// SplitAttributeItem cuts an item string and AttributeDescriptor joins it with the parameter rows,
// packing a kind digit, the ID and the title into the descriptor's name. Coming back,
// BuildAttributeChanges takes kind and ID out of that name and turns the shown text into a code,
// and ApplyAttributeChanges puts the results into a raw record list. The name format is therefore
// a contract between the two directions. The rest loads the two tables, checks layer locks and
// holds the document lock.
constexpr const wchar_t* kS501 = L"S501";

// Reads one table of the standard-parts folder into rows when they are empty.
void FillWhenEmpty(StringListArray& rows, const std::wstring& folder, unsigned fileNameId)
{
    // Rows already present are kept. A failed read leaves them empty, so the next call tries
    // again.
    if (!rows.empty())
        return;
    if (auto read = ReadTable(folder + L"\\" + LoadText(fileNameId), 0, ColumnSelection(), L'|'))
        AppendOwnedRows(std::move(*read), rows);
}

bool BeginsWithOneOf(std::wstring_view text, std::wstring_view letters)
{
    // The emptiness test comes first because front() on an empty view is undefined.
    return !text.empty() && letters.find(text.front()) != std::wstring_view::npos;
}

}  // namespace

AttributeTables::~AttributeTables()
{
    Clear();
}

void AttributeTables::Clear()
{
    FreeRows(titles);
    FreeRows(parameters);
}

bool LoadEmptyAttributeTables(AttributeTables& tables)
{
    const auto folder = StandardPartsFolder();
    if (!folder)
        return false;
    FillWhenEmpty(tables.parameters, *folder, kAttributeParameterTableName);
    FillWhenEmpty(tables.titles, *folder, kAttributeTitleTableName);
    // True means only that the folder was found; a table whose file could not be read stays empty.
    return true;
}

std::optional<StringListArray> ReadParameterTableForWrite()
{
    const auto path = StandardPartsFile(kAttributeParameterTableName);
    if (!path)
        return std::nullopt;
    auto read = ReadTable(*path, 0, ColumnSelection(), L'|');
    // No rows counts as failure: with an empty table BuildAttributeChanges would find no code and
    // pass the shown text on as the value to store.
    if (!read || read->empty())
        return std::nullopt;
    StringListArray rows;
    AppendOwnedRows(std::move(*read), rows);
    return rows;
}

host::StringList SplitAttributeItem(std::wstring_view item)
{
    host::StringList fields;
    AppendFields(item, L'|', ColumnSelection(), fields);
    // "ID|value|type|input|number|display|" gives exactly seven fields, the last one empty. The
    // check lets callers index up to kAttDisplay; the title at index 7 stays optional.
    if (static_cast<int>(fields.size()) < kAttMinFields)
        throw std::invalid_argument("attribute item with fewer than seven fields: " +
                                    host::ToUtf8(item));
    return fields;
}

// A value "A1" rules out a code "E2" but keeps "P1". An empty value, or one with another first
// letter, rules out nothing. Unlike the ID comparisons, this one heeds case.
bool S501Excludes(std::wstring_view value, std::wstring_view code)
{
    if (BeginsWithOneOf(value, L"AP"))
        return BeginsWithOneOf(code, L"E");
    if (BeginsWithOneOf(value, L"E"))
        return BeginsWithOneOf(code, L"AP");
    return false;
}

std::wstring ParameterText(const StringListArray& parameters, const std::wstring& id,
                           const std::wstring& code)
{
    // The scan runs to the end, so among rows with the same ID and code the last gives the text.
    std::wstring text;
    for (const host::StringList* row : parameters) {
        if (row != nullptr && row->size() >= 3 && host::EqualCaseless((*row)[0], id) &&
            host::EqualCaseless((*row)[1], code))
            text = (*row)[2];
    }
    return text;
}

std::optional<PropertyItemDescriptor> AttributeDescriptor(const host::StringList& fields,
                                                          const StringListArray& parameters,
                                                          bool various)
{
    if (host::EqualCaseless(fields.at(kAttDisplay), L"0"))
        return std::nullopt;
    PropertyItemDescriptor descriptor;
    descriptor.editable = fields.at(kAttInput) != L"0";
    descriptor.colour = fields.at(kAttDisplay) == L"1" ? 0x000000 : 0xFF0000;
    const std::wstring& id = fields.at(kAttId);
    const std::wstring& value = fields.at(kAttValue);
    // Kind "1" marks a value shown as table text, which BuildAttributeChanges must turn back into
    // a code; "0" marks a value stored as shown.
    wchar_t kind = L'0';
    if (host::WtoI(fields.at(kAttType)) == 9) {
        kind = L'1';
        const bool isVarious = various && value == kVariousValue;
        // A code the table does not know gives an empty text here, the case BuildAttributeChanges
        // later leaves out.
        descriptor.value =
            isVarious ? std::wstring(kVariousValue) : ParameterText(parameters, id, value);
        if (isVarious)
            descriptor.choices.push_back(kVariousValue);
        const bool s501 = host::EqualCaseless(id, kS501);
        for (const host::StringList* row : parameters) {
            if (row == nullptr || row->size() < 3 || !host::EqualCaseless((*row)[0], id))
                continue;
            // The filter looks at the stored code in value, not at the shown text, so it has to
            // run before the text is offered.
            if (s501 && S501Excludes(value, (*row)[1]))
                continue;
            descriptor.choices.push_back((*row)[2]);
        }
    } else {
        descriptor.value = value;
    }
    const std::wstring title = fields.size() > kAttTitle ? fields[kAttTitle] : std::wstring();
    // A type-9 item S120 titled "Size" becomes "1 S120|Size".
    descriptor.name = std::wstring(1, kind) + L" " + id + L"|" + title;
    return descriptor;
}

std::wstring AttributeIdOfName(std::wstring_view name)
{
    const auto blank = name.find(L' ');
    // For "1 S120|Size" the rest is "S120|Size" and the result "S120". Without a blank the search
    // starts at the front, and without a bar it runs to the end.
    const std::wstring_view rest = blank == std::wstring_view::npos ? name : name.substr(blank + 1);
    return std::wstring(rest.substr(0, rest.find(L'|')));
}

bool FindAttributeCode(std::wstring& code, const StringListArray& parameters, std::wstring_view id,
                       std::wstring_view shownText)
{
    for (const host::StringList* row : parameters) {
        if (row == nullptr || row->size() < 3)
            continue;
        if (host::EqualCaseless((*row)[0], id) && host::EqualCaseless((*row)[2], shownText)) {
            code = (*row)[1];
            return true;
        }
    }
    return false;
}

std::wstring AttributeDetail(std::wstring_view s, int n)
{
    // For "a|b|c" and n = 2 one step leaves "b|c", which is cut to "b"; n = 5 stops early and
    // gives "c".
    std::wstring_view rest = s;
    for (int step = 1; step < n; ++step) {
        const auto bar = rest.find(L'|');
        if (bar == std::wstring_view::npos)
            return std::wstring(rest);
        rest = rest.substr(bar + 1);
    }
    return std::wstring(rest.substr(0, rest.find(L'|')));
}

bool IsWritableItem(std::wstring_view item)
{
    // AttributeDetail counts from 1, so field 4 is the one that kAttInput indexes as 3.
    return AttributeDetail(item, 4).starts_with(L"1");
}

AttributeChanges BuildAttributeChanges(const host::StringList& names,
                                       const host::StringList& values,
                                       const StringListArray& parameters)
{
    AttributeChanges changes;
    // The lists run in parallel, and the surplus of the longer one is ignored.
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
        const std::wstring id = AttributeIdOfName(names[i]);
        std::wstring stored = values[i];
        if (names[i].starts_with(L"1")) {
            std::wstring code;
            // Text that is not empty and has no code passes through unchanged, as "*各種*" does when
            // no row shows it; ApplyAttributeChanges then skips it.
            if (FindAttributeCode(code, parameters, id, values[i]))
                stored = code;
            else if (values[i].empty())
                continue;  // an unknown stored code showed as nothing: keep the code
        }
        changes.emplace_back(id, std::move(stored));
    }
    return changes;
}

int ApplyAttributeChanges(host::StringList& record, const AttributeChanges& changes)
{
    CAttributeData data;
    int changed = 0;
    for (const auto& [id, value] : changes) {
        // The bar keeps "S12" from finding an element of S120.
        std::wstring element;
        // Zero is the success result of both GetAtAtt and SetAtAtt. The flag tested is the
        // record's own, not the one the window showed.
        if (data.GetAtAtt(&record, id + L"|", element) != 0 || !IsWritableItem(element))
            continue;
        if (value == kVariousValue)
            continue;
        if (data.SetAtAtt(&record, id + L"|", value) == 0)
            ++changed;
    }
    return changed;
}

int LayerLockStateOf(host::ObjectId entity, host::WindowHandle owner)
{
    host::ObjectId layerId;
    {
        // Each inner scope ends the opened object's lifetime before the next step, so neither the
        // entity nor its layer is held while the message box waits; only the copied ID and name go
        // on.
        auto opened = host::OpenForRead<host::Entity>(entity);
        if (!opened)
            return -1;
        layerId = opened->LayerId();
    }
    std::wstring name;
    {
        auto layer = host::OpenForRead<host::LayerRecord>(layerId);
        if (!layer)
            return -1;
        if (!layer->IsLocked())
            return 0;
        name = layer->Name();
    }
    host::ShowMessageBox(owner, host::Format(LoadText(res::kLayerLocked), name), L"",
                         host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
    return 1;
}

CurrentDocumentWriteLock::CurrentDocumentWriteLock()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    // m_document is set only after a successful lock, so the destructor never unlocks what this
    // object did not lock. The caller is not told when no lock was obtained.
    if (doc != nullptr && host::Succeeded(host::DocumentManager::Get().Lock(*doc)))
        m_document = doc;
}

CurrentDocumentWriteLock::~CurrentDocumentWriteLock()
{
    if (m_document != nullptr)
        (void)host::DocumentManager::Get().Unlock(*static_cast<host::Document*>(m_document));
}

void LogFillError(const wchar_t* where, const char* what)
{
    // The text is taken as UTF-8, which is how SplitAttributeItem builds its exception message.
    host::LogLine(std::wstring(where) + L": " + host::FromUtf8(what));
}

}  // namespace kxcomn
