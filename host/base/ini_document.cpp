// INI text as lines: parsing with the platform's trimming and quoting rules, look-ups where the
// first duplicate wins, and edits that leave every other line as it was.
#include "host/base/detail/ini_document.h"

#include <algorithm>

namespace host::detail {

namespace {

// The platform trims spaces and tabs around names and values, nothing else.
constexpr std::wstring_view kBlanks = L" \t";

std::wstring Unquote(std::wstring value)
{
    if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

IniLine ParseLine(std::wstring raw)
{
    IniLine line;
    const std::wstring trimmed = Trim(raw, kBlanks);
    line.raw = std::move(raw);
    if (trimmed.empty() || trimmed.front() == L';')
        return line;
    if (trimmed.front() == L'[') {
        const std::size_t close = trimmed.find(L']');
        if (close == std::wstring::npos)
            return line;
        line.kind = IniLine::Kind::Section;
        line.name = Trim(std::wstring_view(trimmed).substr(1, close - 1), kBlanks);
        return line;
    }
    line.kind = IniLine::Kind::Entry;
    const std::size_t equals = trimmed.find(L'=');
    if (equals == std::wstring::npos) {
        // A line without '=' is a key without a value.
        line.name = trimmed;
        return line;
    }
    line.name = TrimRight(std::wstring_view(trimmed).substr(0, equals), kBlanks);
    line.value = Unquote(TrimLeft(std::wstring_view(trimmed).substr(equals + 1), kBlanks));
    return line;
}

IniLine MakeEntry(std::wstring_view key, std::wstring_view value)
{
    return ParseLine(std::wstring(key) + L"=" + std::wstring(value));
}

// Adds name to names unless a caseless equal is there already.
void AddOnce(StringList& names, const std::wstring& name)
{
    for (const auto& known : names) {
        if (EqualCaseless(known, name))
            return;
    }
    names.push_back(name);
}

}  // namespace

IniDocument IniDocument::Parse(std::wstring_view text, TextEncoding encoding)
{
    IniDocument document;
    document.m_encoding = encoding;
    const std::size_t firstNewline = text.find(L'\n');
    document.m_newline = firstNewline != std::wstring_view::npos && firstNewline > 0 &&
                                 text[firstNewline - 1] == L'\r'
                             ? L"\r\n"
                             : L"\n";
    document.m_endsWithNewline = text.empty() || text.back() == L'\n';
    StringList lines = Split(text, L"\n");
    if (document.m_endsWithNewline)
        lines.pop_back();  // the empty item after the last line end
    for (auto& line : lines) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        document.m_lines.push_back(ParseLine(std::move(line)));
    }
    document.Reindex();
    return document;
}

std::optional<std::size_t> IniDocument::CutShortLine() const
{
    if (m_endsWithNewline || m_lines.empty())
        return std::nullopt;
    // A key without "=" (a key line cut before its value) or a section head without "]".
    const IniLine& last = m_lines.back();
    const std::wstring text = Trim(last.raw, kBlanks);
    const bool cutKey = last.kind == IniLine::Kind::Entry && text.find(L'=') == std::wstring::npos;
    const bool cutHead = last.kind == IniLine::Kind::Other && !text.empty() && text.front() == L'[';
    return cutKey || cutHead ? std::optional<std::size_t>(m_lines.size()) : std::nullopt;
}

std::wstring IniDocument::Text() const
{
    std::wstring text;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        text += m_lines[i].raw;
        if (i + 1 < m_lines.size() || m_endsWithNewline)
            text += m_newline;
    }
    return text;
}

void IniDocument::Reindex()
{
    m_sections.clear();
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == IniLine::Kind::Section)
            m_sections.push_back(i);
    }
    // Stable, so that among sections of the same name the first in the file comes first.
    std::stable_sort(m_sections.begin(), m_sections.end(), [this](std::size_t a, std::size_t b) {
        return CompareCaseless(m_lines[a].name, m_lines[b].name) < 0;
    });
}

std::optional<std::size_t> IniDocument::FindSection(std::wstring_view section) const
{
    const auto found = std::lower_bound(m_sections.begin(), m_sections.end(), section,
                                        [this](std::size_t line, std::wstring_view name) {
                                            return CompareCaseless(m_lines[line].name, name) < 0;
                                        });
    if (found == m_sections.end() || CompareCaseless(m_lines[*found].name, section) != 0)
        return std::nullopt;
    return *found;
}

