// CIfcText, the in-memory IFC text (ISO 10303-21) every IFC rewrite of the add-in reads and
// writes: one line per record, looked up by entity number, marked deleted with a leading "*",
// replaced in place, appended with fresh entity numbers, and written back.
//
// Sequential mode keeps every line up to the last data record in the line list and "ENDSEC;" and
// what follows in the tail. Numbered mode keeps the header apart, the data records in the line
// list and the other data-section lines in the tail; its look-up goes by entity number through an
// index (number -> line), so a file's numbers never decide how much memory the model takes.
// Sequential look-ups go through an index of the lines by their id text, made at the first
// look-up and kept up to date by SetLineAt, so a rewrite's look-ups per element stay cheap.
// A model lives for one command run, on the main thread.
#pragma once

#include "host/base/text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kxifc {

class CIfcText {
public:
    enum class Mode { Sequential = 0, Numbered = 1 };

    // Reads Property.csv from "\IFC\" of the system folder of the main settings file.
    explicit CIfcText(std::wstring fileName = {});

    void SetMode(Mode mode) { m_mode = mode; }
    Mode GetMode() const { return m_mode; }

    // The number of lines in the line list; 0 (nothing changed) when the file is missing or
    // cannot be read. An empty path reads the model's file.
    std::size_t LoadIfcText(const std::wstring& path = {});
    // Writes the file through a temporary file and a rename; false when it cannot be written
    // (the old file stays whole).
    bool SaveIfcText(const std::wstring& path = {}) const;

    // The index of the record "#n" at or after first (sequential), or of the record numbered n
    // (numbered mode); -1 when there is none.
    long long FindEntityLine(std::wstring_view entityId, std::size_t first = 0) const;
    // Appends the index of every line from first on that is not deleted and contains text.
    void CollectLines(std::wstring_view text, std::vector<std::size_t>& indexes,
                      std::size_t first = 0) const;

    std::wstring LineAt(std::size_t index) const;
    void SetLineAt(std::size_t index, std::wstring text);
    std::size_t LineCount() const { return m_lines.size(); }
    // Puts "*" in front of the line: look-ups skip it and save leaves it out.
    void DeleteLine(std::size_t index);
    // A record the rewrite adds (sequential mode), written after the file's records.
    void AppendNewLine(std::wstring text) { m_newLines.push_back(std::move(text)); }
    // The records appended so far, in order (the property-set writer reuses equal ones).
    const host::StringList& NewLines() const { return m_newLines; }

    std::wstring LastEntityId() const;
    std::int32_t NextEntityNumber() const { return m_nextEntityNumber; }
    // The number the next new record takes; the counter moves on.
    std::int32_t TakeEntityNumber() { return m_nextEntityNumber++; }

    const host::StringList& Messages() const { return m_messages; }
    void AddMessage(std::wstring text) { m_messages.push_back(std::move(text)); }
    const std::vector<host::StringList>& PropertyTable() const { return m_propertyTable; }
    const host::StringList& TailLines() const { return m_tail; }
    const host::StringList& HeaderLines() const { return m_header; }

    // A new GlobalId of 22 characters; empty when none could be made.
    static std::wstring NewGlobalId();

private:
    void LoadSequential(const std::vector<std::wstring>& lines);
    void LoadNumbered(const std::vector<std::wstring>& lines);
    void IndexLineIds() const;
    void ClearLineIds();

    host::StringList m_messages;
    host::StringList m_lines;
    host::StringList m_tail;
    host::StringList m_newLines;
    host::StringList m_header;
    std::unordered_map<std::int64_t, std::size_t> m_numberIndex;  // numbered mode
    // Sequential mode: id text -> its lines in order, deleted ones included; made when needed.
    mutable std::unordered_map<std::wstring, std::vector<std::size_t>> m_idLines;
    mutable bool m_idLinesMade = false;
    std::wstring m_fileName;
    std::vector<host::StringList> m_propertyTable;
    std::int32_t m_nextEntityNumber = 1;
    Mode m_mode = Mode::Sequential;
};

// Line parsing of records.
std::wstring EntityIdOf(std::wstring_view line);
std::wstring ParameterText(std::wstring_view line);
void ReferencesOf(std::wstring_view line, host::StringList& out);
std::wstring QuotedText(std::wstring_view line);
std::wstring QuotedTextAt(std::wstring_view line, std::size_t n);
std::wstring ThirdParameter(std::wstring_view line);
bool FindNoCase(const host::StringList& list, std::wstring_view text, std::size_t* index = nullptr);
bool FindAnyNoCase(const host::StringList& list, const host::StringList& wanted,
                   std::size_t* index = nullptr);

// The entity number of an id text ("#12" -> 12); none for text that is not "#" and digits or a
// number beyond 32 bits.
std::optional<std::int64_t> EntityNumberOf(std::wstring_view entityId);

}  // namespace kxifc
