/*
 * A file is loaded into a line list whose indexes are the handles for all later work: look-ups
 * return them, and edits, deletions and callers use them. Lines are never removed between loads,
 * only marked, so an index stays good until the next load. The mode decides how loading, look-up
 * and saving work, so it has to be set before loading and kept afterwards. New records wait in
 * their own list and join the others only when saved. The free functions at the end take single
 * record texts apart and do not touch the model.
 */
#include "AddIn/KXIfc/ifctext/ifc_text.h"

#include "AddIn/KXIfc/app/strings.h"
#include "AddIn/KXIfc/ifctext/global_id.h"
#include "AddIn/KXIfc/ifctext/ifc_file_lines.h"

#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"

#include <algorithm>
#include <filesystem>

namespace kxifc {

namespace {

bool EqualsNoCase(std::wstring_view a, std::wstring_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towupper(x) == std::towupper(y);
           });
}

// The one test for the mark that DeleteLine sets; look-ups, collecting and saving all rely on it.
bool IsDeleted(std::wstring_view line)
{
    return !line.empty() && line.front() == L'*';
}

// The id text a sequential look-up compares: what comes before the first "=", without the
// spaces before it; none for a line without "=".
std::optional<std::wstring_view> LineIdText(std::wstring_view line)
{
    const std::size_t equals = line.find(L'=');
    if (equals == std::wstring_view::npos)
        return std::nullopt;
    std::size_t idEnd = equals;
    while (idEnd > 0 && line[idEnd - 1] == L' ')
        --idEnd;
    return line.substr(0, idEnd);
}

// The key of a line in the index of ids: its id text, a deleted line's as before its "*" (the
// look-up skips deleted lines, so the key stays the same when a line is deleted).
std::optional<std::wstring_view> IndexedIdText(std::wstring_view line)
{
    // "#12= X" and "*#12= X" both get the key "#12".
    if (!line.empty() && line.front() == L'*')
        line.remove_prefix(1);
    return LineIdText(line);
}

// The result is a view into the argument, so the text behind it must stay alive. Line feeds are
// not in the set because the reader has already split the file at them.
std::wstring_view Trimmed(std::wstring_view text)
{
    const auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\v' || c == L'\f'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Joins the lines of a record the writer spread over several lines: from lines[i] on until the
// joined text ends with ";" or the file ends. i is left at the last line taken.
std::wstring JoinedRecord(const std::vector<std::wstring>& lines, std::size_t& i, bool trim)
{
    std::wstring joined(trim ? Trimmed(lines[i]) : std::wstring_view(lines[i]));
    // Returning here keeps back() below from being called on an empty text.
    if (joined.empty())
        return joined;
    // "#5= IFCX(1," followed by "2);" becomes "#5= IFCX(1,2);" with nothing put between the parts.
    // The caller's loop step then moves past the last line taken.
    while (joined.back() != L';' && i + 1 < lines.size()) {
        ++i;
        joined += trim ? Trimmed(lines[i]) : std::wstring_view(lines[i]);
        if (joined.empty())
            break;
    }
    return joined;
}

// Property.csv of "\IFC\" in the system folder.
std::wstring PropertyTablePath()
{
    // "error" is the default handed to the profile read, so getting it back means that the key is
    // not there. The folder is then empty and the path starts at "\IFC\".
    const std::wstring system =
        KXCE_INIFILE.empty()
            ? std::wstring{}
            : host::ReadProfileString(KXCE_INIFILE, LoadIfcString(res::kSettingsSection),
                                      LoadIfcString(res::kSystemFolderKey), L"error");
    const std::wstring folder = EqualsNoCase(system, L"error") ? std::wstring{} : system;
    return folder + L"\\IFC\\" + L"Property.csv";
}

}  // namespace

std::optional<std::int64_t> EntityNumberOf(std::wstring_view entityId)
{
    // "#" is dropped wherever it stands, so "#12" and "12" both give 12.
    std::wstring digits;
    for (const wchar_t c : entityId)
        if (c != L'#')
            digits += c;
    digits = std::wstring(Trimmed(digits));
    // Ten digits are enough for the largest 32-bit number, 2147483647, and keep the 64-bit sum
    // below from overflowing. Larger ten-digit values are turned away after the loop.
    if (digits.empty() || digits.size() > 10)
        return std::nullopt;
    std::int64_t value = 0;
    for (const wchar_t c : digits) {
        if (c < L'0' || c > L'9')
            return std::nullopt;
        value = value * 10 + (c - L'0');
    }
    if (value > INT32_MAX)
        return std::nullopt;
    return value;
}

