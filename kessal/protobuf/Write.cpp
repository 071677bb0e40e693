#include "kessal/protobuf/Write.hpp"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message.h>

#include <exception>
#include <utility>

#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

namespace kessal::protobuf
{
namespace
{
// `size` is what ByteSizeLong() has just returned, which also cached the size of every nested record.
auto write_exactly(const google::protobuf::Message& record, std::size_t size, Writer&& out) noexcept -> bool
{
    auto buffer = out.Reserve(size);

    if (false == buffer.IsValid(size)) { return false; }

    const auto length = static_cast<int>(size);
    auto array = google::protobuf::io::ArrayOutputStream{buffer.data(), length};
    auto stream = google::protobuf::io::CodedOutputStream{&array};
    // Identifiers and signatures are hashes over these bytes: they must never depend on a runtime default.
    stream.SetSerializationDeterministic(true);
    record.SerializeWithCachedSizes(&stream);
    stream.Trim();

    return (false == stream.HadError()) && (length == stream.ByteCount());
}
} // namespace

auto write(const google::protobuf::Message& record, Writer&& out) noexcept -> bool
{
    const auto size = record.ByteSizeLong();

    if (size > max_record_size) { return false; }

    return write_exactly(record, size, std::move(out));
}

auto to_string(const google::protobuf::Message& record) noexcept -> std::string
{
    try {
        const auto size = record.ByteSizeLong();

        if (size > max_record_size) { return {}; }

        auto out = std::string{};

        if (false == write_exactly(record, size, util::writer(out))) { return {}; }

        return out;
    } catch (const std::exception&) { // no memory for the string
        return {};
    }
}
} // namespace kessal::protobuf
