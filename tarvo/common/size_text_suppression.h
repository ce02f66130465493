// The switch that keeps route pieces from making their size texts while a command rebuilds many
// parts at once. Process-wide, main thread only, reset with the plug-in's process state.
#pragma once

namespace tarvo {

// 1 while such a command runs; no size text of a route piece is made while it is set.
extern int SizeTextSuppressFlag;

// Sets the flag for its lifetime and puts the previous value back on every path out.
class SizeTextSuppression {
public:
    SizeTextSuppression() : m_previous(SizeTextSuppressFlag) { SizeTextSuppressFlag = 1; }
    ~SizeTextSuppression() { SizeTextSuppressFlag = m_previous; }
    SizeTextSuppression(const SizeTextSuppression&) = delete;
    SizeTextSuppression& operator=(const SizeTextSuppression&) = delete;

private:
    int m_previous;
};

void ResetSizeTextSuppression();

}  // namespace tarvo
