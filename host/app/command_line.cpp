// Parsing hostcad's options.
#include "host/app/command_line.h"

#include "host/base/text.h"

#include <string>

namespace host {
namespace {

Error Bad(const std::string& what)
{
    return Error{Status::InvalidInput, FromUtf8(what)};
}

// Stores a single-valued option; false when it was given before.
bool SetOnce(std::optional<std::filesystem::path>& slot, const std::string& value)
{
    if (slot)
        return false;
    slot = std::filesystem::path(value);
    return true;
}

}  // namespace

const char* HostUsage()
{
    return "usage: hostcad [--root DIR] [--open FILE.dxf | --new TEMPLATE.dxf] [--load MODULE]...\n"
           "               [--loader-list FILE] [--script FILE.scr]... [--save-as FILE.dxf]\n"
           "               [--render FILE.png] [--quiet]\n";
}

Result<HostCommandLine> ParseHostCommandLine(const std::vector<std::string>& args)
{
    HostCommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--quiet") {
            line.quiet = true;
            continue;
        }
        std::optional<std::filesystem::path>* single = nullptr;
        std::vector<std::filesystem::path>* many = nullptr;
        if (option == "--root")
            single = &line.root;
        else if (option == "--open")
            single = &line.openPath;
        else if (option == "--new")
            single = &line.templatePath;
        else if (option == "--loader-list")
            single = &line.loaderList;
        else if (option == "--save-as")
            single = &line.saveAs;
        else if (option == "--render")
            single = &line.render;
        else if (option == "--load")
            many = &line.modules;
        else if (option == "--script")
            many = &line.scripts;
        else
            return Bad("unknown option: " + option);

        if (i + 1 >= args.size() || args[i + 1].empty())
            return Bad(option + ": needs a value");
        const std::string& value = args[++i];
        if (many != nullptr)
            many->emplace_back(value);
        else if (!SetOnce(*single, value))
            return Bad(option + ": given twice");
    }
    if (line.openPath && line.templatePath)
        return Bad("--open and --new exclude each other");
    return line;
}

}  // namespace host
