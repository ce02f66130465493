/*
 * Reads, writes and checks the table settings by walking lists of member pointers. Reading and
 * writing share one key list, so a setting added there is handled by both. The checks have their
 * own list, and the caller must run them before writing, because WriteTableSettings stores
 * whatever it is given.
 */
#include "AddIn/KXLGTList/common/symboltable/table_settings.h"

#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace symboltable {

namespace {

struct Key {
    const wchar_t* name;
    const wchar_t* defaultText;  // null: the kind's line spacing default
    double TableSettings::*value;
    bool symbolOnly;
};

constexpr Key kKeys[] = {
    {L"文字高さ", L"2.5", &TableSettings::textHeightMm, false},
    {L"文字縦横比", L"0.8", &TableSettings::aspect, false},
    {L"行間隔", nullptr, &TableSettings::lineSpacingMm, false},
    {L"シンボル幅", L"10", &TableSettings::symbolWidth, true},
    {L"分類欄幅", L"16", &TableSettings::categoryWidth, false},
    {L"器具名称欄幅", L"32", &TableSettings::nameWidth, false},
    {L"個数欄幅", L"4", &TableSettings::countWidth, false},
    {L"備考欄幅", L"10", &TableSettings::remarkWidth, false},
};

}  // namespace

TableSettings ReadTableSettings(const TableKind& kind)
{
    TableSettings settings;
    for (const Key& key : kKeys) {
        if (key.symbolOnly && !kind.symbolColumn)
            continue;
        // The default is overwritten only when the read returns 0. The sanitary table's line
        // spacing thus starts as "4.0" and becomes 4 unless the section holds another value.
        std::wstring text = key.defaultText != nullptr ? key.defaultText : kind.lineSpacingDefault;
        if (std::wstring stored; KxComn_readConfig(stored, nullptr, kind.section, key.name) == 0)
            text = stored.substr(0, 255);
        settings.*key.value = host::WtoF(text);
    }
    return settings;
}

bool WriteTableSettings(const TableKind& kind, const TableSettings& settings)
{
    bool written = true;
    for (const Key& key : kKeys) {
        if (key.symbolOnly && !kind.symbolColumn)
            continue;
        // One decimal is kept, so 7.04 is stored as "7.0" and reads back as 7.
        const std::wstring value = host::Format(L"%.1f", settings.*key.value);
        // Here 0 means failure, while KxComn_readConfig returns 0 for success. A failed key does
        // not stop the loop, so the remaining ones are still written.
        if (KxComn_writeConfig(kind.section, key.name, value.c_str(), nullptr) == 0)
            written = false;
    }
    return written;
}

std::vector<SettingsProblem> CheckTableSettings(const TableSettings& settings)
{
    struct Check {
        double TableSettings::*value;
        double least;
        const wchar_t* message;
        unsigned editId;
    };
    static constexpr Check kChecks[] = {
        {&TableSettings::textHeightMm, 0.1, L"文字高さの入力が間違っています。　", 202},
        {&TableSettings::aspect, 0.1, L"文字縦横比の入力が間違っています。　", 203},
        {&TableSettings::lineSpacingMm, 0.1, L"行間隔の入力が間違っています。　", 204},
        {&TableSettings::categoryWidth, 1, L"表欄幅（分類）の入力が間違っています。　", 206},
        {&TableSettings::nameWidth, 1, L"表欄幅（器具名称）の入力が間違っています。　", 207},
        {&TableSettings::countWidth, 1, L"表欄幅（個数）の入力が間違っています。　", 208},
        {&TableSettings::remarkWidth, 1, L"表欄幅（備考）の入力が間違っています。　", 209},
    };
    std::vector<SettingsProblem> problems;
    // A value equal to its limit passes. All failures are gathered: a text height of 0 with a
    // count width of 0.5 gives two problems, for edits 202 and 208.
    for (const Check& check : kChecks)
        if (settings.*check.value < check.least)
            problems.push_back({check.message, check.editId});
    return problems;
}

}  // namespace symboltable
