// Tarvo.arx for the spec editor's tests: the settings-file query and the B-size switch the
// editor binds by name, answering what the test set through SpecStubSet.
#include <string>

namespace {

struct StubState {
    std::wstring settingsFile;
    int bSize = 0;
};

StubState& State()
{
    static StubState state;
    return state;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] void SpecStubSet(const wchar_t* settingsFile, int bSize)
{
    State().settingsFile = settingsFile;
    State().bSize = bSize;
}

[[gnu::visibility("default")]] const wchar_t* KXAddinGetIniFile() noexcept
{
    return State().settingsFile.c_str();
}

[[gnu::visibility("default")]] int IsAnnoInfoPipeSiDraw() noexcept
{
    return State().bSize;
}

}  // extern "C"
