// The shared blank node services a node answers with until it runs its own.
#include "kessal/blockchain/node/BlockOracle.hpp"
#include "kessal/blockchain/node/Config.hpp"
#include "kessal/blockchain/node/Endpoints.hpp"
#include "kessal/blockchain/node/FilterOracle.hpp"
#include "kessal/blockchain/node/HeaderOracle.hpp"
#include "kessal/blockchain/node/Mempool.hpp"
#include "kessal/blockchain/node/Wallet.hpp"

namespace kessal::blockchain::node
{
#define KESSAL_NODE_BLANK(Class)                                                                             \
    auto Class::Blank() noexcept->Class&                                                                     \
    {                                                                                                        \
        static auto blank = Class{};                                                                         \
                                                                                                             \
        return blank;                                                                                        \
    }

KESSAL_NODE_BLANK(BlockOracle)
KESSAL_NODE_BLANK(Endpoints)
KESSAL_NODE_BLANK(FilterOracle)
KESSAL_NODE_BLANK(HeaderOracle)
KESSAL_NODE_BLANK(Mempool)
KESSAL_NODE_BLANK(Wallet)
#undef KESSAL_NODE_BLANK

auto Config::Blank() noexcept -> const Config&
{
    static const auto blank = Config{};

    return blank;
}
} // namespace kessal::blockchain::node
