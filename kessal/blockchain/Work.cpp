#include "kessal/blockchain/Work.hpp"

#include <boost/multiprecision/cpp_int.hpp>

#include <cstddef>
#include <map>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/base/AmountPrivate.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/blockchain/Types.hpp"
#include "kessal/blockchain/WorkPrivate.hpp"
#include "kessal/blockchain/block/Types.hpp"
#include "kessal/blockchain/params/Chains.hpp"
#include "kessal/core/Hex.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::blockchain::internal
{
auto Work::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Work::clone(allocator_type alloc) const noexcept(false) -> Work*
{
    return util::pmr::construct<Work>(alloc);
}

auto Work::data() const noexcept -> const work::Number&
{
    static const auto zero = work::Number{0};

    return zero;
}

auto Work::operator+(const Work&) const noexcept(false) -> Work*
{
    return clone(get_allocator());
}

auto Work::operator<=>(const Work& rhs) const noexcept -> std::weak_ordering
{
    const auto& lhs = data();
    const auto& other = rhs.data();

    if (lhs < other) { return std::weak_ordering::less; }
    if (lhs > other) { return std::weak_ordering::greater; }

    return std::weak_ordering::equivalent;
}

auto Work::operator==(const Work& rhs) const noexcept -> bool
{
    return data() == rhs.data();
}
} // namespace kessal::blockchain::internal

