// The kernel's Booleans, ruled lofts and pipes, in a module of their own: their libraries and
// those they pull in are about a third of what the kernel module's load binds, and most solids of
// a drawing (boxes, cylinders, extrusions, turned sections) need none of them. The kernel
// module loads this one, from beside itself, on the first of these steps. Only the kernel
// module's files include this.
#pragma once

#include "host/base/result.h"

#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>

namespace host::solid_detail {

enum class KernelBoolean { Fuse, Cut, Common };

// Each step answers the kernel's shape or throws Standard_Failure, as the kernel's own steps do.
struct KernelOperations {
    // The Boolean of a with b; every solid given has its volume outward.
    TopoDS_Shape (*boolean)(const TopoDS_Shape& a, KernelBoolean operation, const TopoDS_Shape& b);
    // The closed ruled loft from bottom to top.
    TopoDS_Shape (*loft)(const TopoDS_Wire& bottom, const TopoDS_Wire& top);
    // The profile carried along the spine with right corners, made solid.
    TopoDS_Shape (*pipe)(const TopoDS_Wire& spine, const TopoDS_Wire& profile);
};

// The name of the operations module's one export, a function answering its table.
inline constexpr char kKernelOperationsExport[] = "KxSolidKernelOperations";
// The module's file name, looked for beside the kernel module.
inline constexpr char kKernelOperationsFile[] = "libhostsolidops.so";

// The operations' table, the module loaded on the first call; an error naming the module file and
// the loader's reason when it cannot be loaded.
Result<const KernelOperations*> OperationsOrError();

}  // namespace host::solid_detail
