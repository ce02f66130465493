/*
 * Moves the handrail's parameters between RailParams and one section of the ini file. Reading
 * reduces an unknown kind to the default and a negative number to 0. Writing skips values that are
 * not valid or are empty, which leaves the file's earlier entry in place. The numbers pass through
 * one key table used in both directions, so a key cannot differ between reading and writing.
 */
#include "AddIn/3DRail/settings/rail_settings.h"

#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"

namespace rail {

namespace {

// Ties an ini key to a field of RailParams; a number added to the table is both read and written.
struct NumberKey {
    const wchar_t* key;
    double RailParams::*value;
};

constexpr NumberKey kNumberKeys[] = {
    {L"左手摺幅", &RailParams::leftWidthMm},   {L"中手摺幅", &RailParams::middleWidthMm},
    {L"右手摺幅", &RailParams::rightWidthMm},  {L"手摺中間幅", &RailParams::postSpacingMm},
    {L"手摺上高", &RailParams::upperHeightMm}, {L"手摺下高", &RailParams::lowerHeightMm},
};

std::wstring Key(const std::wstring& configIni, const wchar_t* key)
{
    return KxComn_GetEnv(configIni.c_str(), kRailSection, key);
}

}  // namespace

int KindIndexOf(const std::wstring& kindName)
{
    return kindName == kPipeKind ? 1 : 0;
}

const wchar_t* KindNameOf(int kindIndex)
{
    return kindIndex == 1 ? kPipeKind : kRoundBarKind;
}

RailParams ReadRailParams(const std::wstring& configIni)
{
    RailParams params;
    params.handrailKind = KindIndexOf(Key(configIni, L"手摺鋼材種類"));
    // The name is derived from the index, not copied from the file, so the two agree even when the
    // file holds an unknown kind.
    params.handrailKindName = KindNameOf(params.handrailKind);
    params.handrailMember = Key(configIni, L"手摺鋼材メンバー名");
    params.supportKind = KindIndexOf(Key(configIni, L"支持鋼材種類"));
    params.supportKindName = KindNameOf(params.supportKind);
    params.supportMember = Key(configIni, L"支持鋼材メンバー名");
    for (const NumberKey& number : kNumberKeys) {
        const double value = host::WtoF(Key(configIni, number.key));
        params.*number.value = value < 0 ? 0.0 : value;
    }
    return params;
}

int ReadSteelTransparency(const std::wstring& configIni)
{
    return host::WtoI(Key(configIni, L"鋼材透明度"));
}

bool WriteRailParams(const std::wstring& configIni, const RailParams& params)
{
    const host::PathArg file(configIni);
    bool written = true;
    const auto write = [&](const wchar_t* key, const std::wstring& value) {
        // The write stands before "&& written" so that it still runs after an earlier key failed;
        // the other way round, one failure would skip the remaining keys.
        written = host::WriteProfileString(file, kRailSection, std::wstring_view(key),
                                           std::wstring_view(value)) &&
                  written;
    };
    if (params.handrailKind == 0 || params.handrailKind == 1)
        write(L"手摺鋼材種類", KindNameOf(params.handrailKind));
    if (!params.handrailMember.empty())
        write(L"手摺鋼材メンバー名", params.handrailMember);
    if (params.supportKind == 0 || params.supportKind == 1)
        write(L"支持鋼材種類", KindNameOf(params.supportKind));
    if (!params.supportMember.empty())
        write(L"支持鋼材メンバー名", params.supportMember);
    // Two decimals are kept, so 1234.567 is stored as 1234.57 and reads back as that.
    for (const NumberKey& number : kNumberKeys)
        if (params.*number.value >= 0)
            write(number.key, host::Format(L"%.2lf", params.*number.value));
    return written;
}

}  // namespace rail
