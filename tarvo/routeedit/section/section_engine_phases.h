// The closing phases of the pipe section engine for the add-in interface: the marking of the
// pieces an add-in section drew, the plane link of a nozzle's section piece, and the nozzle
// pieces turned and moved onto their equipment and hidden under it or over it. Main thread only.
#pragma once

#include "tarvo/routeedit/section/section_engine_run.h"

// Each piece of the add-in list and the run list that still exists is set back to its own layer,
// linetype and line weight in colour 7, marked KX_BUKUMI_SECTION "1" and, when its plan object
// (of the run) has a KX_PLANE record, both get KX_BUKUMI_PLANE: each its own KX_PLANE record.
void MarkAddinSectionPieces(tarvo::section::SectionEngineRun& run);
// The remembered nozzle section piece and its plan object get KX_NZL_PLANE likewise.
void LinkNozzleSectionPiece(tarvo::section::SectionEngineRun& run);
// The nozzle pieces are turned by the reference equipment's angle plus 90 degrees about its
// position and moved along its direction to their SNZ4 distance, lose KX_PLANE, KX_PORIGIN and
// KX_REPORT, and are hidden under the equipment or hide it by their SNZ3 angle or their
// KX_NOZZLE "U"/"D".
void ReflectNozzleSectionPieces();
