#include "evmrpc/common/datatypes/Logger.hpp"

#include "evmrpc/common/utils/LogConfigurator.hpp"

namespace redezevado::common::datatypes
{
Logger::Logger(const LogConfig& settings)
    : config(settings)
    , logger(utils::register_logger(settings))
{}
} // namespace redezevado::common::datatypes
