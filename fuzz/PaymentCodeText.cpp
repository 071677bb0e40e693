// Payment-code texts: a code that reads as valid prints as a text that reads back to the same code.

#include "fuzz/Common.hpp"
#include "kessal/core/crypto/PaymentCode.factory.hpp"
#include "kessal/core/crypto/PaymentCode.hpp"
#include "tests/support/session/Session.hpp"

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    const auto& api = fuzz::session().Self();
    const auto code = kessal::factory::PaymentCode(api, fuzz::text(data, size));

    if (code.Valid()) {
        const auto again = kessal::factory::PaymentCode(api, code.asBase58());
        fuzz::require(again.Valid());
        fuzz::require(again == code);
    }

    return 0;
}
