#include "kessal/crypto/SymmetricProvider.hpp"

namespace kessal::crypto
{
auto SymmetricProvider::Decrypt(const protobuf::Ciphertext&, const std::uint8_t*, std::size_t,
                                std::uint8_t*) const noexcept -> bool
{
    return false;
}

auto SymmetricProvider::DefaultMode() const noexcept -> symmetric::Algorithm
{
    return symmetric::Algorithm::Error;
}

auto SymmetricProvider::Derive(const std::uint8_t*, std::size_t, const std::uint8_t*, std::size_t,
                               std::uint64_t, std::uint64_t, std::uint64_t, symmetric::Source, std::uint8_t*,
                               std::size_t) const noexcept -> bool
{
    return false;
}

auto SymmetricProvider::Encrypt(const std::uint8_t*, std::size_t, const std::uint8_t*, std::size_t,
                                protobuf::Ciphertext&) const noexcept -> bool
{
    return false;
}

auto SymmetricProvider::IvSize(symmetric::Algorithm) const noexcept -> std::size_t
{
    return 0u;
}

auto SymmetricProvider::KeySize(symmetric::Algorithm) const noexcept -> std::size_t
{
    return 0u;
}

auto SymmetricProvider::SaltSize(symmetric::Source) const noexcept -> std::size_t
{
    return 0u;
}

auto SymmetricProvider::TagSize(symmetric::Algorithm) const noexcept -> std::size_t
{
    return 0u;
}
} // namespace kessal::crypto