// Problems with the property table end up in the message list and do not stop construction, so a
// model without the table can still load and save files.
CIfcText::CIfcText(std::wstring fileName) : m_fileName(std::move(fileName))
{
    const std::wstring path = PropertyTablePath();
    if (!std::filesystem::exists(host::ToPath(path)))
        m_messages.push_back(host::Format(L"MakeProperty:%s not file\n", path));
    std::vector<host::StringList*> rows;
    (void)KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0);
    // The rows are copied into the model first, because the next step gives up the ones that were
    // read.
    for (const host::StringList* row : rows)
        m_propertyTable.push_back(*row);
    KxComn_RemoveAllFree(rows);
    if (m_propertyTable.empty())
        m_messages.push_back(host::Format(L"MakeProperty:%s size zero\n", path));
}

std::size_t CIfcText::LoadIfcText(const std::wstring& path)
{
    // Loading from another path does not change the model's own file name, so a later save with an
    // empty path still goes to the name given at construction.
    const std::wstring& file = path.empty() ? m_fileName : path;
    // The file is read before anything is cleared, which is what keeps the old content when
    // reading fails.
    const auto lines = ReadIfcLines(file);
    if (!lines)
        return 0;
    if (m_mode == Mode::Numbered)
        LoadNumbered(*lines);
    else
        LoadSequential(*lines);
    return m_lines.size();
}

void CIfcText::LoadSequential(const std::vector<std::wstring>& lines)
{
    ClearLineIds();
    m_lines.clear();
    m_tail.clear();
    m_numberIndex.clear();
    bool inData = false;
    bool inTail = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The section marks are tested on the raw line before joining moves i. The header's own
        // "ENDSEC;" does not start the tail, since inData is still false there.
        if (!inTail) {
            if (EqualsNoCase(lines[i], L"DATA;"))
                inData = true;
            else if (inData && EqualsNoCase(lines[i], L"ENDSEC;"))
                inTail = true;
        }
        std::wstring line = JoinedRecord(lines, i, false);
        (inTail ? m_tail : m_lines).push_back(std::move(line));
    }
    // The counter continues from the last line of the list, not from the highest number: a last
    // record "#120= ..." makes the next one #121. This relies on the file's records ending with
    // their highest number. Without a readable number there, counting starts at 1.
    const auto last = EntityNumberOf(LastEntityId());
    m_nextEntityNumber = last ? static_cast<std::int32_t>(*last + 1) : 1;
}

void CIfcText::LoadNumbered(const std::vector<std::wstring>& lines)
{
    ClearLineIds();
    m_lines.clear();
    m_header.clear();
    m_tail.clear();
    m_newLines.clear();
    m_numberIndex.clear();
    std::int64_t highest = 0;
    bool inData = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Everything up to and including "DATA;" is header, kept line by line without joining.
        if (!inData) {
            const std::wstring_view line = Trimmed(lines[i]);
            m_header.emplace_back(line);
            inData = EqualsNoCase(line, L"DATA;");
            continue;
        }
        std::wstring record = JoinedRecord(lines, i, true);
        // Lines that are not "#" records, "ENDSEC;" among them, keep their order in the tail and
        // are saved behind all the records.
        if (record.empty() || record.front() != L'#') {
            m_tail.push_back(std::move(record));
            continue;
        }
        const auto number = EntityNumberOf(EntityIdOf(record));
        if (!number) {
            m_tail.push_back(std::move(record));
            continue;
        }
        // A number met twice keeps its line, with the later record.
        const auto [at, added] = m_numberIndex.try_emplace(*number, m_lines.size());
        if (added)
            m_lines.push_back(std::move(record));
        else
            m_lines[at->second] = std::move(record);
        // Records may come in any order here, so the highest number is tracked instead of trusting
        // the last one.
        highest = std::max(highest, *number);
    }
    m_nextEntityNumber = static_cast<std::int32_t>(highest + 1);
}

