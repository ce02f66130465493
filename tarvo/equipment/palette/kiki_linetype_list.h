// The linetypes the equipment placement palette offers: "CONTINUOUS" first, then those of
// "KikiLineTable.lin" in the system folder ("Kxce.lin" there when it is missing).
#pragma once

#include "host/base/text.h"

namespace tarvo::equipment {

struct KikiLinetypes {
    host::StringList names;     // the linetype names (the header text before its first ",")
    host::StringList patterns;  // the pattern lines, "A" first
};

// Read once and kept while the plug-in is loaded; empty lists (but "CONTINUOUS") when neither
// file can be read.
const KikiLinetypes& KikiLinetypeList();
// Forgets the list, as at load.
void ResetKikiLinetypeList();

}  // namespace tarvo::equipment
