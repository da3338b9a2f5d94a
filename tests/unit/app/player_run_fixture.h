#pragma once
// For tests that run the whole player in the test process: the libraries registered, the
// framework reset before and after, and a fresh temporary folder of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "framework_reset.h"
#include "registration.h"

class PlayerRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    otgame::registerPlayerLibraries();
    resetFrameworkForTests();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("ot_" + std::string(test->test_suite_name()) + "_" + test->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    resetFrameworkForTests();
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path dir;
};
