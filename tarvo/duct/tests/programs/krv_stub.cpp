// The size-advice program of the duct palette's tests, copied into a test's advice folder as
// "KRV.exe". It writes the arguments it received, one a line, to "KRV-args.txt" and its
// environment to "KRV-env.txt" beside itself, then does what the first line of "KRV-mode.txt"
// beside itself says:
//   answer   writes the rest of that file to the file named after "-f"
//   silent   writes nothing (also when there is no mode file)
//   hang     waits forever
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

extern char** environ;

int main(int argc, char** argv)
{
    const std::string self = argv[0];
    const std::string folder = self.substr(0, self.rfind('/') + 1);
    std::string resultPath;
    {
        std::ofstream args(folder + "KRV-args.txt", std::ios::binary);
        for (int i = 1; i < argc; ++i) {
            args << argv[i] << '\n';
            if (std::string(argv[i]) == "-f" && i + 1 < argc)
                resultPath = argv[i + 1];
        }
        std::ofstream env(folder + "KRV-env.txt", std::ios::binary);
        for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry)
            env << *entry << '\n';
    }
    std::ifstream modeFile(folder + "KRV-mode.txt", std::ios::binary);
    std::string mode;
    std::getline(modeFile, mode);
    if (mode == "hang") {
        for (;;)
            pause();
    }
    if (mode == "answer" && !resultPath.empty()) {
        const std::string answer((std::istreambuf_iterator<char>(modeFile)),
                                 std::istreambuf_iterator<char>());
        std::ofstream(resultPath, std::ios::binary) << answer;
    }
    return 0;
}
