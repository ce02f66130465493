// The height pick-up of the placement drag: the user picks an object already in the drawing
// and its height is read: a block reference's insertion z, a solid's top, a structural
// member's axis end.
#pragma once

#include "host/db/ids.h"

// What the pick came to.
enum class HeightPick {
    Cancelled,  // the user cancelled: nothing changes
    NoId,       // the pick gave no object id
    Unopened,   // the object could not be opened: the height stays
    Read,       // the height was read
};

inline constexpr wchar_t kHeightPickPrompt[] = L"\n高さを設定する要素を選択";
inline constexpr wchar_t kNoMemberDataMessage[] =
    L"\nERROR:ＡＤＴオブジェクト情報を取得できませんでした\n";

// Asks for objects until one gives a height or the user cancels. Missed picks, Enter, objects
// of other kinds and AEC objects that the adapter does not know are asked again silently; an AEC
// object without member data says so on the command line and is asked again; an AEC object the
// adapter knows that cannot be opened as a structural member is asked again.
// prompt: the question asked for each object.
HeightPick Steel3D_PickHeight(double& height, const wchar_t* prompt = kHeightPickPrompt);
// The height of one object by the rules above: Read with height, Unopened, or NoId when the
// object gives none and must be asked again.
HeightPick Steel3D_HeightOfObject(host::ObjectId id, double& height);
