#include "kessal/util/actor/Background.hpp"

#include "kessal/util/WorkType.hpp"

namespace kessal::util::actor
{
auto Background::status(const Logger& log) const noexcept -> void
{
    status(log, print(VQ_ZMQ_INIT_SIGNAL), init_);
    status(log, print(WorkType::StateMachine), state_machine_);
}

auto Background::print_status(const Logger& log, std::string_view name) const noexcept -> void
{
    log(name)(" background task running to process the following messages:\n");
    status(log);
    log.Flush();
}

auto Background::status(const Logger& log, std::string_view name, bool flag) noexcept -> void
{
    if (flag) { log(" * ")(name)("\n"); }
}

auto Background::status(const Logger& log, std::string_view name, const MessageQueue& list) noexcept -> void
{
    if (false == list.empty()) { log(" * ")(name)(" x")(list.size())("\n"); }
}
} // namespace kessal::util::actor
