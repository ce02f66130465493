/*
 * Holds the one shared ElementParams and works out how high an element is and at which Z it
 * starts. ComputeElementExtent depends on its arguments alone and does not touch the shared
 * parameters; storing an accepted result is the caller's job.
 */
#include "AddIn/3DStorey/storey/element_params.h"

namespace storey {

namespace {

constexpr wchar_t kBadStorey[] = L"階高が不正です。";
constexpr wchar_t kBadSetting[] = L"設定値が不正です。";
constexpr wchar_t kBadBeamDepth[] = L"梁成が不正です。";
constexpr wchar_t kBadSlab[] = L"床厚が不正です。";

}  // namespace

// Hands out a reference to one static object, so writes through it are seen by every later caller.
ElementParams& CurrentElement()
{
    static ElementParams params;
    return params;
}

void ResetCurrentElement()
{
    CurrentElement() = ElementParams{};
}

std::variant<ElementExtent, std::wstring> ComputeElementExtent(ElementKind kind,
                                                               const StoreyInputs& in)
{
    const double h = in.storeyHeight;
    const double d = in.beamDrop;
    switch (kind) {
        case ElementKind::Column:
        case ElementKind::Wall:
            if (h <= 0.0)
                return std::wstring(kBadStorey);
            // The drop is at or below 0: the column stops at the beam's top.
            if (h + d <= 0.0 || h - d <= 0.0)
                return std::wstring(kBadSetting);
            // Storey 4000 with drop -400 gives height 3600 from level 0. The check above demands
            // that the drop be smaller in size than the storey height.
            return ElementExtent{h + d, 0.0};
        case ElementKind::Beam: {
            if (h <= 0.0)
                return std::wstring(kBadStorey);
            const double b = in.beamDepth;
            if (b <= 0.0)
                return std::wstring(kBadBeamDepth);
            // The beam's top is at h + d, or at d when looking down, and the base lies one depth
            // below. 3200, 0, 600 give base 2600; looking down with drop -100 gives -700.
            return ElementExtent{b, in.lookingDown ? d - b : h + d - b};
        }
        case ElementKind::Slab:
            if (in.slabThickness <= 0.0)
                return std::wstring(kBadSlab);
            return ElementExtent{-in.slabThickness, 0.0};
    }
    // Reached just for a value outside the enum, since each case above returns.
    return std::wstring(kBadSetting);
}

}  // namespace storey
