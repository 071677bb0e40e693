#include "kessal/blockchain/Identifiers.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "kessal/base/Amount.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/blockchain/Hash.hpp"
#include "kessal/blockchain/Types.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/display/Definition.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identifier/UnitDefinition.hpp"
#include "kessal/util/Bytes.hpp"

namespace kessal::blockchain
{
namespace
{
auto preimage(std::string_view prefix, type::Type chain) -> std::string
{
    auto out = std::string{prefix};
    const auto number = static_cast<std::uint32_t>(chain);

    for (auto i = 0u; i < 4u; ++i) {
        out.push_back(static_cast<char>(number >> (8u * i)));
    }

    return out;
}

template <typename Id>
struct Map
{
    std::map<type::Type, Id> forward_{};
    std::map<Id, type::Type> reverse_{};

    template <typename Derive>
    Map(std::string_view prefix, Derive derive)
    {
        for (const auto chain : defined_chains()) {
            auto id = derive(preimage(prefix, chain));
            reverse_.emplace(id, chain);
            forward_.emplace(chain, std::move(id));
        }
    }

    auto get(type::Type chain) const noexcept -> const Id&
    {
        const auto it = forward_.find(chain);

        return (forward_.end() == it) ? Id::Null() : it->second;
    }

    auto chain(const Id& id) const noexcept -> type::Type
    {
        const auto it = reverse_.find(id);

        return (reverse_.end() == it) ? type::Type::UnknownBlockchain : it->second;
    }
};

auto issuers() -> const Map<identifier::Nym>&
{
    static const auto map = Map<identifier::Nym>{
        "blockchain-issuer-", [](std::string_view in) { return identifier::NymIDFromPreimage(in); }};

    return map;
}

auto notaries() -> const Map<identifier::Notary>&
{
    static const auto map = Map<identifier::Notary>{
        "blockchain-notary-", [](std::string_view in) { return identifier::NotaryIDFromPreimage(in); }};

    return map;
}

auto units() -> const Map<identifier::UnitDefinition>&
{
    static const auto map = Map<identifier::UnitDefinition>{
        "blockchain-unit-", [](std::string_view in) { return identifier::UnitIDFromPreimage(in); }};

    return map;
}
} // namespace

auto get_issuer(const api::Session&, type::Type chain) noexcept -> const identifier::Nym&
{
    return issuers().get(chain);
}

auto get_notary(const api::Session&, type::Type chain) noexcept -> const identifier::Notary&
{
    return notaries().get(chain);
}

auto get_unit(const api::Session&, type::Type chain) noexcept -> const identifier::UnitDefinition&
{
    return units().get(chain);
}

auto get_chain(const api::Session&, const identifier::Nym& id) noexcept -> type::Type
{
    return issuers().chain(id);
}

auto get_chain(const api::Session&, const identifier::Notary& id) noexcept -> type::Type
{
    return notaries().chain(id);
}

auto get_chain(const api::Session&, const identifier::UnitDefinition& id) noexcept -> type::Type
{
    return units().chain(id);
}

auto hash_to_number(const Hash& hash) noexcept(false) -> std::string
{
    return hash.asAmount().asHex(32u);
}

auto number_to_hash(const util::HexType&, std::string_view hex, Writer&& output) noexcept -> bool
{
    try {
        auto bytes = base::ByteArray{};

        if (false == bytes.DecodeHex(hex)) { return false; }

        auto reversed = std::string{bytes.Bytes()};
        std::reverse(reversed.begin(), reversed.end());

        return util::copy(reversed, std::move(output));
    } catch (...) {
        return false;
    }
}
} // namespace kessal::blockchain

namespace kessal::blockchain::internal
{
auto Format(type::Type chain, const base::Amount& amount) noexcept(false) -> std::string
{
    return GetDefinition(chain).Format(amount);
}
} // namespace kessal::blockchain::internal
