// The duct palette's pictures: connect-shape icons from the drawings of the system folder, the
// preview-image builder they use, and the hatching preview painted into static 390.
#include "tarvo/duct/palette/duct_view_pictures.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/part_previews.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"
#include "host/ui/canvas.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dib.h"
#include "host/ui/image_list.h"
#include "host/ui/message.h"
#include "host/ui/painting.h"

#include <string>
#include <utility>

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

namespace {

constexpr int kConnectIconSize = 32;
constexpr std::uint32_t kConnectIconMask = 0x00FFFFFF;  // white
constexpr int kConnectIconDisplay = 1;                  // double-line layers
constexpr int kHatchPreviewDisplay = 1;
constexpr int kHatchPreviewStatic = 390;
constexpr int kHatchPreviewSize = 391;  // hidden; its client area is the picture's size
constexpr host::PointPx kHatchPreviewOffset{1, 1};
constexpr int kPreviewHatchedKind = 3;  // a type hatched with ANSI31 whatever the switch says
constexpr wchar_t kPlainPreviewName[] = L"A";

struct PaletteImages {
    host::ImageList connectShapes;
    host::StringList connectDrawings;
    host::Bitmap hatchPreview;
    std::wstring hatchPreviewFile;
};

PaletteImages& PaletteImageStore()
{
    static PaletteImages images;
    return images;
}

bool HasEndingCaseless(const std::wstring& text, std::wstring_view ending)
{
    if (text.size() < ending.size())
        return false;
    return host::EqualCaseless(std::wstring_view(text).substr(text.size() - ending.size()), ending);
}

// "<folder>\<name>.dxf" when it can be opened, else "<folder>\<name>.kxf"; present tells whether
// the file given back can be opened.
std::wstring ConnectShapeDrawing(const std::wstring& folder, const wchar_t* name, bool& present)
{
    const std::wstring dxf = folder + name + L".dxf";
    if (KxComn_findFile(dxf.c_str()) != 0) {
        present = true;
        return dxf;
    }
    const std::wstring kxf = folder + name + L".kxf";
    present = KxComn_findFile(kxf.c_str()) != 0;
    return kxf;
}

std::wstring WithClosingBackslash(std::wstring folder)
{
    if (folder.empty() || folder.back() != L'\\')
        folder.push_back(L'\\');
    return folder;
}

}  // namespace

int DuctView_LoadPreviewImages(CDuctView* /*palette*/, std::wstring folder,
                               const host::StringList& files, host::ImageList& images,
                               unsigned flags, std::uint32_t maskColour, host::RectPx rect,
                               int displayMode, host::StringList* kept)
{
    folder = WithClosingBackslash(std::move(folder));
    host::StringList drawings;
    for (const std::wstring& file : files) {
        if (HasEndingCaseless(file, L".dxf") || HasEndingCaseless(file, L".kxf"))
            drawings.push_back(file);
    }
    if (drawings.empty())
        return 0;
    if (!images.Create(rect.Width(), rect.Height(), flags))
        return 0;
    for (const std::wstring& drawing : drawings) {
        host::DeviceBitmap bitmap;
        KxComn_CreateImageBitMap(bitmap, drawing.c_str(), host::WindowHandle{}, rect, displayMode);
        (void)images.Add(bitmap.image, host::RgbFromValue(maskColour));
    }
    if (kept != nullptr)
        *kept = drawings;
    return 1;
}

