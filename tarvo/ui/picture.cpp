// The picture loader: files read through the host's image decoders, drawn by the canvas's scaled
// bitmap copy.
#include "tarvo/ui/picture.h"

#include "host/base/paths.h"
#include "host/ui/canvas.h"
#include "host/ui/dialogs.h"
#include "host/ui/icon.h"
#include "host/ui/image.h"
#include "host/ui/messages.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr const wchar_t* kPictureErrorCaption = L"CPicture Error";

}  // namespace

CPicture::CPicture() = default;
CPicture::~CPicture() = default;

bool CPicture::Load(const std::wstring& path, bool showMessages)
{
    FreePictureData();
    std::ifstream in(host::ToPath(path), std::ios::binary);
    if (!in) {
        if (showMessages)
            (void)host::ShowMessageBox({}, L"The system cannot find the file specified.",
                                       kPictureErrorCaption, host::MessageBoxButtons::Ok,
                                       host::MessageBoxIcon::Error);
        return false;
    }
    const std::vector<char> chars{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::byte> bytes(chars.size());
    if (!chars.empty())
        std::memcpy(bytes.data(), chars.data(), chars.size());
    m_dataSize = bytes.size();
    return LoadPictureData(bytes);
}

bool CPicture::LoadPictureData(std::span<const std::byte> bytes)
{
    FreePictureData();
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
    canvas->DrawBitmap(rectangle, *m_picture);
    return true;
}

void CPicture::FreePictureData()
{
    m_picture.reset();
}
