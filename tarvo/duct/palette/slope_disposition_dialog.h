// CSlopeDispositionDlg: dialog 585 "ダクト勾配配置", in which the user gives the sloped run the
// hopper incline builds: the hopper kind (two choices for the picked elbow's shape), the straight
// duct's size, the distance between the elbow and the hopper, the hopper's length along the
// slope, the height difference, the vertical flag and the plan and section alignment. Main thread
// only.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/icon.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {
struct DialogTemplate;
}

namespace tarvo::routeedit::slope_disposition {
inline constexpr int kTemplateId = 585;
inline constexpr int kRectPicture = 459;   // the rectangular elbow's explanatory picture
inline constexpr int kRoundPicture = 469;  // the round elbow's
inline constexpr int kWidthLabel = 460;    // "直ダクト W", "直ダクト D" for a round straight duct
inline constexpr int kWidthEdit = 461;
inline constexpr int kHeightLabel = 470;  // "直ダクト H", hidden for a round straight duct
inline constexpr int kHeightEdit = 462;
inline constexpr int kDistanceEdit = 463;    // beside "部品間距離"
inline constexpr int kLengthEdit = 464;      // beside "拡大縮小 L寸"
inline constexpr int kHeightDiffEdit = 273;  // beside "高さ差分"
inline constexpr int kVerticalCheck = 465;   // "垂直方向"
inline constexpr int kAlignFrame = 471;      // "面合わせ位置"
inline constexpr int kPlanLabel = 487;       // "平面"
inline constexpr int kPlanRadios[] = {466, 467, 468};  // centred, one side, other side
inline constexpr int kPlanIcons[] = {472, 473, 474};
inline constexpr int kSectionLabel = 488;                 // "断面"
inline constexpr int kSectionRadios[] = {475, 478, 480};  // centred, tops flush, bottoms flush
inline constexpr int kSectionIcons[] = {477, 479, 481};
inline constexpr int kHopperFrame = 482;  // "ホッパー種類"
inline constexpr int kFirstKindRadio = 483;
inline constexpr int kSecondKindRadio = 484;
inline constexpr int kFirstKindLabel = 485;   // "角ホッパー", "丸ホッパー" for a round elbow
inline constexpr int kSecondKindLabel = 486;  // "角丸ホッパー", "丸角ホッパー"
}  // namespace tarvo::routeedit::slope_disposition

namespace tarvo::routeedit {
// The template of dialog 585.
host::DialogTemplate SlopeDispositionTemplate();
// Whether the straight duct of a hopper kind is round (角丸ホッパー 1 and 丸ホッパー 2).
bool IsRoundStraightKind(int hopperKind);
// The check of one entry on OK: "" when text passes (an empty text does), else the refusal with
// the field's title. A whole number holds the digits only; a number digits and one ".".
std::wstring WholeNumberRefusal(const std::wstring& text, const std::wstring& title);
std::wstring NumberRefusal(const std::wstring& text, const std::wstring& title);
}  // namespace tarvo::routeedit

class CSlopeDispositionDlg : public host::Dialog {
public:
    explicit CSlopeDispositionDlg(host::Window* parent = nullptr);
    ~CSlopeDispositionDlg() override;

    // Runs the dialog for an elbow (roundMode 1: a round elbow, offered 丸ホッパー and 丸角ホッパー;
    // 0: 角ホッパー and 角丸ホッパー) with the numbers at 0 and the choices at -1; offerVertical
    // shows "垂直方向". 1 for OK, 0 otherwise; the results are read only after OK.
    int DoModal(int round, bool offerVertical);

    bool OnInit() override;
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    // Results, in the order the dialog asks for them.
    std::int32_t roundMode = 0;
    double ductWidth = 0.0;         // the straight duct's W, or its D when it is round
    double ductHeight = 0.0;        // the straight duct's H
    double partDistance = 0.0;      // 部品間距離
    double lengthScale = 0.0;       // 拡大縮小 L寸
    double heightDifference = 0.0;  // 高さ差分
    std::uint8_t showVertical = 0;  // whether "垂直方向" is offered
    std::int32_t vertical = -1;     // 垂直方向, -1 when not offered
    std::int32_t planAlignment = -1;  // 0 centred, 1 one side, 2 the other side; -1 not asked
    std::int32_t hopperKind = -1;  // 0 角ホッパー, 1 角丸ホッパー, 2 丸ホッパー, 3 丸角ホッパー
    std::int32_t sectionAlignment = -1;  // 0 centred, 1 tops flush, 2 bottoms flush; -1 not asked

private:
    bool Round() const { return roundMode != 0; }
    // The explanatory pictures for the elbow's shape, made afresh at each opening.
    void DrawPictures();
    void ShowPicture(int id, const host::Bitmap& picture);
    void DropPictures();
    // The fields follow the chosen kind: the straight duct's W or D, its H, the alignments.
    void ShowChosenKind();
    bool SecondKindChosen() const;

    std::vector<host::IconHandle> m_pictures;  // made here, destroyed with the dialog
};
