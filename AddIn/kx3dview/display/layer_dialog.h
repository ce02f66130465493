// Ckx3dlayer: the modal dialog 206 "3d 画層管理" of the 3D display window. It lists the 3D layers
// the window knows, shows by an image whether each is displayed, switches them one by one or in
// two groups (layers of bare solids, layers of insulation solids), and on OK hands back the names
// of the switched-off layers. Main thread only.
#pragma once

#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/ui/dialog.h"
#include "host/ui/image_list.h"
#include "host/ui/list_view.h"

#include <memory>
#include <string>

namespace kx3d {

class Ckx3ddisp;

namespace layer_dialog {
inline constexpr int kResource = 206;
inline constexpr int kList = 200;
inline constexpr int kBareLabel = 214;
inline constexpr int kBareAllOn = 205;
inline constexpr int kBareAllOff = 206;
inline constexpr int kInsulatedLabel = 215;
inline constexpr int kInsulatedAllOn = 207;
inline constexpr int kInsulatedAllOff = 213;
inline constexpr unsigned kShownBitmap = 208;   // image 0
inline constexpr unsigned kHiddenBitmap = 209;  // image 1
inline constexpr int kImageWidth = 40;
inline constexpr int kImageHeight = 14;
}  // namespace layer_dialog

// Layer kinds by name: both begin with "_KX_3D"; an insulation layer contains "_保温材" after its
// first character, a bare one does not.
bool IsInsulationLayer(const std::wstring& name);
bool IsBareLayer(const std::wstring& name);

// The two images from the module's bitmaps 208 (shown) and 209 (switched off), each at its own
// index; null when either cannot be loaded.
std::unique_ptr<host::ImageList> makeOnOffImageList(host::ModuleHandle module);
// Gives the module its drawn bitmaps 208 and 209 where it has none.
void RegisterOnOffBitmaps(host::ModuleHandle module);

host::DialogTemplate LayerDialogTemplate();

class Ckx3dlayer : public host::Dialog {
public:
    // The lists are the display window's; offLayers is replaced on OK. The images come from the
    // resource module.
    Ckx3dlayer(const host::StringList* layers, host::StringList* offLayers,
               host::ModuleHandle resources);
    ~Ckx3dlayer() override;

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    host::ListView& List() { return m_list; }

private:
    void Fill();
    void Mark();
    void SetGroupImage(bool insulated, int image);
    void ToggleItem(int item);

    host::ListView m_list;
    const host::StringList* m_layers;
    host::StringList* m_offLayers;
    host::ModuleHandle m_resources;
    std::unique_ptr<host::ImageList> m_images;
};

// The frame window's "画層管理": the dialog over the window's lists, run modal; on OK the window
// applies the off list. The dialog's result.
int RunLayerDialog(Ckx3ddisp& window, host::ModuleHandle resources);

}  // namespace kx3d
