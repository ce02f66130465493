// Blocks whose duct records are damaged: a fitting's KX_DUCTPARA without its parameter items, a
// size that is not a number, a fitting block with fewer connection points than its code reads.
// Such a block is left out of the export and reported with its handle and the problem code; the
// run goes on with the other blocks.
#pragma once

#include "AddIn/KXRVMNFFILE/records/nf_problems.h"

#include "host/db/ids.h"

#include <string>
#include <string_view>

struct NfDuctElement;
struct NfDuctLink;

namespace kxrvmnf {
// The problem code of a block left out for damaged records.
inline constexpr int kDamagedRecord = -15;
}  // namespace kxrvmnf

// What is damaged on the block: empty when nothing. linkKind 2 with fitting true checks a
// fitting, with fitting false a straight piece (its sizes by shape: 1 S121 and S122, 0 S120).
std::wstring NfDuct_DamageOf(host::ObjectId entity, std::wstring_view code, bool fitting,
                             int shape);
// Appends (entity, kDamagedRecord) to the problem list and logs the handle and what is damaged.
void NfDuct_ReportDamage(host::ObjectId entity, const std::wstring& damage,
                         NfProblemList& problems);
// A fitting captured whole (NfDuct_SetFitting, then NfDuctElement::SetFittingHeights), after the
// damage check: a damaged block is reported and refused; a plain refusal reports nothing.
bool NfDuct_CaptureFitting(host::ObjectId entity, std::wstring_view code, NfDuctElement& element,
                           NfDuctLink& link, NfProblemList& problems);
