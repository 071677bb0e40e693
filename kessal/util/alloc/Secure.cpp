#include "kessal/util/alloc/Secure.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#include <source_location>
#include <thread>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "kessal/core/PageSize.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/System.hpp"

namespace kessal::util::alloc
{
namespace
{
// Set while the most recent lock attempt failed, so that a run of failures warns once. Shared by every thread
// and every secure resource.
auto lock_failed_ = std::atomic<bool>{false};

// Keeps whole pages in RAM and out of core dumps. A refusal is only warned of: the memory is used anyway.
auto lock_pages(void* p, std::size_t bytes) noexcept -> bool
{
    const auto locked = (0 == ::mlock(p, bytes));
#ifdef MADV_DONTDUMP
    if (locked) { ::madvise(p, bytes, MADV_DONTDUMP); }
#endif
    const auto failed_before = lock_failed_.exchange(false == locked);

    if ((false == locked) && (false == failed_before)) {
        LogVerbose()("Unable to lock memory. Passwords and/or secret keys may be swapped to disk").Flush();
    }

    return locked;
}

auto unlock_pages(void* p, std::size_t bytes) noexcept -> void
{
#ifdef MADV_DODUMP
    ::madvise(p, bytes, MADV_DODUMP);
#endif
    ::munlock(p, bytes);
}

// What explicit_bzero does, inline: the empty assembly statement that may read the block keeps the compiler
// from dropping the stores as dead. Small blocks are whole 16-byte units: stored directly, without a call.
auto wipe(void* p, std::size_t bytes) noexcept -> void
{
    if ((bytes <= Secure::small_limit_) && (0u == bytes % 16u)) {
        constexpr auto zero = std::array<std::byte, 16>{};

        for (auto* b = static_cast<std::byte*>(p); 0u < bytes; bytes -= 16u, b += 16) {
            std::memcpy(b, zero.data(), zero.size());
        }
    } else {
        std::memset(p, 0, bytes);
    }

    asm volatile("" : : "r"(p) : "memory");
}

// The address sanitizer sees no use of a released block otherwise: the arena keeps its memory.
auto poison([[maybe_unused]] const void* p, [[maybe_unused]] std::size_t bytes) noexcept -> void
{
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(p, bytes);
#endif
}

auto unpoison([[maybe_unused]] const void* p, [[maybe_unused]] std::size_t bytes) noexcept -> void
{
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(p, bytes);
#endif
}

// Size classes of small blocks: every 16 bytes up to 256, then four steps between powers of two up to the
// small limit, so that a block wastes at most a quarter of itself beyond 256 bytes.
constexpr auto class_count_ = std::size_t{32};

constexpr auto class_of(std::size_t bytes) noexcept -> std::size_t
{
    if (bytes <= 256u) { return (0u == bytes) ? 0u : (bytes - 1u) / 16u; }

    const auto bits = static_cast<std::size_t>(std::bit_width(bytes - 1u));
    const auto step = bits - 3u;

    return 16u + (bits - 9u) * 4u + (((bytes - 1u) - (std::size_t{1} << (bits - 1u))) >> step);
}

constexpr auto class_size(std::size_t index) noexcept -> std::size_t
{
    if (index < 16u) { return (index + 1u) * 16u; }

    const auto bits = 9u + (index - 16u) / 4u;

    return (std::size_t{1} << (bits - 1u)) + ((index - 16u) % 4u + 1u) * (std::size_t{1} << (bits - 3u));
}

constexpr auto classes_are_consistent() noexcept -> bool
{
    for (auto bytes = std::size_t{1}; bytes <= Secure::small_limit_; ++bytes) {
        const auto index = class_of(bytes);

        if ((index >= class_count_) || (class_size(index) < bytes)) { return false; }
        if ((0u < index) && (class_size(index - 1u) >= bytes)) { return false; }
        if (0u != class_size(index) % Secure::small_alignment_) { return false; }
    }

    return class_of(Secure::small_limit_) + 1u == class_count_;
}

static_assert(classes_are_consistent());

// Guards an arena. Its holders only move a few pointers, so a waiter spins, and yields once it has spun for
// long (the holder was likely descheduled); releasing it is a plain store.
class SpinLock
{
public:
    auto lock() noexcept -> void
    {
        auto spins = 0;

        while (locked_.exchange(true, std::memory_order_acquire)) {
            while (locked_.load(std::memory_order_relaxed)) {
                if (++spins < 100) { continue; }

                std::this_thread::yield();
            }
        }
    }
    auto unlock() noexcept -> void { locked_.store(false, std::memory_order_release); }

private:
    std::atomic<bool> locked_{false};
};

// A released small block, linked into its chunk's list for its class.
struct Free
{
    Free* next_;
};

// The head of a chunk, in its first bytes. Blocks are carved from the rest, from the bottom up, and go back
// to the chunk's list for their class; a chunk found empty with nothing left to carve starts over.
struct Chunk
{
    Chunk* next_{};
    std::byte* bump_{};
    std::size_t live_{};
    bool locked_{};
    std::array<Free*, class_count_> free_{};

