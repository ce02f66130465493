// Image lists: strips cut into images, mask colours made transparent, drawing and drag steps; and
// the bitmap resources of modules that image lists are made from.
#include "host/ui/image_list.h"

#include "host/base/process_state.h"
#include "host/ui/canvas.h"
#include "host/ui/module_bitmaps.h"

#include <map>
#include <utility>

namespace host {

namespace {

// The platform keeps one drag image at a time for the whole session.
struct DragState {
    bool dragging = false;
    std::vector<ImageDragStep> steps;
};

DragState& Drag()
{
    static DragState state;
    return state;
}

constexpr Rgb kSelectionBlend{0, 0, 128};

}  // namespace

bool ImageList::Create(int widthPx, int heightPx, unsigned flags)
{
    if (widthPx < 1 || heightPx < 1)
        return false;
    m_size = {widthPx, heightPx};
    m_flags = flags;
    m_images.clear();
    return true;
}

int ImageList::Add(const Bitmap& bitmap, Rgb maskColor)
{
    if (!IsCreated() || bitmap.Width() < m_size.cx || bitmap.Height() < m_size.cy)
        return -1;
    const int first = Count();
    for (int x = 0; x + m_size.cx <= bitmap.Width(); x += m_size.cx) {
        Bitmap image = bitmap.Crop(MakeRectPx({x, 0}, m_size));
        if ((m_flags & image_list::kMask) != 0) {
            for (Rgba& p : image.Pixels()) {
                if (Rgb{p.r, p.g, p.b} == maskColor)
                    p = {0, 0, 0, 0};
            }
        }
        m_images.push_back(std::move(image));
    }
    return first;
}

int ImageList::Add(const Bitmap& bitmap)
{
    if (!IsCreated() || bitmap.Width() < m_size.cx || bitmap.Height() < m_size.cy)
        return -1;
    const int first = Count();
    for (int x = 0; x + m_size.cx <= bitmap.Width(); x += m_size.cx)
        m_images.push_back(bitmap.Crop(MakeRectPx({x, 0}, m_size)));
    return first;
}

bool ImageList::Remove(int index)
{
    if (index == -1) {
        m_images.clear();
        return true;
    }
    if (index < 0 || index >= Count())
        return false;
    m_images.erase(m_images.begin() + index);
    return true;
}

Bitmap ImageList::Image(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return m_images[static_cast<std::size_t>(index)];
}

IconHandle ImageList::ExtractIcon(int index) const
{
    if (index < 0 || index >= Count())
        return kNoIcon;
    return CreateIconFromImage(m_images[static_cast<std::size_t>(index)]);
}

bool ImageList::Draw(Canvas& canvas, int index, PointPx at, unsigned drawStyle) const
{
    if (index < 0 || index >= Count())
        return false;
    const Bitmap& image = m_images[static_cast<std::size_t>(index)];
    if ((drawStyle & image_list::kDrawSelected) == 0) {
        canvas.DrawBitmap(at, image);
        return true;
    }
    Bitmap selected = image;
    for (Rgba& p : selected.Pixels()) {
        p.r = static_cast<std::uint8_t>((p.r + kSelectionBlend.r) / 2);
        p.g = static_cast<std::uint8_t>((p.g + kSelectionBlend.g) / 2);
        p.b = static_cast<std::uint8_t>((p.b + kSelectionBlend.b) / 2);
    }
    canvas.DrawBitmap(at, selected);
    return true;
}

bool ImageList::BeginDrag(int index, PointPx hotSpot)
{
    if (Drag().dragging || index < 0 || index >= Count())
        return false;
    Drag().dragging = true;
    Drag().steps.push_back({ImageDragStep::Kind::Begin, index, {}, hotSpot});
    return true;
}

bool ImageList::DragEnter(WindowHandle window, PointPx at)
{
    if (!Drag().dragging)
        return false;
    Drag().steps.push_back({ImageDragStep::Kind::Enter, -1, window, at});
    return true;
}

bool ImageList::DragMove(PointPx at)
{
    if (!Drag().dragging)
        return false;
    Drag().steps.push_back({ImageDragStep::Kind::Move, -1, {}, at});
    return true;
}

bool ImageList::DragLeave(WindowHandle window)
{
    if (!Drag().dragging)
        return false;
    Drag().steps.push_back({ImageDragStep::Kind::Leave, -1, window, {}});
    return true;
}

bool ImageList::EndDrag()
{
    if (!Drag().dragging)
        return false;
    Drag().dragging = false;
    Drag().steps.push_back({ImageDragStep::Kind::End, -1, {}, {}});
    return true;
}

bool ImageList::IsDragging()
{
    return Drag().dragging;
}

const std::vector<ImageDragStep>& ImageList::DragSteps()
{
    return Drag().steps;
}

void ImageList::ClearDragSteps()
{
    Drag().steps.clear();
}

}  // namespace host

void host::state::ResetImageDrag()
{
    Drag() = DragState{};
}

// Bitmap resources of modules (module_bitmaps.h). They live here, beside the image lists made from
// them.
namespace host {

namespace {

// Main thread only, like every window call.
struct ModuleBitmaps {
    std::map<std::pair<const void*, unsigned>, Bitmap> bitmaps;  // by module and id
    static ModuleBitmaps& Get()
    {
        static ModuleBitmaps registry;
        return registry;
    }
};

}  // namespace

bool RegisterModuleBitmap(ModuleHandle module, unsigned id, Bitmap bitmap)
{
    if (!module || bitmap.IsEmpty())
        return false;
    ModuleBitmaps::Get().bitmaps[{module.m_impl, id}] = std::move(bitmap);
    return true;
}

std::optional<Bitmap> LoadModuleBitmap(ModuleHandle module, unsigned id)
{
    const auto& bitmaps = ModuleBitmaps::Get().bitmaps;
    const auto it = bitmaps.find({module.m_impl, id});
    if (it == bitmaps.end())
        return std::nullopt;
    return it->second;
}

}  // namespace host
