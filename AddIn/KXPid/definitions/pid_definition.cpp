/*
 * Loads the P&ID definition files and keeps the result in one shared PidState. The loader gets the
 * system folder from the main plug-in, derives the file paths, checks that the companion files
 * exist and then parses the definition text line by line through SplitItem and ApplyItem. Its
 * result code goes to PidDefinitionMessage, which takes some paths from PidState, so the message
 * must be built after the load and before a reset.
 */
#include "AddIn/KXPid/definitions/pid_definition.h"

#include "AddIn/shared/main_plugin_binder.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <array>

namespace kxpid {

namespace {

constexpr wchar_t kBlanks[] = L" \t";

struct Item {
    std::wstring name;
    std::wstring second;
    std::wstring third;
};

// "name,field 2,field 3": the name trimmed; field 2 as it stands and field 3 trimmed, or, without
// a second comma, field 2 trimmed and field 3 empty.
Item SplitItem(std::wstring_view line, std::size_t comma)
{
    // "機器番号,,B" gives an empty second field and "B" as the third. "機器番号,B" puts "B" in the second
    // field and leaves the third empty, so the column stays empty and the parse fails at its end.
    Item item{host::Trim(line.substr(0, comma), kBlanks), {}, {}};
    const std::wstring_view rest = line.substr(comma + 1);
    const std::size_t second = rest.find(L',');
    if (second == std::wstring_view::npos) {
        item.second = host::Trim(rest, kBlanks);
    } else {
        item.second = std::wstring(rest.substr(0, second));
        item.third = host::Trim(rest.substr(second + 1), kBlanks);
    }
    return item;
}

// Ties a key's name in the file to the two members it fills, so one loop serves the three keys.
struct KeyItem {
    const wchar_t* name;
    std::wstring PidDefinition::*caption;
    std::wstring PidDefinition::*column;
};
constexpr std::array<KeyItem, 3> kKeys = {{
    {L"キー１", &PidDefinition::key1Caption, &PidDefinition::key1Column},
    {L"キー２", &PidDefinition::key2Caption, &PidDefinition::key2Column},
    {L"キー３", &PidDefinition::key3Caption, &PidDefinition::key3Column},
}};

// Applies one item line; false for a key line without column letters.
bool ApplyItem(const Item& item, PidDefinition& definition)
{
    // An empty column is accepted here and caught by the check at the end of the parse, so a later
    // line of the same name can still supply it.
    if (item.name == L"機器番号") {
        definition.equipNoColumn = item.third;
    } else if (item.name == L"機器大分類コード") {
        definition.classCodeColumn = item.third;
    } else if (item.name == L"取得開始行") {
        // Zero and negative numbers become row 1.
        definition.startRow = std::max(1, host::WtoI(item.second));
    } else if (item.name == L"シート名") {
        definition.sheetName = item.second.empty() ? std::wstring(L"sheet1") : item.second;
    } else {
        for (const KeyItem& key : kKeys) {
            if (item.name != key.name)
                continue;
            // An empty caption falls back to the key's own name. The fields are stored even when
            // the missing column makes the line fail.
            definition.*key.caption = item.second.empty() ? std::wstring(key.name) : item.second;
            definition.*key.column = item.third;
            return !item.third.empty();
        }
    }
    // Unknown item names are ignored and do not count as errors.
    return true;
}

bool FileExists(const std::wstring& path)
{
    return host::FindCaseless(path).has_value();
}

}  // namespace

PidState& PidState::Get()
{
    static PidState state;
    return state;
}

void PidState::Reset()
{
    // Assigns to the existing object, so references obtained from Get() stay valid and see the
    // emptied state.
    Get() = PidState();
}

int ParsePidDefinitions(std::wstring_view text, PidDefinition& definition)
{
    definition = PidDefinition();
    std::size_t start = 0;
    // A last line without a line break is still read: "a\nb" has size 3, the lines start at 0 and
    // 2, and the next start, 4, ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring_view::npos)
            end = text.size();
        std::wstring_view raw = text.substr(start, end - start);
        if (!raw.empty() && raw.back() == L'\r')
            raw.remove_suffix(1);
        start = end + 1;
        // Decoding comes before the tests for "#" and the comma, so both look at the decoded text.
        const std::wstring line = kxcomn::DecodeTableEscapes(raw);
        if (line.empty() || line.front() == L'#')
            continue;
        const std::size_t comma = line.find(L',');
        if (comma == std::wstring::npos) {
            definition.kinds.push_back(line);
            continue;
        }
        if (!ApplyItem(SplitItem(line, comma), definition))
            return kPidBadItem;
    }
    // Catches item lines that never appeared. The sheet name and start row are not checked and may
    // still be empty and 0.
    for (const std::wstring* column :
         {&definition.equipNoColumn, &definition.classCodeColumn, &definition.key1Column,
          &definition.key2Column, &definition.key3Column})
        if (column->empty())
            return kPidBadItem;
    return 0;
}

int PidLoadDefinitions(PidDefinition& definition, std::wstring& csvPath)
{
    std::wstring system;
    if (!kxaddin::MainConfigData(L"環境設定", L"ｼｽﾃﾑ", system))
        return kPidNoSystemPath;
    PidState& state = PidState::Get();
    // The paths are stored before the checks, so that a failure message can name the file
    // concerned.
    csvPath = system + L"\\PID\\PIDSW.CSV";
    state.symAttrPath = system + L"\\PID\\PIDSYMATTR.CSV";
    state.symbolDwgPath = system + L"\\PID\\PIDSYMBOL.DWG";
    state.symbolBlockName = L"PIDSYM_SW";
    if (!FileExists(state.symAttrPath))
        return kPidNoSymbolAttributes;
    // The symbol drawing is read from the DXF of its name beside it.
    if (!host::dxf::DrawingFileToRead(host::PathArg(state.symbolDwgPath).Resolve()))
        return kPidNoSymbolDrawing;
    state.iniPath = system + L"\\PID\\PIDSW.INI";
    state.excelPath = KxComn_GetEnv(state.iniPath.c_str(), L"PID", L"EXCEL");
    auto text = host::ReadTextFile(csvPath);
    if (!text)
        return kPidNoDefinitions;
    // The definition is first touched here: the earlier failures leave the previous one in place,
    // while a bad item leaves it partly filled.
    return ParsePidDefinitions(text->text, definition);
}

std::wstring PidDefinitionMessage(int result, const std::wstring& csvPath)
{
    const PidState& state = PidState::Get();
    switch (result) {
        case kPidNoSystemPath:
            return L"システムパスを取得できませんでした。　";
        case kPidNoDefinitions:
            return host::Format(L"ＰＩＤ作図ツール用定義ファイル（%s）を読み込めません。　",
                                csvPath);
        case kPidBadItem:
            return host::Format(
                L"ＰＩＤ作図ツール用定義ファイル（%s）の項目定義に間違いがあります。　", csvPath);
        case kPidNoSymbolAttributes:
            return host::Format(L"機器属性定義ファイル（%s）がありません。　", state.symAttrPath);
        case kPidNoSymbolDrawing:
            return host::Format(L"機器シンボルファイル（%s）がありません。　", state.symbolDwgPath);
        default:
            return {};
    }
}

}  // namespace kxpid
