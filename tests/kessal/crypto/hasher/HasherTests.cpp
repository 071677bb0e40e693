#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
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
namespace crypto_hasher_hasher_tests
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
    /// Writes the count as one byte.
    auto operator()(Writer&& output) noexcept -> bool final
    {
        auto buf = output.Reserve(1u);

        if (false == buf.IsValid(1u)) { return false; }

        buf.data()[0] = static_cast<std::byte>(count_);

        return true;
    }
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

auto count(Streaming& hasher) -> int
{
    auto out = std::string{};

    return hasher(string_writer(out)) ? static_cast<unsigned char>(out.at(0)) : -1;
}

// A handle keeps a small implementation inside itself; moves carry its state whichever way it is held.
TEST(Hasher, MovesCarryTheStateOfInlineAndAllocatedImplementations)
{
    const auto make = [](bool kept, std::string_view input) {
        auto out = kept ? Streaming{std::in_place_type<Counter>, {}}
                        : make_counter(std::pmr::get_default_resource());
        EXPECT_TRUE(out(input));

        return out;
    };

    for (const auto source_kept : {false, true}) {
        for (const auto target_kept : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "source kept " << source_kept << ", target kept " << target_kept);
            auto source = make(source_kept, "abcd");
            auto target = make(target_kept, "xy");

            target = std::move(source);
            EXPECT_EQ(count(target), 4);
            EXPECT_EQ(count(source), 2);

            auto moved = Streaming{std::move(target)};
            EXPECT_EQ(count(moved), 4);
            EXPECT_FALSE(target.IsValid());

            auto other = std::pmr::unsynchronized_pool_resource{};
            auto elsewhere = Streaming{&other};
            elsewhere = std::move(moved);
            EXPECT_EQ(count(elsewhere), 4);
            EXPECT_EQ(count(moved), 4);
            EXPECT_EQ(count(*std::make_unique<Streaming>(elsewhere, std::pmr::get_default_resource())), 4);
        }
    }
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
} // namespace crypto_hasher_hasher_tests
} // namespace
} // namespace kessal::crypto::hasher
