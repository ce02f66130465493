// Annotation scaling of route-piece texts: the per-drawing switch (custom drawing variable
// "KXANNO", one digit: 0 or missing off, 1 on) and the attaching of the drawing's annotation
// scales to texts, so that the single-line texts inside route pieces keep their paper size at every
// viewport scale. The suite's own scales are those whose name contains "KX 1:".
//
// Applying scales to an object does nothing (result 0) while "KXANNO" is 0, for objects that are
// no entities, and for entities outside a route piece's block (KX_ELEMENT part name not beginning
// "RT", any case). Otherwise it makes the entity writable (-1 when it cannot), needs a usable scale
// list of the entity's drawing (-2 when there is none), adds the named scales the drawing has (or,
// without names, every "KX 1:" scale) that the entity lacks, marks it annotative and shown at
// all scales (0). The scale list is usable in model space (TILEMODE 1); in a layout only while the
// current annotation scale (CANNOSCALE) is one of the list's.
//
// Main thread only; none throws.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"

namespace kxcomn {
// The custom drawing variable that holds the switch.
inline constexpr const wchar_t* kAnnoScaleVariable = L"KXANNO";
}  // namespace kxcomn

// The state stored in "KXANNO" of the working drawing; 0 when missing.
extern "C" KXCOMN_API int KxComn_GetEnableAnnoScale() noexcept;

// Switches the route-piece texts of the working drawing's model space: n 0 off (texts lose the
// annotative flag and the forced visibility), 1 on (texts not yet annotative get the "KX 1:"
// scales), negative on with every text given the scales again. Nothing happens when the stored
// state already equals |n|. 0; -1 when switching off is refused because the drawing is in a
// layout without a usable current annotation scale (nothing changed), or without a working
// drawing.
extern "C" KXCOMN_API int KxComn_SetEnableAnnoScale(int n) noexcept;

// Applies the scales to an object the caller has open (read or write; the open mode is the same
// afterwards), under a write lock on the current document. names null: the "KX 1:" scales.
// The applying result: 0, -1 or -2 (see above); -1 for a null object.
KXCOMN_API int KxComn_SetAnnotationScale(host::DbObject* object,
                                         const host::StringList* names = nullptr) noexcept;

// Applies the scales to each object, whichever open drawing holds it: a drawing that refuses the
// write is made current for the moment and locked, and every lock taken is released and the
// previous current drawing restored before returning. Objects that cannot be opened or made
// writable are skipped. 0.
KXCOMN_API int KxComn_SetAnnotationScale(host::ObjectIdList ids,
                                         const host::StringList* names = nullptr) noexcept;

// Opens the object for write and applies the first form. 0 when it cannot be opened, else that
// form's result.
KXCOMN_API int KxComn_SetAnnotationScale(host::ObjectId id,
                                         const host::StringList* names = nullptr) noexcept;

namespace kxcomn {

// The state stored in "KXANNO" of the working drawing; 0 when missing.
int AnnotationScalingState();
// Switches the route-piece texts of the working drawing, as KxComn_SetEnableAnnoScale describes.
int SwitchAnnotationScaling(int n);
// Applies the scales to an open object under a write lock on the current document: 0, -1 or -2
// as described above. names null: the "KX 1:" scales.
int ApplyAnnotationScales(host::DbObject& object, const host::StringList* names);
// Applies the scales to each object, whichever open drawing holds it (see above).
void ApplyAnnotationScales(const host::ObjectIdList& ids, const host::StringList* names);
// Opens the object for write and applies the scales; 0 when it cannot be opened.
int ApplyAnnotationScales(host::ObjectId id, const host::StringList* names);

}  // namespace kxcomn
