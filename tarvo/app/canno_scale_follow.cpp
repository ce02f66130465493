// The annotation-scale follow-up of the drawing set-up.
#include "tarvo/app/canno_scale_follow.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/drawing_scale.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/app/setup/drawing_frame.h"
#include "tarvo/app/setup/setup_state.h"

#include "host/base/numbers.h"
#include "host/editor/sysvars.h"

namespace tarvo {

namespace {

// Brings the frame, the stored scale values and, if asked for, the whole drawing in line with the
// annotation scale. The scale text is cut from the CANNOSCALE name and compared with the frame's
// own; only a difference leads on to remaking the frame or rewriting its record. The scale holders
// are updated next, and the rescale command is sent last so that it starts from the new values.
constexpr wchar_t kFrameRecord[] = L"KX_WAKU";

// Element 1 of the frame's record is its scale text; the other elements stay.
void WriteFrameScale(host::ObjectId frame, const std::wstring& text)
{
    // A frame without the record gets one that holds the scale text alone.
    host::StringList record =
        hostutil::XDataStrings(frame, kFrameRecord).value_or(host::StringList{});
    if (record.empty())
        record.push_back(text);
    else
        record[0] = text;
    (void)hostutil::WriteXDataStrings(frame, kFrameRecord, record);
}

// The frame remade at the new scale with the values it carries; the null id when it could not be
// remade (the old frame stays).
host::ObjectId RemakeFrame(const std::wstring& scale)
{
    std::wstring paper;
    std::wstring floor;
    std::wstring height;
    std::wstring groundDifference;
    std::wstring groundHeight;
    std::wstring seaLevelDifference;
    (void)GetDrawingFramePaper(&paper);
    (void)GetFrameFloor(&floor, &height);
    const bool levels =
        KxceComn_GetLevel(&groundDifference, &groundHeight, &seaLevelDifference) == 0;
    FrameValues values;
    // The values hold bare pointers into the local strings, which therefore must live until
    // MakeDrawingFrame returns.
    values.paper = paper.c_str();
    values.scale = scale.c_str();
    values.floorName = floor.c_str();
    values.floorHeight = height.c_str();
    // Null marks levels that could not be read.
    values.groundDifference = levels ? groundDifference.c_str() : nullptr;
    values.groundHeight = groundHeight.c_str();
    values.seaLevelDifference = seaLevelDifference.c_str();
    host::ObjectId made;
    MakeDrawingFrame(values, made, FrameKind::ScaleFollowUp);
    return made;
}

}  // namespace

void FollowAnnotationScale()
{
    const std::wstring name = host::GetVarString(L"CANNOSCALE");
    // The prefix must stand at the very start. "KX 1:50" leaves the text "50" and the scale 50.
    if (name.rfind(kProgramScalePrefix, 0) != 0)
        return;
    const std::wstring text = name.substr(kProgramScalePrefix.size());
    const double scale = host::WtoF(text);
    if (scale <= 0.0)
        return;
    std::wstring frameText;
    host::ObjectId frame;
    // The scales are compared as text, so "50" and "50.0" count as different.
    if (GetDrawingFrameScale(nullptr, &frameText, &frame) == -1 || frameText == text)
        return;
    const host::ObjectId remade = RemakeFrame(text);
    if (remade.IsNull())
        WriteFrameScale(frame, text);
    // Whichever frame is now in the drawing, remade or old, becomes the current one.
    DrawingSetupState().frameHandle = KxceComn_GetHandleStringById(remade.IsNull() ? frame : remade);
    KxComn_SetScale(scale);
    CDrag::scale(scale);
    ScaleChange().current = scale;
    std::wstring change;
    // A variable that cannot be read, or whose text gives 0, leaves the drawing's objects
    // unscaled.
    if (KxComn_GetCustomVar(L"KXSCALE", change) == 0 && host::WtoF(change) != 0.0)
        (void)ApiComn_sendCommand(L"KX_SCALE_CHGE", true, false, true);
}

}  // namespace tarvo