namespace kessal::blockchain
{
namespace
{
// The largest finite work, 2^1024 less a little, takes 128 bytes.
constexpr auto longest_hex = std::size_t{256};

// Integers become numbers by truncation toward zero: the bits below the top 53 are dropped, never rounded.
// Boost's own conversion rounds values wider than one limb to nearest, so the bits go first and what is
// converted then fits the significand exactly. 2^1024 and more give infinity.
auto to_number(boost::multiprecision::cpp_int whole) noexcept(false) -> work::Number
{
    constexpr auto digits = 53u;

    if (0 < whole) {
        const auto width = boost::multiprecision::msb(whole) + 1u;

        if (width > digits) {
            const auto dropped = width - digits;
            whole >>= dropped;
            whole <<= dropped;
        }
    }

    return work::Number{whole};
}

auto to_number(const base::Amount& amount) noexcept(false) -> work::Number
{
    const auto whole = base::amount::integer_part(base::AmountPrivate::Raw(amount));

    return to_number(boost::multiprecision::cpp_int{whole});
}

// Each chain's maximum target, as an amount and as a number, decoded once.
auto maximum_of(type::Type chain) noexcept(false) -> const std::pair<base::Amount, work::Number>&
{
    static const auto table = [] {
        auto out = std::map<type::Type, std::pair<base::Amount, work::Number>>{};

        for (const auto& [id, data] : params::Chains()) {
            auto maximum = block::decode_difficulty(data.difficulty);
            auto number = to_number(maximum);
            out.try_emplace(id, std::move(maximum), std::move(number));
        }

        return out;
    }();

    return table.at(chain);
}

auto from_target(const base::Amount& target, type::Type chain, util::alloc::Default alloc) noexcept
    -> internal::Work*
{
    try {
        const auto& [maximum, number] = maximum_of(chain);

        if (target > maximum) { return util::pmr::construct<WorkPrivate>(alloc, work::Number{1}); }

        // A zero target divides to infinity.
        const auto value = work::Number{number / to_number(target)};

        return util::pmr::construct<WorkPrivate>(alloc, value);
    } catch (...) {
        util::LogError()(std::source_location::current())("failed to calculate difficulty for")(print(chain))
            .Flush();

        return util::pmr::construct<internal::Work>(alloc);
    }
}

auto from_hex(std::string_view hex, util::alloc::Default alloc) noexcept -> internal::Work*
{
    try {
        if (hex.empty()) { return util::pmr::construct<internal::Work>(alloc); }

        const auto digits = strip_hex_prefix(hex);

        // A prefix without digits is no number; more digits than the largest finite value needs are refused
        // before anything is decoded.
        if (digits.empty() || (digits.size() > longest_hex)) { throw std::invalid_argument{"not hex"}; }

        auto bytes = base::ByteArray{};

        if (false == bytes.DecodeHex(hex)) { throw std::invalid_argument{"not hex"}; }

        auto whole = boost::multiprecision::cpp_int{};
        const auto view = bytes.Bytes();
        boost::multiprecision::import_bits(whole, view.begin(), view.end(), 8u, true);
        auto value = to_number(std::move(whole));

        // Values of 2^1024 and more become infinity, which no hex text can carry back.
        if (false == boost::multiprecision::isfinite(value)) { throw std::out_of_range{"work too large"}; }

        return util::pmr::construct<WorkPrivate>(alloc, std::move(value));
    } catch (...) {
        util::LogError()(std::source_location::current())("failed to decode work").Flush();

        return util::pmr::construct<internal::Work>(alloc);
    }
}
} // namespace

Work::Work(allocator_type alloc) noexcept(false)
    : Allocated(alloc)
    , imp_(util::pmr::construct<internal::Work>(alloc))
{}

Work::Work(internal::Work* imp) noexcept
    : Allocated((nullptr == imp) ? allocator_type{} : imp->get_allocator())
    , imp_(util::pmr::accept(imp, get_allocator()))
{}

Work::Work(const base::Amount& target, type::Type chain, allocator_type alloc) noexcept(false)
    : Allocated(alloc)
    , imp_(from_target(target, chain, alloc))
{}

Work::Work(const util::HexType&, std::string_view hex, allocator_type alloc) noexcept(false)
    : Allocated(alloc)
    , imp_(from_hex(hex, alloc))
{}

Work::Work(const Work& rhs, allocator_type alloc) noexcept(false)
    : Allocated(alloc)
    , imp_(rhs.imp_->clone(alloc))
{}

Work::Work(Work&& rhs) noexcept(false)
    : Allocated(rhs.get_allocator())
    , imp_(std::exchange(rhs.imp_, util::pmr::construct<internal::Work>(rhs.get_allocator())))
{}

Work::Work(Work&& rhs, allocator_type alloc) noexcept(false)
    : Work(alloc)
{
    util::pmr::do_swap(this, &rhs, imp_, rhs.imp_);
}

auto Work::operator=(const Work& rhs) noexcept(false) -> Work&
{
    if (this != &rhs) { util::pmr::copy_assign_base(this, imp_, rhs.imp_); }

    return *this;
}

auto Work::operator=(Work&& rhs) noexcept(false) -> Work&
{
    if (util::pmr::same_resource(get_allocator(), rhs.get_allocator())) {
        std::swap(imp_, rhs.imp_);
    } else {
        util::pmr::copy_assign_base(this, imp_, rhs.imp_);
    }

    return *this;
}

Work::~Work()
{
    util::pmr::internal::destroy(std::exchange(imp_, nullptr));
}

auto Work::Null() noexcept -> const Work&
{
    static const auto null = Work{};

    return null;
}

auto Work::asHex() const noexcept(false) -> std::string
{
    return std::string{imp_->asHex({})};
}

auto Work::Decimal() const noexcept(false) -> std::string
{
    return std::string{imp_->Decimal({})};
}

auto Work::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Work::IsNull() const noexcept -> bool
{
    return imp_->IsNull();
}

auto Work::operator+(const Work& rhs) const noexcept(false) -> Work
{
    return Work{(*imp_) + (*rhs.imp_)};
}

auto Work::operator<=>(const Work& rhs) const noexcept -> std::weak_ordering
{
    const auto lnull = IsNull();
    const auto rnull = rhs.IsNull();

    if (lnull && rnull) { return std::weak_ordering::equivalent; }
    if (lnull) { return std::weak_ordering::less; }
    if (rnull) { return std::weak_ordering::greater; }

    return (*imp_) <=> (*rhs.imp_);
}

auto Work::operator==(const Work& rhs) const noexcept -> bool
{
    const auto lnull = IsNull();
    const auto rnull = rhs.IsNull();

    if (lnull || rnull) { return lnull && rnull; }

    return (*imp_) == (*rhs.imp_);
}

auto Work::swap(Work& rhs) noexcept(false) -> void
{
    util::pmr::do_swap(this, &rhs, imp_, rhs.imp_);
}
} // namespace kessal::blockchain
