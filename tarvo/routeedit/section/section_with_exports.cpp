// The section-with exports: flags set around the call, every exception kept inside the plug-in.
#include "tarvo/routeedit/section/section_with_exports.h"

#include "tarvo/routeedit/section/nozzle_sections.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/routeedit/section/section_with_plan.h"

#include "host/base/result.h"

namespace {

// Sets the flags the entry asks for and clears them when the call ends, however it ends.
class AddinSectionFlags {
public:
    AddinSectionFlags(bool nozzleMode, bool nozzleReflection)
        : m_nozzleMode(nozzleMode), m_nozzleReflection(nozzleReflection)
    {
        tarvo::section::PipeSectionState& state = tarvo::section::PipeSections();
        state.addinSectionFlag = 1;
        // A flag that is already set stays set: with nozzleMode true beforehand, a (false, false)
        // entry leaves it true, and CurrentSectionWithMode, which tests it first, picks a nozzle
        // mode over Addin.
        state.nozzleMode = state.nozzleMode || nozzleMode;
        state.nozzleReflection = state.nozzleReflection || nozzleReflection;
    }
    ~AddinSectionFlags()
    {
        tarvo::section::PipeSectionState& state = tarvo::section::PipeSections();
        state.addinSectionFlag = 0;
        // Clears only what this entry asked for, so a nozzle flag set elsewhere outlasts a plain
        // add-in call.
        if (m_nozzleMode)
            state.nozzleMode = false;
        if (m_nozzleReflection)
            state.nozzleReflection = false;
    }
    // A copy's destructor would clear the shared flags while the command still runs.
    AddinSectionFlags(const AddinSectionFlags&) = delete;
    AddinSectionFlags& operator=(const AddinSectionFlags&) = delete;

private:
    bool m_nozzleMode;
    bool m_nozzleReflection;
};

}  // namespace

int KXAddinSectionWith() noexcept
{
    return host::Guarded(0, [] {
        // Needs a name: a temporary would end at the semicolon and clear the flags before the
        // command reads them.
        const AddinSectionFlags flags(false, false);
        SectionWithCommand();
        return 0;
    });
}

int KXAddinReflectPlaneNozzle(host::ObjectId object, const host::ObjectIdList* ids) noexcept
{
    return host::Guarded(0, [&] {
        // Both flags together select NozzlePlane in CurrentSectionWithMode.
        const AddinSectionFlags flags(true, true);
        host::ObjectIdList copy = ids != nullptr ? *ids : host::ObjectIdList{};
        ReflectPlaneNozzles(object, copy);
        return 0;
    });
}

int KXAddinSectionWithForNozzle(host::ObjectId equipment) noexcept
{
    return host::Guarded(-1, [&] {
        // Without nozzleReflection the mode is Nozzle, the one in which SectionWithPlan writes
        // nozzleResult.
        const AddinSectionFlags flags(true, false);
        return SectionWithForNozzle(equipment);
    });
}
