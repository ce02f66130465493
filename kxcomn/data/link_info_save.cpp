// Saving link information files: the new pairs merged into the old lines, written as CP932 with
// escapes, behind a backup copy and a temporary file that replaces the old one in one rename.
#include "kxcomn/data/detail/link_info_save.h"

#include "kxcomn/data/tables.h"

#include "host/base/atomic_file.h"
#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/status.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kxcomn::detail {
namespace {

LinkInfoSaveHook g_saveHook = nullptr;

struct LinkPair {
    std::wstring key;
    std::wstring value;
};

// What the old lines are trimmed of at both ends (line breaks are refused before).
bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

bool IsHexDigit(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

// ---- The pairs -----------------------------------------------------------------------------

// Each key with its value the first time it occurs; later repeats are ignored.
std::vector<LinkPair> FirstOccurrences(const host::StringList& keys, const host::StringList& values)
{
    std::vector<LinkPair> pairs;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const bool seen = std::any_of(pairs.begin(), pairs.end(),
                                      [&](const LinkPair& p) { return p.key == keys[i]; });
        if (!seen)
            pairs.push_back({keys[i], values[i]});
    }
    return pairs;
}

// Why a line of a key could not be found again by the reader, which ignores empty lines and
// lines starting with "#", stops at a line "END" and trims the lines it compares; empty when it
// can.
std::wstring KeyLineProblem(std::wstring_view line, bool standsAlone)
{
    if (line.empty())
        return L"an empty line";
    if (IsBlank(line.front()) || IsBlank(line.back()))
        return L"white space at the start or end of a line";
    if (line.front() == L'#')
        return L"a line starting with \"#\"";
    if (standsAlone && host::EqualCaseless(line, L"END"))
        return L"a line \"END\"";
    return {};
}

// Why the pair cannot be stored so that it reads back the same; empty when it can.
std::wstring PairProblem(const LinkPair& pair)
{
    if (pair.key.find(L'|') != std::wstring::npos || pair.value.find(L'|') != std::wstring::npos)
        return L"\"|\" separates key and value";
    if (pair.key.find(L'\r') != std::wstring::npos ||
        pair.value.find_first_of(L"\r\n") != std::wstring::npos)
        return L"a line break in the value, or a carriage return";
    const auto lineFeed = pair.key.find(L'\n');
    if (lineFeed == std::wstring::npos)  // an empty key makes the line "|value", which reads back
        return pair.key.empty() ? std::wstring() : KeyLineProblem(pair.key, false);
    if (pair.key.find(L'\n', lineFeed + 1) != std::wstring::npos)
        return L"more than one line feed in the key";
    std::wstring problem = KeyLineProblem(std::wstring_view(pair.key).substr(0, lineFeed), true);
    if (problem.empty())
        problem = KeyLineProblem(std::wstring_view(pair.key).substr(lineFeed + 1), false);
    return problem;
}

// ---- Text in the file's form ----------------------------------------------------------------

// Whether CP932 has the character. Single-byte ones are ASCII and the half-width katakana; every
// other character it has takes two bytes, so one with a width of one byte is written as '?'.
class Cp932Check {
public:
    bool Holds(wchar_t c)
    {
        if (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F))
            return true;
        if (c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        const auto [it, added] = m_known.try_emplace(c, false);
        if (added)
            it->second = host::Cp932ByteWidth(std::wstring_view(&c, 1)) == 2;
        return it->second;
    }

private:
    std::unordered_map<wchar_t, bool> m_known;
};

void AppendEscape(std::wstring& out, unsigned unit)
{
    out += host::Format(L"\\U+%04X", unit);
}

// True when "\U+XXXX" starts at text[i], which the reader would take for an escape.
bool EscapeStartsAt(std::wstring_view text, std::size_t i)
{
    if (i + 7 > text.size() || text[i] != L'\\' || (text[i + 1] != L'U' && text[i + 1] != L'u') ||
        text[i + 2] != L'+')
        return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i + 3),
                       text.begin() + static_cast<std::ptrdiff_t>(i + 7), IsHexDigit);
}

// text as the file holds it: characters CP932 lacks as "\U+XXXX" (a surrogate pair beyond
// U+FFFF). New text (literal) also escapes a backslash that would read as an escape; lines copied
// from the old file keep their escapes as they are.
std::wstring ToFileForm(std::wstring_view text, bool literal, Cp932Check& cp932)
{
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (literal && EscapeStartsAt(text, i)) {
            AppendEscape(out, L'\\');
        } else if (cp932.Holds(c)) {
            out.push_back(c);
        } else if (c > 0xFFFF && c <= 0x10FFFF) {
            const unsigned v = static_cast<unsigned>(c) - 0x10000;
            AppendEscape(out, 0xD800 + (v >> 10));
            AppendEscape(out, 0xDC00 + (v & 0x3FF));
        } else {
            AppendEscape(out,
                         static_cast<unsigned>(c) <= 0xFFFF ? static_cast<unsigned>(c) : 0xFFFDu);
        }
    }
    return out;
}

// ---- The merge --------------------------------------------------------------------------------

