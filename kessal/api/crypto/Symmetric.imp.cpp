#include "kessal/api/crypto/Symmetric.imp.hpp"

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Session.internal.hpp"
#include "kessal/api/crypto/Symmetric.factory.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/api/session/Factory.internal.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/SymmetricProvider.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/Factory.hpp"
#include "kessal/protobuf/SymmetricKey.pb.h"

namespace kessal::api::crypto::imp
{
using kessal::crypto::symmetric::Algorithm;
using kessal::crypto::symmetric::Source;
using SymmetricKey = kessal::crypto::symmetric::Key;

namespace
{
constexpr auto default_mode_ = Algorithm::ChaCha20Poly1305;
constexpr auto default_source_ = Source::Argon2i;
} // namespace

Symmetric::Symmetric(const api::internal::Session& api) noexcept
    : api_(api)
{}

auto Symmetric::IvSize(Algorithm mode) const noexcept -> std::size_t
{
    return api_.Crypto().Internal().SymmetricProvider(mode).IvSize(mode);
}

auto Symmetric::Key(Algorithm mode, const PasswordPrompt& reason, allocator_type alloc) const noexcept
    -> SymmetricKey
{
    const auto& engine = api_.Crypto().Internal().SymmetricProvider(mode);

    return api_.Factory().Internal().SymmetricKey(engine, mode, reason, alloc);
}

auto Symmetric::Key(const PasswordPrompt& reason, allocator_type alloc) const noexcept -> SymmetricKey
{
    return Key(default_mode_, reason, alloc);
}

auto Symmetric::Key(std::string_view serializedCiphertext, Algorithm mode,
                    allocator_type alloc) const noexcept -> SymmetricKey
{
    const auto ciphertext =
        protobuf::Factory<protobuf::Ciphertext>(serializedCiphertext.data(), serializedCiphertext.size());

    return Key(ciphertext.key(), mode, alloc);
}

auto Symmetric::Key(const base::Secret& seed, Algorithm mode, Source type, std::uint64_t operations,
                    std::uint64_t difficulty, allocator_type alloc) const noexcept -> SymmetricKey
{
    const auto& engine = api_.Crypto().Internal().SymmetricProvider(mode);

    return api_.Factory().Internal().SymmetricKey(engine, seed, operations, difficulty, engine.KeySize(mode),
                                                  type, alloc);
}

auto Symmetric::Key(const base::Secret& seed, Source type, std::uint64_t operations, std::uint64_t difficulty,
                    allocator_type alloc) const noexcept -> SymmetricKey
{
    return Key(seed, default_mode_, type, operations, difficulty, alloc);
}

auto Symmetric::Key(const base::Secret& seed, Algorithm mode, std::uint64_t operations,
                    std::uint64_t difficulty, allocator_type alloc) const noexcept -> SymmetricKey
{
    return Key(seed, mode, default_source_, operations, difficulty, alloc);
}

auto Symmetric::Key(const base::Secret& seed, std::uint64_t operations, std::uint64_t difficulty,
                    allocator_type alloc) const noexcept -> SymmetricKey
{
    return Key(seed, default_mode_, default_source_, operations, difficulty, alloc);
}

auto Symmetric::Key(const base::Secret& seed, std::string_view salt, std::uint64_t operations,
                    std::uint64_t difficulty, std::uint64_t parallel, std::size_t bytes, Source type,
                    allocator_type alloc) const noexcept -> SymmetricKey
{
    // Chosen by key source: the caller asks for a derivation, not for a cipher.
    const auto& engine = api_.Crypto().Internal().SymmetricProvider(type);

    return api_.Factory().Internal().SymmetricKey(engine, seed, salt, operations, difficulty, parallel, bytes,
                                                  type, alloc);
}

auto Symmetric::Key(const protobuf::SymmetricKey& serialized, Algorithm mode,
                    allocator_type alloc) const noexcept -> SymmetricKey
{
    const auto& engine = api_.Crypto().Internal().SymmetricProvider(mode);

    return api_.Factory().Internal().SymmetricKey(engine, serialized, alloc);
}
} // namespace kessal::api::crypto::imp

namespace kessal::factory
{
auto Symmetric(const api::internal::Session& api) noexcept -> std::unique_ptr<api::crypto::Symmetric>
{
    return std::make_unique<api::crypto::imp::Symmetric>(api);
}
} // namespace kessal::factory
