// The duct notes of the annotation settings and their sizes for the drawing scale.
#include "tarvo/annotation/duct_note_settings.h"

#include "tarvo/common/section/size_anno_text.h"

#include "kxcomn/data/part_blocks.h"

DuctNoteSettings& DuctNote_Settings()
{
    return AutoAnno_Settings().duct;
}

void ResetDuctNoteSettings() { DuctNote_Settings() = DuctNoteSettings{}; }

double DuctNote_TextHeight()
{
    const double scale = KxComn_GetGlobalScale();
    return scale * DuctNote_Settings().NoteTextHeight[tarvo::ScaleBandIndex(scale)];
}

double DuctNote_Gap() { return KxComn_GetGlobalScale() * DuctNote_Settings().NoteSpacing; }
