/*
 * Builds the attribute lines of a tower frame, a header and twenty numbered rows, and appends them
 * to a drawing object under the KX_ATTR name.
 */
#include "AddIn/3DMast/tower/draw_tower.h"
#include "hostutil/xdata.h"

namespace mast {

namespace {

constexpr wchar_t kFrameAttributeApp[] = L"KX_ATTR";
// Must equal the number of rows after the header: 8 fixed ones plus 4 groups of 3.
constexpr int kFrameAttributeCount = 20;

}  // namespace

host::StringList FrameAttributeLines(const std::wstring& floorName)
{
    host::StringList lines = {
        std::to_wstring(kFrameAttributeCount) + L"|架台|1.00|",
        L"GA01||9|1|1|1|",
        L"GA02||9|1|2|1|",
        L"KKND|S|1|1|3|1|",
        L"KKN2|はしご|1|1|4|1|",
        L"SFLN|" + floorName + L"|1|1|5|1|",
        L"GANO||1|1|6|1|",
        L"S008||9|1|7|1|",
        L"GA03||1|1|8|1|",
    };
    // Numbering goes on after the 8 fixed rows: KD01 gets 9, KR01 10, KS01 11, KD02 12, and so on
    // up to KS04 with 20.
    int number = 9;
    for (int group = 1; group <= 4; ++group)
        for (const wchar_t* id : {L"KD0", L"KR0", L"KS0"})
            lines.push_back(id + std::to_wstring(group) + L"||1|1|" + std::to_wstring(number++) +
                            L"|1|");
    return lines;
}

void WriteFrameAttributes(host::ObjectId id, const std::wstring& floorName)
{
    const host::StringList lines = FrameAttributeLines(floorName);
    (void)ApiComn_appendAttributesArray(id, kFrameAttributeApp, &lines, true);
}

}  // namespace mast
