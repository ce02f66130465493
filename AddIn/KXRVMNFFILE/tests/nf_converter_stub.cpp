// The converter program the tests install in the NF folder under the converter's name. It
// records its arguments (one line per run, tab-separated, in converter_calls.txt beside itself),
// writes its output file "[Convert]<input name>" and does what converter_control.txt beside it
// asks: "exit N" ends with code N, "hang" never ends, "remove-self" deletes the program after
// this run so that the next start fails.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    const fs::path self = fs::canonical(fs::path(argv[0]));
    const fs::path folder = self.parent_path();
    {
        std::ofstream calls(folder / "converter_calls.txt", std::ios::app | std::ios::binary);
        for (int i = 1; i < argc; ++i)
            calls << (i > 1 ? "\t" : "") << argv[i];
        calls << "\n";
    }
    if (argc == 4) {
        std::ofstream out(argv[3], std::ios::binary);
        out << "[Convert]" << fs::path(argv[2]).filename().string() << "\n";
    }
    std::ifstream control(folder / "converter_control.txt");
    std::string word;
    int code = 0;
    while (control >> word) {
        if (word == "exit")
            control >> code;
        else if (word == "hang")
            std::this_thread::sleep_for(std::chrono::hours(1));
        else if (word == "remove-self")
            fs::remove(self);
    }
    return argc == 4 ? code : 2;
}
