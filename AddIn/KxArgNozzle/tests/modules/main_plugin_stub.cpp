// Tarvo.arx for the nozzle add-in's tests, loaded as a plain module: the nozzle request a placed
// variable part leaves and its clearing, and the project's pipe systems, as the test sets them.
#include <string>
#include <vector>

namespace {

struct StubState {
    char flag = 0;
    std::wstring number;
    int clears = 0;
    std::vector<std::wstring> systems;
};

StubState& State()
{
    static StubState state;
    return state;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] void MainStubSetRequest(const wchar_t* number)
{
    State().flag = number != nullptr ? 1 : 0;
    State().number = number != nullptr ? number : L"";
}

[[gnu::visibility("default")]] int MainStubClears()
{
    return State().clears;
}

[[gnu::visibility("default")]] void MainStubSetPipeSystems(const std::vector<std::wstring>* systems)
{
    State().systems = *systems;
}

[[gnu::visibility("default")]] void tessal_GetInitNozzleSetParam(char* flag,
                                                                 std::wstring* text) noexcept
{
    if (flag != nullptr)
        *flag = State().flag;
    if (text != nullptr)
        *text = State().number;
}

[[gnu::visibility("default")]] void tessal_SetInitNozzleSetParam() noexcept
{
    State().flag = 0;
    State().number.clear();
    ++State().clears;
}

[[gnu::visibility("default")]] int KxGetPipeProject(std::vector<std::wstring>& systems) noexcept
{
    systems = State().systems;
    return static_cast<int>(systems.size());
}

}  // extern "C"
