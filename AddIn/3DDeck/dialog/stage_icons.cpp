#include "AddIn/3DDeck/dialog/stage_icons.h"

#include "AddIn/3DDeck/dialog/stage_dialog_template.h"

#include <array>

namespace deck {

namespace {

using StagePattern = std::array<const char*, 16>;

// "#" is ink.
constexpr StagePattern kHWidthPattern = {
    "................", "..############..", "..############..", ".......##.......",
    ".......##.......", ".......##.......", ".......##.......", ".......##.......",
    ".......##.......", ".......##.......", ".......##.......", ".......##.......",
    ".......##.......", "..############..", "..############..", "................"};
constexpr StagePattern kHDepthPattern = {
    "................", "..##........##..", "..##........##..", "..##........##..",
    "..##........##..", "..##........##..", "..##........##..", "..############..",
    "..############..", "..##........##..", "..##........##..", "..##........##..",
    "..##........##..", "..##........##..", "..##........##..", "................"};
constexpr StagePattern kCWidthPattern = {
    "................", "..##........##..", "..##........##..", "..##........##..",
    "..##........##..", "..##........##..", "..##........##..", "..##........##..",
    "..##........##..", "..##........##..", "..##........##..", "..##........##..",
    "..##........##..", "..############..", "..############..", "................"};
constexpr StagePattern kCDepthPattern = {
    "................", "..############..", "..############..", "............##..",
    "............##..", "............##..", "............##..", "............##..",
    "............##..", "............##..", "............##..", "............##..",
    "............##..", "..############..", "..############..", "................"};

constexpr host::Rgba kStageIconInk{0, 0, 0, 255};

}  // namespace

host::Bitmap StageDirectionImage(unsigned id)
{
    const StagePattern* pattern = nullptr;
    switch (id) {
    case stage_ids::kIconHWidth: pattern = &kHWidthPattern; break;
    case stage_ids::kIconHDepth: pattern = &kHDepthPattern; break;
    case stage_ids::kIconCWidth: pattern = &kCWidthPattern; break;
    case stage_ids::kIconCDepth: pattern = &kCDepthPattern; break;
    default: return {};
    }
    host::Bitmap image(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if ((*pattern)[static_cast<std::size_t>(y)][x] == '#')
                image.Set(x, y, kStageIconInk);
    return image;
}

}  // namespace deck
