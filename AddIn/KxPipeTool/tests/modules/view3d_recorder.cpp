// A kx3dview.arx for the pipe-use add-in's cases: kx3dAddPipes keeps each 3D pipe table line it
// is handed, read back with View3dRecorderLines.
#include <string>
#include <vector>

namespace {

std::vector<std::wstring>& Lines()
{
    static std::vector<std::wstring> lines;
    return lines;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] bool kx3dAddPipes(const wchar_t* line)
{
    Lines().push_back(line != nullptr ? line : L"<null>");
    return true;
}

[[gnu::visibility("default")]] std::vector<std::wstring>* View3dRecorderLines() noexcept
{
    return &Lines();
}

}  // extern "C"
