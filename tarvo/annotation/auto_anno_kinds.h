// The three route kinds of the automatic annotation settings dialog in one table: their file
// sections, their controls and the record's fields behind them, so that showing, defaulting,
// taking and saving read one mapping. Main thread only.
#pragma once

#include "tarvo/common/annotation_settings.h"
#include "tarvo/annotation/auto_anno.h"

#include <array>
#include <string>

namespace tarvo::auto_anno {

inline constexpr int kPipe = 0;
inline constexpr int kDuct = 1;
inline constexpr int kRack = 2;

// One kind's sections and controls; -1: the kind has no such control.
struct NoteKind {
    const wchar_t* defaultsSection;  // of KXDefault.dat
    const wchar_t* notesSection;     // of KxConfig.ini
    int sizeCheck;
    int heightCheck;
    int useCheck;
    int sizeAffixCombo;  // the size affix of piping, the round-size affix of ducts
    int heightAffixCombo;
    std::array<int, 6> heightEdits;
    int widthFactorEdit;
    int gapEdit;
    int defaultsButton;
    int elevationCheck;
    double band6MaxHeight;  // the largest text height of the 1/200 band
};

inline constexpr std::array<NoteKind, 3> kNoteKinds = {{
    {CAutoAnno::kPipeKind, L"配管注記", ids::kPipeSize, ids::kPipeHeight, -1, ids::kPipeSizeAffix,
     ids::kPipeHeightAffix, ids::kPipeHeights, ids::kPipeWidthFactor, ids::kPipeGap,
     ids::kPipeDefaults, ids::kPipeElevation, 1000.0},
    {CAutoAnno::kDuctKind, L"ﾀﾞｸﾄ注記", ids::kDuctSize, ids::kDuctHeight, ids::kDuctUse,
     ids::kDuctRoundAffix, ids::kDuctHeightAffix, ids::kDuctHeights, ids::kDuctWidthFactor,
     ids::kDuctGap, ids::kDuctDefaults, ids::kDuctElevation, 10000.0},
    {CAutoAnno::kRackKind, L"ｹｰﾌﾞﾙﾗｯｸ注記", ids::kRackSize, ids::kRackHeight, -1, -1,
     ids::kRackHeightAffix, ids::kRackHeights, ids::kRackWidthFactor, ids::kRackGap,
     ids::kRackDefaults, ids::kRackElevation, 1000.0},
}};

// The record's fields of one kind; null where the kind has none.
struct NoteFields {
    bool* sizeOn = nullptr;
    bool* heightOn = nullptr;
    bool* useOn = nullptr;
    std::wstring* sizeAffix = nullptr;
    std::wstring* heightAffix = nullptr;
    std::array<double, 6>* heights = nullptr;
    double* widthFactor = nullptr;
    double* gap = nullptr;
    bool* elevation = nullptr;
};

inline NoteFields FieldsOf(AutoAnnoSettings& settings, int kind)
{
    if (kind == kDuct) {
        DuctNoteSettings& d = settings.duct;
        return {&d.SizeNoteOn,      &d.HeightNoteOn, &d.UseNoteOn,
                &d.RoundSizeSuffix, &d.HeightPrefix, &d.NoteTextHeight,
                &d.NoteWidthFactor, &d.NoteSpacing,  &d.ElevationOn};
    }
    AutoAnnoNoteSettings& n = kind == kPipe ? settings.pipe : settings.rack;
    return {
        &n.sizeEntry,    &n.heightEntry, nullptr,        kind == kPipe ? &n.sizeSuffix : nullptr,
        &n.heightPrefix, &n.textHeights, &n.widthFactor, &n.routeDistance,
        &n.elevation};
}

}  // namespace tarvo::auto_anno
