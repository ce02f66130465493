// CAinFloor, dialog 208 "拾い確認": the floor name and height of a take-off run and its scope
// switches (external references, joints, valves and, for the customer オルムンド, protective
// tubes, additions and extra lengths), kept in section REPORT of KxConfig.ini. Modal; OK starts
// the run.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <string>

namespace kxreport {

namespace floor_dialog {
inline constexpr int kResource = 208;
inline constexpr int kFloorName = 205;
inline constexpr int kFloorHeight = 231;
inline constexpr int kJoints = 236;
inline constexpr int kValves = 237;
inline constexpr int kProtectiveTubes = 238;
inline constexpr int kAdditions = 239;
inline constexpr int kExtraLengths = 240;
inline constexpr int kExternalReferences = 252;
inline constexpr double kDefaultHeight = 4000;  // mm, without floor data
inline constexpr int kExtraRowsGap = 34;        // pixels the dialog loses without the extra boxes
}  // namespace floor_dialog

host::DialogTemplate FloorDialogTemplate();

class CAinFloor : public host::Dialog {
public:
    explicit CAinFloor(host::Window* parent);

    bool OnInit() override;
    void OnAccept() override;
    void ExchangeData(host::DataExchange& exchange) override;

private:
    void ShowExtraBoxes();
    void CloseExtraRowsGap();

    std::wstring m_floorName;
    double m_floorHeight = 0;
    int m_joints = 0, m_valves = 0, m_protectiveTubes = 0, m_additions = 0, m_extraLengths = 0;
    int m_externalReferences = 0;
    std::wstring m_settingsFile;  // KxConfig.ini; empty without a system folder
};

}  // namespace kxreport
