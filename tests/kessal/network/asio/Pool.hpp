#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <thread>
#include <vector>

namespace test
{
// An io_context run by its own threads for the life of a test.
class Pool
{
public:
    boost::asio::io_context io_{};

    explicit Pool(unsigned threads = 1)
        : work_(boost::asio::make_work_guard(io_))
    {
        for (auto i = 0u; i < threads; ++i) {
            threads_.emplace_back([this] { io_.run(); });
        }
    }
    Pool(const Pool&) = delete;
    auto operator=(const Pool&) -> Pool& = delete;
    ~Pool()
    {
        work_.reset();
        io_.stop();

        for (auto& thread : threads_) {
            thread.join();
        }
    }

private:
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
    std::vector<std::thread> threads_{};
};
} // namespace test
