#pragma once

#include <memory>

namespace kessal::base
{
class ByteArray;
} // namespace kessal::base

namespace kessal::crypto
{
class Parameters;
} // namespace kessal::crypto

namespace kessal::crypto::key
{
class Keypair;
} // namespace kessal::crypto::key

namespace kessal::protobuf
{
class ContactData;
class VerificationSet;
} // namespace kessal::protobuf

namespace kessal::crypto::internal
{
/// Key-generation parameters as library code reaches them: the records to attach to a new nym and the key
/// pair slot that nym creation fills. One thread at a time.
class Parameters
{
public:
    /// Byte-wise order of the comparison bytes, a shorter prefix first.
    [[nodiscard]] virtual auto operator<(const crypto::Parameters& rhs) const noexcept -> bool = 0;
    [[nodiscard]] virtual auto operator==(const crypto::Parameters& rhs) const noexcept -> bool = 0;
    /// Copies the stored record out; false when none is stored.
    [[nodiscard]] virtual auto GetContactData(protobuf::ContactData& serialized) const noexcept -> bool = 0;
    /// Copies the stored record out; false when none is stored.
    [[nodiscard]] virtual auto GetVerificationSet(protobuf::VerificationSet& serialized) const noexcept
        -> bool = 0;
    /// The comparison bytes, built on the first call and kept from then on.
    [[nodiscard]] virtual auto Hash() const noexcept -> const base::ByteArray& = 0;
    [[nodiscard]] virtual auto Keypair() const noexcept -> const key::Keypair& = 0;
    /// The key pair slot itself, so that nym creation can put the pair to reuse there. Never leave it empty.
    [[nodiscard]] virtual auto Keypair() noexcept -> std::unique_ptr<key::Keypair>& = 0;
    /// Stores a copy of `serialized`; copies of these parameters made earlier keep what they had.
    virtual auto SetContactData(const protobuf::ContactData& serialized) noexcept -> void = 0;
    /// Stores a copy of `serialized`; copies of these parameters made earlier keep what they had.
    virtual auto SetVerificationSet(const protobuf::VerificationSet& serialized) noexcept -> void = 0;

    virtual ~Parameters() = default;

protected:
    Parameters() noexcept = default;
    Parameters(const Parameters&) noexcept = default;
    Parameters(Parameters&&) noexcept = default;
    auto operator=(const Parameters&) noexcept -> Parameters& = default;
    auto operator=(Parameters&&) noexcept -> Parameters& = default;
};
} // namespace kessal::crypto::internal
