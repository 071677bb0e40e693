#pragma once

#include <cstdint>
#include <filesystem>
#include <memory_resource>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/blockchain/Types.hpp"
#include "kessal/network/ConnectionMode.hpp"

class QObject;

namespace kessal::api
{
namespace internal
{
class Options;
} // namespace internal

class OptionsPrivate;

/// The start-up settings a host hands to the library: data folder, blockchain profile, cache sizes, job
/// cap, logging, peers and sync servers, the notary's settings. Filled in code, from a command line
/// (`ParseCommandLine`) or from name and value texts (`ImportOption`), on one thread; the library copies
/// what it keeps and only reads it afterwards. Not synchronised.
///
/// Every scalar is optional: an accessor supplies its default only when nothing was set. Lists are
/// ordered sets: chains by number, texts byte-wise; only the public-address sites keep the order given.
class Options
{
public:
    using Chains = std::pmr::set<blockchain::Type>;
    using Texts = std::pmr::set<std::pmr::string>;
    using TextList = std::pmr::vector<std::pmr::string>;

    [[nodiscard]] auto BlockchainBindIpv4() const noexcept -> const Texts&;
    [[nodiscard]] auto BlockchainBindIpv6() const noexcept -> const Texts&;
    /// The peer addresses added for that chain; an empty set when there are none.
    [[nodiscard]] auto BlockchainNativePeers(blockchain::Type chain) const noexcept -> const Texts&;
    /// desktop unless set.
    [[nodiscard]] auto BlockchainProfile() const noexcept -> blockchain::Profile;
    /// Cache targets in bytes; unless set, the library's job limit times 16 MiB, computed at each call.
    [[nodiscard]] auto BlockchainWalletBlockTarget() const noexcept -> std::uint64_t;
    [[nodiscard]] auto BlockchainWalletCfilterTarget() const noexcept -> std::uint64_t;
    [[nodiscard]] auto BlockchainWalletEnabled() const noexcept -> bool;
    [[nodiscard]] auto BlockchainWalletHashTarget() const noexcept -> std::uint64_t;
    [[nodiscard]] auto BlockchainWalletUTXOTarget() const noexcept -> std::uint64_t;
    [[nodiscard]] auto DebugActors() const noexcept -> bool;
    [[nodiscard]] auto DebugAllocations() const noexcept -> bool;
    /// 1536 unless set.
    [[nodiscard]] auto DefaultMintKeyBytes() const noexcept -> std::uint64_t;
    [[nodiscard]] auto DisabledBlockchains() const noexcept -> const Chains&;
    /// The data folder ("vq_home"); empty unless set.
    [[nodiscard]] auto Home() const noexcept -> std::filesystem::path;
    [[nodiscard]] auto Ipv4ConnectionMode() const noexcept -> kessal::network::ConnectionMode;
    [[nodiscard]] auto Ipv6ConnectionMode() const noexcept -> kessal::network::ConnectionMode;
    [[nodiscard]] auto LogLevel() const noexcept -> std::int32_t;
    [[nodiscard]] auto LogStdOut() const noexcept -> bool;
    [[nodiscard]] auto LoopbackDHT() const noexcept -> bool;
    /// The job cap ("thread_pool_cap"); 0 means no cap. Never negative.
    [[nodiscard]] auto MaxJobs() const noexcept -> std::int32_t;
    [[nodiscard]] auto NotaryBindIP() const noexcept -> std::string_view;
    [[nodiscard]] auto NotaryBindPort() const noexcept -> std::uint16_t;
    [[nodiscard]] auto NotaryInproc() const noexcept -> bool;
    [[nodiscard]] auto NotaryName() const noexcept -> std::string_view;
    [[nodiscard]] auto NotaryPublicEEP() const noexcept -> const Texts&;
    [[nodiscard]] auto NotaryPublicIPv4() const noexcept -> const Texts&;
    [[nodiscard]] auto NotaryPublicIPv6() const noexcept -> const Texts&;
    [[nodiscard]] auto NotaryPublicOnion() const noexcept -> const Texts&;
    [[nodiscard]] auto NotaryPublicPort() const noexcept -> std::uint16_t;
    [[nodiscard]] auto NotaryTerms() const noexcept -> std::string_view;
    [[nodiscard]] auto ProvideBlockchainSyncServer() const noexcept -> bool;
    /// Whether outside sites are asked for this host's public addresses ("public_ip_discovery"); true unless
    /// set. Test mode asks nobody whatever this says.
    [[nodiscard]] auto PublicIPDiscovery() const noexcept -> bool;
    /// The sites asked for this host's public addresses ("public_ip_site"), in order of preference: the texts
    /// given, in the order given, or the built-in list when none was given. Each text is
    /// "<ipv4|ipv6> <plain|csv> <http or https URL> [tls1.2|tls1.3]"; the library refuses to start on one it
    /// cannot read.
    [[nodiscard]] auto PublicIPSites() const noexcept -> const TextList&;
    [[nodiscard]] auto QtRootObject() const noexcept -> QObject*;
    [[nodiscard]] auto RecalculateCfilter(blockchain::Type chain) const noexcept -> bool;
    [[nodiscard]] auto RemoteBlockchainSyncServers() const noexcept -> const Texts&;
    [[nodiscard]] auto ResetCfilter(blockchain::Type chain) const noexcept -> bool;
    [[nodiscard]] auto ResetCheckpoint(blockchain::Type chain) const noexcept -> bool;
    [[nodiscard]] auto StoragePrimaryPlugin() const noexcept -> std::string_view;
    [[nodiscard]] auto TestMode() const noexcept -> bool;

