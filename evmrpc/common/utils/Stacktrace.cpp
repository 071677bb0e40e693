#include "evmrpc/common/utils/Stacktrace.hpp"

#include <boost/stacktrace.hpp>

#include <sstream>
#include <stdexcept>
#include <string>

namespace redezevado::common::utils
{
auto throw_stacktrace(std::string_view message) -> void
{
    std::ostringstream trace;
    trace << boost::stacktrace::stacktrace();
    auto text = std::string{message};
    text.append(trace.str());
    throw std::logic_error(text);
}
} // namespace redezevado::common::utils