    auto begin() noexcept -> std::byte*;
    auto end() noexcept -> std::byte*;
    auto reset() noexcept -> void;
};

constexpr auto header_ =
    (sizeof(Chunk) + Secure::small_alignment_ - 1u) / Secure::small_alignment_ * Secure::small_alignment_;

static_assert(Secure::small_limit_ <= Secure::chunk_size_ - header_);
static_assert(std::has_single_bit(Secure::chunk_size_));

auto Chunk::begin() noexcept -> std::byte*
{
    return reinterpret_cast<std::byte*>(this) + header_;
}

auto Chunk::end() noexcept -> std::byte*
{
    return reinterpret_cast<std::byte*>(this) + Secure::chunk_size_;
}

auto Chunk::reset() noexcept -> void
{
    free_.fill(nullptr);
    bump_ = begin();
    poison(begin(), static_cast<std::size_t>(end() - begin()));
}

// Blocks of the first classes (up to 256 bytes, where nearly every secret falls) of the process-wide resource
// are kept by each thread in a small stock of its own, so that most secrets come and go without the arena's
// lock. A thread's stock goes back to the arena when the thread ends.
constexpr auto cached_classes_ = std::size_t{16};
constexpr auto stock_depth_ = std::size_t{8};
constexpr auto batch_ = stock_depth_ / 2u;

// Trivially destructible, so that it stays usable while the thread's other objects are destroyed: once its
// blocks went back (closed), the thread's later releases go straight to the arena.
struct Stock
{
    std::array<std::array<void*, stock_depth_>, cached_classes_> blocks_;
    std::array<std::size_t, cached_classes_> count_;
    enum class State : std::uint8_t
    {
        unused,
        open,
        closed
    } state_;
};

constinit thread_local auto stock_ = Stock{};
} // namespace

class Secure::Arena
{
public:
    [[gnu::always_inline]] auto allocate_small(std::size_t bytes) noexcept(false) -> void*
    {
        const auto index = class_of(bytes);
        const auto size = class_size(index);
        auto* out = static_cast<void*>(nullptr);

        if (cached(index)) {
            auto& count = stock_.count_[index];
            auto& blocks = stock_.blocks_[index];

            if (0u == count) {
                if (Stock::State::unused == stock_.state_) { open_stock(); }

                count = take_blocks(index, size, blocks.data(), batch_);
            }

            out = blocks[--count];
        } else {
            take_blocks(index, size, &out, 1u);
        }

        unpoison(out, size);

        return out;
    }
    auto allocate_large(std::size_t bytes, std::size_t alignment) noexcept(false) -> void*
    {
        const auto [size, align] = large(bytes, alignment);
        auto* out = upstream_->allocate(size, align);
        lock_pages(out, size);

        return out;
    }
    [[gnu::always_inline]] auto deallocate_small(void* p, std::size_t bytes) noexcept -> void
    {
        const auto index = class_of(bytes);
        const auto size = class_size(index);
        wipe(p, size);
        poison(p, size);

        if (cached(index)) {
            auto& count = stock_.count_[index];
            auto& blocks = stock_.blocks_[index];

            if (Stock::State::unused == stock_.state_) { open_stock(); }

            if (stock_depth_ == count) {
                count -= batch_;
                give_blocks(index, std::next(blocks.data(), static_cast<std::ptrdiff_t>(count)), batch_);
            }

            blocks[count++] = p;
        } else {
            give_blocks(index, &p, 1u);
        }
    }
    auto deallocate_large(void* p, std::size_t bytes, std::size_t alignment) noexcept -> void
    {
        const auto [size, align] = large(bytes, alignment);
        // All of it: the pages go back to the upstream with nothing of this process's in them.
        wipe(p, size);
        unlock_pages(p, size);
        upstream_->deallocate(p, size, align);
    }

