/*
 * Runs the 3D window's modal layer dialog, where a row's image is its whole state: 0 for
 * displayed, 1 for switched off. RunLayerDialog provides the images, lends the dialog the window's
 * two lists and runs it. OnInit builds the rows and marks those already off; after that, row
 * clicks and the group buttons change only images. OnAccept turns the images back into the list of
 * off names, and the window applies that list only after an OK, so a cancelled dialog leaves both
 * lists as they were.
 */
#include "AddIn/kx3dview/display/layer_dialog.h"

#include "AddIn/kx3dview/app/strings.h"
#include "AddIn/kx3dview/display/display_window.h"
#include "AddIn/kx3dview/display/toggle_list.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/resources.h"
#include "host/ui/controls.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/module_bitmaps.h"

#include <algorithm>
#include <cmath>

namespace kx3d {
namespace {

namespace layer_ids = layer_dialog;
// Both name tests need this prefix. A listed layer without it belongs to neither group, so the
// group buttons pass it by and only a click on its row switches it.
constexpr wchar_t kLayerPrefix3d[] = L"_KX_3D";
constexpr wchar_t kInsulationMark[] = L"_保温材";

// A lamp: lit green for a shown layer, a dark ring for a switched-off one; black stays clear.
host::Bitmap DrawOnOffBitmap(bool shown)
{
    // The background must stay pure black, because makeOnOffImageList passes {0, 0, 0} to Add as
    // the mask colour.
    host::Bitmap picture(layer_ids::kImageWidth, layer_ids::kImageHeight, {0, 0, 0, 255});
    const double cx = layer_ids::kImageWidth / 2.0, cy = layer_ids::kImageHeight / 2.0, r = 5.5;
    for (int y = 0; y < layer_ids::kImageHeight; ++y)
        for (int x = 0; x < layer_ids::kImageWidth; ++x) {
            // Measured from the pixel's centre to the image's centre (20, 7). Pixel (24, 7) gives
            // hypot(4.5, 0.5), about 4.53: green when shown, and grey when switched off, as it
            // lies in the ring from 4.0 to 5.5. Pixel (20, 7), at about 0.71, is green when shown
            // and stays black otherwise.
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (shown && d <= r)
                picture.Set(x, y, {40, 200, 60, 255});
            else if (!shown && d <= r && d >= r - 1.5)
                picture.Set(x, y, {128, 128, 128, 255});
        }
    return picture;
}

}  // namespace

bool IsInsulationLayer(const std::wstring& name)
{
    // Starting at 1 loses nothing: the prefix already occupies the front of the name, so the mark
    // cannot begin at 0. This test and IsBareLayer therefore split the prefixed names without
    // overlap.
    return name.starts_with(kLayerPrefix3d) && name.find(kInsulationMark, 1) != std::wstring::npos;
}

bool IsBareLayer(const std::wstring& name)
{
    return name.starts_with(kLayerPrefix3d) && name.find(kInsulationMark) == std::wstring::npos;
}

std::unique_ptr<host::ImageList> makeOnOffImageList(host::ModuleHandle module)
{
    auto shown = host::LoadModuleBitmap(module, layer_ids::kShownBitmap);
    auto hidden = host::LoadModuleBitmap(module, layer_ids::kHiddenBitmap);
    if (!shown || !hidden)
        return nullptr;
    auto list = std::make_unique<host::ImageList>();
    if (!list->Create(layer_ids::kImageWidth, layer_ids::kImageHeight,
                      host::image_list::kMask | host::image_list::kColor24))
        return nullptr;
    // Each bitmap must land at its own index: 0 shown, 1 switched off.
    if (list->Add(*shown, {0, 0, 0}) != 0 || list->Add(*hidden, {0, 0, 0}) != 1)
        return nullptr;
    return list;
}

void RegisterOnOffBitmaps(host::ModuleHandle module)
{
    // A bitmap the module already has is kept; the drawn one is registered only where loading
    // fails.
    if (!host::LoadModuleBitmap(module, layer_ids::kShownBitmap))
        (void)host::RegisterModuleBitmap(module, layer_ids::kShownBitmap, DrawOnOffBitmap(true));
    if (!host::LoadModuleBitmap(module, layer_ids::kHiddenBitmap))
        (void)host::RegisterModuleBitmap(module, layer_ids::kHiddenBitmap, DrawOnOffBitmap(false));
}

host::DialogTemplate LayerDialogTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = layer_ids::kResource,
                           .caption = L"3d 画層管理",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 300, 200}};
    t.items.push_back({layer_ids::kList, std::wstring(host::kListViewClass), L"", {6, 6, 294, 140},
                       kBorder | kTabStop | kListViewReport | kListViewShowSelAlways});
    t.items.push_back({layer_ids::kBareLabel, L"Static", L"保温材なし", {6, 150, 60, 160}});
    t.items.push_back({layer_ids::kBareAllOn, L"Button", L"全てON", {62, 147, 110, 161}, kTabStop});
    t.items.push_back({layer_ids::kBareAllOff, L"Button", L"全てOFF", {114, 147, 162, 161}, kTabStop});
    t.items.push_back({layer_ids::kInsulatedLabel, L"Static", L"保温材付き", {6, 166, 60, 176}});
    t.items.push_back({layer_ids::kInsulatedAllOn, L"Button", L"全てON", {62, 163, 110, 177}, kTabStop});
    t.items.push_back({layer_ids::kInsulatedAllOff, L"Button", L"全てOFF", {114, 163, 162, 177}, kTabStop});
    t.items.push_back({host::kIdOk, L"Button", L"OK", {186, 180, 238, 194}, kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {242, 180, 294, 194}, kTabStop});
    return t;
}

