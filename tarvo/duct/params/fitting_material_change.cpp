// The material change of a duct fitting's parameter list.
#include "tarvo/duct/params/fitting_material_change.h"

#include "tarvo/duct/core/para_record.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo::duct {

namespace {

enum class ElbowFamily { Ordinary, Flexible };  // LJD420 (material 0), LJD421 (materials 1, 2)

struct RoundElbowCode {
    ElbowFamily family;
    int variant;  // 0 the plain code, 1 the code ending X, 2 the code ending Y
};

constexpr std::array<const wchar_t*, 2> kFamilyCodes = {L"LJD420", L"LJD421"};
constexpr std::array<const wchar_t*, 3> kVariantSuffixes = {L"", L"X", L"Y"};

std::wstring FamilyCode(ElbowFamily family, int variant)
{
    return std::wstring(kFamilyCodes[static_cast<int>(family)]) + kVariantSuffixes[variant];
}

std::optional<RoundElbowCode> FindRoundElbowCode(const std::wstring& code)
{
    for (const ElbowFamily family : {ElbowFamily::Ordinary, ElbowFamily::Flexible})
        for (int variant = 0; variant < static_cast<int>(kVariantSuffixes.size()); ++variant)
            if (host::EqualCaseless(code, FamilyCode(family, variant)))
                return RoundElbowCode{family, variant};
    return std::nullopt;
}

std::optional<ElbowFamily> FamilyForMaterial(int material)
{
    if (material == 0)
        return ElbowFamily::Ordinary;
    if (material == 1 || material == 2)
        return ElbowFamily::Flexible;
    return std::nullopt;
}

// 1 the plain round elbow, 2 the vertical elbow, 3 the 45-degree elbow, 0 any other part name.
int RoundElbowKind(const std::wstring& partName)
{
    if (host::EqualCaseless(partName, L"丸ｴﾙﾎﾞｰ"))
        return 1;
    if (host::EqualCaseless(partName, L"丸立ｴﾙﾎﾞｰ"))
        return 2;
    if (host::EqualCaseless(partName, L"丸45ｴﾙﾎﾞｰ"))
        return 3;
    return 0;
}

// The rest of the first item that begins with key; empty when none does.
std::wstring ParaValue(const host::StringList& items, std::wstring_view key, bool ignoreCase)
{
    const auto found = FindParaItem(items, key, ignoreCase ? KeyCase::Ignored : KeyCase::Exact);
    return found ? items[*found].substr(key.size()) : std::wstring();
}

// The old list's values, each key read into a text of its own, so a key the old list lacks is
// written with an empty value. The size items the old family does not have take fixed values:
// an LJD420 elbow has no SC, an LJD421 elbow no L1, L2 or B.
class OldElbowValues {
public:
    OldElbowValues(const host::StringList& items, ElbowFamily oldFamily, bool ignoreCase)
        : m_items(items), m_oldFamily(oldFamily), m_ignoreCase(ignoreCase)
    {
    }

    std::wstring Item(const wchar_t* key) const { return key + Value(key); }

private:
    std::wstring Value(std::wstring_view key) const
    {
        if (m_oldFamily == ElbowFamily::Ordinary && key == L"SC:")
            return L"0.010000";
        if (m_oldFamily == ElbowFamily::Flexible &&
            (key == L"L1:" || key == L"L2:" || key == L"B:"))
            return L"0.000000";
        return ParaValue(m_items, key, m_ignoreCase);
    }

    const host::StringList& m_items;
    ElbowFamily m_oldFamily;
    bool m_ignoreCase;
};

host::StringList RoundElbowList(const host::StringList& items, RoundElbowCode oldCode,
                                ElbowFamily newFamily, int material,
                                const MaterialChangeRules& rules)
{
    const OldElbowValues old(items, oldCode.family, rules.keysIgnoreCase);
    host::StringList list{items.front()};
    const auto add = [&](std::initializer_list<const wchar_t*> keys) {
        for (const wchar_t* key : keys)
            list.push_back(old.Item(key));
    };
    add({L"単線PG:", L"単線角度:", L"単線倍率:", L"直付二又:", L"髭有無:", L"ARM1:", L"ARM2:"});
    const int kind = RoundElbowKind(items.front());
    if (kind == 2)
        add({L"UPDOWN:", L"SWHTYPE:"});
    else if (kind == 3)
        add({L"UPDOWN:", L"SWHTYPE:", L"SWINGNO:"});
    add({L"ARML:"});
    if (rules.elbowSideItem)
        add({L"ELBRL:"});
    list.push_back(L"複線PG:" + FamilyCode(newFamily, oldCode.variant));
    add({L"VsNo:"});
    list.push_back(host::Format(L"材質:%d", material));
    add({L"複線角度:", L"複線倍率:", L"D1:", L"D2:"});
    if (newFamily == ElbowFamily::Ordinary)
        add({L"L1:", L"L2:", L"B:", L"R2:", L"A2:"});
    else
        add({L"A2:", L"R2:", L"SC:"});
    return list;
}

// Other fittings carry their material in the one item, when their part name says they may.
bool MayChangeMaterialItem(const std::wstring& partName)
{
    return partName.starts_with(L"丸") || partName.starts_with(L"角丸") ||
           partName.starts_with(L"材質:");
}

}  // namespace

bool ChangeMaterialItems(host::StringList& items, int material, const MaterialChangeRules& rules)
{
    if (items.empty())
        return false;
    const std::wstring code = ParaValue(items, L"複線PG:", rules.keysIgnoreCase);
    if (const auto elbow = FindRoundElbowCode(code)) {
        // No layout exists for an unknown material: the list stays as it was.
        const auto newFamily = FamilyForMaterial(material);
        if (!newFamily)
            return false;
        items = RoundElbowList(items, *elbow, *newFamily, material, rules);
        return true;
    }
    if (!MayChangeMaterialItem(items.front()))
        return false;
    const std::wstring value = host::Format(L"%d", material);
    if (rules.keysIgnoreCase)
        return DuctCore_SetOrAddParaValue(items, L"材質:", value, nullptr) == 0;
    return DuctCore_SetParaValue(items, L"材質:", value) == 0;
}

}  // namespace tarvo::duct

void DuctCore_ChangeFittingMaterial(int material, host::ObjectId fitting)
{
    host::StringList items;
    if (!tarvo::duct::ReadDuctParaRecord(fitting, items))
        return;
    if (tarvo::duct::ChangeMaterialItems(items, material))
        tarvo::duct::StoreDuctParaRecord(fitting, items);
}
