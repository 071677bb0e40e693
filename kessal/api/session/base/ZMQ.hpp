#pragma once

#include <memory>

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::api::session::internal
{
class Endpoints;
} // namespace kessal::api::session::internal

namespace kessal::api::session::base
{
/// A session's instance number and the names of its in-process endpoints.
class ZMQ
{
public:
    ZMQ(const ZMQ&) = delete;
    ZMQ(ZMQ&&) = delete;
    auto operator=(const ZMQ&) -> ZMQ& = delete;
    auto operator=(ZMQ&&) -> ZMQ& = delete;

protected:
    const int instance_;

private:
    const std::unique_ptr<const api::session::internal::Endpoints> endpoints_p_;

protected:
    const api::session::internal::Endpoints& endpoints_;

    /// `crypto` writes nym identifiers as text and must outlive the object. The process ends when the names
    /// cannot be made.
    ZMQ(const api::Crypto& crypto, int instance) noexcept;

    ~ZMQ();
};
} // namespace kessal::api::session::base