    [[nodiscard]] auto Internal() const noexcept -> const internal::Options&;
    [[nodiscard]] auto Internal() noexcept -> internal::Options&;

    /// A copy of this object with `rhs` merged in: scalars that `rhs` set win, sets are joined, peer,
    /// listener and site lists grow. Neither operand changes.
    [[nodiscard]] auto operator+(const Options& rhs) const -> Options;

    /// Adds an IPv4 or IPv6 address literal to the chain's native peers. Anything else is logged at error
    /// level with the address parser's message and not added.
    auto AddBlockchainNativePeer(blockchain::Type chain, std::string_view address) -> Options&;
    /// Added as given, unchecked.
    auto AddBlockchainSyncServer(std::string_view endpoint) -> Options&;
    /// Applies one option by its exact (case-sensitive) name. Unknown names and values that do not convert
    /// change nothing and log nothing.
    auto ImportOption(std::string_view name, std::string_view value) -> Options&;
    /// Applies the table "libkessal options" to the arguments after the program name. A parse error or a
    /// refused value (numbers are decimal digits within the option's range, flags one of the flag words) is
    /// logged once at error level and nothing of that command line is applied; unknown options and bare
    /// words are dropped silently.
    auto ParseCommandLine(int argc, const char* const* argv) -> Options&;
    auto SetBlockchainProfile(blockchain::Profile value) -> Options&;
    auto SetHome(const std::filesystem::path& path) -> Options&;
    auto SetIpv4ConnectionMode(kessal::network::ConnectionMode mode) -> Options&;
    auto SetIpv6ConnectionMode(kessal::network::ConnectionMode mode) -> Options&;
    /// May be null.
    auto SetQtRootObject(QObject* root) -> Options&;
    /// Test mode: the unit-test chain, no public-address discovery, no fee sources.
    auto SetTestMode(bool value) -> Options&;

    Options();
    /// Deep copy.
    Options(const Options& rhs);
    /// Leaves `rhs` empty; moving from an empty handle is a broken invariant.
    Options(Options&& rhs) noexcept;
    auto operator=(const Options&) -> Options& = delete;
    auto operator=(Options&&) -> Options& = delete;
    ~Options();

private:
    OptionsPrivate* imp_;
};
} // namespace kessal::api
