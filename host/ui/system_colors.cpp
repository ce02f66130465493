// The system colours: one row per index of the classic scheme.
#include "host/ui/system_colors.h"

#include "host/ui/painting.h"

#include <algorithm>
#include <iterator>

namespace host {

namespace {

struct SystemColorRow {
    int index;
    Rgb color;
};
constexpr SystemColorRow kSystemColors[] = {
    {sys_color::kActiveCaption, Rgb{0, 0, 128}},
    {sys_color::kWindow, classic_color::kWindow},
    {sys_color::kWindowText, classic_color::kWindowText},
    {sys_color::kHighlight, Rgb{0, 0, 128}},
    {sys_color::kHighlightText, classic_color::kWindow},
    {sys_color::kButtonFace, classic_color::kFace},
    {sys_color::kButtonShadow, classic_color::kShadow},
    {sys_color::kGrayText, classic_color::kGrayText},
    {sys_color::kButtonText, classic_color::kButtonText},
    {sys_color::kButtonHighlight, classic_color::kHighlight},
    {sys_color::kActiveBorder, classic_color::kFace},
    {sys_color::kHighlight, Rgb{0, 0, 128}},
    {sys_color::kHighlightText, Rgb{255, 255, 255}},
    {sys_color::kInfoText, Rgb{0, 0, 0}},
    {sys_color::kInfoBack, classic_color::kInfoBack},
};

}  // namespace

Rgb SystemColor(int index)
{
    const auto row = std::find_if(std::begin(kSystemColors), std::end(kSystemColors),
                                  [&](const SystemColorRow& r) { return r.index == index; });
    return row != std::end(kSystemColors) ? row->color : Rgb{0, 0, 0};
}

}  // namespace host
