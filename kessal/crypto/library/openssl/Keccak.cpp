#include "kessal/crypto/library/openssl/Keccak.hpp"

#include <cryptopp/hmac.h>
#include <cryptopp/keccak.h>

#include <source_location>

#include "kessal/core/Writer.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::crypto::library::openssl
{
struct Keccak::State
{
    CryptoPP::Keccak_256 hash_{};
};

Keccak::Keccak(allocator_type alloc) noexcept
    : hasher::internal::Streaming(alloc)
    , state_(std::make_unique<State>())
{}

Keccak::Keccak(const Keccak& rhs, allocator_type alloc) noexcept
    : hasher::internal::Streaming(alloc)
    , state_(std::make_unique<State>(*rhs.state_))
{}

auto Keccak::HMAC(std::string_view key, std::string_view data, Writer&& output) noexcept -> bool
{
    try {
        constexpr auto size = std::size_t{CryptoPP::Keccak_256::DIGESTSIZE};
        auto mac = CryptoPP::HMAC<CryptoPP::Keccak_256>{reinterpret_cast<const CryptoPP::byte*>(key.data()),
                                                        key.size()};
        mac.Update(reinterpret_cast<const CryptoPP::byte*>(data.data()), data.size());
        auto buf = output.Reserve(size);

        if (false == buf.IsValid(size)) { return false; }

        mac.Final(reinterpret_cast<CryptoPP::byte*>(buf.data()));

        return true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Keccak::clone(allocator_type alloc) const noexcept -> Pointer
{
    try {
        return Pointer{util::pmr::construct<Keccak>(alloc, *this)};
    } catch (...) {
        return {};
    }
}

auto Keccak::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Keccak::operator()(std::string_view input) noexcept -> bool
{
    state_->hash_.Update(reinterpret_cast<const CryptoPP::byte*>(input.data()), input.size());

    return true;
}

auto Keccak::operator()(Writer&& output) noexcept -> bool
{
    constexpr auto size = std::size_t{CryptoPP::Keccak_256::DIGESTSIZE};
    auto buf = output.Reserve(size);

    if (false == buf.IsValid(size)) {
        state_->hash_.Restart();

        return false;
    }

    // Final() also restarts the hash.
    state_->hash_.Final(reinterpret_cast<CryptoPP::byte*>(buf.data()));

    return true;
}

auto Keccak::Reset(std::optional<std::string_view>) noexcept -> bool
{
    state_->hash_.Restart();

    return true;
}

Keccak::~Keccak() = default;
} // namespace kessal::crypto::library::openssl
