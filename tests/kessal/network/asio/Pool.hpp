#pragma once

#include <boost/asio/io_context.hpp>

#include "kessal/api/network/asio/Context.hpp"

namespace test
{
// The library's own io_context pool, run by its threads for the life of a test.
class Pool
{
public:
    kessal::api::network::asio::Context pool_{"asio_test"};
    boost::asio::io_context& io_;

    explicit Pool(unsigned threads = 1)
        : io_(pool_)
    {
        pool_.Init(threads, kessal::ThreadPriority::Normal);
    }
    Pool(const Pool&) = delete;
    auto operator=(const Pool&) -> Pool& = delete;
    ~Pool() { pool_.Stop(); }
};
} // namespace test
