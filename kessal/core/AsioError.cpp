#include "kessal/core/AsioError.hpp"

#include <boost/asio/error.hpp>
#include <boost/system/error_code.hpp>

namespace kessal
{
auto unexpected_asio_error(const boost::system::error_code& ec) noexcept -> bool
{
    if (false == ec.failed()) { return false; }

    // A cancelled timer or socket operation is the normal end of a wait, not an error. 995 is the same
    // condition as Windows reports it. The category is deliberately not examined.
    constexpr auto windows_operation_aborted = 995;
    const auto value = ec.value();

    return value != static_cast<int>(boost::asio::error::operation_aborted) &&
           value != windows_operation_aborted;
}
} // namespace kessal
