// Reading and writing the previous-values file through the host's profile functions.
#include "AddIn/KXRVMNFFILE/dialog/nf_previous_values.h"

#include "AddIn/KXRVMNFFILE/dialog/nf_categories.h"
#include "AddIn/KXRVMNFFILE/services/nf_strings.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/result.h"

namespace {

// Loads and stores the dialog's values as text entries in one section of a profile file. Field
// texts have keys made of category name, key word and field number, so categories do not overwrite
// each other, while the tolerance key has no category in it and is shared. Reading falls back to
// defaults and logs what it could not use.
std::wstring FieldKey(const std::wstring& categoryName, int n)
{
    return host::Format(L"%s%s%d", categoryName.c_str(),
                        kxrvmnf::Text(kxrvmnf::text_id::kFieldKeyWord).c_str(), n);
}

// The profile functions pass over a line they cannot read; the user is told where it is.
void LogUnreadableLines(const std::wstring& file)
{
    // A file that cannot be read, such as one not written yet, is passed over without a log line.
    auto text = host::ReadTextFile(file);
    if (!text)
        return;
    const host::StringList lines = host::Split(text->text, L"\n");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::wstring line = host::Trim(lines[i]);
        // Checks the whole file, whatever section or category a line belongs to.
        if (line.empty() || line[0] == L';' || line[0] == L'[' || line.find(L'=') != std::wstring::npos)
            continue;
        host::LogLine(host::Format(L"%s:%d: no \"=\" in the line: not read; its field keeps the "
                                   L"default (empty text, tolerance 0)",
                                   file.c_str(), static_cast<int>(i + 1)));
    }
}

}  // namespace

namespace kxrvmnf {

NfPreviousValues ReadPreviousValues(const std::wstring& file, const std::wstring& categoryName)
{
    NfPreviousValues values;
    LogUnreadableLines(file);
    const std::wstring section = Text(text_id::kPreviousSection);
    // Adds an entry even for a missing key, so the dialog can index the list by field number.
    for (int n = 1; n <= kHeaderFieldSlots; ++n)
        values.fields.push_back(host::ReadProfileString(file, section, FieldKey(categoryName, n), L""));
    const std::wstring key = Text(text_id::kToleranceKey);
    const std::wstring tolerance = host::Trim(host::ReadProfileString(file, section, key, L""));
    // A missing or blank tolerance is normal and keeps 0 without a log line.
    if (tolerance.empty())
        return values;
    if (const auto number = host::ParseRealStrict(tolerance)) {
        values.tolerance = *number;
    } else {
        host::LogLine(host::Format(L"%s: key %s: \"%s\" is not a number: tolerance 0", file.c_str(),
                                   key.c_str(), tolerance.c_str()));
    }
    return values;
}

int WritePreviousValues(const std::wstring& file, const std::wstring& categoryName,
                        const host::StringList& fields, double tolerance, bool writeTolerance)
{
    const std::wstring section = Text(text_id::kPreviousSection);
    bool written = false;
    for (int n = 1; n <= kHeaderFieldSlots; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        // Slots beyond the given texts are written empty, which replaces any older text under
        // their keys.
        written = host::WriteProfileString(file, section, FieldKey(categoryName, n),
                                           i < fields.size() ? fields[i] : std::wstring());
    }
    // The format rounds to three decimals and pads to nine characters, so 2.5 is stored as 2.500
    // with four spaces in front; the reader trims them before parsing.
    if (writeTolerance)
        written = host::WriteProfileString(file, section, Text(text_id::kToleranceKey),
                                           host::Format(L"%9.3lf", tolerance));
    return written ? 1 : 0;
}

}  // namespace kxrvmnf