// The new content, lines ended by "\n": each old line in its place, a line whose key is given
// replaced by the new pair, then the pairs the file lacked, in their order.
std::wstring MergedText(std::wstring_view oldText, std::vector<LinkPair> pairs)
{
    Cp932Check cp932;
    std::wstring out;
    const auto writePair = [&](const LinkPair& p) {
        out += ToFileForm(p.key, true, cp932) + L"|" + ToFileForm(p.value, true, cp932) + L"\n";
    };
    std::wstring pending;  // the first line of a two-line key, with its line feed
    for (const std::wstring& raw : host::Split(oldText, L"\n")) {
        std::wstring line = host::Trim(raw);
        if (line.empty())
            continue;
        const auto bar = line.find(L'|');
        if (bar == std::wstring::npos) {
            pending = line + L"\n";
            continue;
        }
        const std::wstring key = DecodeTableEscapes(host::Trim(pending + line.substr(0, bar)));
        line = pending + line;
        pending.clear();
        const auto match = std::find_if(pairs.begin(), pairs.end(),
                                        [&](const LinkPair& p) { return p.key == key; });
        if (match != pairs.end()) {
            writePair(*match);
            pairs.erase(match);
        } else {
            out += ToFileForm(line, false, cp932) + L"\n";
        }
    }
    // A first key line at the very end has no value to belong to; it is dropped.
    for (const LinkPair& p : pairs)
        writePair(p);
    return out;
}

// ---- The file steps ---------------------------------------------------------------------------

// The previous file's copy: path with the extension of its file name replaced by ".bak", or
// ".bak" added when it has none (or is already ".bak").
std::wstring BackupPath(std::wstring_view path)
{
    const std::optional<std::size_t> dot = host::FileNameDot(path);
    std::wstring stem(path);
    if (dot && !host::EqualCaseless(path.substr(*dot), L".bak"))
        stem = std::wstring(path.substr(0, *dot));
    return stem + L".bak";
}

LinkSaveError FileError(std::wstring message)
{
    return {std::move(message), true, host::LastSystemError()};
}

bool GoOnAfter(LinkInfoSaveStep step)
{
    if (g_saveHook == nullptr || g_saveHook(step))
        return true;
    host::SetLastSystemError(host::syserr::kGeneralFailure);
    return false;
}

// The old content: empty when there is no file yet.
host::Result<std::wstring> ReadOldText(const host::PathArg& path)
{
    auto decoded = host::ReadTextFile(path);
    if (decoded)
        return std::move(decoded->text);
    if (decoded.status() == host::Status::FileNotFound)
        return std::wstring();
    return decoded.error();
}

std::optional<LinkSaveError> ReplaceFile(std::wstring_view path, std::string_view bytes)
{
    const host::PathArg target(path);
    const std::wstring pathText(path);
    if (host::PathExists(target)) {
        const std::wstring backup = BackupPath(path);
        if (host::CopyFileTo(target, backup, true) != host::Status::Ok)
            return FileError(host::Format(L"%s: cannot copy it to %s", pathText, backup));
    }
    if (!GoOnAfter(LinkInfoSaveStep::BackedUp))
        return FileError(host::Format(L"%s: stopped after the backup", pathText));

    host::AtomicFile file;  // dropped without Commit, it removes its temporary file
    if (file.Begin(target.Resolve()) != host::Status::Ok || file.Write(bytes) != host::Status::Ok)
        return FileError(file.LastMessage());
    if (!GoOnAfter(LinkInfoSaveStep::TemporaryWritten))
        return FileError(host::Format(L"%s: stopped before the rename", pathText));
    if (file.Commit() != host::Status::Ok)
        return FileError(file.LastMessage());
    return std::nullopt;
}

}  // namespace

std::optional<LinkSaveError> SaveLinkInfoFile(std::wstring_view path, const host::StringList& keys,
                                              const host::StringList& values)
{
    const std::wstring pathText(path);
    if (keys.size() != values.size())
        return LinkSaveError{
            host::Format(L"%s: %zu keys but %zu values", pathText, keys.size(), values.size())};
    std::vector<LinkPair> pairs = FirstOccurrences(keys, values);
    for (const LinkPair& p : pairs) {
        if (std::wstring problem = PairProblem(p); !problem.empty())
            return LinkSaveError{
                host::Format(L"%s: key \"%s\" not saved: %s", pathText, p.key, problem)};
    }

    auto oldText = ReadOldText(host::PathArg(path));
    if (!oldText)
        return FileError(oldText.error().message);
    std::wstring text = MergedText(*oldText, std::move(pairs));
    host::ReplaceAll(text, L"\n", L"\r\n");
    auto bytes = host::Encode(text, host::TextEncoding::Cp932);
    if (!bytes)
        return FileError(host::Format(L"%s: %s", pathText, bytes.error().message));
    return ReplaceFile(path, *bytes);
}

LinkInfoSaveHook SetLinkInfoSaveHook(LinkInfoSaveHook hook) noexcept
{
    return std::exchange(g_saveHook, hook);
}

}  // namespace kxcomn::detail
