#pragma once
// Vector checks shared by the HUD and radar tests.
#include <gtest/gtest.h>

#include "platform/math.h"

namespace level_expect {

inline void expectVec(const platform::Vector3& v, const platform::Vector3& want, float eps = 1e-3f) {
    EXPECT_NEAR(v.x, want.x, eps);
    EXPECT_NEAR(v.y, want.y, eps);
    EXPECT_NEAR(v.z, want.z, eps);
}

}  // namespace level_expect
