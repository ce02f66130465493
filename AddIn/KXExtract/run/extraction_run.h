// The copy step of an extraction: every source in order, own drawing first, filtered entity by
// entity, copied with wblock, carried by the source's transform and inserted into the
// destination, with one progress line per source on the command line. The sources are only read.
#pragma once

#include "AddIn/KXExtract/filter/extract_settings.h"
#include "AddIn/KXExtract/sources/xref_sources.h"

#include "host/db/fwd.h"

#include <string>
#include <vector>

namespace host {
class Document;
}

namespace kxextract {

struct ExtractionInput {
    const host::Database* own = nullptr;    // the drawing recorded at 抽出; null: its error line
    host::Document* ownDocument = nullptr;  // locked for write around the own drawing's copy
    std::vector<ExtractSource> sources;     // entry 0 the own drawing
    ExtractSettings settings;
    std::wstring framePath;  // the frame's KX_XREF path; empty when there is none
};

// Whether a reference is read at all (the own drawing is never gated): the one the frame names
// only with その他 and a checked row of it; another always, unless その他 is the only kind on and
// none of its rows is checked.
bool IsReferenceProcessed(const ExtractSettings& settings, const ExtractSource& source,
                          const std::wstring& framePath);

// The KX_XREF path of the first model-space reference to a block named "KX_WAKU" (any case);
// empty when there is none or its record is empty.
std::wstring Extract_FindFramePath(const host::Database& own);

// Copies into target, printing each source's lines and the closing line. The number of entities
// inserted in all.
int ExtractInto(host::Database& target, const ExtractionInput& input);

}  // namespace kxextract