std::size_t IniDocument::SectionEnd(std::size_t header) const
{
    std::size_t i = header + 1;
    while (i < m_lines.size() && m_lines[i].kind != IniLine::Kind::Section)
        ++i;
    return i;
}

std::optional<std::size_t> IniDocument::FindKey(std::size_t header, std::wstring_view key) const
{
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        if (m_lines[i].kind == IniLine::Kind::Entry && EqualCaseless(m_lines[i].name, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::wstring> IniDocument::Value(std::wstring_view section,
                                               std::wstring_view key) const
{
    const auto header = FindSection(section);
    if (!header || key.empty())
        return std::nullopt;
    const auto entry = FindKey(*header, key);
    if (!entry)
        return std::nullopt;
    return m_lines[*entry].value;
}

std::optional<std::size_t> IniDocument::ValueLine(std::wstring_view section,
                                                  std::wstring_view key) const
{
    const auto header = FindSection(section);
    if (!header || key.empty())
        return std::nullopt;
    const auto entry = FindKey(*header, key);
    if (!entry)
        return std::nullopt;
    return *entry + 1;
}

StringList IniDocument::SectionLines(std::wstring_view section) const
{
    StringList lines;
    const auto header = FindSection(section);
    if (!header)
        return lines;
    const std::size_t end = SectionEnd(*header);
    for (std::size_t i = *header + 1; i < end; ++i) {
        if (m_lines[i].kind == IniLine::Kind::Entry)
            lines.push_back(Trim(m_lines[i].raw, kBlanks));
    }
    return lines;
}

StringList IniDocument::SectionNames() const
{
    StringList names;
    for (const auto& line : m_lines) {
        if (line.kind == IniLine::Kind::Section)
            AddOnce(names, line.name);
    }
    return names;
}

StringList IniDocument::Keys(std::wstring_view section) const
{
    StringList keys;
    const auto header = FindSection(section);
    if (!header)
        return keys;
    const std::size_t end = SectionEnd(*header);
    for (std::size_t i = *header + 1; i < end; ++i) {
        if (m_lines[i].kind == IniLine::Kind::Entry)
            AddOnce(keys, m_lines[i].name);
    }
    return keys;
}

bool IniDocument::SetValue(std::wstring_view section, std::wstring_view key,
                           std::wstring_view value)
{
    const auto header = FindSection(section);
    if (!header) {
        IniLine title;
        title.kind = IniLine::Kind::Section;
        title.name = section;
        title.raw = L"[" + std::wstring(section) + L"]";
        m_lines.push_back(std::move(title));
        m_lines.push_back(MakeEntry(key, value));
        m_endsWithNewline = true;
        Reindex();
        return true;
    }
    if (const auto entry = FindKey(*header, key)) {
        IniLine& line = m_lines[*entry];
        const IniLine replaced = MakeEntry(line.name, value);
        if (replaced.raw == line.raw)
            return false;
        line = replaced;
        return true;
    }
    // After the section's last entry, so comments and blank lines that lead into the next
    // section stay with it.
    std::size_t insertAt = *header + 1;
    const std::size_t end = SectionEnd(*header);
    for (std::size_t i = *header + 1; i < end; ++i) {
        if (m_lines[i].kind == IniLine::Kind::Entry)
            insertAt = i + 1;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), MakeEntry(key, value));
    if (insertAt == m_lines.size() - 1)
        m_endsWithNewline = true;
    Reindex();
    return true;
}

bool IniDocument::RemoveKey(std::wstring_view section, std::wstring_view key)
{
    const auto header = FindSection(section);
    if (!header)
        return false;
    const auto entry = FindKey(*header, key);
    if (!entry)
        return false;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*entry));
    Reindex();
    return true;
}

bool IniDocument::RemoveSection(std::wstring_view section)
{
    const auto header = FindSection(section);
    if (!header)
        return false;
    const std::size_t end = SectionEnd(*header);
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*header),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(end));
    Reindex();
    return true;
}

}  // namespace host::detail
