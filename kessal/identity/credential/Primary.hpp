#pragma once

#include <string>

#include "kessal/identity/credential/Key.hpp"

namespace kessal::protobuf
{
class HDPath;
} // namespace kessal::protobuf

namespace kessal::identity::credential
{
/// The master key credential of an authority: it signs itself, proves its link to the nym's source and
/// signs every other credential of its authority.
class Primary : virtual public Key
{
public:
    /// The HD path of the credential: its signing key's path without the key-role index.
    [[nodiscard]] virtual auto Path(protobuf::HDPath& output) const noexcept -> bool = 0;
    /// The signing key's path as text.
    [[nodiscard]] virtual auto Path() const noexcept -> std::string = 0;

    ~Primary() override = default;

protected:
    Primary() noexcept = default;
};
} // namespace kessal::identity::credential
