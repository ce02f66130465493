// The shape library's process-wide state (drawing style, project factor, flags) put back before
// and after each case, so the cases of this program pass in any order and in any shard.
#include "ductform/model/library_state.h"

#include <gtest/gtest.h>

namespace {

class DuctFormStateReset : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { ductform::ResetLibraryState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { ductform::ResetLibraryState(); }
};

const bool g_ductformStateResetListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DuctFormStateReset);
    return true;
}();

}  // namespace
