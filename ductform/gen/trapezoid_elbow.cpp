// LJD120T: the rectangular elbow whose bend walls are straight chords where both bend radii are
// positive; everything else is drawn as by LJD120.
#include "ductform/gen/detail/rect_elbow.h"
#include "ductform/gen/generators.h"

extern "C" DUCTFORM_API std::int32_t LJD120T(std::uint32_t type, const double* record,
                                             KXGroup** result) noexcept
{
    return ductform::gen::ExportRectElbow(type, record, result, true);
}
