/*
 * Carries the import choices between the material files that list what is allowed, the dialog's
 * pages of text cells and the option tables in ExchangeState. The two default fills take the first
 * entry of each list, while FillRowsFromOptionFile reads a saved choice; both produce pages.
 * StoreOptionPages checks those cells against the same lists and copies them to the state, and
 * WriteOptionFile turns pages into text that FillRowsFromOptionFile can read again. The section or
 * key of a list is made from cells further left, so a row has to be worked from left to right. A
 * round duct row shows no CEQ use item of its own and depends on the rectangular row above it.
 */
#include "AddIn/KXCeq/tables/option_files.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/tables/exchange_folders.h"

#include "kxcomn/data/tables.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/profile.h"
#include "host/base/text_file.h"
#include "host/ui/dialogs.h"

#include <algorithm>

namespace kxceq {
namespace {

constexpr std::size_t kValueChars = 1024;  // the profile reads' buffer
constexpr wchar_t kMaterialFailure[] = L"材質を取得することが失敗でした！";
constexpr wchar_t kRectDuct[] = L"角ダクト";
constexpr wchar_t kRoundDuct[] = L"丸ダクト";
constexpr wchar_t kPipeSection[] = L"配管";

void ShowError(const std::wstring& text)
{
    host::ShowMessageBox(host::WindowHandle(), text, L"KXCeq", host::MessageBoxButtons::Ok,
                         host::MessageBoxIcon::Error);
}

// "a|b" gives "a". Without a bar find returns npos and substr then takes the whole text, so a
// single choice needs no case of its own.
std::wstring FirstChoice(const std::wstring& list)
{
    return list.substr(0, list.find(L'|'));
}

std::wstring ReadValue(const std::wstring& file, const std::wstring& section,
                       const std::wstring& key)
{
    return host::ReadProfileString(file, section, key, L"", kValueChars);
}

// An empty list stands for a missing or blank entry, and then only a blank cell passes. Otherwise
// the cell must equal one entry exactly, case and blanks included.
bool Allows(const host::StringList& list, const std::wstring& value)
{
    if (list.empty())
        return value.empty();
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The CEQ use items consumed one per row, the last one again once they are used up.
class UseItems {
public:
    explicit UseItems(const std::wstring& materialFile)
        : m_items(OptionList(materialFile, L"CEQ用途項目", L"CEQ"))
    {}
    std::wstring Next()
    {
        if (m_items.empty())
            return {};
        // m_next goes on counting past the end and min holds the index at the last item: with
        // items A, B, C the calls give A, B, C, C, C. The subtraction relies on the empty test
        // above, since size() - 1 would wrap round for an empty list.
        const std::size_t at = std::min(m_next++, m_items.size() - 1);
        return m_items[at];
    }

private:
    host::StringList m_items;
    std::size_t m_next = 0;
};

// The result refers into rows or to the static empty text, so it must not be used after rows
// changes.
const std::wstring& Cell(const std::vector<host::StringList>& rows, std::size_t row,
                         std::size_t column)
{
    static const std::wstring kEmpty;
    return row < rows.size() ? FieldOrEmpty(rows[row], column) : kEmpty;
}

void SetRow(std::vector<host::StringList>& rows, std::size_t row, host::StringList cells,
            std::size_t columns)
{
    // Brings the row to its fixed width: missing cells become blank and surplus fields are
    // dropped, so an entry of seven fields keeps five in a duct row.
    cells.resize(columns);
    // Grows the page but does not shorten it; a caller that wants later rows gone has to cut them
    // itself.
    if (rows.size() <= row)
        rows.resize(row + 1);
    rows[row] = std::move(cells);
}

std::wstring UseKey(std::size_t number)
{
    return host::Format(L"用途%d", static_cast<int>(number));
}

// The fields of an option file entry; nullopt, with the reason in problem, for one that is
// missing or holds no "|".
std::optional<host::StringList> EntryFields(const std::wstring& file,
                                            const host::ProfileSnapshot& options,
                                            const wchar_t* section, std::size_t number,
                                            std::wstring& problem)
{
    const std::wstring key = UseKey(number);
    // The control character as default tells a missing entry from one that is there but blank. A
    // blank "用途3=" therefore passes this test and is reported by the next one, as a value without
    // a bar.
    const std::wstring value = options.ReadString(section, key, L"\x1f", kValueChars);
    if (value == L"\x1f") {
        problem = host::Format(L"%s: [%s] %s がありません", file, section, key);
        return std::nullopt;
    }
    if (value.find(L'|') == std::wstring::npos) {
        // The snapshot returns only the value here, so the line number for the message is looked
        // up in the file; it shows as 0 when that finds nothing.
        const auto line = host::ReadProfileLine(file, section, key);
        problem = host::Format(L"%s:%d: [%s] %s: 値が「|」で区切られていません", file,
                               static_cast<int>(line.value_or(0)), section, key);
        return std::nullopt;
    }
    return host::Split(value, L"|");
}

// Column numbers are those of the pages, where column 0 is the CEQ use item and is not stored, so
// page column 1 goes to string 0. The column must lie between 1 and strings, and the row below
// Rows, as neither is tested here. The row is widened at its first store, and cells not yet stored
// stay blank.
template <std::size_t Rows>
void Store(std::array<host::StringList, Rows>& table, std::size_t row, std::size_t column,
           std::size_t strings, const std::wstring& value)
{
    host::StringList& target = table[row];
    if (target.size() < strings)
        target.resize(strings);
    target[column - 1] = value;
}

// Rule 7 for one duct row; false after the message of the first failing cell.
bool StoreDuctRow(ExchangeState& state, const OptionPages& pages, std::size_t row)
{
    const std::wstring& ductFile = state.optionPaths.ductMaterialIniPath;
    // Rounds the row down to its rectangular partner: rows 4 and 5 both read the use item from row
    // 4, because the round row's own first cell is blank.
    const std::wstring& useItem = Cell(pages.ductRows, row - row % 2, 0);  // c, of row 2k
    const std::wstring& kind = Cell(pages.ductRows, row, 1);
    const std::wstring& use = Cell(pages.ductRows, row, 2);
    const std::wstring& type = Cell(pages.ductRows, row, 3);
    const std::wstring& material = Cell(pages.ductRows, row, 4);
    struct Check {
        bool allowed;
        const wchar_t* message;
    };
    // Evaluated for one column at a time, so a list is read only after the cells that name it have
    // passed. The type list is section kind, key use; the material list has the section kind and
    // use joined, with the type as key.
    const auto checks = [&](std::size_t column) -> Check {
        switch (column) {
        case 1:
            return {kind == kRectDuct || kind == kRoundDuct,
                    L"ダクトリストの%d行目の「区分」に誤りを見つけました！"};
        case 2:
            return {Allows(OptionList(ductFile, L"KX用途項目", useItem), use),
                    L"ダクトリストの%d行目の「KX用途項目」に誤りを見つけました！"};
        case 3:
            return {Allows(OptionList(ductFile, kind, use), type),
                    L"ダクトリストの%d行目の「タイプ」に誤りを見つけました！"};
        default:
            return {Allows(OptionList(ductFile, kind + use, type), material),
                    L"ダクトリストの%d行目の「材質」に誤りを見つけました！"};
        }
    };
    for (std::size_t column = 1; column < kDuctColumns; ++column) {
        const Check check = checks(column);
        if (!check.allowed) {
            ShowError(host::Format(check.message, static_cast<int>(row)));
            return false;
        }
        // Even rows go to the rectangular table and odd ones to the round table, both at index row
        // / 2: row 5 is entry 2 of RoundDuctOptions.
        auto& table = row % 2 == 0 ? state.RectDuctOptions : state.RoundDuctOptions;
        Store(table, row / 2, column, kDuctOptionStrings, Cell(pages.ductRows, row, column));
    }
    return true;
}

// Tests and stores kind, use item and material in turn. Kind and use item also form the folder of
// the material definition file, so both must have passed before PipeMaterials is called. If that
// file cannot be read, the two cells already stored remain.
bool StorePipeRow(ExchangeState& state, const OptionPages& pages, std::size_t row)
{
    const std::wstring& pipeFile = state.optionPaths.pipeMaterialIniPath;
    const std::wstring& useItem = Cell(pages.pipeRows, row, 0);
    const std::wstring& kind = Cell(pages.pipeRows, row, 1);
    const std::wstring& use = Cell(pages.pipeRows, row, 2);
    const std::wstring& material = Cell(pages.pipeRows, row, 3);
    if (!Allows(OptionList(pipeFile, L"区分", useItem), kind)) {
        ShowError(host::Format(L"配管リストの%d行目の「区分」に誤りを見つけました！", static_cast<int>(row)));
        return false;
    }
    Store(state.PipeOptions, row, 1, kPipeOptionStrings, kind);
    // Here the CEQ use item is the section name and the kind is the key, whereas the kind list
    // above has a fixed section with the use item as key.
    if (!Allows(OptionList(pipeFile, useItem, kind), use)) {
        ShowError(host::Format(L"配管リストの%d行目の「KX用途項目」に誤りを見つけました！",
                               static_cast<int>(row)));
        return false;
    }
    Store(state.PipeOptions, row, 2, kPipeOptionStrings, use);
    const auto materials = PipeMaterials(kind, use);
    if (!materials) {
        ShowError(kMaterialFailure);
        return false;
    }
    if (!Allows(*materials, material)) {
        ShowError(host::Format(L"配管リストの%d行目の「管材」に誤りを見つけました！", static_cast<int>(row)));
        return false;
    }
    Store(state.PipeOptions, row, 3, kPipeOptionStrings, material);
    return true;
}

std::wstring EntryLine(std::size_t number, const host::StringList& fields)
{
    return UseKey(number) + L"=" + host::Join(fields, L"|") + L"\n";
}

// Takes columns first up to but not including end; cells that are not there come out blank, so the
// count is always end - first.
host::StringList Cells(const std::vector<host::StringList>& rows, std::size_t row,
                       std::size_t first, std::size_t end)
{
    host::StringList cells;
    for (std::size_t column = first; column < end; ++column)
        cells.push_back(Cell(rows, row, column));
    return cells;
}

}  // namespace

host::StringList OptionList(const std::wstring& file, const std::wstring& section,
                            const std::wstring& key)
{
    const std::wstring value = ReadValue(file, section, key);
    // A blank value is turned into an empty list here and not left to Split, because Allows and
    // UseItems test for an empty list.
    return value.empty() ? host::StringList() : host::Split(value, L"|");
}

std::optional<host::StringList> PipeMaterials(const std::wstring& kind, const std::wstring& use)
{
    const std::wstring parts = StandardPartsFolder();
    const std::wstring folder = (parts.empty() ? std::wstring() : parts + L"\\") + L"経路\\配管\\";
    host::TextFile file;
    if (file.Open(folder + kind + L"\\" + use + L"\\材質定義.mtl", L"rt", host::TextFile::kAnsi) !=
        host::Status::Ok)
        return std::nullopt;
    const std::wstring line = kxcomn::DecodeTableEscapes(file.ReadLine().value_or(L""));
    // A file that opens but has a blank first line, or no line, gives an empty list and not
    // nullopt. Callers treat the two differently: the empty list means no material to choose,
    // nullopt ends their work with a message.
    return line.empty() ? host::StringList() : host::Split(line, L"|");
}

OptionFilePaths StartingOptionPaths()
{
    const std::wstring folder = ExchangeTablePath(L"Option\\");
    OptionFilePaths paths;
    paths.ductMaterialIniPath = folder + L"ダクト_材質.ini";
    paths.pipeMaterialIniPath = folder + L"配管_材質.ini";
    paths.optionFilePath = folder + L"default\\default_option.ini";
    paths.optionFileInUse = 0;
    return paths;
}

// Each cell chosen is the key to the next list: CEQ item, then use item, then type, then material.
// The rectangular and round rows of a use share the item and use item but look up type and
// material in their own sections.
void FillDefaultDuctRows(const OptionFilePaths& paths, OptionPages& pages)
{
    const std::wstring& file = paths.ductMaterialIniPath;
    UseItems items(file);
    for (std::size_t use = 0; use < kDuctUseCount; ++use) {
        const std::wstring item = items.Next();                                  // c
        const std::wstring useItem = FirstChoice(ReadValue(file, L"KX用途項目", item));  // u
        const std::wstring rectType = FirstChoice(ReadValue(file, kRectDuct, useItem));
        const std::wstring roundType = FirstChoice(ReadValue(file, kRoundDuct, useItem));
        SetRow(pages.ductRows, 2 * use,
               {item, kRectDuct, useItem, rectType,
                FirstChoice(ReadValue(file, kRectDuct + useItem, rectType))},
               kDuctColumns);
        // The first cell stays blank on purpose; StoreDuctRow and WriteOptionFile take the item
        // from the row above.
        SetRow(pages.ductRows, 2 * use + 1,
               {L"", kRoundDuct, useItem, roundType,
                FirstChoice(ReadValue(file, kRoundDuct + useItem, roundType))},
               kDuctColumns);
    }
}

bool FillDefaultPipeRows(const OptionFilePaths& paths, OptionPages& pages)
{
    const std::wstring& file = paths.pipeMaterialIniPath;
    UseItems items(file);
    for (std::size_t row = 0; row < kPipeRows; ++row) {
        const std::wstring item = items.Next();
        const std::wstring kind = FirstChoice(ReadValue(file, L"区分", item));
        const std::wstring use = FirstChoice(ReadValue(file, item, kind));
        const auto materials = PipeMaterials(kind, use);
        if (!materials) {
            SetRow(pages.pipeRows, row, {item, kind, use}, kPipeColumns);
            // SetRow only grows the page, so rows of an earlier fill are cut here: a failure at
            // row 4 leaves rows 0 to 4 even if thirty were there before.
            pages.pipeRows.resize(row + 1);
            ShowError(kMaterialFailure);
            return false;
        }
        SetRow(pages.pipeRows, row, {item, kind, use, materials->empty() ? L"" : materials->front()},
               kPipeColumns);
    }
    return true;
}

bool FillRowsFromOptionFile(const std::wstring& optionFile, OptionPages& pages)
{
    // The decoded text is not used; this read is only there to report a file that cannot be
    // decoded before its entries are looked up.
    if (auto decoded = host::ReadTextFile(optionFile); !decoded) {
        ShowError(host::Format(L"%s: %s", optionFile, decoded.error().message));
        return false;
    }
    const host::ProfileSnapshot options(optionFile);
    // Rows are collected apart from pages, so that a bad entry near the end cannot leave the
    // dialog with a mixture of old and new rows.
    OptionPages read;
    std::wstring problem;
    for (std::size_t use = 0; use < kDuctUseCount; ++use) {
        auto rect = EntryFields(optionFile, options, kRectDuct, use, problem);
        // The round entry is read only when the rectangular one was good. One test then covers
        // both, and problem still holds the first reason.
        auto round = rect ? EntryFields(optionFile, options, kRoundDuct, use, problem) : std::nullopt;
        if (!round) {
            ShowError(problem);
            return false;
        }
        // Blanks the first field but keeps its place, so kind, use item, type and material stay in
        // columns 1 to 4.
        round->erase(round->begin());  // the round row shows no CEQ use item
        round->insert(round->begin(), L"");
        SetRow(read.ductRows, 2 * use, std::move(*rect), kDuctColumns);
        SetRow(read.ductRows, 2 * use + 1, std::move(*round), kDuctColumns);
    }
    for (std::size_t row = 0; row < kPipeRows; ++row) {
        auto fields = EntryFields(optionFile, options, kPipeSection, row, problem);
        if (!fields) {
            ShowError(problem);
            return false;
        }
        SetRow(read.pipeRows, row, std::move(*fields), kPipeColumns);
    }
    pages = std::move(read);
    return true;
}

bool StoreOptionPages(ExchangeState& state, const OptionPages& pages)
{
    for (std::size_t row = 0; row < kDuctRows; ++row) {
        if (!StoreDuctRow(state, pages, row))
            return false;
    }
    for (std::size_t row = 0; row < kPipeRows; ++row) {
        if (!StorePipeRow(state, pages, row))
            return false;
    }
    return true;
}

bool WriteOptionFile(const std::wstring& optionFile, const OptionPages& pages)
{
    std::wstring text = L"[角ダクト]\n";
    // Cells pads short rows, so even a blank duct row is written as "用途0=||||". It therefore
    // contains a bar and is accepted by EntryFields when read back.
    for (std::size_t use = 0; use < kDuctUseCount; ++use)
        text += EntryLine(use, Cells(pages.ductRows, 2 * use, 0, kDuctColumns));
    text += L"\n[丸ダクト]\n";
    for (std::size_t use = 0; use < kDuctUseCount; ++use) {
        // Puts back the CEQ use item that the round row shows as blank, taking it from the
        // rectangular row; the fill from a file does the reverse.
        host::StringList fields{Cell(pages.ductRows, 2 * use, 0)};
        const host::StringList rest = Cells(pages.ductRows, 2 * use + 1, 1, kDuctColumns);
        fields.insert(fields.end(), rest.begin(), rest.end());
        text += EntryLine(use, fields);
    }
    text += L"\n[配管]\n";
    for (std::size_t row = 0; row < kPipeRows; ++row)
        text += EntryLine(row, Cells(pages.pipeRows, row, 0, kPipeColumns));
    // Done once over the finished text, which until here is built with plain line feeds only.
    host::ReplaceAll(text, L"\n", L"\r\n");
    // A file that is there keeps its encoding; a new one (or one we cannot read) is CP932.
    const auto existing = host::ReadTextFile(optionFile);
    const host::TextEncoding encoding = existing ? existing->encoding : host::TextEncoding::Cp932;
    return host::WriteTextFile(optionFile, text, encoding) == host::Status::Ok;
}

}  // namespace kxceq
