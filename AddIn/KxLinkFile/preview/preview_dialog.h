// CPreviewDlg: a linked picture shown in a modal dialog (206 "プレビュー － [name]"): the picture
// drawn centred in the frame, made smaller to fit but never larger; the frame follows the
// dialog's size with fixed margins. A file that cannot be read or decoded shows an empty frame,
// without a message.
#pragma once

#include "kxcomn/ui/picture.h"

#include "host/ui/dialog.h"
#include "host/ui/geometry_px.h"

#include <string>

namespace kxlinkfile {

namespace preview_ids {
inline constexpr int kResource = 206;
inline constexpr int kFrame = 223;
}  // namespace preview_ids

// Where a picture of size picture is drawn in a frame of size frame (its client area at 0,0):
// scaled by the smaller of the two ratios when it does not fit, else at its own size; centred.
host::RectPx PreviewRect(host::SizePx frame, host::SizePx picture);

class CPreviewDlg final : public host::Dialog {
public:
    explicit CPreviewDlg(std::wstring path);
    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;
    const CPicture& Picture() const { return m_picture; }

private:
    void Layout(int width, int height);
    std::wstring m_path;
    CPicture m_picture;
};

}  // namespace kxlinkfile
