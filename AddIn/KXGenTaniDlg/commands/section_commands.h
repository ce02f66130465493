// The section commands of the unit-rate bar: KX_CAL_GENTANI_B1E draws a new section, _B2E takes
// one from the drawing, _B3E fills the current section again, and the body of _ADRAW fills every
// automatically created section. Each takes the document's write lock and releases it at its end.
#pragma once

#include "host/db/ids.h"

namespace gentani {

void CreateInputSection();
void TakeSection();
void ReplaceSectionParts();
void PlaceAllAutoSections();
// KX_CAL_GENTANI_ADRAW: the views and the pane hidden around PlaceAllAutoSections.
void PlaceManySections();

// Erases the parts listed in the section's KX_GENTANI_KIKI with their route groups; handles that
// no longer resolve are passed over.
void EraseSectionParts(host::ObjectId section);
// Makes the section current with its frame and the record it carries (unit rate, else
// illuminance), shown on the bar.
void MakeSectionCurrent(host::ObjectId section);
// Copies the section record as read into the current section's texts and measures (unless keep)
// and selects its building and room use on the bar.
void ShowSectionData(bool keep);

}  // namespace gentani
