#include "kessal/crypto/library/Sodium.hpp"

#include "kessal/core/Writer.hpp"
#include "kessal/crypto/library/SodiumPrivate.hpp"

namespace kessal::crypto::library
{
Sodium::Sodium(const api::Crypto& crypto, allocator_type alloc) noexcept
    : Allocated(alloc)
    , imp_(alloc.new_object<SodiumPrivate>(crypto))
{}

auto Sodium::CanHMAC() const noexcept -> std::span<const HashType>
{
    return imp_->CanHMAC();
}

auto Sodium::Decrypt(const protobuf::Ciphertext& ciphertext, const std::uint8_t* key, std::size_t keySize,
                     std::uint8_t* plaintext) const noexcept -> bool
{
    return imp_->Decrypt(ciphertext, key, keySize, plaintext);
}

auto Sodium::DefaultMode() const noexcept -> symmetric::Algorithm
{
    return imp_->DefaultMode();
}

auto Sodium::Derive(const std::uint8_t* input, std::size_t inputSize, const std::uint8_t* salt,
                    std::size_t saltSize, std::uint64_t operations, std::uint64_t memory,
                    std::uint64_t threads, symmetric::Source type, std::uint8_t* output,
                    std::size_t outputSize) const noexcept -> bool
{
    return imp_->Derive(input, inputSize, salt, saltSize, operations, memory, threads, type, output,
                        outputSize);
}

auto Sodium::Encrypt(const std::uint8_t* input, std::size_t inputSize, const std::uint8_t* key,
                     std::size_t keySize, protobuf::Ciphertext& ciphertext) const noexcept -> bool
{
    return imp_->Encrypt(input, inputSize, key, keySize, ciphertext);
}

auto Sodium::Generate(std::string_view input, std::string_view salt, std::uint64_t N, std::uint32_t r,
                      std::uint32_t p, std::size_t bytes, Writer&& output) const noexcept -> bool
{
    return imp_->Generate(input, salt, N, r, p, bytes, std::move(output));
}

auto Sodium::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Sodium::HasherBasic(HashType type) const noexcept -> hasher::Basic
{
    return imp_->HasherBasic(type);
}

auto Sodium::HasherBasic(HashType type, std::string_view key) const noexcept -> hasher::Basic
{
    return imp_->HasherBasic(type, key);
}

auto Sodium::HMAC(HashType type, std::string_view key, std::string_view data, Writer&& digest) const noexcept
    -> bool
{
    return imp_->HMAC(type, key, data, std::move(digest));
}

auto Sodium::Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void
{
    imp_->Init(factory);
}

auto Sodium::InternalUtil() const noexcept -> const api::crypto::internal::Util&
{
    return *imp_;
}

auto Sodium::InternalUtil() noexcept -> api::crypto::internal::Util&
{
    return *imp_;
}

auto Sodium::IvSize(symmetric::Algorithm mode) const noexcept -> std::size_t
{
    return imp_->IvSize(mode);
}

auto Sodium::KeySize(symmetric::Algorithm mode) const noexcept -> std::size_t
{
    return imp_->KeySize(mode);
}

auto Sodium::ProviderName() const noexcept -> std::string_view
{
    return "libsodium";
}

auto Sodium::PubkeyAdd(std::string_view publicKey, std::string_view scalar, Writer&& result) const noexcept
    -> bool
{
    return imp_->PubkeyAdd(publicKey, scalar, std::move(result));
}

auto Sodium::RandomKeypair(Writer&& privateKey, Writer&& publicKey, Writer&& params) const noexcept -> bool
{
    return imp_->RandomKeypair(std::move(privateKey), std::move(publicKey), std::move(params));
}

auto Sodium::RandomKeypair(Writer&& privateKey, Writer&& publicKey, asymmetric::Role role,
                           Writer&& params) const noexcept -> bool
{
    return imp_->RandomKeypair(std::move(privateKey), std::move(publicKey), role, std::move(params));
}

auto Sodium::RandomKeypair(Writer&& privateKey, Writer&& publicKey, const Parameters& options,
                           Writer&& params) const noexcept -> bool
{
    return imp_->RandomKeypair(std::move(privateKey), std::move(publicKey), options, std::move(params));
}

auto Sodium::RandomKeypair(Writer&& privateKey, Writer&& publicKey, asymmetric::Role role,
                           const Parameters& options, Writer&& params) const noexcept -> bool
{
    return imp_->RandomKeypair(std::move(privateKey), std::move(publicKey), role, options, std::move(params));
}

auto Sodium::RandomizeMemory(void* destination, std::size_t size) const noexcept -> bool
{
    return imp_->RandomizeMemory(destination, size);
}

auto Sodium::SaltSize(symmetric::Source type) const noexcept -> std::size_t
{
    return imp_->SaltSize(type);
}

auto Sodium::ScalarAdd(std::string_view lhs, std::string_view rhs, Writer&& result) const noexcept -> bool
{
    return imp_->ScalarAdd(lhs, rhs, std::move(result));
}

auto Sodium::ScalarMultiplyBase(std::string_view scalar, Writer&& result) const noexcept -> bool
{
    return imp_->ScalarMultiplyBase(scalar, std::move(result));
}

auto Sodium::SeedToCurveKey(std::string_view seed, Writer&& privateKey, Writer&& publicKey) const noexcept
    -> bool
{
    return imp_->SeedToCurveKey(seed, std::move(privateKey), std::move(publicKey));
}

auto Sodium::SharedSecret(std::string_view publicKey, std::string_view privateKey, SecretStyle style,
                          base::Secret& secret) const noexcept -> bool
{
    return imp_->SharedSecret(publicKey, privateKey, style, secret);
}

auto Sodium::Sign(std::string_view plaintext, std::string_view key, HashType hash,
                  Writer&& signature) const noexcept -> bool
{
    return imp_->Sign(plaintext, key, hash, std::move(signature));
}

auto Sodium::SignContract(const api::Session& api, const vqx::String& contract, std::string_view key,
                          HashType hash, Signature& output) const noexcept -> bool
{
    return imp_->SignContract(api, contract, key, hash, output);
}

auto Sodium::SignDER(std::string_view plaintext, std::string_view key, HashType hash,
                     Writer&& signature) const noexcept -> bool
{
    return imp_->SignDER(plaintext, key, hash, std::move(signature));
}

auto Sodium::SupportedBasic() const noexcept -> std::span<const HashType>
{
    return imp_->SupportedBasic();
}

auto Sodium::SupportedBasicKeyed() const noexcept -> std::span<const HashType>
{
    return imp_->SupportedBasicKeyed();
}

auto Sodium::TagSize(symmetric::Algorithm mode) const noexcept -> std::size_t
{
    return imp_->TagSize(mode);
}

auto Sodium::Verify(std::string_view plaintext, std::string_view key, std::string_view signature,
                    HashType hash) const noexcept -> bool
{
    return imp_->Verify(plaintext, key, signature, hash);
}

auto Sodium::VerifyContractSignature(const api::Session& api, const vqx::String& contract,
                                     std::string_view key, const Signature& signature,
                                     HashType hash) const noexcept -> bool
{
    return imp_->VerifyContractSignature(api, contract, key, signature, hash);
}

Sodium::~Sodium() = default;
} // namespace kessal::crypto::library
