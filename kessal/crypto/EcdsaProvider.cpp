#include "kessal/crypto/EcdsaProvider.hpp"

namespace kessal::crypto
{
auto EcdsaProvider::PubkeyAdd(std::string_view, std::string_view, Writer&&) const noexcept -> bool
{
    return false;
}

auto EcdsaProvider::ScalarAdd(std::string_view, std::string_view, Writer&&) const noexcept -> bool
{
    return false;
}

auto EcdsaProvider::ScalarMultiplyBase(std::string_view, Writer&&) const noexcept -> bool
{
    return false;
}

auto EcdsaProvider::SignDER(std::string_view, std::string_view, HashType, Writer&&) const noexcept -> bool
{
    return false;
}

auto EcdsaProvider::Uncompress(std::string_view, Writer&&) const noexcept -> bool
{
    return false;
}
} // namespace kessal::crypto
