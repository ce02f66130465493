// The attribute ID tables and the title and choice look-ups of CAttributeData.
#include "kxcomn/data/attribute_id_tables.h"

#include "hostutil/files.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/result.h"

#include <memory>

namespace kxcomn {
namespace {

// Together with the overload below, this lets FindTitle run over rows held by pointer and rows
// held by value. Both forms give a pointer, so one null test covers the two.
const host::StringList* RowOf(const host::StringList* row)
{
    return row;
}

// The result points at the caller's row and lasts only as long as that row does. FindTitle
// therefore walks its rows by reference; the address of a loop copy would die with each pass.
const host::StringList* RowOf(const host::StringList& row)
{
    return &row;
}

template <class Rows>
std::wstring FindTitle(const Rows& rows, std::wstring_view attributeId)
{
    for (const auto& entry : rows) {
        const host::StringList* row = RowOf(entry);
        // The order of the tests matters: null first, then the size, and only then the columns.
        if (row == nullptr || row->size() < 2 || !host::EqualCaseless((*row)[0], attributeId))
            continue;
        // The first matching row decides, even when its title is empty. With rows {A1, ""} and
        // {A1, "Width"}, the ID A1 gives "--A1--", not "Width".
        if ((*row)[1].empty())
            break;
        return (*row)[1];
    }
    return MissingTitle(attributeId);
}

// The parameter rows of the standard-parts folder, owned for one look-up.
class OwnedRows {
public:
    // Frees the rows on every way out of the look-up, an exception included. Rows supplied by a
    // caller never enter this object, so they stay the caller's.
    ~OwnedRows() { FreeRows(m_rows); }
    StringListArray& Rows() { return m_rows; }

private:
    StringListArray m_rows;
};

// Reads 属性IDパラメータ.csv into rows; false when the standard-parts key is missing. A missing
// table leaves rows empty.
bool ReadParameterRows(StringListArray& rows)
{
    const auto path = StandardPartsFile(kAttributeParameterTableName);
    if (!path)
        return false;
    // The old rows are freed only once the new table has been read. A failed read leaves rows as
    // they were passed in and still returns true.
    if (auto read = ReadTable(*path, 0, ColumnSelection(), L'|')) {
        FreeRows(rows);
        AppendOwnedRows(std::move(*read), rows);
    }
    return true;
}

}  // namespace

std::optional<std::wstring> StandardPartsFolder()
{
    return hostutil::ReadEnvText(KXCE_INIFILE, LoadText(res::kEnvironmentSection),
                                 LoadText(res::kStandardPartsKey));
}

std::optional<std::wstring> StandardPartsFile(unsigned fileNameId)
{
    auto folder = StandardPartsFolder();
    if (!folder)
        return std::nullopt;
    return *folder + L"\\" + LoadText(fileNameId);
}

std::vector<host::StringList> ReadIdTable(const std::wstring& path)
{
    auto rows = ReadTable(path, 0, ColumnSelection(), L'|');
    if (!rows) {
        // A table that does not exist is passed over silently, while other failures are logged.
        // The caller gets an empty list in both cases.
        if (rows.status() != host::Status::FileNotFound)
            host::LogLine(rows.error().message);
        return {};
    }
    // The explicit move is needed because *rows is no local variable: a plain return would copy
    // the whole table.
    return std::move(*rows);
}

std::wstring MissingTitle(std::wstring_view attributeId)
{
    return host::Format(L"--%s--", attributeId);
}

std::wstring TitleOf(const std::vector<host::StringList*>& rows, std::wstring_view attributeId)
{
    return FindTitle(rows, attributeId);
}

std::wstring TitleOf(const std::vector<host::StringList>& rows, std::wstring_view attributeId)
{
    return FindTitle(rows, attributeId);
}

AttributeTitles AttributeTitles::Load()
{
    AttributeTitles titles;
    const auto path = StandardPartsFile(kAttributeTitleTableName);
    // Kept apart from the rows so that Title can tell a missing key from a missing table: for A1
    // the first gives an empty string, the second "--A1--".
    titles.m_haveFolder = path.has_value();
    if (path)
        titles.m_rows = ReadIdTable(*path);
    return titles;
}

std::wstring AttributeTitles::Title(std::wstring_view attributeId) const
{
    return m_haveFolder ? FindTitle(m_rows, attributeId) : std::wstring();
}

}  // namespace kxcomn

std::wstring CAttributeData::GetItemName(std::wstring attributeId,
                                         const kxcomn::StringListArray* titleRows) noexcept
{
    return host::Guarded(std::wstring(), [&] {
        // With rows from the caller no file is touched; without them the title table is read again
        // on each call.
        if (titleRows != nullptr)
            return kxcomn::TitleOf(*titleRows, attributeId);
        return kxcomn::AttributeTitles::Load().Title(attributeId);
    });
}

int CAttributeData::GetItemParameter(std::wstring attributeId, std::wstring code,
                                     std::wstring& label, kxcomn::StringListArray& choices,
                                     const kxcomn::StringListArray* parameterRows) noexcept
{
    return host::Guarded(-1, [&] {
        // Declared outside the if block because parameterRows may point into it until the loop
        // below has ended.
        kxcomn::OwnedRows owned;
        if (parameterRows == nullptr) {
            if (!kxcomn::ReadParameterRows(owned.Rows()))
                return -1;
            parameterRows = &owned.Rows();
        }
        // The loop runs through all rows, since each match is one more choice. The last row whose
        // code matches sets the label; without one the label keeps its old value and the result is
        // still 0.
        for (const host::StringList* row : *parameterRows) {
            if (row == nullptr || row->size() < 3 || !host::EqualCaseless((*row)[0], attributeId))
                continue;
            // The unique_ptr owns the copy until push_back has succeeded, so a throwing push_back
            // leaks nothing. After release the raw pointer in choices is the only owner, which
            // leaves the freeing to the caller. New choices go behind whatever the list already
            // holds.
            auto choice = std::make_unique<host::StringList>(
                host::StringList{(*row)[0], (*row)[1], (*row)[2]});
            choices.push_back(choice.get());
            choice.release();
            if (host::EqualCaseless((*row)[1], code))
                label = (*row)[2];
        }
        return 0;
    });
}

int CAttributeData::GetItemParameter2(std::wstring attributeId, std::wstring label,
                                      std::wstring& code,
                                      kxcomn::StringListArray& parameterRows) noexcept
{
    return host::Guarded(-1, [&] {
        // Rows read here stay in the caller's list, so passing the same list again saves the file
        // access, and the caller has to free them. If the table could not be read the list stays
        // empty and the next call tries again.
        if (parameterRows.empty() && !kxcomn::ReadParameterRows(parameterRows))
            return -1;
        for (const host::StringList* row : parameterRows) {
            // There is no break, so the last row with this ID and label wins; without a match code
            // is left untouched and 0 is returned.
            if (row != nullptr && row->size() >= 3 && host::EqualCaseless((*row)[0], attributeId) &&
                host::EqualCaseless((*row)[2], label))
                code = (*row)[1];
        }
        return 0;
    });
}
