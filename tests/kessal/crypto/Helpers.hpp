#pragma once

#include "kessal/api/Factory.internal.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"
#include "tests/support/Hex.hpp"

namespace test
{
/// A library factory with no operations, for objects that only keep one.
class TestFactory final : public kessal::api::internal::Factory
{};
} // namespace test
