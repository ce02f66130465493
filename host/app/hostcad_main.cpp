// hostcad: the host program. Parses its command line and runs the requested job.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fprintf(stderr,
        "usage: hostcad [--root DIR] [--open FILE.dxf | --new TEMPLATE.dxf] [--load MODULE]...\n"
        "               [--loader-list FILE] [--script FILE.scr]... [--save-as FILE.dxf]\n"
        "               [--render FILE.png] [--quiet]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    static const char* const withValue[] = {"--root", "--open", "--new", "--load", "--loader-list",
                                            "--script", "--save-as", "--render"};
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--quiet") == 0)
            continue;
        bool known = false;
        for (const char* name : withValue)
            known = known || std::strcmp(arg, name) == 0;
        if (!known || i + 1 >= argc)
            return Usage();
        ++i;
    }
    std::printf("hostcad: ready\n");
    return 0;
}
