// The files a variable part's dimension dialog reads and writes: the pattern file (one model
// number per line, with its parameter rows) and its working copy with the saved choice, the
// numbered parameter files (.csw), the attribute-ID parameter table of choice lists and the
// sleeve size table. Paths are Windows-style texts as the settings give them. Main thread only.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::ui::variablepart {

// The dialog's table holds this many patterns; further pattern lines are left out.
inline constexpr int kPatternCapacity = 200;

// Row types.
inline constexpr int kListType = 9;          // a choice from the attribute-ID parameter table
inline constexpr int kFreeTextType = 900;    // a text kept as typed
inline constexpr int kReadOnlyType = 1000;   // shown, never edited
inline constexpr int kUnnamedType = -1;      // the parameter file does not name the ID

// One grid row.
struct ParamRow {
    std::wstring title;
    std::wstring value;  // a list row: the display text of its entry
    std::wstring id;     // at most four characters
    int type = kUnnamedType;
    host::StringList codes;  // a list row's entries, in table order
    host::StringList texts;
};

// One model number of the part.
struct ParamPattern {
    std::wstring model;
    int number = 0;
    int patternRowCount = 0;  // rows that came from the pattern line; the rest are sleeve rows
    std::vector<ParamRow> rows;
    int RowCount() const { return static_cast<int>(rows.size()); }
};

// A pattern line as written: model, number and its (title, ID, value) triples.
struct PatternLine {
    std::wstring model;
    int number = 0;
    struct Triple {
        std::wstring title, id, value;
    };
    std::vector<Triple> triples;
};

// The pattern lines of a file and its choice line.
struct PatternFileContent {
    int choice = 0;                    // the choice line's number (1-based); 0 without one
    std::vector<PatternLine> patterns;  // at most kPatternCapacity
    int leftOut = 0;                   // pattern lines past the capacity
};

// One pattern line; nullopt for a line without a second "|".
std::optional<PatternLine> ParsePatternLine(std::wstring_view line);
// Reads the lines in order: "#" and ";" begin comments, "$n" before the first pattern line is the
// choice, a line without a second "|" ends the reading. nullopt when the file cannot be read.
std::optional<PatternFileContent> ReadPatternFile(const std::wstring& path);
// The index of the pattern to show first: the choice when it names one of the patterns, else 0.
int ChosenPatternIndex(const PatternFileContent& content);

// The working copy of patternFile in workingFolder: the name of the pattern file's folder and its
// file name joined without a separator ("D:\parts\機器\X.pat" gives "<working>\機器X.pat").
std::wstring WorkingCopyPath(const std::wstring& workingFolder, const std::wstring& patternFile);
// <partFolder><partName><number>.csw; partFolder ends with its separator.
std::wstring ParameterFilePath(const std::wstring& partFolder, const std::wstring& partName,
                               int number);

// A pattern's parameter file read once as one flat list of fields; a missing file has none.
class ParameterFile {
public:
    explicit ParameterFile(const std::wstring& path);
    // The type of id: the field two after the first field equal to it (case ignored) as a whole
    // number; -1 when there is none. NKNO is always free text.
    int TypeOf(std::wstring_view id) const;
    bool Names(std::wstring_view id) const;
    // The field after the first field equal to id; empty when none.
    std::wstring ValueAfter(std::wstring_view id) const;

private:
    host::StringList m_fields;
};

// The choice list of id in the attribute-ID parameter table: every row whose first column equals
// it (case ignored), codes from column 2 and texts from column 3.
struct ChoiceList {
    host::StringList codes, texts;
};
ChoiceList ReadChoiceList(const std::wstring& table, std::wstring_view id);

// The diameter of a sleeve size from the sleeve size table, "%.2f"; nullopt when the table
// cannot be read or has no row for size.
std::optional<std::wstring> SleeveDiameter(const std::wstring& table, const std::wstring& size);

// Saves the choice into the working copy: its first line becomes "$<choice + 1>", followed by its
// other non-empty lines that do not begin with "$", in order. The pattern file must be readable
// (else false with its system error, the working copy untouched); a missing working copy starts
// as the pattern file. The copy is replaced whole in its own encoding, or not at all, and no
// temporary file stays behind. false with the system error in error when the pattern file or the
// write fails; false with error 0 when an existing working copy cannot be read.
bool SaveChoiceIntoWorkingCopy(const std::wstring& patternFile, const std::wstring& workingCopy,
                               int choice, int& error);

}  // namespace tarvo::ui::variablepart
