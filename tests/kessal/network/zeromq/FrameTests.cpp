#include <gtest/gtest.h>
#include <sodium.h>

#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/network/zeromq/Envelope.hpp"
#include "kessal/network/zeromq/Frame.factory.hpp"
#include "kessal/network/zeromq/Frame.hpp"
#include "kessal/util/WorkType.hpp"

namespace
{
namespace network_zeromq_frame_tests
{
using kessal::network::zeromq::Envelope;
using kessal::network::zeromq::Frame;

auto frame(std::string_view text) -> Frame
{
    return Frame{text.data(), text.size()};
}

auto envelope(std::vector<std::string> texts) -> Envelope
{
    auto frames = std::vector<Frame>{};

    for (const auto& text : texts) {
        frames.emplace_back(frame(text));
    }

    return Envelope{std::span<Frame>{frames}};
}

TEST(ZMQFrame, ReadsValuesOfExactlyTheirSizeOnly)
{
    const auto type = std::uint16_t{0x0102};
    const auto two = Frame{&type, sizeof(type)};
    EXPECT_EQ(two.as<std::uint16_t>(), 0x0102);
    EXPECT_EQ(two.Bytes(), std::string_view("\x02\x01", 2));

    const auto three = frame("abc");

    try {
        [[maybe_unused]] const auto value = three.as<kessal::util::WorkType>();
        FAIL() << "a 3-byte frame read as a work type";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid frame size: 3 expected: 2");
    }

    EXPECT_THROW([[maybe_unused]] auto v = Frame{}.as<std::int64_t>(), std::runtime_error);
}

TEST(ZMQFrame, CopiesAreDeepAndMovesLeaveAnEmptyFrame)
{
    auto a = frame("hello");
    auto b = Frame{a};
    static_cast<char*>(b.data())[0] = 'j';
    EXPECT_EQ(a.Bytes(), "hello");
    EXPECT_EQ(b.Bytes(), "jello");

    auto c = Frame{std::move(a)};
    EXPECT_EQ(c.Bytes(), "hello");
    EXPECT_EQ(a.size(), 0u);

    b = std::move(c); // exchanges
    EXPECT_EQ(b.Bytes(), "hello");
    EXPECT_EQ(c.Bytes(), "jello");

    EXPECT_EQ(Frame(nullptr, 5).size(), 0u);
    EXPECT_EQ(kessal::factory::ZMQFrame(7).size(), 7u);
}

TEST(ZMQFrame, WriteIntoReplacesTheContent)
{
    auto f = frame("old content");
    auto buffer = f.WriteInto().Reserve(3);
    ASSERT_TRUE(buffer.IsValid(3));
    std::memcpy(buffer.data(), "new", 3);
    EXPECT_EQ(f.Bytes(), "new");
}

TEST(ZMQFrame, OrdersAsUnsignedBytesShorterFirst)
{
    EXPECT_EQ(frame("ab"), frame("ab"));
    EXPECT_LT(frame("ab"), frame("abc"));
    EXPECT_LT(frame("\x7f"), frame("\x80"));
    EXPECT_GT(frame("b"), frame("abc"));
    EXPECT_EQ(kessal::network::zeromq::describe(std::vector<Frame>{frame("\x01\x02"), Frame{}}), "[0102][]");
    EXPECT_EQ(kessal::network::zeromq::describe(std::vector<Frame>{frame("\xff")}), "[ff]");
}

TEST(ZMQEnvelope, ComparesByCountThenFrames)
{
    EXPECT_LT(envelope({"b"}), envelope({"a", "a"}));
    EXPECT_LT(envelope({"ab"}), envelope({"abc"}));
    EXPECT_EQ(envelope({"a"}), envelope({"a"}));
    EXPECT_NE(envelope({"a"}), envelope({"a", ""}));
    EXPECT_FALSE(Envelope{}.IsValid());
    EXPECT_TRUE(envelope({"x"}).IsValid());
}

TEST(ZMQEnvelope, CopiesAndMovesAcrossMemoryResources)
{
    auto pool = std::pmr::monotonic_buffer_resource{};
    auto source = envelope({"id", "route"});
    auto copied = Envelope{source, &pool};
    EXPECT_EQ(copied, source);
    EXPECT_EQ(copied.get_allocator().resource(), &pool);

    auto moved = Envelope{std::move(copied), {}}; // other resource: copied, source emptied
    EXPECT_EQ(moved, source);
    EXPECT_EQ(moved.get_allocator().resource(), std::pmr::get_default_resource());

    auto assigned = Envelope{&pool};
    assigned = std::move(moved);
    EXPECT_EQ(assigned, source);
    EXPECT_EQ(assigned.get_allocator().resource(), &pool);
}

TEST(ZMQEnvelope, HashChainsOverFrameBoundaries)
{
    const auto hash = std::hash<Envelope>{};
    EXPECT_EQ(hash(envelope({"a", "b"})), hash(envelope({"a", "b"})));
    EXPECT_NE(hash(envelope({"ab"})), hash(envelope({"a", "b"})));
    EXPECT_NE(hash(envelope({"a", "b"})), hash(envelope({"b", "a"})));

    // An independent model: libsodium's SipHash chained by hand under the fixed starting key.
    const auto key = std::string{"envelope-hash-01"};
    const auto sip = [](std::string_view data, const std::string& k) {
        unsigned char out[crypto_shorthash_BYTES]{};
        crypto_shorthash(out, reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                         reinterpret_cast<const unsigned char*>(k.data()));
        auto value = std::uint64_t{};
        std::memcpy(&value, out, sizeof(value));
        return value;
    };
    EXPECT_EQ(hash(Envelope{}), sip("", key));
    EXPECT_EQ(hash(envelope({"alpha"})), sip("alpha", key));
    auto chained = key;
    const auto first = sip("alpha", key);
    std::memcpy(chained.data(), &first, sizeof(first));
    EXPECT_EQ(hash(envelope({"alpha", "beta"})), sip("beta", chained));

    auto table = std::unordered_set<Envelope>{};
    table.emplace(envelope({"peer-1"}));
    table.emplace(envelope({"peer-2"}));
    table.emplace(envelope({"peer-1"}));
    EXPECT_EQ(table.size(), 2u);
    EXPECT_TRUE(table.contains(envelope({"peer-2"})));
}
} // namespace network_zeromq_frame_tests
} // namespace
