#include "kessal/crypto/asymmetric/key/HDPrivate.hpp"

#include <exception>
#include <source_location>

#include "kessal/api/crypto/Hash.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/hasher/Basic.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/System.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::asymmetric::internal::key
{
auto HD::CalculateFingerprint(const api::crypto::Hash& hash, std::string_view publicKey) noexcept
    -> Bip32Fingerprint
{
    constexpr auto compressed = std::size_t{33};

    if (compressed != publicKey.size()) {
        util::LogError()(std::source_location::current())("Invalid public key").Flush();

        return 0;
    }

    try {
        auto hasher = hash.HasherBasic(HashType::Bitcoin, util::alloc::Default{util::alloc::System()});
        auto digest = base::ByteArray{};

        if (false == hasher(publicKey, digest.WriteInto())) {
            util::LogError()(std::source_location::current())("Failed to calculate public key hash").Flush();

            return 0;
        }

        auto out = Bip32Fingerprint{0};

        if (false == digest.Extract(out)) {
            util::LogError()(std::source_location::current())("Failed to set output").Flush();

            return 0;
        }

        return out;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return 0;
    }
}
} // namespace kessal::crypto::asymmetric::internal::key

namespace kessal::crypto::asymmetric::key
{
HDPrivate::HDPrivate(allocator_type alloc) noexcept
    : asymmetric::KeyPrivate(alloc)
    , EllipticCurvePrivate(alloc)
{}

HDPrivate::HDPrivate(const HDPrivate&, allocator_type alloc) noexcept
    : HDPrivate(alloc)
{}

auto HDPrivate::Chaincode(const PasswordPrompt&) const noexcept -> std::string_view
{
    return {};
}

auto HDPrivate::ChildKey(Bip32Index, const PasswordPrompt&, allocator_type) const noexcept -> key::HD
{
    return key::HD{allocator_type{}};
}

auto HDPrivate::clone(allocator_type alloc) const noexcept -> asymmetric::KeyPrivate*
{
    return make_blank<HDPrivate>(alloc);
}

auto HDPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto HDPrivate::Xprv(const PasswordPrompt&, Writer&&) const noexcept -> bool
{
    return false;
}

auto HDPrivate::Xpub(const PasswordPrompt&, Writer&&) const noexcept -> bool
{
    return false;
}

HDPrivate::~HDPrivate() = default;
} // namespace kessal::crypto::asymmetric::key
