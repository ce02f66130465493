// A KXMvProject.arx for the customer cases: _mvUtilSetIkisaki keeps each project name it is
// handed, read back with MvProjectCalls.
#include <string>
#include <vector>

namespace {
std::vector<std::wstring>& Calls()
{
    static std::vector<std::wstring> calls;
    return calls;
}
}  // namespace

extern "C" {

[[gnu::visibility("default")]] void _mvUtilSetIkisaki(const wchar_t* project) noexcept
{
    Calls().push_back(project != nullptr ? project : L"<null>");
}

[[gnu::visibility("default")]] std::vector<std::wstring>* MvProjectCalls() noexcept
{
    return &Calls();
}

}  // extern "C"
