#include "kessal/util/storage/tree/Actor.hpp"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::util::storage::tree
{
namespace zmq = network::zeromq;
using namespace std::chrono_literals;

namespace
{
constexpr auto collector_name_ = std::string_view{"storage garbage collector"};

auto whole_seconds(std::chrono::microseconds time) noexcept -> std::int64_t
{
    return std::chrono::duration_cast<std::chrono::seconds>(time).count();
}
} // namespace

auto print(Job job) noexcept -> std::string_view
{
    switch (job) {
    case Job::shutdown:
        return "shutdown";
    case Job::statemachine:
        return "statemachine";
    case Job::finished:
        return "finished";
    case Job::init:
        return "init";
    default:
        return "unknown";
    }
}

auto Schedule::FromInterval(std::int64_t seconds) noexcept -> Schedule
{
    return {std::chrono::seconds{(seconds < 61) ? 60 : seconds}};
}

auto Collection::Run(Actor& actor, alloc::Strategy) -> void
{
    if (false == params_.has_value()) { return; }

    actor.log_(actor.name_)(": garbage collection running").Flush();
    const auto ok = actor.storage_->DoGC(*params_);

    if (ok) {
        actor.log_(actor.name_)(": garbage collection finished").Flush();
        actor.failures_.store(0);
    } else {
        LogError()(actor.name_)(": garbage collection failed").Flush();
        actor.failures_.fetch_add(1);
    }

    actor.storage_->FinishGC(ok);
    actor.push(Job::finished);
}

Actor::Actor(std::shared_ptr<const api::session::Basic> session, std::shared_ptr<const Collectable> storage,
             zmq::BatchID batch, std::string_view shutdown, const Schedule& schedule) noexcept
    : actor::Actor<Actor, Job, Collection>(*session, LogTrace(), collector_name_, 100ms, batch,
                                           {{std::string{shutdown}, zmq::socket::Direction::Connect}}, {}, {},
                                           {}, {}, std::make_shared<Collection>())
    , session_(std::move(session))
    , storage_(std::move(storage))
    , schedule_(schedule)
    , gc_timer_(session_->GetTimer())
    , failures_(0)
{
    if (nullptr == storage_) { broken_invariant("a collector has storage to collect"); }
}

auto Actor::Start(std::shared_ptr<const api::session::Basic> session,
                  std::shared_ptr<const Collectable> storage, std::string_view shutdown,
                  const Schedule& schedule) noexcept(false) -> void
{
    if ((nullptr == session) || (nullptr == storage)) {
        broken_invariant("a collector starts with a session and its storage");
    }

    const auto batch = session->ZeroMQ().PreallocateBatch();
    auto actor = std::make_shared<Actor>(std::move(session), std::move(storage), batch, shutdown, schedule);
    actor->signal_startup(actor);
}

auto Actor::do_startup(alloc::Strategy) -> bool
{
    if (session_->ShuttingDown()) { return true; }

    // No other collector runs on this storage: a flag that says otherwise was left by a process that ended
    // during a collection, and would block every later one.
    if (storage_->GCStatus().running_) {
        LogError()(name_)(": clearing the mark of a garbage collection that never finished").Flush();
        storage_->FinishGC(false);
    }

    schedule(0us);

    return false;
}

auto Actor::do_shutdown(alloc::Strategy) -> void
{
    gc_timer_.Cancel();
    storage_.reset();
    session_.reset();
}

auto Actor::pipeline(Job type, zmq::socket::ID, zmq::Message&&, alloc::Strategy) -> void
{
    switch (type) {
    case Job::finished: {
        if (const auto failures = failures_.load(); 0u < failures) {
            // A failed collection is tried again later, not at once: whatever made it fail is likely
            // still there.
            const auto shift = std::min(failures - 1u, 20u);
            const auto delay =
                std::min<std::chrono::milliseconds>(schedule_.backoff_ * (1u << shift), schedule_.interval_);
            log_(name_)(": retrying garbage collection in ")(whole_seconds(delay))(" seconds").Flush();
            schedule(delay);
        } else {
            check();
        }
    } break;
    default: {
        // Only the session's shutdown notice and the collector's own messages reach it: anything else is
        // dropped with an error line.
        LogError()(name_)(" unknown message type (")(print(type))(")").Flush();
    }
    }
}

auto Actor::work(alloc::Strategy) -> bool
{
    check();

    return false;
}

auto Actor::check() noexcept -> void
{
    if (nullptr == storage_) { return; }

    const auto status = storage_->GCStatus();

    if (status.running_) {
        log_(name_)(": garbage collection already running").Flush();

        return;
    }

    const auto now =
        std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    const auto elapsed = (now > status.last_) ? (now - status.last_) : (status.last_ - now);
    log_(name_)(": ")(whole_seconds(elapsed))(" seconds since last garbage collection run").Flush();

    if (elapsed < schedule_.interval_) {
        const auto remaining =
            std::chrono::duration_cast<std::chrono::microseconds>(schedule_.interval_) - elapsed;
        log_(name_)(": scheduling garbage collection in ")(whole_seconds(remaining))(" seconds").Flush();
        schedule(remaining);

        return;
    }

    log_(name_)(": beginning garbage collection").Flush();
    auto params = storage_->StartGC();

    if (false == params.has_value()) {
        log_(name_)(": failed to start garbage collection").Flush();
        schedule(schedule_.retry_);

        return;
    }

    background_->params_ = std::move(params);
}

auto Actor::schedule(std::chrono::microseconds delay) noexcept -> void
{
    gc_timer_.Cancel();
    gc_timer_.SetRelative(delay);
    reset_timer(gc_timer_, Job::statemachine);
}

Actor::~Actor() = default;
} // namespace kessal::util::storage::tree
