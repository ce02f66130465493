// Route part profiles and parts tables of the duct route kinds.
#include "tarvo/duct/core/route_part_tables.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/library/table_memo.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

// Fields of the profile: 0 the product, 1 the line weight, 2 the linetype.
constexpr std::size_t kProfileFields = 3;
constexpr int kProfileHeaderLines = 2;
constexpr wchar_t kProfileLeft[] = L"; the line weight and linetype stay as they are";

// The rows of a parts table, each row with fewer fields than the table's first row said once,
// naming the file and row: it was cut short (a copy broken off mid-write), and the values after
// the cut are missing. A RowParser: it runs when the table is read, not at every look-up.
std::vector<host::StringList> ReadRowsSayingCutOnes(const std::wstring& path)
{
    std::vector<host::StringList> rows = tarvo::duct::ReadRowTable(path);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].size() < rows.front().size())
            kxcomn::WarnDataOnce(host::Format(L"%s:%d: %d fields, where the table's rows have %d: "
                                              L"the row is cut short",
                                              path, static_cast<int>(i + 1),
                                              static_cast<int>(rows[i].size()),
                                              static_cast<int>(rows.front().size())));
    }
    return rows;
}

}  // namespace

namespace tarvo::duct {

bool IsLineWeightText(const std::wstring& text)
{
    for (const wchar_t* word : {L"ByLayer", L"ByBlock", L"ByLwDefault"})
        if (host::EqualCaseless(text, word))
            return true;
    const auto number = host::ParseIntStrict(text);
    return number && *number >= -3 && *number <= 211;
}

std::wstring PaletteChoice(const DuctPaletteModel& palette, DuctPaletteField field,
                          const std::wstring& member)
{
    std::wstring text = palette.FieldSelection(field);
    return text.empty() ? member : text;
}

bool ReadProductProfile(const std::wstring& path, host::StringList& fields)
{
    // Parsed once while the file is unchanged: the palettes read the profile at every choice,
    // and a damaged copy grown by its own lines must not be parsed again each time.
    auto rows = kxcomn::ReadSharedTable(host::PathArg(path), kProfileHeaderLines, L'|');
    if (!rows) {
        // A file there that cannot be read the reader has said.
        if (rows.status() == host::Status::FileNotFound)
            kxcomn::WarnDataOnce(path + L": not found" + kProfileLeft);
        return false;
    }
    fields.clear();
    if ((*rows)->empty()) {
        kxcomn::WarnDataOnce(path + L": no product row of product|line weight|linetype" +
                             kProfileLeft);
        return false;
    }
    // The product row read by field: a row short of its fields is not completed from the rows
    // after it, which would put their fields in its place.
    const kxcomn::NumberedRow& row = (*rows)->front();
    if (row.fields.size() < kProfileFields) {
        kxcomn::WarnDataOnce(host::Format(L"%s:%d: the product row holds %d of the %d fields "
                                          L"product|line weight|linetype",
                                          path, row.line, static_cast<int>(row.fields.size()),
                                          static_cast<int>(kProfileFields)) +
                             kProfileLeft);
        return false;
    }
    fields = row.fields;
    if (!IsLineWeightText(fields[1])) {
        kxcomn::WarnDataOnce(host::Format(L"%s:%d: field 2 (line weight): \"%s\" is no line weight",
                                          path, row.line, fields[1]) +
                             kProfileLeft);
        return false;
    }
    return true;
}

}  // namespace tarvo::duct

void DuctCore_ReadRouteProFile(const tarvo::duct::DuctPaletteModel* palette, int which,
                               std::wstring& first, std::wstring& second)
{
    first.clear();
    second.clear();
    if (palette == nullptr)
        return;
    using tarvo::duct::PaletteChoice;
    const std::wstring division =
        PaletteChoice(*palette, tarvo::duct::DuctPaletteField::Division, palette->m_strDivision);
    const std::wstring kind =
        PaletteChoice(*palette, tarvo::duct::DuctPaletteField::Use, palette->m_strUse);
    const std::wstring type =
        PaletteChoice(*palette, tarvo::duct::DuctPaletteField::Type, palette->m_strType);
    const std::wstring material =
        PaletteChoice(*palette, tarvo::duct::DuctPaletteField::Material, palette->m_strMaterial);
    std::wstring suffix;
    palette->GetFlexSuffix(suffix);
    const auto path = tarvo::duct::LibraryFilePath(
        tarvo::duct::MemoStandardPartsFolder(), tarvo::duct::CurrentRouteFolder(),
        {division, kind, type, material, material + suffix}, L".pro");
    if (!path)
        return;
    host::StringList fields;
    if (!tarvo::duct::ReadProductProfile(*path, fields))
        return;
    const bool both = which == 0;
    if (both || (which & 1) != 0)
        first = fields[1];
    if (both || (which & 2) != 0)
        second = fields[2];
}

int DuctCore_ReadRoutePartsTable(const std::wstring& first, const std::wstring& second,
                                 const std::wstring& name, std::wstring& value)
{
    return tarvo::duct::ReadRouteTableField(tarvo::duct::CurrentRouteFolder(), first, second, name,
                                            value);
}

int tarvo::duct::ReadRouteTableField(const std::wstring& routeFolder, const std::wstring& first,
                                     const std::wstring& second, const std::wstring& name,
                                     std::wstring& value)
{
    value.clear();
    if (!tarvo::HasSetting(tarvo::res::kEnvironmentSection, tarvo::res::kStandardPartsKey))
        return -1;
    const auto path = tarvo::duct::LibraryFilePath(tarvo::duct::MemoStandardPartsFolder(),
                                                   routeFolder, {first, second, second}, L".csv");
    if (!path)
        return -1;
    const host::StringList& fields = tarvo::duct::MemoFlatTable(*path);
    if (fields.empty())
        return -1;
    (void)tarvo::duct::MemoParsedRows(*path, L"parts table rows", ReadRowsSayingCutOnes);
    value = CAttributeData().GetValueAtt(&fields, name);
    return value.empty() ? -1 : 0;
}

int DuctCore_GetTypeAndMaterial(host::ObjectId id, std::wstring& type, std::wstring& material)
{
    CAttributeData attributes;
    type = attributes.GetValueAttID(id, L"STYP");
    material = attributes.GetValueAttID(id, L"SZAI");
    return 0;
}

int DuctCore_SplitPartFolders(const std::wstring& path, std::wstring& upper, std::wstring& lower)
{
    const std::size_t last = path.rfind(L'\\');
    if (last == std::wstring::npos || last == 0)
        return -1;
    const std::size_t middle = path.rfind(L'\\', last - 1);
    if (middle == std::wstring::npos || middle == 0)
        return -1;
    const std::size_t top = path.rfind(L'\\', middle - 1);
    if (top == std::wstring::npos)
        return -1;
    upper = path.substr(top + 1, middle - top - 1);
    lower = path.substr(middle + 1, last - middle - 1);
    return 0;
}
