// FolderGameFixture.h — the real game (GameFixture) over a data folder of its own, removed
// when the test ends: saves, receipts and analytics of one test never meet another's.
//
//   class MyTest : public testing_support::FolderGameTest {
//       void SetUp() override { FolderGameTest::SetUp(); StartGame(); }
//   };
#pragma once

#include <memory>

#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/GameFixture.h"

namespace testing_support {

class FolderGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        folder_ = std::make_unique<save_test::TempDataFolder>();
    }
    void TearDown() override {
        StopGame();
        folder_.reset();
        GameTest::TearDown();
    }
    std::unique_ptr<save_test::TempDataFolder> folder_;
};

}  // namespace testing_support
