#pragma once

#include "kessal/core/Armored.imp.hpp"
#include "kessal/core/crypto/Signature.hpp"
#include "kessal/core/crypto/VQSignatureMetadata.hpp"

namespace kessal::implementation
{
class Signature final : virtual public kessal::Signature, public implementation::Armored
{
public:
    [[nodiscard]] auto getMetaData() const -> const VQSignatureMetadata& final { return metadata_; }
    [[nodiscard]] auto getMetaData() -> VQSignatureMetadata& final { return metadata_; }

    [[nodiscard]] auto clone() const -> Signature* final;

    explicit Signature(const api::Session& api) noexcept;
    Signature(const Signature& rhs);
    Signature(Signature&&) = delete;
    auto operator=(const Signature&) -> Signature& = delete;
    auto operator=(Signature&&) -> Signature& = delete;

    ~Signature() final = default;

private:
    VQSignatureMetadata metadata_;
};
} // namespace kessal::implementation
