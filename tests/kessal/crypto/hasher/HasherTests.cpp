#include <gtest/gtest.h>

#include <memory_resource>
#include <string>

#include "kessal/core/Writer.hpp"
#include "kessal/crypto/hasher/Basic.hpp"
#include "kessal/crypto/hasher/Streaming.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::crypto::hasher
{
namespace
{
auto string_writer(std::string& out) -> Writer
{
    return Writer{[&out](std::size_t size) -> WriteBuffer {
                      out.resize(size);
                      return std::span<std::byte>{reinterpret_cast<std::byte*>(out.data()), out.size()};
                  },
                  {},
                  {}};
}

// A streaming hasher that counts its input, so copies and moves can be told apart.
class Counter final : public internal::Streaming
{
public:
    std::size_t count_{};

    auto clone(allocator_type alloc) const noexcept -> Pointer final
    {
        return Pointer{util::pmr::construct<Counter>(alloc, *this)};
    }
    auto IsValid() const noexcept -> bool final { return true; }
    auto operator()(std::string_view input) noexcept -> bool final
    {
        count_ += input.size();
        return true;
    }
    auto operator()(Writer&&) noexcept -> bool final { return false; }
    auto get_deleter() noexcept -> delete_function final { return util::pmr::Deleter::Factory(this); }

    Counter(allocator_type alloc) noexcept
        : internal::Streaming(alloc)
    {}
    Counter(const Counter& rhs, allocator_type alloc) noexcept
        : internal::Streaming(alloc)
        , count_(rhs.count_)
    {}
};

auto make_counter(std::pmr::memory_resource* resource) -> Streaming
{
    return Streaming{internal::Streaming::Pointer{util::pmr::construct<Counter>(resource)}, resource};
}

TEST(Hasher, BlankRefusesToHash)
{
    auto basic = Basic{};
    auto streaming = Streaming{};
    auto out = std::string{};

    EXPECT_FALSE(basic.IsValid());
    EXPECT_FALSE(basic("abc", string_writer(out)));
    EXPECT_FALSE(streaming.IsValid());
    EXPECT_FALSE(streaming("abc"));
    EXPECT_FALSE(streaming(string_writer(out)));
    EXPECT_TRUE(streaming.Reset());
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(Basic(basic, {}).IsValid());
}

TEST(Hasher, MoveBetweenResources)
{
    auto other = std::pmr::unsynchronized_pool_resource{};
    auto source = make_counter(std::pmr::get_default_resource());
    ASSERT_TRUE(source("abcd"));

    // Same resource: the implementations swap, the source is left with the target's blank one.
    auto same = Streaming{};
    same = std::move(source);
    EXPECT_TRUE(same.IsValid());
    EXPECT_FALSE(source.IsValid());

    // Different resources: the target gets a copy in its own resource, the source keeps its object.
    auto target = Streaming{&other};
    target = std::move(same);
    EXPECT_TRUE(target.IsValid());
    EXPECT_TRUE(same.IsValid());
    EXPECT_EQ(target.get_allocator().resource(), &other);
}

TEST(Hasher, BufferWriter)
{
    auto buffer = internal::Streaming::Buffer{std::byte{1}, std::byte{2}};
    {
        auto buf = internal::Streaming::writer(buffer).Reserve(0);
        EXPECT_EQ(buf.size(), 0u);
    }
    EXPECT_TRUE(buffer.empty());
    EXPECT_TRUE(internal::Streaming::reader(buffer).empty());

    auto writer = internal::Streaming::writer(buffer);
    auto buf = writer.Reserve(100);
    EXPECT_TRUE(buf.IsValid(100));
    EXPECT_EQ(buffer.size(), 100u);
    EXPECT_EQ(buffer[99], std::byte{0});
    EXPECT_TRUE(writer.Truncate(10));
    EXPECT_EQ(internal::Streaming::reader(buffer).size(), 10u);
}
} // namespace
} // namespace kessal::crypto::hasher
