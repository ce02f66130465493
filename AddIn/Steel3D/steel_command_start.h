// What the steel plug-ins' commands (tower, stage, ladder, step stool) read before their dialog
// opens.
#pragma once

// What forming the steel paths found.
struct SteelPathsFound {
    bool systemFolder = false;     // key ｼｽﾃﾑ of 環境設定 in the main settings file
    bool partsFolder = false;      // key 標準部品 of the same section
    bool supportTemplate = false;  // the support template's drawing exists
};

// Fills the steel state's system folder, steel catalogue folder, support template and
// KxConfig.ini path from the main settings (an empty key leaves its part empty) and says which
// were there. Reads no drawing and says nothing.
SteelPathsFound Steel3D_FormSteelPaths();

// Fills the steel state's folders and files from the settings and reads the member styles
// afresh. Without the support template (the steel catalogue's drawing) it prints
// "鋼材ｶﾀﾛｸﾞﾃﾞｰﾀを取得できませんでした。" and answers false: the command ends there.
bool Steel3D_BeginSteelCommand();
