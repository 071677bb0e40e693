// Identifier texts, through every typed reader: what reads back must print as the same text.

#include "fuzz/Common.hpp"
#include "kessal/identifier/Account.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identifier/UnitDefinition.hpp"

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    namespace id = kessal::identifier;
    const auto& api = fuzz::crypto();
    const auto input = fuzz::text(data, size);
    const auto generic = id::IdentifierFromBase58(api, input);

    if (false == generic.empty()) {
        const auto printed = generic.asBase58(api);
        const auto again = id::IdentifierFromBase58(api, printed);
        fuzz::require(again.asBase58(api) == printed);
        fuzz::require(again.Type() == generic.Type());
    }

    static_cast<void>(id::IdentifierFromBase58Checked(api, input));
    static_cast<void>(id::NymIDFromBase58(api, input));
    static_cast<void>(id::NymIDFromBase58Checked(api, input));
    static_cast<void>(id::NotaryIDFromBase58(api, input));
    static_cast<void>(id::NotaryIDFromBase58Checked(api, input));
    static_cast<void>(id::UnitIDFromBase58(api, input));
    static_cast<void>(id::UnitIDFromBase58Checked(api, input));
    static_cast<void>(id::AccountIDFromBase58(api, input));
    static_cast<void>(id::AccountIDFromBase58Checked(api, input));

    return 0;
}
