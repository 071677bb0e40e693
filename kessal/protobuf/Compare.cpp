#include "kessal/protobuf/Compare.hpp"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message.h>

#include <exception>
#include <string>

#include "kessal/protobuf/Identifier.pb.h"

namespace kessal::protobuf
{
namespace
{
// The bytes write() and to_string() give for the record (deterministic), with no size limit; a record whose
// serialisation fails compares by whatever was written.
auto bytes_of(const google::protobuf::Message& record) noexcept(false) -> std::string
{
    auto out = std::string{};
    {
        auto string = google::protobuf::io::StringOutputStream{&out};
        auto stream = google::protobuf::io::CodedOutputStream{&string};
        stream.SetSerializationDeterministic(true);
        record.SerializePartialToCodedStream(&stream);
    }

    return out;
}
} // namespace

auto operator==(const google::protobuf::Message& lhs, const google::protobuf::Message& rhs) noexcept -> bool
{
    if (&lhs == &rhs) { return true; }

    try {
        return bytes_of(lhs) == bytes_of(rhs);
    } catch (const std::exception&) { // no memory for the copies: they cannot be shown equal
        return false;
    }
}

auto operator==(const Identifier& lhs, const Identifier& rhs) noexcept -> bool
{
    return lhs.hash() == rhs.hash();
}
} // namespace kessal::protobuf
