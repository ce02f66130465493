// The test stand-in for the outside JW converter: it honours the converter's contract and no
// more. It never writes a real JW or DWG file: in "write" mode the output is a labelled
// placeholder. The mode is the first word of "Convert.mode" beside the program ("write" when the
// file is missing): write, none (writes nothing), error (writes "error" in its current folder),
// hang (never ends). Each run appends its process id, arguments and current folder to
// "Convert.record" beside the program, and keeps a copy of the command file it was given as
// "Convert.command", so tests see how it was started.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ModeBeside(const fs::path& folder)
{
    std::ifstream in(folder / "Convert.mode");
    std::string mode;
    in >> mode;
    return mode.empty() ? "write" : mode;
}

void Record(const fs::path& folder, int argc, char** argv)
{
    std::ofstream out(folder / "Convert.record", std::ios::app | std::ios::binary);
    out << "pid=" << getpid() << "\n";
    for (int i = 1; i < argc; ++i)
        out << "arg=" << argv[i] << "\n";
    out << "cwd=" << fs::current_path().string() << "\n";
}

// The command file's lines, each ended by CR LF.
std::vector<std::string> CommandLines(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

}  // namespace

int main(int argc, char** argv)
{
    const fs::path folder = fs::absolute(argv[0]).parent_path();
    Record(folder, argc, argv);
    const std::string mode = ModeBeside(folder);
    if (mode == "hang")
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    if (mode == "error") {
        std::ofstream(fs::current_path() / "error") << "conversion failed\n";
        return 1;
    }
    if (mode == "none" || argc < 3 || std::string(argv[1]) != "CMDFILE")
        return 0;
    fs::copy_file(argv[2], folder / "Convert.command", fs::copy_options::overwrite_existing);
    const std::vector<std::string> lines = CommandLines(argv[2]);
    if (lines.size() != 3) {
        std::ofstream(fs::current_path() / "error") << "the command file has not three lines\n";
        return 1;
    }
    std::ofstream out(lines[1], std::ios::binary);
    out << "Placeholder written by the test converter; this is not a converted drawing.\r\n"
        << "source: " << lines[0] << "\r\n";
    return out ? 0 : 1;
}
