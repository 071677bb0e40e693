#include "kessal/crypto/Scrypt.hpp"

namespace kessal::crypto
{
auto Scrypt::Generate(std::string_view, std::string_view, std::uint64_t, std::uint32_t, std::uint32_t,
                      std::size_t, Writer&&) const noexcept -> bool
{
    return false;
}
} // namespace kessal::crypto
