#pragma once

#include <memory>

namespace kessal::api::internal
{
class Factory;
}  // namespace kessal::api::internal

namespace kessal::crypto::internal
{
/// BIP-32 derivation as the library sees it. This class itself is the blank object of a build without
/// BIP-32 derivation: it keeps the factory it is given and derives nothing.
class Bip32
{
public:
    /// Keeps a weak reference to the library's object factory. An empty pointer is a broken invariant.
    virtual auto Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void;

    Bip32() noexcept = default;
    Bip32(const Bip32&) = delete;
    Bip32(Bip32&&) = delete;
    auto operator=(const Bip32&) -> Bip32& = delete;
    auto operator=(Bip32&&) -> Bip32& = delete;

    virtual ~Bip32() = default;

protected:
    std::weak_ptr<const api::internal::Factory> factory_;
};
}  // namespace kessal::crypto::internal

namespace kessal::crypto
{
/// The BIP-32 object of the crypto facade.
class Bip32
{
public:
    [[nodiscard]] auto Internal() const noexcept -> internal::Bip32& { return *imp_; }

    explicit Bip32(std::unique_ptr<internal::Bip32> imp) noexcept;
    Bip32(Bip32&&) noexcept = default;
    Bip32(const Bip32&) = delete;
    auto operator=(const Bip32&) -> Bip32& = delete;
    auto operator=(Bip32&&) -> Bip32& = delete;

    ~Bip32();

private:
    std::unique_ptr<internal::Bip32> imp_;
};
}  // namespace kessal::crypto
