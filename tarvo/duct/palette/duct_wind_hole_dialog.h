// CDuctWindHoleDlg: the modal dialog 605 "ダクト制気口継手配置" in which the user places an
// air-outlet fitting on a duct: the face it sits on, its size, its position offset, its joint
// angle and its rotation. It shows the palette's current duct for information and writes nothing
// to the palette.
#pragma once

#include "host/ui/dialog.h"

#include <string>

namespace host {
struct DialogTemplate;
}

namespace tarvo::duct {

namespace wind_hole {
inline constexpr int kTemplateId = 605;
inline constexpr int kDivisionLabel = 520;
inline constexpr int kUseLabel = 521;
inline constexpr int kTypeLabel = 522;
inline constexpr int kMaterialLabel = 523;
inline constexpr int kSideRadio = 524;
inline constexpr int kTopRadio = 525;
inline constexpr int kBottomRadio = 526;
inline constexpr int kFaceLabel = 527;
inline constexpr int kDiameterLabel = 528;
inline constexpr int kWidthLabel = 529;
inline constexpr int kHeightLabel = 530;
inline constexpr int kDiameterEdit = 531;
inline constexpr int kWidthEdit = 532;
inline constexpr int kHeightEdit = 533;
inline constexpr int kOffsetEdit = 534;
inline constexpr int kOffsetLabel = 535;
inline constexpr int kJointAngleLabel = 536;
inline constexpr int kRotationLabel = 537;
inline constexpr int kJointAngleEdit = 538;
inline constexpr int kRotationEdit = 539;
inline constexpr int kSystemLabel = 540;
}  // namespace wind_hole

// The template of dialog 605.
host::DialogTemplate DuctWindHoleTemplate();

// What the caller reads after OK: the three numbers it handed in (as edited), the face (0 side,
// 1 top, 2 bottom) and the sizes as numbers.
struct DuctWindHoleValues {
    double offset = 0.0;
    double jointAngleDeg = 0.0;
    double rotationDeg = 0.0;
    int face = 0;
    double d = 0.0;
    double w = 0.0;
    double h = 0.0;
};

}  // namespace tarvo::duct

class CDuctWindHoleDlg : public host::Dialog {
public:
    explicit CDuctWindHoleDlg(host::Window* parent = nullptr);
    ~CDuctWindHoleDlg() override;

    // Stores the three values and runs the dialog; the button id (host::kIdOk for OK).
    int DoModal(double offset, double jointAngleDeg, double rotationDeg);

    // The results: the numbers, the face and D, W and H read as numbers.
    tarvo::duct::DuctWindHoleValues Values() const;

    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

    double m_offset = 0.0;         // 配置位置調整値
    double m_jointAngleDeg = 0.0;  // 継ぎ手角
    double m_rotationDeg = 0.0;    // 配置回転角
    int m_face = 0;                // 0 側面, 1 上面, 2 下面
    std::wstring m_strD;
    std::wstring m_strW;
    std::wstring m_strH;
};
