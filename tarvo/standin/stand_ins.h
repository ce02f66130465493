// Stand-ins: product code that takes the place of a routine, a registry entry or a command whose
// engine is not in the suite yet. Each one is declared once, at namespace scope where it stands,
// with the name of what it stands for and its owner (the engine that will provide it, or the work
// that builds it), so that the loaded suite can list them all and the test run can check that none
// is left without an owner, and that no registry whose owner is loaded stays empty.
// Main thread only; declarations live for the whole process.
#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

enum class StandInKind {
    Recorder,  // a call that only records itself for its callers to be followed
    Registry,  // a routine registry that answers failure until an engine registers
    Command,   // a command that says it is not available yet
    Refusal,   // a routine that answers failure and does nothing
};

std::string_view StandInKindName(StandInKind kind);

// What one declaration says. Texts are literals: they outlive the process's use of them.
struct StandIn {
    StandInKind kind = StandInKind::Recorder;
    std::string_view name;   // the routine, registry entry or command stood in for
    std::string_view owner;  // who replaces it: an engine of the suite, or the work that builds it
    std::string_view file;   // where it stands, below the source root
    unsigned line = 0;
    bool (*filled)() = nullptr;  // registries: whether a routine is registered now
};

// A stand-in that stands where `where` says (its file below the source root), for the sources.
StandIn StandInAt(StandInKind kind, std::string_view name, std::string_view owner,
                  std::source_location where = std::source_location::current());

// One stand-in, declared at namespace scope beside the code that stands in.
class StandInDeclaration {
public:
    StandInDeclaration(StandInKind kind, std::string_view name, std::string_view owner,
                       bool (*filled)() = nullptr,
                       std::source_location where = std::source_location::current());
    StandInDeclaration(const StandInDeclaration&) = delete;
    StandInDeclaration& operator=(const StandInDeclaration&) = delete;

    const StandIn& Info() const { return info_; }
    // The name as the suite's text: the recorders record their calls under it.
    const std::wstring& Routine() const { return routine_; }

private:
    StandIn info_;
    std::wstring routine_;
};

// Every stand-in declared in this module, in declaration order within each source file.
const std::vector<const StandIn*>& StandIns();

// Stand-ins known only once the module runs (the commands registered without a handler): a
// source appends them, their texts kept alive by the source. Sources are listed after the
// declarations, in the order added; adding one twice adds it once.
using StandInSource = void (*)(std::vector<StandIn>& into);
void AddStandInSource(StandInSource source);

// An engine built into this module, declared once at namespace scope in the engine's own folder
// with its owner name (owners.h). The module's load declares every engine so declared loaded
// (DeclareBuiltEnginesLoaded): no list elsewhere has to be kept in step with the engines.
class EngineDeclaration {
public:
    explicit EngineDeclaration(std::string_view owner);
    EngineDeclaration(const EngineDeclaration&) = delete;
    EngineDeclaration& operator=(const EngineDeclaration&) = delete;
};

// The engines declared in this module, in declaration order within each source file.
const std::vector<std::string_view>& BuiltEngines();
// Declares every engine of BuiltEngines loaded.
void DeclareBuiltEnginesLoaded();

// An engine of the suite announces at load that it is here; no stand-in of a loaded owner may be
// left (a registry must be filled by then). Cleared by the process reset of the module that loads
// the engines.
void DeclareOwnerLoaded(std::string_view owner);
bool IsOwnerLoaded(std::string_view owner);
void ResetLoadedOwners();

// One line per stand-in, tab-separated: kind, name, where (file:line), owner, whether the owner is
// loaded ("loaded" or "absent"), and for registries "filled" or "empty" ("-" for other kinds).
std::vector<std::string> StandInListing();

}  // namespace tarvo
