// The operations module's steps and its one export (detail/kernel_operations.h). It links the
// kernel's Boolean and offset libraries and nothing of ours.
#include "host/solid/detail/kernel_operations.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <Standard_Failure.hxx>
#include <TopTools_ListOfShape.hxx>

namespace host::solid_operations {

namespace {

using solid_detail::KernelBoolean;

template <class Algorithm>
TopoDS_Shape Run(Algorithm&& algo, const TopoDS_Shape& a, const TopoDS_Shape& b)
{
    TopTools_ListOfShape first, second;
    first.Append(a);
    second.Append(b);
    algo.SetArguments(first);
    algo.SetTools(second);
    // Every solid here has its volume outward (the kernel module turns one built inside out), so
    // the kernel need not classify each for being inverted.
    algo.SetCheckInverted(false);
    algo.SetToFillHistory(false);
    algo.Build();
    if (algo.HasErrors())
        throw Standard_Failure("the Boolean step failed");
    return algo.Shape();
}

TopoDS_Shape Boolean(const TopoDS_Shape& a, KernelBoolean operation, const TopoDS_Shape& b)
{
    switch (operation) {
        case KernelBoolean::Fuse:
            return Run(BRepAlgoAPI_Fuse(), a, b);
        case KernelBoolean::Cut:
            return Run(BRepAlgoAPI_Cut(), a, b);
        case KernelBoolean::Common:
            break;
    }
    return Run(BRepAlgoAPI_Common(), a, b);
}

TopoDS_Shape Loft(const TopoDS_Wire& bottom, const TopoDS_Wire& top)
{
    BRepOffsetAPI_ThruSections loft(true, true);
    loft.AddWire(bottom);
    loft.AddWire(top);
    loft.Build();
    return loft.Shape();
}

TopoDS_Shape Pipe(const TopoDS_Wire& spine, const TopoDS_Wire& profile)
{
    BRepOffsetAPI_MakePipeShell pipe(spine);
    pipe.SetMode(false);
    pipe.SetTransitionMode(BRepBuilderAPI_RightCorner);
    pipe.Add(profile);
    pipe.Build();
    if (!pipe.IsDone() || !pipe.MakeSolid())
        throw Standard_Failure("the profile cannot follow the path");
    return pipe.Shape();
}

const solid_detail::KernelOperations kOperations{
    .boolean = &Boolean,
    .loft = &Loft,
    .pipe = &Pipe,
};

}  // namespace

}  // namespace host::solid_operations

extern "C" __attribute__((visibility("default"))) const host::solid_detail::KernelOperations*
KxSolidKernelOperations()
{
    return &host::solid_operations::kOperations;
}
