#pragma once
// The real `game` binary's tests: a fresh folder per test (files through support/Subprocess.h).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

// `dir_` is a folder of the test's own, made empty before and removed after.
class GameExeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name =
            std::string("game_") + info->test_suite_name() + "_" + info->name() + "_" + std::to_string(::getpid());
        dir_ = std::filesystem::path(::testing::TempDir()) / name;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

}  // namespace testing_support
