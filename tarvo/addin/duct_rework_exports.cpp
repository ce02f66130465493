// The add-in interface's duct height and size changes.
#include "tarvo/addin/duct_rework_exports.h"

#include "tarvo/addin/duct_size_rework.h"
#include "tarvo/duct/rework/height_change.h"
#include "tarvo/duct/rework/round_size_change.h"

#include "host/base/result.h"

namespace {

// The height change of a run of pieces and the fittings between them (not of one piece alone).
constexpr int kStretchMode = 0;

}  // namespace

// The engine works on copies, so the caller's parts and points stay as they were, and HandBack
// then writes only members and further. The shape flag is not read because one engine call serves
// both shapes.
void KXAddinDuctHeightChange(int /*rectangular*/, double height, host::ObjectIdList* parts,
                             std::vector<host::Point3d>* points, host::ObjectIdList* members,
                             host::ObjectIdList* further) noexcept
{
    if (parts == nullptr)
        return;
    (void)host::Guarded(0, [&] {
        tarvo::addin::SizeChangeLists lists =
            tarvo::addin::CopiedLists(parts, points, members, further);
        (void)DuctCore_ChangeDuctHeight(kStretchMode, height, lists.parts, lists.points,
                                        lists.members, lists.further);
        // Runs last within the guard: an exception before this point skips it, and the caller's
        // two lists keep their old contents.
        tarvo::addin::HandBack(lists, members, further);
        return 0;
    });
}

void KXAddinDuctSizeChange(int rectangular, double size, double height, host::ObjectIdList* parts,
                           std::vector<host::Point3d>* points, host::ObjectIdList* members,
                           host::ObjectIdList* further) noexcept
{
    // Written as !(size > 0) so that NaN is turned away along with 0 and negative sizes. The
    // height counts only for a rectangular change; with rectangular 0, size is the diameter and
    // any height passes.
    if (parts == nullptr || !(size > 0) || (rectangular != 0 && !(height > 0)))
        return;
    (void)host::Guarded(0, [&] {
        tarvo::addin::SizeChangeLists lists =
            tarvo::addin::CopiedLists(parts, points, members, further);
        // Both branches change the same copies, so one HandBack below serves either shape.
        if (rectangular == 0)
            (void)DuctCore_ChangeRoundSize(0, size, lists.parts, lists.points, lists.members,
                                           lists.further, 0);
        else
            tarvo::addin::ChangeRectangularDuctSize(size, height, lists);
        tarvo::addin::HandBack(lists, members, further);
        return 0;
    });
}
