#pragma once

#include "kessal/blockchain/Types.hpp"

namespace kessal::blockchain::node
{
/// How a node runs; its first field is the blockchain profile.
struct Config
{
    Profile profile_{Profile::desktop};

    /// One shared blank configuration.
    [[nodiscard]] static auto Blank() noexcept -> const Config&;
};
} // namespace kessal::blockchain::node
