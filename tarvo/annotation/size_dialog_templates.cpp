// The note dialogs' templates: one strip of ten columns (values above, suffixes below) for
// pipes, round ducts and elevations, three rows for rectangular ducts, a column of ten edits for
// wiring; the direction group, the leader check and "詳細" beside or below them.
#include "tarvo/annotation/size_dialog_templates.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"

namespace tarvo::anno_size {
namespace {

using namespace host::style;

constexpr wchar_t kFont[] = L"ＭＳ Ｐゴシック";
constexpr int kFontPt = 9;
// Wide enough for the suffix lists with the host's fonts (their drop buttons take a part).
constexpr int kColumnWidth = 38;
constexpr int kColumnGap = 2;

std::array<int, 10> Run(int first)
{
    std::array<int, 10> ids{};
    for (int i = 0; i < 10; ++i)
        ids[static_cast<std::size_t>(i)] = first + i;
    return ids;
}

host::DialogTemplate Frame(int id, const wchar_t* caption, int width, int height)
{
    // No system menu: the dialog has no working close box.
    return host::DialogTemplate{.id = id,
                                .caption = caption,
                                .fontFace = kFont,
                                .fontPt = kFontPt,
                                .style = kPopup | kCaption,
                                .rectDlu = {0, 0, width, height}};
}

void Label(host::DialogTemplate& t, const wchar_t* text, host::RectPx at)
{
    t.items.push_back({0, L"Static", text, at});
}

void ValueEdits(host::DialogTemplate& t, const std::array<int, 10>& ids, int left, int top)
{
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int x = left + static_cast<int>(i) * kColumnWidth;
        t.items.push_back({ids[i], L"Edit", L"",
                           {x, top, x + kColumnWidth - kColumnGap, top + 12},
                           kBorder | kTabStop | kDisabled});
    }
}

void SuffixCombos(host::DialogTemplate& t, const std::array<int, 10>& ids, int left, int top)
{
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int x = left + static_cast<int>(i) * kColumnWidth;
        t.items.push_back({ids[i], L"ComboBox", L"",
                           {x, top, x + kColumnWidth - kColumnGap, top + 60},
                           kComboDropDown | kComboSort | kVScroll | kTabStop | kDisabled});
    }
}

// The direction group at left, top (width 52, height 24) with its two radios.
void DirectionGroup(host::DialogTemplate& t, const SizeDialogIds& ids, int left, int top)
{
    t.items.push_back({ids.vertical, L"Button", L"縦", {left + 4, top + 10, left + 26, top + 20},
                       kButtonAutoRadio | kGroup | kTabStop | kDisabled});
    t.items.push_back({ids.horizontal, L"Button", L"横",
                       {left + 27, top + 10, left + 49, top + 20},
                       kButtonAutoRadio | kDisabled});
    // After its radios, so that it lies under them.
    t.items.push_back({0, L"Button", L"注記方向", {left, top, left + 52, top + 24},
                       kButtonGroupBox});
}

void LeaderAndDetails(host::DialogTemplate& t, const SizeDialogIds& ids, host::RectPx leader,
                      host::RectPx details)
{
    t.items.push_back({ids.leader, L"Button", L"引出線", leader,
                       kButtonAutoCheckBox | kGroup | kTabStop});
    t.items.push_back({ids.details, L"Button", L"詳細", details, kTabStop});
}

// The strip of 3100, 3300 and 3600.
host::DialogTemplate Strip(const SizeDialogIds& ids, const wchar_t* caption,
                           const wchar_t* valueLabel)
{
    constexpr int kLeft = 40;
    constexpr int kRight = kLeft + 10 * kColumnWidth + 2;
    constexpr int kLeaderWidth = 44;
    host::DialogTemplate t = Frame(ids.resource, caption, kRight + 56 + kLeaderWidth + 3, 37);
    Label(t, valueLabel, {4, 5, kLeft - 2, 15});
    Label(t, L"付加文字", {4, 22, kLeft - 2, 32});
    ValueEdits(t, ids.values, kLeft, 3);
    SuffixCombos(t, ids.suffixes, kLeft, 20);
    DirectionGroup(t, ids, kRight, 4);
    LeaderAndDetails(t, ids, {kRight + 56, 3, kRight + 56 + kLeaderWidth, 15},
                     {kRight + 56, 19, kRight + 56 + kLeaderWidth, 33});
    return t;
}

}  // namespace

const SizeDialogIds& PipeSizeIds()
{
    static const SizeDialogIds ids{.resource = 3100,
                                   .values = Run(3101),
                                   .suffixes = Run(3111),
                                   .vertical = 3121,
                                   .horizontal = 3122,
                                   .leader = 3124,
                                   .details = 3125};
    return ids;
}

