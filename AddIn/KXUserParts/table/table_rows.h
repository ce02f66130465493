// The rows of a part table: ten "|"-separated fields, the attribute ID in field 3 and its value
// in field 4 filled with blanks to 60 characters. The wizard builds a part's table from an
// existing one (the part's own or a master CSV): the part name into SSNM and SDNM, the
// connection strings of the registered points into their SPP rows, and a new SPP row for every
// point the table lacks.
#pragma once

#include "AddIn/KXUserParts/wizard/wizard_state.h"

#include "host/base/text.h"

#include <array>
#include <string>

namespace kxup {

inline constexpr std::size_t kRowFields = 10;
inline constexpr std::size_t kValueWidth = 60;
using RowFields = std::array<std::wstring, kRowFields>;

// "SPP1" ... for every registered row, each with the mark "0".
void ListConnectionIds(const UserPartsWizardState& state, host::StringList& ids,
                       host::StringList& marks);
// A row whose field 3 is one of the ids (case ignored), the i-th, marks it "1" and, when point
// i has a working row, takes its connection string as field 4.
void FillConnectionValue(const UserPartsWizardState& state, host::StringList& row,
                         const host::StringList& ids, host::StringList& marks);
// The table's rows with the part name and connection strings put in, each "...|field 4" filled
// to 60 characters and ended by "\n", then a new row for each point the table has no SPP row
// for, numbered on from the table's rows. An unreadable table gives no lines. 0.
int BuildTableLines(const UserPartsWizardState& state, const std::wstring& tablePath,
                    host::StringList& lines);

// The line feeds at the end of the text cut off.
std::wstring TrimTrailingLineFeeds(std::wstring_view text);
// Every line's trailing line feeds cut; lines left empty taken out.
void TidyTableLines(host::StringList& lines);
// Each line rebuilt from its ten fields: the part name into SSNM and SDNM, " " for an SPP
// value that is empty or begins with "-" and for an SSCL value beginning with "-", every value
// filled to 60 characters, field 7 the line number ("%2d"). No line feed is added.
void NormaliseTableLines(host::StringList& lines, const std::wstring& partName);

// Row operations on rows of ten fields (field 3 the ID, field 4 the value).
RowFields SplitRow(std::wstring_view row);
// The first row whose trimmed field 3 is the ID (case ignored): its trimmed value and that
// value's length; -1 when none.
int GetRowValue(const std::wstring& id, const host::StringList& rows, std::wstring& value);
// That row's value replaced by the value filled to 60; its length, 0 when no row has the ID.
int SetRowValue(const std::wstring& id, host::StringList& rows, const std::wstring& value);
// As SetRowValue, but a row is appended from the template's fields when none has the ID.
int AddRowValue(const std::wstring& id, host::StringList& rows, const std::wstring& value,
                const RowFields& templateFields);
// The value beside the first key equal to key (case ignored); empty when none.
std::wstring LookUpPair(const std::wstring& key, const host::StringList& keys,
                        const host::StringList& values);

}  // namespace kxup
