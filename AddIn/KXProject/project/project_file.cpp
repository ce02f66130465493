/*
 * Loads and saves the rows of a project file, an ini file with one numbered section per row, such
 * as PIPE-001. LoadRows reads the sections of one kind into cells in the order of RowKeys.
 * SaveRows writes the whole file anew: BuildProjectText takes the edited kind from the given rows
 * and reads the other kinds back from the present file, then the text is encoded and put in place.
 * Cells and keys are matched by position alone, so rows must keep the key order of the same kind
 * and variant.
 */
#include "AddIn/KXProject/project/project_file.h"

#include "AddIn/KXProject/app/project_texts.h"

#include "host/base/atomic_file.h"
#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace kxproject {

namespace {

// Fixed here instead of taken from ProjectText, so the value shown for a missing CARDINAL does not
// change with the language module.
constexpr wchar_t kOwnFloor[] = L"自階";
constexpr wchar_t kDefaultColour[] = L"255";

const std::vector<std::wstring_view>& PipeKeys()
{
    static const std::vector<std::wstring_view> keys = {
        L"USED", L"LINEAGE", L"KIND", L"HEIGHT", L"HEIGHT-2", L"HEIGHT-3", L"CARDINAL"};
    return keys;
}

bool IsHeight(std::wstring_view key)
{
    return key == L"HEIGHT" || key == L"HEIGHT-2" || key == L"HEIGHT-3";
}

// What the list shows for a key that is missing (nullopt: empty) or empty.
std::wstring ShownValue(SectionKind kind, std::wstring_view key, std::optional<std::wstring> value)
{
    // Only pipes and ducts get a default for CARDINAL and "0" for an empty height; floors and
    // wiring show such cells as empty. A CARDINAL that is present but empty stays empty.
    const bool listed = kind == SectionKind::Pipes || kind == SectionKind::Ducts;
    if (!value) {
        if (listed && key == L"CARDINAL")
            return kOwnFloor;
        if (kind == SectionKind::Ducts && key == L"COLORNUMBER")
            return kDefaultColour;
        // Lets a missing height go on to the rule for empty ones below.
        value = std::wstring();
    }
    if (listed && IsHeight(key) && value->empty())
        return L"0";
    return *value;
}

std::optional<std::wstring> KeyValue(const host::ProfileSnapshot& file, const std::wstring& section,
                                     std::wstring_view key)
{
    // A marker no value can hold tells a missing key from an empty one.
    constexpr wchar_t kMissing[] = L"\x1F<missing>\x1F";
    std::wstring value = file.ReadString(section, key, kMissing);
    if (value == kMissing)
        return std::nullopt;
    return value;
}

// The sections of kind in the file, each with the values of keys (missing ones as nullopt).
std::vector<std::vector<std::optional<std::wstring>>> ReadSections(
    const host::ProfileSnapshot& file, SectionKind kind, const std::vector<std::wstring_view>& keys)
{
    std::vector<std::vector<std::optional<std::wstring>>> sections;
    if (!file.Exists())
        return sections;
    // Numbers must run from 1 without a gap, and each section needs a value in its lead key: with
    // PIPE-001 and PIPE-003 only the first is read. The width is a minimum, so number 1000 gives
    // PIPE-1000.
    for (int n = 1;; ++n) {
        const std::wstring section = host::Format(L"%s-%03d", SectionPrefix(kind), n);
        if (file.ReadString(section, LeadKey(kind), L"").empty())
            break;
        std::vector<std::optional<std::wstring>> values;
        for (std::wstring_view key : keys)
            values.push_back(KeyValue(file, section, key));
        sections.push_back(std::move(values));
    }
    return sections;
}

// Writes one line per key. A row shorter than the keys is filled up with empty values, and cells
// beyond the last key are ignored.
void AppendSection(std::wstring& text, const std::wstring& section,
                   const std::vector<std::wstring_view>& keys,
                   const std::vector<std::wstring>& values)
{
    text += L"[" + section + L"]\r\n";
    for (std::size_t k = 0; k < keys.size(); ++k)
        text += std::wstring(keys[k]) + L"=" + (k < values.size() ? values[k] : L"") + L"\r\n";
}

// The encoding a save keeps: the file's own, CP932 for a new file or one of plain ASCII.
host::TextEncoding EncodingToKeep(const std::wstring& file)
{
    auto bytes = host::ReadFileBytes(host::NormalizePath(file));
    if (!bytes)
        return host::TextEncoding::Cp932;
    auto decoded = host::Decode(*bytes);
    if (!decoded)
        return host::TextEncoding::Cp932;
    // Plain ASCII is also valid UTF-8, so only a byte of 0x80 or above shows that the file really
    // depends on it.
    if (decoded->encoding == host::TextEncoding::Utf8) {
        for (char c : *bytes)
            if (static_cast<unsigned char>(c) >= 0x80)
                return host::TextEncoding::Utf8;
        return host::TextEncoding::Cp932;
    }
    return decoded->encoding;
}

// Always returns false, so a failing save can show the message and leave in one statement. The
// code comes in as an argument and is thus read before the message box can change the last system
// error.
bool Report(int code)
{
    (void)host::ShowMessageBox({}, host::Format(ProjectText(text::kWriteError).c_str(), code),
                               ProjectText(text::kMenuCaption), host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
    return false;
}

// The RVM project's folder (the path up to its last "\"), made when missing.
bool EnsureProjectFolder(const std::wstring& file)
{
    const std::size_t slash = file.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return true;
    const std::filesystem::path folder = host::NormalizePath(file.substr(0, slash));
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return true;
    if (std::filesystem::create_directories(folder, error) && !error)
        return true;
    // The filesystem library reports through its own error object; SaveRows reads the last system
    // error, so it has to be set here.
    host::SetLastSystemError(error.value() == EACCES ? host::syserr::kAccessDenied
                                                     : host::syserr::kPathNotFound);
    return false;
}

}  // namespace

std::wstring_view SectionPrefix(SectionKind kind)
{
    switch (kind) {
        case SectionKind::Floors:
            return L"KIKI";
        case SectionKind::Pipes:
            return L"PIPE";
        case SectionKind::Wiring:
            return L"WIRE";
        case SectionKind::Ducts:
            return L"DUCT";
    }
    return L"";
}

// The key that decides whether a section counts as present. It is also the first of RowKeys for
// every kind, so a row saved with an empty first cell ends the list at the next read, and the rows
// after it are not seen.
std::wstring_view LeadKey(SectionKind kind)
{
    switch (kind) {
        case SectionKind::Floors:
            return L"FLOOR";
        case SectionKind::Wiring:
            return L"KIND";
        case SectionKind::Pipes:
        case SectionKind::Ducts:
            return L"USED";
    }
    return L"";
}

// The order given here is both the cell order of a row and the order of the lines in the file. A
// new key must go in at the same place in the code that fills the rows.
std::vector<std::wstring_view> RowKeys(SectionKind kind, Variant variant)
{
    switch (kind) {
        case SectionKind::Floors:
            return {L"FLOOR", L"ELEV", L"HEIGHT"};
        case SectionKind::Wiring:
            return {L"KIND", L"BASE", L"HEIGHT", L"HEIGHT-2", L"HEIGHT-3"};
        case SectionKind::Pipes:
            if (variant == Variant::Mv)
                return {L"USED",      L"LINEAGE",   L"KIND",     L"HEIGHT",
                        L"MVPARAM-1", L"MVPARAM-2", L"MVPARAM-3"};
            return PipeKeys();
        case SectionKind::Ducts:
            if (variant == Variant::Rvm)
                return {L"USED",       L"KIND",        L"MAT1",      L"MAT2",
                        L"SYSTEMNAME", L"COLORNUMBER", L"LAYERNAME", L"HEIGHT",
                        L"HEIGHT-2",   L"HEIGHT-3",    L"CARDINAL"};
            return {L"USED",   L"KIND",     L"MAT1",     L"MAT2",
                    L"HEIGHT", L"HEIGHT-2", L"HEIGHT-3", L"CARDINAL"};
    }
    return {};
}

// The Mv pipe rows leave out HEIGHT-2, HEIGHT-3 and CARDINAL. When another kind is saved, those
// keys still have to survive, so the copy takes the seven common keys and the three MVPARAM ones,
// ten in all. For other kinds and variants the row keys are copied, so the variant must be the one
// that the file belongs to.
std::vector<std::wstring_view> CopiedKeys(SectionKind kind, Variant variant)
{
    if (kind != SectionKind::Pipes || variant != Variant::Mv)
        return RowKeys(kind, variant);
    std::vector<std::wstring_view> keys = PipeKeys();
    for (const wchar_t* key : {L"MVPARAM-1", L"MVPARAM-2", L"MVPARAM-3"})
        keys.push_back(key);
    return keys;
}

ProjectRows LoadRows(const std::wstring& file, SectionKind kind, Variant variant)
{
    const std::vector<std::wstring_view> keys = RowKeys(kind, variant);
    ProjectRows rows;
    // The snapshot lives only until the sections have been read; they hold their own strings,
    // which can therefore be moved into the rows.
    for (auto& section : ReadSections(host::ProfileSnapshot(file), kind, keys)) {
        ProjectRow row;
        for (std::size_t k = 0; k < keys.size(); ++k)
            row.push_back(ShownValue(kind, keys[k], std::move(section[k])));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Only the sections and keys listed here reach the new text; comments and other sections of the
// present file are not carried over. Nothing is written, so the present file can still be read
// while its replacement is built.
std::wstring BuildProjectText(const std::wstring& file, SectionKind kind, const ProjectRows& rows,
                              Variant variant)
{
    const host::ProfileSnapshot present(file);
    std::wstring text;
    AppendSection(text, L"PROJECT", {L"NAME"}, {ProjectNameOfFile(file, variant)});
    for (SectionKind each :
         {SectionKind::Floors, SectionKind::Pipes, SectionKind::Wiring, SectionKind::Ducts}) {
        const std::wstring_view prefix = SectionPrefix(each);
        std::vector<std::vector<std::wstring>> sections;
        std::vector<std::wstring_view> keys;
        if (each == kind) {
            keys = RowKeys(each, variant);
            sections.assign(rows.begin(), rows.end());
            // Wiring is filled up to at least kWiringSections sections; the added ones have empty
            // values throughout. Further rows are kept, and the reader stops at the first section
            // with an empty KIND.
            if (each == SectionKind::Wiring && sections.size() < kWiringSections)
                sections.resize(kWiringSections);
        } else {
            keys = CopiedKeys(each, variant);
            for (const auto& values : ReadSections(present, each, keys)) {
                std::vector<std::wstring> texts;
                // Copies what the file holds: a missing key becomes an empty one, without the
                // defaults that ShownValue gives the list.
                for (const auto& value : values)
                    texts.push_back(value.value_or(std::wstring()));
                sections.push_back(std::move(texts));
            }
        }
        // Sections are numbered anew from 1, so deleting the second of three rows leaves 001 and
        // 002, without the gap that would end the next read.
        for (std::size_t n = 0; n < sections.size(); ++n)
            AppendSection(text, host::Format(L"%s-%03d", prefix, static_cast<int>(n + 1)), keys,
                          sections[n]);
    }
    return text;
}

bool SaveRows(const std::wstring& file, SectionKind kind, const ProjectRows& rows, Variant variant,
              const ReplaceStep& replace)
{
    const std::wstring text = BuildProjectText(file, kind, rows, variant);
    // Encoding and the folder step come before the output is begun, so a failure in either leaves
    // the project file as it was.
    auto bytes = host::Encode(text, EncodingToKeep(file));
    if (!bytes)
        return Report(host::syserr::kGeneralFailure);
    if (variant == Variant::Rvm && !EnsureProjectFolder(file))
        return Report(host::LastSystemError());
    host::AtomicFile out;
    if (out.Begin(host::NormalizePath(file)) != host::Status::Ok ||
        out.Write(*bytes) != host::Status::Ok)
        return Report(host::LastSystemError());
    // A given replace step takes the place of Commit: it receives the fully written output and
    // must put it in place itself. If it fails it should leave its reason in the last system
    // error, which is the code shown to the user.
    const host::Status placed = replace ? replace(out) : out.Commit();
    if (placed != host::Status::Ok)
        return Report(host::LastSystemError());
    return true;
}

}  // namespace kxproject
