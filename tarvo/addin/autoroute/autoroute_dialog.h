// The modeless dialog CAutoRoute (10040 "配管自動接続") of KX_PIPE_AUTOROUTE and KX_AUTOPIPE:
// the connection pattern, the height priority, the vertical-pipe choice and the separation
// distance of automatic routing, and the run button that sends KX_AUTOROUTE_RUN. The compact
// mode shows only the general and Y-45 buttons and the priority; a button press runs at once.
// At most one dialog lives in the host (AutoRouteDialog). Main thread only.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/icon.h"
#include "host/ui/tool_tip.h"

#include <memory>
#include <string>

namespace tarvo::addin::autoroute {

namespace dialog_ids {
inline constexpr int kResource = 10040;
inline constexpr int kRun = 1;
inline constexpr int kCancel = 2;
inline constexpr int kPatternGroup = 392;
inline constexpr int kGeneral = 351;
inline constexpr int kY45 = 10038;
inline constexpr int kRefrigerant = 10039;
inline constexpr int kGeneralCaption = 393;
inline constexpr int kY45Caption = 394;
inline constexpr int kRefrigerantCaption = 395;
inline constexpr int kPriorityGroup = 396;
inline constexpr int kPipeHeight = 10037;
inline constexpr int kFixtureHeight = 349;
inline constexpr int kWithVertical = 350;
inline constexpr int kWithoutVertical = 352;
inline constexpr int kScaleCaption = 397;
inline constexpr int kScale = 269;
inline constexpr int kDistanceCaption = 398;
inline constexpr int kDistance = 265;
}  // namespace dialog_ids

host::DialogTemplate AutoRouteTemplate();

// The settings a run was requested with.
struct AutoRouteRequest {
    int pattern = 1;
    double distance = 500.0;
    double scale = 1.0;
    int priority = 0;
    int vertical = 0;
    bool operator==(const AutoRouteRequest&) const = default;
};

class CAutoRoute final : public host::Dialog {
public:
    enum class Mode { Full = 0, Compact = 1 };
    CAutoRoute(host::Window* parent, Mode mode);
    ~CAutoRoute() override;

    Mode DialogMode() const { return m_mode; }
    int RunState() const { return m_runState; }
    void SetRunState(int state) { m_runState = state; }
    // 1, 2 or 3 from the checked pattern button (the mode pattern in compact mode), 0 for none.
    int Pattern() const;
    // The distance text as a number, 500 when empty.
    double Distance() const;
    int Priority() const { return m_priority; }
    int Vertical() const { return m_vertical; }
    const AutoRouteRequest& LastRequest() const { return m_last; }

    // Every control but the cancel button.
    void EnableControls(bool enable);
    // The settings kept for the next opening.
    void SaveSettings() const;

    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    bool PreTranslate(host::Message& m) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    AutoRouteRequest CurrentRequest() const;
    void OnPatternClicked(int id);
    void OnDistanceKillFocus();
    void LayOutCompact();
    void PlaceAtStart();

    int m_runState = 0;
    AutoRouteRequest m_last;
    std::wstring m_scaleText = L"1.0";
    int m_priority = 0;
    int m_vertical = 0;
    Mode m_mode;
    int m_modePattern = 0;
    bool m_settingsSaved = false;
    host::IconHandle m_icons[5] = {};
    std::unique_ptr<host::ToolTip> m_tips;
};

// The open dialog, or null.
CAutoRoute* AutoRouteDialog();
// Enables and focuses the open dialog whatever its mode, or makes and shows one in mode; false
// when its window cannot be made (nothing is kept then).
bool OpenAutoRouteDialog(CAutoRoute::Mode mode);
// The dialog closed and forgotten (process reset).
void CloseAutoRouteDialog();

}  // namespace tarvo::addin::autoroute
