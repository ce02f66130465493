// The two files of a variable part: the model-number list "<part>.pat" (one model a line:
// "name|set number|title|ID|value|title|ID|value|...", "#" comments that keep their places, a
// "$n" default-model line this editor neither shows nor writes) and the parameter-set files
// "<part><n>.csw" (attribute lines of at least ten "|" fields: field 3 the attribute ID, field 4
// its value, field 5 its type, 9 for a choice with display texts).
#pragma once

#include "host/base/encoding.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvo::paramparts {

// A comment line with its number among the file's lines, "$" lines not counted.
struct ModelListComment {
    int line = 0;
    std::wstring text;
};

struct ModelList {
    std::vector<std::wstring> models;  // the model lines in file order, up to a line "END"
    std::vector<ModelListComment> comments;
    host::TextEncoding encoding = host::TextEncoding::Cp932;
};

// The list file read; nullopt when it cannot be read.
std::optional<ModelList> ReadModelList(const std::wstring& path);
// The list written anew through a temporary file (comments at their recorded places, those past
// the models at the end, no "$" line); false, the old file whole, when it cannot be written.
bool WriteModelList(const std::wstring& path, const std::vector<std::wstring>& models,
                    const std::vector<ModelListComment>& comments, host::TextEncoding encoding);
// The lines WriteModelList writes.
std::vector<std::wstring> ModelListLines(const std::vector<std::wstring>& models,
                                         const std::vector<ModelListComment>& comments);

// The "|" fields of a line (trailing blanks of each trimmed).
std::vector<std::wstring> SplitModelFields(std::wstring_view line);
// (title, ID, value) of each parameter of a model line.
struct ModelParameter {
    std::wstring title, id, value;
};
std::vector<ModelParameter> ModelParameters(std::wstring_view line);
// The largest set number (field 2) of the lines with two fields or more, plus 1; 0 for none.
int GetNextSetNumber(const std::vector<std::wstring>& models);
// The integer after the first "|" of a line.
int SetNumberOf(std::wstring_view line);

struct ModelSizes {
    std::wstring length, width, height;
};
// The values of SSL0, SSW0 and SSH0 (IDs caseless); for an ID no parameter has, the first whose
// title begins with "L", "W" or "H"; else empty.
ModelSizes GetModelSizes(std::wstring_view line);

// The integer two fields after the first field equal to the ID (caseless) among every field of
// the set file; -1 when it cannot be read or no field matches.
int GetAttrType(const std::wstring& setFile, std::wstring_view id);
// The display text of the choice (ID caseless, value exact) in the attribute choice table; empty
// when none.
std::wstring GetChoiceText(const std::wstring& choiceTable, std::wstring_view id,
                           std::wstring_view value);
// Every field of every line of a set file, in order; nullopt when it cannot be read.
std::optional<std::vector<std::wstring>> ReadSetFields(const std::wstring& setFile);
// GetAttrType over fields read once.
int AttrTypeIn(const std::vector<std::wstring>& fields, std::wstring_view id);
// The rows of the attribute choice table; empty when it cannot be read.
std::vector<std::vector<std::wstring>> ReadChoiceRows(const std::wstring& choiceTable);
// GetChoiceText over rows read once.
std::wstring ChoiceTextIn(const std::vector<std::vector<std::wstring>>& rows, std::wstring_view id,
                          std::wstring_view value);

// What a fill of the editor's list reads: each set file once, the choice table once.
class ParameterCellTexts {
public:
    explicit ParameterCellTexts(std::wstring choiceTable) : m_choiceTable(std::move(choiceTable)) {}
    // The choice text of a type-9 parameter, else the value as "%.1f".
    std::wstring CellText(const ModelParameter& parameter, const std::wstring& setFile);

private:
    // Every field of a set file, read on first use; null when it cannot be read.
    const std::vector<std::wstring>* SetFields(const std::wstring& setFile);

    std::wstring m_choiceTable;
    std::optional<std::vector<std::vector<std::wstring>>> m_choiceRows;
    std::map<std::wstring, std::optional<std::vector<std::wstring>>> m_setFiles;
};

// Sets field 4 of the attribute lines (ten fields or more) whose field 3 is the ID (caseless) to
// value; every other line and field is written back as read, through a temporary file. Nothing
// changes for an empty value or a file that cannot be read or written; false then.
bool PatchSetFile(const std::wstring& setFile, std::wstring_view id, std::wstring_view value);

}  // namespace tarvo::paramparts
