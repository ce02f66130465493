// The part table path of a rack part moved to another wiring category and division.
#pragma once

#include <string>

namespace tarvo::rack {

// When the path names a rack part table (either beam representation), the two folders above the
// table's own folder become the kind and division folders:
//   ...\配線\強電\幹線設備\ｹｰﾌﾞﾙﾗｯｸ\強電用ケ－ブルラック（親桁表現）.csv with 弱電, 通信 →
//   ...\配線\弱電\通信\ｹｰﾌﾞﾙﾗｯｸ\強電用ケ－ブルラック（親桁表現）.csv
// Any other path, or one without those folders, stays as it is.
void RackCore_ReplacePartFolder(std::wstring& path, const std::wstring& kind,
                                const std::wstring& division);

}  // namespace tarvo::rack