int CDuctView::FillConnectShapes()
{
    const host::WindowHandle list = Item(ids::kConnectShapeList);
    ctl::Reset(list);
    m_connectShapeList.Fill({});
    PaletteImages& images = PaletteImageStore();
    images.connectShapes = host::ImageList{};
    images.connectDrawings.clear();

    const std::wstring system = tarvo::SystemFolder();
    if (system.empty())
        return 0;
    const std::wstring folder =
        WithClosingBackslash(system) + tarvo::LoadText(tarvo::res::kConnectShapeFolder);
    bool first = false;
    bool second = false;
    host::StringList drawings{ConnectShapeDrawing(folder, L"Shape1", first),
                              ConnectShapeDrawing(folder, L"Shape3", second)};
    if (!first || !second) {
        // Both shapes or none are offered: the one missing is said, naming both of its files.
        for (const auto& [name, present] : {std::pair{L"Shape1", first}, {L"Shape3", second}})
            if (!present)
                kxcomn::WarnDataOnce(folder + name + L".dxf, " + folder + name +
                                     L".kxf: neither can be read; no connect shape is offered");
        return 0;
    }
    // The fourth shape is always offered with the option; a missing drawing shows an empty icon.
    if (tarvo::duct::DuctOptions().teeInterrupt) {
        bool present = false;
        drawings.push_back(ConnectShapeDrawing(folder, L"Shape4", present));
    }

    const host::RectPx rect{0, 0, kConnectIconSize, kConnectIconSize};
    if (DuctView_LoadPreviewImages(this, folder, drawings, images.connectShapes,
                                   host::image_list::kColor24 | host::image_list::kMask,
                                   kConnectIconMask, rect, kConnectIconDisplay,
                                   &images.connectDrawings) == 0)
        return 0;
    // The model lists the shapes by the names their pictures show.
    host::StringList names;
    for (std::size_t i = 0; i < images.connectDrawings.size(); ++i) {
        std::wstring name;
        KxComn_GetPartsInfo(images.connectDrawings[i], &name, nullptr, nullptr, nullptr, nullptr);
        host::ComboExItem item;
        item.text = name;
        item.image = static_cast<int>(i);
        item.selectedImage = static_cast<int>(i);
        (void)host::Send(list, host::msg::kComboExInsertItem, 0, host::LParamFromPointer(&item));
        names.push_back(name);
    }
    m_connectShapeList.Fill(names);
    return 1;
}

namespace {

// The hatching preview's picture for the palette's current choice, and whether list 436 may be
// used; the static is not repainted.
void MakeHatchPreview(CDuctView& palette)
{
    const bool hatched = tarvo::duct::DuctPaletteGlobals().ductHatch != 0 ||
                         palette.m_nHatchKind == kPreviewHatchedKind;
    ctl::Enable(palette.Item(ids::kHatchPatternList), hatched);
    // Without hatching the plain preview of the route folder stands in; nothing is read from
    // anywhere else (the current directory least of all).
    std::wstring file = palette.m_strHatchPreview;
    if (!hatched) {
        const std::wstring parts = tarvo::duct::StandardPartsFolder();
        file = parts.empty() ? std::wstring()
                             : tarvo::duct::LibraryFilePath(parts, palette.m_strRouteFolder,
                                                            {kPlainPreviewName}, L".dxf")
                                   .value_or(std::wstring());
    }
    host::RectPx area = palette.Item(kHatchPreviewSize).ClientRect();
    if (area.Width() <= 0 || area.Height() <= 0)
        area = palette.Item(kHatchPreviewStatic).ClientRect();
    PaletteImages& images = PaletteImageStore();
    images.hatchPreviewFile.clear();
    if (area.Width() <= 0 || area.Height() <= 0) {
        images.hatchPreview = host::Bitmap{};
        return;
    }
    const bool readable = !file.empty() && KxComn_findFile(file.c_str()) != 0;
    host::DeviceBitmap picture;
    KxComn_CreateImageBitMap(picture, readable ? file.c_str() : L"", host::WindowHandle{},
                             {0, 0, area.Width(), area.Height()}, kHatchPreviewDisplay);
    images.hatchPreview = picture.image;
    if (readable)
        images.hatchPreviewFile = file;
}

}  // namespace

void CDuctView::DrawHatchPreview()
{
    MakeHatchPreview(*this);
    Item(kHatchPreviewStatic).Invalidate();
}

namespace tarvo::duct {

const host::ImageList& ConnectShapeImages()
{
    return PaletteImageStore().connectShapes;
}

const host::StringList& ConnectShapeDrawings()
{
    return PaletteImageStore().connectDrawings;
}

const host::Bitmap& HatchPreviewPicture()
{
    return PaletteImageStore().hatchPreview;
}

const std::wstring& HatchPreviewFile()
{
    return PaletteImageStore().hatchPreviewFile;
}

bool PaintHatchPreview(CDuctView& palette, const host::DrawItemRecord& record)
{
    if (record.controlId != kHatchPreviewStatic || record.canvas == nullptr)
        return false;
    // Painted from the palette's preview path as it is now: a choice made since the last preview
    // shows at once.
    MakeHatchPreview(palette);
    record.canvas->FillSolid(record.rect, host::classic_color::kWindow);
    const host::Bitmap& picture = PaletteImageStore().hatchPreview;
    if (!picture.IsEmpty())
        record.canvas->DrawBitmap(kHatchPreviewOffset, picture);
    return true;
}

}  // namespace tarvo::duct
