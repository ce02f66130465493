// CDetailDlg: the modeless wire-size composer "詳細設定" (template 203). The user picks a wiring
// division and kind of the parts library, a wire kind and size, an earth wire, a raceway kind and
// size and a count; OK posts the composed text to the owner (message 0x7E9, the text's address
// first) and the dialog stays; Cancel posts 0x7EA and closes.
#pragma once

#include "host/ui/dialog.h"

#include <optional>
#include <string>
#include <vector>

namespace wiremark::composer {
inline constexpr int kResource = 203;
inline constexpr int kDivision = 200;
inline constexpr int kKind = 304;
inline constexpr int kWireKind = 302;
inline constexpr int kWireSize = 297;
inline constexpr int kEarth = 298;
inline constexpr int kRacewayKind = 299;
inline constexpr int kRacewaySize = 300;
inline constexpr int kCount = 213;
inline constexpr unsigned kComposedMessage = 0x7E9;
inline constexpr unsigned kClosedMessage = 0x7EA;
}  // namespace wiremark::composer

class CDetailDlg : public host::Dialog {
public:
    explicit CDetailDlg(host::Window* owner);
    ~CDetailDlg() override;

    // The last composed text; its address travels in the posted message, so it lives as long as
    // the dialog.
    const std::wstring& Composed() const { return m_composed; }

    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void DivisionChanged();
    void KindChanged();
    void WireKindChanged();
    void RacewayKindChanged();

    host::Window* m_owner = nullptr;
    std::wstring m_kindFolder;
    std::wstring m_composed;
    std::optional<std::vector<std::vector<std::wstring>>> m_wires, m_raceways;
};
