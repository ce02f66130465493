/*
 * Supplies the add-in's texts by id and uses some of them as section and key names for reading the
 * main settings file. Both loaders go through the one built-in table, which is also what the
 * language selection receives.
 */
#include "AddIn/KXIfc/app/strings.h"

#include "AddIn/shared/language_texts.h"
#include "kxcomn/data/settings.h"

#include "host/base/resources.h"

namespace kxifc {

namespace {

// The ids are not in ascending order (128 stands between 104 and 105), so the table must not be
// treated as sorted.
constexpr host::StringEntry kIfcStrings[] = {
    {res::kSystemFolderKey, L"ｼｽﾃﾑ"},
    {res::kSettingsSection, L"環境設定"},
    {res::kRoutePartsKey, L"経路部品索引"},
    {res::kFittingCodeKey, L"複線PG:"},
    {res::kSinglePlacementKey, L"単独配置:"},
    {res::kConvertingIfc, L"IFCに変換中....."},
    {res::kConvertingEquipment, L"機器を変換中....."},
    {res::kConvertingPipes, L"配管を変換中....."},
    {res::kConvertingDucts, L"ダクトを変換中....."},
    {res::kRectCapPlate, L"角閉止板"},
    {res::kRoundCapPlate, L"丸閉止板"},
    {res::kRectInsectScreen, L"角防虫金網"},
    {res::kRoundInsectScreen, L"丸防虫金網"},
    {res::kRectRouteJoint, L"角経路接続"},
    {res::kRoundRouteJoint, L"丸経路接続"},
    {res::kStandardPartsKey, L"標準部品"},
    {res::kBranchChamberTable,
     L"\\機器\\01機械\\13制気口・排煙口・付属品\\03消音器類\\分岐チャンバー（可変）.csv"},
    {res::kSilencerChamberTable,
     L"\\機器\\01機械\\13制気口・排煙口・付属品\\03消音器類\\消音チャンバー（可変）.csv"},
};

}  // namespace

std::span<const host::StringEntry> OwnStrings()
{
    // The span points at a constant table with static lifetime, so callers may keep it while the
    // module is loaded.
    return kIfcStrings;
}

std::wstring LoadIfcString(unsigned id)
{
    return kxaddin::LoadText(kIfcStrings, id);
}

std::wstring IfcSetting(unsigned key)
{
    // Section and key are themselves texts from the string table, so changing such a text also
    // changes which setting is read.
    return KxComn_GetEnv(KXCE_INIFILE.c_str(), LoadIfcString(res::kSettingsSection).c_str(),
                         LoadIfcString(key).c_str());
}

}  // namespace kxifc
