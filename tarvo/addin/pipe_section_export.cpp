// The add-in interface's drawing of a pipe section.
#include "tarvo/addin/pipe_section_export.h"

#include "tarvo/routeedit/section/pipe_section_engine.h"

#include "host/base/result.h"

#include <string>

void KXAddinDrawPipeSection(host::ObjectIdList* ids, host::Matrix3d transform, double upper,
                            double lower, const wchar_t* code, host::Extents3d* planExtents,
                            host::Extents3d* sectionExtents, host::Point3d centre,
                            double freeAngleDeg) noexcept
{
    if (ids == nullptr || planExtents == nullptr || sectionExtents == nullptr)
        return;
    (void)host::Guarded(0, [&] {
        DrawRouteSection(*ids, transform, upper, lower, code != nullptr ? code : L"A", *planExtents,
                         *sectionExtents, centre, freeAngleDeg);
        return 0;
    });
}
