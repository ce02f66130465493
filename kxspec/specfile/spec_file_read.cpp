// The spec reader of the editor: sections back into SpecRecords for the grids.
#include "kxspec/specfile/spec_file.h"

#include "kxspec/tables/spec_state.h"
#include "kxspec/tables/table_text.h"

#include "host/base/numbers.h"

namespace kxspec {

namespace {

struct SectionReader {
    const std::vector<MaterialRecord>& materials;
    std::vector<SpecRecord>& records;
    SpecRecord current;

    void Finish()
    {
        if (!current.name.empty())
            records.push_back(std::move(current));
        current = SpecRecord();
    }

    void Take(const std::wstring& line)
    {
        if (!line.empty() && line.front() == L'[') {
            Finish();
            return;
        }
        const auto equals = line.find(L'=');
        if (equals == std::wstring::npos)
            return;
        const std::wstring key = line.substr(0, equals);
        const std::wstring rest = line.substr(equals + 1);
        host::StringList parts;
        if (key == L"NAME") {
            current.name = rest;
        } else if (key == L"NO") {
            current.no = host::WtoI(rest);
        } else if (key == L"FROMTO") {
            SpecTable_Split(rest, parts, L'-');
            current.lower = parts.front();
            current.upper = parts.size() == 2 ? parts[1] : L"";
        } else if (key == L"MATERIAL") {
            SpecTable_Split(rest, parts, L',');
            current.material =
                MaterialExists(materials, current.name, parts.front()) ? parts.front() : L"";
        } else if (!current.material.empty()) {
            const auto comma = rest.find(L',');
            current.attributes.emplace_back(
                key, comma == std::wstring::npos ? std::wstring() : rest.substr(0, comma));
        }
    }
};

}  // namespace

bool ReadSpecFile(const std::wstring& path, const std::vector<MaterialRecord>& materials,
                  std::vector<SpecRecord>& records)
{
    records.clear();
    const auto file = ReadTableFile(path);
    if (!file)
        return false;
    SectionReader reader{materials, records, {}};
    for (const TableLine& line : file->lines)
        if (line.decoded)
            reader.Take(line.text);
    reader.Finish();
    return true;
}

}  // namespace kxspec

bool SpecFile_Read(const std::wstring& path, std::vector<SpecRecord>& records)
{
    return kxspec::ReadSpecFile(path, kxspec::State().materials, records);
}
