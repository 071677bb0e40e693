#include "kessal/api/network/asio/Discovery.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <mutex>
#include <optional>
#include <source_location>
#include <stdexcept>

#include "kessal/api/Options.hpp"
#include "kessal/network/asio/EndpointPrivate.hpp"
#include "kessal/network/asio/HTTPS.imp.hpp"
#include "kessal/network/asio/WebRequest.imp.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api::network::asio
{
using kessal::network::asio::TLS;

auto default_sites() -> std::vector<Site>
{
    auto out = std::vector<Site>{};

    for (const auto& text : api::Options{}.PublicIPSites()) {
        out.emplace_back(parse_site(text));
    }

    return out;
}

struct Discovery::Data : public std::enable_shared_from_this<Discovery::Data>
{
    struct Attempt
    {
        // One slot per site: empty until the site has answered or failed.
        std::vector<std::optional<base::ByteArray>> answers_;
        boost::asio::steady_timer deadline_;
        bool expired_{false};
    };

    boost::asio::io_context& asio_;
    boost::asio::ssl::context& tls12_;
    boost::asio::ssl::context& tls13_;
    const bool test_;
    const std::vector<Site> sites_;
    const Backoff backoff_;
    std::mutex lock_{};
    bool stopped_{false};
    // A run is in progress or its repetition is waiting.
    bool busy_{false};
    std::chrono::milliseconds next_delay_;
    std::promise<base::ByteArray> ipv4_promise_{};
    std::promise<base::ByteArray> ipv6_promise_{};
    std::shared_future<base::ByteArray> ipv4_future_{ipv4_promise_.get_future().share()};
    std::shared_future<base::ByteArray> ipv6_future_{ipv6_promise_.get_future().share()};
    std::shared_ptr<Attempt> attempt_{};
    boost::asio::steady_timer retry_;

    static constexpr auto site_limit_ = std::chrono::seconds{15};

    Data(boost::asio::io_context& asio, boost::asio::ssl::context& tls12, boost::asio::ssl::context& tls13,
         bool test, std::vector<Site>&& sites, Backoff backoff)
        : asio_(asio)
        , tls12_(tls12)
        , tls13_(tls13)
        , test_(test)
        , sites_(std::move(sites))
        , backoff_(backoff)
        , next_delay_(backoff.first_)
        , retry_(asio)
    {
        if (test_) {
            ipv4_promise_.set_value(base::ByteArray{util::HexType{}, "0x7f000001"});
            ipv6_promise_.set_value(base::ByteArray{util::HexType{}, "0x00000000000000000000000000000001"});
        } else if (sites_.empty()) {
            ipv4_promise_.set_value(base::ByteArray{});
            ipv6_promise_.set_value(base::ByteArray{});
        }
    }

    // Called with lock_ held.
    auto start() -> void
    {
        busy_ = true;
        ipv4_promise_ = {};
        ipv6_promise_ = {};
        ipv4_future_ = ipv4_promise_.get_future().share();
        ipv6_future_ = ipv6_promise_.get_future().share();
        auto attempt = std::make_shared<Attempt>(Attempt{
            std::vector<std::optional<base::ByteArray>>(sites_.size()), boost::asio::steady_timer{asio_}});
        attempt_ = attempt;
        attempt->deadline_.expires_after(site_limit_);
        attempt->deadline_.async_wait(
            [weak = weak_from_this(), attempt](const boost::system::error_code& ec) {
                if (ec) { return; }

                if (auto me = weak.lock(); me) {
                    auto lock = std::lock_guard{me->lock_};
                    attempt->expired_ = true;
                    me->evaluate(attempt);
                }
            });

        for (auto i = std::size_t{0}; i < sites_.size(); ++i) {
            ask(attempt, i);
        }
    }

    auto ask(const std::shared_ptr<Attempt>& attempt, std::size_t index) -> void
    {
        const auto& site = sites_[index];
        auto callback = [weak = weak_from_this(), attempt, index, type = site.response_type_](
                            std::future<kessal::network::asio::WebResponse>&& future) {
            auto answer = base::ByteArray{};

            try {
                const auto response = future.get();

                if ((response.result_int() < 200u) || (response.result_int() > 299u)) {
                    throw std::runtime_error{"unexpected status " + std::to_string(response.result_int())};
                }

                answer = parse_address(type, response.body());
            } catch (const std::exception& e) {
                util::LogVerbose()(std::source_location::current())(e.what()).Flush();
            }

            if (auto me = weak.lock(); me) {
                auto lock = std::lock_guard{me->lock_};
                attempt->answers_[index].emplace(std::move(answer));
                me->evaluate(attempt);
            }
        };

        if (1u == site.protocol_) {
            auto& tls = (TLS::tls1_2 == site.tls_) ? tls12_ : tls13_;
            auto request = std::make_shared<kessal::network::asio::HTTPS>(site.host_, site.target_, asio_,
                                                                          tls, std::move(callback));
            boost::asio::post(asio_, [request] { request->Start(); });
        } else {
            auto request = std::make_shared<kessal::network::asio::HTTP>(site.host_, site.target_, asio_,
                                                                         std::move(callback));
            boost::asio::post(asio_, [request] { request->Start(); });
        }
    }

    /// The family's address once it is decided: the first usable answer in table order, or empty when every
    /// site before it failed. Nothing while an earlier site may still answer.
    auto decide(const Attempt& attempt, std::uint32_t family) const -> std::optional<base::ByteArray>
    {
        for (auto i = std::size_t{0}; i < sites_.size(); ++i) {
            if (family != (sites_[i].ip_version_ == 0u ? 0u : 1u)) { continue; }

            const auto& answer = attempt.answers_[i];

            if (false == answer.has_value()) {
                if (attempt.expired_) { continue; }

                return std::nullopt;
            }

            if (false == answer->empty()) { return *answer; }
        }

        return base::ByteArray{};
    }

    // Called with lock_ held.
    auto evaluate(const std::shared_ptr<Attempt>& attempt) -> void
    {
        if (stopped_ || (attempt != attempt_)) { return; }

        auto ipv4 = decide(*attempt, 0);
        auto ipv6 = decide(*attempt, 1);

        if ((false == ipv4.has_value()) || (false == ipv6.has_value())) { return; }

        attempt_.reset();
        attempt->deadline_.cancel();
        const auto failed = ipv4->empty() && ipv6->empty();
        ipv4_promise_.set_value(std::move(*ipv4));
        ipv6_promise_.set_value(std::move(*ipv6));
        util::LogTrace()("Finished checking ip addresses").Flush();

        if (failed) {
            retry_.expires_after(next_delay_);
            next_delay_ = std::min(next_delay_ * 2, backoff_.last_);
            retry_.async_wait([weak = weak_from_this()](const boost::system::error_code& ec) {
                if (ec) { return; }

                if (auto me = weak.lock(); me) {
                    auto lock = std::lock_guard{me->lock_};

                    if (false == me->stopped_) { me->start(); }
                }
            });
        } else {
            next_delay_ = backoff_.first_;
            busy_ = false;
        }
    }
};

Discovery::Discovery(boost::asio::io_context& asio, boost::asio::ssl::context& tls12,
                     boost::asio::ssl::context& tls13, bool test, std::vector<Site> sites, Backoff backoff)
    : data_(std::make_shared<Data>(asio, tls12, tls13, test, std::move(sites), backoff))
{}

auto Discovery::GetPublicAddress4() const -> std::shared_future<base::ByteArray>
{
    auto lock = std::lock_guard{data_->lock_};

    return data_->ipv4_future_;
}

auto Discovery::GetPublicAddress6() const -> std::shared_future<base::ByteArray>
{
    auto lock = std::lock_guard{data_->lock_};

    return data_->ipv6_future_;
}

auto Discovery::Run() noexcept -> void
{
    try {
        auto lock = std::lock_guard{data_->lock_};

        if (data_->test_ || data_->sites_.empty() || data_->stopped_ || data_->busy_) { return; }

        data_->start();
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();
    }
}

auto Discovery::Stop() noexcept -> void
{
    auto lock = std::lock_guard{data_->lock_};
    data_->stopped_ = true;
    data_->retry_.cancel();

    if (data_->attempt_) { data_->attempt_->deadline_.cancel(); }

    data_->attempt_.reset();
}

Discovery::~Discovery()
{
    Stop();
}
} // namespace kessal::api::network::asio
