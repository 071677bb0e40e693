#pragma once

#include <exception>
#include <source_location>
#include <string>

#include "kessal/core/Writer.hpp"
#include "kessal/protobuf/Factory.hpp"
#include "kessal/protobuf/Write.hpp"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/protobuf/syntax/Declarations.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/storage/Plugin.hpp"
#include "kessal/util/storage/tree/Node.hpp"

// Template bodies of the node base: include the record's .pb.h and its checker before this file.

namespace kessal::util::storage::tree
{
namespace detail
{
/// The revision a record carries for check_revision.
template <typename Record>
auto extract_revision(const Record& record) noexcept -> std::uint64_t
{
    if constexpr (requires { record.revision(); }) {
        return record.revision();
    } else {
        return record.index();
    }
}
} // namespace detail

template <typename Record>
auto Node::LoadProto(const Key& hash, std::shared_ptr<Record>& output, ErrorReporting checking) const noexcept
    -> bool
{
    auto bytes = std::string{};

    if (false == plugin_.Load(hash, checking, writer(bytes))) { return false; }

    auto record = std::shared_ptr<Record>{protobuf::DynamicFactory<Record>(bytes.data(), bytes.size())};

    if (nullptr == record) {
        LogError()(std::source_location::current())(log_label_)(": unable to parse the object ")(hash)
            .Flush();

        return false;
    }

    if (false == protobuf::syntax::check(LogError(), *record)) {
        // Stored data never ends the process: the object is refused and its owner reports it unavailable.
        LogError()(std::source_location::current())(
            log_label_)(": Specified object was located but could not be validated.")
            .Flush();
        LogError()(std::source_location::current())("Hash: ")(hash).Flush();
        LogError()(std::source_location::current())("Size: ")(bytes.size()).Flush();

        return false;
    }

    output = std::move(record);

    return true;
}

template <typename Record>
auto Node::StoreProto(const Record& record, Key& hash, std::string& bytes) const noexcept -> bool
{
    if (false == protobuf::syntax::check(LogError(), record)) { return false; }

    bytes = protobuf::to_string(record);

    if (bytes.empty() && (0 < record.ByteSizeLong())) { return false; }

    return plugin_.Store(bytes, hash);
}

template <typename Record>
auto Node::StoreProto(const Record& record, Key& hash) const noexcept -> bool
{
    auto bytes = std::string{};

    return StoreProto(record, hash, bytes);
}

template <typename Record>
auto Node::load_proto(const identifier::Generic& id, std::shared_ptr<Record>& output, std::string& alias,
                      ErrorReporting checking) const noexcept -> bool
{
    if (id.empty()) { return false; }

    auto lock = Lock{write_lock_};
    const auto i = item_map_.find(id);

    if (item_map_.end() == i) {
        if (ErrorReporting::verbose == checking) {
            LogError()(std::source_location::current())(log_label_)(": Error: item with id ")(id_text(id))(
                " does not exist.")
                .Flush();
        }

        return false;
    }

    alias = std::get<1>(i->second);

    return LoadProto(std::get<0>(i->second), output, checking);
}

template <typename Record>
auto Node::store_proto(const Lock& lock, const Record& record, const identifier::Generic& id,
                       std::string_view alias, std::string& bytes) noexcept -> bool
{
    if (false == verify_write_lock(lock)) {
        util::broken_invariant("the caller holds the node's write lock");
    }

    try {
        auto key = Key{};

        // A refused record leaves no item behind for a new identifier.
        if (false == StoreProto(record, key, bytes)) { return false; }

        auto& metadata = item_map_[id];
        std::get<0>(metadata) = std::move(key);

        if (false == alias.empty()) { std::get<1>(metadata) = alias; }

        return save(lock);
    } catch (...) {
        return false;
    }
}

template <typename Record>
auto Node::check_revision(std::uint64_t revision, Metadata& metadata,
                          const std::source_location& location) const noexcept -> bool
{
    auto& cached = std::get<2>(metadata);
    const auto& hash = std::get<0>(metadata);

    // An item without a stored record holds nothing to be newer than.
    if (false == is_valid(hash)) { return true; }

    if (0u == cached) {
        auto record = std::shared_ptr<Record>{};

        if (false == LoadProto(hash, record, ErrorReporting::verbose)) {
            // The stored record is unreadable: the new one replaces it rather than ending the process.
            LogError()(location)(log_label_)(": Unable to load object.").Flush();

            return true;
        }

        cached = detail::extract_revision(*record);
    }

    return cached < revision;
}
} // namespace kessal::util::storage::tree
