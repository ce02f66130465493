// CMasuOption: the catch-basin options of the main dialog bar's box-route page (template 11105):
// the palette's route and pit angles, its single/double switch and connect shape, and three
// buttons that close the dialog to ask the palette for a route-angle pick, a pit-angle pick or
// the pit details. Main thread only.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CBoxView;
class CIconComboBox;

namespace tarvo::rack::box {

namespace masu_option {
inline constexpr int kTemplateId = 11105;
inline constexpr int kFrame = 11138;
inline constexpr int kRouteAngleButton = 11154;
inline constexpr int kPitAngleButton = 11155;
inline constexpr int kRouteAngle = 11156;
inline constexpr int kPitAngle = 11157;
inline constexpr int kDetailsButton = 11158;
inline constexpr int kShapeList = 11159;
inline constexpr int kLineSwitch = 642;
// The end codes besides OK and Cancel.
inline constexpr int kRouteAnglePick = 101;
inline constexpr int kPitAnglePick = 102;
inline constexpr int kPitDetails = 103;
}  // namespace masu_option

host::DialogTemplate MasuOptionTemplate();

// The main dialog bar's runner of the catch-basin options (at load and after the process reset).
void InstallMasuOptionDialog();

}  // namespace tarvo::rack::box

class CMasuOption : public host::Dialog {
public:
    explicit CMasuOption(const CBoxView& palette, host::Window* parent = nullptr);
    ~CMasuOption() override;
    CMasuOption(const CMasuOption&) = delete;
    CMasuOption& operator=(const CMasuOption&) = delete;

    bool OnInit() override;
    // The two angles, the switch and the connect-shape row kept; ends with OK.
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    std::wstring m_routeAngle;
    std::wstring m_pitAngle;
    int m_lineMode = 0;
    int m_shapeIndex = -1;

private:
    const CBoxView& m_palette;
    std::unique_ptr<CIconComboBox> m_shapeList;
    std::vector<std::uintptr_t> m_shapeIcons;
};
