// Customer part numbers: the size-table look-up and the mv.ini re-mapping by model name.
#include "tarvo/common/progparts/custom_part_numbers.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/pipe_common.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "host/base/encoding.h"
#include "host/base/result.h"
#include "host/base/text.h"

#include <optional>
#include <string>

namespace {

// Works out a part's SPNO in two steps. KxceComn_ApplyCustomSpec first tries the size table; a 0
// from that step ends the work, whether or not a number was found, and a 1 leads on to the
// re-mapping. The re-mapping chains its look-ups: the first field of the present SPNO gives a
// model name, the model and a link field name the section, and the size gives the key within it.
constexpr const wchar_t* kSpecNoId = L"SPNO";
constexpr const wchar_t* kNone = L"なし";
constexpr const wchar_t* kInsulation = L"保温材";

std::wstring CustomSettingsFile()
{
    return tarvo::JoinPath(tarvo::SystemFolder(), L"Custom\\mv.ini");
}

std::wstring ReadCustom(std::wstring_view section, std::wstring_view key)
{
    return tarvo::ReadKey(CustomSettingsFile(), section, key).value_or(L"");
}

// Sets the attribute's value, adding the attribute when the record lacks it.
void PutAttribute(host::StringList& record, const std::wstring& id, const std::wstring& value)
{
    if (!tarvo::SetAttributeValue(record, id, value))
        record.push_back(id + L"|" + value + L"|");
}

void WriteSpecNo(host::ObjectId part, const std::wstring& specNo)
{
    host::StringList record = tarvo::AttributesOf(part);
    // A part without attribute data stays without: going on would give it a record that holds SPNO
    // alone.
    if (record.empty())
        return;
    PutAttribute(record, kSpecNoId, specNo);
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, record);
}

// Column 1 of the first row of at least two columns whose column 0 equals size (case ignored).
std::optional<std::wstring> SpecNoOfSize(const std::wstring& table, const std::wstring& size)
{
    auto file = host::ReadTextFile(table);
    if (!file)
        return std::nullopt;
    for (const std::wstring& line : host::Split(file->text, L"\n")) {
        // For size "100a" the row "100A | P-7" gives "P-7"; rows with a single column are passed
        // over.
        const host::StringList columns = host::Split(host::Trim(line), L"|");
        if (columns.size() >= 2 && host::EqualCaseless(host::Trim(columns[0]), size))
            return host::Trim(columns[1]);
    }
    return std::nullopt;
}

// S120, or with an "x"-joined SSP1 the size after its first "x"; then "J".
std::wstring SizeKey(const host::StringList& attributes)
{
    std::wstring key = tarvo::AttributeValue(attributes, kxcomn::kDiameterId).value_or(L"");
    const std::wstring size = tarvo::AttributeValue(attributes, L"SSP1").value_or(L"");
    // Only a lower-case "x" splits the size: "100x50x20" and "100x50" both give the key "50J".
    // Without one, a diameter value of "80" gives "80J".
    const std::size_t first = size.find(L'x');
    if (first != std::wstring::npos) {
        const std::size_t next = size.find(L'x', first + 1);
        key = size.substr(first + 1, next == std::wstring::npos ? std::wstring::npos
                                                                : next - first - 1);
    }
    return key + L"J";
}

}  // namespace

int KxceComn_SetSpecNoFromSizeTable(host::ObjectId part, host::StringList* records)
{
    const int kind = PipeComn_PgetPartsType(part);
    if (kind == 1 || kind == 7)
        return 1;
    const host::StringList attributes = tarvo::AttributesOf(part);
    // With records given, every attribute is read from them and the part's own data is ignored;
    // only the part kind above still comes from the drawing.
    const auto value = [&](const wchar_t* id) {
        return tarvo::AttributeValue(records != nullptr ? *records : attributes, id).value_or(L"");
    };
    if (value(L"PROG") == L"1")
        return 1;
    // The part has no size table. The 0 also keeps KxceComn_ApplyCustomSpec from re-mapping it.
    const std::wstring sizeTable = value(L"SSIZ");
    if (sizeTable.empty())
        return 0;
    const std::wstring destination = ReadCustom(L"フォルダ", L"行く先");
    const std::wstring table = tarvo::SystemFolder() + L"\\経路部品\\配管部材\\" + destination +
                               L"\\" + sizeTable + L".siz";
    const auto specNo = SpecNoOfSize(table, value(L"SSP1"));
    if (!specNo)
        return 0;
    if (records != nullptr)
        PutAttribute(*records, kSpecNoId, *specNo);
    else
        WriteSpecNo(part, *specNo);
    return 0;
}

void KxceComn_ApplyCustomSpec(host::ObjectId part, host::StringList* records)
{
    if (KxceComn_SetSpecNoFromSizeTable(part, records) == 0 || records != nullptr)
        return;
    const host::StringList attributes = tarvo::AttributesOf(part);
    const std::wstring specNo = tarvo::AttributeValue(attributes, kSpecNoId).value_or(L"");
    // A number that already holds the "none" word is final, so a part for which an earlier run
    // found no value is not mapped again.
    if (specNo.empty() || specNo.find(kNone) != std::wstring::npos)
        return;
    host::StringList specFields = host::Split(specNo, L",");
    if (specFields.size() != 2)
        return;
    std::wstring sizeKey = SizeKey(attributes);
    const std::wstring model = ReadCustom(L"型番名称", specFields[0]);
    if (model.empty())
        return;
    // The second link field goes into the section name, so fewer than two fields leave SPNO as it
    // is.
    const auto link = tarvo::LinkFieldsOf(part);
    if (!link || link->size() < 2)
        return;
    const std::wstring section = model + L":" + (*link)[1];
    const bool insulation = model == kInsulation;
    // Insulation is keyed by size and by its own first field: "50J" with SPNO "A,B" becomes
    // "50J-A".
    if (insulation)
        sizeKey += L"-" + specFields[0];
    host::StringList valueFields = host::Split(ReadCustom(section, sizeKey), L",", false);
    // Without a value the "none" word is also put in front of specFields, because insulation takes
    // its first output field from there. For insulation with SPNO "A,B", a found value "V" writes
    // "A,V", and a missing one writes the "none" word twice.
    if (valueFields.empty()) {
        valueFields = {kNone};
        specFields.insert(specFields.begin(), kNone);
    }
    const std::wstring first = insulation ? specFields[0] : valueFields[0];
    WriteSpecNo(part, first + L"," + valueFields[0]);
}
