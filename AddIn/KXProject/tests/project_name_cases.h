// The project names and the file each stands for, as the add-in writes it and the main plug-in
// reads it: one table for both, so that the two cannot drift.
#pragma once

namespace kxproject_test {

struct NameCase {
    const wchar_t* name;
    bool rvm;
    const wchar_t* file;  // empty: the name is refused
};

// The store is C:\kx\System\プロジェクト, the system folder C:\kx\System.
inline constexpr NameCase kNameCases[] = {
    {L"P1", false, L"C:\\kx\\System\\プロジェクト\\P1.prj"},
    {L"Demo 2", false, L"C:\\kx\\System\\プロジェクト\\Demo 2.prj"},
    {L"P1", true, L"C:\\kx\\System\\Custom\\P1\\RVM.prj"},
    {L"a.b", false, L"C:\\kx\\System\\プロジェクト\\a.b.prj"},
    {L"", false, L""},
    {L"a\\b", false, L""},
    {L"a/b", false, L""},
    {L"..", false, L""},
    {L".", true, L""},
    {L"C:P1", false, L""},
    {L"..\\P1", true, L""},
};

}  // namespace kxproject_test
