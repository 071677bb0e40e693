#pragma once

#include "kessal/protobuf/syntax/VersionTable.hpp"

// Enumeration-set tables: the values an enumerated field may take, by record version or by record version
// and kind. Values and kinds are the enumerators' numbers. Each accessor returns the same constant table on
// every call, from any thread, and never throws.

namespace kessal::protobuf::syntax
{
/// AsymmetricKey version -> allowed AsymmetricKeyType values.
[[nodiscard]] auto AsymmetricKeyAllowedAsymmetricKeyType() noexcept -> const EnumerationSetTable&;
/// (PaymentEvent version, PaymentEventType) -> allowed EventTransportMethod values.
[[nodiscard]] auto PaymentEventAllowedTransportMethod() noexcept -> const KindEnumerationSetTable&;
/// (PaymentWorkflow version, PaymentWorkflowType) -> allowed PaymentEventType values.
[[nodiscard]] auto PaymentWorkflowAllowedEventTypes() noexcept -> const KindEnumerationSetTable&;
/// (PaymentWorkflow version, PaymentWorkflowType) -> allowed PaymentWorkflowState values.
[[nodiscard]] auto PaymentWorkflowAllowedState() noexcept -> const KindEnumerationSetTable&;
/// ServerContext version -> allowed DeliveryState values.
[[nodiscard]] auto ServerContextAllowedState() noexcept -> const EnumerationSetTable&;
/// ServerContext version -> allowed LastReplyStatus values.
[[nodiscard]] auto ServerContextAllowedStatus() noexcept -> const EnumerationSetTable&;
} // namespace kessal::protobuf::syntax
