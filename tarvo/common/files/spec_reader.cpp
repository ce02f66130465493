// The spec file reader.
#include "tarvo/common/files/spec_reader.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/common/files/project_file.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "host/base/file_cache.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"

#include <algorithm>
#include <memory>

namespace tarvo::project {

// Finds the entries of a piping spec file that apply to a size and collects their material, name
// and attributes. The section headers are first gathered from the raw text; the numbers are then
// walked from 1, and the keys of each section are read through the profile functions. The parsed
// FROMTO bounds decide whether an entry counts. Each match adds one element to every array given,
// so arrays that start with equal lengths stay aligned by index.
SizeRange ParseSizeRange(std::wstring_view fromTo)
{
    SizeRange range;
    std::wstring lower = L"0", upper = L"999999999";
    const auto dash = fromTo.find(L'-');
    if (dash == std::wstring_view::npos) {
        upper = fromTo;
    } else if (dash == 0) {
        // A lone "-" lands here as well, because this test comes before the one for a trailing
        // dash, and leaves the upper text empty.
        upper = fromTo.substr(1);
    } else if (dash + 1 == fromTo.size()) {
        lower = fromTo.substr(0, dash);
    } else {
        lower = fromTo.substr(0, dash);
        upper = fromTo.substr(dash + 1);
    }
    range.lower = host::WtoF(lower);
    range.upper = host::WtoF(upper);
    return range;
}

namespace {

// The attributes of an entry: every "key=value" line but the reader's own keys, with a value.
std::unique_ptr<host::StringList> EntryAttributes(const std::wstring& file,
                                                  const std::wstring& section)
{
    auto attributes = std::make_unique<host::StringList>();
    std::size_t read = 0;
    for (const std::wstring& line : host::ReadProfileSection(host::PathArg(file), section)) {
        // The platform hands over at most 8192 characters of a section.
        read += line.size() + 1;
        // The line that crosses the limit is dropped whole: after 8180 characters, a line of 11
        // brings the count to 8192 and is kept, one of 12 brings it to 8193 and ends the reading.
        if (read > 8192)
            break;
        // Keys ending in NAME or NO (SPNO, PARTNAME) are passed over with the reader's own.
        if (line.find(L"NAME=") != std::wstring::npos || line.find(L"NO=") != std::wstring::npos ||
            line.find(L"FROMTO=") != std::wstring::npos ||
            line.find(L"MATERIAL=") != std::wstring::npos)
            continue;
        host::StringList parts;
        // Anything but one key and one non-empty value is dropped, so the list keeps an even
        // length and its pairs stay in step.
        if (KxComn_GetSplitString(line.c_str(), parts, nullptr, L"=") != 0 || parts.size() != 2 ||
            parts[1].empty())
            continue;
        attributes->push_back(parts[0]);
        attributes->push_back(parts[1]);
    }
    return attributes;
}

}  // namespace
}  // namespace tarvo::project

int KxPrj_ReadSpecMaterials(std::wstring specName, int category, double size,
                            host::StringList& materials, std::vector<host::StringList*>* attributes,
                            host::StringList* names)
{
    using namespace tarvo::project;
    if (specName.empty() || !IsPlainName(specName))
        return -1;
    const std::wstring system = tarvo::SystemFolder();
    if (system.empty())
        return -1;
    const std::wstring file = tarvo::JoinPath(
        tarvo::JoinPath(system, tarvo::LoadText(tarvo::res::kSpecFolder)), specName + L".spec");
    const auto text = host::ReadTextFileCached(host::PathArg(file));
    if (!text)
        return 1;

    // The section lines of the category, as written (a header with blanks around it is not one).
    const std::wstring prefix = host::Format(L"[%d-", category);
    // A missing section and one without FROMTO both read as empty text, so the headers are needed
    // to tell the end of the entries from an entry to pass over.
    host::StringList headers;
    for (std::wstring line : host::Split((*text)->text, L"\n")) {
        // Splitting at the line feed leaves the carriage return of a Windows line end, which would
        // make the exact header comparison fail.
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        if (line.starts_with(prefix))
            headers.push_back(std::move(line));
    }
    for (int n = 1;; ++n) {
        const std::wstring header = host::Format(L"[%d-%03d]", category, n);
        if (std::find(headers.begin(), headers.end(), header) == headers.end())
            break;
        // Drops the brackets: "[3-001]" becomes the section name "3-001".
        const std::wstring section = header.substr(1, header.size() - 2);
        const std::wstring fromTo =
            host::ReadProfileString(host::PathArg(file), section, L"FROMTO", L"");
        if (fromTo.empty())
            continue;
        const SizeRange range = ParseSizeRange(fromTo);
        // Both bounds are inclusive, so size 50 matches "15-50" and "50-65", and both entries are
        // appended.
        if (size < range.lower || size > range.upper)
            continue;
        // Appended even when MATERIAL is missing, which keeps the arrays in step.
        materials.push_back(
            host::ReadProfileString(host::PathArg(file), section, L"MATERIAL", L""));
        if (names != nullptr)
            names->push_back(host::ReadProfileString(host::PathArg(file), section, L"NAME", L""));
        // Ownership passes to the caller here, also for an entry whose list is empty.
        if (attributes != nullptr)
            attributes->push_back(EntryAttributes(file, section).release());
    }
    return materials.empty() ? 1 : 0;
}
