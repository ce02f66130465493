// The kernel module's loading of the operations module (detail/kernel_operations.h), once, from
// the kernel module's own folder.
#include "host/solid/detail/kernel_operations.h"
#include "host/solid/detail/module_table.h"

// Named here so that the build counts this file among the kernel module's (host/CMakeLists.txt).
#include <TopoDS_Shape.hxx>

namespace host::solid_detail {

Result<const KernelOperations*> OperationsOrError()
{
    static ModuleTable<KernelOperations> operations;
    return operations.Get([](ModuleTable<KernelOperations>& table) {
        table.LoadBeside(ThisModule(), kKernelOperationsFile, kKernelOperationsExport,
                         L"the solid modeller's Booleans and sweeps cannot be loaded: ");
    });
}

}  // namespace host::solid_detail
