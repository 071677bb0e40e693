#pragma once

#include <string_view>

namespace kessal::protobuf
{
class Identifier;
} // namespace kessal::protobuf

namespace kessal::identifier
{
class IdentifierPrivate;
} // namespace kessal::identifier

namespace kessal::identifier::internal
{
/// What the library reaches of an identifier beyond its public operations.
class Identifier
{
public:
    /// The implementation itself.
    [[nodiscard]] virtual auto Get() const noexcept -> const IdentifierPrivate& = 0;
    /// Fills `out` with the record form: version 1; hash, algorithm, type (and a subtype that is not 0) when
    /// algorithm and type are both set, otherwise algorithm 0, type 0 and no hash. Always true.
    virtual auto Serialize(protobuf::Identifier& out) const noexcept -> bool = 0;
    /// Replaces the hash bytes. The interface's own answer does nothing.
    virtual auto SetBytes(std::string_view) noexcept -> void {}

    virtual ~Identifier() = default;

protected:
    Identifier() noexcept = default;
    Identifier(const Identifier&) noexcept = default;
    Identifier(Identifier&&) noexcept = default;
    auto operator=(const Identifier&) noexcept -> Identifier& = default;
    auto operator=(Identifier&&) noexcept -> Identifier& = default;
};
} // namespace kessal::identifier::internal
