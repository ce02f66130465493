// The plug-in-wide state the add-in interface owns itself: the add-in search flag, the text the
// handle queries hand out and the distance-display font record whose address add-ins take. The
// other switches of the interface belong to the settings they switch (the automatic annotation
// settings, the route-edit preset, the pipe section state). Main thread only; the plug-in's
// process reset calls ResetAddinState.
#pragma once

#include <string>

namespace host {
struct FontSpec;
}

namespace tarvo::addin {

struct AddinState {
    // Stored for the add-ins only: nothing in the plug-in reads it.
    int searchFlag = 0;
    // The handle text of the last KXAddinGetEHandleName or KXAddinGetOHandleName; it has to
    // outlive the call that returns it.
    std::wstring handleText;
};

AddinState& AddinValues();

// The distance-display font record handed to add-ins, refreshed from the drawing aids' font each
// time its address is asked for; the address stays the same for the process.
host::FontSpec& DistanceFontRecord();

void ResetAddinState();

}  // namespace tarvo::addin
