// The annotation-scale follow-up of the drawing set-up.
#include "tarvo/app/canno_scale_follow.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "tarvo/app/drawing_scale.h"
#include "tarvo/app/records/frame_records.h"

#include "host/base/numbers.h"
#include "host/editor/sysvars.h"

namespace tarvo {

namespace {

constexpr wchar_t kFrameRecord[] = L"KX_WAKU";

// Element 1 of the frame's record is its scale text; the other elements stay.
void WriteFrameScale(host::ObjectId frame, const std::wstring& text)
{
    host::StringList record =
        hostutil::XDataStrings(frame, kFrameRecord).value_or(host::StringList{});
    if (record.empty())
        record.push_back(text);
    else
        record[0] = text;
    (void)hostutil::WriteXDataStrings(frame, kFrameRecord, record);
}

}  // namespace

void FollowCannoScale()
{
    const std::wstring name = host::GetVarString(L"CANNOSCALE");
    if (name.rfind(kProgramScalePrefix, 0) != 0)
        return;
    const std::wstring text = name.substr(kProgramScalePrefix.size());
    const double scale = host::WtoF(text);
    if (scale <= 0.0)
        return;
    std::wstring frameText;
    host::ObjectId frame;
    if (GetDrawingFrameScale(nullptr, &frameText, &frame) == -1 || frameText == text)
        return;
    WriteFrameScale(frame, text);
    KxComn_SetScale(scale);
    CDrag::scale(scale);
    ScaleChange().current = scale;
    std::wstring change;
    if (KxComn_GetCustomVar(L"KXSCALE", change) == 0 && host::WtoF(change) != 0.0)
        (void)ApiComn_sendCommand(L"KX_SCALE_CHGE", true, false, true);
}

}  // namespace tarvo
