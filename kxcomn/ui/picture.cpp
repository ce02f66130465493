// The picture loader: files read through the host's image decoders, sized from the resolution
// they record, drawn by the canvas's scaled bitmap copy.
#include "kxcomn/ui/picture.h"

#include "host/base/atomic_file.h"
#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/base/result.h"
#include "host/base/system_error_text.h"
#include "host/ui/canvas.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/icon.h"
#include "host/ui/image.h"
#include "host/ui/image_resolution.h"
#include "host/ui/messages.h"
#include "host/ui/module_bitmaps.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr const wchar_t* kPictureErrorCaption = L"CPicture Error";
// One inch is 25.4 mm, which is 2540 units of 0.01 mm.
constexpr double kHimetricPerInch = 2540.0;
// The platform's message text is cut to this many characters for the box.
constexpr std::size_t kPictureErrorTextMax = 255;

// 600 pixels at 300 dots per inch give 5080. The product is a double, so large pixel counts do not
// overflow; dotsPerInch must not be 0.
int HimetricOf(int pixels, int dotsPerInch)
{
    return static_cast<int>(std::lround(pixels * kHimetricPerInch / dotsPerInch));
}

// The way back at screen resolution: 5080 becomes 192 pixels at 96 dots per inch.
int ScreenPixelsOf(int himetric)
{
    return static_cast<int>(std::lround(himetric * host::kScreenDotsPerInch / kHimetricPerInch));
}

}  // namespace

CPicture::CPicture() = default;
CPicture::~CPicture() = default;

bool CPicture::Load(const std::wstring& path, bool showMessages)
{
    // The old picture goes before the file is read, so a failed load leaves none. DataSize keeps
    // its former value when the read fails.
    FreePictureData();
    const auto read = host::ReadFileBytes(host::ToPath(path));
    if (!read) {
        // With messages off, a missing file passes silently and other failures go to the log.
        if (showMessages) {
            std::wstring text = host::SystemErrorText(host::LastSystemError());
            if (text.size() > kPictureErrorTextMax)
                text.resize(kPictureErrorTextMax);
            (void)host::ShowMessageBox(host::MainWindow(), text, kPictureErrorCaption,
                                       host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        } else if (read.status() != host::Status::FileNotFound) {
            host::LogLine(read.error().message);  // a folder or unreadable file in its place
        }
        return false;
    }
    std::vector<std::byte> bytes(read->size());
    // An empty file may give a null data pointer, which memcpy must not get even for a length of
    // 0.
    if (!read->empty())
        std::memcpy(bytes.data(), read->data(), read->size());
    (void)LoadPictureData(bytes);
    m_dataSize = bytes.size();
    // LoadPictureData returns true for bytes it could not decode too, so the answer comes from the
    // picture itself.
    return HasPicture();
}

// Decodes the bytes, then works out the physical size from the resolution they record. Width and
// Height come from that size and not from the bitmap: 600 pixels at 300 dots per inch report 192.
bool CPicture::LoadPictureData(std::span<const std::byte> bytes)
{
    FreePictureData();
    m_dataSize = bytes.size();
    auto image = host::DecodeImage(bytes);
    if (!image) {
        // Icons have no signature of their own among the formats DecodeImage tells apart.
        image = host::DecodeIco(bytes);
        if (!image)
            return true;
    }
    m_picture = std::make_unique<host::Bitmap>(std::move(*image));
    const host::SizePx dpi = host::ImageDotsPerInch(bytes);
    m_sizeHimetric = {HimetricOf(m_picture->Width(), dpi.cx),
                      HimetricOf(m_picture->Height(), dpi.cy)};
    m_widthPx = ScreenPixelsOf(m_sizeHimetric.cx);
    m_heightPx = ScreenPixelsOf(m_sizeHimetric.cy);
    return true;
}

// Any rectangle will do, and the proportions are the caller's concern; one of Width by Height
// shows the picture at its physical size.
bool CPicture::Draw(host::Canvas* canvas, const host::RectPx& rectangle) const
{
    if (canvas == nullptr || m_picture == nullptr)
        return false;
    canvas->DrawBitmap(rectangle, *m_picture);
    return true;
}

bool CPicture::DrawBitmapResource(host::Canvas* canvas, unsigned bitmapId, host::PointPx at) const
{
    if (canvas == nullptr)
        return false;
    // Loaded afresh on each call and released on return, without use of the members.
    const std::optional<host::Bitmap> bitmap =
        host::LoadModuleBitmap(host::CurrentResourceModule(), bitmapId);
    if (!bitmap)
        return false;
    canvas->DrawBitmap(host::RectPx{at.x, at.y, at.x + bitmap->Width(), at.y + bitmap->Height()},
                       *bitmap);
    return true;
}

// Leaves m_dataSize alone, since that tells of the data last read and not of the picture held.
// Calling it without a picture does no harm.
void CPicture::FreePictureData()
{
    m_picture.reset();
    m_sizeHimetric = {};
    m_widthPx = 0;
    m_heightPx = 0;
}
