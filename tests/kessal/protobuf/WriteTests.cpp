#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/Write.hpp"
#include "kessal/util/Bytes.hpp"

namespace
{
namespace protobuf_write_tests
{
namespace kp = kessal::protobuf;

// A record that only reports a size, so that the limit can be checked without 2 GiB of memory.
class SizedRecord final : public google::protobuf::Message
{
public:
    explicit SizedRecord(std::size_t size) noexcept
        : size_(size)
    {}

    auto ByteSizeLong() const -> std::size_t final { return size_; }
    auto GetCachedSize() const -> int final { return 0; }
    auto New(google::protobuf::Arena*) const -> google::protobuf::Message* final { return nullptr; }

protected:
    auto GetMetadata() const -> google::protobuf::Metadata final { return {}; }

private:
    std::size_t size_;
};

// A writer that records what it is asked to reserve and hands out `room`, or an empty buffer without it.
struct RecordingWriter
{
    std::vector<std::size_t> requests{};
    std::optional<std::string> room{};

    auto make() -> kessal::Writer
    {
        return {[this](std::size_t n) -> kessal::WriteBuffer {
                    requests.push_back(n);

                    if (false == room.has_value()) { return {}; }

                    room->resize(n);

                    return std::span<std::byte>{reinterpret_cast<std::byte*>(room->data()), room->size()};
                },
                {},
                {}};
    }
};

auto version_only(std::uint32_t version) -> kp::Identifier
{
    auto out = kp::Identifier{};
    out.set_version(version);

    return out;
}

TEST(RecordWrite, VersionOnlyRecordIsTwoBytes)
{
    auto out = std::string{};

    EXPECT_TRUE(kp::write(version_only(1), kessal::util::writer(out)));
    EXPECT_EQ(out, std::string("\x08\x01", 2));
    EXPECT_EQ(kp::to_string(version_only(1)), std::string("\x08\x01", 2));
    // an explicit 0 is present and written
    EXPECT_EQ(kp::to_string(version_only(0)), std::string("\x08\x00", 2));
}

TEST(RecordWrite, RecordWithNothingSetWritesNothing)
{
    auto writer = RecordingWriter{};
    writer.room.emplace();

    // no buffer is valid for 0 bytes
    EXPECT_FALSE(kp::write(kp::Identifier{}, writer.make()));
    EXPECT_EQ(kp::to_string(kp::Identifier{}), "");
}

TEST(RecordWrite, ReservesTheExactSizeOnce)
{
    auto nym = kp::Nym{};
    nym.set_version(6);
    nym.set_revision(5);
    nym.mutable_id()->set_hash(std::string(32, '\x5a'));
    auto& signature = *nym.mutable_signature();
    signature.set_version(1);
    signature.mutable_credentialid()->set_hash("credential");
    signature.set_signature(std::string(64, '\x01'));
    auto expected = std::string{};
    ASSERT_TRUE(nym.SerializeToString(&expected));

    auto writer = RecordingWriter{};
    writer.room.emplace();
    auto out = writer.make();

    EXPECT_TRUE(kp::write(nym, std::move(out)));
    EXPECT_EQ(writer.requests, std::vector<std::size_t>{expected.size()});
    EXPECT_EQ(writer.room, expected);
    EXPECT_EQ(kp::to_string(nym), expected);
    // a writer reserves only once
    EXPECT_FALSE(kp::write(nym, std::move(out)));
    EXPECT_EQ(writer.requests.size(), 1u);
}

// The limit is 2^31 - 1 bytes. The double only reports its size, and the writer hands out no memory, so the
// test allocates nothing: below the limit the exact size is requested from the writer (and refused by it);
// at the limit the writer is never asked.
TEST(RecordWrite, RecordsOf2GiBOrMoreAreRefusedBeforeReserving)
{
    const struct
    {
        std::size_t size;
        std::vector<std::size_t> requests;
    } cases[] = {
        {2147483647u, {2147483647u}},
        {2147483648u, {}},
        {std::size_t(-1), {}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        auto writer = RecordingWriter{};
        EXPECT_FALSE(kp::write(SizedRecord{c.size}, writer.make()));
        EXPECT_EQ(writer.requests, c.requests);
    }

    EXPECT_EQ(kp::to_string(SizedRecord{2147483648u}), "");
}
} // namespace protobuf_write_tests
} // namespace
