#include "kessal/blockchain/params/ChainData.hpp"

#include <boost/json.hpp>

#include <exception>
#include <map>
#include <mutex>
#include <source_location>
#include <stdexcept>
#include <string>

#include "embed/kessal_data.hpp"
#include "kessal/blockchain/params/ChainDataPrivate.hpp"
#include "kessal/blockchain/params/Chains.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::blockchain::params
{
namespace
{
constexpr auto checkpoint_folder = std::string_view{"kessal/blockchain/params/checkpoints/"};
constexpr auto birth_margin = std::chrono::microseconds{1209600000000};

auto read(type::Type chain) noexcept -> auto
{
    struct Out
    {
        boost::container::flat_map<block::Height, type::Type> merged_mining_{};
        ChainDataPrivate::Store store_{};
    };
    auto out = Out{};

    try {
        const auto& all = ChainDataPrivate::json();
        const auto* member = all.if_contains(std::to_string(static_cast<std::uint32_t>(chain)));

        if (nullptr == member) { throw std::runtime_error{"no checkpoint data"}; }

        const auto& object = member->as_object();

        if (const auto* merged = object.if_contains("merged_mining"); nullptr != merged) {
            for (const auto& item : merged->as_array()) {
                const auto& entry = item.as_object();
                const auto start = entry.at("start_block").to_number<std::int64_t>();
                const auto parent = entry.at("parent_blockchain").to_number<std::int64_t>();
                out.merged_mining_.insert_or_assign(
                    start, static_cast<type::Type>(static_cast<std::uint32_t>(parent)));
            }
        }

        if (const auto* blocks = object.if_contains("blocks"); nullptr != blocks) {
            for (const auto& item : blocks->as_array()) {
                const auto& entry = item.as_object();
                const auto height = entry.at("height").to_number<std::int64_t>();
                out.store_[height].Decode(height, entry);
            }
        }
    } catch (const std::exception& e) {
        // The chain stays listed, with an empty genesis that no node can start from.
        util::LogError()(std::source_location::current())("json parsing error: ")(e.what())(" (chain ")(
            static_cast<std::uint32_t>(chain))(")")
            .Flush();
        out = Out{};
    }

    auto& genesis = out.store_[0];
    genesis.position.height_ = 0;
    genesis.prior_position.height_ = -1;

    return out;
}

auto invert(const Data& data) -> auto
{
    auto out = boost::container::flat_map<network::blockchain::txo::Service,
                                          network::blockchain::txo::message::Service>{};

    for (const auto& [wire, service] : data.service_bits) {
        out.try_emplace(service, wire);
    }

    return out;
}
} // namespace

ChainDataPrivate::ChainDataPrivate(type::Type chain) noexcept(false)
    : ChainDataPrivate(chain, [&] {
        auto in = read(chain);

        return Embedded{std::move(in.merged_mining_), std::move(in.store_)};
    }())
{}

ChainDataPrivate::ChainDataPrivate(type::Type chain, Embedded&& embedded) noexcept(false)
    : chain_(chain)
    , data_(Chains().at(chain))
    , seeds_(data_.p2p_seeds)
    , services_(invert(data_))
    , merged_mining_(std::move(embedded.merged_mining_))
    , lock_()
    , store_(std::move(embedded.store_))
    , genesis_(store_.at(0))
    , default_(store_.rbegin()->second)
{}

auto ChainDataPrivate::json() noexcept(false) -> const boost::json::object&
{
    static const auto merged = [] {
        auto out = boost::json::object{};
        kessal_data::iterate_embedded_directory(checkpoint_folder, [&](const auto& name) {
            const auto path = std::string{checkpoint_folder} + name.generic_string();
            auto parser = boost::json::stream_parser{};
            parser.write(kessal_data::get_embedded_file(path));
            parser.finish();

            const auto parsed = parser.release();

            for (const auto& [key, value] : parsed.as_object()) {
                out[key] = value.as_object();
            }
        });

        return out;
    }();

    return merged;
}

ChainData::ChainData(type::Type chain) noexcept(false)
    : imp_(std::make_unique<ChainDataPrivate>(chain))
{}

ChainData::~ChainData() = default;

auto ChainData::AssociatedMainnet() const noexcept -> type::Type
{
    return imp_->data_.associated_mainnet;
}
auto ChainData::Bip44Code() const noexcept -> crypto::Bip44Type
{
    return imp_->data_.bip44_code;
}
auto ChainData::BlockDownloadBatch() const noexcept -> std::uint64_t
{
    return imp_->data_.block_download_batch;
}
auto ChainData::CfilterBatchEstimate() const noexcept -> std::uint64_t
{
    return imp_->data_.cfilter_batch_estimate;
}
auto ChainData::CurrencyType() const noexcept -> contract::unittype::UnitType
{
    return imp_->data_.currency_type;
}
auto ChainData::DefaultCfilterType() const noexcept -> filter::gcs::Type
{
    return imp_->data_.default_cfilter_type;
}
auto ChainData::Difficulty() const noexcept -> std::uint32_t
{
    return imp_->data_.difficulty;
}
auto ChainData::FallbackTxFeeRate() const noexcept -> const base::Amount&
{
    return imp_->data_.fallback_fee_rate;
}
auto ChainData::ForkedFrom() const noexcept -> const std::optional<type::Type>&
{
    return imp_->data_.forked_from;
}
auto ChainData::IsTestnet() const noexcept -> bool
{
    return imp_->data_.testnet;
}
auto ChainData::MaturationInterval() const noexcept -> block::Height
{
    return imp_->data_.maturation_interval;
}
auto ChainData::MaxNotifications() const noexcept -> std::uint64_t
{
    return imp_->data_.max_notifications;
}
auto ChainData::P2PDefaultPort() const noexcept -> std::uint16_t
{
    return imp_->data_.p2p_default_port;
}
auto ChainData::P2PDefaultProtocol() const noexcept -> network::blockchain::Protocol
{
    return imp_->data_.p2p_protocol;
}
auto ChainData::P2PMagicBits() const noexcept -> std::uint32_t
{
    return imp_->data_.p2p_magic_bits;
}
auto ChainData::P2PSeeds() const noexcept -> const Seeds&
{
    return imp_->seeds_;
}
auto ChainData::P2PVersion() const noexcept -> std::int32_t
{
    return imp_->data_.p2p_version;
}
auto ChainData::SegwitScaleFactor() const noexcept -> std::uint32_t
{
    return imp_->data_.segwit_scale_factor;
}
auto ChainData::SpendUnconfirmed() const noexcept -> bool
{
    return imp_->data_.spend_unconfirmed;
}
auto ChainData::Style() const noexcept -> blockchain::Style
{
    return imp_->data_.style;
}
auto ChainData::SupportsCashtoken() const noexcept -> bool
{
    return imp_->data_.cashtoken;
}
auto ChainData::SupportsSegwit() const noexcept -> bool
{
    return imp_->data_.segwit;
}
auto ChainData::ZMQ() const noexcept -> const Tag&
{
    return imp_->data_.zmq;
}

auto ChainData::DefaultAddressStyle() const noexcept -> std::optional<crypto::AddressStyle>
{
    const auto style = imp_->data_.default_address_style;

    if (IsAllowed(style)) { return style; }

    return std::nullopt;
}

auto ChainData::IsAllowed(crypto::AddressStyle style) const noexcept -> bool
{
    const auto& map = imp_->data_.address_styles;
    const auto it = map.find(style);

    return (map.end() != it) && it->second;
}

auto ChainData::MergeMiningParent(block::Height height) const noexcept -> std::optional<type::Type>
{
    const auto& map = imp_->merged_mining_;
    auto it = map.upper_bound(height);

    if (map.begin() == it) { return std::nullopt; }

    return std::prev(it)->second;
}

auto ChainData::TranslateBip158(filter::gcs::Type type) const noexcept -> std::optional<std::uint8_t>
{
    const auto& map = imp_->data_.bip158_types;

    if (const auto it = map.find(type); map.end() != it) { return it->second; }

    return std::nullopt;
}

auto ChainData::TranslateService(network::blockchain::txo::message::Service wire) const noexcept
    -> std::optional<network::blockchain::txo::Service>
{
    const auto& map = imp_->data_.service_bits;

    if (const auto it = map.find(wire); map.end() != it) { return it->second; }

    return std::nullopt;
}

auto ChainData::TranslateService(network::blockchain::txo::Service service) const noexcept
    -> std::optional<network::blockchain::txo::message::Service>
{
    const auto& map = imp_->services_;

    if (const auto it = map.find(service); map.end() != it) { return it->second; }

    return std::nullopt;
}

auto ChainData::Genesis() const noexcept -> const Checkpoint&
{
    return imp_->genesis_;
}

auto ChainData::HasGenesisBlock() const noexcept -> bool
{
    return false == imp_->genesis_.block_contents.empty();
}

auto ChainData::DefaultCheckpoint() const noexcept -> const Checkpoint&
{
    return imp_->default_;
}

auto ChainData::CheckpointAt(block::Height height) const noexcept -> std::optional<Checkpoint>
{
    auto lock = std::shared_lock{imp_->lock_};

    if (const auto it = imp_->store_.find(height); imp_->store_.end() != it) { return it->second; }

    return std::nullopt;
}

auto ChainData::Checkpoints(util::alloc::Strategy alloc) const noexcept(false) -> std::pmr::vector<Checkpoint>
{
    auto out = std::pmr::vector<Checkpoint>{alloc.result};
    auto lock = std::shared_lock{imp_->lock_};
    out.reserve(imp_->store_.size());

    for (const auto& [height, checkpoint] : imp_->store_) {
        out.emplace_back(checkpoint);
    }

    return out;
}

auto ChainData::CfheaderAt(filter::gcs::Type type, block::Height height) const noexcept
    -> std::optional<filter::gcs::Header>
{
    auto lock = std::shared_lock{imp_->lock_};
    const auto it = imp_->store_.find(height);

    if (imp_->store_.end() == it) { return std::nullopt; }

    const auto& headers = it->second.cfheaders;

    if (const auto header = headers.find(type); headers.end() != header) { return header->second; }

    return std::nullopt;
}

auto ChainData::CfheaderBefore(filter::gcs::Type type, block::Height height) const noexcept -> block::Height
{
    auto lock = std::shared_lock{imp_->lock_};
    const auto& store = imp_->store_;

    for (auto it = std::make_reverse_iterator(store.lower_bound(height)); store.rend() != it; ++it) {
        if (it->second.cfheaders.contains(type)) { return it->first; }
    }

    return 0;
}

auto ChainData::BirthDate(Time time) const noexcept -> block::Position
{
    auto lock = std::shared_lock{imp_->lock_};
    const auto limit = time - birth_margin;

    for (auto it = imp_->store_.rbegin(); imp_->store_.rend() != it; ++it) {
        const auto& checkpoint = it->second;

        if (checkpoint.IsCurrentFormat() && (checkpoint.time <= limit)) { return checkpoint.position; }
    }

    return imp_->genesis_.position;
}

auto ChainData::HeaderCheckpoint() const noexcept -> Checkpoint
{
    auto lock = std::unique_lock{imp_->lock_};

    for (auto it = imp_->store_.rbegin(); imp_->store_.rend() != it; ++it) {
        const auto& checkpoint = it->second;

        if ((false == checkpoint.position.hash_.IsNull()) &&
            (false == checkpoint.prior_position.hash_.IsNull())) {
            return checkpoint;
        }
    }

    return imp_->genesis_;
}

auto ChainData::HighestCheckpoint(filter::gcs::Type type) const noexcept -> Checkpoint
{
    auto lock = std::unique_lock{imp_->lock_};

    for (auto it = imp_->store_.rbegin(); imp_->store_.rend() != it; ++it) {
        if (it->second.cfheaders.contains(type)) { return it->second; }
    }

    return imp_->store_.begin()->second;
}

auto ChainData::AddOrUpdate(block::Height height, const std::function<void(Checkpoint&)>& modify) const
    noexcept(false) -> void
{
    if (0 > height) { throw std::out_of_range{"invalid height"}; }
    if (false == static_cast<bool>(modify)) { throw std::out_of_range{"invalid modification function"}; }

    auto lock = std::unique_lock{imp_->lock_};
    auto& checkpoint = imp_->store_[height];
    const auto pin = [&] {
        checkpoint.position.height_ = height;
        checkpoint.prior_position.height_ = height - 1;
    };
    pin();

    try {
        modify(checkpoint);
    } catch (...) {
        pin();

        throw;
    }

    pin();
}

auto get(type::Type chain) noexcept(false) -> const ChainData&
{
    static const auto all = [] {
        auto out = std::map<type::Type, std::unique_ptr<ChainData>>{};

        for (const auto id : chains()) {
            out.emplace(id, std::make_unique<ChainData>(id));
        }

        return out;
    }();

    if (const auto it = all.find(chain); all.end() != it) { return *it->second; }

    throw std::out_of_range{"undefined chain " + std::to_string(static_cast<std::uint32_t>(chain))};
}
} // namespace kessal::blockchain::params