    /// `cached`: the process-wide arena, whose small blocks pass through per-thread stocks.
    Arena(std::pmr::memory_resource* upstream, bool cached) noexcept
        : upstream_(upstream)
        , page_(PageSize())
        , cached_(cached)
    {}
    Arena(const Arena&) = delete;
    Arena(Arena&&) = delete;
    auto operator=(const Arena&) -> Arena& = delete;
    auto operator=(Arena&&) -> Arena& = delete;

    ~Arena()
    {
        while (nullptr != chunks_) {
            auto* chunk = std::exchange(chunks_, chunks_->next_);
            destroy(chunk);
        }
    }

private:
    // Gives the thread's stock back when the thread ends.
    struct Closer
    {
        Closer() noexcept {}
        Closer(const Closer&) = delete;
        Closer(Closer&&) = delete;
        auto operator=(const Closer&) -> Closer& = delete;
        auto operator=(Closer&&) -> Closer& = delete;
        ~Closer() { Secure::get()->arena_->close_stock(); }
    };

    std::pmr::memory_resource* const upstream_;
    const std::size_t page_;
    const bool cached_;
    SpinLock lock_{};
    Chunk* chunks_{};
    // The chunk that served last: the first one asked next time.
    Chunk* current_{};
    std::size_t empty_{};

    static auto chunk_of(void* p) noexcept -> Chunk*
    {
        return reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(p) & ~(chunk_size_ - 1u));
    }
    [[gnu::noinline]] static auto open_stock() noexcept -> void
    {
        stock_.state_ = Stock::State::open;
        [[maybe_unused]] thread_local auto closer = Closer{};
    }

