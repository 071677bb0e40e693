#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory_resource>
#include <string>
#include <vector>

#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/base/SecretPrivate.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/alloc/Secure.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace
{
namespace base_secret_tests
{
using kessal::base::Secret;
using Mode = kessal::base::Secret::Mode;

auto stored(const Secret& secret) -> std::string
{
    const auto bytes = secret.get();

    return std::string{reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Records, for every block given back, whether it was all zeros when it came back.
class WipeCheckingResource final : public std::pmr::memory_resource
{
public:
    std::vector<bool> released_wiped_{};
    const void* holder_{nullptr}; // the store object itself, whose release is not a byte block

private:
    auto do_allocate(std::size_t bytes, std::size_t alignment) -> void* final
    {
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    auto do_deallocate(void* p, std::size_t bytes, std::size_t alignment) -> void final
    {
        const auto* begin = static_cast<const unsigned char*>(p);

        if (p != holder_) {
            released_wiped_.push_back(std::all_of(begin, begin + bytes, [](auto c) { return 0u == c; }));
        }
        std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
    }
    auto do_is_equal(const std::pmr::memory_resource& other) const noexcept -> bool final
    {
        return this == &other;
    }
};

TEST(Secret, TextAndBinaryModes)
{
    const struct
    {
        std::string_view bytes;
        bool binary;
        std::size_t size;
        std::string stored;
        bool empty;
        bool null;
    } cases[] = {
        {"abc", false, 3u, std::string{"abc\0", 4u}, false, false},
        {"abc", true, 3u, "abc", false, false},
        {"", false, 0u, std::string{"\0", 1u}, false, true},
        {"", true, 0u, "", true, true},
        {std::string_view{"\0\0", 2u}, true, 2u, std::string{"\0\0", 2u}, false, true},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.bytes} + (c.binary ? " binary" : " text"));
        const auto secret = kessal::factory::Secret(c.bytes, c.binary);
        EXPECT_EQ(secret.GetMode(), c.binary ? Mode::Binary : Mode::Text);
        EXPECT_EQ(secret.size(), c.size);
        EXPECT_EQ(stored(secret), c.stored);
        EXPECT_EQ(secret.Bytes(), c.bytes);
        EXPECT_EQ(secret.empty(), c.empty);
        EXPECT_EQ(secret.IsNull(), c.null);
    }

    const auto text = kessal::factory::Secret("abc", false);
    EXPECT_EQ(text.asHex(), "616263");
    EXPECT_EQ(text, kessal::base::ByteArray{std::string_view{"abc"}}); // the terminator never counts
    auto last = std::uint8_t{0xee};
    EXPECT_FALSE(text.Extract(last, 3u)); // nor can it be read

    const auto zeros = kessal::factory::Secret(16u);
    EXPECT_EQ(zeros.GetMode(), Mode::Binary);
    EXPECT_EQ(zeros.size(), 16u);
    EXPECT_TRUE(zeros.IsNull());

    EXPECT_TRUE(Secret::Blank(Mode::Binary).empty());
    EXPECT_FALSE(Secret::Blank(Mode::Text).empty());
    EXPECT_EQ(Secret::Blank(Mode::Text).size(), 0u);
}

TEST(Secret, AssignmentSwitchesMode)
{
    auto secret = kessal::factory::Secret(8u);
    EXPECT_TRUE(secret.AssignText("hi"));
    EXPECT_EQ(secret.GetMode(), Mode::Text);
    EXPECT_EQ(secret.size(), 2u);
    EXPECT_EQ(stored(secret), std::string("hi\0", 3u));

    EXPECT_TRUE(secret.Assign(std::string_view{"wxyz"}));
    EXPECT_EQ(secret.GetMode(), Mode::Binary);
    EXPECT_EQ(secret.size(), 4u);

    // Assigning part of itself reads the bytes before the store is replaced.
    EXPECT_TRUE(secret.Assign(static_cast<const char*>(secret.data()) + 1, 2u));
    EXPECT_EQ(secret.Bytes(), "xy");

    auto copy = Secret{secret};
    EXPECT_EQ(copy, secret);
    copy = kessal::factory::Secret("pass", false);
    EXPECT_EQ(copy.GetMode(), Mode::Text);
    EXPECT_EQ(copy.Bytes(), "pass");

    auto moved = Secret{std::move(copy)};
    EXPECT_EQ(moved.Bytes(), "pass");
    copy = std::move(moved); // a moved-from secret may be the target of a move assignment
    EXPECT_EQ(copy.Bytes(), "pass");

    // An emptied text store holds no terminator and reads as an empty text.
    copy.clear();
    EXPECT_EQ(copy.size(), 0u);
    EXPECT_TRUE(copy.Bytes().empty());
}

TEST(Secret, LivesInLockedMemory)
{
    const auto* secure = kessal::util::alloc::Secure::get();
    const auto secret = kessal::factory::Secret("seed words", false);
    const auto copy = Secret{secret};
    auto assigned = kessal::factory::Secret(1u);
    assigned = secret;

    EXPECT_EQ(secret.get_allocator().resource(), secure);
    EXPECT_EQ(copy.get_allocator().resource(), secure);
    EXPECT_EQ(assigned.get_allocator().resource(), secure);
    EXPECT_EQ(Secret::Blank(Mode::Binary).get_allocator().resource(), secure);
}

TEST(Secret, BytesAreWipedBeforeTheirMemoryIsReleased)
{
    auto resource = WipeCheckingResource{};
    {
        auto* imp = kessal::util::pmr::construct<kessal::base::SecretPrivate>(&resource, Mode::Binary);
        resource.holder_ = imp;
        auto secret = Secret{std::unique_ptr<kessal::base::SecretPrivate, kessal::util::pmr::Deleter>{imp}};
        secret.Assign(std::string_view{"0123456789abcdef"});
        const auto* held = static_cast<const unsigned char*>(secret.data());

        secret.clear(); // the store keeps its memory; its bytes are zero
        EXPECT_TRUE(std::all_of(held, held + 16, [](auto c) { return 0u == c; }));

        secret.Assign(std::string_view{"0123456789abcdef"});
        secret.resize(4u);
        EXPECT_TRUE(std::all_of(held, held + 16, [](auto c) { return 0u == c; }));

        secret.Assign(std::string_view{"0123456789abcdef"});
        secret.Assign(std::string(64u, 'k')); // outgrows the store: the old block goes back
        secret.AssignText(std::string(200u, 't'));
    }

    ASSERT_FALSE(resource.released_wiped_.empty());

    for (auto i = 0u; i < resource.released_wiped_.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(resource.released_wiped_[i]);
    }
}

TEST(Secret, WriterFillsWithZero)
{
    auto binary = kessal::factory::Secret("old", true);
    {
        auto writer = binary.WriteInto();
        ASSERT_TRUE(writer.Reserve(5u).IsValid(5u));
    }
    EXPECT_EQ(stored(binary), std::string(5u, '\0'));

    auto text = kessal::factory::Secret(2u);
    {
        auto writer = text.WriteInto(Mode::Text);
        auto buffer = writer.Reserve(5u);
        ASSERT_TRUE(buffer.IsValid(5u));
        EXPECT_EQ(text.GetMode(), Mode::Text);
        EXPECT_EQ(text.size(), 5u);
        EXPECT_EQ(stored(text), std::string(6u, '\0'));

        std::fill_n(buffer.data(), 5u, std::byte{'p'});
        EXPECT_TRUE(writer.Truncate(3u));
    }
    EXPECT_EQ(stored(text), std::string("ppp\0", 4u));
    EXPECT_EQ(text.Bytes(), "ppp");
}
} // namespace base_secret_tests
} // namespace
