// attPlane: selects in the plan document the plan objects of the 3D solids the user picks. Each
// such solid carries a "_Plane" record: element 0 the plan object's handle, element 1 the
// identity of its plan document in this process (the document's address as a decimal number).
#pragma once

namespace host {
class Document;
}

namespace kx3d {

inline constexpr wchar_t kPlaneApp[] = L"_Plane";

void SelectInPlan();

// The identity a "_Plane" record names a document by.
long DocumentIdentity(const host::Document& doc);

}  // namespace kx3d