// The list pointers are kept, not copied, so both lists must outlive the dialog. Either may be
// null: OnInit then adds no rows, and OnAccept writes nothing without offLayers.
Ckx3dlayer::Ckx3dlayer(const host::StringList* layers, host::StringList* offLayers,
                       host::ModuleHandle resources)
    : host::Dialog(LayerDialogTemplate()),
      m_layers(layers),
      m_offLayers(offLayers),
      m_resources(resources)
{
}

Ckx3dlayer::~Ckx3dlayer() = default;

bool Ckx3dlayer::OnInit()
{
    (void)m_list.Bind(Item(layer_ids::kList));
    // The list control receives a bare pointer and m_images keeps ownership, so the images last as
    // long as the dialog object.
    m_images = makeOnOffImageList(m_resources);
    if (m_images == nullptr)
        return true;  // shown with an empty list
    (void)m_list.SetImageList(host::kListImageSmall, m_images.get());
    (void)m_list.InsertColumn(0, LoadText(res::kLayerShownColumn), 40);
    (void)m_list.InsertColumn(1, LoadText(res::kLayerNameColumn), 400);
    if (m_layers != nullptr && m_offLayers != nullptr) {
        Fill();
        Mark();
    }
    // With no insulation row, all six group controls are hidden, the bare ones too, and rows are
    // switched by clicks alone.
    bool anyInsulated = false;
    for (int i = 0; i < m_list.Count(); ++i)
        anyInsulated = anyInsulated || IsInsulationLayer(m_list.ItemText(i, 1));
    if (!anyInsulated)
        for (int id : {layer_ids::kBareLabel, layer_ids::kBareAllOn, layer_ids::kBareAllOff, layer_ids::kInsulatedLabel,
                       layer_ids::kInsulatedAllOn, layer_ids::kInsulatedAllOff})
            (void)Item(id).Show(host::ShowCommand::Hide);
    return true;
}

// Dereferences m_layers unchecked; OnInit calls it only when both lists are there.
void Ckx3dlayer::Fill()
{
    for (const std::wstring& name : *m_layers) {
        const auto& prefixes = Env().layers3d;
        // Empty prefixes are skipped because every name starts with an empty string, which would
        // let all layers through.
        const bool listed = std::any_of(prefixes.begin(), prefixes.end(), [&name](const auto& p) {
            return !p.empty() && name.starts_with(p);
        });
        if (!listed)
            continue;
        // The row goes in with image 0, displayed, and an empty first column. The name sits in
        // column 1, where the other methods read it back.
        const int item = m_list.InsertItem(m_list.Count(), L"", 0);
        (void)m_list.SetItemText(item, 1, name);
    }
}

// Has to follow Fill, which gives each row image 0; only rows named in the off list change to 1.
void Ckx3dlayer::Mark()
{
    for (int i = 0; i < m_list.Count(); ++i)
        if (std::find(m_offLayers->begin(), m_offLayers->end(), m_list.ItemText(i, 1)) !=
            m_offLayers->end())
            (void)m_list.SetItemImage(i, 1);
}

void Ckx3dlayer::SetGroupImage(bool insulated, int image)
{
    for (int i = 0; i < m_list.Count(); ++i) {
        const std::wstring name = m_list.ItemText(i, 1);
        if (insulated ? IsInsulationLayer(name) : IsBareLayer(name))
            (void)m_list.SetItemImage(i, image);
    }
}

void Ckx3dlayer::ToggleItem(int item)
{
    // HandleToggleListNotify passes on the clicked row index unchecked, so a click that hit no row
    // is dropped here.
    if (item < 0 || item >= m_list.Count())
        return;
    (void)m_list.SetItemImage(item, m_list.ItemImage(item) == 0 ? 1 : 0);
    (void)m_list.SetItemState(item, 0, host::kListStateSelected);
}

void Ckx3dlayer::OnAccept()
{
    if (m_offLayers != nullptr) {
        // The off list is rebuilt from the rows alone, so row order decides its order, and a row
        // switched back on drops out.
        m_offLayers->clear();
        for (int i = 0; i < m_list.Count(); ++i)
            if (m_list.ItemImage(i) != 0)
                m_offLayers->push_back(m_list.ItemText(i, 1));
    }
    End(host::kIdOk);
}

host::LResult Ckx3dlayer::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
        case layer_ids::kBareAllOn:
            SetGroupImage(false, 0);
            return 0;
        case layer_ids::kBareAllOff:
            SetGroupImage(false, 1);
            return 0;
        case layer_ids::kInsulatedAllOn:
            SetGroupImage(true, 0);
            return 0;
        case layer_ids::kInsulatedAllOff:
            SetGroupImage(true, 1);
            return 0;
        // Other buttons, OK and Cancel among them, fall through to the base class at the end.
        default:
            break;
        }
    }
    if (kx3d::HandleToggleListNotify(m, layer_ids::kList, m_list,
                                     [this](int item) { ToggleItem(item); }))
        return 0;
    return host::Dialog::OnMessage(m);
}

int RunLayerDialog(Ckx3ddisp& window, host::ModuleHandle resources)
{
    // Comes before the dialog runs, since OnInit leaves the list empty when either bitmap cannot
    // be loaded.
    RegisterOnOffBitmaps(resources);
    const host::ScopedResourceModule useResources(resources);
    Ckx3dlayer dialog(&window.Scene().layers3d(), &window.Scene().hiddenLayers(), resources);
    const int result = dialog.RunModal();
    // By now OnAccept has already rewritten the scene's hidden layers, which the dialog was given
    // by address.
    if (result == host::kIdOk)
        window.ApplyLayerVisibility();
    return result;
}

}  // namespace kx3d
