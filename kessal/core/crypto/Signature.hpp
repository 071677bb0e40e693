#pragma once

#include "kessal/core/Armored.hpp"
#include "kessal/util/Pimpl.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal
{
class VQSignatureMetadata;

/// One signature of a signed document: the raw signature bytes as armoured text (SetData/GetData) together
/// with the signature's metadata. A plain value without locks.
class Signature : virtual public Armored
{
public:
    /// Empty, with empty metadata (flag false, characters 0). The session must outlive it.
    [[nodiscard]] static auto Factory(const api::Session& api) -> util::Pimpl<Signature>;

    [[nodiscard]] virtual auto getMetaData() const -> const VQSignatureMetadata& = 0;
    [[nodiscard]] virtual auto getMetaData() -> VQSignatureMetadata& = 0;

    /// A new signature with the same content and metadata; the caller owns it.
    [[nodiscard]] auto clone() const -> Signature* override = 0;

    ~Signature() override = default;

protected:
    Signature() = default;
    Signature(const Signature&) = default;
    Signature(Signature&&) = default;
    auto operator=(const Signature&) -> Signature& = default;
    auto operator=(Signature&&) -> Signature& = default;
};
} // namespace kessal
