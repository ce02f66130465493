/*
 * Fills the code tables of the shared work record from files below a system folder and finds codes
 * in them by key. LoadCodeTables has to run before PipingCodeOf, which reads the record; the other
 * look-ups take their table as an argument and touch no shared state. They go through the rows in
 * order and report a miss as -1, except WiringCodeFor, which returns 0 and hands back kNoCodeKey
 * instead.
 */
#include "AddIn/KxAinReport/output/code_tables.h"

#include "AddIn/KxAinReport/app/strings.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/base/text_file.h"
#include "host/editor/command_line.h"

namespace kxreport {

namespace code_tables_local {

// A column beyond the end of the row reads as an empty cell, so short rows need no check of their
// own here.
std::wstring Cell(const host::StringList& row, std::size_t column)
{
    return column < row.size() ? host::Trim(row[column], L" ") : std::wstring();
}

// The rows of a "|" table; false (rows emptied) when it cannot be read.
bool ReadBarTable(const std::wstring& path, TableRows& out)
{
    out.clear();
    std::vector<host::StringList*> rows;
    const int read = KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0);
    // The row contents are moved into out before the pointers go to KxComn_RemoveAllFree. That
    // call is also made after a failed read, when out stays empty.
    for (host::StringList* row : rows)
        if (read == 0 && row != nullptr)
            out.push_back(std::move(*row));
    KxComn_RemoveAllFree(rows);
    return read == 0;
}

// A messageId of 0 makes a failed read silent.
void ReadOrSay(const std::wstring& path, TableRows& rows, unsigned messageId)
{
    if (!ReadBarTable(path, rows) && messageId != 0)
        host::Print(LoadText(messageId));
}

std::wstring WithoutParentheses(std::wstring text)
{
    std::erase(text, L'(');
    std::erase(text, L')');
    return text;
}

// Leading blanks stay, since only the end is cut. Text made up of blanks alone finds no last
// character and becomes empty.
std::wstring TrimEnd(const std::wstring& text)
{
    const std::size_t end = text.find_last_not_of(L" \t");
    return end == std::wstring::npos ? std::wstring() : text.substr(0, end + 1);
}

}  // namespace code_tables_local

// The look-ups test their keys with this first, so a dash entered for "no value" ends the search
// and cannot match a table cell holding a dash.
bool IsEmptyKey(const std::wstring& value)
{
    const std::wstring trimmed = host::Trim(value);
    return trimmed.empty() || trimmed == L"-" || trimmed == L"－";
}

int ReadPlainTable(const std::wstring& path, TableRows& rows)
{
    using namespace code_tables_local;
    rows.clear();
    host::TextFile file;
    if (file.Open(path, L"r") != host::Status::Ok)
        return -1;
    while (const auto line = file.ReadLine()) {
        // Trimming comes before the END test, so "end" followed by blanks still stops the reading,
        // while an END with blanks in front of it is kept as an ordinary row.
        const std::wstring text = TrimEnd(*line);
        if (host::ToUpperAscii(text) == L"END")
            break;
        if (text.empty())
            continue;
        host::StringList fields = host::Split(text, L"|");
        for (std::wstring& field : fields)
            field = TrimEnd(field);
        rows.push_back(std::move(fields));
    }
    // A file that opens but has no row before END gives the same -1 as one that cannot be opened.
    return rows.empty() ? -1 : 0;
}

