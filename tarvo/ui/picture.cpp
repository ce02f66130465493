// The picture loader: files read through the host's image decoders, drawn by the canvas's scaled
// bitmap copy.
#include "tarvo/ui/picture.h"

#include "host/base/atomic_file.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/ui/canvas.h"
#include "host/ui/dialogs.h"
#include "host/ui/icon.h"
#include "host/ui/image.h"
#include "host/ui/messages.h"

#include <cstring>
#include <vector>

namespace {

constexpr const wchar_t* kPictureErrorCaption = L"CPicture Error";

}  // namespace

CPicture::CPicture() = default;
CPicture::~CPicture() = default;

bool CPicture::Load(const std::wstring& path, bool showMessages)
{
    // The old picture goes first, so after a failed load the object is empty and does not still
    // show the previous file.
    FreePictureData();
    const auto read = host::ReadFileBytes(host::ToPath(path));
    // With messages on, every read failure gives the same box. With them off, a missing file is
    // passed over quietly and only other failures are logged.
    if (!read) {
        if (showMessages)
            (void)host::ShowMessageBox({}, L"The system cannot find the file specified.",
                                       kPictureErrorCaption, host::MessageBoxButtons::Ok,
                                       host::MessageBoxIcon::Error);
        else if (read.status() != host::Status::FileNotFound)
            host::LogLine(read.error().message);  // a folder or unreadable file in its place
        return false;
    }
    std::vector<std::byte> bytes(read->size());
    // Skipped for an empty file, whose data pointers may be null; memcpy must not be given those
    // even for zero bytes.
    if (!read->empty())
        std::memcpy(bytes.data(), read->data(), read->size());
    // Set before decoding, so it holds the file's size even when the content turns out to be no
    // picture.
    m_dataSize = bytes.size();
    return LoadPictureData(bytes);
}

bool CPicture::LoadPictureData(std::span<const std::byte> bytes)
{
    FreePictureData();
    // The icon decoder runs only after the general one has refused the bytes; when both fail, the
    // object stays empty.
    auto image = host::DecodeImage(bytes);
    if (!image) {
        // Icons have no signature of their own among the formats DecodeImage tells apart.
        image = host::DecodeIco(bytes);
        if (!image)
            return false;
    }
    m_picture = std::make_unique<host::Bitmap>(std::move(*image));
    return true;
}

int CPicture::Width() const
{
    // Without a picture the size is 0 by 0, so callers need no separate test before asking.
    return m_picture != nullptr ? m_picture->Width() : 0;
}

int CPicture::Height() const
{
    return m_picture != nullptr ? m_picture->Height() : 0;
}

bool CPicture::Draw(host::Canvas* canvas, const host::RectPx& rectangle) const
{
    if (canvas == nullptr || m_picture == nullptr)
        return false;
    // The picture is scaled to fill the rectangle; its proportions are kept only if the caller
    // chooses the rectangle from Width and Height.
    canvas->DrawBitmap(rectangle, *m_picture);
    return true;
}

void CPicture::FreePictureData()
{
    // From here on Width and Height give 0 and Draw returns false until the next successful load.
    m_picture.reset();
}
