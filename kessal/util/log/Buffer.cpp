#include "kessal/util/log/Buffer.hpp"

#include "kessal/util/log/Backend.hpp"
#include "kessal/util/log/backend/ZeroMQ.hpp"

namespace kessal::util::log
{
Buffer::Buffer(int level) noexcept
    : thread_(std::this_thread::get_id())
    , level_(level)
    , backend_(nullptr)
    , weak_backend_()
    , text_()
{
    const auto backend = backend::ZeroMQ::Get().Thread();
    backend_ = backend.get();
    weak_backend_ = backend;
}

Buffer::~Buffer() = default;

auto Buffer::verbosity() noexcept -> std::atomic<int>&
{
    static auto level = std::atomic<int>{0};

    return level;
}

auto Buffer::IsActive(int level) noexcept -> bool
{
    return verbosity().load(std::memory_order_relaxed) >= level;
}

auto Buffer::SetVerbosity(int verbosity) noexcept -> int
{
    return Buffer::verbosity().exchange((verbosity < 0) ? 0 : verbosity);
}

auto Buffer::Append(std::string_view text) noexcept -> void
{
    try {
        text_.append(text);
    } catch (...) {
        // Out of memory: the text is lost, the program goes on.
    }
}

auto Buffer::Flush(bool to_stderr, bool terminate) noexcept -> void
{
    if ((false == terminate) && text_.empty()) { return; }

    // Held until the line is printed, so a registry that drops this thread's backend meanwhile cannot
    // destroy it mid-print.
    auto backend = weak_backend_.lock();

    if ((nullptr == backend) || (nullptr == backend_)) {
        backend = backend::ZeroMQ::Get().Thread();
        backend_ = backend.get();
        weak_backend_ = backend;
    }

    backend_->Print(thread_, text_, level_, to_stderr, terminate);
    // Keeps its capacity for the next line.
    text_.clear();
}
} // namespace kessal::util::log
