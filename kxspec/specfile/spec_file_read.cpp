// The spec reader of the editor: sections back into SpecRecords for the grids.
#include "kxspec/specfile/spec_file.h"

#include "kxspec/tables/spec_state.h"
#include "kxspec/tables/table_text.h"

#include "host/base/atomic_file.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"

#include <cmath>
#include <optional>

namespace kxspec {

namespace {

// Both tests must pass: the text has to parse as a whole, and the parsed value must be neither
// infinite nor nan.
bool IsFiniteNumber(const std::wstring& text)
{
    const auto value = host::ParseRealStrict(text);
    return value && std::isfinite(*value);
}

// Collects one section at a time in current and pushes it only when the next "[" line or the end
// of the file calls Finish. The order of lines within a section matters: NAME must come before
// MATERIAL, which is checked against it, and attributes count only after an accepted MATERIAL.
struct SectionReader {
    const std::vector<MaterialRecord>& materials;
    std::vector<SpecRecord>& records;
    SpecRecord current;
    int headerLine = 0;  // the line of the current section's "[" header; 0 before the first

    // Why the section ends without a record; nullopt when it ends well.
    std::optional<std::wstring> Finish()
    {
        if (!current.name.empty())
            records.push_back(std::move(current));
        else if (headerLine != 0)
            return host::Format(L"line %d: the section has no NAME", headerLine);
        // The record was moved from, and no size, material or attribute may carry over into the
        // next section.
        current = SpecRecord();
        return std::nullopt;
    }

    // Why the line is refused; nullopt when it is taken.
    std::optional<std::wstring> Take(const std::wstring& line, int number)
    {
        const auto at = [number](const std::wstring& why) {
            return host::Format(L"line %d: ", number) + why;
        };
        if (!line.empty() && line.front() == L'[') {
            if (auto why = Finish())
                return why;
            headerLine = number;
            return std::nullopt;
        }
        // Only the first "=" separates, so "A=b=c" gives the key "A" and the rest "b=c". A line
        // without "=" is passed over without a fault.
        const auto equals = line.find(L'=');
        if (equals == std::wstring::npos)
            return std::nullopt;
        const std::wstring key = line.substr(0, equals);
        const std::wstring rest = line.substr(equals + 1);
        host::StringList parts;
        if (key == L"NAME") {
            current.name = rest;
        } else if (key == L"NO") {
            if (!rest.empty() && !host::ParseIntStrict(rest))
                return at(L"NO \"" + rest + L"\" is no whole number");
            current.no = host::WtoI(rest);
        } else if (key == L"FROMTO") {
            // "15-100" gives lower "15" and upper "100"; "-100" gives an empty lower size, which
            // passes the check. The upper size is taken only when there are exactly two parts, so
            // "15" alone leaves it empty.
            SpecTable_Split(rest, parts, L'-');
            for (const std::wstring& size : parts)
                if (!size.empty() && !IsFiniteNumber(size))
                    return at(L"FROMTO size \"" + size + L"\" is no finite number");
            current.lower = parts.front();
            current.upper = parts.size() == 2 ? parts[1] : L"";
        } else if (key == L"MATERIAL") {
            SpecTable_Split(rest, parts, L',');
            // Only the part before the first comma is kept; an element or boss data behind it is
            // dropped. A material not listed under this NAME becomes empty, and the section's
            // attribute lines are then ignored.
            current.material =
                MaterialExists(materials, current.name, parts.front()) ? parts.front() : L"";
        } else if (!current.material.empty()) {
            // The writer puts "ID=value,flag": the flag is cut off here, and a line without a
            // comma keeps its ID with an empty value.
            const auto comma = rest.find(L',');
            current.attributes.emplace_back(
                key, comma == std::wstring::npos ? std::wstring() : rest.substr(0, comma));
        }
        return std::nullopt;
    }
};

// Why the file is not read whole; nullopt when every line was taken.
std::optional<std::wstring> ReadSections(const TableFile& file, SectionReader& reader)
{
    for (const TableLine& line : file.lines) {
        if (!line.decoded)
            return host::Format(L"line %d: not text in the file's encoding", line.number);
        if (line.ending.empty() && !line.bytes.empty())
            return host::Format(L"line %d: the file ends inside this line: it is cut short",
                                line.number);
        if (auto why = reader.Take(line.text, line.number))
            return why;
    }
    // No header follows the last section, so without this call its record would be lost.
    return reader.Finish();
}

}  // namespace

bool ReadSpecFile(const std::wstring& path, const std::vector<MaterialRecord>& materials,
                  std::vector<SpecRecord>& records, std::wstring* why)
{
    records.clear();
    const auto file = ReadTableFile(path);
    if (!file) {
        if (why != nullptr) {
            // The table reader keeps no reason: the read is asked again for it.
            const auto bytes = host::ReadFileBytes(host::PathArg(path).Resolve());
            *why = bytes ? path + L": cannot be read" : bytes.error().message;
        }
        return false;
    }
    // The reader holds references and pushes straight into the caller's list, which is why a fault
    // found later has to empty it again.
    SectionReader reader{materials, records, {}};
    if (auto fault = ReadSections(*file, reader)) {
        records.clear();
        if (why != nullptr)
            *why = path + L": " + *fault;
        return false;
    }
    return true;
}

}  // namespace kxspec

// The shared material list must be loaded before this call: with an empty list each material reads
// back empty and its attributes are dropped.
bool SpecFile_Read(const std::wstring& path, std::vector<SpecRecord>& records, std::wstring* why)
{
    return kxspec::ReadSpecFile(path, kxspec::State().materials, records, why);
}
