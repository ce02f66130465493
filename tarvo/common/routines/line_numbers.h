// The line number (S037) a drawn part takes. The NF export traces each run of one system as a
// line and refuses two lines of one system with one number, so every new line takes the next
// number free in the drawing for its system (S008) rather than the use table's fixed value.
// Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarvo {

// One above the highest number among numbersInUse (texts that are not a positive whole number
// are left out); 1 when none.
std::wstring NextLineNumber(const std::vector<std::wstring>& numbersInUse);

// The S037 values of the working drawing's parts whose S008 is system.
std::vector<std::wstring> LineNumbersOfSystem(const std::wstring& system);

// The number a new line of system takes: one above the highest number of the system's parts in
// the working drawing (as NextLineNumber of LineNumbersOfSystem(system) gives it), read from an
// index kept with the drawing that the objects changed since its last use bring up to date.
std::wstring NextFreeLineNumber(const std::wstring& system);

// Frees the indexes every drawing keeps for NextFreeLineNumber; called as the plug-in unloads,
// since their code goes with it.
void ForgetLineNumberIndexes();

// While one lives, NextFreeLineNumber reads the drawing once for each system and then counts on
// from the numbers it has handed out, which a run may hand out before it draws their parts. For
// a run that erases no numbered part and numbers its new lines only through NextFreeLineNumber.
// Main thread only; runs do not nest (an inner one leaves the outer's count in place).
class LineNumberRun {
public:
    LineNumberRun();
    ~LineNumberRun();
    LineNumberRun(const LineNumberRun&) = delete;
    LineNumberRun& operator=(const LineNumberRun&) = delete;

private:
    bool m_owner;
};

// Where a pipe part lies on its run, as the pipe export traces lines: a chain of one number
// from an open end, a tee passing the walk along its run and starting its branch's own line.
struct PipeLinePlace {
    std::wstring previousNumber;  // of the part the run reached it from; empty at a route start
    bool previousIsTee = false;   // the run leaves that tee through its branch
    bool isTee = false;
};
// The number of the part: a tee keeps the number of the run it sits on; a part after a tee's
// branch, or at a route start (no previous number, or "-"), a new line's number; any other part
// the number of its run. newNumber gives the new line's number and is asked only then.
std::wstring PipeLineNumber(const PipeLinePlace& place,
                            const std::function<std::wstring()>& newNumber);

}  // namespace tarvo
