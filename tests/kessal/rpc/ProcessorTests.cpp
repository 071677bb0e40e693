#include <gtest/gtest.h>

#include <memory_resource>

#include "kessal/rpc/Processor.factory.hpp"
#include "kessal/rpc/Processor.hpp"
#include "kessal/rpc/Processor.internal.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "tests/kessal/TestContext.hpp"

namespace
{
namespace rpc_processor_tests
{
using kessal::rpc::Processor;

TEST(RPCProcessor, AContextWithoutOneAnswersWithTheNullProcessor)
{
    const auto context = test::Context{};
    const auto& null = Processor::Null();

    EXPECT_EQ(&null, &context.RPC());
    EXPECT_FALSE(null.Listen("inproc://kessal/test/rpc"));
}

TEST(RPCProcessor, IsBuiltWithTheResultAllocatorOfTheStrategy)
{
    const auto context = test::Context{};
    auto buffer = std::pmr::monotonic_buffer_resource{};
    auto strategy = kessal::util::alloc::Strategy{&buffer, {}};
    auto processor = Processor{kessal::factory::RPC(context.Self(), strategy), strategy.result};

    EXPECT_EQ(&buffer, processor.Internal().get_allocator().resource());
    EXPECT_TRUE(processor.Internal().Start(context.Self()));
}

// Wraps `imp` in a handle on the default resource.
auto wrap(kessal::rpc::internal::Processor* imp) -> void
{
    [[maybe_unused]] const auto processor = Processor(imp, Processor::allocator_type{});
}

auto on_another_resource() -> kessal::rpc::internal::Processor*
{
    static auto buffer = std::pmr::monotonic_buffer_resource{};

    return kessal::util::pmr::default_construct<kessal::rpc::internal::Processor>(&buffer);
}

TEST(RPCProcessor, TheHandleRefusesAnImplementationOfAnotherAllocator)
{
    EXPECT_DEATH(wrap(on_another_resource()),
                 "assertion failure: the implementation uses the handle's allocator");
}
} // namespace rpc_processor_tests
} // namespace
