// The add-in interface's route replacement and piece rebuilds.
#include "tarvo/addin/route_replace_exports.h"

#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_replacement.h"
#include "tarvo/addin/route_line_makers.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/routeedit/route_replace.h"

#include "host/base/result.h"

void KXAddinRootReplace(host::ObjectId replaced, host::ObjectId newPart, bool split,
                        host::ObjectIdList* rebuilt) noexcept
{
    if (rebuilt == nullptr)
        return;
    (void)host::Guarded(0, [&] {
        // The kind is read from the replaced part, not from newPart, and before the replacement
        // runs. The same value picks the maker and is handed to RuleComn_rootReplace, so the two
        // cannot disagree.
        const int kind = tarvo::RouteKindOf(replaced);
        const RouteLineMaker maker = tarvo::addin::PipeOrDuctLineMaker(kind);
        if (maker == nullptr)
            return 0;
        // The new pieces are gathered in a local list and moved out after the call returns. An
        // exception therefore leaves rebuilt as it was, whereas a normal return replaces its
        // former contents whatever result the call reports.
        host::ObjectIdList made;
        (void)RuleComn_rootReplace(maker, replaced, newPart, made, nullptr, kind, split, true,
                                   false);
        *rebuilt = std::move(made);
        return 0;
    });
}

// The arguments pass straight through, in the order the maker shape fixes. The guard matters
// because the function is noexcept: an exception leaving it would end the program, so it is turned
// into -1, as in the two rebuilds below.
int KXAddin_duct_rootReplaceBlock(host::ObjectId piece, host::Line* line, host::Point3d start,
                                  host::Point3d end, host::ObjectId* made, double* length) noexcept
{
    return host::Guarded(
        -1, [&] { return duct_rootReplaceBlock(piece, line, start, end, made, length); });
}

int KXAddin_crack_rootReplaceBlock(host::ObjectId piece, host::Line* line, host::Point3d start,
                                   host::Point3d end, host::ObjectId* made, double* length) noexcept
{
    return host::Guarded(
        -1, [&] { return crack_rootReplaceBlock(piece, line, start, end, made, length); });
}

int KXAddin_wiring_rootReplaceBlock(host::ObjectId piece, host::Line* line, host::Point3d start,
                                    host::Point3d end, host::ObjectId* made,
                                    double* length) noexcept
{
    return host::Guarded(
        -1, [&] { return wiring_rootReplaceBlock(piece, line, start, end, made, length); });
}
