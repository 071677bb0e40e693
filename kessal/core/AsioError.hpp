#pragma once

namespace boost::system
{
class error_code;
} // namespace boost::system

namespace kessal
{
/// True when an Asio completion code is a failure worth reporting: success and cancellation are not.
/// Any thread.
[[nodiscard]] auto unexpected_asio_error(const boost::system::error_code& ec) noexcept -> bool;
} // namespace kessal
