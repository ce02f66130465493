// The frame dialog CZumen (paper, scale and floor of the drawing frame), the command that opens
// it, and the switch of the scale change that follows an annotation-scale change.
#pragma once

#include "host/db/ids.h"
#include "host/ui/dialog.h"

#include <string>
#include <vector>

namespace tarvo {

// Control ids of CZumen.
namespace zumen {
inline constexpr int kPaper = 322;
inline constexpr int kScale = 323;
inline constexpr int kFloorName = 265;
inline constexpr int kFloorHeight = 276;
inline constexpr int kProjectButton = 235;
}  // namespace zumen

// Template 516 of CZumen.
host::DialogTemplate ZumenTemplate();

// Paper names for the paper list: the base names of the ".dwg" files of the folder (caseless
// extension, folders skipped; a ".dxf" standing in for a drawing counts too), shortest first,
// equal lengths by text. Empty when the folder has none.
std::vector<std::wstring> ListFramePapers(const std::wstring& folder);

// KX_MAIN_MWAKU
void MainMwaku();
// KX_CHGESCALE_ON, KX_CHGESCALE_OFF: the custom drawing variable KXSCALE "1" or "0".
void ChangeScaleOn();
void ChangeScaleOff();

}  // namespace tarvo

class CZumen : public host::Dialog {
public:
    explicit CZumen(host::Window* parent = nullptr);
    ~CZumen() override;

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    // The scale text the dialog starts with and ends with ("100" by default).
    std::wstring m_scale = L"100";
    // Element 1 of the frame's KX_PROJECT record; empty without one.
    std::wstring m_project;
    // The project's floor levels, in the order of the floor list.
    std::vector<unsigned> m_levels;
    // The id of the frame the dialog made; null when none.
    host::ObjectId m_frame;

private:
    void FillPapers();
    void FillScale(bool hasFrame, const std::wstring& paper, const std::wstring& scale);
    void FillFloors();
    void AskForProjectSettings();
};
