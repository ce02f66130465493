// CBoxSlope: the box-route slope dialog (template 554 "桝勾配設定"). Modeless over the main frame,
// it walks a run of pits joined by pipes one pipe at a time, shows the pipe's inverts at both pits
// and its slope (in the dialog and as three red texts beside the pipe) and writes new levels from
// a start and an end level (235) or a start level and a slope (236). KX_BOX_SLOPE picks the run.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <string>
#include <vector>

namespace tarvo::rack::box {

namespace box_slope {
inline constexpr int kTemplateId = 554;
inline constexpr int kStartLevel = 265;   // 始端ＧＬ
inline constexpr int kEndLevel = 276;     // 終端ＧＬ
inline constexpr int kSetLevels = 235;    // 設定 (start and end level)
inline constexpr int kBaseLevel = 281;    // 基準値
inline constexpr int kSign = 282;         // "-" / "+"
inline constexpr int kSlope = 283;        // 勾配
inline constexpr int kSetSlope = 236;     // 設定 (start level and slope)
inline constexpr int kShownInvert = 382;  // the pipe's invert at its start pit
inline constexpr int kShownSlope = 383;   // the pipe's slope
inline constexpr int kAlignDirection = 277;
inline constexpr int kKeepTexts = 237;    // 勾配参照
inline constexpr int kClearTexts = 238;   // 文字クリア
inline constexpr int kPrevious = 239;     // ▲
inline constexpr int kNext = 240;         // ▼
// Posted to itself once the window is up: show the first pipe.
inline constexpr unsigned kShowFirst = 0x1400;
}  // namespace box_slope

host::DialogTemplate BoxSlopeTemplate();

// KX_BOX_SLOPE: picks a pit and then, one after the other, pits joined by a pipe to the one
// before; Enter opens the dialog over them (or adds them to the open dialog's run).
void BoxSlopeCommand();
// Closes the dialog when it is open (the plug-in's state reset).
void ResetBoxSlopeDialog();

}  // namespace tarvo::rack::box

class CBoxSlope : public host::Dialog {
public:
    // segments: start pit, pipe, end pit for each pipe of the run.
    CBoxSlope(const host::ObjectIdList& segments, host::Window* parent);

    // Adds a run's triples after those shown; the current pipe stays.
    void BoxSlope_SetSegments(const host::ObjectIdList& segments);
    // The current triple's start entry (-1 before the first is shown).
    int CurrentIndex() const { return m_index; }

    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void BoxSlope_ShowSegment(int n, bool activate);
    void BoxSlope_ApplyLevels(int start, int end, double ratio);
    void SetFromLevels();
    void SetFromSlope();
    // The current triple's three objects; false (and the window asked to close when a listed
    // object is gone) when one is missing.
    bool CurrentTriple(host::ObjectId& start, host::ObjectId& pipe, host::ObjectId& end);
    bool ListIntact();
    void HighlightTriple(int n, bool on);
    void BoxSlope_Finish();

    std::vector<std::wstring> m_segments;
    std::vector<std::wstring> m_texts;
    int m_index = -1;
    int m_reference = 0;
};
