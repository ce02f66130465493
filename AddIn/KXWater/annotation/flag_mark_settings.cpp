/*
 * Turns the texts of one settings section into a multileader description that the caller copies
 * for each part. Colour, angle and sizes come from the settings, while the text attachment and the
 * absence of a dogleg are fixed in code.
 */
#include "AddIn/KXWater/annotation/flag_mark_settings.h"

#include "AddIn/KXWater/annotation/annotation_viewport.h"
#include "AddIn/KXWater/annotation/flag_text.h"
#include "AddIn/KXWater/app/water_settings.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/numbers.h"
#include "host/db/entities/arrowhead_names.h"

namespace kxwater {

namespace {

// These must stay the same strings that FlagClassKey returns, because a part whose class key is
// not found here gets no mark.
constexpr const wchar_t* kClassKeys[] = {L"経路", L"エルボ", L"チーズ", L"機器", L"その他"};

double Number(const wchar_t* key)
{
    return host::WtoF(WaterSetting(kFlagSection, key));
}

}  // namespace

std::wstring WaterArrowheadName(const std::wstring& setting)
{
    // A result equal to the input is taken as "no translation found"; only then is the spelling
    // with the blank tried.
    std::wstring global = host::arrowhead::GlobalName(setting);
    if (global == setting && setting == L"30度開矢印")
        global = host::arrowhead::GlobalName(L"30 度開矢印");
    return global;
}

FlagMarkSettings ReadFlagMarkSettings(const std::wstring& layer, double rotationDeg)
{
    FlagMarkSettings settings;
    st_mleaderinfo& mark = settings.mark;
    KxComn_InitStMleaderInfo(mark);
    const double scale = KxComn_GetGlobalScale();
    mark.strLayer = layer;
    mark.nColor = host::WtoI(WaterSetting(kFlagSection, L"色"));
    mark.dAngle = Number(L"引出し角");
    mark.dLength = Number(L"引出し長") * scale;
    mark.dTextHeight = Number(L"文字高さ") * scale;
    // Taken from the height already scaled, so it is not multiplied by the scale again: 2.5 at
    // scale 100 gives height 250 and margin 75.
    mark.dTextMargin = mark.dTextHeight * 0.3;
    mark.strArrow = WaterArrowheadName(WaterSetting(kFlagSection, L"矢印"));
    mark.dArrowSize = Number(L"矢印サイズ") * scale;
    mark.nContent = 1;
    mark.strDoglegDir = L"水平";
    mark.strAttachLeft = L"最終行に下線";
    mark.strAttachRight = L"最終行に下線";
    mark.bDogleg = false;
    mark.dTextRotation = 0;
    mark.dRotation = LeaderTurnForRotation(rotationDeg);
    settings.separator = FlagSeparator(WaterSetting(kFlagSection, L"区切り記号"));
    for (const wchar_t* key : kClassKeys)
        settings.classLists[key] = ClassIdsOf(WaterSetting(kFlagSection, key));
    return settings;
}

}  // namespace kxwater
