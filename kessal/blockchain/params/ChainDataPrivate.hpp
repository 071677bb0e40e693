#pragma once

#include <boost/container/flat_map.hpp>

#include <map>
#include <shared_mutex>

#include "kessal/blockchain/params/ChainData.hpp"
#include "kessal/blockchain/params/Data.hpp"

namespace boost::json
{
class object;
} // namespace boost::json

namespace kessal::blockchain::params
{
class ChainDataPrivate
{
public:
    using Store = std::map<block::Height, Checkpoint>;

    const type::Type chain_;
    const Data data_;
    const ChainData::Seeds seeds_;
    const boost::container::flat_map<network::blockchain::txo::Service,
                                     network::blockchain::txo::message::Service>
        services_;
    const boost::container::flat_map<block::Height, type::Type> merged_mining_;
    mutable std::shared_mutex lock_;
    Store store_;
    const Checkpoint genesis_;
    const Checkpoint default_;

    /// Every embedded checkpoint file's members, merged into one object keyed by chain number; built once.
    [[nodiscard]] static auto json() noexcept(false) -> const boost::json::object&;

    explicit ChainDataPrivate(type::Type chain) noexcept(false);
    ChainDataPrivate(const ChainDataPrivate&) = delete;
    ChainDataPrivate(ChainDataPrivate&&) = delete;
    auto operator=(const ChainDataPrivate&) -> ChainDataPrivate& = delete;
    auto operator=(ChainDataPrivate&&) -> ChainDataPrivate& = delete;
    ~ChainDataPrivate() = default;

private:
    struct Embedded
    {
        boost::container::flat_map<block::Height, type::Type> merged_mining_{};
        Store store_{};
    };

    ChainDataPrivate(type::Type chain, Embedded&& embedded) noexcept(false);
};
} // namespace kessal::blockchain::params
