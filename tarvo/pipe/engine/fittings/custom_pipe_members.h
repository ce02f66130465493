// The customer's pipe members: the member folder of "\Custom\mv.ini", the project's member list
// row of the palette's pipe kind and the member table it names. Main thread only.
#pragma once

#include <string>

class CPipeView;

namespace tarvo::pipe {

// The palette's choice that picks the row.
struct MemberChoice {
    int pipeKindCode = 0;   // 800 to 849 the first kinds, else from 850 on by the kind combo
    int kindSelection = 0;  // the kind combo's selection
    std::wstring listName;  // the member list's name in the project's folder
};

struct CustomPipeMember {
    std::wstring member;   // column 3 of the row
    std::wstring drawing;  // the route-parts index folder and the member table's first entry
    std::wstring size;     // half the project's 1F storey height, else column 4
    std::wstring name;     // column 2
};

// The member list row of a pipe-kind code: 800-829 from 800, 830-849 from 812, other codes
// from 850 in blocks of 18 per kind selection.
int MemberRowOf(int pipeKindCode, int kindSelection);
// 0 found; -1 no member folder in mv.ini or no project text; -2 the member list cannot be read
// (said in an error box naming it); -3 no such row or no member table.
int ReadCustomPipeMember(const MemberChoice& choice, CustomPipeMember& found);

}  // namespace tarvo::pipe

// The same for the palette's choice.
int PipeComn_ReadCustomPipeMember(CPipeView* palette, std::wstring& member,
                                  std::wstring& drawing, std::wstring& size, std::wstring& name);
