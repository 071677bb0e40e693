#include "kessal/identity/wot/ClaimPrivate.hpp"

#include <algorithm>
#include <exception>
#include <mutex>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/wot/claim/ContactTranslations.hpp"
#include "kessal/protobuf/Claim.pb.h"
#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/Write.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::identity::wot::claim
{
auto to_seconds(util::Time time) noexcept -> std::int64_t
{
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

auto from_seconds(std::int64_t seconds) noexcept(false) -> util::Time
{
    if (0 > seconds) { throw std::out_of_range{"negative time"}; }
    // The whole range of a Time: larger values stop at its end rather than wrapping.
    constexpr auto limit =
        std::chrono::duration_cast<std::chrono::seconds>(util::Time::duration::max()).count();

    return util::Time{std::chrono::seconds{std::min(seconds, limit)}};
}

auto write_identifier(const identifier::Generic& id, protobuf::Identifier& output) noexcept(false) -> void
{
    if (false == id.Internal().Serialize(output)) {
        throw std::runtime_error{"failed to serialize identifier"};
    }
}
} // namespace kessal::identity::wot::claim

namespace kessal::identity::wot
{
namespace
{
auto build_preimage(const wot::Claimant& claimant, std::uint32_t version, claim::SectionType section,
                    claim::ClaimType type, std::string_view value, std::string_view subtype, util::Time start,
                    util::Time end) noexcept(false) -> protobuf::Claim
{
    auto out = protobuf::Claim{};
    out.set_version(version);
    claim::write_identifier(get_identifier(claimant), *out.mutable_nym());
    out.set_section(claim::translate(section));
    auto& item = *out.mutable_item();
    item.set_version(version);
    item.set_type(claim::translate(type));
    item.set_start(claim::to_seconds(start));
    item.set_end(claim::to_seconds(end));
    item.set_value(std::string{value});
    item.set_subtype(std::string{subtype});

    return out;
}

auto sorted(const ClaimPrivate::Attributes& in) noexcept(false) -> ClaimPrivate::Attributes
{
    auto out = in;
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());

    return out;
}

auto insert(ClaimPrivate::Attributes& set, claim::Attribute value) noexcept(false) -> void
{
    const auto at = std::lower_bound(set.begin(), set.end(), value);

    if ((set.end() == at) || (*at != value)) { set.insert(at, value); }
}

auto erase(ClaimPrivate::Attributes& set, claim::Attribute value) noexcept -> void
{
    const auto at = std::lower_bound(set.begin(), set.end(), value);

    if ((set.end() != at) && (*at == value)) { set.erase(at); }
}
} // namespace

ClaimPrivate::ClaimPrivate(const wot::Claimant& claimant, std::uint32_t version, SectionType section,
                           ClaimType type, std::string_view value, std::string_view subtype, Time start,
                           Time end, const Attributes& attributes, const protobuf::Claim* preimage,
                           allocator_type alloc) noexcept(false)
    : internal::Claim(alloc)
    , claimant_(copy(claimant, alloc))
    , section_(section)
    , type_(type)
    , value_(value)
    , subtype_(subtype)
    , start_(start)
    , stop_(end)
    , preimage_(std::make_unique<const protobuf::Claim>(
          (nullptr == preimage) ? build_preimage(claimant, version, section, type, value, subtype, start, end)
                                : *preimage))
    , id_(identifier::IdentifierFromPreimage(protobuf::to_string(*preimage_), alloc))
    , lock_()
    , attributes_(sorted(attributes))
    , version_(version)
{}

ClaimPrivate::ClaimPrivate(const ClaimPrivate& rhs, allocator_type alloc) noexcept(false)
    : internal::Claim(alloc)
    , claimant_(copy(rhs.claimant_, alloc))
    , section_(rhs.section_)
    , type_(rhs.type_)
    , value_(rhs.value_)
    , subtype_(rhs.subtype_)
    , start_(rhs.start_)
    , stop_(rhs.stop_)
    , preimage_(std::make_unique<const protobuf::Claim>(*rhs.preimage_))
    , id_(rhs.id_, alloc)
    , lock_()
    , attributes_(rhs.attributes())
    , version_(rhs.Version())
{}

auto ClaimPrivate::Add(Attribute attribute) noexcept -> void
{
    try {
        auto lock = std::unique_lock{lock_};
        insert(attributes_, attribute);

        if (Attribute::Primary == attribute) { insert(attributes_, Attribute::Active); }
    } catch (...) {}
}

auto ClaimPrivate::attributes() const noexcept(false) -> Attributes
{
    auto lock = std::shared_lock{lock_};

    return attributes_;
}

auto ClaimPrivate::clone(allocator_type alloc) const noexcept(false) -> internal::Claim*
{
    return util::pmr::construct<ClaimPrivate>(alloc, *this);
}

auto ClaimPrivate::CreateModified(std::optional<std::string_view> value,
                                  std::optional<std::string_view> subtype, std::optional<Time> start,
                                  std::optional<Time> end, allocator_type alloc) const noexcept(false)
    -> internal::Claim*
{
    auto lock = std::shared_lock{lock_};

    return util::pmr::construct<ClaimPrivate>(
        alloc, claimant_, version_, section_, type_, value.value_or(value_), subtype.value_or(subtype_),
        start.value_or(start_), end.value_or(stop_), attributes_, nullptr);
}

auto ClaimPrivate::for_each_attribute(const std::function<void(Attribute)>& callback) const noexcept -> void
{
    auto lock = std::shared_lock{lock_};

    try {
        for (const auto attribute : attributes_) {
            callback(attribute);
        }
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();
    } catch (...) {
        util::LogError()(std::source_location::current())("unknown exception").Flush();
    }
}

auto ClaimPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto ClaimPrivate::HasAttribute(Attribute attribute) const noexcept -> bool
{
    auto lock = std::shared_lock{lock_};

    return std::binary_search(attributes_.begin(), attributes_.end(), attribute);
}

auto ClaimPrivate::Remove(Attribute attribute) noexcept -> void
{
    auto lock = std::unique_lock{lock_};
    erase(attributes_, attribute);

    if (Attribute::Active == attribute) { erase(attributes_, Attribute::Primary); }
}

auto ClaimPrivate::Serialize(protobuf::Claim& output) const noexcept -> void
{
    output = *preimage_;
}

auto ClaimPrivate::Serialize(Writer&& destination) const noexcept -> bool
{
    try {
        auto record = *preimage_;
        auto& item = *record.mutable_item();

        for (const auto attribute : attributes()) {
            item.add_attribute(claim::translate(attribute));
        }

        return protobuf::write(record, std::move(destination));
    } catch (...) {
        return false;
    }
}

auto ClaimPrivate::SetVersion(std::uint32_t version) noexcept -> void
{
    auto lock = std::unique_lock{lock_};
    version_ = version;
}

auto ClaimPrivate::ValidForTime(Time time) const noexcept -> bool
{
    constexpr auto unset = Time{};

    if (unset == time) { return true; }

    const auto hasStart = (unset != start_);
    const auto hasEnd = (unset != stop_);

    if ((false == hasStart) && (false == hasEnd)) { return true; }
    if (hasStart && hasEnd) { return (start_ <= time) && (time <= stop_); }
    if (hasEnd) { return time <= stop_; }

    return start_ <= time;
}

auto ClaimPrivate::Version() const noexcept -> std::uint32_t
{
    auto lock = std::shared_lock{lock_};

    return version_;
}

ClaimPrivate::~ClaimPrivate() = default;
} // namespace kessal::identity::wot
