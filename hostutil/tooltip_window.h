// CToolTipEx: the tooltip control the drag readout uses, with tracking, margins, delays and
// colours. Each member sends the tooltip its control message, so whatever answers the tooltip's
// messages (the control, or a procedure put over it) sees every call.
#pragma once

#include "hostutil/export.h"

#include "host/ui/geometry_px.h"
#include "host/ui/tool_tip.h"

class HOSTUTIL_API CToolTipEx : public host::ToolTip {
public:
    ~CToolTipEx() override;

    // Places a tracked tip at the screen point (x in the low, y in the high 16 bits).
    void TrackPosition(int x, int y);
    void TrackPosition(host::PointPx screen);
    // Shows (activate) or hides the tracked tool that tool names by window and id. A null tool
    // names none, and the control then changes nothing.
    void TrackActivate(bool activate, const host::ToolInfo* tool);

    // Pixels; -1 means no limit. SetMaxTipWidth returns the previous width.
    int SetMaxTipWidth(int widthPx);
    int GetMaxTipWidth() const;

    // Margins between the tip's frame and its text (pixels on each side). SetMargin returns the
    // margins that were set before.
    host::RectPx SetMargin(const host::RectPx& margin);
    void GetMargin(host::RectPx& margin) const;

    // Delay kinds: host::kDelayReshow (1), kDelayAutoPop (2), kDelayInitial (3); milliseconds.
    // -1 for a kind outside 1 to 3, for which SetDelayTime sends nothing. SetDelayTime returns
    // the previous delay and keeps the low 16 bits of ms, as the control message carries them.
    int GetDelayTime(int kind) const;
    int SetDelayTime(int kind, int ms);

    host::Rgb GetTextColor() const;
    host::Rgb GetBkColor() const;
    // Both return the colour set before.
    host::Rgb SetTextColor(host::Rgb color);
    host::Rgb SetBkColor(host::Rgb color);
};