const SizeDialogIds& RectDuctSizeIds()
{
    static const SizeDialogIds ids{
        .resource = 3200,
        .values = Run(3201),
        .heights = {3211, 3212, 3213, 3215, 3216, 3214, 3217, 3218, 3219, 3220},
        .suffixes = Run(3221),
        .vertical = 3231,
        .horizontal = 3232,
        .leader = 3234,
        .details = 3235};
    return ids;
}

const SizeDialogIds& RoundDuctSizeIds()
{
    static const SizeDialogIds ids{.resource = 3300,
                                   .values = Run(3301),
                                   .suffixes = Run(3311),
                                   .vertical = 3321,
                                   .horizontal = 3322,
                                   .leader = 3324,
                                   .details = 3325};
    return ids;
}

const SizeDialogIds& WiringSizeIds()
{
    static const SizeDialogIds ids{.resource = 3400,
                                   .values = Run(3401),
                                   .vertical = 3411,
                                   .horizontal = 3412,
                                   .leader = 3414,
                                   .details = 3415};
    return ids;
}

const SizeDialogIds& ElevationIds()
{
    static const SizeDialogIds ids{.resource = 3600,
                                   .values = Run(3611),
                                   .suffixes = Run(3601),
                                   .vertical = 3621,
                                   .horizontal = 3622,
                                   .leader = 3624,
                                   .details = 3625};
    return ids;
}

host::DialogTemplate AnnotationSize1Template()
{
    return Strip(PipeSizeIds(), L"経路サイズ", L"サイズ");
}

host::DialogTemplate AnnotationSize2Template()
{
    const SizeDialogIds& ids = RectDuctSizeIds();
    constexpr int kLeft = 36;
    constexpr int kRight = kLeft + 10 * kColumnWidth + 2;
    host::DialogTemplate t = Frame(ids.resource, L"経路サイズ", kRight + 70, 53);
    Label(t, L"W", {4, 5, kLeft - 2, 15});
    Label(t, L"H", {4, 21, kLeft - 2, 31});
    Label(t, L"付加文字", {2, 38, kLeft - 1, 48});
    ValueEdits(t, ids.values, kLeft, 3);
    ValueEdits(t, ids.heights, kLeft, 19);
    SuffixCombos(t, ids.suffixes, kLeft, 36);
    DirectionGroup(t, ids, kRight, 2);
    LeaderAndDetails(t, ids, {kRight, 32, kRight + 44, 44}, {kRight + 46, 30, kRight + 68, 46});
    return t;
}

host::DialogTemplate AnnotationSize3Template()
{
    return Strip(RoundDuctSizeIds(), L"経路サイズ", L"D");
}

host::DialogTemplate AnnotationSize4Template()
{
    const SizeDialogIds& ids = WiringSizeIds();
    host::DialogTemplate t = Frame(ids.resource, L"経路サイズ", 118, 221);
    Label(t, L"記号", {6, 4, 112, 14});
    for (std::size_t i = 0; i < ids.values.size(); ++i) {
        const int top = 16 + static_cast<int>(i) * 16;
        t.items.push_back({ids.values[i], L"Edit", L"", {6, top, 112, top + 12},
                           kBorder | kTabStop | kDisabled});
    }
    DirectionGroup(t, ids, 6, 178);
    LeaderAndDetails(t, ids, {62, 180, 112, 192}, {62, 200, 112, 214});
    return t;
}

host::DialogTemplate AnnotationElevTemplate()
{
    return Strip(ElevationIds(), L"取付高さ", L"取付高さ");
}

host::DialogTemplate AnnotationSizeConfigTemplate()
{
    namespace ids = size_config;
    host::DialogTemplate t = Frame(3500, L"詳細設定", 170, 112);
    t.style |= kSysMenu;
    const unsigned edit = kBorder | kTabStop;
    Label(t, L"文字サイズ", {6, 8, 82, 18});
    t.items.push_back({ids::kTextSize, L"Edit", L"", {86, 6, 162, 18}, edit});
    Label(t, L"文字との隙間", {6, 24, 82, 34});
    t.items.push_back({ids::kGap, L"Edit", L"", {86, 22, 162, 34}, edit});
    Label(t, L"角度補正", {6, 40, 82, 50});
    t.items.push_back({ids::kAngle, L"Edit", L"", {86, 38, 162, 50}, edit});
    Label(t, L"引出矢印形状", {6, 56, 82, 66});
    t.items.push_back({ids::kArrowShape, L"ComboBox", L"", {86, 54, 162, 140},
                       kComboDropList | kVScroll | kTabStop});
    Label(t, L"引出矢印形状倍率", {6, 72, 82, 82});
    t.items.push_back({ids::kArrowScale, L"Edit", L"", {86, 70, 162, 82}, edit});
    t.items.push_back({host::kIdOk, L"Button", L"OK", {60, 92, 108, 106},
                       kTabStop | kButtonDefaultPush});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {114, 92, 162, 106}, kTabStop});
    return t;
}

}  // namespace tarvo::anno_size
