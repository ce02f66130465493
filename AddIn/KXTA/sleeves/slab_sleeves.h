// KX_TA_SURABUPENETRATINGCOM: a sleeve at every vertical route piece that passes through the
// floor slab, in the drawing and its external references; the sleeves of an earlier run (their
// link item holds "-1" where a tag's handle would be) are erased first.
#pragma once

#include "AddIn/KXTA/records/ta_records.h"

namespace kxta {

// The command body: true when pieces were found and the loop ran; false for Cancel at the
// question or a drawing without pieces.
bool KxTa_MakeSlabSleeves();
// Erases the sleeves earlier runs made; those on locked layers stay.
void KxTa_EraseSlabSleeves();
// A vertical piece that starts at the floor level, runs through the whole floor or from one side
// of the floor level to the other. Parts are never taken.
bool PassesThroughSlab(const RoutePieceInfo& piece);
// Draws the sleeve at the piece's plan start; true when it got its whole KX_ATTR.
bool KxTa_MakeSlabSleeve(const RoutePieceInfo& piece);
// The record written to a slab sleeve's KX_ATTR.
void KxTa_FillSlabSleeveRecord(const RoutePieceInfo& piece, double planAngle, SleeveRecord& sleeve);

}  // namespace kxta
