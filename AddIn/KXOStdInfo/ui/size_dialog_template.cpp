// The layout of dialog 201 サイズ設定: six rows of a check box and fifteen drop-down fields under
// their headers, the row and register buttons below. The row layout moves and hides them later.
#include "AddIn/KXOStdInfo/ui/dialog_items.h"
#include "AddIn/KXOStdInfo/ui/size_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace kxostd {

namespace {

namespace szids = size_ids;

// The fields of each row in the order symbol, number, ① to ⑫, count.
constexpr int kRowFields[szids::kRows][szids::kFieldsPerRow] = {
    {395, 396, 397, 410, 411, 412, 413, 414, 415, 416, 417, 418, 419, 420, 421},
    {398, 399, 400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 422, 423, 424},
    {425, 426, 427, 428, 429, 430, 431, 432, 433, 434, 435, 436, 437, 438, 439},
    {440, 441, 442, 443, 444, 445, 446, 447, 448, 449, 450, 451, 452, 453, 454},
    {455, 456, 457, 458, 459, 460, 461, 462, 463, 464, 465, 466, 467, 468, 469},
    {470, 471, 472, 473, 474, 475, 476, 477, 478, 479, 480, 481, 482, 483, 484}};
constexpr int kSizeHeaders[szids::kSizes] = {326, 327, 328, 329, 378, 379,
                                             380, 381, 382, 383, 384, 385};
constexpr const wchar_t* kCircled[szids::kSizes] = {L"①", L"②", L"③", L"④", L"⑤", L"⑥",
                                                    L"⑦", L"⑧", L"⑨", L"⑩", L"⑪", L"⑫"};

// Dialog units of the grid.
constexpr int kFirstRowY = 16, kRowStep = 16, kSizeX = 74, kSizeStep = 28, kSizeWidth = 27;

}  // namespace

int RowCheckId(int row)
{
    return 386 + row;
}

std::array<int, szids::kFieldsPerRow> RowFieldIds(int row)
{
    std::array<int, szids::kFieldsPerRow> fields{};
    for (int f = 0; f < szids::kFieldsPerRow; ++f)
        fields[f] = kRowFields[row][f];
    return fields;
}

int SizeHeaderId(int size)
{
    return kSizeHeaders[size];
}

host::DialogTemplate SizeDialogTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = szids::kResource,
                           .caption = L"サイズ設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 407, 153}};
    const unsigned combo = kComboDropDown | kVScroll | kTabStop;
    const unsigned push = kButtonPush | kTabStop;
    t.items.push_back(Label(L"記  号", 18, 5, 50, 8));
    for (int j = 0; j < szids::kSizes; ++j)
        t.items.push_back(Item(kSizeHeaders[j], L"Static", kCircled[j], kSizeX + j * kSizeStep, 5,
                               kSizeWidth, 8, host::style::kLabelCenter));
    t.items.push_back(Item(szids::kCountHeader, L"Static", L"台数", 364, 5, 30, 8));
    for (int r = 0; r < szids::kRows; ++r) {
        const int y = kFirstRowY + r * kRowStep;
        t.items.push_back(
            Item(RowCheckId(r), L"Button", L"", 4, y + 1, 10, 10, kButtonAutoCheckBox | kTabStop));
        t.items.push_back(Item(kRowFields[r][0], L"ComboBox", L"", 16, y, 32, 100, combo));
        t.items.push_back(Item(kRowFields[r][1], L"ComboBox", L"", 50, y, 22, 100, combo));
        for (int j = 0; j < szids::kSizes; ++j)
            t.items.push_back(Item(kRowFields[r][2 + j], L"ComboBox", L"", kSizeX + j * kSizeStep,
                                   y, kSizeWidth, 100, combo));
        t.items.push_back(Item(kRowFields[r][14], L"ComboBox", L"", 364, y, 30, 100, combo));
    }
    // Narrow enough that 登録, right-aligned under the count field, clears them with one size.
    t.items.push_back(Item(szids::kUp, L"Button", L"↑", 4, 128, 14, 14, push));
    t.items.push_back(Item(szids::kDown, L"Button", L"↓", 20, 128, 14, 14, push));
    t.items.push_back(Item(szids::kAddRow, L"Button", L"行追加", 38, 128, 36, 14, push));
    t.items.push_back(Item(szids::kDeleteRow, L"Button", L"行削除", 76, 128, 36, 14, push));
    t.items.push_back(Item(szids::kTextSettings, L"Button", L"注記設定", 114, 128, 40, 14, push));
    t.items.push_back(Item(szids::kRegister, L"Button", L"登録", 364, 128, 30, 14, push));
    t.items.push_back(Item(host::kIdOk, L"Button", L"OK", 0, 0, 1, 1, kButtonPush));
    t.items.push_back(Item(host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", 0, 0, 1, 1, kButtonPush));
    return t;
}

}  // namespace kxostd
