// The linked-section exports.
#include "tarvo/app/section/section_exports.h"

#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_objects.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/result.h"

#include <string>

namespace tarvo {
namespace {

// Lets a plug-in hook its own functions into section drawing and pair documents, with every
// failure turned into a return code. A maker or drawer arrives as a plain function pointer and is
// wrapped in a lambda that adapts it to the registry's signature and feeds it the shared section
// state. This helper maps a route kind to its registry slot, or to null for a kind without one,
// which the caller reports as -1. The registry keeps the pointer, so the function must stay loaded
// until it is replaced or removed.
SectionMakers::Maker* MakerOfKind(int kind)
{
    SectionMakers& makers = SectionMakerRegistry();
    switch (kind) {
    case section_kind::kPipe: return &makers.pipe;
    case section_kind::kDuct: return &makers.duct;
    case section_kind::kRack: return &makers.rack;
    case section_kind::kFlexDuct: return &makers.flexDuct;
    default: return nullptr;
    }
}

}  // namespace
}  // namespace tarvo

int KxceComn_AddSectionDocument(host::Document* plan, host::Document* section,
                                const wchar_t* code) noexcept
{
    if (plan == nullptr || section == nullptr || plan == section)
        return -1;
    return host::Guarded(-1, [&] {
        // A null or empty code becomes "A", so a plan with a single section needs no code.
        const SecSection added{code != nullptr && *code != L'\0' ? code : L"A", section, 0.0, {},
                               {}};
        // No spacing comes with the call: the plan's record is made first, so that the section
        // joins it.
        return CSecCtrl::AddSectionDocument(plan) && CSecCtrl::AddSectionDocument(plan, &added)
                   ? 0
                   : -1;
    });
}

int KxceComn_SetSectionMaker(int kind, KxSectionMakerFn maker) noexcept
{
    return host::Guarded(-1, [&] {
        tarvo::SectionMakers::Maker* slot = tarvo::MakerOfKind(kind);
        if (slot == nullptr)
            return -1;
        // Null is stored as an empty slot and not wrapped, since the lambda would otherwise call
        // through a null pointer.
        if (maker == nullptr)
            *slot = nullptr;
        else
            *slot = [maker](host::ObjectIdList& objects) {
                // The extents are fetched when the maker runs, not when it is registered, so it
                // grows those of the current run.
                maker(objects, tarvo::Sections().extents);
            };
        return 0;
    });
}

int KxceComn_SetSectionDrawer(int kind, KxSectionDrawerFn drawer) noexcept
{
    return host::Guarded(-1, [&] {
        if (kind != tarvo::section_kind::kRack)
            return -1;
        tarvo::SectionMakers& makers = tarvo::SectionMakerRegistry();
        tarvo::SectionMakers::Drawer& slot = makers.rackDrawer;
        // An outside drawer stands in for the plug-in's own only while it is set.
        if (drawer == nullptr)
            slot = makers.builtInRackDrawer;
        else
            slot = [drawer](tarvo::SectionDrawing& drawing, tarvo::SectionWork& work) {
                // The drawer gets fresh extents, merged only when valid; one that draws nothing
                // leaves the drawing's extents as they were.
                host::Extents3d drawn;
                drawer(drawing.objects, drawing.origin.x, work.elements, drawn);
                if (drawn.IsValid())
                    drawing.extents[0].AddExtents(drawn);
            };
        return 0;
    });
}
