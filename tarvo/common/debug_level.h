// The plug-in's debug level, [環境設定] ﾃﾞﾊﾞｯｸ of the main settings file, read when the menu
// palette is created and held for the rest of the run; trace output is written by level. Main
// thread only.
#pragma once

namespace tarvo {

// 0 until read, and when the key is missing.
int DebugLevel();
void SetDebugLevel(int level);
// Reads the key again (WtoI of its value, 0 when missing) and holds the result.
int ReadDebugLevel();

}  // namespace tarvo
