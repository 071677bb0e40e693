#pragma once

#include <boost/container/flat_map.hpp>

#include <set>

#include "kessal/blockchain/params/Data.hpp"
#include "kessal/blockchain/type/Type.hpp"

namespace kessal::blockchain::params
{
using ChainTable = boost::container::flat_map<type::Type, Data>;

/// The parameters of every defined chain, built on the first call (any thread) and kept until exit.
[[nodiscard]] auto Chains() noexcept(false) -> const ChainTable&;
/// Every defined chain identifier, ascending.
[[nodiscard]] auto chains() noexcept(false) -> const std::set<type::Type>&;
/// The chains the library may run, ascending.
[[nodiscard]] auto supported() noexcept(false) -> const std::set<type::Type>&;
} // namespace kessal::blockchain::params
