// CMngLayer: the modal dialog 232 "３D画層管理" of the layer-management command: the drawing's layers
// with an on/off image each, the preset buttons, OK applying the marks and sending the follow-up
// commands, and "3D画層削除" deleting the 3D model. CsellayerDlg: the dialog 211 "画層選択" of the
// 3D layer deletion, a multiple choice of the drawing's "_KX_3D" layers. Main thread only.
#pragma once

#include "AddIn/kx3dview/layers/layer_manager.h"

#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/base/modules.h"
#include "host/ui/dialog.h"
#include "host/ui/image_list.h"

#include <memory>

namespace host {
class Database;
}

namespace kx3d {

namespace manager_dialog {
inline constexpr int kResource = 232;
inline constexpr int kList = 200;
inline constexpr int kPlanOn = 205;
inline constexpr int kModelOn = 206;
inline constexpr int kBothOn = 207;
inline constexpr int kDeleteModel = 208;
inline constexpr int kWithoutInsulation = 209;
inline constexpr int kWithInsulation = 217;
inline constexpr int kWithSteel = 218;
inline constexpr int kWithAecElements = 219;
}  // namespace manager_dialog

host::DialogTemplate ManagerDialogTemplate();

class CMngLayer : public host::Dialog {
public:
    // The working drawing's layers; images from the resource module, AEC kinds from aecKind.
    explicit CMngLayer(host::ModuleHandle resources, AecKindOf aecKind = AecUtilKinds());
    ~CMngLayer() override;

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    CListCtrlEx& List() { return m_list; }
    const std::vector<ManagedLayer>& Layers() const { return m_layers; }

private:
    void Fill();
    void Preset(int mode);
    void ToggleItem(int item);
    bool Ticked(int id) const;

    CListCtrlEx m_list;
    host::ModuleHandle m_resources;
    AecKindOf m_aecKind;
    std::unique_ptr<host::ImageList> m_images;
    std::vector<ManagedLayer> m_layers;
};

namespace select_dialog {
inline constexpr int kResource = 211;
inline constexpr int kList = 200;
inline constexpr int kSelectAll = 201;
}  // namespace select_dialog

host::DialogTemplate LayerSelectionTemplate();

class CsellayerDlg : public host::Dialog {
public:
    CsellayerDlg();
    ~CsellayerDlg() override;

    host::Database* database = nullptr;  // set by the caller before the dialog runs
    ChosenLayers chosen;                 // after OK

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    host::StringList m_rows;
};

// The body of kx_mngLayer: binds the main settings file's name once, fills the follow-up lists
// from "2D画層管理" and "3D画層管理" of [ｵﾌﾟｼｮﾝ], and runs CMngLayer; nothing when the main plug-in
// does not give the settings file.
void ManageLayersCommand();
// How many times the command asked the main plug-in for the settings file's name.
int SettingsNameLookUps();
// Forgets the name and the count (the add-in's process state reset).
void ForgetManagerSettingsName();

}  // namespace kx3d