void LoadCodeTables(const std::wstring& systemFolder)
{
    using namespace code_tables_local;
    TakeOffWorkRecord& work = TakeOffWork();
    const std::wstring& set = work.codeSetFolder;
    // A chosen code set holds the four sibling tables; without one they are those of 拾い.
    const auto sibling = [&](unsigned plainId, unsigned setId) {
        // With a code set chosen, its folder text goes in front of the set's own file name;
        // otherwise the plain name is used. Both are appended to systemFolder without a separator
        // being added.
        return systemFolder + (set.empty() ? LoadText(plainId) : set + LoadText(setId));
    };
    // The customer flag takes precedence: codeTablePath is looked at only when it is off.
    if (work.morvanCustomer) {
        ReadOrSay(systemFolder + LoadText(res::kMorvanCiNetTableFile), work.ciNetCodes,
                  res::kNoMorvanCiNetTable);
    } else {
        const std::wstring table =
            work.codeTablePath.empty() ? LoadText(res::kCiNetTableFile) : work.codeTablePath;
        ReadOrSay(systemFolder + table, work.ciNetCodes, res::kNoCiNetTable);
    }
    // Cleared outside the condition so that rows of an earlier load do not remain when zolmOutput
    // is off. A failed read is ignored without a message.
    work.zolmCiNetCodes.clear();
    if (work.zolmOutput)
        (void)ReadPlainTable(systemFolder + LoadText(res::kZolmTableFile), work.zolmCiNetCodes);
    ReadOrSay(sibling(res::kPipingTableFile, res::kSetPipingTableFile), work.pipingCodes,
              res::kNoPipingTable);
    // These four are emptied on each load for the same reason, as they are read only for the
    // customer variant.
    work.pipeMaterials.clear();
    work.sleeves.clear();
    work.fittings.clear();
    work.destinations.clear();
    if (work.morvanCustomer) {
        ReadOrSay(systemFolder + LoadText(res::kPipeMaterialTableFile), work.pipeMaterials,
                  res::kNoPipeMaterialTable);
        ReadOrSay(systemFolder + LoadText(res::kSleeveTableFile), work.sleeves,
                  res::kNoSleeveTable);
        ReadOrSay(systemFolder + LoadText(res::kFittingTableFile), work.fittings,
                  res::kNoFittingTable);
        ReadOrSay(systemFolder + LoadText(res::kDestinationTableFile), work.destinations,
                  res::kNoDestinationTable);
    }
    ReadOrSay(sibling(res::kWiringTableFile, res::kSetWiringTableFile), work.wiringCodes,
              res::kNoWiringTable);
    ReadOrSay(sibling(res::kRoundDuctTableFile, res::kSetRoundDuctTableFile),
              work.roundDuctThickness, res::kNoRoundDuctTable);
    // The work class table is the one sibling read without a message on failure.
    ReadOrSay(sibling(res::kWorkClassTableFile, res::kSetWorkClassTableFile), work.workClassCodes,
              0);
}

// Unlike the other look-ups, this one does not clear code first. A value already in it survives a
// search without a match and yields 0, so pass an empty string to learn whether a row was found.
int PipingCodeFor(const TableRows& table, const std::wstring& material, std::wstring& code)
{
    using namespace code_tables_local;
    if (table.empty() || IsEmptyKey(material))
        return -1;
    const std::wstring key = host::Trim(material, L" ");
    for (const host::StringList& row : table) {
        if (row.size() >= 2 && Cell(row, 0) == key) {
            code = Cell(row, 1);
            break;
        }
    }
    return code.empty() ? -1 : 0;
}

int PipingCodeOf(host::ObjectId pipe, std::wstring& code)
{
    return PipingCodeFor(TakeOffWork().pipingCodes, CAttributeData().GetValueAttID(pipe, L"S040"),
                         code);
}

// The result is 0 in every case, so a miss shows only as the placeholder in codes. Kind "C" with
// size "25" looks for "C25", which also matches a cell "C(25)", and sets class 2. Without a kind,
// size "22" is even and gives "GP22" with class 1, while "25" gives "CP25" with class 2. For other
// kinds conduitClass keeps the caller's value.
int WiringCodeFor(const TableRows& table, const std::wstring& kind, const std::wstring& size,
                  std::vector<std::wstring>& codes, int& conduitClass)
{
    using namespace code_tables_local;
    codes.clear();
    std::wstring key;
    const std::wstring k = host::Trim(kind, L" ");
    if (!IsEmptyKey(k)) {
        key = k + size;
        if (k == L"C" || k == L"CP")
            conduitClass = 2;
        else if (k == L"G" || k == L"GP")
            conduitClass = 1;
    } else if (host::WtoI(size) % 2 == 0) {
        key = L"GP" + size;
        conduitClass = 1;
    } else {
        key = L"CP" + size;
        conduitClass = 2;
    }
    key = host::Trim(key, L" ");
    for (const host::StringList& row : table) {
        if (row.size() >= 2 && WithoutParentheses(Cell(row, 0)) == key) {
            codes.push_back(Cell(row, 1));
            return 0;
        }
    }
    codes.push_back(kNoCodeKey);
    return 0;
}

