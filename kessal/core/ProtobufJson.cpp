#include "kessal/core/ProtobufJson.hpp"

#include <google/protobuf/util/json_util.h>

namespace kessal
{
auto protobuf_json_options() noexcept -> const google::protobuf::util::JsonPrintOptions&
{
    static const auto options = [] {
        auto out = google::protobuf::util::JsonPrintOptions{};
        out.add_whitespace = true;
        out.always_print_primitive_fields = true;
        out.always_print_enums_as_ints = false;
        out.preserve_proto_field_names = true;

        return out;
    }();

    return options;
}
} // namespace kessal
