// The generators the fitting dispatch calls, behind one interface: the shape library's exports
// in the plug-in, recording fakes in the tests. Main thread only.
#pragma once

#include <memory>
#include <string_view>

struct KXGroup;

namespace tarvo::duct {

// Generators by the shape library's export name ("LJD420x", "LMDP001SS", ...).
class FittingGenerators {
public:
    virtual ~FittingGenerators();
    // How many doubles of its record the generator reads; 0 when there is no generator of the
    // name (not built yet, or unknown): the dispatch then answers as for an unknown code.
    virtual int RecordLength(std::string_view name) const = 0;
    // Runs the generator on a record of at least RecordLength(name) doubles; the generator's
    // result (0 drawn, -1 refused). *groups receives the generator's list, which the caller frees
    // with KXFreeGroupAll. A fake may throw; the dispatch catches it.
    virtual int Run(std::string_view name, int type, double* record, KXGroup** groups) = 0;
    // Sets the library-wide customer-variant flag the generators draw under (SetRVMFlag).
    virtual void SetVariantFlag(int flag) = 0;
};

// The shape library's generators: its exports, looked up by name in the loaded DuctForm library,
// with the record length each reads.
FittingGenerators& LibraryGenerators();
// The generators the engine's dispatch calls: the ones set last, else the library's.
FittingGenerators& CurrentFittingGenerators();
// Makes generators the dispatch's (null: back to the library); the engine state reset drops them.
void SetFittingGenerators(std::shared_ptr<FittingGenerators> generators);

}  // namespace tarvo::duct
