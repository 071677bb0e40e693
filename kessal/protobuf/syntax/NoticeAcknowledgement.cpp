// Checkers of NoticeAcknowledgement records: the answer to a notice of a pending bailment.
#include "kessal/protobuf/NoticeAcknowledgement.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
// The flag must be set: false is a refusal, not a missing answer.
auto version_1(const NoticeAcknowledgement& input, const util::Logger& log) noexcept -> bool
{
    return Rules{input, log}.required("ack/nack", input.has_ack());
}

KESSAL_SYNTAX_FORWARD(2, 4, 1, NoticeAcknowledgement)

KESSAL_SYNTAX_UNDEFINED(5, 20, NoticeAcknowledgement)
} // namespace kessal::protobuf::syntax
