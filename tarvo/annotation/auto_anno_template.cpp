// Template 535 of the automatic annotation settings dialog: three groups one above the other,
// each with its note switches, affix boxes, a row of text heights under the scale captions, the
// width factor, the gap and its "規定値に戻す" button; the piping options beside the piping group;
// OK and Cancel at the foot. The groups stand 106 and 200 pixels below the piping group (at the
// host's dialog units of the font), the distances the modes move them up by.
#include "tarvo/annotation/auto_anno.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"

#include <vector>

namespace tarvo::auto_anno {
namespace {

using namespace host::style;

constexpr unsigned kCheck = kButtonAutoCheckBox | kTabStop;
constexpr unsigned kNumber = kTabStop | kEditAutoHScroll;
constexpr unsigned kAffix = kComboDropDown | kComboSort | kTabStop;
constexpr int kListDrop = 60;  // the dropped list's height below an affix box

constexpr const wchar_t* kBandCaptions[] = {L"1/1",  L"1/20",  L"1/30",
                                            L"1/50", L"1/100", L"1/200～"};

// The ids of one group's controls and where its rows stand (dialog units).
struct GroupSpec {
    int box;
    const wchar_t* caption;
    int top;
    bool affixInFirstRow;  // piping: its size affix box beside the size switch
    int sizeCheck, heightCheck, useCheck;
    int sizeAffixLabel, sizeAffixCombo;
    int heightAffixLabel, heightAffixCombo;
    int elevationCheck;
    int heightsLabel;
    std::array<int, 6> bandLabels;
    std::array<int, 6> heightEdits;
    int widthFactorLabel, widthFactorEdit;
    int gapLabel, gapEdit;
    int defaultsButton;
};

// The group's controls, its own further controls (extras), then its box.
void AddGroup(std::vector<host::DialogItem>& items, const GroupSpec& g,
              std::vector<host::DialogItem> extras = {})
{
    const int row1 = g.top + 8;
    const int row2 = g.affixInFirstRow ? g.top + 20 : g.top + 16;
    const int row3 = row2 + 12;
    const int bottom = g.affixInFirstRow ? g.top + 45 : g.top + 41;
    const int firstRowCheck = g.affixInFirstRow ? row1 + 1 : row1;
    items.push_back({g.sizeCheck,
                     L"Button",
                     L"ｻｲｽﾞ",
                     {6, firstRowCheck, 30, firstRowCheck + 8},
                     kCheck | kGroup});
    if (g.useCheck > 0)
        items.push_back({g.useCheck, L"Button", L"用途", {46, row1, 70, row1 + 8}, kCheck});
    if (g.sizeAffixCombo > 0 && g.affixInFirstRow) {
        items.push_back({g.sizeAffixLabel, L"Static", L"付加文字", {46, row1 + 2, 74, row1 + 10}});
        items.push_back(
            {g.sizeAffixCombo, L"ComboBox", L"", {76, row1, 108, row1 + kListDrop}, kAffix});
    }
    items.push_back({g.heightsLabel, L"Static", L"文字高さ", {110, row2 - 8, 138, row2}});
    for (std::size_t band = 0; band < g.heightEdits.size(); ++band) {
        const int x = 140 + 22 * static_cast<int>(band);
        items.push_back({g.bandLabels[band],
                         L"Static",
                         kBandCaptions[band],
                         {x, row2 - 8, x + (band + 1 == g.heightEdits.size() ? 26 : 22), row2}});
        items.push_back({g.heightEdits[band], L"Edit", L"", {x, row2, x + 20, row2 + 11}, kNumber});
    }
    items.push_back({g.heightCheck, L"Button", L"取付高さ", {6, row2 + 1, 44, row2 + 9}, kCheck});
    items.push_back({g.heightAffixLabel, L"Static", L"付加文字", {46, row2 + 2, 74, row2 + 10}});
    items.push_back(
        {g.heightAffixCombo, L"ComboBox", L"", {76, row2, 108, row2 + kListDrop}, kAffix});
    items.push_back({g.elevationCheck, L"Button", L"EL", {110, row2 + 1, 129, row2 + 9}, kCheck});
    items.push_back({g.widthFactorLabel, L"Static", L"文字縦横比", {6, row3 + 2, 41, row3 + 10}});
    items.push_back({g.widthFactorEdit, L"Edit", L"", {42, row3, 62, row3 + 11}, kNumber});
    items.push_back({g.gapLabel, L"Static", L"経路との間隔", {64, row3 + 2, 106, row3 + 10}});
    items.push_back({g.gapEdit, L"Edit", L"", {107, row3, 127, row3 + 11}, kNumber});
    items.push_back(
        {g.defaultsButton, L"Button", L"規定値に戻す", {130, row3, 174, row3 + 11}, kTabStop});
    items.insert(items.end(), extras.begin(), extras.end());
    // Last, so that it lies below its controls.
    items.push_back({g.box, L"Button", g.caption, {2, g.top, 279, bottom}, kButtonGroupBox});
}

}  // namespace

host::DialogTemplate AutoAnnoTemplate()
{
    std::vector<host::DialogItem> items;
    AddGroup(
        items,
        {.box = ids::kPipeBox,
         .caption = L"配管",
         .top = 1,
         .affixInFirstRow = true,
         .sizeCheck = ids::kPipeSize,
         .heightCheck = ids::kPipeHeight,
         .useCheck = -1,
         .sizeAffixLabel = 383,
         .sizeAffixCombo = ids::kPipeSizeAffix,
         .heightAffixLabel = 384,
         .heightAffixCombo = ids::kPipeHeightAffix,
         .elevationCheck = ids::kPipeElevation,
         .heightsLabel = 385,
         .bandLabels = {386, 387, 388, 389, 390, 423},
         .heightEdits = ids::kPipeHeights,
         .widthFactorLabel = 391,
         .widthFactorEdit = ids::kPipeWidthFactor,
         .gapLabel = 429,
         .gapEdit = ids::kPipeGap,
         .defaultsButton = ids::kPipeDefaults},
        {{ids::kPipeCop, L"Button", L"取付け高さのCOPも記入する", {177, 34, 277, 42}, kCheck}});
    AddGroup(items,
             {.box = ids::kDuctBox,
              .caption = L"ﾀﾞｸﾄ",
              .top = 48,
              .affixInFirstRow = false,
              .sizeCheck = ids::kDuctSize,
              .heightCheck = ids::kDuctHeight,
              .useCheck = ids::kDuctUse,
              .sizeAffixLabel = -1,
              .sizeAffixCombo = -1,
              .heightAffixLabel = 393,
              .heightAffixCombo = ids::kDuctHeightAffix,
              .elevationCheck = ids::kDuctElevation,
              .heightsLabel = 395,
              .bandLabels = {401, 402, 403, 404, 405, 425},
              .heightEdits = ids::kDuctHeights,
              .widthFactorLabel = 406,
              .widthFactorEdit = ids::kDuctWidthFactor,
              .gapLabel = 430,
              .gapEdit = ids::kDuctGap,
              .defaultsButton = ids::kDuctDefaults},
             {{428, L"Static", L"丸ﾀﾞｸﾄ付加文字", {177, 78, 226, 86}},
              {ids::kDuctRoundAffix, L"ComboBox", L"", {227, 76, 259, 76 + kListDrop}, kAffix}});
    AddGroup(items, {.box = ids::kRackBox,
                     .caption = L"ｹｰﾌﾞﾙﾗｯｸ",
                     .top = 90,
                     .affixInFirstRow = false,
                     .sizeCheck = ids::kRackSize,
                     .heightCheck = ids::kRackHeight,
                     .useCheck = -1,
                     .sizeAffixLabel = -1,
                     .sizeAffixCombo = -1,
                     .heightAffixLabel = 407,
                     .heightAffixCombo = ids::kRackHeightAffix,
                     .elevationCheck = ids::kRackElevation,
                     .heightsLabel = 408,
                     .bandLabels = {410, 412, 418, 419, 420, 427},
                     .heightEdits = ids::kRackHeights,
                     .widthFactorLabel = 421,
                     .widthFactorEdit = ids::kRackWidthFactor,
                     .gapLabel = 431,
                     .gapEdit = ids::kRackGap,
                     .defaultsButton = ids::kRackDefaults});
    // The piping options beside the piping group, where every mode leaves them.
    items.push_back({ids::kRouteAttributes, L"Button", L"経路属性表記", {282, 9, 335, 17}, kCheck});
    items.push_back({ids::kBNotation, L"Button", L"B表記", {282, 19, 335, 27}, kCheck});
    items.push_back({ids::kTcbLabel, L"Static", L"TCB表記", {282, 30, 335, 38}});
    items.push_back({ids::kTcbNotation,
                     L"ComboBox",
                     L"",
                     {282, 39, 315, 39 + kListDrop},
                     kComboDropList | kTabStop});
    items.push_back({host::kIdOk,
                     L"Button",
                     L"OK",
                     {180, 206, 226, 217},
                     kTabStop | kButtonDefaultPush | kGroup});
    items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {230, 206, 276, 217}, kTabStop});
    return host::DialogTemplate{.id = 535,
                                .caption = L"注記詳細",
                                .fontFace = L"ＭＳ Ｐゴシック",
                                .fontPt = 9,
                                .style = kPopup | kCaption | kSysMenu,
                                .rectDlu = {0, 0, 339, 221},
                                .items = std::move(items)};
}

}  // namespace tarvo::auto_anno
