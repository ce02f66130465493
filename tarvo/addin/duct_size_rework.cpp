// The rectangular duct size change of the add-in interface and the copies it works on.
#include "tarvo/addin/duct_size_rework.h"

#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/rework/rect_size_change.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

namespace tarvo::addin {

namespace {

// The duct engine's size-change switch: 1 while the change runs, 0 after it however it ends.
class SizeChangeSwitch {
public:
    // Writes fixed values and does not remember the earlier one, so these must not be nested: the
    // inner one's end would switch the outer one off.
    SizeChangeSwitch() { tarvo::duct::DuctEngine().sizeChangeRework = 1; }
    ~SizeChangeSwitch() { tarvo::duct::DuctEngine().sizeChangeRework = 0; }
    // A copy's destructor would clear the switch while the change is still running.
    SizeChangeSwitch(const SizeChangeSwitch&) = delete;
    SizeChangeSwitch& operator=(const SizeChangeSwitch&) = delete;
};

}  // namespace

SizeChangeLists CopiedLists(const host::ObjectIdList* parts,
                            const std::vector<host::Point3d>* points,
                            const host::ObjectIdList* members, const host::ObjectIdList* further)
{
    // Null pointers become empty lists, so the engine calls can take all four by reference without
    // further tests.
    return {parts != nullptr ? *parts : host::ObjectIdList{},
            points != nullptr ? *points : std::vector<host::Point3d>{},
            members != nullptr ? *members : host::ObjectIdList{},
            further != nullptr ? *further : host::ObjectIdList{}};
}

void HandBack(const SizeChangeLists& lists, host::ObjectIdList* members,
              host::ObjectIdList* further)
{
    // Parts and points are left out, so what the change does to those copies is dropped with them.
    if (members != nullptr)
        *members = lists.members;
    if (further != nullptr)
        *further = lists.further;
}

void ChangeRectangularDuctSize(double width, double height, SizeChangeLists& lists)
{
    // Must be set before the first engine call; as a local it covers both ways below, the early
    // return included.
    const SizeChangeSwitch sizeChange;
    if (!tarvo::duct::DuctOptions().quantityPickUp) {
        (void)DuctCore_ChangeRectSize(width, height, lists.parts, lists.points, lists.members,
                                      lists.further, 0);
        return;
    }
    // The loop runs over a copy because each call is handed lists.members itself and may change
    // it, which could invalidate the iteration. Members added on the way are not visited.
    const host::ObjectIdList members = lists.members;
    for (const host::ObjectId part : members) {
        // Only members whose part name starts with "RT" are changed, each in a call of its own
        // without points. The last argument is 1 here and 0 in the call for the whole list.
        if (tarvo::PartNameOf(part).starts_with(L"RT"))
            (void)DuctCore_ChangeRectSize(width, height, {part}, {}, lists.members, lists.further,
                                          1);
    }
}

}  // namespace tarvo::addin
