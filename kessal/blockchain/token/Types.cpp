#include "kessal/blockchain/token/Types.hpp"

namespace kessal::blockchain::token
{
auto print(Type type) noexcept -> std::string_view
{
    switch (type) {
    case Type::null:
        return "null";
    case Type::slp:
        return "SLP";
    case Type::cashtoken:
        return "Cashtoken";
    case Type::erc20:
        return "ERC-20";
    case Type::erc721:
        return "ERC-721";
    case Type::erc1155:
        return "ERC-1155";
    case Type::erc4626:
        return "ERC-4626";
    case Type::eos:
        return "EOS";
    case Type::nep5:
        return "NEP-5";
    case Type::nep11:
        return "NEP-11";
    case Type::nep17:
        return "NEP-17";
    case Type::tzip7:
        return "TZIP-7";
    case Type::tzip12:
        return "TZIP-12";
    case Type::trc20:
        return "TRC-20";
    case Type::trc10:
        return "TRC-10";
    case Type::bep2:
        return "BEP-2";
    case Type::bsc20:
        return "BSC-20";
    }

    return "invalid token type";
}
} // namespace kessal::blockchain::token
