// Parsing hostcad's options.
#include "host/app/command_line.h"

#include "host/app/support_folders.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <optional>
#include <string>
#include <system_error>

namespace host {
namespace {

// Takes UTF-8 bytes and widens them, because Error carries a wide message; main turns it back into
// UTF-8 before printing.
Error Bad(const std::string& what)
{
    return Error{Status::InvalidInput, FromUtf8(what)};
}

// Stores a single-valued option; false when it was given before.
bool SetOnce(std::optional<std::filesystem::path>& slot, const std::string& value)
{
    // A filled slot keeps its first value and the false return leaves the wording to the caller,
    // which knows the option's name: --root a --root b ends as "--root: given twice".
    if (slot)
        return false;
    slot = std::filesystem::path(value);
    return true;
}

}  // namespace

// The text is one string literal, so the pointer stays valid for the whole run and nobody frees
// it. It ends in a newline, and main prints it without adding one.
const char* HostUsage()
{
    return "usage: hostcad [--root DIR] [--open FILE.dxf | --new TEMPLATE.dxf] [--load MODULE]...\n"
           "               [--loader-list FILE] [--script FILE.scr]... [--save-as FILE.dxf]\n"
           "               [--render FILE.png|FILE.svg] [--stand-ins FILE] [--data-problems FILE]\n"
           "               [--picture-views FILE] [--support DIR[;DIR]]... [--quiet] [--help]\n"
           "  --root DIR            the host root (settings, key store, temporary folder);\n"
           "                        else $KX_HOST_ROOT, else the current folder, whose\n"
           "                        key store is kept in ~/.config/hostcad instead\n"
           "  --open FILE.dxf       the drawing to start from\n"
           "  --new TEMPLATE.dxf    a new drawing from a template (saved only by --save-as)\n"
           "  --load MODULE         load a plug-in module (repeatable, in order)\n"
           "  --loader-list FILE    load the modules the file lists, one a line\n"
           "  --script FILE.scr     run a script of commands and input (repeatable, in order)\n"
           "  --save-as FILE.dxf    save the drawing after the scripts\n"
           "  --render FILE         picture of the model space after the scripts, PNG or SVG\n"
           "                        by the name's extension, in the colours of white paper\n"
           "  --stand-ins FILE      after the scripts, write the stand-ins every loaded module\n"
           "                        lists (its export KxStandInListing), one a line\n"
           "  --data-problems FILE  after the scripts, write what the plug-ins said about\n"
           "                        product data they could not read, one a line\n"
           "  --picture-views FILE  after the scripts, write each picture the job wrote, one a\n"
           "                        line: \"drawing MINX MINY MAXX MAXY FILE\" with the world\n"
           "                        window a picture of the drawing shows, or \"window FILE\"\n"
           "  --support DIR[;DIR]   folders where a bare-named script, template (--new), drawing\n"
           "                        (--open) or loader list is found when the current folder\n"
           "                        does not hold it (repeatable; Windows-style folders allowed)\n"
           "                        and, without --loader-list, the first acad.rx in them is\n"
           "                        the loader list\n"
           "  --quiet               do not print the command line's transcript\n"
           "  --help                print this text and exit\n"
           "exit codes: 0 done; 1 a script line bad, failed or left over; 2 bad command line;\n"
           "            3 a drawing or module did not load; 4 save or render failed\n";
}

namespace {

// The checks that look at the options' values once all are known.
std::optional<Error> CheckValues(const HostCommandLine& line)
{
    if (line.openPath && line.templatePath)
        return Bad("--open and --new exclude each other");
    std::error_code ec;
    // With an error_code, is_directory returns false for a path it cannot look up instead of
    // throwing, so a missing folder and a plain file both end in this message.
    if (line.root && !std::filesystem::is_directory(*line.root, ec))
        return Bad("--root " + line.root->string() + ": no such folder");
    if (line.render) {
        // The extension comes with its dot and is lowered before the comparison, so PLAN.PNG
        // passes. A name without an extension gives an empty string and is refused, and so is a
        // bare ".png", which the filesystem library treats as a stem.
        const std::string extension = ToUtf8(ToLowerAscii(PathToText(line.render->extension())));
        if (extension != ".png" && extension != ".svg")
            return Bad("--render " + line.render->string() + ": the name must end in .png or .svg");
    }
    return std::nullopt;
}

}  // namespace

// Goes through the arguments once from left to right and returns at the first bad one, so only one
// problem is reported. Options with a path are first mapped to their place in the record, then
// share one value check and one storing step below.
Result<HostCommandLine> ParseHostCommandLine(const std::vector<std::string>& args)
{
    HostCommandLine line;
    // The index also moves inside the body whenever an option takes its value, so a value is not
    // looked at as an option. In "--open --quiet" the drawing path becomes "--quiet" and the quiet
    // flag stays off.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--help" || option == "-h") {
            // A fresh record drops what was gathered so far, so CheckValues is skipped even for
            // options before --help. A bad option further left has already ended the parse with
            // its error.
            HostCommandLine help;
            help.help = true;
            return help;
        }
        if (option == "--support") {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return Bad(option + ": needs a value");
            // Folders are appended, so a second --support adds to the first instead of being
            // refused as a repeat.
            for (std::wstring& folder : SplitSupportFolders(FromUtf8(args[++i])))
                line.supportFolders.push_back(std::move(folder));
            continue;
        }
        if (option == "--quiet") {
            line.quiet = true;
            continue;
        }
        // Exactly one of these is set once the chain below is passed, since its last branch
        // returns. The code after it relies on that: it dereferences single whenever many is null,
        // so a new option must set one of the two. Both point into line, which has to outlive
        // them.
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
        else if (option == "--stand-ins")
            single = &line.standIns;
        else if (option == "--data-problems")
            single = &line.dataProblems;
        else if (option == "--picture-views")
            single = &line.pictureViews;
        else if (option == "--load")
            many = &line.modules;
        else if (option == "--script")
            many = &line.scripts;
        else
            return Bad("unknown option: " + option);

        // An empty argument counts as missing, as a quoted but unset shell variable would give.
        if (i + 1 >= args.size() || args[i + 1].empty())
            return Bad(option + ": needs a value");
        const std::string& value = args[++i];
        // Repeatable options keep each value in the order given, duplicates included: --load a
        // --load a leaves two entries.
        if (many != nullptr)
            many->emplace_back(value);
        else if (!SetOnce(*single, value))
            return Bad(option + ": given twice");
    }
    // Waits until the loop is over because --open and --new may come in either order, and neither
    // alone shows the conflict.
    if (auto bad = CheckValues(line))
        return *bad;
    return line;
}

}  // namespace host
