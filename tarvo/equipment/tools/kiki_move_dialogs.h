// The two small dialogs of the batch move of equipment in rows and columns (機器一括移動): the
// pitches of the rows and columns, and the counts of parts along them.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

namespace tarvo::equipment::tools {

namespace kiki_move {
inline constexpr int kPitchDialogId = 2421;
inline constexpr int kWidthPitch = 2417;
inline constexpr int kDepthPitch = 2418;
inline constexpr int kCountDialogId = 2422;
inline constexpr int kWidthCount = 2413;
inline constexpr int kDepthCount = 2414;
inline constexpr int kWidthSpin = 2415;
inline constexpr int kDepthSpin = 2416;
inline constexpr int kMaxCount = 100;
}  // namespace kiki_move

host::DialogTemplate KikiMovePitchTemplate();
host::DialogTemplate KikiMoveCountTemplate();

// The pitches: both lists hold every field of "<system folder>\間口奥行.csv" in file order, the
// first selected; a typed pitch is taken too. A missing table leaves the lists empty (with a
// message when the system folder is set but the file is not there).
class CKikiMove1 : public host::Dialog {
public:
    explicit CKikiMove1(host::Window* parent);
    bool OnInit() override;
    void OnAccept() override;

    double m_widthPitch = 0;
    double m_depthPitch = 0;
};

// The counts, 1 to 100 each with its spin control.
class CKikiMove2 : public host::Dialog {
public:
    explicit CKikiMove2(host::Window* parent);
    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;

    int m_widthCount = 1;
    int m_depthCount = 1;
};

}  // namespace tarvo::equipment::tools