bool CIfcText::SaveIfcText(const std::wstring& path) const
{
    const std::wstring& file = path.empty() ? m_fileName : path;
    // Only pointers are gathered, so saving does not copy the lines; they stay valid because
    // nothing changes the model before the write.
    std::vector<const std::wstring*> out;
    out.reserve(m_header.size() + m_lines.size() + m_newLines.size() + m_tail.size());
    if (m_mode == Mode::Numbered) {
        for (const std::wstring& line : m_header)
            out.push_back(&line);
        for (const std::wstring& line : m_lines)
            if (!IsDeleted(line))
                out.push_back(&line);
    } else {
        for (const std::wstring& line : m_lines)
            if (!IsDeleted(line))
                out.push_back(&line);
        // New records go before the tail, which puts them inside the data section, ahead of
        // "ENDSEC;". The header needs no step of its own in this mode because it is part of the
        // line list.
        for (const std::wstring& line : m_newLines)
            if (!IsDeleted(line))
                out.push_back(&line);
    }
    for (const std::wstring& line : m_tail)
        out.push_back(&line);
    return WriteIfcLines(file, out);
}

// Numbered mode compares by number and takes no notice of first. Sequential mode compares the
// exact id text, so "#12" must come without blanks around it.
long long CIfcText::FindEntityLine(std::wstring_view entityId, std::size_t first) const
{
    if (m_mode == Mode::Numbered) {
        const auto number = EntityNumberOf(entityId);
        if (!number)
            return -1;
        const auto found = m_numberIndex.find(*number);
        if (found == m_numberIndex.end() || IsDeleted(m_lines[found->second]))
            return -1;
        return static_cast<long long>(found->second);
    }
    IndexLineIds();
    const auto found = m_idLines.find(std::wstring(entityId));
    if (found == m_idLines.end())
        return -1;
    const std::vector<std::size_t>& at = found->second;
    for (auto i = std::lower_bound(at.begin(), at.end(), first); i != at.end(); ++i)
        if (!IsDeleted(m_lines[*i]))
            return static_cast<long long>(*i);
    return -1;
}

void CIfcText::IndexLineIds() const
{
    if (m_idLinesMade)
        return;
    // Walking the lines upwards leaves each id's list sorted, which the binary searches in
    // FindEntityLine and SetLineAt depend on.
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (const auto id = IndexedIdText(m_lines[i]))
            m_idLines[std::wstring(*id)].push_back(i);
    m_idLinesMade = true;
}

// Both loads call this before replacing the lines, since the old positions would no longer fit.
// Resetting the flag makes the next sequential look-up build the index again.
void CIfcText::ClearLineIds()
{
    m_idLines.clear();
    m_idLinesMade = false;
}

// Hits are added behind whatever indexes already holds. Only the line list is searched, not the
// new records or the tail.
void CIfcText::CollectLines(std::wstring_view text, std::vector<std::size_t>& indexes,
                            std::size_t first) const
{
    for (std::size_t i = first; i < m_lines.size(); ++i)
        if (!IsDeleted(m_lines[i]) && m_lines[i].find(text) != std::wstring::npos)
            indexes.push_back(i);
}

// Returns a copy, so the text stays the same if the line is changed later. An index past the end
// gives an empty text, for which the parsing functions below return empty results.
std::wstring CIfcText::LineAt(std::size_t index) const
{
    return index < m_lines.size() ? m_lines[index] : std::wstring{};
}

void CIfcText::SetLineAt(std::size_t index, std::wstring text)
{
    if (index >= m_lines.size())
        return;
    // Both ids are views, one into the old line and one into text, so the index has to be updated
    // before the move at the end. The number index is not updated here: in numbered mode the new
    // text must keep its entity number.
    const auto oldId = IndexedIdText(m_lines[index]);
    const auto newId = IndexedIdText(text);
    if (m_idLinesMade && oldId != newId) {
        if (oldId) {
            std::vector<std::size_t>& at = m_idLines[std::wstring(*oldId)];
            const auto found = std::lower_bound(at.begin(), at.end(), index);
            if (found != at.end() && *found == index)
                at.erase(found);
        }
        if (newId) {
            std::vector<std::size_t>& at = m_idLines[std::wstring(*newId)];
            // Inserted at its sorted place rather than at the end, to keep the list in rising
            // order.
            at.insert(std::lower_bound(at.begin(), at.end(), index), index);
        }
    }
    m_lines[index] = std::move(text);
}

void CIfcText::DeleteLine(std::size_t index)
{
    // A line already marked is left alone, so it never gets a second "*".
    if (index < m_lines.size() && !IsDeleted(m_lines[index]))
        m_lines[index].insert(0, 1, L'*');
}

