// The key store's text format: headers naming keys, quoted value lines under them.
#include "host/base/detail/key_store_file.h"

#include "host/base/format.h"

#include <charconv>
#include <optional>

namespace host::detail {

namespace {

std::wstring Quote(std::wstring_view text)
{
    std::wstring out = L"\"";
    for (wchar_t c : text) {
        switch (c) {
            case L'\\':
                out += L"\\\\";
                break;
            case L'"':
                out += L"\\\"";
                break;
            case L'\n':
                out += L"\\n";
                break;
            case L'\r':
                out += L"\\r";
                break;
            case L'\t':
                out += L"\\t";
                break;
            default:
                out += c;
        }
    }
    out += L'"';
    return out;
}

// Reads a quoted text at the start of rest and moves rest past it; nullopt when malformed.
std::optional<std::wstring> TakeQuoted(std::wstring_view& rest)
{
    if (rest.empty() || rest.front() != L'"')
        return std::nullopt;
    std::wstring text;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        wchar_t c = rest[i];
        if (c == L'"') {
            rest.remove_prefix(i + 1);
            return text;
        }
        if (c == L'\\') {
            if (++i == rest.size())
                return std::nullopt;
            switch (rest[i]) {
                case L'\\':
                    c = L'\\';
                    break;
                case L'"':
                    c = L'"';
                    break;
                case L'n':
                    c = L'\n';
                    break;
                case L'r':
                    c = L'\r';
                    break;
                case L't':
                    c = L'\t';
                    break;
                default:
                    return std::nullopt;
            }
        }
        text += c;
    }
    return std::nullopt;
}

void SkipBlanks(std::wstring_view& rest)
{
    while (!rest.empty() && (rest.front() == L' ' || rest.front() == L'\t'))
        rest.remove_prefix(1);
}

bool TakeWord(std::wstring_view& rest, std::wstring_view word)
{
    SkipBlanks(rest);
    if (!rest.starts_with(word))
        return false;
    rest.remove_prefix(word.size());
    return true;
}

std::optional<std::uint32_t> ParseDword(std::wstring_view text)
{
    // from_chars wants narrow digits; anything but ASCII digits fails the check below anyway.
    std::string digits;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9')
            return std::nullopt;
        digits += static_cast<char>(c);
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
        return std::nullopt;
    return value;
}

// One value line: "name" = string "text" | "name" = dword 123. The error names the field.
Result<StoredValue> ParseValueLine(std::wstring_view line)
{
    StoredValue value;
    std::wstring_view rest = line;
    auto name = TakeQuoted(rest);
    if (!name)
        return Error{Status::ReadFailed, L"value name: not a quoted text"};
    value.name = std::move(*name);
    if (!TakeWord(rest, L"="))
        return Error{Status::ReadFailed, L"value \"" + value.name + L"\": '=' expected"};
    if (TakeWord(rest, L"string")) {
        SkipBlanks(rest);
        auto text = TakeQuoted(rest);
        SkipBlanks(rest);
        if (!text || !rest.empty())
            return Error{Status::ReadFailed, L"value \"" + value.name + L"\": not a quoted text"};
        value.kind = ValueKind::String;
        value.text = std::move(*text);
        return value;
    }
    if (TakeWord(rest, L"dword")) {
        SkipBlanks(rest);
        const auto number = ParseDword(Trim(rest, L" \t"));
        if (!number)
            return Error{Status::ReadFailed,
                         L"value \"" + value.name + L"\": not a number from 0 to 4294967295"};
        value.kind = ValueKind::Dword;
        value.number = *number;
        return value;
    }
    return Error{Status::ReadFailed,
                 L"value \"" + value.name + L"\": type 'string' or 'dword' expected"};
}

}  // namespace

std::wstring FoldKeyPath(std::wstring_view path)
{
    return ToUpperWide(path);
}

Result<HiveKeys> ParseHive(std::wstring_view text, std::wstring_view fileName)
{
    HiveKeys keys;
    StoredKey* current = nullptr;
    const StringList lines = Split(text, L"\n");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::wstring line = Trim(lines[i], L" \t\r");
        if (line.empty() || line.front() == L'#')
            continue;
        const auto fail = [&](const std::wstring& what) {
            return Error{Status::ReadFailed, Format(L"%s:%zu: %s", fileName, i + 1, what)};
        };
        if (line.front() == L'[') {
            if (line.back() != L']')
                return fail(L"key header: ']' expected");
            const std::wstring path = line.substr(1, line.size() - 2);
            auto [place, added] = keys.try_emplace(FoldKeyPath(path), StoredKey{path, {}});
            if (!added)
                return fail(L"key [" + path + L"]: listed twice");
            current = &place->second;
            continue;
        }
        if (current == nullptr)
            return fail(L"value line before the first key header");
        auto value = ParseValueLine(line);
        if (!value)
            return fail(value.error().message);
        current->values.push_back(std::move(*value));
    }
    return keys;
}

std::wstring FormatHive(const HiveKeys& keys, std::wstring_view hiveName)
{
    std::wstring text = L"# Key store of the host, hive " + std::wstring(hiveName) +
                        L". Rewritten on every change.\n";
    for (const auto& [folded, key] : keys) {
        if (folded.empty() && key.values.empty())
            continue;  // the hive itself is implied
        text += L"\n[" + key.path + L"]\n";
        for (const auto& value : key.values) {
            text += Quote(value.name);
            text += value.kind == ValueKind::String ? L" = string " + Quote(value.text)
                                                    : L" = dword " + std::to_wstring(value.number);
            text += L'\n';
        }
    }
    return text;
}

}  // namespace host::detail
