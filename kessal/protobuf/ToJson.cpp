#include "kessal/protobuf/ToJson.hpp"

#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include <exception>

#include "kessal/core/ProtobufJson.hpp"

namespace kessal::protobuf
{
auto to_json(const google::protobuf::Message& record) noexcept -> std::string
{
    auto out = std::string{};

    try {
        // The status only says whether printing finished; the caller gets the text either way.
        [[maybe_unused]] const auto status =
            google::protobuf::util::MessageToJsonString(record, &out, protobuf_json_options());
    } catch (const std::exception&) {
        // Out of memory while printing: keep what was printed.
    }

    return out;
}
} // namespace kessal::protobuf
