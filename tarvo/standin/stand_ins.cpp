// The module's list of declared stand-ins and of the engines loaded.
#include "tarvo/standin/stand_ins.h"

#include "host/base/text.h"

#include <algorithm>

namespace tarvo {
namespace {

// Filled during static initialisation, read afterwards: a function-local list, so that
// declarations in any translation unit find it constructed.
std::vector<const StandIn*>& Declared()
{
    static std::vector<const StandIn*> declared;
    return declared;
}

std::vector<StandInSource>& Sources()
{
    static std::vector<StandInSource> sources;
    return sources;
}

std::vector<std::string_view>& Built()
{
    static std::vector<std::string_view> built;
    return built;
}

std::vector<std::string>& LoadedOwners()
{
    static std::vector<std::string> owners;
    return owners;
}

// The path below the source root: compile lines name sources by their path below it, but a
// build may hand the compiler absolute paths too.
std::string_view BelowSourceRoot(std::string_view file)
{
    constexpr std::string_view kTop = "tarvo/";
    if (file.starts_with(kTop))
        return file;
    const std::size_t at = file.rfind("/tarvo/");
    return at == std::string_view::npos ? file : file.substr(at + 1);
}

}  // namespace

std::string_view StandInKindName(StandInKind kind)
{
    switch (kind) {
    case StandInKind::Recorder: return "recorder";
    case StandInKind::Registry: return "registry";
    case StandInKind::Command: return "command";
    case StandInKind::Refusal: return "refusal";
    }
    return "?";
}

StandIn StandInAt(StandInKind kind, std::string_view name, std::string_view owner,
                  std::source_location where)
{
    return {kind, name, owner, BelowSourceRoot(where.file_name()), where.line(), nullptr};
}

StandInDeclaration::StandInDeclaration(StandInKind kind, std::string_view name,
                                       std::string_view owner, bool (*filled)(),
                                       std::source_location where)
    : info_{kind, name, owner, BelowSourceRoot(where.file_name()), where.line(), filled},
      routine_(host::FromUtf8(name))
{
    Declared().push_back(&info_);
}

const std::vector<const StandIn*>& StandIns()
{
    return Declared();
}

void AddStandInSource(StandInSource source)
{
    auto& sources = Sources();
    if (source != nullptr && std::find(sources.begin(), sources.end(), source) == sources.end())
        sources.push_back(source);
}

EngineDeclaration::EngineDeclaration(std::string_view owner)
{
    Built().push_back(owner);
}

const std::vector<std::string_view>& BuiltEngines()
{
    return Built();
}

void DeclareBuiltEnginesLoaded()
{
    for (const std::string_view engine : Built())
        DeclareOwnerLoaded(engine);
}

void DeclareOwnerLoaded(std::string_view owner)
{
    if (!IsOwnerLoaded(owner))
        LoadedOwners().emplace_back(owner);
}

bool IsOwnerLoaded(std::string_view owner)
{
    const auto& owners = LoadedOwners();
    return std::find(owners.begin(), owners.end(), owner) != owners.end();
}

void ResetLoadedOwners()
{
    LoadedOwners().clear();
}

std::vector<std::string> StandInListing()
{
    std::vector<StandIn> found;
    for (const StandIn* standIn : Declared())
        found.push_back(*standIn);
    for (const StandInSource source : Sources())
        source(found);
    std::vector<std::string> lines;
    lines.reserve(found.size());
    for (const StandIn& standIn : found) {
        std::string line;
        line += StandInKindName(standIn.kind);
        line += '\t';
        line += standIn.name;
        line += '\t';
        line += standIn.file;
        line += ':' + std::to_string(standIn.line);
        line += '\t';
        line += standIn.owner;
        line += '\t';
        line += IsOwnerLoaded(standIn.owner) ? "loaded" : "absent";
        line += '\t';
        if (standIn.kind == StandInKind::Registry)
            line += standIn.filled && standIn.filled() ? "filled" : "empty";
        else
            line += '-';
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace tarvo
