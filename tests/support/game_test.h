#pragma once

#include <gtest/gtest.h>

#include "playtest/driver.h"

namespace bw {

// A test in the running game, which starts in the menu scene; see Driver. It fails when a warning or an error
// has been logged, unless the test has claimed it with TakeProblem.
class AppTest : public testing::Test, public Driver {
 protected:
  explicit AppTest(const DriverOptions& options = {}) : Driver(options) {}

  void TearDown() override { EXPECT_EQ(Problems(), std::vector<std::string>{}); }

  // Whether a line with this text was logged; such lines are forgotten.
  bool TakeProblem(std::string_view text) {
    return std::erase_if(Problems(), [&](const std::string& line) { return line.find(text) != line.npos; }) >
           0;
  }
};

// A test that starts in a new game, waiting for the first move.
class GameTest : public AppTest {
 protected:
  using AppTest::AppTest;

  void SetUp() override { StartGame(); }
};

}  // namespace bw