int ZolmCodeFor(const TableRows& table, const std::wstring& key, std::wstring& code)
{
    using namespace code_tables_local;
    code.clear();
    // An "&" in first place does not cut the key, as nothing would be left in front of it; the
    // whole key is then compared.
    const std::size_t amp = key.find(L'&');
    const std::wstring head = host::Trim(amp == std::wstring::npos || amp == 0
                                             ? key : key.substr(0, amp), L" ");
    // Starts at the second row because the code is taken from the row above the match. With rows
    // "#123" and "AB", the key "AB&50MM" is cut to "AB" and gives "123".
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (table[i].empty() || Cell(table[i], 0) != head)
            continue;
        const std::wstring above = Cell(table[i - 1], 0);
        if (above.starts_with(L'#')) {
            code = above.substr(1);
            return 0;
        }
        // The first matching row decides: without a "#" row directly above it the search ends,
        // even if the key occurs again further down.
        return -1;
    }
    return -1;
}

int DestinationCodeFor(const TableRows& table, const std::wstring& key, std::wstring& code)
{
    using namespace code_tables_local;
    code.clear();
    if (IsEmptyKey(key))
        return -1;
    const std::wstring k = host::Trim(key, L" ");
    for (const host::StringList& row : table)
        if (row.size() >= 2 && Cell(row, 0) == k) {
            code = Cell(row, 1);
            break;
        }
    // The scan stops at the first match even when its code cell is empty, and that case also
    // returns -1.
    return code.empty() ? -1 : 0;
}

int PipeMaterialCodeFor(const TableRows& table, const std::wstring& key1, const std::wstring& key2,
                        const std::wstring& key3, std::wstring& code, std::wstring& member)
{
    using namespace code_tables_local;
    code.clear();
    if (IsEmptyKey(key1) || IsEmptyKey(key2))
        return -1;
    const std::wstring k1 = host::Trim(key1, L" ");
    // key3 takes part in the match unless k1 has a "-" after its first character. "A-1" is
    // therefore matched by key1 and key2 alone, while "A" and "-A" need key3 as well.
    const bool third = k1.size() < 2 || k1.find(L'-', 1) == std::wstring::npos;
    for (const host::StringList& row : table) {
        if (row.size() < 5 || Cell(row, 0) != k1 || Cell(row, 2) != host::Trim(key2, L" "))
            continue;
        if (third && Cell(row, 1) != host::Trim(key3, L" "))
            continue;
        code = Cell(row, 3);
        member = Cell(row, 4);
        break;
    }
    return code.empty() ? -1 : 0;
}

// size is an output here, taken from the second column of the matched row, and plays no part in
// the match. Without a match, size and member keep what the caller had in them.
int SleeveCodeFor(const TableRows& table, const std::wstring& key1, const std::wstring& key2,
                  std::wstring& size, std::wstring& code, std::wstring& member)
{
    using namespace code_tables_local;
    code.clear();
    if (IsEmptyKey(key1) || IsEmptyKey(key2))
        return -1;
    for (const host::StringList& row : table) {
        if (row.size() >= 5 && Cell(row, 0) == host::Trim(key1, L" ") &&
            Cell(row, 2) == host::Trim(key2, L" ")) {
            size = Cell(row, 1);
            code = Cell(row, 3);
            member = Cell(row, 4);
            break;
        }
    }
    return code.empty() ? -1 : 0;
}

int FittingCodeFor(const TableRows& table, const std::wstring& key, std::wstring& code,
                   std::wstring& member1, std::wstring& member2)
{
    using namespace code_tables_local;
    code.clear();
    if (IsEmptyKey(key))
        return -1;
    for (const host::StringList& row : table) {
        // A matched row with an empty code cell still fills both members although the result is
        // -1, so the outputs count only after a 0.
        if (row.size() >= 4 && Cell(row, 0) == host::Trim(key, L" ")) {
            code = Cell(row, 1);
            member1 = Cell(row, 2);
            member2 = Cell(row, 3);
            break;
        }
    }
    return code.empty() ? -1 : 0;
}

}  // namespace kxreport
