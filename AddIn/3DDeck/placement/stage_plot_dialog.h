// CStagePlotDlg, dialog 128 "ステージ配置": the modeless window over the drawing that holds the
// placement height and the angle while stages are placed. It receives the placement drag's
// notifications: each update moves the stage's outline, each click builds a stage (Ctrl+click
// moves the base corner instead), Enter ends the placement and opens the stage dialog again, Esc
// ends it; "高" takes the height from a solid or structural member. Main thread only.
#pragma once

#include "AddIn/Steel3D/drag/placement_drag.h"

#include "host/ui/dialog.h"
#include "host/ui/image_list.h"
#include "host/ui/tool_tip.h"

#include <string>

class CDrag;
struct dragdata;

namespace deck {

class CStagePlotDlg : public host::Dialog {
public:
    explicit CStagePlotDlg(host::Window* parent = nullptr);
    ~CStagePlotDlg() override;

    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    // Esc, the close box and the cancel another command sends: the running drag is cancelled.
    void OnDismiss() override;
    bool PreTranslate(host::Message& m) override;
    host::LResult OnMessage(host::Message& m) override;

    // The height pick-up: asks for a solid or structural member until one gives a height, the
    // pick gives no object, or the user cancels. 0.
    int PickStageHeight();

    CDrag* drag = nullptr;
    double height = 0;
    double angle = 0;  // degrees, 0 <= a < 360
    std::wstring heightText = L"0";
    std::wstring angleText = L"0";

private:
    host::LResult OnDragMessage(host::Message& m);
    host::LResult OnDragMove(dragdata& record);
    host::LResult OnDragAccept(dragdata& record);
    host::LResult OnDragCancel(dragdata& record);
    void OnTurn(double degrees);
    void OnHeightLeft();
    void OnAngleLeft();
    void OnPickHeightButton();
    void SetUpTurnButtons();
    void SetUpToolTips();
    void PlaceOverView();

    host::ToolTip m_toolTip;
    host::ImageList m_turnImages;
};

// The placement window, when there is one.
CStagePlotDlg* StagePlotDialog();
// Destroys the placement window: its window now, the object once the drag it runs has ended.
void RetireStagePlotDialog();
// The preview's outline: the stage's width and depth, no arcs.
PlacementOutline StageOutline();

}  // namespace deck
