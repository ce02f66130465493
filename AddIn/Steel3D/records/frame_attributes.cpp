/*
 * Builds the fixed twenty-item frame record as text lines and writes it on one entity; the writer
 * takes its lines from the builder, so a change to an item there reaches the drawing.
 */
#include "AddIn/Steel3D/records/frame_attributes.h"

#include "hostutil/xdata.h"

namespace {

constexpr wchar_t kSteelFrameApp[] = L"KX_ATTR";
constexpr int kSteelFrameItems = 20;

}  // namespace

host::StringList Steel3D_FrameAttributeLines(const std::wstring& floorName,
                                             const std::wstring& kindCode,
                                             const std::wstring& kindName)
{
    host::StringList lines = {
        std::to_wstring(kSteelFrameItems) + L"|架台|1.00|",
        L"GA01||9|1|1|1|",
        L"GA02||9|1|2|1|",
        L"KKND|" + kindCode + L"|1|1|3|1|",
        L"KKN2|" + kindName + L"|1|1|4|1|",
        L"SFLN|" + floorName + L"|1|1|5|1|",
        L"GANO||1|1|6|1|",
        L"S008||9|1|7|1|",
        L"GA03||1|1|8|1|",
    };
    // The lines above number their items 1 to 8, so the loop goes on at 9: group 1 gives KD01 as
    // 9, KR01 as 10 and KS01 as 11, and group 4 ends with KS04 as 20. The last number has to match
    // kSteelFrameItems, which the count line states.
    int number = 9;
    for (int group = 1; group <= 4; ++group)
        for (const wchar_t* item : {L"KD0", L"KR0", L"KS0"})
            lines.push_back(item + std::to_wstring(group) + L"||1|1|" +
                            std::to_wstring(number++) + L"|1|");
    return lines;
}

void Steel3D_WriteFrameAttributes(host::ObjectId id, const std::wstring& floorName,
                                  const std::wstring& kindCode, const std::wstring& kindName)
{
    const host::StringList lines = Steel3D_FrameAttributeLines(floorName, kindCode, kindName);
    (void)ApiComn_appendAttributesArray(id, kSteelFrameApp, &lines, true);
}
