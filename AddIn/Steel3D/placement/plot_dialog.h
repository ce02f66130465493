// CLadderPlotDlg, dialog 201 "梯子配置": the modeless window over the drawing that holds the
// installation height, the plan angle and, for a project drawing, the floor and the EL while
// towers or ladders are placed. It receives the placement drag's notifications: each update moves
// the outline, each click places one structure, Enter ends the placement and opens the settings
// again, Esc ends it. Each steel plug-in derives its own window that says what its outline is,
// what a click builds and which command opens its settings; a window of another layout (the
// stage's, without levels) gives its template and ids and takes over the height. Main thread only.
#pragma once

#include "AddIn/Steel3D/drag/height_pick.h"
#include "AddIn/Steel3D/drag/placement_drag.h"
#include "AddIn/Steel3D/placement/plot_dialog_template.h"

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/image_list.h"
#include "host/ui/tool_tip.h"

#include <string>

class CDrag;
struct dragdata;

namespace steel3d {

// SyncLevels' events: the dialog opened, the floor changed, an EL chosen, the height changed,
// an EL typed (1 and 3 are the continuations of 0 and 2).
enum class LevelSync : int {
    Opened = 0,
    FloorChosen = 2,
    ElChosen = 4,
    HeightChanged = 5,
    ElTyped = 6
};

class CLadderPlotDlg : public host::Dialog {
public:
    explicit CLadderPlotDlg(host::Window* parent = nullptr);
    // A placement window of its own layout, whose controls the ids name.
    CLadderPlotDlg(host::Window* parent, const host::DialogTemplate& layout,
                   const PlotControlIds& ids);
    ~CLadderPlotDlg() override;

    bool OnInit() override;
    // Enter in the window: the typed values count; the window stays, as only the drag's ends
    // close it.
    void OnAccept() override;
    // Esc, the close box and the cancel another command sends: the running drag is cancelled.
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    bool PreTranslate(host::Message& m) override;
    host::LResult OnMessage(host::Message& m) override;

    // Brings the floor, height and EL lists into line after the event.
    void SyncLevels(LevelSync mode);
    // The height pick-up of the running drag's free function and its option Z; 0.
    virtual int PickInstallHeight();

    // The buttons and boxes, as their messages run them.
    virtual void OnTurn(double degrees);
    virtual void OnAngleLeft();
    void OnPickHeightButton();
    void OnFloorSelected();
    void OnHeightSelected();
    virtual void OnHeightLeft();
    void OnElSelected();
    void OnElLeft();

    // The structure's plan outline: the preview and the origin of the base corner.
    virtual PlacementOutline Outline() const = 0;
    // Builds one structure with its outline's corner 0 at origin, turned by angleRad about the
    // point picked.
    virtual void PlaceAt(const host::Point3d& origin, double angleRad,
                         const host::Point3d& picked) = 0;
    // The command that opens the settings dialog again after Enter at the placement prompt.
    virtual const wchar_t* SettingsCommand() const = 0;
    // The command "高" sends when no drag runs; null: it sends none.
    virtual const wchar_t* HeightCommand() const { return nullptr; }
    // The question the height pick-up asks for each object.
    virtual const wchar_t* HeightPickPrompt() const { return kHeightPickPrompt; }
    // Brings the window up to date before it is shown again for another placement.
    virtual void Refresh() {}

    host::ComboBox& FloorList() { return m_floorList; }
    host::ComboBox& HeightList() { return m_heightList; }
    host::ComboBox& ElList() { return m_elList; }

    CDrag* m_pDrag = nullptr;
    host::ToolTip m_toolTip;
    double m_dHeight = 0;
    double m_dAngle = 0;  // degrees, 0 <= a < 360
    std::wstring m_strHeight = L"0";
    std::wstring m_strEL;
    std::wstring m_strFloor;
    std::wstring m_strAngle = L"0";
    host::StringList m_floorNames;
    host::StringList m_floorElevs;
    double m_dFloorLevel = 0;
    std::wstring m_strELWork;

protected:
    // The values the window opens with: the angle 0.0, the first height and, for a project
    // drawing, the floor and EL lists.
    virtual void InitValues();
    // Whether a typed angle that is no number keeps the angle in use (else it becomes 0).
    virtual bool KeepsAngleOnBadEntry() const { return false; }
    // What the end of a placement (Esc, Enter at the prompt, a cancelled drag) does to the
    // window: by default it is destroyed, and the next placement makes a new one.
    virtual void EndPlacementWindow();
    const PlotControlIds& Ids() const { return m_ids; }

private:
    host::LResult OnDragMessage(host::Message& m);
    host::LResult OnDragMove(dragdata& drag);
    host::LResult OnDragAccept(dragdata& drag);
    host::LResult OnDragCancel(dragdata& drag);
    void SetUpTurnButtons();
    void SetUpToolTips();
    void PlaceOverView();
    // The number text of a value in the lists' precision (rounded).
    std::wstring LevelText(double value) const;
    bool SelectExactAfterFirst(host::ComboBox& list, const std::wstring& text);
    void WarnAndReset(const wchar_t* message);

    PlotControlIds m_ids;
    host::ComboBox m_floorList, m_heightList, m_elList;
    host::ImageList m_turnImages;
};

// The placement window, when there is one.
CLadderPlotDlg* PlotDialog();
// Destroys the placement window: its window now, the object once the drag it runs has ended.
void RetirePlotDialog();

}  // namespace steel3d
