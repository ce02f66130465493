// The kernel module's loading of the operations module (detail/kernel_operations.h), once, from
// the kernel module's own folder.
#include "host/base/modules.h"
#include "host/solid/detail/kernel_operations.h"

// Named here so that the build counts this file among the kernel module's (host/CMakeLists.txt).
#include <TopoDS_Shape.hxx>
#include <mutex>
#include <string>

namespace host::solid_detail {

namespace {

struct LoadedOperations {
    std::once_flag once;
    const KernelOperations* operations = nullptr;
    std::wstring failure;
};

void LoadOperations(LoadedOperations& loaded)
{
    const std::wstring refusal = L"the solid modeller's Booleans and sweeps cannot be loaded: ";
    auto entry = LoadExportBeside(ThisModule(), kKernelOperationsFile, kKernelOperationsExport);
    if (!entry) {
        loaded.failure = refusal + entry.error().message;
        return;
    }
    loaded.operations = reinterpret_cast<KernelOperationsExport>(*entry)();
    if (loaded.operations == nullptr)
        loaded.failure = refusal + L"its module gave no calls";
}

}  // namespace

Result<const KernelOperations*> OperationsOrError()
{
    static LoadedOperations loaded;
    std::call_once(loaded.once, [] { LoadOperations(loaded); });
    if (loaded.operations == nullptr)
        return Error{Status::ReadFailed, loaded.failure};
    return loaded.operations;
}

}  // namespace host::solid_detail
