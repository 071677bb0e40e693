#include "kessal/api/Options.hpp"

#include <boost/asio/ip/address.hpp>
#include <boost/system/error_code.hpp>

#include <algorithm>
#include <source_location>
#include <thread>
#include <utility>

#include "kessal/api/OptionsPrivate.hpp"
#include "kessal/core/Thread.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api
{
namespace
{
constexpr auto mint_key_default_bytes_ = std::uint64_t{1536};
// Each wallet cache may use 16 MiB per job the library may run at once.
constexpr auto cache_bytes_per_job_ = std::uint64_t{1} << 24;

// The library's job limit: hardware threads, lowered by the process-wide cap the context stores at start.
auto job_limit() noexcept -> std::uint64_t
{
    return kessal::MaxJobs();
}

auto cache_target(const std::optional<std::uint64_t>& value) noexcept -> std::uint64_t
{
    return value.value_or(cache_bytes_per_job_ * job_limit());
}

auto in(const Options::Chains& set, blockchain::Type chain) noexcept -> bool
{
    return set.contains(chain);
}

auto view(const std::optional<std::pmr::string>& value) noexcept -> std::string_view
{
    return value.has_value() ? std::string_view{*value} : std::string_view{};
}
} // namespace

Options::Options()
    : imp_(new OptionsPrivate{})
{}

Options::Options(const Options& rhs)
    : imp_(new OptionsPrivate{*rhs.imp_})
{}

Options::Options(Options&& rhs) noexcept
    : imp_(std::exchange(rhs.imp_, nullptr))
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

auto Options::AddBlockchainNativePeer(blockchain::Type chain, std::string_view address) -> Options&
{
    auto error = boost::system::error_code{};
    boost::asio::ip::make_address(address, error);

    if (error) {
        util::LogError()(std::source_location::current())(error.message()).Flush();
    } else {
        imp_->blockchain_native_peers_[chain].emplace(address);
    }

    return *this;
}

auto Options::AddBlockchainSyncServer(std::string_view endpoint) -> Options&
{
    imp_->blockchain_sync_servers_.emplace(endpoint);

    return *this;
}

auto Options::BlockchainBindIpv4() const noexcept -> const Texts&
{
    return imp_->blockchain_ipv4_bind_;
}

auto Options::BlockchainBindIpv6() const noexcept -> const Texts&
{
    return imp_->blockchain_ipv6_bind_;
}

auto Options::BlockchainNativePeers(blockchain::Type chain) const noexcept -> const Texts&
{
    static const auto empty = Texts{};
    const auto& peers = imp_->blockchain_native_peers_;

    if (auto i = peers.find(chain); peers.end() != i) { return i->second; }

    return empty;
}

auto Options::BlockchainProfile() const noexcept -> blockchain::Profile
{
    return imp_->blockchain_profile_.value_or(blockchain::Profile::desktop);
}

auto Options::BlockchainWalletBlockTarget() const noexcept -> std::uint64_t
{
    return cache_target(imp_->blockchain_wallet_block_target_);
}

auto Options::BlockchainWalletCfilterTarget() const noexcept -> std::uint64_t
{
    return cache_target(imp_->blockchain_wallet_cfilter_target_);
}

auto Options::BlockchainWalletEnabled() const noexcept -> bool
{
    return imp_->blockchain_wallet_enabled_.value_or(true);
}

auto Options::BlockchainWalletHashTarget() const noexcept -> std::uint64_t
{
    return cache_target(imp_->blockchain_wallet_hash_target_);
}

auto Options::BlockchainWalletUTXOTarget() const noexcept -> std::uint64_t
{
    return cache_target(imp_->blockchain_wallet_utxo_target_);
}

auto Options::DebugActors() const noexcept -> bool
{
    return imp_->debug_actors_.value_or(false);
}

auto Options::DebugAllocations() const noexcept -> bool
{
    return imp_->debug_allocations_.value_or(false);
}

auto Options::DefaultMintKeyBytes() const noexcept -> std::uint64_t
{
    return imp_->default_mint_key_bytes_.value_or(mint_key_default_bytes_);
}

auto Options::DisabledBlockchains() const noexcept -> const Chains&
{
    return imp_->blockchain_disabled_chains_;
}

auto Options::Home() const noexcept -> std::filesystem::path
{
    return imp_->home_.value_or(std::filesystem::path{});
}

auto Options::ImportOption(std::string_view name, std::string_view value) -> Options&
{
    imp_->ImportOption(name, value);

    return *this;
}

auto Options::Internal() const noexcept -> const internal::Options&
{
    return *imp_;
}

auto Options::Internal() noexcept -> internal::Options&
{
    return *imp_;
}

auto Options::Ipv4ConnectionMode() const noexcept -> network::ConnectionMode
{
    return imp_->ipv4_connection_mode_.value_or(network::ConnectionMode::automatic);
}

auto Options::Ipv6ConnectionMode() const noexcept -> network::ConnectionMode
{
    return imp_->ipv6_connection_mode_.value_or(network::ConnectionMode::automatic);
}

auto Options::LogLevel() const noexcept -> std::int32_t
{
    return imp_->log_level_.value_or(0);
}

auto Options::LogStdOut() const noexcept -> bool
{
    return imp_->log_stdout_.value_or(true);
}

auto Options::LoopbackDHT() const noexcept -> bool
{
    return imp_->loopback_dht_.value_or(false);
}

auto Options::MaxJobs() const noexcept -> std::int32_t
{
    return imp_->max_jobs_.value_or(0);
}

auto Options::NotaryBindIP() const noexcept -> std::string_view
{
    return view(imp_->notary_bind_ip_);
}

auto Options::NotaryBindPort() const noexcept -> std::uint16_t
{
    return imp_->notary_bind_port_.value_or(0);
}

auto Options::NotaryInproc() const noexcept -> bool
{
    return imp_->notary_inproc_.value_or(false);
}

auto Options::NotaryName() const noexcept -> std::string_view
{
    return view(imp_->notary_name_);
}

auto Options::NotaryPublicEEP() const noexcept -> const Texts&
{
    return imp_->notary_public_eep_;
}

auto Options::NotaryPublicIPv4() const noexcept -> const Texts&
{
    return imp_->notary_public_ipv4_;
}

auto Options::NotaryPublicIPv6() const noexcept -> const Texts&
{
    return imp_->notary_public_ipv6_;
}

auto Options::NotaryPublicOnion() const noexcept -> const Texts&
{
    return imp_->notary_public_onion_;
}

auto Options::NotaryPublicPort() const noexcept -> std::uint16_t
{
    return imp_->notary_public_port_.value_or(0);
}

auto Options::NotaryTerms() const noexcept -> std::string_view
{
    return view(imp_->notary_terms_);
}

auto Options::operator+(const Options& rhs) const -> Options
{
    auto out = Options{*this};
    out.imp_->Merge(*rhs.imp_);

    return out;
}

auto Options::ParseCommandLine(int argc, const char* const* argv) -> Options&
{
    imp_->ParseCommandLine(argc, argv);

    return *this;
}

auto Options::ProvideBlockchainSyncServer() const noexcept -> bool
{
    return imp_->blockchain_sync_server_enabled_.value_or(false);
}

auto Options::PublicIPDiscovery() const noexcept -> bool
{
    return imp_->public_ip_discovery_.value_or(true);
}

auto Options::PublicIPSites() const noexcept -> const TextList&
{
    // Ten IP-echo services, each family first from the same service.
    static const auto built_in = TextList{
        "ipv4 plain https://ipv4.wtfismyip.com/text",
        "ipv6 plain https://ipv6.wtfismyip.com/text",
        "ipv4 plain https://api-ipv4.ip.sb/ip",
        "ipv6 plain https://api-ipv6.ip.sb/ip",
        "ipv4 plain https://ipv4.seeip.org/ip",
        "ipv6 plain https://ipv6.seeip.org/ip",
        "ipv4 csv https://ip4only.me/api/",
        "ipv6 csv https://ip6only.me/api/",
        "ipv4 plain https://ipv4.icanhazip.com/ tls1.2",
        "ipv6 plain https://ipv6.icanhazip.com/ tls1.2",
    };

    return imp_->public_ip_sites_.empty() ? built_in : imp_->public_ip_sites_;
}

auto Options::QtRootObject() const noexcept -> QObject*
{
    return imp_->qt_root_object_.value_or(nullptr);
}

auto Options::RecalculateCfilter(blockchain::Type chain) const noexcept -> bool
{
    return in(imp_->blockchain_recalculate_cfilter_, chain);
}

auto Options::RemoteBlockchainSyncServers() const noexcept -> const Texts&
{
    return imp_->blockchain_sync_servers_;
}

auto Options::ResetCfilter(blockchain::Type chain) const noexcept -> bool
{
    return in(imp_->blockchain_reset_cfilter_, chain);
}

auto Options::ResetCheckpoint(blockchain::Type chain) const noexcept -> bool
{
    return in(imp_->blockchain_reset_checkpoint_, chain);
}

auto Options::SetBlockchainProfile(blockchain::Profile value) -> Options&
{
    imp_->blockchain_profile_ = value;

    return *this;
}

auto Options::SetHome(const std::filesystem::path& path) -> Options&
{
    imp_->home_ = path;

    return *this;
}

auto Options::SetIpv4ConnectionMode(network::ConnectionMode mode) -> Options&
{
    imp_->ipv4_connection_mode_ = mode;

    return *this;
}

auto Options::SetIpv6ConnectionMode(network::ConnectionMode mode) -> Options&
{
    imp_->ipv6_connection_mode_ = mode;

    return *this;
}

auto Options::SetQtRootObject(QObject* root) -> Options&
{
    imp_->qt_root_object_ = root;

    return *this;
}

auto Options::SetTestMode(bool value) -> Options&
{
    imp_->test_mode_ = value;

    return *this;
}

auto Options::StoragePrimaryPlugin() const noexcept -> std::string_view
{
    return view(imp_->storage_primary_plugin_);
}

auto Options::TestMode() const noexcept -> bool
{
    return imp_->test_mode_.value_or(false);
}

Options::~Options()
{
    delete imp_;
}
} // namespace kessal::api
