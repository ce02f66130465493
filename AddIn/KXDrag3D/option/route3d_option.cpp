/*
 * Reads the option text into a struct, builds the table of followed commands from it and looks a
 * running command up in that table. Rows that are switched off stay in the table under a prefix no
 * running command should match, so that each row keeps its index, which IsRouteRow tests by
 * number. LinkState and DisplayState derive their results from the option and the caller's values
 * and store nothing.
 */
#include "AddIn/KXDrag3D/option/route3d_option.h"

#include "host/base/text.h"

namespace kxdrag3d {

namespace {

// The text after key up to the next ","; nullopt when key does not occur.
std::optional<std::wstring> FieldAfter(const std::wstring& text, std::wstring_view key)
{
    // The keys begin with a comma and end with "=", so only the start of a field matches. In
    // "ON,SYNC,RENDER=R,MB=300" the key ",RENDER=" is found at 7, the value starts at 15 and the
    // comma at 16 ends it, giving "R".
    const std::size_t at = text.find(key);
    if (at == std::wstring::npos)
        return std::nullopt;
    const std::size_t from = at + key.size();
    const std::size_t end = text.find(L',', from);
    return text.substr(from, end == std::wstring::npos ? std::wstring::npos : end - from);
}

struct TableRow {
    const wchar_t* names;
    CommandKind kind;
    const wchar_t* optionFlag;  // null: always on; "": never on
};

// One row per followed command, in row-index order.
constexpr TableRow kTableRows[] = {
    {L"MAKE_PIPE", CommandKind::Route, nullptr},
    {L"ROOT_PIPE|KX_ROOT_PLANT|KX_ROOT_WPIPE", CommandKind::Route, nullptr},
    {L"MAKE_DUCT", CommandKind::Route, nullptr},
    {L"ROOT_DUCT|KX_ROOT_BUSDUCT", CommandKind::Route, nullptr},
    {L"MAKE_CRACK", CommandKind::Route, nullptr},
    {L"ROOT_CRACK", CommandKind::Route, nullptr},
    {L"PIPE_OTHER", CommandKind::Part, L",PARTS"},
    {L"DUCT_OTHER", CommandKind::Part, L",PARTS"},
    {L"DUCT_VARIABLE", CommandKind::Part, L",PARTS"},
    {L"REJOB1", CommandKind::Rework, nullptr},
    {L"KIKI_DESIGN", CommandKind::Equipment, L",EQUIPMENT"},
    {L"KIKI_VARIABLE_OK", CommandKind::Equipment, L",EQUIPMENT"},
    {L"MAKE_KATOU", CommandKind::Route, L""},
    {L"ROOT_KATOU", CommandKind::Route, L""},
};

bool RowOn(const TableRow& row, const Route3dOption& option)
{
    // Null must be ruled out before the flag's first character is read. The test for an empty flag
    // is needed as well, since Has finds an empty text in any option.
    if (row.optionFlag == nullptr)
        return true;
    return *row.optionFlag != L'\0' && option.Has(row.optionFlag);
}

}  // namespace

Route3dOption ParseRoute3dOption(std::wstring_view raw)
{
    Route3dOption option;
    // Flags and keys are searched in capitals, so the setting may be written in either case. A
    // style read from it is upper-cased too.
    option.text = host::ToUpperWide(raw);
    if (const auto style = FieldAfter(option.text, L",RENDER=")) {
        // A refused style leaves the default in place.
        const bool refused = option.Sync() && (*style == L"2" || *style == L"3");
        if (!refused)
            option.visualStyle = *style;
    }
    if (const auto ms = FieldAfter(option.text, L",MB=")) {
        try {
            // Digits followed by other characters still count, so "300MS" gives 300. A number too
            // large for int throws and keeps the default as well.
            option.middleClickMs = std::stoi(*ms);
        } catch (...) {
            // A text that is no number keeps the default.
        }
    }
    return option;
}

std::vector<std::wstring> BuildCommandModeTable(const Route3dOption& option)
{
    std::vector<std::wstring> table;
    for (const TableRow& row : kTableRows) {
        // PIPE_OTHER becomes "KX_PIPE_OTHER,1" with ",PARTS" and "KXx_PIPE_OTHER,1" without it.
        // The prefix reaches the first name only; further names bring their own, and the rows that
        // have them are always on.
        std::wstring text = RowOn(row, option) ? L"KX_" : L"KXx_";
        text += row.names;
        text += L',';
        text += std::to_wstring(static_cast<int>(row.kind));
        table.push_back(std::move(text));
    }
    return table;
}

std::optional<CommandMatch> FindCommandRow(const std::vector<std::wstring>& table,
                                           std::wstring_view running)
{
    if (running.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::wstring& row = table[i];
        const std::size_t comma = row.rfind(L',');
        const std::wstring_view names = std::wstring_view(row).substr(0, comma);
        // The conversion throws without a number after the last comma, so rows must have the form
        // BuildCommandModeTable gives them.
        const CommandMatch match{static_cast<int>(i),
                                 static_cast<CommandKind>(std::stoi(row.substr(comma + 1)))};
        if (host::EqualCaseless(names, running))
            return match;
        std::size_t from = 0;
        // In "KX_ROOT_DUCT|KX_ROOT_BUSDUCT" the first bar is at 12, so the second name is read
        // from 13; finding no further bar ends the loop.
        while (from <= names.size()) {
            const std::size_t bar = names.find(L'|', from);
            const std::wstring_view name =
                names.substr(from, bar == std::wstring_view::npos ? names.npos : bar - from);
            if (host::EqualCaseless(name, running))
                return match;
            if (bar == std::wstring_view::npos)
                break;
            from = bar + 1;
        }
    }
    return std::nullopt;
}

bool IsRouteRow(int row)
{
    // These numbers follow the order of kTableRows and must change with it. A row of -1, for no
    // match, gives false.
    return (row >= 0 && row <= 5) || row == 12 || row == 13;
}

int LinkState(const Route3dOption& option, int viewport2d, int viewport3d, int currentViewport)
{
    // Sync is tested first because a text with "ON,SYNC" also satisfies On.
    if (!option.Sync())
        return option.On() ? 2 : 0;
    if (viewport2d == 0 || viewport3d == 0)
        return 0;
    return currentViewport == viewport3d ? 1 : 3;
}

int DisplayState(const Route3dOption& option, int paneStyle, int lastDisplayMode)
{
    // With this option the pane's style plays no part.
    if (option.UpKk())
        return lastDisplayMode != 0 ? 8 : 2;
    return paneStyle;
}

}  // namespace kxdrag3d
