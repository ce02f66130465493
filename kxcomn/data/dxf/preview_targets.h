// What a preview Draw draws on, for the drawing primitives of the same CAcadDxf: the mapped
// device context over the screen canvas and, for the window form, the metafile with its factor.
// A Draw registers them for its duration; the primitives find them by the drawing object.
#pragma once

#include "kxcomn/data/dxf/acad_dxf.h"

#include <string>
#include <vector>

namespace host {
class DeviceContext;
class Metafile;
}  // namespace host

namespace kxcomn::preview {

struct Targets {
    host::DeviceContext* screen = nullptr;
    host::Metafile* metafile = nullptr;
    double metafileFactor = 1.0;
    int logicalWidth = 0;
    // Dimension blocks being drawn: a dimension block that draws itself again stops here.
    std::vector<std::wstring> openDimensionBlocks;
};

// Registers targets for drawing for the scope.
class ScopedTargets {
public:
    ScopedTargets(const CAcadDxf& drawing, Targets& targets);
    ~ScopedTargets();
    ScopedTargets(const ScopedTargets&) = delete;
    ScopedTargets& operator=(const ScopedTargets&) = delete;

private:
    const CAcadDxf* m_drawing;
};

// The targets of a Draw running on drawing; null outside one.
Targets* TargetsOf(const CAcadDxf& drawing);

// A real number cast to int as the drawing does (toward zero), kept inside the range of int so a
// wild coordinate cannot overflow; NaN gives 0.
int TruncToInt(double value);

// Whether a record on layer is left out of a preview (the layer test of the DXF records, without
// the paper-space test).
bool IsHiddenLayer(const std::wstring& layer, int displayMode, int layer9Switch);

}  // namespace kxcomn::preview
