#pragma once

#include "kessal/util/storage/Driver.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::util::storage::driver
{
class Config;
} // namespace kessal::util::storage::driver

namespace kessal::util::storage
{
/// What every driver is built with.
class DriverPrivate : virtual public Driver
{
protected:
    const api::Crypto& crypto_;
    const driver::Config& config_;

    DriverPrivate(const api::Crypto& crypto, const driver::Config& config) noexcept
        : crypto_(crypto)
        , config_(config)
    {}
};
} // namespace kessal::util::storage
