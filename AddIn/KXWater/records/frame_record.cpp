/*
 * Gets the scale back out of the frame record and sorts it into one of three classes.
 */
#include "AddIn/KXWater/records/frame_record.h"

#include "AddIn/shared/xdata_strings.h"

#include <cwchar>

namespace kxwater {

ScaleClass ScaleClassOf(const std::wstring& scaleText)
{
    // Reading stops at the first character that is no part of a number, and empty text reads as 0,
    // which falls through to OneToOne.
    const double scale = std::wcstod(scaleText.c_str(), nullptr);
    if (scale == 200.0)
        return ScaleClass::OneTo200;
    if (scale == 500.0)
        return ScaleClass::OneTo500;
    return ScaleClass::OneToOne;
}

bool ReadFrameScale(host::ObjectId frame, std::wstring& scaleText)
{
    host::StringList texts;
    // scaleText is left unchanged on this path.
    if (!kxaddin::ReadXDataStrings(frame, kWaterApp, texts) || texts.empty())
        return false;
    // A record without "|" is a scale field alone.
    scaleText = texts.front().substr(0, texts.front().find(L'|'));
    return true;
}

}  // namespace kxwater