std::wstring CIfcText::LastEntityId() const
{
    return m_lines.empty() ? std::wstring{} : EntityIdOf(m_lines.back());
}

std::wstring CIfcText::NewGlobalId()
{
    return MakeCompressedGuid(23).value_or(std::wstring{});
}

// The mark of a deleted line is kept: "*#12= X" gives "*#12", which EntityNumberOf rejects.
std::wstring EntityIdOf(std::wstring_view line)
{
    const std::size_t equals = line.find(L'=');
    if (equals == std::wstring_view::npos)
        return {};
    std::wstring_view id = line.substr(0, equals);
    while (!id.empty() && (id.back() == L' ' || id.back() == L'\t'))
        id.remove_suffix(1);
    return std::wstring(id);
}

std::wstring ParameterText(std::wstring_view line)
{
    // From the first opening to the last closing parenthesis, so inner lists stay whole: "#5=
    // IFCX('a',(#1,#2));" gives "'a',(#1,#2)".
    const std::size_t open = line.find(L'(');
    const std::size_t close = line.rfind(L')');
    if (open == std::wstring_view::npos || close == std::wstring_view::npos || close <= open)
        return {};
    return std::wstring(line.substr(open + 1, close - open - 1));
}

void ReferencesOf(std::wstring_view line, host::StringList& out)
{
    std::wstring text = ParameterText(line);
    // Each "#" handled is overwritten with "<", so the next search finds the one after it.
    // "'a',#2,(#7,#8)" yields "#2", "#7" and "#8", the last after its ")" is erased. References
    // are added to out in text order, repeated ones included.
    for (std::size_t hash = text.find(L'#'); hash != std::wstring::npos; hash = text.find(L'#')) {
        const std::size_t comma = text.find(L',', hash);
        std::wstring reference =
            text.substr(hash, comma == std::wstring::npos ? std::wstring::npos : comma - hash);
        std::erase(reference, L')');
        out.push_back(std::move(reference));
        text[hash] = L'<';
        if (comma != std::wstring::npos)
            text[comma] = L'>';
    }
}

std::wstring QuotedText(std::wstring_view line)
{
    const std::size_t first = line.find(L'\'');
    if (first == std::wstring_view::npos)
        return {};
    // Takes the first pair of quotes in the line; a quote that is never closed gives an empty
    // text.
    const std::size_t second = line.find(L'\'', first + 1);
    if (second == std::wstring_view::npos)
        return {};
    return std::wstring(line.substr(first + 1, second - first - 1));
}

// The parameters are cut at every quote, so quoted and unquoted pieces take turns: in
// "#2,'a',#3,'b'" n = 1 gives "a", n = 2 gives ",#3," and n = 3 gives "b".
std::wstring QuotedTextAt(std::wstring_view line, std::size_t n)
{
    const std::wstring parameters = ParameterText(line);
    host::StringList pieces;
    (void)KxComn_GetSplitString(parameters.c_str(), pieces, nullptr, L"'");
    // The first piece is what comes before the first quote.
    if (n == 0 || pieces.size() < n + 1)
        return {};
    return pieces[n];
}

std::wstring ThirdParameter(std::wstring_view line)
{
    const std::wstring parameters = ParameterText(line);
    host::StringList fields;
    (void)KxComn_GetSplitString(parameters.c_str(), fields, nullptr, L",");
    // The third field counts only when a fourth follows it: "'x',#2,'Wall',$" gives "Wall".
    if (fields.size() <= 3)
        return {};
    std::wstring third = fields[2];
    std::erase(third, L'\'');
    return third;
}

// index is written only on a hit; otherwise the caller's value stays as it was.
bool FindNoCase(const host::StringList& list, std::wstring_view text, std::size_t* index)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (EqualsNoCase(list[i], text)) {
            if (index != nullptr)
                *index = i;
            return true;
        }
    return false;
}

bool FindAnyNoCase(const host::StringList& list, const host::StringList& wanted, std::size_t* index)
{
    // The order of list decides, not that of wanted: list A, B with wanted b, a reports index 0.
    for (std::size_t i = 0; i < list.size(); ++i)
        for (const std::wstring& w : wanted)
            if (EqualsNoCase(list[i], w)) {
                if (index != nullptr)
                    *index = i;
                return true;
            }
    return false;
}

}  // namespace kxifc