    auto cached(std::size_t index) const noexcept -> bool
    {
        return cached_ && (index < cached_classes_) && (Stock::State::closed != stock_.state_);
    }
    auto close_stock() noexcept -> void
    {
        for (auto index = std::size_t{0}; index < cached_classes_; ++index) {
            auto& count = stock_.count_[index];
            auto* blocks = stock_.blocks_[index].data();

            for (; 0u < count; count -= std::min(count, batch_)) {
                const auto n = std::min(count, batch_);
                give_blocks(index, std::next(blocks, static_cast<std::ptrdiff_t>(count - n)), n);
            }
        }

        stock_.state_ = Stock::State::closed;
    }
    auto create() noexcept(false) -> Chunk*
    {
        auto* memory = upstream_->allocate(chunk_size_, chunk_size_);

        if (0u != reinterpret_cast<std::uintptr_t>(memory) % chunk_size_) {
            util::broken_invariant("a chunk starts at a multiple of its size");
        }

        const auto locked = lock_pages(memory, chunk_size_);
        auto* chunk = ::new (memory) Chunk{};
        chunk->locked_ = locked;
        chunk->reset();

        return chunk;
    }
    auto destroy(Chunk* chunk) noexcept -> void
    {
        const auto locked = chunk->locked_;
        unpoison(chunk, chunk_size_);
        wipe(chunk, chunk_size_);

        if (locked) { unlock_pages(chunk, chunk_size_); }

        upstream_->deallocate(chunk, chunk_size_, chunk_size_);
    }
    // Returns at most `batch_` wiped blocks to their chunks. One empty chunk is kept for the next secret; a
    // second one goes back to the upstream.
    [[gnu::noinline]] auto give_blocks(std::size_t index, void* const* blocks, std::size_t count) noexcept
        -> void
    {
        auto released = std::array<Chunk*, batch_>{};
        auto emptied = std::size_t{0};

        if (count > batch_) { util::broken_invariant("a batch takes no more chunks than it holds"); }

        {
            auto lock = std::scoped_lock{lock_};

            for (auto i = std::size_t{0}; i < count; ++i) {
                auto* block = static_cast<Free*>(blocks[i]);
                auto* chunk = chunk_of(block);

                if (0u == chunk->live_) {
                    util::broken_invariant("a chunk that releases a block holds live blocks");
                }

                unpoison(block, sizeof(Free));
                block->next_ = chunk->free_[index];
                chunk->free_[index] = block;

                if (0u < --chunk->live_) { continue; }

                if (0u < empty_) {
                    unlink(chunk);
                    released[emptied++] = chunk;
                } else {
                    ++empty_;
                }
            }
        }

        for (auto i = std::size_t{0}; i < emptied; ++i) {
            destroy(released[i]);
        }
    }
    // Whole pages, so that no page of a large block holds anything else.
    auto large(std::size_t bytes, std::size_t alignment) const noexcept -> std::pair<std::size_t, std::size_t>
    {
        const auto size = std::max((bytes + page_ - 1u) / page_ * page_, page_);

        return {size, std::max(alignment, page_)};
    }
    // Takes one block from the chunk: from its list for the class, else carved from what is left. The block
    // stays poisoned but for its first word, which is zero.
    auto take(Chunk& chunk, std::size_t index, std::size_t size) noexcept -> void*
    {
        auto* out = static_cast<void*>(nullptr);

        if (auto* block = chunk.free_[index]; nullptr != block) {
            chunk.free_[index] = block->next_;
            block->next_ = nullptr;
            out = block;
        } else {
            if ((0u == chunk.live_) && (static_cast<std::size_t>(chunk.end() - chunk.bump_) < size)) {
                chunk.reset();
            }

            if (static_cast<std::size_t>(chunk.end() - chunk.bump_) < size) { return nullptr; }

            out = chunk.bump_;
            chunk.bump_ += size;
        }

        if (0u == chunk.live_++) { --empty_; }

        return out;
    }
    auto take_any(std::size_t index, std::size_t size) noexcept -> void*
    {
        auto* out = static_cast<void*>(nullptr);
        auto* from = current_;

        if (nullptr != from) { out = take(*from, index, size); }

        for (auto* chunk = chunks_; (nullptr == out) && (nullptr != chunk); chunk = chunk->next_) {
            if (chunk == current_) { continue; }

            from = chunk;
            out = take(*chunk, index, size);
        }

        if (nullptr != out) { current_ = from; }

        return out;
    }
    // Takes between one and `count` blocks, growing the arena by a chunk when none is left.
    [[gnu::noinline]] auto take_blocks(std::size_t index, std::size_t size, void** out,
                                       std::size_t count) noexcept(false) -> std::size_t
    {
        auto taken = std::size_t{0};

        {
            auto lock = std::scoped_lock{lock_};

            for (; taken < count; ++taken) {
                out[taken] = take_any(index, size);

                if (nullptr == out[taken]) { break; }
            }
        }

        if (0u < taken) { return taken; }

        // Taking and locking a chunk is slow: other threads carry on meanwhile.
        auto* chunk = create();
        auto lock = std::scoped_lock{lock_};
        chunk->next_ = chunks_;
        chunks_ = chunk;
        current_ = chunk;
        ++empty_;

        for (; taken < count; ++taken) {
            out[taken] = take(*chunk, index, size);

            if (nullptr == out[taken]) { break; }
        }

        return taken;
    }
    auto unlink(Chunk* chunk) noexcept -> void
    {
        for (auto** link = &chunks_; nullptr != *link; link = &((*link)->next_)) {
            if (*link == chunk) {
                *link = chunk->next_;
                break;
            }
        }

        if (current_ == chunk) { current_ = chunks_; }
    }
};

Secure::Secure(std::pmr::memory_resource* upstream) noexcept
    : Secure(upstream, false)
{}

Secure::Secure(std::pmr::memory_resource* upstream, bool cached) noexcept
    : arena_()
{
    if (nullptr == upstream) { upstream = System(); }
    if (nullptr == upstream) { util::broken_invariant("an upstream memory resource exists"); }

    arena_ = std::make_unique<Arena>(upstream, cached);
}

auto Secure::get() noexcept -> Secure*
{
    // Never destroyed: secrets held by other static objects are released after every destructor of this
    // translation unit has run, and they must still find their resource.
    static auto* const instance = new Secure{System(), true};

    return instance;
}

auto Secure::do_allocate(std::size_t bytes, std::size_t alignment) -> void*
{
    if ((bytes <= small_limit_) && (alignment <= small_alignment_)) { return arena_->allocate_small(bytes); }

    return arena_->allocate_large(bytes, alignment);
}

auto Secure::do_deallocate(void* p, std::size_t bytes, std::size_t alignment) -> void
{
    if (nullptr == p) { return; }

    if ((bytes <= small_limit_) && (alignment <= small_alignment_)) {
        arena_->deallocate_small(p, bytes);
    } else {
        arena_->deallocate_large(p, bytes, alignment);
    }
}

auto Secure::do_is_equal(const std::pmr::memory_resource& other) const noexcept -> bool
{
    return this == &other;
}

Secure::~Secure() = default;
} // namespace kessal::util::alloc
